#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

namespace zelva {

// The print queue of the dot-matrix printer, taking files as they are
// (raw): the printer reads the text and its control codes itself. The queue
// is the setting [matricial] fila (ZELVA_MATRICIAL_FILA), else the system's
// default one.

// What the queue answered: whether it took the file, and else why not.
struct QueueOutcome {
    bool accepted = false;
    QString message;
};

class RawPrintQueue {
public:
    virtual ~RawPrintQueue() = default;
    // Hands the file (an existing regular file) to the queue, under the
    // job's title, and waits for the answer.
    [[nodiscard]] virtual QueueOutcome send(const QString& path, const QString& title) = 0;
};

// Puts a queue in charge for the life of the scope (tests keep what was
// sent instead of printing it), then the one that was there.
class RawPrintQueueScope {
public:
    explicit RawPrintQueueScope(RawPrintQueue& queue);
    ~RawPrintQueueScope();
    RawPrintQueueScope(const RawPrintQueueScope&) = delete;
    RawPrintQueueScope& operator=(const RawPrintQueueScope&) = delete;

private:
    RawPrintQueue* m_previous;
};

// Keeps each file it was given, name and bytes, and answers as told.
class RecordingRawPrintQueue : public RawPrintQueue {
public:
    struct Sent {
        QString fileName;  // without its folder
        QString title;
        QByteArray content;
    };
    explicit RecordingRawPrintQueue(QueueOutcome answer = {true, {}}) : m_answer(std::move(answer)) {}
    QueueOutcome send(const QString& path, const QString& title) override;
    std::vector<Sent> sent;

private:
    QueueOutcome m_answer;
};

// The queue in charge: the installed one, else the system's, reached through
// the CUPS client ("lp -o raw"), the file an argument of its own.
[[nodiscard]] RawPrintQueue& CurrentRawPrintQueue();

// The queue's name from the installation; empty for the system's default.
[[nodiscard]] QString RawPrintQueueName();

// Sends a finished file: refused at once, without running anything, when
// it is not an existing regular file.
[[nodiscard]] QueueOutcome SendFileToRawQueue(const QString& path, const QString& title);

// Writes the bytes as a file of that name into a folder of this user's own
// (readable by no one else, removed afterwards), sends it and gives the
// queue's answer: texts with customers' data never lie in a shared folder.
// A file that cannot be written raises.
[[nodiscard]] QueueOutcome SendTextToRawQueue(const QByteArray& content, const QString& fileName);

}  // namespace zelva
