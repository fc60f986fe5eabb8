#include "bankfiles/records/PaymentText.h"

namespace zelva::remessa {

QString CompletaZerosEsquerda(const QString& text, int width)
{
    const qsizetype missing = width - text.size();
    return missing > 0 ? QString(missing, u'0') + text : text;
}

}  // namespace zelva::remessa
