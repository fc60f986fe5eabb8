/*
 * Drives the manifest page of TF_eDoc over the demo database, with the query to the document
 * server on opening switched off. The tests that enter through gerenciarMDFe() or prepararMDFe()
 * first put the manifest ids into IN clause 16, which selects the rows of Q_MDFe. The SEL column
 * of those rows holds the ticks, and selecionarMDFe() turns the ticks into the selection. Dialogs
 * are answered by the scripted responder, and TearDown fails a test whose script was not met.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The MDF-e page over the demo's manifests of loading list 75801: 7581 in
// typing, 7582 authorised, 7583 closed.
class PaginaMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form is a member and so already built when SetUp runs; the connection has to be
        // handed over here, before a test opens a query.
        database.SetHandle(&tdb.connection());
        tela.consultaServidorAoAbrir = false;
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void manifestos(const QList<int>& ids)
    {
        // The clause outlives a call, so it is emptied first; otherwise ids of an earlier list
        // would still count.
        LimpaClausulaIn(16);
        for (int id : ids)
            InsereClausulaIn(16, id);
    }
    // Walks the query that selecionarMDFe() returns by reference, so its cursor is left at the
    // end.
    [[nodiscard]] QList<int> selecionados()
    {
        QList<int> ids;
        TQuery& s = tela.selecionarMDFe();
        for (s.First(); !s.Eof(); s.Next())
            ids << int(s.FieldByName(QStringLiteral("ID_MDFE")).AsInteger());
        return ids;
    }
    [[nodiscard]] bool abaVisivel(QWidget* pagina) const
    {
        return tela.PageControl1->isTabVisible(tela.PageControl1->indexOf(pagina));
    }

    // Members are built in this order and destroyed in reverse: the form goes first, while the
    // responder and the database it uses still exist.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    TF_eDoc tela;
};

TEST_F(PaginaMDFe, WithNoManifestTheEntryWarnsAndShowsNothing)
{
    // Id 1 matches no demo manifest, so the entry has nothing to manage.
    manifestos({1});
    responder.expectMessage(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    tela.gerenciarMDFe();
}

// The page alone, its manifests by number, the driver's button shown.
TEST_F(PaginaMDFe, ThePageListsTheCallersManifestsWithTheDriversButton)
{
    // The ids go in out of order on purpose: number 781 must still come first, so the order is
    // that of the query and not of the clause.
    manifestos({7583, 7581, 7582});
    ASSERT_TRUE(tela.prepararMDFe());
    EXPECT_TRUE(abaVisivel(tela.TabSheetMDFe));
    EXPECT_FALSE(abaVisivel(tela.TabSheetNFe));
    EXPECT_FALSE(abaVisivel(tela.TabSheetCTe));
    EXPECT_TRUE(tela.verificarAbaMDFeAtiva());
    EXPECT_EQ(tela.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
    EXPECT_TRUE(tela.btnInserirCondutor->isVisibleTo(&tela));
    EXPECT_TRUE(tela.btnEncerra->isVisibleTo(&tela));
    EXPECT_FALSE(tela.btnInutiliza->isVisibleTo(&tela));
    ASSERT_EQ(tela.Q_MDFe.RecordCount(), 3);
    tela.Q_MDFe.First();
    EXPECT_EQ(tela.Q_MDFe.FieldByName(QStringLiteral("NUMERO_MDFE")).AsInteger(), 781);
    EXPECT_EQ(tela.Q_MDFe.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("Digitação"));
    EXPECT_EQ(tela.Q_MDFe.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).AsInteger(), 5);
    EXPECT_EQ(tela.Q_MDFe.FieldByName(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")).DisplayText(),
              QStringLiteral("84.250,35"));
}

// All ticked on entry; untick all, invert, and the selection follows.
TEST_F(PaginaMDFe, TheTicksGiveTheSelection)
{
    manifestos({7581, 7582, 7583});
    ASSERT_TRUE(tela.prepararMDFe());
    EXPECT_EQ(selecionados(), (QList<int>{7581, 7582, 7583}));
    tela.b_DesmarcarTodosClick();
    EXPECT_TRUE(selecionados().isEmpty());
    // Only the first row, 7581, is ticked by hand. Inverting then clears it and ticks the other
    // two, which gives 7582 and 7583. The Post puts the edit into the row before the inversion
    // reads it.
    tela.Q_MDFe.First();
    tela.Q_MDFe.Edit();
    tela.Q_MDFe.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
    tela.Q_MDFe.Post();
    tela.b_InverterSelecaoClick();
    EXPECT_EQ(selecionados(), (QList<int>{7582, 7583}));
    tela.Q_MDFeSelecionado.First();
    EXPECT_EQ(tela.Q_MDFeSelecionado.FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString(),
              QStringLiteral("2026-12-20T07:12:41"));

    // After an action the processed ones are ticked again, the others not.
    tela.b_DesmarcarTodosClick();
    TQuery processados(QStringLiteral("Data_Base"));
    processados.SQL.SetText(QStringLiteral("SELECT ID_MDFE FROM ZELVA_FIS.MDFE WHERE ID_MDFE = 7582"));
    processados.Open();
    tela.remarcarSelecaoMDFe(processados);
    tela.Q_MDFe.First();
    EXPECT_EQ(tela.Q_MDFe.FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
}

// A loading list in view with manifests shows their page, unticked; its
// master list's manifests count for it.
TEST_F(PaginaMDFe, ALoadingListsManifestsShowTheirPage)
{
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO_MESTRE)"
        " VALUES (75802, 1, 75801);"));
    // The page is hidden first, so that finding it visible afterwards is the work of
    // verificarMDFeRomaneioViagem().
    tela.PageControl1->setTabVisible(tela.PageControl1->indexOf(tela.TabSheetMDFe), false);
    tela.verificarMDFeRomaneioViagem(75802, 0);
    EXPECT_TRUE(abaVisivel(tela.TabSheetMDFe));
    ASSERT_EQ(tela.Q_MDFe.RecordCount(), 3);
    EXPECT_EQ(tela.Q_MDFe.FieldByName(QStringLiteral("SEL")).AsInteger(), 0);

    // A fresh form is needed, as the first one already shows the page. List 9098 has no manifests,
    // so the page stays hidden.
    TF_eDoc outra;
    outra.PageControl1->setTabVisible(outra.PageControl1->indexOf(outra.TabSheetMDFe), false);
    outra.verificarMDFeRomaneioViagem(9098, 0);
    EXPECT_FALSE(outra.PageControl1->isTabVisible(outra.PageControl1->indexOf(outra.TabSheetMDFe)));
}

}  // namespace
}  // namespace zelva::edoc
