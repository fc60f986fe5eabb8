#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// What the fuzz targets share: the input as text, the application object
// Qt's file and settings code wants, and how a broken rule is reported (an
// abort, which libFuzzer keeps as a crash with its input).
namespace zelva::fuzz {

[[nodiscard]] inline QString textOf(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

[[nodiscard]] inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

[[noreturn]] inline void finding(const QString& rule, const QString& detail = QString())
{
    std::fprintf(stderr, "\n*** %s\n%s\n", rule.toUtf8().constData(), detail.toUtf8().constData());
    std::abort();
}

inline void startApplication(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
}

}  // namespace zelva::fuzz
