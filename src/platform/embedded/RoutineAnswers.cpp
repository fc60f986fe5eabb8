/*
 * Builds a binary key for each function call and keeps answers under it in two stores: a short
 * list for the current row and a hash map for the whole read. RoutineDef::resultCache picks the
 * store, in find and keep alike. A caller makes the key, looks it up, and on a miss runs the
 * routine and hands over a copy of the key with the value. The map holds only while the
 * connection's total change count stays the same.
 */
#include "platform/embedded/RoutineAnswers.h"

#include <cstdint>

namespace zelva::embedded {

namespace {

// Past these the answers start anew rather than grow without end: a row
// asks a few dozen calls, a read of a long list some thousands of distinct
// ones (an index on each day its titles were issued).
constexpr std::size_t kRowLimit = 64;
constexpr std::size_t kReadLimit = 4096;

template <typename T>
void appendBytes(std::string& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes first so that neighbouring arguments cannot run together: ('ab', 'c') and ('a',
// 'bc') get different keys.
void appendSized(std::string& key, const void* data, int size)
{
    appendBytes(key, std::int32_t(size));
    if (size > 0)
        key.append(static_cast<const char*>(data), std::size_t(size));
}

}  // namespace

std::string_view RoutineAnswers::key(const RoutineDef& routine, bool definer, int argc, sqlite3_value** argv)
{
    m_key.clear();
    // The routine is known by its address, so its RoutineDef must stay in place while answers are
    // kept.
    appendBytes(m_key, &routine);
    m_key.push_back(definer ? 'D' : 'C');
    for (int i = 0; i < argc; ++i) {
        sqlite3_value* value = argv[i];
        const int type = sqlite3_value_type(value);
        m_key.push_back(char('0' + type));
        switch (type) {
        case SQLITE_INTEGER: appendBytes(m_key, sqlite3_int64(sqlite3_value_int64(value))); break;
        case SQLITE_FLOAT: appendBytes(m_key, sqlite3_value_double(value)); break;
        case SQLITE_TEXT: {
            // The text is fetched before its length, because fetching may convert the value and
            // change its byte count.
            const unsigned char* text = sqlite3_value_text(value);
            appendSized(m_key, text, sqlite3_value_bytes(value));
            break;
        }
        case SQLITE_BLOB: {
            const void* blob = sqlite3_value_blob(value);
            appendSized(m_key, blob, sqlite3_value_bytes(value));
            break;
        }
        default: break;
        }
    }
    return m_key;
}

// The pointer leads into the store itself, so it must be used before the next keep, endRow or
// forget.
const QVariant* RoutineAnswers::find(std::string_view key, const RoutineDef& routine, sqlite3* db)
{
    if (!routine.resultCache) {
        for (const auto& [known, value] : m_row)
            if (known == key)
                return &value;
        return nullptr;
    }
    if (m_read.empty())
        return nullptr;
    if (sqlite3_total_changes64(db) != m_changes) {
        m_read.clear();
        return nullptr;
    }
    const auto it = m_read.find(key);
    return it == m_read.end() ? nullptr : &it->second;
}

void RoutineAnswers::keep(std::string key, const RoutineDef& routine, const QVariant& value, sqlite3* db)
{
    if (!routine.resultCache) {
        if (m_row.size() >= kRowLimit)
            m_row.clear();
        m_row.emplace_back(std::move(key), value);
        return;
    }
    const sqlite3_int64 changes = sqlite3_total_changes64(db);
    // A changed count makes the older answers stale, so they go before the new one is filed under
    // the new count.
    if (changes != m_changes || m_read.size() >= kReadLimit) {
        m_read.clear();
        m_changes = changes;
    }
    m_read.insert_or_assign(std::move(key), value);
}

}  // namespace zelva::embedded
