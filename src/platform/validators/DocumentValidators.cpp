#include "platform/validators/DocumentValidators.h"

#include <array>
#include <optional>
#include <string>

namespace zelva {
namespace {

// The document without its punctuation, or nothing when it holds any other
// character (a letter in a CPF, a comma).
std::optional<std::string> withoutPunctuation(const QString& document, bool lettersAllowed)
{
    std::string kept;
    for (const QChar c : document) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            kept.push_back(char(u));
        else if (lettersAllowed && ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            kept.push_back(char(u >= u'a' ? u - (u'a' - u'A') : u));
        else if (u != u'.' && u != u'-' && u != u'/' && u != u' ')
            return std::nullopt;
    }
    return kept;
}

bool allEqual(const std::string& s)
{
    return s.find_first_not_of(s.front()) == std::string::npos;
}

// Modulo 11 over the first n characters with the weights given, the rule of
// both documents: a remainder below 2 gives the digit 0.
int mod11Digit(const std::string& s, const int* weights, std::size_t n)
{
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += (s[i] - '0') * weights[i];
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

}  // namespace

bool TCheckCGC::Valid() const
{
    const auto s = withoutPunctuation(CGC, true);
    if (!s || s->size() != 14 || allEqual(*s))
        return false;
    for (std::size_t i = 12; i < 14; ++i)
        if ((*s)[i] < '0' || (*s)[i] > '9')
            return false;
    static constexpr int weights[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return mod11Digit(*s, weights + 1, 12) == (*s)[12] - '0' && mod11Digit(*s, weights, 13) == (*s)[13] - '0';
}

bool TCheckCPF::Valid() const
{
    const auto s = withoutPunctuation(CPF, false);
    if (!s || s->size() != 11 || allEqual(*s))
        return false;
    static constexpr int weights[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return mod11Digit(*s, weights + 1, 9) == (*s)[9] - '0' && mod11Digit(*s, weights, 10) == (*s)[10] - '0';
}

bool PisPasepValido(const QString& numero)
{
    static constexpr int kPesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const std::optional<std::string> pis = withoutPunctuation(numero, false);
    if (!pis || pis->size() != 11 || pis->find_first_not_of('0') == std::string::npos)
        return false;
    return mod11Digit(*pis, kPesos, 10) == (*pis)[10] - '0';
}

}  // namespace zelva
