#include "host/interface/U_Processar_Retorno.h"

namespace zelva {

TF_Processar_Retorno::TF_Processar_Retorno(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Processar_Retorno"));
    setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;

}  // namespace zelva
