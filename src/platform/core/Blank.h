#pragma once

#include <QVariant>

namespace zelva {

// A value the user left empty: null, or text of nothing but blanks. A number
// is never blank, and is not written out as text to learn so, since a list's
// loop asks this of every row.
[[nodiscard]] inline bool EmBranco(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return false;
    default: return v.toString().trimmed().isEmpty();
    }
}

}  // namespace zelva
