// The note header's coded fields: what each search offers, what leaving
// each code fills or refuses, and the freight modalities by NF-e layout.
#include "purchasing/NotasEntradaCabecalhoCampos.h"

#include <functional>

#include <QShortcut>

#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva::test {
namespace {

// An inactive and a non-financial commitment, a parent account's
// commitment, a cost object outside every account, a producer's cattle
// order and a modality only layout 4 knows.
const char* const kScriptCampos =
    "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO)\n"
    "    VALUES ('EMP-OFF', 'DESATIVADO', 0, 1);\n"
    "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO)\n"
    "    VALUES ('EMP-NF', 'SEM FINANCEIRO', 1, 0);\n"
    "INSERT INTO ZELVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('3.1', 'DESPESAS OPERACIONAIS');\n"
    "INSERT INTO ZELVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (40, 'LOGÍSTICA', 1);\n"
    "INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL) VALUES (9901, 5, 'JOSÉ ANTÔNIO');\n"
    "INSERT INTO ZELVA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_ENTIDADE_PROPRIETARIO)\n"
    "    VALUES (9911, 1, 9901);\n"
    "INSERT INTO ZELVA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO)\n"
    "    VALUES ('5', 'Modalidade de uma versão futura');\n";

class CamposCabecalho : public SessaoNotas {
protected:
    CamposCabecalho() : SessaoNotas(QString::fromUtf8(kScriptCampos)) {}

    // The note opened with "Altera"; its changes are given up afterwards.
    void abre(double nota, const std::function<void(TF_NotasEntradaDetalhe&)>& verifica)
    {
        if (!notas)
            lista();
        vaiPara(nota);
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [this, verifica](QDialog& d) {
            verifica(static_cast<TF_NotasEntradaDetalhe&>(d));
            if (notas->Q_Nota_Entrada.Editing())
                notas->Q_Nota_Entrada.Cancel();
            return mrCancel;
        });
        notas->B_AlteraClick();
    }

    // The texts of one column (0-based) of a search's list.
    static QStringList coluna(TQuery& q, int indice)
    {
        QStringList textos;
        for (int i = 0; i < q.RecordCount(); ++i)
            textos << q.RowText(i, indice);
        return textos;
    }
    // The row whose column holds the text, chosen with OK.
    static TModalResult escolhe(TQuery& q, int indice, const QString& texto)
    {
        const int linha = int(coluna(q, indice).indexOf(texto));
        EXPECT_GE(linha, 0) << texto.toStdString();
        q.SetRecNo(linha + 1);
        return mrOk;
    }
    // The list of the next search dialog of the kind, and what the user does.
    void pesquisa(const char* nome, QStringList& lida, int indice, const QString& escolha)
    {
        responder.expectForm(QString::fromLatin1(nome), [&lida, indice, escolha, nome](QDialog& d) {
            TQuery& q = QString::fromLatin1(nome) == u"F_PesquisaGlobal5" ? static_cast<TF_PesquisaGlobal5&>(d).Query
                                                                          : static_cast<TF_PesquisaGlobal&>(d).Query;
            lida = coluna(q, indice);
            return escolha.isEmpty() ? mrCancel : escolhe(q, indice, escolha);
        });
    }
};

// Leaving a code while the note is only shown writes nothing and refuses
// nothing, even codes the exits would refuse.
TEST_F(CamposCabecalho, LeavingACodeWhileBrowsingFillsNothing)
{
    run(
        QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = 'EMP-OFF', CODIGO_OBJETO_CUSTO = 30,\n"
                       "       SEQUENCIAL_TRANSPORTADORA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 6603;\n"));
    abre(6603, [this](TF_NotasEntradaDetalhe& e) {
        notas->Q_Nota_Entrada.Cancel();
        for (void (TF_NotasEntradaDetalhe::*saida)(QObject*) :
             {&TF_NotasEntradaDetalhe::DBEdit1Exit, &TF_NotasEntradaDetalhe::DBEdit5Exit,
              &TF_NotasEntradaDetalhe::DBEdit_PropriedadeExit, &TF_NotasEntradaDetalhe::DBEdit_TransportadoraExit,
              &TF_NotasEntradaDetalhe::DBEdit50Exit, &TF_NotasEntradaDetalhe::DBEdit_EmpenhoExit,
              &TF_NotasEntradaDetalhe::DBEdit_ObjetoCustoExit}) {
            (e.*saida)(nullptr);
            EXPECT_EQ(notas->Q_Nota_Entrada.State(), dsBrowse);
        }
        EXPECT_EQ(campo("DESCRICAO_EMPENHO").AsString(), QStringLiteral("DESATIVADO")) << "as the list read it";
        // The category lays the editor out: its exit puts the note in edit.
        e.DBEdit28Exit(nullptr);
        EXPECT_EQ(notas->Q_Nota_Entrada.State(), dsEdit);
    });
}

// F3 in each coded edit opens its search.
TEST_F(CamposCabecalho, F3InACodeOpensItsSearch)
{
    abre(6601, [this](TF_NotasEntradaDetalhe& e) {
        const std::pair<TDBEdit*, const char*> codigos[] = {
            {e.DBEdit1, "F_PesquisaGlobal5"},           {e.DBEdit5, "F_PesquisaGlobal"},
            {e.DBEdit28, "F_PesquisaGlobal"},           {e.DBEdit_Propriedade, "F_PesquisaGlobal5"},
            {e.DBEdit50, "F_PesquisaGlobal"},           {e.DBEdit_Empenho, "F_PesquisaGlobal"},
            {e.DBEdit_ObjetoCusto, "F_PesquisaGlobal"},
        };
        for (const auto& [edit, pesquisa] : codigos) {
            responder.expectForm(QString::fromLatin1(pesquisa), [](QDialog&) { return mrCancel; });
            // The key as the edit's shortcut takes it.
            for (QShortcut* atalho : edit->findChildren<QShortcut*>())
                if (atalho->key() == QKeySequence(Qt::Key_F3))
                    emit atalho->activated();
            EXPECT_TRUE(responder.verify()) << edit->objectName().toStdString();
        }
    });
}

// The CNPJ names the supplier, or the customer of a return note; one that
// names nobody leaves the note without a party code, and no message.
TEST_F(CamposCabecalho, TheCnpjNamesTheSupplierOrTheCustomer)
{
    abre(6603, [this](TF_NotasEntradaDetalhe& e) {
        campo("CGC_FORNECEDOR").SetAsString(QStringLiteral("123.456.789-09"));
        e.DBEdit1Exit(nullptr);
        EXPECT_EQ(campo("CODIGO_FORNECEDOR").AsInteger(), 5);
        EXPECT_EQ(campo("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 5);
        EXPECT_EQ(campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("José Antônio da Silva"));
        EXPECT_EQ(campo("NOME_CLIENTE_FORNECEDOR").AsString(), QStringLiteral("José Antônio da Silva"));
        EXPECT_EQ(campo("ID_ENTIDADE").AsInteger(), 105);
        campo("CGC_FORNECEDOR").SetAsString(QStringLiteral("99.999.999/9999-99"));
        e.DBEdit1Exit(nullptr);
        for (const char* vazio : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "ID_ENTIDADE",
                                  "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"})
            EXPECT_TRUE(campo(vazio).IsNull()) << vazio;

        // The search's pick goes into the CNPJ and its exit runs at once; a
        // search given up changes nothing.
        QStringList cgcs;
        pesquisa("F_PesquisaGlobal5", cgcs, 2, QStringLiteral("45.678.901/0001-75"));
        e.b_fornecedorClick();
        EXPECT_TRUE(cgcs.contains(QStringLiteral("123.456.789-09")));
        EXPECT_EQ(campo("CODIGO_FORNECEDOR").AsInteger(), 3);
        pesquisa("F_PesquisaGlobal5", cgcs, 2, QString());
        e.b_fornecedorClick();
        EXPECT_EQ(campo("CGC_FORNECEDOR").AsString(), QStringLiteral("45.678.901/0001-75"));
    });
    abre(6008, [this](TF_NotasEntradaDetalhe& e) {
        ASSERT_EQ(e.DBEdit1->DataField(), QStringLiteral("CGC_CLIENTE"));
        campo("CGC_CLIENTE").SetAsString(QStringLiteral("23.456.789/0001-09"));
        e.DBEdit1Exit(nullptr);
        EXPECT_EQ(campo("CODIGO_CLIENTE").AsInteger(), 802);
        EXPECT_EQ(campo("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 802);
        EXPECT_EQ(campo("RAZAO_SOCIAL_CLIENTE").AsString(), QStringLiteral("Frigorífico Boa Carne S.A."));
        EXPECT_TRUE(campo("CODIGO_FORNECEDOR").IsNull());
        campo("CGC_CLIENTE").SetAsString(QStringLiteral("00.000.000/0000-00"));
        e.DBEdit1Exit(nullptr);
        EXPECT_TRUE(campo("CODIGO_CLIENTE").IsNull());
        EXPECT_TRUE(campo("RAZAO_SOCIAL_CLIENTE").IsNull());
    });
}

// Company, rural property, carrier and currency fill their names; a
// carrier of 0 keeps the name shown, an empty one clears it, and a
// property of 0 leaves its name.
TEST_F(CamposCabecalho, TheDescriptionsFollowTheirCodes)
{
    abre(6601, [this](TF_NotasEntradaDetalhe& e) {
        struct Caso {
            const char* codigo;
            QVariant valor;
            void (TF_NotasEntradaDetalhe::*saida)(QObject*);
            const char* descricao;
            QString esperada;
        } casos[] = {
            {"SEQUENCIAL_TRANSPORTADORA", 9061, &TF_NotasEntradaDetalhe::DBEdit_TransportadoraExit,
             "RAZAO_SOCIAL_TRANSPORTADORA", QStringLiteral("Transportes Rápido Sul Ltda")},
            {"SEQUENCIAL_TRANSPORTADORA", 0, &TF_NotasEntradaDetalhe::DBEdit_TransportadoraExit,
             "RAZAO_SOCIAL_TRANSPORTADORA", QStringLiteral("Transportes Rápido Sul Ltda")},
            {"SEQUENCIAL_TRANSPORTADORA", QVariant(), &TF_NotasEntradaDetalhe::DBEdit_TransportadoraExit,
             "RAZAO_SOCIAL_TRANSPORTADORA", QString()},
            {"SEQUENCIAL_TRANSPORTADORA", 4242, &TF_NotasEntradaDetalhe::DBEdit_TransportadoraExit,
             "RAZAO_SOCIAL_TRANSPORTADORA", QString()},
            {"ID_PROPRIEDADE_RURAL", 1, &TF_NotasEntradaDetalhe::DBEdit_PropriedadeExit, "PROPRIEDADE_RURAL",
             QStringLiteral("Fazenda Santa Helena")},
            {"ID_PROPRIEDADE_RURAL", 0, &TF_NotasEntradaDetalhe::DBEdit_PropriedadeExit, "PROPRIEDADE_RURAL",
             QStringLiteral("Fazenda Santa Helena")},
            {"CODIGO_INDICE", 2, &TF_NotasEntradaDetalhe::DBEdit50Exit, "DESCRICAO_INDICE",
             QStringLiteral("Dólar Americano")},
            {"CODIGO_EMPRESA", 2, &TF_NotasEntradaDetalhe::DBEdit5Exit, "RAZAO_SOCIAL_EMPRESA",
             value(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"))},
        };
        for (const Caso& c : casos) {
            if (c.valor.isValid())
                campo(c.codigo).SetValue(c.valor);
            else
                campo(c.codigo).Clear();
            (e.*c.saida)(nullptr);
            EXPECT_EQ(campo(c.descricao).AsString(), c.esperada) << c.codigo << " " << c.valor.toString().toStdString();
        }
    });
}

// A commitment that is not registered passes; one inactive or not for the
// financial side is refused. A cost object must be registered and active.
TEST_F(CamposCabecalho, TheCommitmentAndTheCostObjectRefuseWhatCannotBeCharged)
{
    abre(6603, [this](TF_NotasEntradaDetalhe& e) {
        struct Caso {
            const char* campo;
            QVariant valor;
            void (TF_NotasEntradaDetalhe::*saida)(QObject*);
            const char* recusa;  // empty: passes
            const char* descricao;
            QString esperada;
        } casos[] = {
            {"CODIGO_EMPENHO", QStringLiteral("3.1.01"), &TF_NotasEntradaDetalhe::DBEdit_EmpenhoExit, "",
             "DESCRICAO_EMPENHO", QStringLiteral("DESPESAS BANCÁRIAS")},
            {"CODIGO_EMPENHO", QStringLiteral("9.9.99"), &TF_NotasEntradaDetalhe::DBEdit_EmpenhoExit, "",
             "DESCRICAO_EMPENHO", QString()},
            {"CODIGO_EMPENHO", QStringLiteral("EMP-OFF"), &TF_NotasEntradaDetalhe::DBEdit_EmpenhoExit,
             "Empenho Desativado!!", "DESCRICAO_EMPENHO", QStringLiteral("DESATIVADO")},
            {"CODIGO_EMPENHO", QStringLiteral("EMP-NF"), &TF_NotasEntradaDetalhe::DBEdit_EmpenhoExit,
             "Empenho não ativado para Financeiro!!", "DESCRICAO_EMPENHO", QStringLiteral("SEM FINANCEIRO")},
            {"CODIGO_OBJETO_CUSTO", 10, &TF_NotasEntradaDetalhe::DBEdit_ObjetoCustoExit, "", "DESCRICAO_OBJETO_CUSTO",
             QStringLiteral("ADMINISTRAÇÃO")},
            {"CODIGO_OBJETO_CUSTO", 30, &TF_NotasEntradaDetalhe::DBEdit_ObjetoCustoExit,
             "Objeto de Custo não esta Ativo!!", "DESCRICAO_OBJETO_CUSTO", QStringLiteral("FILIAL ANTIGA")},
            {"CODIGO_OBJETO_CUSTO", 999, &TF_NotasEntradaDetalhe::DBEdit_ObjetoCustoExit,
             "Objeto de Custo não esta Ativo!!", "DESCRICAO_OBJETO_CUSTO", QString()},
            {"CODIGO_OBJETO_CUSTO", QVariant(), &TF_NotasEntradaDetalhe::DBEdit_ObjetoCustoExit, "",
             "DESCRICAO_OBJETO_CUSTO", QString()},
        };
        for (const Caso& c : casos) {
            if (c.valor.isValid())
                campo(c.campo).SetValue(c.valor);
            else
                campo(c.campo).Clear();
            if (*c.recusa) {
                responder.expectMessage(QString::fromUtf8(c.recusa));
                EXPECT_THROW((e.*c.saida)(nullptr), EAbort) << c.recusa;
            } else {
                (e.*c.saida)(nullptr);
            }
            EXPECT_EQ(campo(c.descricao).AsString(), c.esperada) << c.valor.toString().toStdString();
        }
    });
}

// Under the unified chart the commitment is a leaf ledger account of the
// note's company: its account gives or frees the cost object, and the
// cost-object search offers only the account's own objects.
TEST_F(CamposCabecalho, UnderTheUnifiedChartTheAccountRulesTheCostObject)
{
    abre(6603, [this](TF_NotasEntradaDetalhe& e) {
        QStringList codigos;
        pesquisa("F_PesquisaGlobal", codigos, 1, QString());
        e.SpeedButton6Click();
        for (const char* codigo : {"3.1", "3.1.01", "3.1.09", "EMP-2026-014"})
            EXPECT_TRUE(codigos.contains(QString::fromLatin1(codigo))) << codigo;
        EXPECT_FALSE(codigos.contains(QStringLiteral("EMP-OFF")) || codigos.contains(QStringLiteral("EMP-NF")));

        e.plano_contas_unificado = 1;
        pesquisa("F_PesquisaGlobal", codigos, 1, QStringLiteral("3.1.01"));
        e.SpeedButton6Click();
        EXPECT_TRUE(codigos.contains(QStringLiteral("3.1.01")) && codigos.contains(QStringLiteral("3.1.02")));
        // A parent account takes no postings; a commitment without an
        // account of the company is no account of it.
        for (const char* fora : {"3.1", "3.1.09", "EMP-2026-014"})
            EXPECT_FALSE(codigos.contains(QString::fromLatin1(fora))) << fora;
        // A branch uses its head office's chart; a company of its own does not.
        for (const auto& [empresa, ve] : {std::pair{2, true}, std::pair{3, false}}) {
            campo("CODIGO_EMPRESA").SetAsInteger(empresa);
            pesquisa("F_PesquisaGlobal", codigos, 1, QString());
            e.SpeedButton6Click();
            EXPECT_EQ(codigos.contains(QStringLiteral("3.1.01")), ve) << empresa;
        }
        campo("CODIGO_EMPRESA").SetAsInteger(1);
        EXPECT_EQ(campo("CODIGO_EMPENHO").AsString(), QStringLiteral("3.1.01"));
        EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").AsInteger(), 10) << "the account's one object";
        EXPECT_FALSE(e.DBEdit_ObjetoCusto->isEnabled());
        EXPECT_FALSE(e.SpeedButton7->isEnabled());

        campo("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.02"));
        e.DBEdit_EmpenhoExit(nullptr);
        EXPECT_TRUE(e.DBEdit_ObjetoCusto->isEnabled());
        EXPECT_TRUE(e.SpeedButton7->isEnabled());
        pesquisa("F_PesquisaGlobal", codigos, 1, QStringLiteral("20"));
        e.SpeedButton7Click();
        EXPECT_EQ(codigos, (QStringList{"10", "20"}));
        EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO").AsString(), QStringLiteral("COMERCIAL"));

        e.plano_contas_unificado = 0;
        pesquisa("F_PesquisaGlobal", codigos, 1, QString());
        e.SpeedButton7Click();
        EXPECT_TRUE(codigos.contains(QStringLiteral("40")));
    });
}

// The cattle orders offered are the supplier's own; a note without a
// supplier code is offered every order.
TEST_F(CamposCabecalho, TheCattleOrdersAreTheSuppliersOwn)
{
    abre(6601, [this](TF_NotasEntradaDetalhe& e) {
        QStringList ordens;
        pesquisa("F_PesquisaGlobal5", ordens, 0, QStringLiteral("9911"));
        e.SpeedButton9Click();
        EXPECT_EQ(ordens, QStringList{QStringLiteral("9911")});
        EXPECT_EQ(campo("ID_ORDEM_COMPRA_GADO").AsInteger(), 9911);
        campo("CODIGO_FORNECEDOR").Clear();
        pesquisa("F_PesquisaGlobal5", ordens, 0, QString());
        e.SpeedButton9Click();
        ordens.sort();
        EXPECT_EQ(ordens, (QStringList{"9851", "9911"}));
        EXPECT_EQ(campo("ID_ORDEM_COMPRA_GADO").AsInteger(), 9911);
    });
}

// Layout 4 offers every freight modality, an older one (or none set) only
// those it knew; each stores its letter or digit.
TEST_F(CamposCabecalho, TheFreightModalitiesFollowTheLayoutVersion)
{
    abre(6601, [this](TF_NotasEntradaDetalhe& e) {
        struct Caso {
            const char* versao;
            QStringList codigos;
        } casos[] = {
            {"4.00", {"0", "1", "2", "3", "4", "5", "9"}},
            {"3.10", {"0", "1", "2", "3", "4", "9"}},
            {nullptr, {"0", "1", "2", "3", "4", "9"}},
        };
        for (const Caso& c : casos) {
            run(c.versao ? QStringLiteral(
                               "UPDATE ZELVA_VEN.PARAMETROS SET VERSAO_XML_NFE = '%1' WHERE CODIGO_EMPRESA = 1;\n")
                               .arg(QString::fromLatin1(c.versao))
                         : QStringLiteral(
                             "UPDATE ZELVA_VEN.PARAMETROS SET VERSAO_XML_NFE = NULL WHERE CODIGO_EMPRESA = 1;\n"));
            e.AbreModalidadesFrete();
            EXPECT_EQ(coluna(e.Q_ModalidadeFrete, 0), c.codigos) << (c.versao ? c.versao : "none");
        }
        run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00' WHERE CODIGO_EMPRESA = 1;\n"));
        e.AbreModalidadesFrete();
        EXPECT_EQ(coluna(e.Q_ModalidadeFrete, 2), (QStringList{"C", "F", "2", "3", "4", "5", "9"}));
        const QStringList descricoes = coluna(e.Q_ModalidadeFrete, 1);
        EXPECT_EQ(descricoes.value(1), QStringLiteral("1 - Contratação do Frete por conta do Destinatário (FOB)"));
        EXPECT_EQ(e.DBLookupComboBox_ModalidadeFrete->currentText(), descricoes.value(1)) << "the note's F";
    });
}

}  // namespace
}  // namespace zelva::test
