#pragma once

#include <QStringList>

#include "platform/net/NetLog.h"

namespace zelva::test {

// Keeps the net log's lines of its scope, for a test to read back.
class RecordingNetLog : public net::NetLogSink {
public:
    void write(const QString& line) override { lines << line; }
    QStringList lines;

private:
    net::NetLogScope m_scope{*this};
};

}  // namespace zelva::test
