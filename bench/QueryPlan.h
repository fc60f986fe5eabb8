#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QList>
#include <QString>

#include <sqlite3.h>

#include "platform/embedded/Translator.h"

namespace zelva::bench {

// A statement in the system's dialect as the engine runs it, where no
// name is a package's: what a floor steps and a plan is asked of.
inline QByteArray Translated(const QString& oracleSql)
{
    embedded::Catalog none;
    none.isPackage = [](const QString&) { return false; };
    none.isProcedure = [](const QString&) { return false; };
    return embedded::translate(oracleSql, none).sql.toUtf8();
}

// With ZELVA_BENCH_PLAN set, prints to stderr the plan SQLite chose for a
// translated statement (EXPLAIN QUERY PLAN), one step a line, indented by
// its depth, under a label: how a bench shows which indexes its statements
// use. Set to "sql", the translated text goes before it.
inline void PrintPlan(sqlite3* db, const char* label, const QByteArray& sql)
{
    const char* asked = std::getenv("ZELVA_BENCH_PLAN");
    if (asked == nullptr)
        return;
    if (std::strcmp(asked, "sql") == 0)
        std::fprintf(stderr, "%s:\n%s\n", label, sql.constData());
    std::fprintf(stderr, "plan of %s:\n", label);
    sqlite3_stmt* plan = nullptr;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).constData(), -1, &plan, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "  %s\n", sqlite3_errmsg(db));
        return;
    }
    // Each step names its parent; the depth is the parent's plus one.
    QList<std::pair<int, int>> depths;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const int id = sqlite3_column_int(plan, 0);
        const int parent = sqlite3_column_int(plan, 1);
        int depth = 0;
        for (const auto& [known, d] : depths)
            if (known == parent)
                depth = d + 1;
        depths.append({id, depth});
        std::fprintf(stderr, "  %*s%s\n", depth * 2, "", reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    }
    sqlite3_finalize(plan);
}

}  // namespace zelva::bench
