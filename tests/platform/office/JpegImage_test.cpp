/*
 * Checks that a picture file comes back as JPEG bytes: a bitmap is compressed, a JPEG passes
 * through unchanged, and the unsuitable files tried here raise with their path in the message. The
 * pictures are made on the spot in a temporary folder, and ReadJpegInfo is used to look into the
 * result.
 */
#include "platform/office/JpegImage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/core/Errors.h"

using namespace zelva;

namespace {

// The format is passed to save() by name, so the extension in the file name has no say in what is
// written.
QString writeBitmap(const QTemporaryDir& dir, const char* name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

TEST(JpegImage, BitmapsAreCompressedAndJpegsKept)
{
    QTemporaryDir dir;
    for (const char* name : {"foto.BMP", "foto.bmp"}) {
        const QByteArray jpeg = JpegFromPictureFile(writeBitmap(dir, name, 37, 21));
        JpegInfo info;
        ASSERT_TRUE(ReadJpegInfo(jpeg, &info)) << name;
        // Neither 37 nor 21 is a multiple of 8, so a size rounded up to whole JPEG blocks (40 by
        // 24) would fail here.
        EXPECT_EQ(info.width, 37);
        EXPECT_EQ(info.height, 21);
        EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << name;

        // A JPEG file goes in byte for byte, whatever its extension says.
        const QString jpegFile = dir.filePath(QStringLiteral("foto.jpg"));
        QFile file(jpegFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
        // Closing flushes the bytes; the next line reads the file by its path.
        file.close();
        EXPECT_EQ(JpegFromPictureFile(jpegFile), jpeg);
    }
}

TEST(JpegImage, WhatIsNoSuchPictureIsRefusedByName)
{
    QTemporaryDir dir;
    const QString bitmapAsJpeg = dir.filePath(QStringLiteral("foto.jpg"));
    // The content is a valid bitmap under a JPEG name, and that mismatch alone must be refused.
    ASSERT_TRUE(QFile::copy(writeBitmap(dir, "a.bmp", 4, 4), bitmapAsJpeg));
    const QString textAsBitmap = dir.filePath(QStringLiteral("texto.bmp"));
    {
        QFile file(textAsBitmap);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("texto");
    }
    for (const QString& path : {bitmapAsJpeg, textAsBitmap, dir.filePath(QStringLiteral("falta.jpg"))}) {
        try {
            (void)JpegFromPictureFile(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(path)) << e.what();
        }
    }
    EXPECT_FALSE(ReadJpegInfo(QByteArray()));
    // A start marker with no frame header after it carries no size to report.
    EXPECT_FALSE(ReadJpegInfo(QByteArray("\xFF\xD8\xFF", 3)));
}

}  // namespace
