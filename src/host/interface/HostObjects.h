#pragma once

// Objects of the host program that the library's exports receive and pass on
// to the routines that read and write them. Only their names are shared
// here; each is defined with the first routine that reads it (the title
// dataset in DataSetTitulos.h, the print component in the dot-matrix layer,
// the invoice form's members in U_Nota_Saida.h).

namespace zelva {

// The host's payment-sending form and its password dialog (payment files).
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
// The host's return-processing form, whose result dataset the readers fill.
class TF_Processar_Retorno;
// The host's dataset of invoice titles read by the boleto printouts.
class TDataSet;
// The host's dot-matrix print component.
class TRDprint;
// The host's invoice form from which the duplicatas are printed.
class TF_Nota_Saida;

}  // namespace zelva
