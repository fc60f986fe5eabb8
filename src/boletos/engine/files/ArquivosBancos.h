#pragma once

#include <QStringList>

// The remittance writers and return readers of the banks that exchange
// files, pointed at by the banks' rows of the rule table.
namespace zelva::boletos {

class TzbCobranca;

bool GerarRemessa341(TzbCobranca& ACobranca, QStringList& Remessa);
bool LerRetorno341(TzbCobranca& ACobranca, const QStringList& Retorno);
bool GerarRemessa653(TzbCobranca& ACobranca, QStringList& Remessa);
bool LerRetorno653(TzbCobranca& ACobranca, const QStringList& Retorno);
bool GerarRemessa104(TzbCobranca& ACobranca, QStringList& Remessa);
bool LerRetorno104(TzbCobranca& ACobranca, const QStringList& Retorno);

}  // namespace zelva::boletos
