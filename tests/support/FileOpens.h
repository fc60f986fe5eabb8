#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

#include <QFile>
#include <QString>

namespace zelva::test {

// Counts, through the kernel, the times any process opens a file from now
// on, so a test sees how often a run read it without the code under test
// telling.
class FileOpens {
public:
    explicit FileOpens(const QString& path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~FileOpens()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    [[nodiscard]] bool watching() const { return m_watch >= 0; }

    // The opens since the last call.
    [[nodiscard]] int count()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                if (event.mask & IN_OPEN)
                    ++opens;
                at += ssize_t(sizeof(inotify_event)) + event.len;
            }
        return opens;
    }

private:
    int m_fd;
    int m_watch = -1;
};

}  // namespace zelva::test
