/*
 * Drives the list of lines a customer buys and the dialog that edits one line with its refused SIF
 * codes, on the test database. abreDialogo registers an action as the dialog's answer and then
 * clicks the button, so the action runs inside the click, on the live dialog, and the result it
 * returns closes it. Inside, the rows are reached through d.Cliente; after closing, the tests look
 * at the customer form's list again. What a query shows and what the table holds are read
 * separately, because restrictions are written before the dialog is closed.
 */
#include <QTest>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_ClienteLinha.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::test {
namespace {

// Demo customer 1001 buys the lines 10 (Bovinos, 30 days, SIF 1234, 2618
// and 4507 refused) and 30 (Embutidos, 60 days, none refused).
class LinhaCliente : public ClienteTeste {
protected:
    void SetUp() override { F_PesquisaGlobal5 = &pesquisa5; }
    void TearDown() override
    {
        // The search form is a member and dies with the fixture, so the global pointer must not
        // outlive the test.
        F_PesquisaGlobal5 = nullptr;
        ClienteTeste::TearDown();
    }

    // The line dialog as "Modifica" (on the line of that code) or "Adiciona"
    // opens it, the action run on it.
    void abreDialogo(TF_Entidade2_Cliente& c, int codigoLinha, const std::function<TModalResult(TF_Entidade2_ClienteLinha&)>& acao)
    {
        // The cast relies on the form name, which is the only check of the type. The action is
        // copied into the callback, but the locals it refers to must live until the click returns.
        responder.expectForm(QStringLiteral("F_Entidade2_ClienteLinha"),
                             [acao](QDialog& f) { return acao(static_cast<TF_Entidade2_ClienteLinha&>(f)); });
        // A code of 0 stands for a new line; any other code must already be in the customer's
        // list.
        if (codigoLinha == 0) {
            c.B_Adiciona_linha->click();
        } else {
            // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
            // function returning void.
            ASSERT_TRUE(c.Q_Cliente_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {codigoLinha}));
            c.b_modifica_linha->click();
        }
    }
    // Walks the query itself and leaves it past its last row, so a caller that needs a certain row
    // must locate it again.
    QStringList sifs(TQuery& q)
    {
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.FieldByName(QStringLiteral("CODIGO_SIF")).AsString();
        return codigos;
    }
    // Reads the table rather than the dialog's query, which tells a stored code from one that is
    // merely shown. The order by key keeps the result stable for comparison.
    QStringList sifsNoBanco(const QString& idLinha)
    {
        return values(QStringLiteral("SELECT CODIGO_SIF FROM ZELVA_VEN.RESTRICAO_SIF_CLIENTE WHERE ID_LINHA_CLIENTE = %1"
                                     " ORDER BY ID_RESTRICAO_SIF_CLIENTE")
                          .arg(idLinha));
    }
    // Static, so that callbacks that do not capture the fixture can use it too.
    static TField& campoLinha(TF_Entidade2_ClienteLinha& d, const char* nome)
    {
        return d.Cliente.Q_Cliente_Linha.FieldByName(QString::fromLatin1(nome));
    }

    TF_PesquisaGlobal5 pesquisa5;
};

TEST_F(LinhaCliente, TheDialogShowsTheLinesBlackList)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_EQ(c.Q_Cliente_Linha.FieldByName(QStringLiteral("SIF_BLOQUEADO")).AsString(), QStringLiteral("1234, 2618, 4507"));
    QStringList mostrados;
    abreDialogo(c, 30, [&](TF_Entidade2_ClienteLinha& d) {
        mostrados = sifs(d.Cliente.Q_RestricaoSIFCliente);
        return mrCancel;
    });
    EXPECT_TRUE(mostrados.isEmpty());
    abreDialogo(c, 10, [&](TF_Entidade2_ClienteLinha& d) {
        mostrados = sifs(d.Cliente.Q_RestricaoSIFCliente);
        EXPECT_EQ(d.dbLbDescricao->text(), QStringLiteral("Bovinos"));
        return mrCancel;
    });
    EXPECT_EQ(mostrados, (QStringList{QStringLiteral("1234"), QStringLiteral("2618"), QStringLiteral("4507")}));
}

// An empty code empties the description and the key without a word; an
// unknown one is refused from either edit, the focus back on the code.
TEST_F(LinhaCliente, TheLineExit)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    abreDialogo(c, 10, [&](TF_Entidade2_ClienteLinha& d) {
        campoLinha(d, "CODIGO_LINHA").Clear();
        // The exit handler is called directly with its sender, so the check runs without moving
        // the focus.
        d.dbCodigoLinha->OnExit(d.dbCodigoLinha);
        EXPECT_TRUE(campoLinha(d, "DESCRICAO").IsNull() || campoLinha(d, "DESCRICAO").AsString().isEmpty());
        EXPECT_TRUE(campoLinha(d, "SEQUENCIAL_LINHA").IsNull());

        campoLinha(d, "CODIGO_LINHA").SetAsInteger(99);
        for (TDBEdit* edit : {d.dbCodigoLinha, d.dbLimiteProducao}) {
            // The focus is put on the other edit in each round, so that finding it on the code
            // afterwards can only be the work of the check.
            d.dbLimiteProducao->setFocus();
            responder.expectMessage(QStringLiteral("Linha não cadastrada!"), mrOk, QString::fromUtf8(kCaptionAdvertencia));
            EXPECT_THROW(edit->OnExit(edit), EAbort);
            EXPECT_EQ(d.focusWidget(), d.dbCodigoLinha);
        }

        // The code typed and the key stored are different numbers: code 20 is the line with
        // SEQUENCIAL_LINHA 2.
        campoLinha(d, "CODIGO_LINHA").SetAsInteger(20);
        d.dbCodigoLinha->OnExit(d.dbCodigoLinha);
        EXPECT_EQ(campoLinha(d, "DESCRICAO").AsString(), QStringLiteral("Suínos"));
        EXPECT_EQ(campoLinha(d, "SEQUENCIAL_LINHA").AsInteger(), 2);
        d.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(values(QStringLiteral("SELECT SEQUENCIAL_LINHA FROM ZELVA_VEN.LINHA_CLIENTE WHERE CODIGO_CLIENTE = 1001 ORDER BY 1")),
              (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
}

// F3 searches the lines the customer does not buy yet; the choice runs the
// exit.
TEST_F(LinhaCliente, TheLineSearchOffersTheLinesNotBoughtYet)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    QStringList oferecidas;
    abreDialogo(c, 0, [&](TF_Entidade2_ClienteLinha& d) {
        // Registered inside the line dialog's action, because the search opens on top of that
        // dialog when F3 is pressed.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            TQuery& q = pesquisa5.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidas << q.Fields(0).AsString();
            // The chosen line is the row the search's query stands on, so Locate makes the choice
            // and mrOk confirms it.
            return q.Locate(QStringLiteral("Linha"), {40}) ? mrOk : mrCancel;
        });
        // A widget gets the keyboard focus only in the active window. F3 is then pressed in the
        // limit edit, which shows that the search does not need the focus on the code.
        QApplication::setActiveWindow(&d);
        d.dbLimiteProducao->setFocus();
        QTest::keyClick(d.dbLimiteProducao, Qt::Key_F3);
        EXPECT_EQ(campoLinha(d, "DESCRICAO").AsString(), QStringLiteral("Miúdos"));
        EXPECT_EQ(campoLinha(d, "SEQUENCIAL_LINHA").AsInteger(), 4);
        return mrCancel;
    });
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("20"), QStringLiteral("40")}));
    // The cancelled line is not kept: the customer still has the two lines of the demo data.
    EXPECT_EQ(c.Q_Cliente_Linha.RecordCount(), 2);
}

// A restriction hangs from a stored line: on a new line the line row is
// written first. The restriction is written as it is posted, and stays when
// the dialog is cancelled; the list shows it once the dialog is closed.
TEST_F(LinhaCliente, ARestrictionOnANewLineStoresTheLineFirstAndOutlivesTheCancel)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    QString idLinha;
    abreDialogo(c, 0, [&](TF_Entidade2_ClienteLinha& d) {
        campoLinha(d, "CODIGO_LINHA").SetAsInteger(20);
        d.dbCodigoLinha->OnExit(d.dbCodigoLinha);
        campoLinha(d, "LIMITE_DATA_PRODUCAO").SetAsInteger(45);
        d.b_addRestricao->click();
        // Read after the click, which is what stores the line; the checks below look up the rows
        // by this key.
        idLinha = campoLinha(d, "ID_LINHA_CLIENTE").AsString();
        EXPECT_EQ(value(QStringLiteral("SELECT SEQUENCIAL_LINHA || '/' || LIMITE_DATA_PRODUCAO FROM ZELVA_VEN.LINHA_CLIENTE"
                                       " WHERE ID_LINHA_CLIENTE = ") + idLinha),
                  QStringLiteral("2/45"));
        // The line goes back to edit after being written, so the user can go on changing it while
        // the restriction is being inserted.
        EXPECT_EQ(d.Cliente.Q_Cliente_Linha.State(), dsEdit);
        TQuery& restricoes = d.Cliente.Q_RestricaoSIFCliente;
        EXPECT_EQ(restricoes.State(), dsInsert);
        // The new restriction already carries the key of its line and the customer's code; only
        // the SIF code is left to fill in.
        EXPECT_EQ(restricoes.FieldByName(QStringLiteral("ID_LINHA_CLIENTE")).AsString(), idLinha);
        EXPECT_EQ(restricoes.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), 1001);
        restricoes.FieldByName(QStringLiteral("CODIGO_SIF")).SetAsString(QStringLiteral("7788"));
        restricoes.Post();
        EXPECT_EQ(sifsNoBanco(idLinha), QStringList{QStringLiteral("7788")});
        EXPECT_TRUE(d.Cliente.Q_Cliente_Linha.FieldByName(QStringLiteral("SIF_BLOQUEADO")).AsString().isEmpty());
        return mrCancel;
    });
    EXPECT_EQ(sifsNoBanco(idLinha), QStringList{QStringLiteral("7788")});
    // The line itself also survives the cancel, with its limit of 45, because it was posted before
    // the restriction was begun.
    ASSERT_TRUE(c.Q_Cliente_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {20}));
    EXPECT_EQ(c.Q_Cliente_Linha.FieldByName(QStringLiteral("SIF_BLOQUEADO")).AsString(), QStringLiteral("7788"));
    EXPECT_EQ(c.Q_Cliente_Linha.FieldByName(QStringLiteral("LIMITE_DATA_PRODUCAO")).AsInteger(), 45);
}

// A restriction is refused without a code, or with one that is no number;
// deleting asks nothing and writes at once; an empty list is told.
TEST_F(LinhaCliente, TheRestrictionsChecksAndDelete)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    abreDialogo(c, 10, [&](TF_Entidade2_ClienteLinha& d) {
        TQuery& restricoes = d.Cliente.Q_RestricaoSIFCliente;
        const QString idLinha = campoLinha(d, "ID_LINHA_CLIENTE").AsString();
        d.b_addRestricao->click();
        // Blanks count as no code, while "12A4" is a code but not a number. All three are tried on
        // the same inserted row, since a refused Post() leaves it open for the next value.
        const struct {
            const char* codigo;
            const char* mensagem;
        } recusas[] = {
            {"", "Atenção! É necessário informar o Código SIF."},
            {"  ", "Atenção! É necessário informar o Código SIF."},
            {"12A4", "Atenção! O Código SIF deve conter somente números."},
        };
        for (const auto& recusa : recusas) {
            restricoes.FieldByName(QStringLiteral("CODIGO_SIF")).SetAsString(QString::fromUtf8(recusa.codigo));
            responder.expectMessage(QString::fromUtf8(recusa.mensagem));
            EXPECT_THROW(restricoes.Post(), EAbort) << recusa.codigo;
        }
        // Drops the refused row, so that the table still holds the three codes of the demo data.
        restricoes.Cancel();
        EXPECT_EQ(sifsNoBanco(idLinha).size(), 3);

        // The middle code is chosen to show that the delete takes the current row and not the
        // first or the last.
        EXPECT_TRUE(restricoes.Locate(QStringLiteral("CODIGO_SIF"), {QStringLiteral("2618")}));
        d.b_ExcluiRestricao->click();
        EXPECT_EQ(sifsNoBanco(idLinha), (QStringList{QStringLiteral("1234"), QStringLiteral("4507")}));
        d.b_ExcluiRestricao->click();
        d.b_ExcluiRestricao->click();
        EXPECT_TRUE(sifsNoBanco(idLinha).isEmpty());
        // Registered only now, for the fourth click: the three before it removed a code each
        // without asking.
        responder.expectMessage(QStringLiteral("Não existe nenhum registro para ser excluído!"), mrOk,
                                QString::fromUtf8(kCaptionAdvertencia));
        d.b_ExcluiRestricao->click();
        return mrCancel;
    });
    // The list is brought up to date even though the dialog was cancelled, since the deletes had
    // already been written.
    EXPECT_TRUE(c.Q_Cliente_Linha.FieldByName(QStringLiteral("SIF_BLOQUEADO")).AsString().isEmpty());
}

// What goes wrong in the dialog is told, and the list is what the database
// holds: the change made before the failure is not kept.
TEST_F(LinhaCliente, AFailureOfTheLineDialogIsShown)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    // 0 adds a line and 10 changes the one the list stands on, so both ways into the dialog are
    // tried with the same failure.
    for (const int linha : {0, 10}) {
        SCOPED_TRACE(linha);
        // The exception leaves the dialog in place of a result, and the form has to catch it
        // within the click. The return type is spelled out because the body has no return
        // statement to deduce it from.
        responder.expectForm(QStringLiteral("F_Entidade2_ClienteLinha"), [](QDialog& f) -> TModalResult {
            campoLinha(static_cast<TF_Entidade2_ClienteLinha&>(f), "LIMITE_DATA_PRODUCAO").SetAsInteger(5);
            throw Exception(QStringLiteral("Falha ao gravar a linha."));
        });
        responder.expectMessage(QStringLiteral("Falha ao gravar a linha."));
        if (linha == 0)
            c.B_Adiciona_linha->click();
        else
            c.b_modifica_linha->click();
        // Back in browse, neither the begun insert nor the edit is left pending for the next
        // action.
        EXPECT_EQ(c.Q_Cliente_Linha.State(), dsBrowse);
        QStringList limites;
        for (c.Q_Cliente_Linha.First(); !c.Q_Cliente_Linha.Eof(); c.Q_Cliente_Linha.Next())
            limites << c.Q_Cliente_Linha.FieldByName(QStringLiteral("LIMITE_DATA_PRODUCAO")).AsString();
        // Two values show that no line was added, and 30 in first place that the 5 set before the
        // failure was dropped.
        EXPECT_EQ(limites, (QStringList{QStringLiteral("30"), QStringLiteral("60")}));
    }
}

// A line goes with its black list; a delete the database refuses is told
// and leaves both as they were.
TEST_F(LinhaCliente, DeletingALineTakesItsBlackListOrNothing)
{
    run(QStringLiteral("CREATE TABLE ZELVA_VEN.USO_LINHA_CLIENTE (ID NUMBER(10) PRIMARY KEY,"
                       " ID_LINHA_CLIENTE NUMBER(10) CONSTRAINT FK_USO_LINHA REFERENCES ZELVA_VEN.LINHA_CLIENTE (ID_LINHA_CLIENTE));"
                       "INSERT INTO ZELVA_VEN.USO_LINHA_CLIENTE (ID, ID_LINHA_CLIENTE) VALUES (1, 1);"));
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Cliente_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {10}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The second message follows the first within one click: the question is answered Yes, and
    // then the database's error is shown as it came.
    responder.expectMessage(
        QStringLiteral("ORA-02292: integrity constraint (ZELVA_VEN.FK_USO_LINHA) violated - child record found"));
    c.B_Exclui_Linha->click();
    EXPECT_EQ(c.Q_Cliente_Linha.RecordCount(), 2);
    // The three codes must still be there after the refusal: losing them while the line stays
    // would quietly lift its restrictions.
    EXPECT_EQ(sifsNoBanco(QStringLiteral("1")).size(), 3);

    // With the referring row gone nothing holds the line any more, so from here only the answer to
    // the question decides.
    run(QStringLiteral("DELETE FROM ZELVA_VEN.USO_LINHA_CLIENTE"));
    ASSERT_TRUE(c.Q_Cliente_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {10}));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
    c.B_Exclui_Linha->click();
    EXPECT_EQ(c.Q_Cliente_Linha.RecordCount(), 2);
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    c.B_Exclui_Linha->click();
    EXPECT_EQ(c.Q_Cliente_Linha.RecordCount(), 1);
    EXPECT_EQ(c.Q_Cliente_Linha.FieldByName(QStringLiteral("CODIGO_LINHA")).AsInteger(), 30);
    EXPECT_TRUE(sifsNoBanco(QStringLiteral("1")).isEmpty());
}

// The list shows the first 250 characters of a long black list.
TEST_F(LinhaCliente, ALongBlackListIsCutTo250Characters)
{
    QString script;
    for (int i = 0; i < 60; ++i)
        script += QStringLiteral("INSERT INTO ZELVA_VEN.RESTRICAO_SIF_CLIENTE (ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE, CODIGO_SIF,"
                                 " ID_LINHA_CLIENTE) VALUES (%1, 1001, '%2', 2);")
                      .arg(100 + i)
                      .arg(100000 + i);
    // The rows are stored before the form is opened, so its list is loaded with them.
    run(script);
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Cliente_Linha.Locate(QStringLiteral("CODIGO_LINHA"), {30}));
    const QString lista = c.Q_Cliente_Linha.FieldByName(QStringLiteral("SIF_BLOQUEADO")).AsString();
    // The cut goes by characters and not by codes: 31 codes with their separators take 31 * 8 =
    // 248, so the text ends with the first two digits of the 32nd.
    EXPECT_EQ(lista.size(), 250);
    EXPECT_TRUE(lista.startsWith(QStringLiteral("100000, 100001, ")));
}

}  // namespace
}  // namespace zelva::test
