#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

namespace zelva::logistics {

// How a refusal is told: the kind of its message box.
enum class TipoAviso { Informacao, Erro, Atencao };

// A refusal of the order checks: its message, its kind, and whether the
// sales-team field takes the focus.
struct RecusaPedido {
    QString mensagem;
    TipoAviso tipo = TipoAviso::Erro;
    bool focoEquipe = false;
};

// One of the database user's sales teams.
struct EquipeVenda {
    QVariant id;
    QVariant codigo;
    QString descricao;
};

// The columns of the order row the checks read and write.
struct LinhaPedido {
    bool novo = false;
    QVariant CODIGO_EMPRESA;
    QVariant CODIGO_CLIENTE;
    QVariant CODIGO_REPRESENTANTE;
    QVariant CODIGO_ENTIDADE_CLIENTE;
    QVariant CODIGO_ENTIDADE_REPRESENTANTE;
    QVariant SEQUENCIAL_CATEGORIA_PEDIDO;
    QVariant NUMERO_TABELA;
    QVariant CODIGO_CONDICAO_PAGAMENTO;
    QVariant ID_ESPECIE_COBRANCA;
    QVariant ID_SECAO_COMERCIAL;
    // Written by the checks.
    QVariant FORMA_PEDIDO;
    QVariant SEQUENCIAL_REGIAO_VENDA;
    QVariant ID_EQUIPE_VENDA;
    QVariant CODIGO_EQUIPE_VENDA;
    QVariant DESCRICAO_EQUIPE_VENDA;
    QVariant SEQUENCIAL_TABELA_PRECO;
    QVariant SEQUENCIAL_CONDICAO_PAGAMENTO;
};

// What the editor holds that the checks read.
struct EditorPedido {
    QString vFiltro_digitacao_pedido;    // "E" sales teams, "R" sales regions
    int especie_pagamento_cliente = 0;   // the customer's own collection species
    bool tabelaPrecoHabilitada = false;  // the price-table button is enabled
    int VISUALIZAR_PEDIDOS = 0;          // the user sees every region
    int tabela_preco_descentralizada = 0;
    QString usuario;  // the database user
};

// What the checks ask of the database (and of the user), one question a
// call, so that they run against fakes.
class ConsultasPedido {
public:
    virtual ~ConsultasPedido() = default;
    [[nodiscard]] virtual QVariant vendaPadrao(const QVariant& representante) = 0;
    [[nodiscard]] virtual bool outroPedidoHoje(const QVariant& cliente) = 0;
    // "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"
    [[nodiscard]] virtual bool continuaMesmoDia() = 0;
    // TIPO of the customer's latest block history row; empty without one.
    [[nodiscard]] virtual QString ultimoBloqueio(const QVariant& cliente) = 0;
    [[nodiscard]] virtual bool clienteDoRepresentante(const QVariant& cliente, const QVariant& representante) = 0;
    [[nodiscard]] virtual QVariant regiaoDoCliente(const QVariant& cliente) = 0;
    // The user's sales teams, only the one of the code given when it is set.
    [[nodiscard]] virtual std::vector<EquipeVenda> equipesDoUsuario(const QVariant& codigo) = 0;
    [[nodiscard]] virtual int filtroCategoria(const QVariant& empresa) = 0;
    [[nodiscard]] virtual bool categoriaValida(int filtro, const LinhaPedido& linha) = 0;
    // The key of the price table of that number (of the company, or of any
    // when empresa is null); null when none.
    [[nodiscard]] virtual QVariant tabelaPreco(const QVariant& numero, const QVariant& empresa) = 0;
    [[nodiscard]] virtual bool tabelaDoRepresentante(const QVariant& tabela, const QVariant& representante,
                                                     const QVariant& empresa) = 0;
    [[nodiscard]] virtual QVariant condicaoPagamento(const QVariant& codigo) = 0;
    [[nodiscard]] virtual bool condicaoAutorizada(const QVariant& condicao, const QVariant& cliente) = 0;
    [[nodiscard]] virtual bool especieDoCliente(const QVariant& especie, const QVariant& cliente) = 0;
    [[nodiscard]] virtual bool especieDoRepresentante(const QVariant& especie, const QVariant& representante) = 0;
    // The representative entity sells in the region (in one of the user's
    // regions when doUsuario).
    [[nodiscard]] virtual bool agenteDaRegiao(const QVariant& entidade, const QVariant& regiao, bool doUsuario) = 0;
    [[nodiscard]] virtual bool clienteDoAgente(const QVariant& entidadeCliente, const QVariant& representante) = 0;
    [[nodiscard]] virtual int secoesDoCliente(const QVariant& cliente) = 0;
    [[nodiscard]] virtual bool secaoDoCliente(const QVariant& secao, const QVariant& cliente) = 0;
};

// The checks an order row passes before it is posted, in their order: the
// first refusal ends them (nullopt: the row may be posted). They fill the
// sale kind, the region, the team, the price table's and the condition's
// keys and clear a section the customer does not have. A refusal by the
// duplicate-day question carries no message.
[[nodiscard]] std::optional<RecusaPedido> VerificaPedido(LinhaPedido& linha, const EditorPedido& editor,
                                                         ConsultasPedido& consultas);

// A text that is a number ("0" is one) or empty: the codes the checks
// test for being set.
[[nodiscard]] bool Informado(const QVariant& valor);

}  // namespace zelva::logistics
