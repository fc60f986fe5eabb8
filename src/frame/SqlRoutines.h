#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "frame/text/CriteriosPesquisa.h"
#include "platform/database/Query.h"

namespace zelva {

// Lists of keys reach an IN clause through the key-list table
// ZELVA.CLAUSULA_IN: the caller fills a list under a key of its own, names
// it in its statement as a sub-select on that key, and empties it after.
// Each runs on a query of its own on "Data_Base".
void LimpaClausulaIn(int Chave);
// Numbers (integers of up to 32 bits, floating point, amounts, bytes) go to
// NUMERO, dates (QDate, QDateTime) to DATA, texts to CARACTER, each bound
// with its own type.
// Any other value (Boolean, 64-bit integer, empty, Null) raises "Tipo de
// dado inválido!" before anything is sent.
void InsereClausulaIn(int Chave, const QVariant& Valor);

// The rows of a statement for many keys at once, where the list lives in
// memory alone: `antes` is the statement up to its "IN (", the keys go in
// as binds, up to the thousand Oracle takes in one list, one statement per
// thousand (the last takes its last key again where it has fewer, so one
// text serves them all), and `linha` is called on each row the query
// stands on. A key given in two statements may come twice. Nothing runs
// without keys.
void LeComChaves(TQuery& Query, const QString& antes, const std::vector<QVariant>& chaves,
                 const std::function<void(TQuery&)>& linha);

// Switches the named optional blocks of the query's statement
// (AtivaBlocoSQLTexto) and writes the whole text back.
void AtivaBlocoSQL(TQuery& Query, const QStringList& Blocos, bool Ativar);
// SubstituiTexto on each line of the statement, each written back in place.
void SubstituiTextoSQL(TQuery& Query, const QString& Busca, const QString& Substituto);

// Binds a list's search text to its field's parameter: as text, as a number
// (a decimal comma read as a point) or as a date "dd/mm/aaaa". A text that
// does not convert raises EConvertError, or binds 0 for a number field that
// takes 0 instead.
void VinculaPesquisa(TParam& Param, const CampoPesquisa& Campo, const QString& Valor);

}  // namespace zelva
