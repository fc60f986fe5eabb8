/*
 * Binds the shared cheque position form to LINHA_EXTENSO1 and COLUNA_EXTENSO1 of the bank row; the
 * base class does the rest, so a change of behaviour there reaches this screen too.
 */
#include "banking/U_Detalhe_Banco_Cheque_Extenso.h"

#include "banking/DemonstracaoBanco.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(TDataSource& banco, QWidget* parent)
    : TF_Detalhe_Banco_Cheque(banco, "F_Detalhe_Banco_Cheque_Extenso", QStringLiteral("Detalhes do Extenso 1..."), "LINHA_EXTENSO1", "COLUNA_EXTENSO1", parent)
{
}

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Banco_Cheque_Extenso, {.caption = "Detalhes do Extenso 1...", .openedBy = "o botão do extenso na aba Cheque do banco (b_extenso1)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Detalhe_Banco_Cheque_Extenso>(); })
