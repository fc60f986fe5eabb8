/*
 * Decides whether an order row may be posted, and completes the row on the way. VerificaPedido
 * puts a fixed chain of questions to ConsultasPedido and returns at the first refusal; the sales
 * team and the category are two links of that chain. Values found early feed later questions: the
 * region read for the customer is the one the agent is tested against, and the keys looked up for
 * the price table and the payment condition are tested right after. The row is changed in place,
 * so a refused row keeps what the earlier steps wrote.
 */
#include "logistics/reinvoicing/PedidoDevolucaoRegras.h"

namespace zelva::logistics {

namespace {

// The texts are narrow literals with accented letters, so they are decoded as UTF-8; read as
// Latin-1 they would show garbled.
RecusaPedido recusa(const char* texto, TipoAviso tipo, bool focoEquipe = false)
{
    return {QString::fromUtf8(texto), tipo, focoEquipe};
}

QString usuarioEntreAspas(const EditorPedido& editor)
{
    return QStringLiteral("O usuário \"") + editor.usuario + QStringLiteral("\" ");
}

// The sales team of a row in team mode: the one typed, when the user has it,
// or the user's only one.
std::optional<RecusaPedido> equipe(LinhaPedido& linha, const EditorPedido& editor, ConsultasPedido& consultas)
{
    // Outside team mode only the key is cleared. The code and description stay in the row, but
    // neither the insert nor the update writes them.
    if (editor.vFiltro_digitacao_pedido != QLatin1String("E")) {
        linha.ID_EQUIPE_VENDA = QVariant();
        return std::nullopt;
    }
    if (Informado(linha.CODIGO_EQUIPE_VENDA)) {
        // Asking with the typed code makes one empty answer cover both an unknown team and one the
        // user is not in, hence the double wording of the message.
        const std::vector<EquipeVenda> equipes = consultas.equipesDoUsuario(linha.CODIGO_EQUIPE_VENDA);
        if (equipes.empty())
            return RecusaPedido{usuarioEntreAspas(editor)
                                    + QStringLiteral("não possui permissão de cadastro de pedidos\n"
                                                     "na Equipe de Venda informada ou a equipe de venda não existe."
                                                     "\n\nInforme uma Equipe de Venda válida!"),
                                TipoAviso::Informacao, true};
        linha.ID_EQUIPE_VENDA = equipes.front().id;
        linha.DESCRICAO_EQUIPE_VENDA = equipes.front().descricao;
        return std::nullopt;
    }
    // A null code asks for all of the user's teams: none refuses, one is taken without asking, two
    // or more need a choice.
    const std::vector<EquipeVenda> equipes = consultas.equipesDoUsuario(QVariant());
    // No focus on the team field here: with no team at all, a typed code would be refused as well.
    if (equipes.empty())
        return RecusaPedido{usuarioEntreAspas(editor)
                                + QStringLiteral("não possui permissão de cadastro de pedidos\nem nenhuma Equipe de "
                                                 "Venda. Complemente o cadastro de Equipe de Vendas por usuários."),
                            TipoAviso::Informacao};
    if (equipes.size() > 1)
        return RecusaPedido{usuarioEntreAspas(editor)
                                + QStringLiteral("possui permissão de cadastro de pedidos \nem várias Equipes de "
                                                 "Vendas. Informe a Equipe de Vendas para continuar."),
                            TipoAviso::Informacao, true};
    linha.ID_EQUIPE_VENDA = equipes.front().id;
    linha.CODIGO_EQUIPE_VENDA = equipes.front().codigo;
    linha.DESCRICAO_EQUIPE_VENDA = equipes.front().descricao;
    return std::nullopt;
}

std::optional<RecusaPedido> categoria(const LinhaPedido& linha, ConsultasPedido& consultas)
{
    const int filtro = consultas.filtroCategoria(linha.CODIGO_EMPRESA);
    // Checked before the category is looked up, so categoriaValida receives only 0 to 3. A
    // parameter of 4 is refused with "(4)" in the message.
    if (filtro < 0 || filtro > 3)
        return RecusaPedido{QStringLiteral("O filtro de categorias de pedido (%1) dos parâmetros de venda da empresa "
                                           "não é conhecido: informe 0, 1, 2 ou 3.")
                                .arg(filtro),
                            TipoAviso::Informacao};
    if (consultas.categoriaValida(filtro, linha))
        return std::nullopt;
    if (filtro == 0)
        return recusa("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!",
                      TipoAviso::Informacao);
    if (filtro == 1)
        return recusa("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!",
                      TipoAviso::Informacao);
    // Filters 2 and 3 share this text.
    return recusa("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!",
                  TipoAviso::Informacao);
}

}  // namespace

bool Informado(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return false;
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return false;
    bool numero = false;
    const double v = texto.toDouble(&numero);
    // The flag is needed because a failed conversion also yields 0: "ABC" counts as set, while
    // "0", " 0 " and "0.00" do not.
    return !numero || v != 0;
}

std::optional<RecusaPedido> VerificaPedido(LinhaPedido& linha, const EditorPedido& editor, ConsultasPedido& consultas)
{
    linha.FORMA_PEDIDO = consultas.vendaPadrao(linha.CODIGO_REPRESENTANTE);
    // The user is asked only for a new row whose customer already has an order today; the short
    // circuit keeps edits free of the question.
    if (linha.novo && consultas.outroPedidoHoje(linha.CODIGO_CLIENTE) && !consultas.continuaMesmoDia())
        return RecusaPedido{};
    if (consultas.ultimoBloqueio(linha.CODIGO_CLIENTE) == QLatin1String("B"))
        return recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", TipoAviso::Erro);
    if (!consultas.clienteDoRepresentante(linha.CODIGO_CLIENTE, linha.CODIGO_REPRESENTANTE))
        return recusa("Esse Cliente não é desse Representante!", TipoAviso::Erro);
    // A region of 0 counts as missing too, so it is replaced by the customer's own.
    if (!Informado(linha.SEQUENCIAL_REGIAO_VENDA)) {
        linha.SEQUENCIAL_REGIAO_VENDA = consultas.regiaoDoCliente(linha.CODIGO_CLIENTE);
        if (linha.SEQUENCIAL_REGIAO_VENDA.isNull())
            return recusa(
                " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o "
                "cliente ou informe uma região \r na tela de seleção de pedidos.",
                TipoAviso::Informacao);
    }
    if (auto r = equipe(linha, editor, consultas))
        return r;
    if (auto r = categoria(linha, consultas))
        return r;
    // A null company widens both price-table questions below to any company.
    const QVariant empresaDaTabela = editor.tabela_preco_descentralizada == 1 ? linha.CODIGO_EMPRESA : QVariant();
    linha.SEQUENCIAL_TABELA_PRECO = consultas.tabelaPreco(linha.NUMERO_TABELA, empresaDaTabela);
    if (editor.tabelaPrecoHabilitada
        && !consultas.tabelaDoRepresentante(linha.SEQUENCIAL_TABELA_PRECO, linha.CODIGO_REPRESENTANTE, empresaDaTabela))
        return recusa("Essa Tabela de Preço não pertence a este Representante!", TipoAviso::Erro);
    linha.SEQUENCIAL_CONDICAO_PAGAMENTO = consultas.condicaoPagamento(linha.CODIGO_CONDICAO_PAGAMENTO);
    if (!consultas.condicaoAutorizada(linha.SEQUENCIAL_CONDICAO_PAGAMENTO, linha.CODIGO_CLIENTE))
        return recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", TipoAviso::Erro);
    if (editor.especie_pagamento_cliente != 0) {
        if (!consultas.especieDoCliente(linha.ID_ESPECIE_COBRANCA, linha.CODIGO_CLIENTE))
            return recusa("Essa Espécie de Pagamento não é autorizada para este Cliente!", TipoAviso::Erro);
    } else if (!consultas.especieDoRepresentante(linha.ID_ESPECIE_COBRANCA, linha.CODIGO_REPRESENTANTE)) {
        return recusa("Essa Espécie de Pagamento não é desse Representante!", TipoAviso::Erro);
    }
    // Must follow the region step, since it reads the region that step may have filled.
    if (editor.vFiltro_digitacao_pedido == QLatin1String("R")
        && !consultas.agenteDaRegiao(linha.CODIGO_ENTIDADE_REPRESENTANTE, linha.SEQUENCIAL_REGIAO_VENDA,
                                     editor.VISUALIZAR_PEDIDOS == 0))
        return recusa("Este não é um agente válido! ", TipoAviso::Informacao);
    if (!consultas.clienteDoAgente(linha.CODIGO_ENTIDADE_CLIENTE, linha.CODIGO_REPRESENTANTE))
        return recusa("Este Cliente não pertence ao Agente informado! ", TipoAviso::Informacao);
    const bool temSecao = !linha.ID_SECAO_COMERCIAL.isNull() && Informado(linha.ID_SECAO_COMERCIAL);
    // A section is tested only if the customer has some and one was given. With no sections for
    // the customer, a typed 7 is cleared, not refused; a 0 is cleared in either case.
    if (consultas.secoesDoCliente(linha.CODIGO_CLIENTE) > 0 && temSecao) {
        if (!consultas.secaoDoCliente(linha.ID_SECAO_COMERCIAL, linha.CODIGO_CLIENTE))
            return recusa("Seção inválida para o cliente informado !", TipoAviso::Erro);
    } else {
        linha.ID_SECAO_COMERCIAL = QVariant();
    }
    return std::nullopt;
}

}  // namespace zelva::logistics
