#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

#include <QString>

namespace zelva::embedded {

// Values kept by text, as a map of QString, whose look-up finds a text seen
// before by the address of its characters, without hashing the whole text:
// a statement's text is one string at every run (a translation's SQLite
// text, a routine's literal), and some run once for each row of a list.
// The copy of the text kept beside its address holds a text's own buffer
// alive, so while it is kept that address and length name that text alone.
// A text without a buffer of its own (a literal) is known by its address
// only when the caller says so: its characters must outlive this map and
// never change, as those of the engine's own literals do.
template <typename T>
class TextKeyed {
public:
    [[nodiscard]] T* find(const QString& text, bool literal = false)
    {
        if (const auto known = m_byAddress.find(text.constData());
            known != m_byAddress.end() && known->second.first.size() == text.size())
            return known->second.second;
        const auto it = m_values.find(text);
        if (it == m_values.end())
            return nullptr;
        remember(text, it->second, literal);
        return &it->second;
    }

    T& insert(const QString& text, T value, bool literal = false)
    {
        T& kept = m_values.insert_or_assign(text, std::move(value)).first->second;
        remember(text, kept, literal);
        return kept;
    }

    [[nodiscard]] std::size_t size() const { return m_values.size(); }
    void clear()
    {
        m_byAddress.clear();
        m_values.clear();
    }
    [[nodiscard]] auto begin() const { return m_values.begin(); }
    [[nodiscard]] auto end() const { return m_values.end(); }

private:
    // Past this the addresses start anew: texts made afresh at every run
    // would otherwise each hold a copy.
    static constexpr std::size_t kAddressLimit = 512;

    void remember(const QString& text, T& value, bool literal)
    {
        if (!literal && !text.data_ptr().isMutable())
            return;
        if (m_byAddress.size() >= kAddressLimit)
            m_byAddress.clear();
        m_byAddress.insert_or_assign(text.constData(), std::pair<QString, T*>(text, &value));
    }

    // A node's value stays where it is until it is erased, and none is
    // erased but by clear(), which forgets the addresses too.
    std::unordered_map<QString, T> m_values;
    std::unordered_map<const QChar*, std::pair<QString, T*>> m_byAddress;
};

}  // namespace zelva::embedded
