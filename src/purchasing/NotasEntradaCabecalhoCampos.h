#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

// The coded fields of the note header: what each search lists and what
// leaving each code writes into the header or refuses. The editor's
// handlers (NotasEntradaCabecalhoCampos.cpp) read the database and apply
// these decisions; what is decided here needs no screen.
namespace zelva::campos_nota {

// A header field and the value it takes.
using Atribuicoes = std::vector<std::pair<const char*, QVariant>>;

// The party a CNPJ names: a customer in client mode, a supplier otherwise.
struct Parte {
    QVariant codigo;
    QVariant razaoSocial;
    QVariant idEntidade;  // the supplier's entity; none for a customer
};

// What leaving the CNPJ writes: the other side cleared first, then the
// party found, or its own side emptied. A CNPJ that names nobody is no
// error: the note just has no party code.
[[nodiscard]] Atribuicoes CamposDaParte(bool cliente, const std::optional<Parte>& achada);

// The refusal of a commitment by its row (active, financial); none for a
// usable one or for a code that is not registered.
[[nodiscard]] std::optional<QString> RecusaEmpenho(const std::optional<std::pair<int, int>>& ativoFinanceiro);

// The searches of the coded fields, each as its caller opens it.
[[nodiscard]] QString SqlPesquisaParte(bool cliente);
[[nodiscard]] QString SqlPesquisaEmpresas();
[[nodiscard]] QString SqlPesquisaCategorias();
// Binds :ID_ENTIDADE.
[[nodiscard]] QString SqlPesquisaPropriedades();
// Binds :CODIGO_FORNECEDOR when limited to the supplier's own orders.
[[nodiscard]] QString SqlPesquisaOrdensGado(bool doFornecedor);
[[nodiscard]] QString SqlPesquisaTransportadoras();
[[nodiscard]] QString SqlPesquisaIndices();
// Binds :CODIGO_EMPRESA under the unified chart of accounts.
[[nodiscard]] QString SqlPesquisaEmpenhos(bool planoUnificado);
// Binds :CODIGO_CONTA_CONTABIL when limited to the account's objects.
[[nodiscard]] QString SqlPesquisaObjetosCusto(bool daConta);
// The freight modalities of the transport panel, each with the value the
// note stores ("C" for 0, "F" for 1, the code otherwise): every one from
// NF-e layout 4 on (:VERSAO, the company's layout version), before it only
// those the older layout knew.
extern const char* const kSqlModalidadesFrete;

}  // namespace zelva::campos_nota
