/*
 * Builds the pieces that column listings are made of: captions, query fields, lines and filter
 * marks, plus the sum of a field for a totals line. The text builders end in PosicionaTexto, which
 * fixes the box, font and alignment; the caption or the field binding is set afterwards. The
 * elements are added to the band passed in and handed back by reference or pointer for further
 * changes.
 */
#include "frame/reports/ReportElements.h"

#include "platform/database/Query.h"

namespace zelva {
namespace {

template <class Texto>
Texto& texto(TQRBand& band, const QString& name, int left, int top, int width, TAlignment alignment, const QFont& font)
{
    Texto& t = band.Add<Texto>(name);
    PosicionaTexto(t, left, top, width, kAlturaTextoRelatorio, font, alignment);
    return t;
}

}  // namespace

void PosicionaTexto(TQRCustomLabel& texto, int left, int top, int width, int height, const QFont& font,
                    TAlignment alignment)
{
    texto.AutoSize = false;
    texto.Left = left;
    texto.Top = top;
    texto.Width = width;
    texto.Height = height;
    texto.Font = font;
    texto.Alignment = alignment;
}

TQRLabel& RotuloRelatorio(TQRBand& band, const QString& name, const QString& caption, int left, int top, int width,
                          TAlignment alignment, const QFont& font)
{
    TQRLabel& l = texto<TQRLabel>(band, name, left, top, width, alignment, font);
    l.Caption = caption;
    return l;
}

TQRDBText& CampoRelatorio(TQRBand& band, const QString& name, TQuery& query, const char* field, int left, int top,
                          int width, TAlignment alignment, const QFont& font)
{
    TQRDBText& t = texto<TQRDBText>(band, name, left, top, width, alignment, font);
    // The text keeps the query's address, so the query has to outlive the printing.
    t.DataSet = &query;
    t.DataField = QString::fromLatin1(field);
    return t;
}

std::vector<TQRDBText*> ColunasRelatorio(TQRBand& cabecalho, int top, TQRBand& detalhe, TQuery& query,
                                         std::span<const ColunaRelatorio> colunas)
{
    std::vector<TQRDBText*> campos;
    for (const ColunaRelatorio& c : colunas) {
        // Taken before this column's field is stored, so the numbering starts at 1: with two
        // fields already in the list, the third pair is LbColuna3 and TxColuna3.
        const QString sufixo = QString::number(campos.size() + 1);
        RotuloRelatorio(cabecalho, QStringLiteral("LbColuna") + sufixo, QString::fromUtf8(c.caption), c.left, top, c.width,
                        c.alinhamento);
        campos.push_back(&CampoRelatorio(detalhe, QStringLiteral("TxColuna") + sufixo, query, c.campo, c.left, 0, c.width,
                                         c.alinhamento));
        // A value too long for its column is shortened inside its own width instead of running
        // into the next one.
        campos.back()->Elide = true;
    }
    return campos;
}

TQRShape& LinhaRelatorio(TQRBand& band, const QString& name, int top, int width)
{
    TQRShape& l = band.Add<TQRShape>(name);
    l.Shape = qrsHorLine;
    l.Left = 0;
    l.Top = top;
    l.Width = width;
    l.Height = 4;
    return l;
}

TQRLabel& MarcaFiltroRelatorio(TQRBand& band, const QString& name, const QString& caption, int left, int top)
{
    // The box is added first so that the cross prints over it. Two units down centre its 10 units
    // in the 14-unit text line. With left at 100 the box and cross span 100 to 110 and the caption
    // starts at 114, 4 units clear of them.
    TQRShape& caixa = band.Add<TQRShape>(name + QStringLiteral("Caixa"));
    caixa.Shape = qrsRectangle;
    caixa.Left = left;
    caixa.Top = top + 2;
    caixa.Width = 10;
    caixa.Height = 10;
    TQRLabel& x = RotuloRelatorio(band, name, QStringLiteral("X"), left, top, 10, taCenter);
    RotuloRelatorio(band, name + QStringLiteral("Rotulo"), caption, left + 14, top, 70, taLeftJustify, ReportFont(7));
    return x;
}

Currency SomaCampoRelatorio(TQuery& query, const QString& field)
{
    // The name is resolved to an index once, ignoring case, and the first match wins if the query
    // repeats a name.
    int indice = -1;
    for (int i = 0; i < query.FieldCount() && indice < 0; ++i)
        if (query.Fields(i).FieldName().compare(field, Qt::CaseInsensitive) == 0)
            indice = i;
    // Without this call a missing field would reach RowValue with index -1.
    if (indice < 0)
        static_cast<void>(query.FieldByName(field));  // raises EDatabaseError
    Currency soma;
    // Rows are read by number, so the query's current record stays put; a query without rows skips
    // the loop and returns the initial sum.
    const int linhas = query.RecordCount();
    for (int linha = 0; linha < linhas; ++linha) {
        soma += Currency::fromValue(query.RowValue(linha, indice));
    }
    return soma;
}

}  // namespace zelva
