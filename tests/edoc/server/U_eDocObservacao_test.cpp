/*
 * Checks that the observation editor writes the memo's text to the manifests handed in as a
 * selection, and not to the record shown in the memo. SetUp gives the editor its data source and
 * the selection query, which each test opens through selecionar() before it calls B_GravaClick().
 * The results are read back from the table, and the transaction state shows whether the write was
 * brought to an end.
 */
#include "edoc/server/U_eDocObservacao.h"

#include <gtest/gtest.h>

#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// One manifest has a text and the other NULL, so a test can tell an untouched row from an
// overwritten one in both cases.
const char* const kManifestos = R"(
INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, INFORMACAO_COMPLEMENTAR) VALUES (9801, 1, 'Carga resfriada');
INSERT INTO ZELVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, INFORMACAO_COMPLEMENTAR) VALUES (9802, 1, NULL);
)";

// Compared letter for letter with the dialog, so this text and the editor's must change together.
const QString kPerguntaObservacaoMDFe = QStringLiteral(
    "Atenção! Existe mais de uma MDFe selecionada. Esta observação será aplicada em todas MDFe´s "
    "selecionadas.\rCofirma a operação?");

// The editor as the MDF-e page opens it: kind "mdf", the first manifest's
// observation in the memo, the page's selection of manifests handed in.
class ObservacaoMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(QString::fromUtf8(kManifestos));
        observacoes.SQL.Add(QStringLiteral(
            "SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR OBSERVACOES, M.ID_MDFE ID_DOCUMENTO FROM ZELVA_FIS.MDFE M"
            " WHERE M.ID_MDFE = 9801"));
        // Typing in the memo edits this query's row; with cached updates the edit stays in memory
        // and does not reach the table by itself.
        observacoes.CachedUpdates = true;
        observacoes.Open();
        editor.prc_set_situacaoDocumento(QStringLiteral("D"));
        editor.prc_set_tipoObservacao(QStringLiteral("mdf"));
        editor.prc_set_database(database);
        editor.prc_set_dsObservacoes(fonte);
        // The query is handed over unopened. The editor works with this same object, so it sees
        // the rows that selecionar() loads later.
        editor.prc_set_selecaoMDFe(selecao);
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    // Adds to the query's SQL and does not replace it: a second call needs Close() and SQL.Clear()
    // before it. The ORDER BY fixes which manifest is written first.
    void selecionar(const QString& ids)
    {
        selecao.SQL.Add(QStringLiteral("SELECT ID_MDFE FROM ZELVA_FIS.MDFE WHERE ID_MDFE IN (") + ids
                        + QStringLiteral(") ORDER BY ID_MDFE"));
        selecao.Open();
    }
    // NVL turns NULL into "(vazia)", so that an absent text has a value to compare.
    QString observacao(int id)
    {
        return tdb.value(
            QStringLiteral("SELECT NVL(INFORMACAO_COMPLEMENTAR, '(vazia)') FROM ZELVA_FIS.MDFE WHERE ID_MDFE = %1")
                .arg(id));
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TQuery observacoes{database};
    TDataSource fonte{&observacoes};
    TQuery selecao{database};
    TF_eDocObservacao editor;
};

TEST_F(ObservacaoMDFe, TheObservationGoesToEverySelectedManifest)
{
    selecionar(QStringLiteral("9801, 9802"));
    EXPECT_EQ(editor.DBMemo1->toPlainText(), QStringLiteral("Carga resfriada"));
    editor.DBMemo1->setPlainText(QStringLiteral("Carga resfriada\nManter a -18 °C"));
    responder.expectMessage(kPerguntaObservacaoMDFe, mrYes, QStringLiteral("Atenção"));
    editor.B_GravaClick();
    EXPECT_EQ(observacao(9801), QStringLiteral("Carga resfriada\nManter a -18 °C"));
    EXPECT_EQ(observacao(9802), QStringLiteral("Carga resfriada\nManter a -18 °C"));
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(ObservacaoMDFe, OneManifestIsWrittenWithoutAQuestionAndNoneWhenTheUserSaysNo)
{
    // The memo shows manifest 9801 but the selection holds 9802, and it is 9802 that gets the
    // text. No dialog is scripted, as the question needs more than one manifest.
    selecionar(QStringLiteral("9802"));
    editor.DBMemo1->setPlainText(QStringLiteral("Lacre 123"));
    editor.B_GravaClick();
    EXPECT_EQ(observacao(9802), QStringLiteral("Lacre 123"));

    selecao.Close();
    selecao.SQL.Clear();
    selecionar(QStringLiteral("9801, 9802"));
    editor.DBMemo1->setPlainText(QStringLiteral("Outra"));
    responder.expectMessage(kPerguntaObservacaoMDFe, mrNo, QStringLiteral("Atenção"));
    editor.B_GravaClick();
    EXPECT_EQ(observacao(9801), QStringLiteral("Carga resfriada"));
    // The text of the first half is still there, so the answer No wrote to neither manifest.
    EXPECT_EQ(observacao(9802), QStringLiteral("Lacre 123"));
}

TEST_F(ObservacaoMDFe, AFailureOnTheSecondManifestLeavesBothAsTheyWere)
{
    // The trigger refuses 9802 alone. Since 9801 comes first in the selection, its update has
    // already succeeded when the error arrives, and only a rollback can bring back "Carga
    // resfriada".
    tdb.connection().runScript(
        QStringLiteral("CREATE TRIGGER ZELVA_FIS.TG_MDFE_RECUSA BEFORE UPDATE ON ZELVA_FIS.MDFE FOR EACH ROW BEGIN\n"
                       "  IF :NEW.ID_MDFE = 9802 THEN RAISE_APPLICATION_ERROR(-20901, 'MDFe 9802 bloqueado'); END IF;\n"
                       "END;"));
    selecionar(QStringLiteral("9801, 9802"));
    editor.DBMemo1->setPlainText(QStringLiteral("Nova"));
    responder.expectMessage(kPerguntaObservacaoMDFe, mrYes, QStringLiteral("Atenção"));
    responder.expectMessage(QStringLiteral("Problemas ao gravar Observações!\rORA-20901: MDFe 9802 bloqueado"));
    editor.B_GravaClick();
    EXPECT_EQ(observacao(9801), QStringLiteral("Carga resfriada"));
    EXPECT_EQ(observacao(9802), QStringLiteral("(vazia)"));
    // The transaction must also be closed after a failure, or the next write would join it.
    EXPECT_FALSE(database.InTransaction());
}

}  // namespace
}  // namespace zelva::edoc
