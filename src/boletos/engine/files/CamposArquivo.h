#pragma once

#include <string_view>

#include <QString>
#include <QStringList>

#include "boletos/engine/zbCobranca.h"
#include "boletos/engine/zbTitulo.h"
#include "frame/layout/Record.h"
#include "frame/layout/RecordLine.h"
#include "platform/core/DateTime.h"

// What the collection files of the banks share beyond their record tables
// (LeiautesCobranca.h).
namespace zelva::boletos::arquivos {

// Right-aligned, "0"-filled, the last w characters of a longer value: the
// shape of a bank's code or an account compared or joined outside a record.
[[nodiscard]] inline QString N(const QString& x, int w) { return Formatar(x, w, false, u'0'); }

// A title's record: its messages name the title by its numbers.
[[nodiscard]] layout::Record registroDoTitulo(const layout::RecordKind& kind, const TzbTitulo& t);

// A "ddmmyy" date of a return (years above 69 in the 1900s); all zeros or
// blank read as 0 (not given).
[[nodiscard]] TDateTime DataRetorno400(const layout::RecordLine& l, std::string_view campo);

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
void LerCamposComunsRetorno400(const layout::RecordLine& l, TzbTitulo& titulo);

}  // namespace zelva::boletos::arquivos
