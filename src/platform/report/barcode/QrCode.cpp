/*
 * Encodes a text through libqrencode in the constructor and keeps a copy of the modules, row by
 * row, so drawing needs nothing more from the library. An empty text, or one the library returns
 * no symbol for, raises an exception there. The image method is paint on a white picture of the
 * exact size.
 */
#include "platform/report/barcode/QrCode.h"

#include <qrencode.h>

#include <QPainter>

#include "platform/core/Errors.h"

namespace zelva::barcode {

QrCode::QrCode(const QString& text, Level level) : m_text(text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        throw Exception(QStringLiteral("O QR code não pode ser vazio."));
    // Indexed by Level, so the order must follow that enum's.
    const QRecLevel levels[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    QRcode* code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                     levels[level]);
    if (!code)
        throw Exception(QStringLiteral("O texto de %1 bytes não cabe num QR code.").arg(bytes.size()));
    m_size = code->width;
    m_modules.resize(std::size_t(m_size * m_size));
    // Only the lowest bit of a libqrencode module tells dark from light; the others carry flags
    // about its role.
    for (int i = 0; i < m_size * m_size; ++i)
        m_modules[std::size_t(i)] = code->data[i] & 1;
    QRcode_free(code);
}

void QrCode::paint(QPainter& painter, const QRectF& area) const
{
    const double side = std::min(area.width(), area.height());
    // The quiet zone counts in the division: 21 modules a side share the square with 8 more, 29 in
    // all.
    const double module = side / double(m_size + 2 * kQuietZone);
    const QPointF origin(area.left() + kQuietZone * module, area.top() + kQuietZone * module);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(area.topLeft(), QSizeF(side, side)));
    painter.setBrush(Qt::black);
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size;) {
            if (!dark(x, y)) {
                ++x;
                continue;
            }
            // Dark neighbours in a row become one rectangle, avoiding seams between them.
            int end = x;
            while (end < m_size && dark(end, y))
                ++end;
            painter.drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, (end - x) * module, module));
            x = end;
        }
    painter.restore();
}

QImage QrCode::image(int moduleSize) const
{
    const int side = (m_size + 2 * kQuietZone) * moduleSize;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, QRectF(0, 0, side, side));
    return picture;
}

}  // namespace zelva::barcode
