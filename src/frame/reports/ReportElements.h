#pragma once

#include <QString>

#include "platform/report/Report.h"

namespace zelva {

class TQuery;

// The texts the listings lay out in columns: a box of its own on the band
// (no auto size), one line high, 7 points unless a font is given.
inline constexpr int kAlturaTextoRelatorio = 14;

// A caption, bold by default.
TQRLabel& RotuloRelatorio(TQRBand& band, const QString& name, const QString& caption, int left, int top, int width,
                          TAlignment alignment = taLeftJustify, const QFont& font = ReportFont(7, true));
// A field of the query at the row being printed.
TQRDBText& CampoRelatorio(TQRBand& band, const QString& name, TQuery& query, const char* field, int left, int top,
                          int width, TAlignment alignment = taLeftJustify, const QFont& font = ReportFont(7));
// A line across the band at that height.
TQRShape& LinhaRelatorio(TQRBand& band, const QString& name, int top, int width);

}  // namespace zelva
