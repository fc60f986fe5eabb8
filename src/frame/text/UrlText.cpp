/*
 * Percent-encodes a text through Qt, widening the ASCII result to a QString.
 */
#include "frame/text/UrlText.h"

#include <QUrl>

namespace zelva {

QString CodificaURL(const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); }

}  // namespace zelva
