/*
 * Sets up the shared cheque-position form for the LINHA_VALOR and COLUNA_VALOR columns and
 * registers it as a screen, whose factory builds it through NaListaDeBancos.
 */
#include "banking/U_Detalhe_Banco_Cheque_Valores.h"

#include "banking/DemonstracaoBanco.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(TDataSource& banco, QWidget* parent)
    : TF_Detalhe_Banco_Cheque(banco, "F_Detalhe_Banco_Cheque_Valores", QStringLiteral("Detalhes do Valor..."), "LINHA_VALOR", "COLUNA_VALOR", parent)
{
}

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Banco_Cheque_Valores, {.caption = "Detalhes do Valor...", .openedBy = "o botão do valor na aba Cheque do banco (b_valor)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Detalhe_Banco_Cheque_Valores>(); })
