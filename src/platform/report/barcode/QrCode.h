#pragma once

#include <vector>

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace zelva::barcode {

// A QR code of a text, as the consumer notes print their consultation
// address, encoded by libqrencode in byte mode (UTF-8) with the smallest
// version that holds it.
class QrCode {
public:
    enum Level { L, M, Q, H };
    explicit QrCode(const QString& text, Level level = M);

    [[nodiscard]] const QString& text() const { return m_text; }
    // Modules a side, without the quiet zone.
    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] bool dark(int x, int y) const { return m_modules[std::size_t(y * m_size + x)]; }

    // Draws the symbol in the square of the rectangle's smaller side, the
    // quiet zone of four modules included.
    void paint(QPainter& painter, const QRectF& area) const;
    // The symbol as a picture, `moduleSize` pixels a module, quiet zone
    // included.
    [[nodiscard]] QImage image(int moduleSize) const;

    static constexpr int kQuietZone = 4;

private:
    QString m_text;
    int m_size = 0;
    std::vector<bool> m_modules;
};

}  // namespace zelva::barcode
