#pragma once

#include <chrono>

#include <QString>

#include "platform/embedded/ConstraintErrors.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zelva::embedded {

class SessionAccess;

// What one statement of a session may take, so that none eats the machine:
// time, through a progress handler that ends a step running past the limit,
// and memory, through a cap on SQLite's heap and on the size of one value.
// Both come from the installation's settings, read as the session opens:
// [database] statement_timeout, in seconds (30; 0 for none), and
// [database] memory_limit_mb (1024), of which one value may take an eighth,
// so that a statement copying it a few times still fits.
class StatementLimits {
public:
    // For the connection's whole life: the object outlives the connection.
    void install(sqlite3* db);
    // While one lives, a step of the session's own runs: its time counts
    // from its first check on. The statements a routine or a trigger runs
    // inside it are part of it; the engine's own statements between steps
    // (a name looked up while preparing, a commit) have no limit.
    class Step {
    public:
        explicit Step(StatementLimits& limits) : m_limits(limits)
        {
            if (m_limits.m_depth++ == 0) {
                m_limits.m_counting = false;
                m_limits.m_expired = false;
            }
        }
        ~Step() { --m_limits.m_depth; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        StatementLimits& m_limits;
    };
    // The Portuguese message for a step that failed with SQLite's code,
    // when a limit made it fail; empty otherwise.
    [[nodiscard]] QString failure(int code) const;

private:
    static int progress(void* self);

    std::chrono::milliseconds m_timeout{0};
    qint64 m_memoryMb = 0;
    std::chrono::steady_clock::time_point m_start;
    int m_depth = 0;  // steps running, one inside another
    bool m_counting = false;
    bool m_expired = false;
};

// The error of a failed call on a session's connection: a refused right
// names what was lacking, a limit says which it was, and the rest reads as
// SQLite tells it or, for the step of failed, as the constraint it broke
// (see stepError, whose owner a table of no schema belongs to).
[[nodiscard]] StepFailure sessionFailure(sqlite3* db, const SessionAccess& access, const StatementLimits& limits,
                                         sqlite3_stmt* failed = nullptr, const QString& owner = {});
[[nodiscard]] QString sessionError(sqlite3* db, const SessionAccess& access, const StatementLimits& limits,
                                   sqlite3_stmt* failed = nullptr, const QString& owner = {});

}  // namespace zelva::embedded
