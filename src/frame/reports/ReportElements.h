#pragma once

#include <span>
#include <vector>

#include <QString>

#include "platform/core/Currency.h"
#include "platform/report/Report.h"

namespace zelva {

class TQuery;

// The texts the listings lay out in columns: a box of its own on the band
// (no auto size), one line high, 7 points unless a font is given.
inline constexpr int kAlturaTextoRelatorio = 14;

// Where a text stands and how it prints: a box of its own (no auto size).
void PosicionaTexto(TQRCustomLabel& texto, int left, int top, int width, int height, const QFont& font,
                    TAlignment alignment);
// A caption, bold by default.
TQRLabel& RotuloRelatorio(TQRBand& band, const QString& name, const QString& caption, int left, int top, int width,
                          TAlignment alignment = taLeftJustify, const QFont& font = ReportFont(7, true));
// A field of the query at the row being printed.
TQRDBText& CampoRelatorio(TQRBand& band, const QString& name, TQuery& query, const char* field, int left, int top,
                          int width, TAlignment alignment = taLeftJustify, const QFont& font = ReportFont(7));
// One column of a listing: its caption, the query's field, where it stands.
struct ColunaRelatorio {
    const char* caption;
    const char* campo;
    int left;
    int width;
    TAlignment alinhamento;
};
// Each column's caption on the header band at that height and its field on
// the detail band, named LbColuna<n> and TxColuna<n> from 1; the fields in
// the columns' order.
std::vector<TQRDBText*> ColunasRelatorio(TQRBand& cabecalho, int top, TQRBand& detalhe, TQuery& query,
                                         std::span<const ColunaRelatorio> colunas);
// A line across the band at that height.
TQRShape& LinhaRelatorio(TQRBand& band, const QString& name, int top, int width);

// One filter mark of a listing's header: a box (name + "Caixa") that always
// prints, the cross (the returned label, enabled when the filter is on) and
// its caption (name + "Rotulo").
TQRLabel& MarcaFiltroRelatorio(TQRBand& band, const QString& name, const QString& caption, int left, int top);

// The sum of a field over every row the query holds, read without moving
// it; a missing field raises EDatabaseError as printing it would.
[[nodiscard]] Currency SomaCampoRelatorio(TQuery& query, const QString& field);

}  // namespace zelva
