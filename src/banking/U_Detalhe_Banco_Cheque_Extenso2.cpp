/*
 * Binds the shared cheque position form to LINHA_EXTENSO2 and COLUNA_EXTENSO2, a pair of fields
 * separate from those of the first line, so that each line of the amount has its own position.
 */
#include "banking/U_Detalhe_Banco_Cheque_Extenso2.h"

#include "banking/DemonstracaoBanco.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(TDataSource& banco, QWidget* parent)
    : TF_Detalhe_Banco_Cheque(banco, "F_Detalhe_Banco_Cheque_Extenso2", QStringLiteral("Detalhes do Extenso 2..."), "LINHA_EXTENSO2", "COLUNA_EXTENSO2", parent)
{
}

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Banco_Cheque_Extenso2, {.caption = "Detalhes do Extenso 2...", .openedBy = "o botão da segunda linha do extenso na aba Cheque do banco (b_extenso2)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Detalhe_Banco_Cheque_Extenso2>(); })
