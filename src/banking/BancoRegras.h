#pragma once

#include <utility>
#include <vector>

#include <QChar>
#include <QString>
#include <QVariant>

namespace zelva {

// The rules of a bank row that the bank registry applies, free of any
// screen: what a new bank starts with and what its save corrects.

// Column and value of every default a new bank gets, in the order they
// are set: not a correspondent bank, the boleto counter on the bank, the
// title's own number on the boleto, every cheque position 0, a four-digit
// year, "BOM PARA " before the due date, CNAB 240 and the first remittance
// number 1.
[[nodiscard]] const std::vector<std::pair<QString, QVariant>>& ValoresIniciaisBanco();

// The first remittance number as stored: the value read as a whole number
// (empty or not a number counting as 0), never below 1.
[[nodiscard]] int NumeroInicialRemessa(const QVariant& valor);

// The ISPB code takes digits only, at most this many.
inline constexpr int kTamanhoCodigoIspb = 8;
[[nodiscard]] bool CaractereAceitoIspb(QChar c);

// A column name as a user types it: one plain name (a letter, then
// letters, digits, _ $ #, at most 30 characters), so that it can only ever
// be compared as a value with the catalogue's names.
[[nodiscard]] bool EhNomeDeColuna(const QString& nome);

}  // namespace zelva
