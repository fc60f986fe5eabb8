#pragma once

#include <QString>
#include <QStringList>

namespace zelva::test {

// The Interleaved 2 of 5 bar code on the last page of a PDF, read as a
// bank's reader reads a printed boleto: the page drawn at 200 dots to the
// inch by pdftoppm (poppler-utils), then scanned by zbarimg (zbar-tools).
// Empty when nothing was read; raises std::runtime_error when either tool
// is missing, as the tests that need them must not pass without them.
[[nodiscard]] QString readBarCode(const QString& pdf);

// Every symbol zbarimg finds in a picture, as "CODE-128:<text>",
// "QR-Code:<text>", one an entry; raises as readBarCode does.
[[nodiscard]] QStringList scanPicture(const QString& png);

}  // namespace zelva::test
