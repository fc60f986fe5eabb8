#pragma once

// How GoogleTest prints Qt's texts in a failure: as the text between
// double quotes, not as the bytes of the object.

#include <ostream>
#include <string>

#include <QByteArray>
#include <QString>

namespace zelva::test {

// A text as a failure message shows it.
[[nodiscard]] inline std::string quoted(const QByteArray& bytes) { return '"' + bytes.toStdString() + '"'; }
[[nodiscard]] inline std::string quoted(const QString& text) { return quoted(text.toUtf8()); }

}  // namespace zelva::test

inline void PrintTo(const QString& text, std::ostream* out) { *out << zelva::test::quoted(text); }

inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << zelva::test::quoted(bytes); }
