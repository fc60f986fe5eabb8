#include "purchasing/U_NotasEntrada.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "edoc/common/CartaCorrecao.h"
#include "edoc/common/GerenciadorEdoc.h"
#include "frame/forms/FormRules.h"
#include "payables/U_AprovacaoTituloPagar.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva::test {
namespace {

class NotasEntrada : public SessaoNotas {
protected:
    using SessaoNotas::SessaoNotas;
};

// The period's notes of every company the user may see, closed, cancelled
// or denied, by situation's name: never an open one (502, 6005), one with
// divergences (6006) or one with warnings (6007).
TEST_F(NotasEntrada, ListsThePeriodsNotesButTheOpenDivergentAndWarnedOnes)
{
    lista();
    EXPECT_EQ(chaves(), QStringList({"6009", "6002", "6102", "6003", "501", "503", "505", "6001", "6004", "6008",
                                     "6010", "6101", "6601", "6602", "6603", "6604"}));
    const struct {
        double nota;
        const char* situacao;
        const char* descricao;
    } linhas[] = {
        {6009, "Autorizada", "FECHADA"}, {6002, "Cancelada", "CANCELADA"}, {6003, "Denegada", "DENEGADA"},
        {6001, "Fechada", "FECHADA"},    {6004, "Fechada", "FECHADA"},
    };
    for (const auto& l : linhas) {
        vaiPara(l.nota);
        EXPECT_EQ(campo("DESC_SITUACAO").AsString(), QString::fromUtf8(l.situacao)) << l.nota;
        EXPECT_EQ(campo("DESCRICAO_SITUACAO").AsString(), QString::fromUtf8(l.descricao)) << l.nota;
    }
    // The company's own NF-e shows its emission mode and who created it.
    vaiPara(6009);
    EXPECT_EQ(campo("EMITENTE").AsInteger(), 0);
    EXPECT_EQ(campo("DESC_FORMA_EMISSAO").AsString(), QStringLiteral("Normal"));
    EXPECT_EQ(campo("CRIACAO").AsString(), QStringLiteral("DEMO 16/12/2026 08:15"));
    EXPECT_EQ(campo("CCE").AsInteger(), 2);  // its two correction letters
    vaiPara(6001);
    EXPECT_EQ(campo("EMITENTE").AsInteger(), 1);
    EXPECT_TRUE(campo("DESC_FORMA_EMISSAO").IsNull());
    EXPECT_EQ(campo("NOME_CLIENTE_FORNECEDOR").AsString(), QStringLiteral("Frigorífico Boi Gordo Ltda"));
    EXPECT_EQ(campo("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), QStringLiteral("Transportes Rápido Sul Ltda"));
    EXPECT_EQ(campo("VALOR_TOTAL").AsCurrency(), Currency::fromCents(1248000));
    EXPECT_EQ(campo("VALOR_TOTAL").DisplayText(), QStringLiteral("12.480,00"));
}

// The filters: the company, the period, the boxes, a category reserved to
// others; a note whose divergences were written off is closed unless it
// is still divergent; a customer's return once, as a return.
TEST_F(NotasEntrada, TheFiltersOfTheList)
{
    run(
        QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET DATA_BAIXA_DIVERGENCIA = TO_DATE('15/12/2026', 'DD/MM/YYYY')"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = 6006;\n"
                       "DELETE FROM ZELVA_MAT.CATEGORIA_ENTRADA_USUARIO;\nCOMMIT;\n"));
    TF_NotasEntrada& l = lista(2);
    EXPECT_EQ(chaves(), QStringList({"6102", "6101"}));
    l.EscolheEmpresa(0);
    l.edtDataInicial->SetValue(EncodeDate(2026, 12, 10));
    l.edtDataFinal->SetValue(EncodeDate(2026, 12, 16));
    l.chkDenegadas->setChecked(false);
    l.b_executaClick();
    EXPECT_EQ(chaves(), QStringList({"6009", "6004", "6008"})) << "no 6003 (denied), 6010 (reserved), 6006 (divergent)";
    l.chkCanceladas->setChecked(false);
    l.chkFechadas->setChecked(false);
    l.chkDenegadas->setChecked(true);
    l.b_executaClick();
    EXPECT_EQ(chaves(), QStringList({"6003"}));

    lista();
    vaiPara(6008);
    EXPECT_EQ(chaves().count(QStringLiteral("6008")), 1);
    EXPECT_EQ(campo("DESC_ORIGEM").AsString(), QStringLiteral("DEVOLUCAO"));
    EXPECT_EQ(campo("ID_DEVOLUCAO_CLIENTE").AsInteger(), 1);
    EXPECT_EQ(campo("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 801);
    EXPECT_EQ(campo("NOME_CLIENTE_FORNECEDOR").AsString(), QStringLiteral("Mercado Bom Preço Ltda"));
    EXPECT_EQ(campo("UF_CLIENTE_FORNECEDOR").AsString(), QStringLiteral("SP"));
    vaiPara(6001);
    EXPECT_EQ(campo("DESC_ORIGEM").AsString(), QString());
    EXPECT_EQ(campo("ID_DEVOLUCAO_CLIENTE").AsInteger(), 0);
}

// Fixed fault: the index was inner-joined, and a note without one never
// reached the list.
TEST_F(NotasEntrada, ANoteWithoutAnIndexIsListed)
{
    lista();
    vaiPara(6003);
    EXPECT_TRUE(campo("CODIGO_INDICE").IsNull());
    EXPECT_TRUE(campo("DESCRICAO_INDICE").IsNull());
    vaiPara(6001);
    EXPECT_EQ(campo("DESCRICAO_INDICE").AsString(), QStringLiteral("Real"));
}

// The rows' colours follow their situation's text: closed and authorised
// as "* Fechadas", cancelled and denied as their boxes, whose captions and
// colours are the database's.
TEST_F(NotasEntrada, RowsAreColouredAsTheirSituationsBox)
{
    TF_NotasEntrada& l = lista();
    EXPECT_EQ(l.chkFechadas->text(), QStringLiteral("* Fechadas"));
    EXPECT_EQ(l.chkCanceladas->text(), QStringLiteral("* Canceladas"));
    EXPECT_EQ(l.chkDenegadas->text(), QStringLiteral("* Denegadas"));
    const QColor azul(0, 0, 255), vermelho(255, 0, 0), roxo(128, 0, 128);
    EXPECT_EQ(l.chkFechadas->palette().color(QPalette::WindowText), azul);
    const QStringList lidas = chaves();
    const auto cor = [&](const char* nota) {
        return l.cxDBTNotasCustomDrawCell(l.qryGrid, int(lidas.indexOf(QLatin1String(nota))));
    };
    EXPECT_EQ(cor("6009"), azul);
    EXPECT_EQ(cor("6001"), azul);
    EXPECT_EQ(cor("6002"), vermelho);
    EXPECT_EQ(cor("6003"), roxo);
    QAbstractItemModel& modelo = *l.cxDBTNotas->model();
    EXPECT_EQ(
        modelo.data(modelo.index(int(lidas.indexOf(QStringLiteral("6002"))), 5), Qt::ForegroundRole).value<QColor>(),
        vermelho);
}

// A note opens in the header editor for editing (also by a double click on
// the grid), which writes the access key's 44 digits without its mask's
// separators; in a company not abroad the number keeps its plain format.
TEST_F(NotasEntrada, TheEditorWritesTheKeysDigitsAlone)
{
    TF_NotasEntrada& l = lista();
    vaiPara(6003);
    responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [this](QDialog& d) {
        auto& editor = static_cast<TF_NotasEntradaDetalhe&>(d);
        EXPECT_EQ(notas->Q_Nota_Entrada.State(), dsEdit);
        EXPECT_TRUE(editor.DBEdit5->isEnabled());
        EXPECT_TRUE(editor.DBEdit4->EditMask().isEmpty());
        EXPECT_TRUE(campo("NOTA_ENTRADA").DisplayFormat().isEmpty());
        EXPECT_TRUE(editor.DBEdit_ChaveAcessoNFe->isEnabled()) << "model 55";
        QApplication::setActiveWindow(&editor);
        editor.DBEdit_ChaveAcessoNFe->setFocus();
        editor.DBEdit_ChaveAcessoNFe->setCursorPosition(0);
        QTest::keyClicks(editor.DBEdit_ChaveAcessoNFe, QStringLiteral("41261245678901000175550010000001301123456783"));
        EXPECT_EQ(editor.DBEdit_ChaveAcessoNFe->displayText(),
                  QStringLiteral("41-2612-45.678.901/0001-75-55-001-000000130-112345678-3"));
        editor.DBEdit4->setFocus();
        EXPECT_EQ(campo("CHAVE_ACESSO_NFE").AsString(), QStringLiteral("41261245678901000175550010000001301123456783"));
        // A key that does not agree with the note is refused by the checks.
        campo("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 11, 10));
        responder.expectMessage(
            QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n"
                           "   Mês Inválido\r\nPor Favor Corrija a Informação e Tente Novamente!"));
        EXPECT_THROW(editor.B_GravaClick(), EAbort);
        EXPECT_EQ(editor.PageControl1->currentWidget(), editor.TabSheet1);
        campo("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 12, 10));
        editor.B_GravaClick();
        return mrOk;
    });
    l.cxDBTNotasCellDblClick();
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT CHAVE_ACESSO_NFE FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6003")),
              QStringLiteral("41261245678901000175550010000001301123456783"));
    EXPECT_EQ(campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 6003) << "back on the note after the save";
}

// A company abroad writes its document numbers with the company's mask.
TEST_F(NotasEntrada, ACompanyAbroadNumbersItsNotesWithItsMask)
{
    run(
        QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 5860;\n"
                       "INSERT INTO ZELVA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, MASCARA_NUMERO_DOCUMENTO)"
                       " VALUES (1, '000-000-0000000;1;_');\nCOMMIT;\n"));
    lista(1);
    EXPECT_EQ(campo("NOTA_ENTRADA").DisplayFormat(), QStringLiteral("000-000-0000000;1;_"));
    EXPECT_EQ(notas->F_NotasEntradaDetalhe->DBEdit4->EditMask(), QStringLiteral("999-999-9999999;_"));
}

// Fixed fault: the database recomputed the note as the post put it in the
// cache, before the row reached the table, so the totals came from the
// values of before the save. The recomputation runs after the row is
// written, in the save's transaction: when it fails, nothing is written.
TEST_F(NotasEntrada, TheNoteIsRecomputedFromTheRowAsSavedInTheSameTransaction)
{
    TF_NotasEntrada& l = lista();
    vaiPara(6001);
    const auto grava = [this, &l](const char* despesas, bool falha) {
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [this, despesas, falha](QDialog& d) {
            auto& editor = static_cast<TF_NotasEntradaDetalhe&>(d);
            campo("DESPESAS_ACESSORIAS").SetAsString(QString::fromLatin1(despesas));
            if (falha)
                EXPECT_THROW(editor.B_GravaClick(), EDatabaseError);
            else
                editor.B_GravaClick();
            return mrCancel;
        });
        l.B_AlteraClick();
    };
    grava("150,00", false);
    EXPECT_EQ(value(QStringLiteral("SELECT DESPESAS_ACESSORIAS || '|' || VALOR_TOTAL FROM ZELVA_MAT.NOTA_ENTRADA"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 6001")),
              QStringLiteral("150|12630"));
    EXPECT_EQ(campo("VALOR_TOTAL").AsCurrency(), Currency::fromCents(1263000)) << "the header read again";

    run(QStringLiteral("REVOKE EXECUTE ON ZELVA_MAT.ATUALIZA_NOTA_ENTRADA FROM ZELVA_USER;\n"));
    sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
    grava("200,00", true);
    EXPECT_EQ(value(QStringLiteral("SELECT DESPESAS_ACESSORIAS || '|' || VALOR_TOTAL FROM ZELVA_MAT.NOTA_ENTRADA"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 6001")),
              QStringLiteral("150|12630"));
}

// Fixed fault: a note that the list does not give (open, divergent, with
// warnings) opened the approval's editor on no row at all. The user hears
// why and nothing opens; a closed note opens read-only.
TEST_F(NotasEntrada, TheApprovalsNoteOpensReadOnlyOrNotAtAll)
{
    responder.expectMessage(
        QStringLiteral("Atenção! A nota de entrada não está disponível para consulta: ela está aberta, "
                       "com divergências ou advertências, ou a sua categoria é reservada a outros "
                       "usuários."));
    {
        TF_NotasEntrada aberta;
        aberta.MostraNotaAprovacao(1, EncodeDate(2026, 12, 5), 502);
        EXPECT_TRUE(aberta.Q_Nota_Entrada.IsEmpty());
    }
    TF_NotasEntrada fechada;
    responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [&fechada](QDialog& d) {
        auto& editor = static_cast<TF_NotasEntradaDetalhe&>(d);
        EXPECT_EQ(fechada.Q_Nota_Entrada.RecordCount(), 1);
        EXPECT_EQ(fechada.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 501);
        EXPECT_FALSE(editor.Grava1->isVisible());
        EXPECT_FALSE(editor.B_Grava->isEnabled());
        EXPECT_TRUE(editor.DBEdit4->isReadOnly());
        EXPECT_TRUE(editor.DBEdit_ChaveAcessoNFe->isReadOnly());
        EXPECT_TRUE(editor.DBEdit28->isReadOnly());
        EXPECT_FALSE(editor.b_categoria->isEnabled());
        EXPECT_FALSE(editor.b_empresa->isEnabled());
        EXPECT_TRUE(editor.B_Sair->isEnabled());
        return mrCancel;
    });
    fechada.MostraNotaAprovacao(1, EncodeDate(2026, 12, 2), 501);
    EXPECT_TRUE(fechada.v_AprovacaoTituloPagar);
}

// The approval's note button reaches the note through its door, in the
// header editor, read-only.
TEST_F(NotasEntrada, TheApprovalsNoteButtonOpensTheHeaderEditor)
{
    auto aprovacao = std::make_unique<TF_AprovacaoTituloPagar>();
    aprovacao->FormShow();
    ASSERT_TRUE(aprovacao->Q_Titulo.Locate(QStringLiteral("CHAVE"), {2001}));
    responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"), [](QDialog& d) {
        auto& editor = static_cast<TF_NotasEntradaDetalhe&>(d);
        EXPECT_EQ(editor.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 501);
        EXPECT_EQ(editor.MainTable->FieldByName(QStringLiteral("NOME_CLIENTE_FORNECEDOR")).AsString(),
                  QStringLiteral("Embalagens Araucária S.A."));
        EXPECT_FALSE(editor.Grava1->isVisible());
        return mrCancel;
    });
    aprovacao->b_NotaClick();
}

// A fake manager of documents: what the browser asks of it.
class GerenciadorDeTeste final : public edoc::IImplementsEdoc {
public:
    void parametroControleDataFaturamento(int, const QString&, int) override {}
    void gerenciarRomaneio() override {}
    void gerenciarCTe() override {}
    void gerenciarMDFe() override {}
    void gerenciarViagem() override {}
    void gerenciarNFSe(int) override {}
    void gerenciarOrdemCompra(int) override {}
    edoc::TNFe gerenciarNFe(int id) override
    {
        chamadas << QStringLiteral("gerenciarNFe(%1) da empresa %2").arg(id).arg(edoc::ParametrosEdoc().cnpj);
        return {};
    }
    void fncSetIdentificador(const QString& identificador) override { chamadas << identificador; }
    void fncSetEmitenteCTe(double) override {}
    TQuery& selecionarNFe() override { throw Exception(QStringLiteral("não usado")); }
    TQuery& selecionarCTe() override { throw Exception(QStringLiteral("não usado")); }
    static inline QStringList chamadas;
};

// A correction-letter form of the tests, by the name it is opened by.
struct CartaDeTeste final : public TForm, public edoc::GerenciadorCartaCorrecao {
    explicit CartaDeTeste(QString n) : nome(std::move(n)) {}
    void gerenciarCCE(int id, short& quantidade) override
    {
        abertas << QStringLiteral("%1 %2").arg(nome).arg(id);
        quantidade = 3;
    }
    QString nome;
    static inline QStringList abertas;
};

// Fixed fault: with "<Todas>" in the combo the manager and the correction
// letter were asked for company 0. They are the note's company's: the
// kit's for company 2 ("m"), the server's for company 1 ("M").
TEST_F(NotasEntrada, TheManagerAndTheLettersAreTheNotesCompanys)
{
    run(QStringLiteral(
        "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA)"
        " VALUES (9401, 98410, '3', 'A', 2);\n"
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 9401 WHERE SEQUENCIAL_NOTA_ENTRADA = 6101;\nCOMMIT;\n"));
    GerenciadorDeTeste::chamadas.clear();
    const edoc::RegistroCriadorGerenciador kit(edoc::RamoGerenciador::Componente,
                                               [] { return std::make_shared<GerenciadorDeTeste>(); });
    TF_NotasEntrada& l = lista();
    ASSERT_EQ(l.EmpresaEscolhida(), 0);
    vaiPara(6101);
    l.BtneDocClick();
    EXPECT_EQ(GerenciadorDeTeste::chamadas,
              QStringList({"Ex_F_Nota_Entrada_Novo", "gerenciarNFe(9401) da empresa 44555666000181"}));

    // The letter's forms by their names: the kit's here, the server's for
    // company 1, and a note of an NF-e not authorised has none.
    CartaDeTeste::abertas.clear();
    const ScreenRegistration componente("TF_CartaCorrecaoEletronicaComponente", {.caption = "CC-e"},
                                        [] { return std::make_unique<CartaDeTeste>(QStringLiteral("kit")); });
    const ScreenRegistration servidor("TF_CartaCorrecaoEletronica", {.caption = "CC-e"},
                                      [] { return std::make_unique<CartaDeTeste>(QStringLiteral("servidor")); });
    l.btnCartaCorrecaoClick();
    EXPECT_EQ(campo("CCE").AsInteger(), 3);
    vaiPara(6009);
    l.btnCartaCorrecaoClick();
    EXPECT_EQ(CartaDeTeste::abertas, QStringList({"kit 9401", "servidor 9301"}));
    vaiPara(6001);
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 9302;\nCOMMIT;\n"));
    responder.expectMessage(
        QStringLiteral("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"), mrOk,
        QStringLiteral("Atenção"));
    EXPECT_THROW(l.btnCartaCorrecaoClick(), EAbort);
}

// Without a letter's form in this version the user hears so; a note
// without an NF-e has no manager to open.
TEST_F(NotasEntrada, WhatTheBrowserCannotOpenIsSaid)
{
    TF_NotasEntrada& l = lista();
    vaiPara(6009);
    responder.expectMessage(
        QStringLiteral("Atenção! A carta de correção eletrônica (TF_CartaCorrecaoEletronica) ainda não "
                       "está disponível nesta versão."));
    EXPECT_THROW(l.btnCartaCorrecaoClick(), EAbort);
    try {
        l.BtneDocClick();
        ADD_FAILURE() << "no manager of the server";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("O gerenciador de documentos eletrônicos pelo servidor (TF_eDoc) ainda não está "
                                 "disponível nesta versão."));
    }
    vaiPara(6002);
    responder.expectMessage(
        QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
    EXPECT_THROW(l.BtneDocClick(), EAbort);
    responder.expectMessage(
        QStringLiteral("Atenção! somente é possível visualizar eventos de NF-e com emissão própria."));
    EXPECT_THROW(l.btnEventosClick(), EAbort);
}

// The history's button is on exactly for a note with recorded changes,
// also one recorded after the list was read.
TEST_F(NotasEntrada, TheHistoryButtonFollowsTheNotesChanges)
{
    TF_NotasEntrada& l = lista();
    vaiPara(6001);
    EXPECT_TRUE(l.btnHistorico->isEnabled());
    responder.expectForm(QStringLiteral("F_HistoricoAlteracaoNFEntrada"), [](QDialog& d) {
        auto& grade = *d.findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        EXPECT_EQ(grade.DataSet()->RecordCount(), 2);
        EXPECT_EQ(grade.DataSet()->FieldByName(QStringLiteral("NOME_CAMPO")).AsString(),
                  QStringLiteral("DATA_ENTRADA"));
        return mrOk;
    });
    l.btnHistoricoClick();
    vaiPara(6003);
    EXPECT_FALSE(l.btnHistorico->isEnabled());
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA (ID_HISTORICO_ALTERACAO, SEQUENCIAL_NOTA_ENTRADA,"
        " DATA, USUARIO, NOME_TABELA, NOME_CAMPO) VALUES (9, 6004, SYSDATE, 'DEMO', 'N', 'SERIE');\nCOMMIT;\n"));
    vaiPara(6004);
    EXPECT_EQ(campo("HISTORICO").AsInteger(), 1);
    EXPECT_TRUE(l.btnHistorico->isEnabled());
}

// Cancelling a note needs the user's right to cancel, then a Yes.
TEST_F(NotasEntrada, CancellingANoteNeedsTheRightAndAYes)
{
    TF_NotasEntrada& l = lista();
    vaiPara(6001);
    responder.expectMessage(
        QStringLiteral("Usuário sem permissão para cancelar notas de entrada! Verificar com o "
                       "Administrador do Sistema as permissões no cadastro de Funcionário."));
    EXPECT_THROW(l.b_cancela_notaClick(), EAbort);
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET CANCELAR_PEDIDO = 1 WHERE USERNAME = 'DEMO';\nCOMMIT;\n"));
    responder.expectMessage(QStringLiteral("Confirma o cancelamento da Nota de Entrada? "), mrNo);
    l.b_cancela_notaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT SITUACAO FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6001")),
              QStringLiteral("F"));
    responder.expectMessage(QStringLiteral("Confirma o cancelamento da Nota de Entrada? "), mrYes);
    l.b_cancela_notaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT SITUACAO FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6001")),
              QStringLiteral("C"));
    EXPECT_EQ(campo("DESC_SITUACAO").AsString(), QStringLiteral("Cancelada"));
}

// The ticks of the grid: all, none, the others.
TEST_F(NotasEntrada, TheGridsTicks)
{
    TF_NotasEntrada& l = lista();
    const auto marcadas = [&l] {
        QStringList m;
        for (int i = 0; i < l.qryGrid.RecordCount(); ++i)
            if (l.qryGrid.RowText(i, l.qryGrid.FieldByName(QStringLiteral("SELECAO")).Index()) == u"1")
                m << l.qryGrid.RowText(i, l.qryGrid.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Index());
        return m;
    };
    l.btnSelecionarTodosClick();
    EXPECT_EQ(marcadas(), chaves());
    l.btnDesmarcarTodosClick();
    EXPECT_TRUE(marcadas().isEmpty());
    vaiPara(6001);
    l.qryGrid.Edit();
    l.qryGrid.FieldByName(QStringLiteral("SELECAO")).SetAsInteger(1);
    l.qryGrid.Post();
    l.btnInverterSelecaoClick();
    QStringList outras = chaves();
    outras.removeAll(QStringLiteral("6001"));
    EXPECT_EQ(marcadas(), outras);
}

}  // namespace
}  // namespace zelva::test
