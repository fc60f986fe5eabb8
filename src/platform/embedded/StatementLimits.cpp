#include "platform/embedded/StatementLimits.h"

#include <algorithm>

#include <sqlite3.h>

#include "platform/core/Settings.h"
#include "platform/embedded/ConstraintErrors.h"
#include "platform/embedded/SessionAccess.h"

namespace zelva::embedded {
namespace {

// The clock is read once per this many virtual-machine steps: often enough
// to stop within a blink of the limit, seldom enough to cost nothing.
constexpr int kStepsPerCheck = 1000;

qint64 setting(const char* key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = Settings::value(QStringLiteral("database"), QString::fromLatin1(key)).trimmed().toLongLong(&ok);
    return ok && value >= 0 ? value : fallback;
}

}  // namespace

void StatementLimits::install(sqlite3* db)
{
    m_timeout = std::chrono::seconds(setting("statement_timeout", 30));
    m_memoryMb = std::max<qint64>(16, setting("memory_limit_mb", 1024));
    // The heap's cap is the process's: the last session opened sets it, and
    // every session of one installation reads the same setting.
    sqlite3_hard_heap_limit64(m_memoryMb * 1024 * 1024);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, int(std::min<qint64>(m_memoryMb * 1024 * 1024 / 8, 1000000000)));
    if (m_timeout.count() > 0)
        sqlite3_progress_handler(db, kStepsPerCheck, &StatementLimits::progress, this);
}

int StatementLimits::progress(void* self)
{
    auto* limits = static_cast<StatementLimits*>(self);
    if (limits->m_depth == 0)
        return 0;
    const auto now = std::chrono::steady_clock::now();
    if (!limits->m_counting) {
        limits->m_counting = true;
        limits->m_expired = false;
        limits->m_start = now;
        return 0;
    }
    if (now - limits->m_start < limits->m_timeout)
        return 0;
    // What runs next (the rollback of this step) starts a count of its own.
    limits->m_counting = false;
    limits->m_expired = true;
    return 1;
}

QString StatementLimits::failure(int code) const
{
    switch (code & 0xff) {
    case SQLITE_INTERRUPT:
        if (!m_expired)
            return {};
        return QStringLiteral("O comando passou do tempo limite de ")
               + QString::number(std::chrono::duration_cast<std::chrono::seconds>(m_timeout).count())
               + QStringLiteral(" s e foi interrompido (configuração [database] statement_timeout).");
    case SQLITE_NOMEM:
        return QStringLiteral("O comando passou do limite de memória do banco de dados (") + QString::number(m_memoryMb)
               + QStringLiteral(" MB) e foi interrompido (configuração [database] memory_limit_mb).");
    case SQLITE_TOOBIG:
        return QStringLiteral("Um valor do comando passou do tamanho máximo do banco de dados (")
               + QString::number(m_memoryMb / 8)
               + QStringLiteral(" MB) e o comando foi interrompido (configuração [database] memory_limit_mb).");
    default: return {};
    }
}

StepFailure sessionFailure(sqlite3* db, const SessionAccess& access, const StatementLimits& limits, sqlite3_stmt* failed,
                           const QString& owner)
{
    const int code = sqlite3_errcode(db);
    if ((code & 0xff) == SQLITE_AUTH)
        return {access.refusal(), {}};
    if (QString limit = limits.failure(code); !limit.isEmpty())
        return {limit, {}};
    return failed ? stepFailure(db, failed, owner) : connectionFailure(db);
}

QString sessionError(sqlite3* db, const SessionAccess& access, const StatementLimits& limits, sqlite3_stmt* failed,
                     const QString& owner)
{
    return sessionFailure(db, access, limits, failed, owner).message;
}

}  // namespace zelva::embedded
