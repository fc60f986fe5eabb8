#pragma once

#include <memory>

#include <QString>

namespace zelva::safetrace {

// What delivers a traceability document to the Safe Trace web service: the
// service's address, the document, the user and the password go in, the
// service's answer comes back; an answer holding "FALHA" (any case) is a
// refusal. The one in use is installed by the program (a closed registry:
// nothing is loaded from a file or a path at run time); with none the send
// fails with "DLLSafeTrace não localizada na raiz da aplicação! Por favor
// verifique.". A sender keeps the password out of every log.
class EnvioSafeTrace {
public:
    virtual ~EnvioSafeTrace() = default;
    [[nodiscard]] virtual QString envioXML(const QString& endereco, const QString& documento, const QString& usuario,
                                           const QString& senha) = 0;
};

// The sender in use, none when no sender was installed.
[[nodiscard]] EnvioSafeTrace* EnvioSafeTraceInstalado();

// Installs a sender for the scope's life (the program's own at its start,
// a test's recording one; none with nullptr), the one before coming back
// after it.
class EnvioSafeTraceScope {
public:
    explicit EnvioSafeTraceScope(EnvioSafeTrace* envio);
    ~EnvioSafeTraceScope();
    EnvioSafeTraceScope(const EnvioSafeTraceScope&) = delete;
    EnvioSafeTraceScope& operator=(const EnvioSafeTraceScope&) = delete;

private:
    EnvioSafeTrace* m_anterior;
};

}  // namespace zelva::safetrace
