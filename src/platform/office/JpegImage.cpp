/*
 * Turns the contents of a picture file into JPEG bytes, and checks JPEG data by parsing its header
 * through libjpeg. A bitmap is decoded by Qt to packed RGB and compressed row by row; any other
 * file goes through the header check and comes back byte for byte. The two helpers that call
 * libjpeg turn its fatal errors into a false result, and JpegFromPictureFile turns that into an
 * Exception naming the file.
 */
#include "platform/office/JpegImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// libjpeg reports a failure by calling error_exit, which must not return:
// it jumps back to the call that set the mark, which then cleans up. No
// C++ object with a destructor lives between the mark and the jump.
struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and jumpBack casts
    // it to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf mark;
};

void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->mark, 1);
}

// Compresses rows of RGB pixels; false when libjpeg fails. On success *out
// holds memory of libjpeg's, which the caller frees.
bool compressRgb(const unsigned char* pixels, int width, int height, int stride, int quality, unsigned char** out,
                 unsigned long* size)
{
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    if (setjmp(error.mark)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    // Set before jpeg_set_defaults, which chooses the JPEG's own colour space from it.
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Comes after the defaults, which would otherwise reset the quality.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are found by stride, not by width * 3, since QImage pads each to a multiple of 4
        // bytes: at width 5 a row has 15 bytes but the stride is 16, so row 2 starts at 32.
        JSAMPROW row = const_cast<unsigned char*>(pixels + std::size_t(info.next_scanline) * std::size_t(stride));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Stops before the pixel data, decoding none of it; width and height are written only when the
// header was read.
bool readHeader(const unsigned char* data, unsigned long size, int* width, int* height)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    if (setjmp(error.mark)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    *width = int(info.image_width);
    *height = int(info.image_height);
    jpeg_destroy_decompress(&info);
    return ok;
}

// The compression the picture fields have always used.
constexpr int kQuality = 90;

}  // namespace

bool ReadJpegInfo(const QByteArray& jpeg, JpegInfo* info)
{
    if (jpeg.isEmpty())
        return false;
    int width = 0;
    int height = 0;
    if (!readHeader(reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()),
                    &width, &height))
        return false;
    // On failure the caller's info keeps what it held.
    if (info)
        *info = {width, height};
    return true;
}

QByteArray JpegFromPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir a imagem ") + path + QStringLiteral(": ")
                        + file.errorString());
    const QByteArray bytes = file.readAll();
    // Only the last suffix counts: "a.bmp.jpg" gives "JPG" and takes the JPEG path.
    if (QFileInfo(path).suffix().toUpper() != u"BMP") {
        if (!ReadJpegInfo(bytes))
            throw Exception(QStringLiteral("A imagem ") + path + QStringLiteral(" não é um JPEG válido"));
        return bytes;
    }
    // Bytes that are no bitmap give a null image, which stays null through the conversion, so one
    // check covers both steps.
    const QImage bitmap = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB888);
    if (bitmap.isNull())
        throw Exception(QStringLiteral("A imagem ") + path + QStringLiteral(" não é um bitmap válido"));
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok = compressRgb(bitmap.constBits(), bitmap.width(), bitmap.height(), int(bitmap.bytesPerLine()),
                                kQuality, &out, &size);
    QByteArray jpeg;
    if (ok)
        jpeg = QByteArray(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    if (!ok)
        throw Exception(QStringLiteral("Não foi possível converter a imagem ") + path + QStringLiteral(" em JPEG"));
    return jpeg;
}

}  // namespace zelva
