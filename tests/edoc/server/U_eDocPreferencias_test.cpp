/*
 * Checks how the document manager reads a company's list of server printers and keeps a user's
 * choice in a database row. A table of cases covers the parsing of the list. The other tests open
 * the screen through a fixture that ties the session user to entity 3, work a widget, call its
 * handler by hand, close the screen and read the row back with SQL. Opening loads the preferences
 * and closing writes them, so a check made between the two must find nothing saved yet.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "edoc/server/PreferenciasImpressao.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

TEST(ImpressorasEdoc, TheCompanysListShowsItsNamesAndSelectsTheSavedOne)
{
    struct Caso {
        const char* lista;
        const char* salva;
        QStringList nomes;
        int selecionada;
    };
    // In the first case the list splits into three entries and the blank one is dropped before
    // positions are counted, so Faturamento is at 1 and not 2. A saved name that is not in the
    // list falls back to 0, and a list with no names gives -1, the index a QComboBox uses for no
    // selection.
    const Caso casos[] = {
        {"Expedicao; ;Faturamento", "Faturamento", {"Expedicao", "Faturamento"}, 1},
        {"Expedicao;;Faturamento", "Almoxarifado", {"Expedicao", "Faturamento"}, 0},
        {" Expedicao ; Faturamento ;", "Expedicao", {"Expedicao", "Faturamento"}, 0},
        {"", "Expedicao", {}, -1},
        {" ; ", "", {}, -1},
    };
    for (const Caso& c : casos) {
        const ImpressorasEdoc r = listaImpressorasEdoc(QString::fromUtf8(c.lista), QString::fromUtf8(c.salva));
        EXPECT_EQ(r.nomes, c.nomes) << c.lista;
        EXPECT_EQ(r.selecionada, c.selecionada) << c.lista;
    }
}

// The manager of company 1 (its loading list 9660) for the session user,
// whose employee record is entity 3; the company prints through two server
// printers, an empty entry between them.
class PreferenciasEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // Any employee already tied to the session user is released first, so that 99501 is the
        // one match and leads to entity 3. Its name is stored in lower case while USER is in upper
        // case, so the lookup has to ignore case.
        tdb.connection().runScript(
            QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1,"
                           "       IMPRESSORAS_EDOC = 'Expedicao; ;Faturamento' WHERE CODIGO_EMPRESA = 1;"
                           "DELETE FROM ZELVA.USUARIO_PREFERENCIAS;"
                           "UPDATE ZELVA_RH.FUNCIONARIO SET USERNAME = NULL WHERE UPPER(USERNAME) = USER;"
                           "INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE)"
                           "    VALUES (99501, 'Usuário da Sessão', LOWER(USER), 3);"
                           "COMMIT;")
                .arg(servidor.porta()));
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // The server's answer and the loading list must be in place before the screen is prepared. The
    // check uses EXPECT because ASSERT macros cannot be used in a function that returns a value.
    std::unique_ptr<TF_eDoc> manager()
    {
        servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/modo"), "31/12/2099 23:59:59");
        // List 14 lives outside the screen and prepararRomaneio() takes no argument, so ids left
        // there by other work would join 9660 if it were not emptied first.
        LimpaClausulaIn(14);
        InsereClausulaIn(14, 9660);
        auto tela = std::make_unique<TF_eDoc>();
        EXPECT_TRUE(tela->prepararRomaneio());
        tela->carregarPreferenciasImpressao();
        return tela;
    }
    static QStringList itens(const QComboBox& combo)
    {
        QStringList nomes;
        for (int i = 0; i < combo.count(); ++i)
            nomes << combo.itemText(i);
        return nomes;
    }
    // The column is pasted into the text because a bound parameter cannot stand for one; this also
    // lets callers pass COUNT(*), which gives 0 where a plain column would find no row.
    QVariant preferencia(const char* coluna)
    {
        return PegaValorConsulta(QStringLiteral("SELECT ") + QString::fromLatin1(coluna)
                                 + QStringLiteral(" FROM ZELVA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = 3"));
    }

    // Members are destroyed in reverse order, so the database object, which is handed a pointer to
    // this connection, goes before the connection does.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeDocumentServer servidor;
    test::EnvScope ca{"ZELVA_NET_CA_FILE", test::FakeHttpServer::certificateFile().toLocal8Bit()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
};

TEST_F(PreferenciasEdoc, AUserWithoutARowGetsOneWhenTheManagerCloses)
{
    auto tela = manager();
    EXPECT_FALSE(tela->CheckUtilizaImpressaoEdoc->isChecked());
    EXPECT_TRUE(tela->ComboBoxImpressoras->isHidden());
    // setChecked() emits toggled but not clicked, so the click handler is called by hand after it.
    tela->CheckUtilizaImpressaoEdoc->setChecked(true);
    tela->CheckUtilizaImpressaoEdocClick();
    EXPECT_FALSE(tela->ComboBoxImpressoras->isHidden());
    EXPECT_EQ(itens(*tela->ComboBoxImpressoras),
              (QStringList{QStringLiteral("Expedicao"), QStringLiteral("Faturamento")}));
    EXPECT_EQ(tela->ComboBoxImpressoras->currentIndex(), 0);
    tela->ComboBoxImpressoras->setCurrentIndex(1);
    tela->ComboBoxImpressorasCloseUp();
    // Some text is left in the log so that the last check can tell that closing empties it.
    tela->RichProgresso->setPlainText(QStringLiteral("Buscando documentos eletrônicos..."));
    // Neither the click nor the choice of a printer writes; the row appears on close.
    EXPECT_FALSE(preferencia("COUNT(*)").toInt() > 0);

    tela->close();
    EXPECT_EQ(preferencia("COUNT(*)").toInt(), 1);
    EXPECT_EQ(preferencia("UTILIZA_IMPRESSAO_EDOC").toInt(), 1);
    EXPECT_EQ(preferencia("IMPRESSORA").toString(), QStringLiteral("Faturamento"));
    EXPECT_GT(preferencia("ID_USUARIO_PREFERENCIAS").toInt(), 0);
    EXPECT_TRUE(tela->RichProgresso->toPlainText().isEmpty());
}

TEST_F(PreferenciasEdoc, TheSavedPrinterIsSelectedAndClearingTheBoxKeepsTheSameRow)
{
    // The row must exist before manager() runs, since the preferences are read there. It is
    // inserted without an id for the last check of this test.
    tdb.connection().runScript(
        QStringLiteral("INSERT INTO ZELVA.USUARIO_PREFERENCIAS (ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA)"
                       "    VALUES (3, 1, 'Faturamento'); COMMIT;"));
    auto tela = manager();
    EXPECT_TRUE(tela->CheckUtilizaImpressaoEdoc->isChecked());
    EXPECT_FALSE(tela->ComboBoxImpressoras->isHidden());
    EXPECT_EQ(tela->ComboBoxImpressoras->currentText(), QStringLiteral("Faturamento"));
    tela->CheckUtilizaImpressaoEdoc->setChecked(false);
    tela->CheckUtilizaImpressaoEdocClick();
    EXPECT_TRUE(tela->ComboBoxImpressoras->isHidden());
    // Unticking empties the combo as well as hiding it, and the row saved on close then has no
    // printer.
    EXPECT_EQ(tela->ComboBoxImpressoras->count(), 0);

    tela->close();
    EXPECT_EQ(preferencia("COUNT(*)").toInt(), 1);
    EXPECT_EQ(preferencia("UTILIZA_IMPRESSAO_EDOC").toInt(), 0);
    EXPECT_TRUE(preferencia("IMPRESSORA").toString().isEmpty());
    // A row kept before it had an id takes one on this save.
    EXPECT_GT(preferencia("ID_USUARIO_PREFERENCIAS").toInt(), 0);
}

TEST_F(PreferenciasEdoc, AUserWithoutAnEmployeeRecordClosesWithoutARow)
{
    tdb.connection().runScript(
        QStringLiteral("DELETE FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 99501; COMMIT;"));
    auto tela = manager();
    tela->CheckUtilizaImpressaoEdoc->setChecked(true);
    tela->CheckUtilizaImpressaoEdocClick();
    tela->close();
    // The whole table is counted instead of using preferencia(), whose filter on entity 3 would
    // miss a row written under another entity or none.
    EXPECT_EQ(PegaValorConsulta(QStringLiteral("SELECT COUNT(*) FROM ZELVA.USUARIO_PREFERENCIAS")).toInt(), 0);
}

// A row that cannot be written is told, and the manager closes all the
// same.
TEST_F(PreferenciasEdoc, APreferenceThatCannotBeSavedDoesNotKeepTheManagerOpen)
{
    auto tela = manager();
    // Dropped only after the screen is open, so the failure falls on the save at closing.
    tdb.connection().runScript(QStringLiteral("DROP SEQUENCE ZELVA.SQ_USUARIO_PREFERENCIAS;"));
    tela->CheckUtilizaImpressaoEdoc->setChecked(true);
    tela->CheckUtilizaImpressaoEdocClick();
    // A widget never shown is not visible anyway, so the check after close() proves something only
    // if the screen was shown first.
    tela->show();
    responder.expectMessage(QStringLiteral(
        "Não foi possível gravar as preferências de impressão: Sequence ZELVA.SQ_USUARIO_PREFERENCIAS não existe!"));
    EXPECT_TRUE(tela->close());
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(preferencia("COUNT(*)").toInt(), 0);
}

}  // namespace
}  // namespace zelva::edoc
