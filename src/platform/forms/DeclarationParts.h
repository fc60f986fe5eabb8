#pragma once

#include <initializer_list>
#include <vector>

namespace zelva::forms {

// One list of a declaration (its controls, columns or handlers) made of
// parts in order, some of them declared once for several forms.
template <class Entry>
[[nodiscard]] std::vector<Entry> Parts(std::initializer_list<std::vector<Entry>> parts)
{
    std::vector<Entry> all;
    for (const std::vector<Entry>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace zelva::forms
