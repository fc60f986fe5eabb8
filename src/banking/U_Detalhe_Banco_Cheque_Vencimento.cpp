/*
 * Sets up the shared cheque-position form for the due date's line and column and adds an edit for
 * DESCRICAO_VENCIMENTO on the same data source.
 */
#include "banking/U_Detalhe_Banco_Cheque_Vencimento.h"

#include <QFormLayout>

#include "banking/DemonstracaoBanco.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TDataSource& banco, QWidget* parent)
    : TF_Detalhe_Banco_Cheque(banco, "F_Detalhe_Banco_Cheque_Vencimento", QStringLiteral("Detalhes Vencimento"),
                              "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", parent),
      DbDescricao(new TDBEdit(this))
{
    DbDescricao->setObjectName(QStringLiteral("DbDescricao"));
    DbDescricao->SetDataSource(&banco);
    DbDescricao->SetDataField(QStringLiteral("DESCRICAO_VENCIMENTO"));
    // m_campos belongs to the base form, whose constructor has already run, so this row goes below
    // the ones it holds.
    m_campos->addRow(QStringLiteral("Descrição"), DbDescricao);
}

// Calls TF_Single_Form directly, passing over TF_Detalhe_Banco_Cheque.
void TF_Detalhe_Banco_Cheque_Vencimento::FormShow() { TF_Single_Form::FormShow(); }

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Banco_Cheque_Vencimento,
             {.caption = "Detalhes Vencimento", .openedBy = "o botão do vencimento na aba Cheque do banco (btVencimento)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Detalhe_Banco_Cheque_Vencimento>(); })
