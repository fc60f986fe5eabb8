#pragma once

#include <QString>

namespace zelva::logistics {

// The statements of the return order entry (TF_DevolucaoDigitacaoPedido)
// and of its items, apart from the screen so that the closing steps, the
// door and the bench read the same text. Every value is bound; the
// look-ups, which the search dialog runs whole, take the order's numbers
// written as numbers.

// The screen's own queries.
extern const char* const kSqlVerificaPermissao;
extern const char* const kSqlClienteDigitacao;
extern const char* const kSqlCreditoCliente;
extern const char* const kSqlRepresentanteUsuario;
extern const char* const kSqlDescontosRepresentante;
extern const char* const kSqlItemPedido;
extern const char* const kModifyItemPedido;
extern const char* const kDeleteItemPedido;
extern const char* const kSqlPesoPedido;
extern const char* const kSqlPplTabelaPreco;
extern const char* const kSqlTipoComissao;
extern const char* const kSqlComposicao;

// The checks on leaving the header's fields.
extern const char* const kSqlNomeRegiao;
extern const char* const kSqlNomeRegiaoUsuario;
extern const char* const kSqlEquipeUsuario;
extern const char* const kSqlAgenteEquipe;
extern const char* const kSqlAgenteEntidade;
extern const char* const kSqlVendaPadrao;
extern const char* const kSqlClienteEntidade;
extern const char* const kSqlPedidoClienteHoje;
extern const char* const kSqlUltimoBloqueio;
extern const char* const kSqlClienteDoAgente;
extern const char* const kSqlTabelaCliente;
extern const char* const kSqlCondicaoUnica;
extern const char* const kSqlEspeciesCliente;
extern const char* const kSqlEspeciePadraoUnica;
extern const char* const kSqlSecaoCliente;
extern const char* const kSqlTabelaDoRepresentante;
extern const char* const kSqlCondicaoDoCliente;
extern const char* const kSqlEspecieDoCliente;
extern const char* const kSqlEspecieDoRepresentante;
// The category among the representative's (0), the customer's (1) or
// either's (2, 3): its description; binds SEQUENCIAL_CATEGORIA_PEDIDO and
// CODIGO_REPRESENTANTE, CODIGO_CLIENTE or both.
[[nodiscard]] QString SqlCategoriaDaPessoa(int filtro);

// The look-ups.
extern const char* const kPesquisaEmpresa;
extern const char* const kPesquisaEquipe;
[[nodiscard]] QString PesquisaRegiao(bool todas);
[[nodiscard]] QString PesquisaAgenteEquipe(double codigoEquipe);
[[nodiscard]] QString PesquisaAgenteRegiao(double regiao, bool todas);
[[nodiscard]] QString PesquisaClienteRepresentante(double representante);
[[nodiscard]] QString PesquisaClienteRegiao(double representante, double regiao);
[[nodiscard]] QString PesquisaCategoria(int filtro, double representante, double cliente, double empresa);
[[nodiscard]] QString PesquisaTabelaPreco(double representante, double empresa);
[[nodiscard]] QString PesquisaCondicao(double cliente);
[[nodiscard]] QString PesquisaEspecie(bool doCliente, double cliente, double representante);
[[nodiscard]] QString PesquisaSecao(double cliente);

}  // namespace zelva::logistics
