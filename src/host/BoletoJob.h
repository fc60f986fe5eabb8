#pragma once

#include <QString>

#include "host/CommandLine.h"

namespace zelva::host {

// The library's text for one boleto (bank with its digit and name, nosso
// número with its digit, bar code, digitable line; one a line, ending in a
// line break), asked of the library at `libraryPath` through its
// ex_demonstracao_boleto export. No session is needed: the engine reads
// nothing from the database. The library's refusal raises Exception with
// the library's message.
[[nodiscard]] QString demonstracaoBoleto(const QString& libraryPath, const BoletoArgs& boleto);

}  // namespace zelva::host
