#pragma once

#include <exception>
#include <functional>

#include <QString>

namespace zelva::test {

// What a test prints when the step it expected to fail went through.
inline const QString kNoError = QStringLiteral("<sem erro>");

// The message of EAbort, the silent stop of a step the user cancelled.
inline const QString kAbortado = QStringLiteral("Operation aborted");

// The message of what the step raised, or kNoError.
inline QString errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return kNoError;
}

}  // namespace zelva::test
