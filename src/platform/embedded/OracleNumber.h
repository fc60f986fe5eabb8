#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace zelva::embedded {

// A number as Oracle's NUMBER holds it, of any of its 38 digits and more
// (TO_CHAR of 1E20): decimal digits, so that rounding 1.005 to two places
// gives 1.01. A REAL is taken as the shortest decimal that reads back as it:
// the decimal it was made from, when that had 15 significant digits or
// fewer (see Arithmetic.h). The dataset's numbers, of 64 bits at their
// column's scale, are the platform's Decimal.
struct OracleNumber {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int scale = 0;       // value = digits x 10^-scale; never negative

    [[nodiscard]] static OracleNumber fromInt(std::int64_t value);
    [[nodiscard]] static OracleNumber fromDouble(double value);
    // Plain text: optional blanks, sign, digits with at most one decimal
    // character, optional exponent (1E3). Empty when it is not a number.
    [[nodiscard]] static std::optional<OracleNumber> parse(std::string_view text, char decimalChar = '.');

    [[nodiscard]] bool isZero() const { return digits.empty(); }
    [[nodiscard]] bool isInteger() const { return scale == 0; }
    [[nodiscard]] std::optional<std::int64_t> toInt64() const;
    [[nodiscard]] double toDouble() const;
    // Digits before the point ("" for zero) and after it (scale of them).
    [[nodiscard]] std::string integerDigits() const;
    [[nodiscard]] std::string fractionDigits() const;

    // Half away from zero; places may be negative (ROUND(1250, -2) = 1300).
    [[nodiscard]] OracleNumber rounded(int places) const;
    [[nodiscard]] OracleNumber truncated(int places) const;
    [[nodiscard]] OracleNumber floor() const;
    [[nodiscard]] OracleNumber ceil() const;
    [[nodiscard]] int compare(const OracleNumber& other) const;
};

// TO_CHAR(n) without a model: the shortest text, no zero before the
// point (.5, -.5), scientific notation past 40 characters.
[[nodiscard]] QString numberText(const OracleNumber& value);

// TO_CHAR(n, model) with the elements 9 0 . , D G FM S MI PR $ L B.
// nlsNumericCharacters is the decimal, then the group character. Throws
// EConvertError naming an element it does not know.
[[nodiscard]] QString formatNumber(const OracleNumber& value, const QString& model,
                                   const QString& nlsNumericCharacters);

// A number model read into its parts, for a statement that writes row
// after row with it: formatNumber with it does not look the model up by
// its text again. Throws as formatNumber does.
struct NumberModel;
[[nodiscard]] std::shared_ptr<const NumberModel> readNumberModel(const QString& model,
                                                                 const QString& nlsNumericCharacters);
[[nodiscard]] QString formatNumber(const OracleNumber& value, const NumberModel& model,
                                   const QString& nlsNumericCharacters);
// How many times formatNumber looked a model up by its text.
[[nodiscard]] std::uint64_t numberModelsLookedUp();

// TO_NUMBER(text[, model]); throws EConvertError "ORA-01722: número inválido"
// naming the text.
[[nodiscard]] OracleNumber parseNumber(const QString& text, const QString& nlsNumericCharacters);
[[nodiscard]] OracleNumber parseNumber(const QString& text, const QString& model, const QString& nlsNumericCharacters);

// True when the model is a number model rather than a date one, for
// TO_CHAR, whose argument type the engine cannot see ('FM990D00' vs 'DD/MM').
[[nodiscard]] bool isNumberModel(const QString& model);

}  // namespace zelva::embedded
