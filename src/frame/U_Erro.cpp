#include "frame/U_Erro.h"

#include "platform/ui/Dialogs.h"

namespace zelva {

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
}

void TF_Erro::Translate(QObject*, const std::exception& E)
{
    MessageBox(QString::fromUtf8(E.what()), QString::fromUtf8(kCaptionErro), MB_OK | MB_ICONERROR);
}

}  // namespace zelva
