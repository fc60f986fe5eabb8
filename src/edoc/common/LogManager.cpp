/*
 * Passes progress lines to Qt's logging: red ones go out as warnings, black and green ones as
 * information.
 */
#include "edoc/common/LogManager.h"

#include <QLoggingCategory>

namespace zelva::edoc {
namespace {

Q_LOGGING_CATEGORY(logEdoc, "zelva.edoc")

class LogMensagens : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override
    {
        if (cor == CorLog::Vermelho)
            qCWarning(logEdoc).noquote() << texto;
        else
            qCInfo(logEdoc).noquote() << texto;
    }
};

}  // namespace

TLogManager& LogSemTela()
{
    // Built on the first call and shared by all callers, who must not delete it.
    static LogMensagens log;
    return log;
}

}  // namespace zelva::edoc
