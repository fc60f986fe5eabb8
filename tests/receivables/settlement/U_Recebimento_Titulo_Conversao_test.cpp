#include <memory>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScriptedResponder.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "support/PseudoTerminal.h"
#include "support/TestDatabase.h"
#include "support/VisualizacaoRelatorio.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

using Conversao = TF_Recebimento_Titulo_Conversao;
using Detalhe = TF_Recebimento_Titulo_Conversao_Detalhe;

// The settlement screen on the demo database, customer 803's titles 7005
// (300,00, late: its net value carries fine and interest) and 7004
// (200,00) settled by the demo's conversion type (7).
class RecebimentoConversao : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = tdb.login(q("DEMO"), q("demo"));
        sessao->prepare(q("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.5; };
        database.SetHandle(sessao.get());
        run("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 300 WHERE SEQUENCIAL_TITULO_RECEBER = 7005;"
            "UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 200 WHERE SEQUENCIAL_TITULO_RECEBER = 7004;");
        tela = std::make_unique<TF_Recebimento_Titulo>();
        tela->FormShow();
        tela->ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::Cliente);
        tela->ComboBox1Change();
        tela->Edit2->setText(q("803"));
        tela->Edit2Exit();
        tela->b_executaClick();
        tela->Edit3->setText(q("7"));
        tela->Edit3Exit();
        for (const int chave : {7005, 7004}) {
            ASSERT_TRUE(tela->Q_Titulo_Aberto.Locate(q("SEQUENCIAL_TITULO_RECEBER"), {chave}));
            tela->MarcaLinha(tela->Q_Titulo_Aberto.RecNo() - 1);
        }
    }
    void TearDown() override
    {
        tela.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }

    QString value(const char* sql) { return tdb.value(q(sql)); }
    void run(const char* script) { tdb.connection().runScript(q(script)); }
    // The conversion dialog as the settlement opens it, handled by the step.
    void baixa(const std::function<void(Conversao&)>& passo)
    {
        responder.expectForm(q("F_Recebimento_Titulo_Conversao"), [passo](QDialog& d) {
            passo(static_cast<Conversao&>(d));
            return mrOk;
        });
        tela->b_baixarClick();
    }
    // A new title through "Adiciona": the value it proposes, then saved
    // with the value given (none: the editor is left without saving).
    double adiciona(Conversao& c, std::optional<double> valor, const char* vencimento = "05/03/2027")
    {
        double proposto = -1;
        responder.expectForm(q("F_Recebimento_Titulo_Conversao_Detalhe"), [&](QDialog& d) {
            auto& detalhe = static_cast<Detalhe&>(d);
            TQuery& t = c.Q_Titulo_Destino;
            proposto = t.FieldByName(q("VALOR")).AsFloat();
            if (!valor)
                return mrCancel;
            t.FieldByName(q("VALOR")).SetAsFloat(*valor);
            t.FieldByName(q("DATA_VENCIMENTO_ORIGINAL")).SetAsString(q(vencimento));
            t.FieldByName(q("DATA_VENCIMENTO")).SetAsString(q(vencimento));
            detalhe.B_GravaClick();
            return mrOk;
        });
        c.b_adicionaClick();
        return proposto;
    }
    QString novosTitulos() { return value("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE ORIGEM = 'O' AND CODIGO_CLIENTE = 803"); }

    WorkstationClockScope estacao{EncodeDate(2026, 12, 17) + 0.5};
    test::TestDatabase tdb{q("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{q("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_Recebimento_Titulo> tela;
};

// The proposal is what the origins' gross total (not their net) still
// lacks; a new title is a promissory note of the customer, made by a
// conversion.
TEST_F(RecebimentoConversao, NewTitlesProposeWhatTheGrossTotalStillLacks)
{
    baixa([this](Conversao& c) {
        EXPECT_EQ(c.lbCliente->text(), q("803 - Supermercados Horizonte Ltda"));
        EXPECT_EQ(c.lbTotalOrigem->text(), q("500,00"));
        EXPECT_EQ(adiciona(c, 250.0), 500.0);
        EXPECT_EQ(c.lbTotalTitulo->text(), q("250,00"));
        EXPECT_EQ(adiciona(c, 250.0), 250.0);
        EXPECT_EQ(adiciona(c, std::nullopt), 0.0);
        EXPECT_EQ(c.lbTotalTitulo->text(), q("500,00"));
        TQuery& t = c.Q_Titulo_Destino;
        t.First();
        EXPECT_EQ(t.FieldByName(q("CODIGO_ESPECIE")).AsString(), q("NPR"));
        EXPECT_EQ(t.FieldByName(q("NUMERO_TITULO")).AsString(), t.FieldByName(q("SEQUENCIAL_TITULO_RECEBER")).AsString());
        c.B_CancelaClick();
    });
}

TEST_F(RecebimentoConversao, DroppingAnOriginLowersTheProposal)
{
    baixa([this](Conversao& c) {
        ASSERT_TRUE(tela->Q_Recebimento_Titulo.Locate(q("SEQUENCIAL_TITULO_RECEBER"), {7005}));
        responder.expectMessage(q("Deseja excluir registro?"), mrYes);
        c.b_exclui_origemClick();
        EXPECT_EQ(c.lbTotalOrigem->text(), q("200,00"));
        EXPECT_EQ(adiciona(c, std::nullopt), 200.0);
        c.B_CancelaClick();
    });
}

// One conversion of the settlement's day and customer, an item per
// origin and per new title under its key; the origins leave the open list.
TEST_F(RecebimentoConversao, ConfirmationRecordsOneConversionWithItsItems)
{
    baixa([this](Conversao& c) {
        adiciona(c, 300.0, "05/03/2027");
        adiciona(c, 200.0, "05/04/2027");
        c.B_OKClick();
    });
    EXPECT_EQ(value("SELECT COUNT(*) || ' ' || MAX(CODIGO_CLIENTE) || ' ' || TO_CHAR(MAX(DATA), 'DD/MM/YYYY')"
                    "  FROM ZELVA_FIN.CONVERSAO_TITULO_RECEBER WHERE CODIGO_CLIENTE = 803"),
              q("1 803 17/12/2026"));
    EXPECT_EQ(value("SELECT COUNT(SEQUENCIAL_TITULO_ORIGEM) || ' ' || COUNT(SEQUENCIAL_TITULO_DESTINO) || ' '"
                    "       || COUNT(DISTINCT I.SEQUENCIAL_CONVERSAO) || ' ' || MIN(SEQUENCIAL_TITULO_ORIGEM)"
                    "  FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER I, ZELVA_FIN.CONVERSAO_TITULO_RECEBER C"
                    " WHERE C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO AND C.CODIGO_CLIENTE = 803"),
              q("2 2 1 7004"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER I, ZELVA_FIN.TITULO_RECEBER T"
                    " WHERE T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO AND T.ORIGEM = 'O'"
                    "   AND T.CODIGO_CLIENTE = 803 AND T.VALOR IN (300, 200)"),
              q("2"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (7004, 7005)"
                    " AND DATA_BAIXA IS NOT NULL AND CODIGO_TIPO_BAIXA = 7"),
              q("2"));
    // The open list, read again: the new titles in place of the origins.
    QStringList abertos;
    TQuery& t = tela->Q_Titulo_Aberto;
    for (t.First(); !t.Eof(); t.Next())
        abertos << t.FieldByName(q("NUMERO_TITULO")).AsString() + q(" ") + t.FieldByName(q("VALOR")).AsString();
    abertos.sort();
    EXPECT_EQ(abertos, (QStringList{q("100000 300.00"), q("100001 200.00"), q("10248-1 740.00")}));
    // Undoing the conversion reopens its origins.
    run("DELETE FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_ORIGEM = 7004;");
    EXPECT_EQ(value("SELECT NVL(TO_CHAR(DATA_BAIXA), 'aberto') FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7004"),
              q("aberto"));
}

// Totals are compared as texts of two decimals; nothing is written when
// they differ, and the dialog stays for the user to mend.
TEST_F(RecebimentoConversao, ConfirmationRefusesTotalsThatDiffer)
{
    baixa([this](Conversao& c) {
        adiciona(c, 250.0);
        responder.expectMessage(q("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\r"
                                  "Processamento Cancelado."));
        EXPECT_THROW(c.B_OKClick(), EAbort);
        c.B_CancelaClick();
    });
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.CONVERSAO_TITULO_RECEBER WHERE CODIGO_CLIENTE = 803"), q("0"));
}

TEST_F(RecebimentoConversao, ConfirmationWithNothingLeftIsInvalid)
{
    baixa([this](Conversao& c) {
        for (int i = 0; i < 2; ++i) {
            responder.expectMessage(q("Deseja excluir registro?"), mrYes);
            c.b_exclui_origemClick();
        }
        responder.expectMessage(q("Dados inválidos ! Processo Cancelado."));
        EXPECT_THROW(c.B_OKClick(), EAbort);
        c.B_CancelaClick();
    });
}

// Cancel removes every title saved in the dialog, in one transaction, and
// leaves the origins open.
TEST_F(RecebimentoConversao, CancelRemovesTheNewTitles)
{
    baixa([this](Conversao& c) {
        adiciona(c, 250.0);
        adiciona(c, 250.0);
        EXPECT_EQ(novosTitulos(), q("2"));
        c.B_CancelaClick();
    });
    EXPECT_EQ(novosTitulos(), q("0"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.CONVERSAO_TITULO_RECEBER WHERE CODIGO_CLIENTE = 803"), q("0"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (7004, 7005)"
                    " AND DATA_BAIXA IS NULL"),
              q("2"));
}

// A title that cannot go keeps them all: the deletions are one transaction.
TEST_F(RecebimentoConversao, CancelThatFailsKeepsEveryNewTitle)
{
    baixa([this](Conversao& c) {
        adiciona(c, 250.0);
        adiciona(c, 250.0);
        // While armed (key 99 of the key list), the database refuses to
        // delete titles: its trigger breaks a key.
        run("CREATE TRIGGER ZELVA_FIN.TG_TESTE_RECUSA BEFORE DELETE ON ZELVA_FIN.TITULO_RECEBER FOR EACH ROW\n"
            "BEGIN\n"
            "  INSERT INTO ZELVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO)\n"
            "    SELECT 9501 FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 99;\n"
            "END;\n/\n"
            "INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 1);");
        EXPECT_ANY_THROW(c.Cancelar_Operacao());
        EXPECT_EQ(novosTitulos(), q("2"));
        EXPECT_EQ(c.Q_Titulo_Destino.RecordCount(), 2) << "the rows come back to the list";
        run("DELETE FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 99;");
        c.B_CancelaClick();
    });
    EXPECT_EQ(novosTitulos(), q("0"));
}

// The window's close button cleans up as Cancel does.
TEST_F(RecebimentoConversao, TheCloseButtonIsCancel)
{
    baixa([this](Conversao& c) {
        adiciona(c, 250.0);
        adiciona(c, 250.0);
        c.show();
        EXPECT_TRUE(c.close());
    });
    EXPECT_EQ(novosTitulos(), q("0"));
}

// A commitment outside the revenue groups keeps the new title from saving.
TEST_F(RecebimentoConversao, ANewTitleNeedsARevenueCommitment)
{
    baixa([this](Conversao& c) {
        responder.expectForm(q("F_Recebimento_Titulo_Conversao_Detalhe"), [&](QDialog& d) {
            auto& detalhe = static_cast<Detalhe&>(d);
            TQuery& t = c.Q_Titulo_Destino;
            t.FieldByName(q("CODIGO_EMPENHO")).SetAsString(q("3.1.01"));
            responder.expectMessage(q("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou "
                                      "'Não Operacionais' !"));
            EXPECT_THROW(detalhe.B_GravaClick(), EAbort);
            return mrCancel;
        });
        c.b_adicionaClick();
        EXPECT_EQ(novosTitulos(), q("0"));
        c.B_CancelaClick();
    });
}

// "Modifica" and "Exclui" write at once; the total follows each.
TEST_F(RecebimentoConversao, ChangingOrDeletingANewTitleRecomputesTheTotal)
{
    baixa([this](Conversao& c) {
        adiciona(c, 500.0);
        responder.expectForm(q("F_Recebimento_Titulo_Conversao_Detalhe"), [&](QDialog& d) {
            c.Q_Titulo_Destino.FieldByName(q("VALOR")).SetAsFloat(420.0);
            static_cast<Detalhe&>(d).B_GravaClick();
            return mrOk;
        });
        c.b_modificaClick();
        EXPECT_EQ(c.lbTotalTitulo->text(), q("420,00"));
        EXPECT_EQ(value("SELECT VALOR FROM ZELVA_FIN.TITULO_RECEBER WHERE ORIGEM = 'O' AND CODIGO_CLIENTE = 803"), q("420"));
        responder.expectMessage(q("Deseja excluir registro?"), mrYes);
        c.b_excluiClick();
        EXPECT_EQ(c.lbTotalTitulo->text(), q("0,00"));
        EXPECT_EQ(novosTitulos(), q("0"));
        c.B_CancelaClick();
    });
}

// Without a promissory-note species the new title has none.
TEST_F(RecebimentoConversao, WithoutTheNotesSpeciesTheSpeciesStaysEmpty)
{
    run("DELETE FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'NPR';");
    baixa([this](Conversao& c) {
        adiciona(c, 500.0);
        EXPECT_EQ(value("SELECT NVL(TO_CHAR(SEQUENCIAL_ESPECIE_TITULO), 'vazia') FROM ZELVA_FIN.TITULO_RECEBER"
                        " WHERE ORIGEM = 'O' AND CODIGO_CLIENTE = 803"),
                  q("vazia"));
        c.B_CancelaClick();
    });
}

// Leaving the original due date of a new title gives the due date too,
// which stays locked.
TEST_F(RecebimentoConversao, TheOriginalDueDateIsTheDueDate)
{
    baixa([this](Conversao& c) {
        responder.expectForm(q("F_Recebimento_Titulo_Conversao_Detalhe"), [&](QDialog& d) {
            auto& detalhe = static_cast<Detalhe&>(d);
            TQuery& t = c.Q_Titulo_Destino;
            t.FieldByName(q("DATA_VENCIMENTO_ORIGINAL")).SetAsString(q("10/03/2027"));
            detalhe.DATA_VENCIMENTO_ORIGINALExit();
            EXPECT_EQ(t.FieldByName(q("DATA_VENCIMENTO")).AsString(), q("10/03/2027"));
            EXPECT_FALSE(detalhe.DBDateEdit_Vencimento->isEnabled());
            // A discount date without a discount is dropped.
            t.FieldByName(q("DATA_DESCONTO")).SetAsString(q("01/03/2027"));
            detalhe.DATA_DESCONTOEnter();
            EXPECT_TRUE(t.FieldByName(q("DATA_DESCONTO")).IsNull());
            EXPECT_FALSE(detalhe.DBDateEdit_Desconto->isEnabled());
            detalhe.DESCONTOEnter();
            EXPECT_TRUE(detalhe.DBDateEdit_Desconto->isEnabled());
            return mrCancel;
        });
        c.b_adicionaClick();
        c.B_CancelaClick();
    });
}

// "Imprime" shows the note of the current new title.
TEST_F(RecebimentoConversao, PrintShowsTheCurrentTitlesNote)
{
    baixa([this](Conversao& c) {
        adiciona(c, 500.0);
        const PreparedReport paginas = test::PaginasVisualizadas(responder, [&c] { c.B_ImprimeClick(); });
        ASSERT_EQ(paginas.PageCount(), 1);
        EXPECT_EQ(paginas.pages.at(0).TextOf(q("valor")), q("R$500,00"));
        c.B_CancelaClick();
    });
}

}  // namespace
}  // namespace zelva
