#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QVariant>

#include <sqlite3.h>

#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {

// What stored functions answered while one query of the session is read,
// so that a call asked again is answered without running its routine: any
// function's answer for the row it was asked in (a list shows one amount in
// several columns), and a result-cache function's (RoutineDef::resultCache)
// for the rest of the read too, until the connection writes. A call is
// known by its routine, the rights in force and each argument's storage
// class and bytes, read straight from SQLite's values: 1 and 1.0, or 1 and
// '1', are apart, as their QVariants compare apart.
class RoutineAnswers {
public:
    // The call's key, in a buffer of this object's that the next call
    // overwrites: a routine run in between may call others.
    [[nodiscard]] std::string_view key(const RoutineDef& routine, bool definer, int argc, sqlite3_value** argv);
    [[nodiscard]] const QVariant* find(std::string_view key, const RoutineDef& routine, sqlite3* db);
    void keep(std::string key, const RoutineDef& routine, const QVariant& value, sqlite3* db);

    // The row's answers go; those of the read stay.
    void endRow() { m_row.clear(); }
    // Every answer goes: the read they belong to ended, or something else
    // ran on the connection.
    void forget()
    {
        m_row.clear();
        m_read.clear();
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<std::pair<std::string, QVariant>> m_row;
    std::unordered_map<std::string, QVariant, Hash, std::equal_to<>> m_read;
    // The connection's changes when m_read was kept: any row written since
    // (by the session, a trigger or a routine) may change what it read.
    sqlite3_int64 m_changes = -1;
    std::string m_key;
};

}  // namespace zelva::embedded
