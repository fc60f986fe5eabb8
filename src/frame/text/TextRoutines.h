#pragma once

#include <array>
#include <cstdint>

#include <QChar>
#include <QString>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

// Text routines shared by the payment files, the return readers, the boleto
// engine and the printouts. Pure: text in, text or numbers out. Text is
// QString because the system's own text is made of 16-bit characters.
namespace zelva {

// Only "0" to "9", in their order; everything else is dropped.
[[nodiscard]] QString SomenteNumeros(const QString& text);
// The payment writers' name for the same rule.
[[nodiscard]] inline QString ApenasNumeros(const QString& text) { return SomenteNumeros(text); }
// Only "0" to "9", "A" to "Z" and "a" to "z", in their order; accented
// letters go too.
[[nodiscard]] QString ApenasAlfanumericos(const QString& text);

// Only the blank (U+0020) counts; tabs and line breaks stay.
[[nodiscard]] QString TiraEspacosEsquerda(const QString& text);
[[nodiscard]] QString TiraEspacosDireita(const QString& text);
[[nodiscard]] QString TiraEspacos(const QString& text);
// Without the blanks and control characters (everything up to U+0020) at
// either end, as the system trims what a user or a device typed: a scanner's
// line break or framing byte never shifts a position.
[[nodiscard]] QStringView trimControls(QStringView text);

// The text without its surrounding blanks, padded on the left to the width.
// A longer text is not cut: it lengthens the field, which the file checks
// then refuse, rather than losing digits silently.
[[nodiscard]] QString CompletaEspacosEsquerda(const QString& text, int width);
[[nodiscard]] QString CompletaZerosEsquerda(const QString& text, int width);
// Text fields of fixed-position files: the text as it is, blanks added on
// the right up to the width; neither trimmed nor cut.
[[nodiscard]] QString CompletaEspacosDireita(const QString& text, int width);

// Empty for a count of 0 or less.
[[nodiscard]] QString ReplicaCaractere(QChar character, int count);
[[nodiscard]] QString ReplicaTexto(const QString& text, int count);
[[nodiscard]] QString Espacos(int count);

[[nodiscard]] QString SubstituiCaractere(const QString& text, QChar from, QChar to);

// Removes count characters from the 1-based position on. A position outside
// the text, or a count of 0 or less, leaves the text as it is; a count past
// the end removes up to the end.
[[nodiscard]] QString ApagaTexto(const QString& text, int position, int count);

// Accented letters to their plain letter, keeping the case; quotes and a few
// symbols that the banks refuse become a blank. Ü and ü are kept: the
// system never mapped them. Because case is kept, a field that upper-cases
// after this step differs from one that upper-cases before it (ª, º).
[[nodiscard]] QString RemoveAcentos(const QString& text);

// "Janeiro" to "Dezembro" for 1 to 12; empty for any other number.
[[nodiscard]] QString PegaMesExtenso(int month);

struct DataHora {
    std::uint16_t ano = 0;
    std::uint16_t mes = 0;
    std::uint16_t dia = 0;
    std::uint16_t hora = 0;
    std::uint16_t minuto = 0;
    std::uint16_t segundo = 0;
    std::uint16_t milissegundo = 0;
    bool operator==(const DataHora&) const = default;
};

[[nodiscard]] DataHora DecodificaDataHora(TDateTime value);

// The digits of the text as a number of at least 15 (8) digits, zero-padded
// on the left; all zeros when the text has no digit. Longer numbers keep all
// their digits.
[[nodiscard]] QString FormataNumero15(const QString& text);
[[nodiscard]] QString FormataNumero8(const QString& text);

// A number as the users write it: dots between the thousands (all removed,
// wherever they stand), a comma before the decimals, an optional sign and
// exponent, blanks around. Read the same whatever the machine's locale;
// the default when the text is not such a number.
[[nodiscard]] double ConverteTextoValor(const QString& text, double defaultValue);
// The same number as an amount, exactly as written, to its four places
// (half away from zero past them); the default when it is no number or no
// amount fits it.
[[nodiscard]] Currency ConverteTextoQuantia(const QString& text, Currency defaultValue);

// A value rounded to so many decimals, a half going to the even neighbour
// (2.125 to 2.12, 2.135 to 2.14), on the decimal the double stands for, so
// that a binary neighbour of a half (2.675 kept as 2.67499...) counts as the
// half it is.
[[nodiscard]] double Arredonda(double valor, int casas);

using Sha1Digest = std::array<std::uint8_t, 20>;

// SHA-1 of the text's UTF-8 bytes (the callers pass ASCII texts).
[[nodiscard]] Sha1Digest CalculaSHA1(const QString& text);
// 40 lower-case hexadecimal digits, high half of each byte first.
[[nodiscard]] QString SHA1ParaHexa(const Sha1Digest& digest);

// Six bits per output character over the alphabet "0-9A-Za-z+/", with the
// last bits filled with zeros and no "=" padding, which is why it is not
// Base64. Characters must have codes below 256; any other raises
// EConvertError naming the character and its position.
[[nodiscard]] QString Codifica64(const QString& text);

// Full path of the extension library's file while the host has it loaded
// (the library names itself as it loads, by an address of its own code),
// otherwise the program itself.
[[nodiscard]] QString PegaNomeModulo();
// Called by the library as it loads (an address inside it) and as it
// unloads (nullptr).
void RegistraModuloBiblioteca(const void* enderecoNaBiblioteca);

}  // namespace zelva
