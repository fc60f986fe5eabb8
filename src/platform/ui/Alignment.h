#pragma once

namespace zelva {

// How a text sits in its cell or box: grid columns and headers, report
// labels and fields.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

}  // namespace zelva
