#pragma once

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

namespace zelva::test {

// A pseudo-terminal pair standing in for a serial device: a port opened on
// slave() reads what write() puts into the master end.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        char nome[128] = {};
        if (openpty(&m_master, &m_slave, nome, nullptr, nullptr) == 0)
            m_nome = QString::fromLatin1(nome);
    }
    ~PseudoTerminal()
    {
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    [[nodiscard]] bool ok() const { return !m_nome.isEmpty(); }
    [[nodiscard]] const QString& slave() const { return m_nome; }
    bool write(const QByteArray& bytes) const
    {
        return ::write(m_master, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_nome;
};

}  // namespace zelva::test
