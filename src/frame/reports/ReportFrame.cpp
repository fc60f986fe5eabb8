/*
 * Builds the frame the default report pages share and offers the helpers that place fixed-size
 * texts on it. The constructor takes its variable names, heights and positions from a
 * FormatoPaginaPadrao and starts with a drawn logo. CarregaLogotipo is a separate step that swaps
 * in the company's picture. Rodape hands out the four footer fields a listing has to move when it
 * turns the page.
 */
#include "frame/reports/ReportFrame.h"

#include <QPainter>

#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"

namespace zelva {

QImage LogotipoPadrao()
{
    // Drawn on the first call and kept; later calls return the same picture, which QImage shares
    // instead of copying its pixels. At 300 by 104 it is twice the size of the 150 by 52 logo
    // element, so the proportions match.
    static const QImage picture = [] {
        QImage image(300, 104, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 70, 120), 6));
        painter.setBrush(QColor(225, 233, 245));
        // The 6-unit pen reaches 3 units outside the rectangle, so the inset of 4 keeps the border
        // from being cut at the image's edge.
        painter.drawRoundedRect(QRectF(4, 4, 292, 96), 16, 16);
        QFont font = ReportFont(30, true);
        // A pixel size replaces the point size given above, which keeps the text the same height
        // in the image whatever the screen's resolution.
        font.setPixelSize(52);
        painter.setFont(font);
        painter.setPen(QColor(40, 70, 120));
        painter.drawText(QRectF(4, 4, 292, 96), Qt::AlignCenter, QStringLiteral("ZELVA"));
        return image;
    }();
    return picture;
}

void CarregaLogotipoRelatorio(TQRImage& image)
{
    // A disabled logo leaves with its tag still 0, so a later call can load the picture once the
    // element is enabled.
    if (!image.Enabled || image.Tag != 0)
        return;
    // Marked before the attempt, so a missing logo or a failed lookup also counts as done and is
    // not tried again.
    image.Tag = 1;
    try {
        if (const auto logo = PegaLogotipoEmpresa())
            image.Picture = *logo;
    } catch (...) {
        // A report prints with the design picture rather than not at all.
    }
}

// Each band has to be initialised before the elements added to it. C++ follows the order of the
// members in the class, not of this list, so moving a declaration changes both what is ready when
// and what prints on top.
TRelatorioPadrao::TRelatorioPadrao(QObject* owner, const FormatoPaginaPadrao& formato)
    : TQuickRep(owner),
      QRBand2(AddBand(rbPageHeader, 64, QStringLiteral("QRBand2"))),
      QRImage1(QRBand2.Add<TQRImage>(QStringLiteral("QRImage1"))),
      QRLabel1(QRBand2.Add<TQRLabel>(QStringLiteral("QRLabel1"))),
      m_titleLine(QRBand2.Add<TQRShape>(QString::fromLatin1(formato.titleLineName))),
      QRBand4(AddBand(rbPageFooter, formato.footerHeight, QStringLiteral("QRBand4"))),
      m_footerFrame(formato.footerFrame ? &QRBand4.Add<TQRShape>(QStringLiteral("ShapeRodape")) : nullptr),
      m_footerLine(QRBand4.Add<TQRShape>(QString::fromLatin1(formato.footerLineName))),
      QRLabel4(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel4"))),
      QRLabel5(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel5"))),
      QRSysData1(QRBand4.Add<TQRSysData>(QStringLiteral("QRSysData1"))),
      QRLabel6(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel6"))),
      QRSysData2(QRBand4.Add<TQRSysData>(QStringLiteral("QRSysData2")))
{
    setObjectName(QString::fromLatin1(formato.pageName));

    // The logo ends at 4 + 52 = 56, just above the title line at 58, which itself ends at 62
    // inside the 64-unit band.
    QRImage1.Left = 0;
    QRImage1.Top = 4;
    QRImage1.Width = 150;
    QRImage1.Height = 52;
    QRImage1.Picture = LogotipoPadrao();

    QRLabel1.Caption = QStringLiteral("Título do Relatório");
    QRLabel1.Alignment = taRightJustify;
    QRLabel1.AutoSize = false;
    QRLabel1.Left = 200;
    QRLabel1.Top = 20;
    QRLabel1.Width = 516;
    QRLabel1.Height = 26;
    QRLabel1.Font = ReportFont(14, true);

    m_titleLine.Shape = qrsHorLine;
    m_titleLine.Left = 0;
    m_titleLine.Top = 58;
    m_titleLine.Width = 718;
    m_titleLine.Height = 4;

    // The frame pointer is null when the format asks for no frame.
    if (m_footerFrame) {
        m_footerFrame->Shape = qrsRectangle;
        m_footerFrame->Left = 0;
        m_footerFrame->Top = 3;
        m_footerFrame->Width = 718;
        m_footerFrame->Height = 22;
        m_footerFrame->PenColor = QColor(150, 150, 150);
        m_footerFrame->BrushColor = QColor(242, 242, 242);
    }

    m_footerLine.Shape = qrsHorLine;
    m_footerLine.Left = 0;
    m_footerLine.Top = 0;
    m_footerLine.Width = 718;
    m_footerLine.Height = formato.footerLineHeight;

    // The casts give the list one element type, the base class that holds the properties set here.
    for (TQRCustomLabel* text : {static_cast<TQRCustomLabel*>(&QRLabel4), static_cast<TQRCustomLabel*>(&QRLabel5),
                                 static_cast<TQRCustomLabel*>(&QRSysData1), static_cast<TQRCustomLabel*>(&QRLabel6),
                                 static_cast<TQRCustomLabel*>(&QRSysData2)}) {
        text->Top = formato.footerTextTop;
        text->Height = 14;
        text->Font = ReportFont(7);
    }
    QRLabel4.Caption = formato.systemCaption;
    // The text is 200 wide and the emission caption starts at 420, so a left beyond 220 would make
    // the two overlap.
    QRLabel4.Left = formato.systemLeft;
    QRLabel4.Width = 200;
    QRLabel5.Caption = QStringLiteral("Emissão:");
    QRLabel5.Left = 420;
    QRLabel5.Width = 44;
    QRSysData1.Data = qrsDateTime;
    // Each value starts 2 units after its caption's box: 420 + 44 + 2 = 466 here, and 620 + 40 + 2
    // = 662 for the page number.
    QRSysData1.Left = 466;
    QRSysData1.Width = 110;
    QRLabel6.Caption = QStringLiteral("Página:");
    QRLabel6.Left = 620;
    QRLabel6.Width = 40;
    QRSysData2.Data = qrsPageNumber;
    QRSysData2.Alignment = taRightJustify;
    QRSysData2.Left = 662;
    // A width of 56 would end the number at 718, level with the right end of the footer line.
    QRSysData2.Width = formato.pageNumberWidth;
}

TQRLabel& RotuloFixo(TQRBand& band, const QString& name, const QString& caption, int left, int top, int width,
                     const QFont& font, int height)
{
    TQRLabel& label = band.Add<TQRLabel>(name);
    label.Caption = caption;
    label.AutoSize = false;
    label.Left = left;
    label.Top = top;
    label.Width = width;
    label.Height = height;
    label.Font = font;
    return label;
}

TQRDBText& CampoFixo(TQRBand& band, const QString& name, TQuery& query, const char* field, int left, int top, int width,
                     const QFont& font, int height)
{
    TQRDBText& text = band.Add<TQRDBText>(name);
    // Bound by address: the query must still exist when the report is printed.
    text.DataSet = &query;
    text.DataField = QString::fromLatin1(field);
    text.AutoSize = false;
    text.Elide = true;
    text.Left = left;
    text.Top = top;
    text.Width = width;
    text.Height = height;
    text.Font = font;
    return text;
}

void TRelatorioPadrao::CarregaLogotipo() { CarregaLogotipoRelatorio(QRImage1); }

}  // namespace zelva
