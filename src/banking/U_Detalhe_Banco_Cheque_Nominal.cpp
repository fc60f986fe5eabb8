/*
 * Sets up the shared cheque-position form for the LINHA_NOMINAL and COLUNA_NOMINAL columns and
 * registers it as a screen, whose factory builds it through NaListaDeBancos.
 */
#include "banking/U_Detalhe_Banco_Cheque_Nominal.h"

#include "banking/DemonstracaoBanco.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(TDataSource& banco, QWidget* parent)
    : TF_Detalhe_Banco_Cheque(banco, "F_Detalhe_Banco_Cheque_Nominal", QStringLiteral("Detalhes do Nominal..."), "LINHA_NOMINAL", "COLUNA_NOMINAL", parent)
{
}

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Banco_Cheque_Nominal, {.caption = "Detalhes do Nominal...", .openedBy = "o botão do nominal na aba Cheque do banco (b_nominal)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Detalhe_Banco_Cheque_Nominal>(); })
