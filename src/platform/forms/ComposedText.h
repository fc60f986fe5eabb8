#pragma once

// A text made at compile time from pieces, for a declaration that takes a
// const char*: SQL that repeats a piece (a sub-select, a column list, a
// statement written from a table of columns) is written once and stays a
// constant the declaration can name, and no text is joined while a screen
// is built.
//
//   constexpr std::string_view kCifra = "(SELECT CIFRA ...)";
//   inline constexpr auto kSqlPagamentos =
//       forms::Composed<[] { return std::string("SELECT P.VALOR, ") + std::string(kCifra) + " FROM ..."; }>();
//   ... .datasets = {{.name = "Q_Pagamentos", .sql = kSqlPagamentos}} ...
#include <algorithm>
#include <cstddef>
#include <string>

namespace zelva::forms {

// The characters of a composed text and its closing zero, in static storage
// where the constant is defined.
template <std::size_t N>
struct ComposedText {
    char text[N]{};
    constexpr operator const char*() const { return text; }
};

// The text `make` returns (a function of no arguments, evaluated by the
// compiler, returning a std::string).
template <auto make>
consteval auto Composed()
{
    constexpr std::size_t size = make().size();
    ComposedText<size + 1> out{};
    const std::string text = make();
    std::copy(text.begin(), text.end(), out.text);
    return out;
}

}  // namespace zelva::forms
