#pragma once

#include <QString>

#include "frame/reports/ReportFrame.h"
#include "platform/report/Report.h"
#include "platform/ui/Grid.h"

namespace zelva {

class TQuery;

// One column of a grid as a listing prints it.
struct ColunaListagem {
    QString caption;
    QString fieldName;
    int width = 0;
    TAlignment labelAlignment = taLeftJustify;
    TAlignment dataAlignment = taLeftJustify;
};

// Report units between two columns of a listing, and the left of the first.
inline constexpr int kEspacoColunas = 10;
inline constexpr int kPrimeiraColuna = 1;

// Adds a caption to the column-header band and a data text to the detail
// band, right of the rightmost element already there. A column that would
// end beyond a portrait page turns the page to landscape (the footer's
// emission and page fields move right with it); one that ends beyond even
// that is left out. True when the column stays.
bool AdicionaColunaListagem(TQuickRep& report, TQRBand& columnHeader, TQRBand& detail, const RodapeRelatorio& rodape,
                            TQuery* dataSet, const ColunaListagem& coluna);

// The field kinds that print on the right: the plain grid of the newer
// screens right-justifies numbers; the component pack's views also text and
// dates, leaving only memos, blobs and unknown kinds on the left.
[[nodiscard]] TAlignment AlinhamentoGrade5(const TGridViewColumn& column);
[[nodiscard]] TAlignment AlinhamentoVisao5(const TGridViewColumn& column);

}  // namespace zelva
