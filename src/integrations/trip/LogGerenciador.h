#pragma once

#include <QColor>
#include <QString>

namespace zelva::integracao {

// Where the trip screen's log lines go while the document-server manager's
// screen is visible: the manager installs itself for the life of its
// screen, and the trip screen it drives unshown writes into its log.
class LogGerenciador {
public:
    virtual ~LogGerenciador() = default;
    [[nodiscard]] virtual bool visivel() const = 0;
    virtual void exibirLog(const QString& texto, const QColor& cor) = 0;
};

// The manager's log for the life of the scope; nullptr when none is there.
class LogGerenciadorScope {
public:
    explicit LogGerenciadorScope(LogGerenciador& log);
    ~LogGerenciadorScope();
    LogGerenciadorScope(const LogGerenciadorScope&) = delete;
    LogGerenciadorScope& operator=(const LogGerenciadorScope&) = delete;

private:
    LogGerenciador* m_anterior;
};

[[nodiscard]] LogGerenciador* LogGerenciadorAtual();

}  // namespace zelva::integracao
