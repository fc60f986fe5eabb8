#pragma once

#include <string>

#include <QString>

namespace zelva::test {

// The tests write the system's texts as UTF-8 literals, and GoogleTest
// prints a std::string where a QString shows as bytes.
inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }
inline std::string s(const QString& text) { return text.toStdString(); }

}  // namespace zelva::test
