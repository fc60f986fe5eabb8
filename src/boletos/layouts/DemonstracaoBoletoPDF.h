#pragma once

#include <optional>

#include <QString>

#include "boletos/engine/DemonstracaoBoleto.h"
#include "boletos/layouts/zbBoletoImpressao.h"

// The demonstration's boleto as a PDF a person can hold against a bank's.
namespace zelva::boletos {

// "padrao", "104", "021" or "sem-registro"; empty: the bank's own choice.
// Any other name is refused with a message listing the four.
[[nodiscard]] std::optional<LeiauteBoleto> LeiautePorNome(const QString& nome);

// The PDF of the demonstration boleto at `destino`, written whole or not at
// all, on the layout asked for (the bank's when none). The unregistered
// layout is the one of unregistered collection, so it fills the boleto as
// such.
void GravaDemonstracaoPDF(DadosDemonstracao dados, const QString& destino, std::optional<LeiauteBoleto> leiaute);

}  // namespace zelva::boletos
