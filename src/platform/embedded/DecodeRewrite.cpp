/*
 * Rewrites DECODE calls, by edits to the token list, into a CASE over ora_decode, which gives the
 * number of the matching search: DECODE(a, s1, r1, d) becomes CASE ora_decode(a, s1) WHEN 1 THEN
 * r1 ELSE d END.
 */
#include "platform/embedded/TranslatorWork.h"

namespace zelva::embedded::detail {

void rewriteDecode(Work& w)
{
    // Innermost first: a search copied into its ora_decode is its final text.
    for (int i = w.size() - 1; i >= 0; --i) {
        if (!w.is(i, u"DECODE") || !w.isPunct(i + 1, u'(') || w.isPunct(i - 1, u'.') || w.isReplaced(i)
            || w.isReplaced(i + 1))
            continue;
        const int close = w.match(i + 1);
        if (close < 0 || w.isReplaced(close))
            continue;
        const auto items = parenItems(w, i + 1);
        if (items.size() < 3)
            continue;
        // One comma between every two arguments, none of them moved away.
        bool plain = true;
        for (std::size_t k = 0; k + 1 < items.size(); ++k)
            plain = plain && items[k + 1].first == items[k].second + 2 && !w.isReplaced(items[k].second + 1);
        if (!plain)
            continue;
        // Six arguments make (6 - 1) / 2 = 2 pairs of search and result with a default left over;
        // five make 2 pairs and no default.
        const std::size_t searches = (items.size() - 1) / 2;
        QString matched;
        for (std::size_t k = 0; k < searches; ++k) {
            const auto& [first, last] = items[1 + 2 * k];
            matched += QStringLiteral(", ") + w.textOf(first, last);
        }
        w.replace(i, QStringLiteral("CASE ora_decode"));
        // This parenthesis closes ora_decode, which leaves the call's own one free to become END.
        w.append(items[0].second, matched + u')');
        for (std::size_t k = 0; k < searches; ++k) {
            const auto& [first, last] = items[1 + 2 * k];
            const QString space = w.spaceAfter(last + 1) ? QString() : QStringLiteral(" ");
            // Takes out the search and the comma on each side of it; its text had to be copied
            // before this.
            w.blank(first - 1, last + 1);
            w.prepend(items[2 + 2 * k].first,
                      space + QStringLiteral("WHEN ") + QString::number(k + 1) + QStringLiteral(" THEN "));
        }
        if (items.size() % 2 == 0) {
            const int otherwise = items.back().first;
            const QString space = w.spaceAfter(otherwise - 1) ? QString() : QStringLiteral(" ");
            w.blank(otherwise - 1, otherwise - 1);
            w.prepend(otherwise, space + QStringLiteral("ELSE "));
        }
        w.replace(close, QStringLiteral(" END"));
    }
}

}  // namespace zelva::embedded::detail
