#pragma once

#include <Qt>

namespace zelva {

// How a text sits in its cell or box: grid columns and headers, report
// labels and fields.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The same for Qt's widgets, vertically centred.
[[nodiscard]] inline Qt::Alignment qtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace zelva
