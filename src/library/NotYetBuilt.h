#pragma once

#include <QDialog>

#include "host/interface/HostObjects.h"

// The work behind the exports that this version of the library does not do
// yet: each raises a zelva::Exception saying what is missing, which reaches
// the host through the export.

namespace zelva {

// Payment remittance files: the host's sending form by reference, its
// password dialog as the object.
void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                  TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                            TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                   TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                     TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);
void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                      TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

// Dot-matrix printouts: the host's title dataset and print component, or its
// invoice form, each by reference.
void ImprimeBoletosNotaSaidaBancoDoBrasil(TDataSet*& Titulos, TRDprint*& RDprint);
void ImprimeBoletosNotaSaidaBradesco(TDataSet*& Titulos, TRDprint*& RDprint);
void ImprimeBoletosNotaSaidaCredinosp(TDataSet*& Titulos, TRDprint*& RDprint);
void ImprimeBoletosNotaSaidaReal(TDataSet*& Titulos, TRDprint*& RDprint);
void ImprimeBoletoGorvale(TDataSet*& Titulos, TRDprint*& RDprint);
void ImprimeDuplicataLunquavert(TF_Nota_Saida*& F_Nota_Saida);
void ImprimeDuplicataVordalina(TF_Nota_Saida*& F_Nota_Saida);

// The forms the form-opening exports create (owner: the library's
// application object) and hand to MostraFormulario.
[[nodiscard]] QDialog* CriaF_AprovacaoTituloPagar();
[[nodiscard]] QDialog* CriaF_Impressao_Cheque_Pevrona();

}  // namespace zelva
