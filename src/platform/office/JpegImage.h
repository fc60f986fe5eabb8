#pragma once

#include <QByteArray>
#include <QString>

namespace zelva {

// The JPEG data of a picture file, as a picture field keeps it: a bitmap
// (extension ".BMP", in any case) is compressed to JPEG; any other file
// must already be a JPEG and is taken as it is. Raises Exception naming
// the file when it cannot be read or is no such picture.
[[nodiscard]] QByteArray JpegFromPictureFile(const QString& path);

// Whether the bytes are a JPEG that libjpeg can read, with its size.
struct JpegInfo {
    int width = 0;
    int height = 0;
};
[[nodiscard]] bool ReadJpegInfo(const QByteArray& jpeg, JpegInfo* info = nullptr);

}  // namespace zelva
