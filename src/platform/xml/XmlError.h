#pragma once

#include "platform/core/Errors.h"

namespace zelva::xml {

// A document refused: not well formed, over the caps, carrying a DTD, not
// following its schema. The message names the document and, where known,
// the line.
class XmlError : public Exception {
public:
    explicit XmlError(const QString& message, int line = 0) : Exception(message), m_line(line) {}
    [[nodiscard]] int line() const { return m_line; }

private:
    int m_line;
};

}  // namespace zelva::xml
