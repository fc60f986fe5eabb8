#pragma once

#include <deque>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/device/FiscalDevice.h"

namespace zelva::test {

// A fiscal device of the tests: it records each command with its
// arguments and answers the next scripted answer for that command (in the
// order scripted), an error when one was scripted as such, and fails the
// command it has no answer for, naming it, so a manager's test shows every
// exchange it relies on. Put in charge for its scope.
class RecordingFiscalDevice : public device::FiscalDevice {
public:
    struct Call {
        QString command;
        QStringList arguments;
    };

    explicit RecordingFiscalDevice(QString name = QStringLiteral("SAT de teste")) : m_name(std::move(name)) {}

    void answer(const QString& command, const QString& text) { m_script.push_back({command, text, false}); }
    // The command fails as an unreachable device does.
    void fail(const QString& command, const QString& why) { m_script.push_back({command, why, true}); }

    [[nodiscard]] QString name() const override { return m_name; }
    [[nodiscard]] QString execute(const QString& command, const QStringList& arguments) override
    {
        calls.push_back({command, arguments});
        for (auto it = m_script.begin(); it != m_script.end(); ++it) {
            if (it->command != command)
                continue;
            const Scripted s = *it;
            m_script.erase(it);
            if (s.failure)
                throw device::DeviceError(m_name + QStringLiteral(": ") + s.text);
            return s.text;
        }
        throw device::DeviceError(m_name + QStringLiteral(": nenhuma resposta prevista para ") + command);
    }

    std::vector<Call> calls;

private:
    struct Scripted {
        QString command;
        QString text;
        bool failure;
    };
    QString m_name;
    std::deque<Scripted> m_script;
    device::FiscalDeviceScope m_scope{*this};
};

}  // namespace zelva::test
