#pragma once

#include <QImage>

#include "platform/report/Report.h"

namespace zelva {

class TQuery;

// What the two default report pages share: the page header with the
// company logo, the title and a line, and the page footer with the system
// line, the emission time and the page number.

// The picture the logo element carries until the company's logo replaces it.
[[nodiscard]] QImage LogotipoPadrao();

// The company's logo into the element, once per report object (the tag
// remembers it); a company without a logo, or any failure, keeps the
// picture there.
void CarregaLogotipoRelatorio(TQRImage& image);

// A caption of fixed bounds on a band (its width kept whatever its text,
// 16 units high unless a larger font needs more), as the reports laid out
// by hand place theirs.
TQRLabel& RotuloFixo(TQRBand& band, const QString& name, const QString& caption, int left, int top, int width,
                     const QFont& font = ReportFont(8), int height = 16);
// A field of the query in the same fixed bounds; a text longer than its
// width ends in "…" rather than running into its neighbour.
TQRDBText& CampoFixo(TQRBand& band, const QString& name, TQuery& query, const char* field, int left, int top, int width,
                     const QFont& font = ReportFont(8), int height = 16);

// The footer's emission and page fields: moved together when a listing
// turns the page to landscape.
struct RodapeRelatorio {
    TQRLabel* emissao;
    TQRSysData* dataHora;
    TQRLabel* pagina;
    TQRSysData* numeroPagina;
};

// Report units the footer fields move right when the page turns to
// landscape: what the band gains in width.
inline constexpr int kDeslocamentoPaisagem = 328;

// How one default report page differs from the other.
struct FormatoPaginaPadrao {
    const char* pageName;
    const char* titleLineName;   // the line under the title
    const char* footerLineName;  // the line over the footer
    int footerLineHeight;
    bool footerFrame;  // the ShapeRodape rectangle behind the footer texts
    int footerHeight;
    int footerTextTop;
    QString systemCaption;
    int systemLeft;
    int pageNumberWidth;
};

// The common frame of the printouts, A4 portrait: a page header with the
// company logo, the title and a line, and a page footer with the system
// line, the emission time and the page number.
class TRelatorioPadrao : public TQuickRep {
    Q_OBJECT
    // The elements are declared in the order they are made, which is the
    // order they print in: the footer frame under the footer texts.
public:
    TQRBand& QRBand2;  // page header
    TQRImage& QRImage1;
    TQRLabel& QRLabel1;  // the title

protected:
    TQRShape& m_titleLine;

public:
    TQRBand& QRBand4;  // page footer

protected:
    TQRShape* m_footerFrame;
    TQRShape& m_footerLine;

public:
    TQRLabel& QRLabel4;
    TQRLabel& QRLabel5;
    TQRSysData& QRSysData1;
    TQRLabel& QRLabel6;
    TQRSysData& QRSysData2;

    void CarregaLogotipo();

    [[nodiscard]] RodapeRelatorio Rodape() { return {&QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2}; }

protected:
    TRelatorioPadrao(QObject* owner, const FormatoPaginaPadrao& formato);
};

}  // namespace zelva
