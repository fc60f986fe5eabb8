#pragma once

#include <QString>

#include "platform/core/DateTime.h"

namespace zelva {

class TDBEdit;

// The fiscal and business questions the screens ask of the database; each
// runs one statement on a query of its own on "Data_Base" and lets the
// database's errors reach the caller.

// With a deferral of 1 the edit is enabled and white; with any other it is
// disabled, its field set to 0 (when its dataset is being edited) and given
// the menu colour. A deferral of -1 with a tax situation given reads the
// situation's own flag.
void HabilitaCampoDiferimento(const QString& CodigoSituacaoTributaria, TDBEdit* Edit, int Diferimento = -1);
// True for a monophasic situation whose code (3 characters or more) ends in
// 02, 15, 53 or 61.
[[nodiscard]] bool VerificaTributacaoMonofasica(const QString& CodigoSituacaoTributaria);
// The sales package's answer for the product and kind; 0 with no row.
[[nodiscard]] int PegaTributacaoMonofasicaProduto(const QString& Tipo, double SequencialProduto);
// The taxable unit of the product's fiscal classification; empty with none.
[[nodiscard]] QString PegaUnidadeTributavel(double SequencialProduto);
// The ad rem ICMS rate and blend index of the material's fuel valid on the
// entry date (a row without a start or an end is valid on that side); both
// 0 when there is none.
void PegaDadosCombustivel(double& AdremIcms, double& IndiceMistura, double CodigoMaterial, TDateTime DataEntrada);

// Ends the caller's action silently, after telling the user, when his
// employee row withholds the right to invoice a CT-e or he has none.
void VerificaPermissaoFaturarCTe();
// False only for an entity (not 0) marked to skip the registry query.
[[nodiscard]] bool VerificaIgnorarConsultaSefaz(double IdEntidade);
// Whether a taxpayer-registry query is due in the context ("ENTIDADE",
// "PEDIDO", "ROMANEIO", "EXPEDICAO", "FATSAIDA", "OCORIGINACAO",
// "FATORIGINACAO", upper case) for the company (0: the current one).
[[nodiscard]] bool VerificaConsultaSefaz(const QString& Contexto, double IdEntidade, double CodigoEmpresa);

// Whether boleto printing was homologated for the account and kind of charge;
// when not, and asked to, tells the user so.
[[nodiscard]] bool VerificaHomologacaoBoleto(const QString& Conta, bool MostraMensagem, double SequencialContaCorrente,
                                             double TipoCobranca);
// True for 0 without asking; otherwise the category must exist and be
// active, or the user is told why not.
[[nodiscard]] bool VerificaCategoriaPedido(double SequencialCategoriaPedido);
// Whether an integration whose name holds the API's (without regard to
// case) and has a URL offers the resource.
[[nodiscard]] bool VerificaRecursoIntegracao(const QString& NomeApi, const QString& NomeRecurso);
// The payables package's release of a due date.
[[nodiscard]] int VerificaLiberacaoVencimento(const QString& NumeroTitulo, const QString& UsuarioLiberado,
                                              double CodigoEmpresa, double CodigoFornecedor, TDateTime DataVencimento);
// The receivables package's text of a title number.
[[nodiscard]] QString FormataNumeroTituloReceber(const QString& NumeroTitulo, const QString& Separador,
                                                 const QString& Formato, double Parcela, double CodigoEmpresa);
// The region of the customer's state; empty when the customer has no state.
[[nodiscard]] QString PegaRegiaoUFCliente(double CodigoCliente);

}  // namespace zelva
