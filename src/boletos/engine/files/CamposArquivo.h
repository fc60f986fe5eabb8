#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "boletos/engine/zbCobranca.h"
#include "boletos/engine/zbTitulo.h"
#include "platform/core/DateTime.h"

// Shaping of the fields of the banks' fixed-position records, and reading
// them back. Positions are 1-based and inclusive, as the layouts number them.
namespace zelva::boletos::arquivos {

// Right-aligned, "0"-filled, the last w characters of a longer value.
[[nodiscard]] inline QString N(const QString& x, int w) { return Formatar(x, w, false, u'0'); }
[[nodiscard]] inline QString N(std::int64_t x, int w) { return Formatar(QString::number(x), w, false, u'0'); }
// Left-aligned, blank-filled, the first w characters of a longer value.
[[nodiscard]] inline QString A(const QString& x, int w) { return Formatar(x, w, true, u' '); }
// Whole cents in w digits.
[[nodiscard]] inline QString V(Currency x, int w) { return N(x.cents(), w); }
[[nodiscard]] inline QString Brancos(int w) { return QString(w, u' '); }
[[nodiscard]] inline QString Zeros(int w) { return QString(w, u'0'); }
// "ddmmyy" / "ddmmyyyy"; a date not given (0) is written as zeros, never
// as the day the count starts from.
[[nodiscard]] QString D6(TDateTime data);
[[nodiscard]] QString D8(TDateTime data);
[[nodiscard]] QString Hora6(TDateTime data);  // "hhmmss"

// The record's text at the positions; shorter lines give what they have.
[[nodiscard]] inline QString Campo(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// A number field; anything but digits (blanks around allowed) raises
// EConvertError naming the line, the field and its positions.
[[nodiscard]] std::int64_t Numero(const QString& linha, int numeroLinha, int de, int ate, const QString& nome);
// Cents written as whole numbers.
[[nodiscard]] Currency Valor(const QString& linha, int numeroLinha, int de, int ate, const QString& nome);
// "ddmmyy" (years above 69 in the 1900s) and "ddmmyyyy"; all zeros or blank
// read as 0 (not given); a day that does not exist raises EConvertError.
[[nodiscard]] TDateTime Data6(const QString& linha, int numeroLinha, int de, int ate, const QString& nome);
[[nodiscard]] TDateTime Data8(const QString& linha, int numeroLinha, int de, int ate, const QString& nome);

// "01"/"02"/"03" and "1"/"2"/"3" of the assignor and payer.
[[nodiscard]] QString TipoInscricao2(TTipoInscricao tipo);
[[nodiscard]] TTipoInscricao LerTipoInscricao(const QString& codigo, const QString& fisica, const QString& juridica);

// The header of a CNAB 400 collection return: refuses an empty file, one
// that is not a collection return (with the reader's own text) and one of
// another bank; sets the file's date and gives the assignor's name.
[[nodiscard]] QString LerHeaderRetorno400(TzbCobranca& cobranca, const QStringList& retorno, const QString& codigo,
                                          const QString& nomeBanco, const QString& naoRetorno);

// What every CNAB 400 collection return keeps at the same positions of a
// title's record: the assignor's registration and agency, the seu número,
// the amounts and the payer's name.
void LerCamposComunsRetorno400(const QString& linha, int numeroLinha, TzbTitulo& titulo);

}  // namespace zelva::boletos::arquivos
