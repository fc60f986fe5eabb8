#include "frame/reports/ReportFrame.h"

#include <QPainter>

#include "frame/DatabaseRoutines.h"

namespace zelva {

QImage LogotipoPadrao()
{
    static const QImage picture = [] {
        QImage image(300, 104, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 70, 120), 6));
        painter.setBrush(QColor(225, 233, 245));
        painter.drawRoundedRect(QRectF(4, 4, 292, 96), 16, 16);
        QFont font = ReportFont(30, true);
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
    if (!image.Enabled || image.Tag != 0)
        return;
    image.Tag = 1;
    try {
        if (const auto logo = PegaLogotipoEmpresa())
            image.Picture = *logo;
    } catch (...) {
        // A report prints with the design picture rather than not at all.
    }
}

}  // namespace zelva
