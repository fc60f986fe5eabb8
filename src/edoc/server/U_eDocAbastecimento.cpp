// The manager's refuelling report of the selected CT-e's trips, and the
// loading-list grid exported to a spreadsheet.
#include "edoc/server/AbastecimentoViagem.h"
#include "edoc/server/U_eDoc.h"
#include "frame/FileRoutines.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

// Collects the ids of the selected CT-e, opens the refuelling query over them and lays out the
// report once; p_imprimir then chooses between printing at once and a preview.
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir)
{
    QList<double> ctes;
    TQuery& selecao = selecionarCTe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        ctes << selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
    // The loop above ends past the last row, so the shared selection is put back on its first.
    selecao.First();
    std::unique_ptr<TQuery> Q_CTE_Viagem_Abastecimento = AbrirAbastecimentoViagem(ctes);
    if (Q_CTE_Viagem_Abastecimento->IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), mtWarning, {mbOK});
        return;
    }
    TQuickRep ppRViagemAbastecimento;
    MontarRelatorioAbastecimento(ppRViagemAbastecimento, *Q_CTE_Viagem_Abastecimento);
    if (p_imprimir) {
        ppRViagemAbastecimento.Print();
        return;
    }
    habilitarBotoes(false, false);
    // The destructor turns the buttons back on when Preview returns or throws, so neither path
    // leaves the screen disabled.
    struct Reabilita {
        TF_eDoc& tela;
        ~Reabilita() { tela.habilitarBotoes(true, false); }
    } reabilita{*this};
    ppRViagemAbastecimento.Preview();
}

void TF_eDoc::btnExportaRomaneioExcelClick()
{
    // A closed or empty list exports nothing and gives no message.
    if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty())
        ExportaGridExcel(*DBTVRomaneio);
}

}  // namespace zelva::edoc
