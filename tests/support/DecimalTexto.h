#pragma once

#include <QString>

#include "platform/core/Decimal.h"

namespace zelva::test {

// A decimal of a test's table, written as the code reads it ("120.006").
[[nodiscard]] inline Decimal DecimalDoTexto(const char* texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

}  // namespace zelva::test
