#pragma once

#include <vector>

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringView>

class QPainter;

namespace zelva::barcode {

// A Code 128 symbol, as the fiscal printouts carry the 44-digit access key
// (DANFE, DACTE, DAMDFE): set C, two digits a symbol, for every run of
// digits where it is shorter, set B for the rest, the check symbol and the
// stop. Printable ASCII only: any other character is refused naming it.
class Code128 {
public:
    explicit Code128(QStringView text);

    [[nodiscard]] const QString& text() const { return m_text; }
    // The symbol values from the start to the check symbol, for whoever
    // checks a reading.
    [[nodiscard]] const std::vector<int>& values() const { return m_values; }
    // The modules left to right, true a bar: 11 each symbol, 13 the stop.
    [[nodiscard]] const std::vector<bool>& modules() const { return m_modules; }

    // Draws the bars filling the rectangle, which must leave the quiet zone
    // of ten modules on each side to its caller.
    void paint(QPainter& painter, const QRectF& bars) const;
    // The symbol as a picture, `moduleWidth` pixels a module, with the quiet
    // zone, black on white.
    [[nodiscard]] QImage image(int moduleWidth, int height) const;

    static constexpr int kQuietZone = 10;

private:
    QString m_text;
    std::vector<int> m_values;
    std::vector<bool> m_modules;
};

}  // namespace zelva::barcode
