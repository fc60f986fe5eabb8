#pragma once

#include <cstdint>

#include <QString>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

// One record of a fixed-position payment file, built field after field as
// the bank's table lists them, and the small text rules the tables name.
// Shared by the CNAB 240 writers and the Pagfor 500 writers.
namespace zelva::remessa {

// Each field is given with the first and last position of the bank's table
// (1-based, inclusive), so a record reads like the table. The positions are
// our own table: a gap or an overlap between two declared fields is a
// mistake of ours and raises std::logic_error. A value longer than its field is
// written whole, as the layouts' fillers never cut: the line grows, and the
// post-write check refuses it.
class RegistroFixo {
public:
    // Pic 9: zero-filled on the left.
    RegistroFixo& Num(int de, int ate, const QString& valor);
    RegistroFixo& Num(int de, int ate, std::int64_t valor);
    // Pic X: blank-filled on the right.
    RegistroFixo& Alfa(int de, int ate, const QString& valor);
    RegistroFixo& Brancos(int de, int ate);
    RegistroFixo& Zeros(int de, int ate);
    // Written as it is, without filling, where a table says so (a first
    // character taken from a column that may be empty).
    RegistroFixo& Livre(int de, int ate, const QString& valor);
    // A field that the table leaves out for this record: the next field
    // follows at once, so the line is shorter than the layout.
    RegistroFixo& Omite(int de, int ate);

    [[nodiscard]] const QString& Texto() const { return m_linha; }

private:
    void declara(int de, int ate);
    QString m_linha;
    int m_proxima = 1;  // the next position of the table
};

// Upper case of the letters a to z only: an accented letter keeps its case,
// so "upper, then no accents" and "no accents, then upper" differ.
[[nodiscard]] QString Maiusculas(const QString& texto);
// "upper, no accents": upper-cased first, then RemoveAcentos (ç stays
// lower-case and becomes c).
[[nodiscard]] QString MaiusculasSemAcentos(const QString& texto);
// "no accents, upper": RemoveAcentos first, then upper-cased.
[[nodiscard]] QString SemAcentosMaiusculas(const QString& texto);
// "first n": the first n characters.
[[nodiscard]] QString Primeiros(const QString& texto, int n);
// The character at the 1-based position, or an empty text when the text is
// shorter.
[[nodiscard]] QString Caractere(const QString& texto, int posicao);

// A percentage of an amount in cents, to the nearest cent, halves away from
// zero: 0.57% of 50.00 is 0.285 and gives 29 cents, where binary floating
// point would see 28.4999... cents and give 28.
[[nodiscard]] std::int64_t PercentualCentavos(std::int64_t baseCentavos, Currency percentual);

// "DDMMYYYY" / "YYYYMMDD"; a missing date (0) gives "00000000".
[[nodiscard]] QString DataDDMMAAAA(TDateTime data);
[[nodiscard]] QString DataAAAAMMDD(TDateTime data);
// "HHNNSS" of the time of day.
[[nodiscard]] QString HoraHHNNSS(TDateTime data);

// The title number of the modality 01 rules: its first 10 characters less
// the first "-" and then the first "/". Valid when what is left is a whole
// number (digits only, at least one).
[[nodiscard]] QString NumeroTituloLimpo(const QString& numeroTitulo);
[[nodiscard]] bool NumeroTituloValido(const QString& numeroTitulo);

}  // namespace zelva::remessa
