/*
 * Creates a component on the given band, fills in its place and font, and returns a reference so
 * the caller can keep it or adjust it.
 */
#pragma once

#include "platform/database/Query.h"
#include "platform/report/Report.h"

// The captions and data fields of the manager's check reports, placed at
// their report units.
namespace zelva::edoc::conferencia {

inline TQRLabel& rotulo(TQRBand& banda, const QString& nome, const QString& texto, int left, int top, int width,
                        double tamanho = 7, bool negrito = true)
{
    TQRLabel& l = banda.Add<TQRLabel>(nome);
    l.Caption = texto;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Font = ReportFont(tamanho, negrito);
    return l;
}

// The component's name is ppDB plus the column, as in ppDBSERIE. It keeps the query's address, so
// `q` must outlive the band. An empty mask leaves the format to the field.
inline TQRDBText& campo(TQRBand& banda, TQuery& q, const char* coluna, int left, int top, int width,
                        const char* mascara = "")
{
    TQRDBText& t = banda.Add<TQRDBText>(QStringLiteral("ppDB") + QString::fromLatin1(coluna));
    t.DataSet = &q;
    t.DataField = QString::fromLatin1(coluna);
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Font = ReportFont(8);
    t.Mask = QString::fromLatin1(mascara);
    return t;
}

}  // namespace zelva::edoc::conferencia
