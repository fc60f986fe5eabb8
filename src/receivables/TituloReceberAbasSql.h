#pragma once

#include <QString>

// The statements the receivable-title editor opens as it shows a title or
// enters a tab: its settlement history, the settled amounts by currency,
// the currencies it was received in, its bordereau, instructions and
// observations, the conversions it took part in, its agents' commissions
// and its undone settlements, the documents it came from, the company
// parameters and the accounting account of its commitment. Each binds the
// title (or what it names) by parameter.
namespace zelva {

// :SEQUENCIAL. The five sources of settlements, ordered by DATA, BANCO.
[[nodiscard]] QString SqlBaixasTitulo();
// :SEQUENCIAL, :MOEDA_INTERNACIONAL1, :MOEDA_INTERNACIONAL2. One row.
[[nodiscard]] QString SqlResumoTitulo();
// :SEQUENCIAL_TITULO_RECEBER. CONTA_MOEDA_INTERNACIONAL and the first and
// second foreign currencies the title was received in.
[[nodiscard]] QString SqlConfigZelvaTitulo();
// The captions of the settlement panel: the configuration's currency
// symbols and those of the title's first two foreign receipts.
// :SEQUENCIAL_TITULO_RECEBER.
[[nodiscard]] QString SqlCifrasTitulo();
// :SEQUENCIAL (the bordereau), :SEQUENCIAL_TITULO_RECEBER.
[[nodiscard]] QString SqlBorderoTitulo();
// :SEQUENCIAL.
[[nodiscard]] QString SqlInstrucoesTitulo();
// :SEQUENCIAL.
[[nodiscard]] QString SqlObservacoesTitulo();
// :SEQUENCIAL.
[[nodiscard]] QString SqlDocumentoTitulo();
// :CODIGO_EMPRESA. The company's parameters the editor's show reads.
[[nodiscard]] QString SqlParametrosTitulo();
// :codigo_empenho, :codigo_empresa. The accounting account of the
// commitment in the company or a company it is the branch of.
[[nodiscard]] QString SqlContaContabilTitulo();
// :p_sequencial_titulo_origem. The conversions the title was an origin or
// a destination of.
[[nodiscard]] QString SqlConversoesTitulo();
// The origin titles of the conversions listed under key 50 of CLAUSULA_IN.
[[nodiscard]] QString SqlOrigensConversao();
// :sequencial_conversao. The titles the conversion made.
[[nodiscard]] QString SqlDestinosConversao();
// :CHAVE. The agents' commission entries of the title.
[[nodiscard]] QString SqlComissoesTitulo();
// :p_sequencial_titulo_origem. The titles a conversion of this one moved
// its commission to.
[[nodiscard]] QString SqlComissaoTransferida();
// :CHAVE. The title's settlements that were undone.
[[nodiscard]] QString SqlCancelamentosBaixa();
// The conversion values of a title being typed: :HOJE, :ORIGEM, :VALOR,
// :CODIGO_INDICE, :SEQUENCIAL_TITULO_RECEBER.
[[nodiscard]] QString SqlCotacaoTitulo();

// The condition the editor's look-ups of accounts and companies put on a
// company column: the company bound as :parametro itself, or one its FILIAL
// rows name as a branch of it.
[[nodiscard]] QString SqlDaEmpresaOuFilial(const char* coluna, const char* parametro);

}  // namespace zelva
