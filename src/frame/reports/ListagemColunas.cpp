/*
 * Places the columns of a grid listing one by one and picks the side a field prints on from its
 * data type. AdicionaColunaListagem keeps no state of its own: it reads from the header band where
 * the last column ended, so the order of calls is the order of the columns. The listing reports
 * choose the alignments beforehand and hand them in with each column.
 */
#include "frame/reports/ListagemColunas.h"

namespace zelva {

bool AdicionaColunaListagem(TQuickRep& report, TQRBand& columnHeader, TQRBand& detail, const RodapeRelatorio& rodape,
                            TQuery* dataSet, const ColunaListagem& coluna)
{
    const auto nextLeft = [](const TQRBand& band) {
        return band.ElementCount() == 0 ? kPrimeiraColuna : band.RightmostEdge() + kEspacoColunas;
    };

    // Measured before the caption is added, or the caption itself would count as the rightmost
    // element. After a first column 50 wide at 1, the next starts at 51 + 10 = 61.
    const int left = nextLeft(columnHeader);
    TQRLabel& label = columnHeader.Add<TQRLabel>(QStringLiteral("QRLabel_") + coluna.fieldName);
    label.AutoSize = false;
    label.Caption = coluna.caption;
    label.Left = left;
    label.Top = 3;
    label.Width = coluna.width;
    label.Height = 14;
    label.Font = ReportFont(8, true);
    label.Transparent = true;
    label.Alignment = coluna.labelAlignment;

    TQRDBText& text = detail.Add<TQRDBText>(QStringLiteral("QRDBText_") + coluna.fieldName);
    text.AutoSize = false;
    text.DataSet = dataSet;
    text.DataField = coluna.fieldName;
    text.Width = label.Width;
    text.Left = label.Left;
    text.Top = 1;
    text.Height = 14;
    text.Alignment = coluna.dataAlignment;

    // The orientation test keeps the footer shift to once per report; a second one would move the
    // fields another 328 units.
    if (text.Right() > detail.Width() && report.Page.Orientation == poPortrait) {
        report.Page.Orientation = poLandscape;
        for (TQRPrintable* field : {static_cast<TQRPrintable*>(rodape.emissao), static_cast<TQRPrintable*>(rodape.dataHora),
                                    static_cast<TQRPrintable*>(rodape.pagina),
                                    static_cast<TQRPrintable*>(rodape.numeroPagina)})
            field->Left += kDeslocamentoPaisagem;
    }
    // The width is read again because the page may just have turned. Caption and text go together,
    // so the next column starts where this one would have.
    if (text.Right() > detail.Width()) {
        columnHeader.Remove(label);
        detail.Remove(text);
        return false;
    }
    return true;
}

namespace {

TFieldType fieldType(const TGridViewColumn& column)
{
    // A column without a field counts as Unknown and so falls to the left in both functions below.
    const TField* field = column.Field();
    return field ? field->DataType() : TFieldType::Unknown;
}

}  // namespace

TAlignment AlinhamentoGrade5(const TGridViewColumn& column)
{
    switch (fieldType(column)) {
    case TFieldType::Integer:
    case TFieldType::Float: return taRightJustify;
    default: return taLeftJustify;
    }
}

TAlignment AlinhamentoVisao5(const TGridViewColumn& column)
{
    switch (fieldType(column)) {
    case TFieldType::String:
    case TFieldType::Integer:
    case TFieldType::Float:
    case TFieldType::DateTime: return taRightJustify;
    default: return taLeftJustify;
    }
}

}  // namespace zelva
