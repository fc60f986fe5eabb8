#pragma once

#include <charconv>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/core/DateTime.h"
#include "platform/embedded/OracleFunctions.h"
#include "platform/embedded/SessionState.h"

namespace zelva::embedded::test {

// What "SELECT <expr>" must give: its storage class and its value. Reals
// compare exactly with the value the expected text reads as; errors by a
// piece of their message.
enum class Kind { Null, Integer, Real, Text, Error };

struct SqlCase {
    const char* expr;
    Kind kind;
    const char* expected;
};

// An in-memory database with the functions on it, its clock stopped at
// 2026-03-15 10:30:00, as the server's would read.
class FunctionDb {
public:
    FunctionDb()
    {
        state.user = QStringLiteral("ZELVA");
        state.uid = 42;
        state.clock = [] { return EncodeDate(2026, 3, 15) + EncodeTime(10, 30, 0); };
        sqlite3_open(":memory:", &m_db);
        registerOracleFunctions(m_db, &state);
    }
    ~FunctionDb() { sqlite3_close(m_db); }
    FunctionDb(const FunctionDb&) = delete;
    FunctionDb& operator=(const FunctionDb&) = delete;

    // The result of the one-row query, written as "<kind>:<value>".
    std::string eval(const std::string& expr) const { return evalQuery("SELECT " + expr); }

    // The same for a query of one row and one column.
    std::string evalQuery(const std::string& sql) const
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return "prepare:" + std::string(sqlite3_errmsg(m_db));
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
        if (sqlite3_step(stmt) != SQLITE_ROW)
            return "error:" + std::string(sqlite3_errmsg(m_db));
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_NULL: return "null:";
        case SQLITE_INTEGER: return "integer:" + std::to_string(sqlite3_column_int64(stmt, 0));
        case SQLITE_FLOAT: {
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(stmt, 0));
            return "real:" + std::string(buf, res.ptr);
        }
        default: return "text:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
    }

    // Runs statements; the error text, or "" when they ran.
    std::string exec(const std::string& sql) const
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
            return {};
        std::string text = error ? error : "?";
        sqlite3_free(error);
        return text;
    }

    // For a statement run more than once with new binds.
    [[nodiscard]] sqlite3* handle() const { return m_db; }

    SessionState state;

private:
    sqlite3* m_db = nullptr;
};

inline std::string expectedOf(const SqlCase& c)
{
    switch (c.kind) {
    case Kind::Null: return "null:";
    case Kind::Integer: return std::string("integer:") + c.expected;
    case Kind::Real: {
        // Written back through the same shortest form the result uses.
        double value = 0;
        const std::string text = c.expected;
        std::from_chars(text.data(), text.data() + text.size(), value);
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, value);
        return "real:" + std::string(buf, res.ptr);
    }
    case Kind::Text: return std::string("text:") + c.expected;
    case Kind::Error: return std::string("error:") + c.expected;
    }
    return {};
}

template <std::size_t N>
void runCases(FunctionDb& db, const SqlCase (&cases)[N])
{
    for (const SqlCase& c : cases) {
        const std::string got = db.eval(c.expr);
        if (c.kind == Kind::Error)
            EXPECT_TRUE(got.rfind("error:", 0) == 0 && got.find(c.expected) != std::string::npos)
                << "SELECT " << c.expr << "\n  got " << got << "\n  expected an error with: " << c.expected;
        else
            EXPECT_EQ(got, expectedOf(c)) << "SELECT " << c.expr;
    }
}

template <std::size_t N>
void runCases(const SqlCase (&cases)[N])
{
    FunctionDb db;
    runCases(db, cases);
}

}  // namespace zelva::embedded::test
