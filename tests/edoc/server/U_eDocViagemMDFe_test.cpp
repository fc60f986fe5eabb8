/*
 * Checks how the trip page brings in the manifests of the trip under the cursor and when their tab
 * is shown. The tests call the screen's methods directly, with a small query standing in for the
 * page's own list. The screen remembers the last trip in v_sequencial_viagem_selecionada and
 * compares it on each scroll.
 */
#include <gtest/gtest.h>

#include <QTabWidget>

#include "edoc/server/U_eDoc.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

class ViagemMDFe : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
};

// The trip page's scroll loads the trip's manifests once per trip: the
// same trip scrolled to again leaves the list as it is.
TEST_F(ViagemMDFe, ScrollingToTheSameTripTwiceDoesNotReloadItsManifests)
{
    // Ties one manifest to the trip so that its list is not empty.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET ID_CTE_VIAGEM = 9830 WHERE ID_MDFE = 7582;"));
    TF_eDoc tela;
    tela.PageControl1->setTabVisible(tela.PageControl1->indexOf(tela.TabSheetRomaneio), false);
    tela.PageControl1->setTabVisible(tela.PageControl1->indexOf(tela.TabSheetMDFe), false);
    TQuery viagens(QStringLiteral("Data_Base"));
    viagens.SQL.SetText(QStringLiteral("SELECT 9830 ID_CTE_VIAGEM FROM DUAL"));
    viagens.Open();
    const int viagem = 9830;
    // Zero differs from 9830, so the first scroll counts as a change of trip.
    tela.v_sequencial_viagem_selecionada = 0;
    tela.Q_ViagemAfterScroll(viagens);
    EXPECT_EQ(tela.v_sequencial_viagem_selecionada, viagem);
    ASSERT_TRUE(tela.Q_MDFe.Active());
    EXPECT_FALSE(tela.Q_MDFe.IsEmpty());
    EXPECT_TRUE(tela.PageControl1->isTabVisible(tela.PageControl1->indexOf(tela.TabSheetMDFe)));

    // Closing the list makes a reload visible: had the second scroll loaded it again, the query
    // would be active.
    tela.Q_MDFe.Close();
    tela.Q_ViagemAfterScroll(viagens);
    EXPECT_FALSE(tela.Q_MDFe.Active());
}

TEST_F(ViagemMDFe, ATripWithoutManifestsKeepsTheirPageHidden)
{
    TF_eDoc tela;
    const int aba = tela.PageControl1->indexOf(tela.TabSheetMDFe);
    tela.PageControl1->setTabVisible(aba, false);
    tela.habilitaEdocViagem(0, -1);
    // An open query shows that the manifests were looked for, so the tab stays hidden because none
    // were found.
    EXPECT_TRUE(tela.Q_MDFe.Active());
    EXPECT_FALSE(tela.PageControl1->isTabVisible(aba));
}

}  // namespace
}  // namespace zelva::edoc
