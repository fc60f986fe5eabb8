#pragma once

#include <QString>

namespace zelva::boletos {

// The text helpers of the registration service's JSON text.
class TFMXUtils {
public:
    // Each "\uXXXX" escape of the text becomes the character it stands for
    // (U+00E3 "ã", U+20AC "€"; a pair of surrogates one character); an
    // escaped backslash ("\\") is left as it is, so "\\u0041" stays. A "\u"
    // not followed by four hexadecimal digits raises EConvertError.
    [[nodiscard]] static QString ReplaceHexToString(const QString& texto);
    // Each pair of hexadecimal digits becomes the character of that code;
    // the result loses its first character and keeps at most 100. A pair
    // that is not hexadecimal raises EConvertError.
    [[nodiscard]] static QString HexToString(const QString& hexadecimal);
    // Each character's code as (at least) two upper-case hexadecimal digits.
    [[nodiscard]] static QString StringToHex(const QString& texto);
    // The text without its double quotes.
    [[nodiscard]] static QString ReplaceCommaText(const QString& texto);
    // The text in plain US-ASCII: letters lose their accents and cedilla,
    // compatibility forms fold to their letters (º to o), and whatever has
    // no ASCII counterpart becomes "?".
    [[nodiscard]] static QString RemoveAcento(const QString& texto);
};

}  // namespace zelva::boletos
