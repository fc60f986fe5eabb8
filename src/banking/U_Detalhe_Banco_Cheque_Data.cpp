/*
 * Binds the shared cheque position form to the line and column fields of the city and date; the
 * base class does all the work, and the screen is registered under the same caption.
 */
#include "banking/U_Detalhe_Banco_Cheque_Data.h"

#include "banking/DemonstracaoBanco.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(TDataSource& banco, QWidget* parent)
    : TF_Detalhe_Banco_Cheque(banco, "F_Detalhe_Banco_Cheque_Data", QStringLiteral("Detalhes da Cidade e Data..."), "LINHA_DATA", "COLUNA_DATA", parent)
{
}

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Banco_Cheque_Data, {.caption = "Detalhes da Cidade e Data...", .openedBy = "o botão da cidade e data na aba Cheque do banco (b_cidade)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Detalhe_Banco_Cheque_Data>(); })
