#pragma once

#include <algorithm>

#include <QImage>
#include <QRect>

namespace zelva {

// The runs of a picture drawn pixel for pixel: each run of equal rows, and
// in it each run of one colour other than white, as one rectangle of
// pixels, so that a device places every edge where its scale puts it and
// no reader sees grey between bars. The image is RGB32.
template <typename Run>
void ForEachSharpRun(const QImage& image, Run&& run)
{
    const auto row = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    for (int y = 0; y < image.height();) {
        int until = y + 1;
        while (until < image.height() && std::equal(row(y), row(y) + image.width(), row(until)))
            ++until;
        const QRgb* pixels = row(y);
        for (int x = 0; x < image.width();) {
            const QRgb colour = pixels[x];
            int end = x + 1;
            while (end < image.width() && pixels[end] == colour)
                ++end;
            if (colour != qRgb(255, 255, 255))
                run(QRect(x, y, end - x, until - y), colour);
            x = end;
        }
        y = until;
    }
}

}  // namespace zelva
