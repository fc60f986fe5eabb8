#include "frame/reports/ReportElements.h"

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
    t.DataSet = &query;
    t.DataField = QString::fromLatin1(field);
    return t;
}

std::vector<TQRDBText*> ColunasRelatorio(TQRBand& cabecalho, int top, TQRBand& detalhe, TQuery& query,
                                         std::span<const ColunaRelatorio> colunas)
{
    std::vector<TQRDBText*> campos;
    for (const ColunaRelatorio& c : colunas) {
        const QString sufixo = QString::number(campos.size() + 1);
        RotuloRelatorio(cabecalho, QStringLiteral("LbColuna") + sufixo, QString::fromUtf8(c.caption), c.left, top, c.width,
                        c.alinhamento);
        campos.push_back(&CampoRelatorio(detalhe, QStringLiteral("TxColuna") + sufixo, query, c.campo, c.left, 0, c.width,
                                         c.alinhamento));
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

}  // namespace zelva
