#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoItau.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "payables/NomesModalidade.h"
#include "payables/SessaoTitulosPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "support/PseudoTerminal.h"
#include "support/SqlValues.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

const QString kDadosAlterados = q("Dados alterados. Deseja gravar o registro?");

using test::digita;

// Answers every message with OK and keeps its text: the payment run's
// messages, whose file name the test does not know beforehand.
class GuardaMensagens : public DialogResponder {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind == DialogRequest::Message)
            mensagens << request.text;
        return request.kind == DialogRequest::ModelessForm ? mrNone : mrOk;
    }
    QStringList mensagens;
};

// The modality editor of the title editor, as DEMO opens it on the demo
// titles: the list's Altera opens the title, the modality tab's Modifica
// the modality row.
class TelaModalidadeTitulo : public test::EditorTitulosPagar {
protected:
    TF_Titulo_Pagar_Detalhe_Modalidade& tela()
    {
        return *qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(editor().F_Titulo_Pagar_Detalhe_Modalidade);
    }
    TField& campo(const char* coluna) { return editor().Q_Titulo_Modalidade.FieldByName(q(coluna)); }
    template <typename T = QLineEdit>
    T* caixa(const char* nome)
    {
        T* c = tela().controle<T>(nome);
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

    QString valor(const QString& sql) { return test::linhasDaConsulta(sql); }
    void executa(const QString& sql)
    {
        TQuery comando(database);
        comando.SQL.SetText(sql);
        comando.ExecSQL();
    }
    QString modalidade(int id) { return valor(q("SELECT * FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = %1").arg(id)); }
    QString titulo(int chave) { return valor(q("SELECT * FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(chave)); }

    // The title in its editor, the modality row in the modality editor; the
    // test's steps run on the shown modality editor, which they close, then
    // on the title editor, which they close too.
    void naModalidade(int chave, int id, const std::function<void()>& naTela, const std::function<void()>& noTitulo)
    {
        vaiPara(chave);
        responder.expectForm(q("F_Titulo_Pagar_Detalhe"), [&](QDialog&) {
            EXPECT_TRUE(editor().Q_Titulo_Modalidade.Locate(q("ID_TITULO_PAGAR_MODALIDADE"), {id}));
            responder.expectForm(q("F_Titulo_Pagar_Detalhe_Modalidade"), [&](QDialog&) {
                naTela();
                return mrOk;
            });
            editor().SpeedButton2Click();
            noTitulo();
            return mrOk;
        });
        lista->B_AlteraClick();
    }
};

// Every control, column and handler the modality rules name is on the
// screen: the rules' steps reach what they mean.
TEST_F(TelaModalidadeTitulo, EveryNameTheRulesGiveIsOnTheScreen)
{
    const teste::NomesDasRegras nomes = teste::ColetaNomesDasRegras();
    naModalidade(
        6701, 6701,
        [&] {
            QStringList faltam;
            for (const QString& n : nomes.controles)
                if (!tela().controle(n))
                    faltam << q("controle ") + n;
            for (const QString& n : nomes.colunas)
                if (!editor().Q_Titulo_Modalidade.FindField(n))
                    faltam << q("coluna ") + n;
            for (const QString& n : nomes.saidas)
                if (!tela().TemSaida(n))
                    faltam << q("saída ") + n;
            for (const QString& n : nomes.cliques)
                if (!tela().TemClique(n))
                    faltam << q("clique ") + n;
            EXPECT_TRUE(faltam.isEmpty()) << faltam.join(q(", ")).toStdString();
            EXPECT_GT(nomes.controles.size(), 300u);
            tela().B_Sair->click();
        },
        [&] { editor().B_Sair->click(); });
}

// The balance-check hour of the Pagfor sheets is a time: it shows the hour
// the modality keeps and writes the hour typed on the modality's day.
TEST_F(TelaModalidadeTitulo, TheBalanceCheckHourIsTypedAsATime)
{
    naModalidade(
        6701, 6701,
        [&] {
            for (const char* nome : {"AdrockDBDateTimeEdit1", "AdrockDBDateTimeEdit4"}) {
                auto* hora = tela().controle<TDBTimeEdit>(nome);
                ASSERT_NE(hora, nullptr) << nome;
                EXPECT_EQ(hora->DataField(), q("HORA_CONSULTA_SALDO")) << nome;
            }
            TQuery& modalidade = editor().Q_Titulo_Modalidade;
            auto* hora = tela().controle<TDBTimeEdit>("AdrockDBDateTimeEdit4");
            if (modalidade.State() == dsBrowse)
                modalidade.Edit();
            campo("HORA_CONSULTA_SALDO").SetAsDateTime(EncodeDate(2026, 12, 17) + EncodeTime(14, 30, 0));
            EXPECT_EQ(hora->text(), q("14:30"));
            hora->selectAll();
            QTest::keyClicks(hora, q("0945"));
            hora->UpdateRecord();
            EXPECT_EQ(DateTimeToStr(campo("HORA_CONSULTA_SALDO").AsDateTime()), q("17/12/2026 09:45:00"));
            modalidade.Cancel();
            tela().B_Sair->click();
        },
        [&] { editor().B_Sair->click(); });
}

// Opening and leaving the modality changes nothing: no question, no row
// written, neither the modality's nor the title's; an approved title's
// editor, the look of the approval screen, reads its modalities only.
TEST_F(TelaModalidadeTitulo, LoadingTheModalitiesWritesNothing)
{
    const QString modalidade6701 = modalidade(6701), titulo6701 = titulo(6701);
    naModalidade(
        6701, 6701,
        [&] {
            EXPECT_EQ(editor().Q_Titulo_Modalidade.State(), dsEdit);
            EXPECT_TRUE(tela().PageControl1->currentWidget() == tela().controle(q("TabItau")));
            EXPECT_EQ(caixa("dbeRazaoFavorecidoItau")->text(), q("Embalagens Araucária S.A."));
            EXPECT_EQ(tela().controle<TDBComboBox>("dbFormaLancamentoItau")->currentText(), q("TED - OUTRO TITULAR"));
            EXPECT_FALSE(VerificaDadosAlterados(&editor().Q_Titulo_Modalidade)) << "the show puts nothing into the row";
            tela().B_Sair->click();
        },
        [&] {
            EXPECT_FALSE(VerificaDadosAlterados(&lista->Q_TituloPagar)) << "nor into the title";
            editor().B_Sair->click();
        });
    EXPECT_EQ(modalidade(6701), modalidade6701);
    EXPECT_EQ(titulo(6701), titulo6701);

    const QString modalidade2010 = modalidade(2010), titulo2010 = titulo(2010);
    vaiPara(2010);
    responder.expectForm(q("F_Titulo_Pagar_Detalhe"), [&](QDialog&) {
        EXPECT_EQ(editor().Q_Titulo_Modalidade.RecordCount(), 1);
        EXPECT_EQ(editor().Q_Titulo_Modalidade.State(), dsBrowse);
        EXPECT_EQ(lista->Q_TituloPagar.State(), dsBrowse);
        editor().B_Sair->click();
        return mrCancel;
    });
    lista->B_AlteraClick();
    EXPECT_FALSE(lista->Q_TituloPagar.UpdatesPending());
    EXPECT_EQ(modalidade(2010), modalidade2010);
    EXPECT_EQ(titulo(2010), titulo2010);
}

// Leaving the paying bank of a modality being edited keeps the payee bank
// the user gave: it is not read again from the stored row.
TEST_F(TelaModalidadeTitulo, LeavingThePayingBankKeepsThePayeeBank)
{
    naModalidade(
        6701, 6701,
        [&] {
            EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 237);
            digita(caixa("dbeCodBancoFornItau"), q("1"));
            digita(tela().DBEdit2, q("341"));
            caixa("dbAgFornItau")->setFocus();
            EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 1);
            EXPECT_EQ(campo("BANCO_CREDITO").AsString(), q("Banco do Brasil S.A."));
            EXPECT_TRUE(tela().PageControl1->currentWidget() == tela().controle(q("TabItau")));
            responder.expectMessage(kDadosAlterados, mrNo);
            tela().B_Sair->click();
        },
        [&] { editor().B_Sair->click(); });
    EXPECT_EQ(valor(q("SELECT CODIGO_BANCO FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 6701")),
              q("237"))
        << "given up: the row as it was";
}

// "Atualizar Fornecedor" writes the modality's account into the supplier
// only for a user with the right to change suppliers, and the change goes
// into the audit log.
TEST_F(TelaModalidadeTitulo, UpdatingTheSupplierNeedsTheRightAndIsAudited)
{
    const QString fornecedor = q("SELECT CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE "
                                 "FROM ZELVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 3");
    const QString auditoria = q("SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM ZELVA.LOG_ZELVA "
                                "WHERE FORM = 'F_Titulo_Pagar_Detalhe_Modalidade'");
    const QString confirma = q("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro "
                               "do fornecedor?");
    ASSERT_EQ(valor(fornecedor), q("237|1234|5|0099887|1"));
    tdb.connection().runScript(q("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_CADASTRO_FORNECEDOR = 0 WHERE USERNAME = 'DEMO';\n"));
    const auto atualiza = [&](bool permitido) {
        naModalidade(
            6701, 6701,
            [&] {
                EXPECT_TRUE(tela().B_AtualizaCadForn->isEnabled()) << "the title names no favoured party";
                digita(caixa("dbAgFornItau"), q("4321"));
                caixa("dbCcFornItau")->setFocus();
                responder.expectMessage(confirma, mrYes);
                responder.expectMessage(permitido ? q("Dados atualizados!")
                                                  : q("Você não tem permissão para alterar o cadastro de fornecedores."));
                tela().B_AtualizaCadForn->click();
                responder.expectMessage(kDadosAlterados, mrNo);
                tela().B_Sair->click();
            },
            [&] { editor().B_Sair->click(); });
    };
    atualiza(false);
    EXPECT_EQ(valor(fornecedor), q("237|1234|5|0099887|1"));
    EXPECT_EQ(valor(auditoria), QString());

    tdb.connection().runScript(q("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_CADASTRO_FORNECEDOR = 1 WHERE USERNAME = 'DEMO';\n"));
    atualiza(true);
    EXPECT_EQ(valor(fornecedor), q("237|4321|5|0099887|1"));
    EXPECT_EQ(valor(auditoria),
              q("DEMO|F_Titulo_Pagar_Detalhe_Modalidade|ALTERACAO|Fornecedor 3: banco 237, agência 4321-5, conta 0099887-1"));
}

// On a PIX modality the update writes the key into the supplier, as typed,
// and audits it; without the right nothing is written.
TEST_F(TelaModalidadeTitulo, UpdatingTheSuppliersPixKeyNeedsTheRightAndIsAudited)
{
    executa(q("UPDATE ZELVA_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = 1, CODIGO_EMPRESA_LOCAL = 1 "
              "WHERE SEQUENCIAL_TITULO_PAGAR = 67"));
    const QString fornecedor = q("SELECT TIPO_CHAVE, CHAVE_PIX FROM ZELVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 6");
    const QString auditoria = q("SELECT USUARIO, ACTION, OBSERVACAO FROM ZELVA.LOG_ZELVA "
                                "WHERE FORM = 'F_Titulo_Pagar_Detalhe_Modalidade'");
    const QString chave = q("Maria.Souza@Exemplo.com.br");
    const auto atualiza = [&](bool permitido) {
        tdb.connection().runScript(q("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_CADASTRO_FORNECEDOR = %1 WHERE USERNAME = 'DEMO';\n")
                                       .arg(permitido ? 1 : 0));
        naModalidade(
            67, 67,
            [&] {
                digita(caixa("memoChave"), chave);
                responder.expectMessage(q("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                                          "cadastro do fornecedor?"),
                                        mrYes);
                if (!permitido)
                    responder.expectMessage(q("Você não tem permissão para alterar o cadastro de fornecedores."));
                tela().B_AtualizaCadForn->click();
                editor().Q_Titulo_Modalidade.Cancel();
                tela().B_Sair->click();
            },
            [&] { editor().B_Sair->click(); });
    };
    atualiza(false);
    EXPECT_EQ(valor(fornecedor), q("02|maria.souza@exemplo.com.br"));
    EXPECT_EQ(valor(auditoria), QString());
    atualiza(true);
    EXPECT_EQ(valor(fornecedor), q("02|") + chave);
    EXPECT_EQ(valor(auditoria), q("DEMO|ALTERACAO|Fornecedor 6: tipo de chave PIX 02, chave ") + chave);
}

// A code read by the serial reader, fed through a pseudo-terminal, lands
// in the code box the user sees on the paying bank's tab; a page with no
// such box refuses it.
TEST_F(TelaModalidadeTitulo, AScanLandsInTheVisibleBoxOrIsRefused)
{
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    TQuery parametro(database);
    parametro.SQL.SetText(q("INSERT INTO ZELVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, "
                            "BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) "
                            "VALUES (:EMPRESA, :ESTACAO, :PORTA, 9600, 8, 1, 'Nenhum', 'Nenhum')"));
    parametro.ParamByName(q("EMPRESA")).SetAsInteger(PegaEmpresa());
    parametro.ParamByName(q("ESTACAO")).SetAsString(PegaNomeEstacao());
    parametro.ParamByName(q("PORTA")).SetAsString(pty.slave());
    parametro.ExecSQL();

    const QString codigo = q("34195167200000567801091400010240911045678100");
    naModalidade(
        6701, 6701,
        [&] {
            ASSERT_TRUE(tela().ComPortLeitor.Connected()) << "the show opened the workstation's reader";
            // The TED's page has no code box: the code is not taken.
            responder.expectMessage(q("Atenção!\rA Forma de Lançamento desta modalidade não recebe Código de Barras!\r"
                                      "O código lido foi descartado."));
            ASSERT_TRUE(pty.write(codigo.toLatin1() + "\r\n"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return responder.verify(); }, 10000)) << responder.problems().toStdString();
            EXPECT_TRUE(caixa("edtCodBarItau")->text().isEmpty());

            // A boleto of another bank: its sheet and box show, and the code
            // read lands there.
            auto* forma = tela().controle<TDBComboBox>("dbFormaLancamentoItau");
            forma->setCurrentIndex(forma->findText(q("PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS")));
            emit forma->activated(forma->currentIndex());
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), q("31"));
            ASSERT_TRUE(caixa("edtCodBarItau")->isVisibleTo(&tela()));
            ASSERT_TRUE(pty.write(q(" %1 \r\n").arg(codigo).toLatin1()));
            EXPECT_TRUE(QTest::qWaitFor([&] { return caixa("edtCodBarItau")->text() == codigo; }, 10000))
                << caixa("edtCodBarItau")->text().toStdString();
            EXPECT_TRUE(caixa("ed_Codigo_Barra")->text().isEmpty()) << "never the Pagfor tab's box";
            responder.expectMessage(kDadosAlterados, mrNo);
            tela().B_Sair->click();
        },
        [&] { editor().B_Sair->click(); });
}

// Where each bank's boleto and bill page takes a code read: Safra's title
// page, the Santander and Bradesco CNAB 240 boleto and bill boxes, the
// Pagfor box; always the box the page shows.
TEST_F(TelaModalidadeTitulo, EachBanksCodePageTakesTheScanInItsOwnBox)
{
    struct Caso {
        int banco;
        const char* leiaute;
        const char* modalidade;
        const char* caixa;
    };
    const Caso casos[] = {
        {33, "CNAB 240", "31", "edtCodBarSantander"},
        {33, "CNAB 240", "11", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {237, "CNAB 240", "31", "edtCodBarBradesco"},
        {237, "CNAB 240", "11", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "CNAB 500", "31", "ed_Codigo_Barra"},
        {422, "CNAB 400", "CAB", "edtSafraCodBarraTT"},
    };
    const QString codigo = q("34195167200000567801091400010240911045678100");
    for (const Caso& c : casos) {
        SCOPED_TRACE(q("%1 %2 %3").arg(c.banco).arg(q(c.leiaute), q(c.modalidade)).toStdString());
        executa(q("UPDATE ZELVA_FIN.BANCO SET LEIAUTE_PAGFOR = '%1' WHERE CODIGO_BANCO = %2").arg(q(c.leiaute)).arg(c.banco));
        executa(q("UPDATE ZELVA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_MODALIDADE = %1, MODALIDADE_PAGAMENTO = '%2' "
                  "WHERE ID_TITULO_PAGAR_MODALIDADE = 6701")
                    .arg(c.banco)
                    .arg(q(c.modalidade)));
        naModalidade(
            6701, 6701,
            [&] {
                auto* caixa = tela().findChild<QLineEdit*>(q(c.caixa));
                ASSERT_NE(caixa, nullptr);
                EXPECT_TRUE(caixa->isVisibleTo(&tela())) << "the page of the code is the one shown";
                tela().ComDataPacketLeitorPacket(codigo + q("\r\n"));
                EXPECT_EQ(caixa->text(), codigo);
                editor().Q_Titulo_Modalidade.Cancel();
                tela().B_Sair->click();
            },
            [&] { editor().B_Sair->click(); });
    }
}

// A modality saved on a demo title through the screen is what the payment
// writer then writes: a random PIX key of the Itaú batch goes into the file
// as typed.
TEST_F(TelaModalidadeTitulo, WhatTheScreenSavesTheItauWriterWrites)
{
    const QString chave = q("a1b2c3d4-e5f6-4789-8abc-def012345678");
    // Maria Conceição Souza's PIX of the Itaú batch, of a kind DEMO lists.
    executa(q("UPDATE ZELVA_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = 1, CODIGO_EMPRESA_LOCAL = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 67"));
    naModalidade(
        67, 67,
        [&] {
            EXPECT_TRUE(tela().PageControl1->currentWidget() == tela().controle(q("TabItau")));
            // The user picks the PIX sheet among the Itaú tab's sheets.
            QWidget* pix = tela().controle(q("tbPIX"));
            auto* folhas = qobject_cast<QTabWidget*>(pix->parentWidget()->parentWidget());
            ASSERT_NE(folhas, nullptr);
            ASSERT_TRUE(folhas->isTabVisible(folhas->indexOf(pix)));
            folhas->setCurrentWidget(pix);
            auto* tipo = tela().controle<TDBRadioGroup>("cxTipoChave");
            tipo->Button(3)->click();
            digita(caixa("memoChave"), chave);
            tela().B_Grava->click();
            EXPECT_FALSE(tela().isVisible()) << "saved and closed";
        },
        [&] { editor().B_Grava->click(); });
    EXPECT_EQ(valor(q("SELECT MODALIDADE_PAGAMENTO, TIPO_CHAVE, CHAVE_PIX FROM ZELVA_FIN.TITULO_PAGAR_MODALIDADE "
                      "WHERE ID_TITULO_PAGAR_MODALIDADE = 67")),
              q("45|04|") + chave);

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The batch sends this PIX alone: the demo's other items of it show the
    // refusals of forms the Itaú file has no record for.
    executa(q("DELETE FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 9 AND SEQUENCIAL_TITULO_PAGAR <> 67"));
    TF_Enviar_Pagamento_Banco envio;
    TF_Enviar_Pagamento_Banco_Senha senha;
    ASSERT_TRUE(envio.SelecionaPagamento(9));
    envio.SubstituiDiretorioRemessa(pasta.path());
    envio.LimpaLogRemessa();
    GuardaMensagens mensagens;
    {
        DialogResponderScope escopo(mensagens);
        ExecutaPagamentoEletronico(cnab240::EscritorItau(), envio, senha);
    }
    const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << mensagens.mensagens.join(q(" | ")).toStdString();
    EXPECT_TRUE(mensagens.mensagens.last().endsWith(q(" gerado !"))) << mensagens.mensagens.join(q(" | ")).toStdString();
    QFile arquivo(QDir(pasta.path()).filePath(arquivos.first()));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList segmentos;
    for (const QByteArray& linha : arquivo.readAll().split('\n'))
        if (linha.mid(13, 1) == "B" && linha.mid(14, 3) == "04 ")
            segmentos << QString::fromLatin1(linha.mid(127, 100)).trimmed();
    EXPECT_EQ(segmentos, QStringList{chave}) << "the key as the screen saved it, its case kept";
}

}  // namespace
}  // namespace zelva
