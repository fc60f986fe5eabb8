#pragma once

#include <QString>
#include <QStringList>

#include "boletos/engine/zbTitulo.h"

// The fills: one boleto written into a layout created just before, every
// part with its data, the bank's header, the instruction lines and, on the
// compensation form, the digitable line and the bar code. Each raises on a
// blank, zero or non-numeric nosso número before writing anything, and
// passes on the bank rules' and the bar code's errors.
namespace zelva::boletos {

class TBoleto;

void PreparaBoleto(TzbTitulo& titulo, TBoleto& boleto);
void PreparaBoleto104(TzbTitulo& titulo, TBoleto& boleto);
void PreparaBoleto021(TzbTitulo& titulo, TBoleto& boleto);
void PreparaBoletoSemRegistro(TzbTitulo& titulo, TBoleto& boleto);

// The documents of a person as the boleto prints them: "CPF: " in the CPF
// mask, "CNPJ: " in the CNPJ mask, or the number as it stands.
[[nodiscard]] QString DocumentoPessoa(const TzbPessoa& pessoa);

}  // namespace zelva::boletos
