#include "logistics/reinvoicing/PedidoDevolucaoRegras.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelva::logistics {
namespace {

// The database as one case sees it: every answer a check may ask for, the
// order it asked them in and how often the duplicate-day question came.
struct Banco final : ConsultasPedido {
    // The defaults are the answers that let a row through, so a case needs to change just the
    // answer it is about. A new question added to the checks needs a passing default here too, or
    // unrelated cases start to fail.
    bool hoje = false;
    bool continua = true;
    QString bloqueio;
    bool doRepresentante = true;
    QVariant regiaoCliente = 7;
    // The values are the team's key, its typed code and its description: an accepted row ends with
    // ID_EQUIPE_VENDA 31 and CODIGO_EQUIPE_VENDA 10.
    std::vector<EquipeVenda> equipes{{31, 10, QStringLiteral("Varejo SP")}};
    // Selects whose categories are checked and so which refusal text is given; 0, 1, 2 and 3 are
    // the known values.
    int filtro = 0;
    bool categoria = true;
    bool tabela = true;
    bool condicao = true;
    bool especieCliente = true;
    bool especieRepresentante = true;
    bool agente = true;
    bool clienteAgente = true;
    // With 0 the customer has no sections, and a section on the row is cleared instead of refused.
    int secoes = 0;
    bool secao = true;
    // Counts the calls of continuaMesmoDia, so a test can tell a question never asked from one
    // answered with yes.
    int perguntas = 0;
    // Keeps the team code the check passed in, since the answer itself does not depend on it.
    QVariant equipePedida;
    bool agenteDoUsuario = false;

    QVariant vendaPadrao(const QVariant&) override { return QStringLiteral("V"); }
    bool outroPedidoHoje(const QVariant&) override { return hoje; }
    bool continuaMesmoDia() override
    {
        ++perguntas;
        return continua;
    }
    QString ultimoBloqueio(const QVariant&) override { return bloqueio; }
    bool clienteDoRepresentante(const QVariant&, const QVariant&) override { return doRepresentante; }
    QVariant regiaoDoCliente(const QVariant&) override { return regiaoCliente; }
    std::vector<EquipeVenda> equipesDoUsuario(const QVariant& codigo) override
    {
        // The list is returned unfiltered whatever the code, so a case where the typed team is not
        // found has to empty equipes itself.
        equipePedida = codigo;
        return equipes;
    }
    int filtroCategoria(const QVariant&) override { return filtro; }
    bool categoriaValida(int, const LinhaPedido&) override { return categoria; }
    // The answer reveals the arguments: 7 when the check passes no company, 8 when it passes one,
    // as it does with decentralised price tables.
    QVariant tabelaPreco(const QVariant&, const QVariant& empresa) override { return empresa.isNull() ? 7 : 8; }
    bool tabelaDoRepresentante(const QVariant&, const QVariant&, const QVariant&) override { return tabela; }
    QVariant condicaoPagamento(const QVariant&) override { return 1; }
    bool condicaoAutorizada(const QVariant&, const QVariant&) override { return condicao; }
    bool especieDoCliente(const QVariant&, const QVariant&) override { return especieCliente; }
    bool especieDoRepresentante(const QVariant&, const QVariant&) override { return especieRepresentante; }
    bool agenteDaRegiao(const QVariant&, const QVariant&, bool doUsuario) override
    {
        // Records whether the check limited the agent to the user's own regions; the result is the
        // same either way.
        agenteDoUsuario = doUsuario;
        return agente;
    }
    bool clienteDoAgente(const QVariant&, const QVariant&) override { return clienteAgente; }
    int secoesDoCliente(const QVariant&) override { return secoes; }
    bool secaoDoCliente(const QVariant&, const QVariant&) override { return secao; }
};

// A new row with the fields a user types. Team, region, section and the looked-up keys stay null,
// so whatever they hold after the check was put there by the check.
LinhaPedido linhaNova()
{
    LinhaPedido l;
    l.novo = true;
    l.CODIGO_EMPRESA = 1;
    l.CODIGO_CLIENTE = 801;
    l.CODIGO_REPRESENTANTE = 51;
    l.NUMERO_TABELA = 70;
    l.CODIGO_CONDICAO_PAGAMENTO = 30;
    l.ID_ESPECIE_COBRANCA = 2;
    return l;
}

// Sales-team mode, "E", with the price-table button enabled, because a disabled button skips the
// price-table check. The user name is the one quoted in the team messages.
EditorPedido editorEquipes()
{
    EditorPedido e;
    e.vFiltro_digitacao_pedido = QStringLiteral("E");
    e.tabelaPrecoHabilitada = true;
    e.usuario = QStringLiteral("DEMO");
    return e;
}

// One scenario: prepara receives a passing row, editor and database and changes what the scenario
// needs before the check runs.
struct Caso {
    const char* que;
    std::function<void(LinhaPedido&, EditorPedido&, Banco&)> prepara;
    // Empty: the row passes.
    const char* mensagem;
};

// The fourteen checks in their order: the first refusal is the one told.
TEST(PedidoDevolucaoRegras, EachCheckRefusesWithItsMessage)
{
    const Caso casos[] = {
        {"a row every check lets through", [](LinhaPedido&, EditorPedido&, Banco&) {}, ""},
        {"a customer whose last block row is a block",
         [](LinhaPedido&, EditorPedido&, Banco& b) { b.bloqueio = QStringLiteral("B"); },
         "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"a last row that unblocked", [](LinhaPedido&, EditorPedido&, Banco& b) { b.bloqueio = QStringLiteral("D"); },
         ""},
        {"a customer of another representative",
         [](LinhaPedido&, EditorPedido&, Banco& b) { b.doRepresentante = false; },
         "Esse Cliente não é desse Representante!"},
        {"neither the row nor the customer have a region",
         [](LinhaPedido&, EditorPedido&, Banco& b) { b.regiaoCliente = QVariant(); },
         " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma "
         "região \r na tela de seleção de pedidos."},
        {"a user without sales teams", [](LinhaPedido&, EditorPedido&, Banco& b) { b.equipes.clear(); },
         "O usuário \"DEMO\" não possui permissão de cadastro de pedidos\nem nenhuma Equipe de Venda. Complemente o "
         "cadastro de Equipe de Vendas por usuários."},
        {"a user of two teams and none typed",
         [](LinhaPedido&, EditorPedido&, Banco& b) {
             // With two teams and no code typed, the check cannot pick one for the user as it does
             // when there is a single team.
             b.equipes.push_back({32, 20, QStringLiteral("Atacado")});
         },
         "O usuário \"DEMO\" possui permissão de cadastro de pedidos \nem várias Equipes de Vendas. Informe a Equipe "
         "de "
         "Vendas para continuar."},
        {"a typed team that is not the user's",
         [](LinhaPedido& l, EditorPedido&, Banco& b) {
             // The empty list stands for the lookup of code 99 finding nothing. It is the typed
             // code that selects this message; the same empty list without a code gives the one
             // about having no sales team.
             l.CODIGO_EQUIPE_VENDA = 99;
             b.equipes.clear();
         },
         "O usuário \"DEMO\" não possui permissão de cadastro de pedidos\nna Equipe de Venda informada ou a equipe de "
         "venda não existe.\n\nInforme uma Equipe de Venda válida!"},
        {"region mode asks for no team",
         [](LinhaPedido&, EditorPedido& e, Banco& b) {
             // The emptied team list would be refused in team mode, so passing here shows that
             // region mode never reaches that check.
             e.vFiltro_digitacao_pedido = QStringLiteral("R");
             b.equipes.clear();
         },
         ""},
        {"a category the representative lacks (filter 0)",
         [](LinhaPedido&, EditorPedido&, Banco& b) { b.categoria = false; },
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
        {"a category the customer lacks (filter 1)",
         [](LinhaPedido&, EditorPedido&, Banco& b) {
             // The refused answer is the same as under filter 0. The filter changes the wording
             // from Agente to Cliente, and 3 names both.
             b.filtro = 1;
             b.categoria = false;
         },
         "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"a category neither has (filter 3)",
         [](LinhaPedido&, EditorPedido&, Banco& b) {
             b.filtro = 3;
             b.categoria = false;
         },
         "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"a category filter the system does not know", [](LinhaPedido&, EditorPedido&, Banco& b) { b.filtro = 5; },
         "O filtro de categorias de pedido (5) dos parâmetros de venda da empresa não é conhecido: informe 0, 1, 2 ou "
         "3."},
        {"a price table of another representative", [](LinhaPedido&, EditorPedido&, Banco& b) { b.tabela = false; },
         "Essa Tabela de Preço não pertence a este Representante!"},
        {"the price table's button off skips its check",
         [](LinhaPedido&, EditorPedido& e, Banco& b) {
             // The table answer below would cause a refusal if the check ran, as the case before
             // this one shows.
             e.tabelaPrecoHabilitada = false;
             b.tabela = false;
         },
         ""},
        {"a condition the customer's situation refuses",
         [](LinhaPedido&, EditorPedido&, Banco& b) { b.condicao = false; },
         "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"a species not the customer's own",
         [](LinhaPedido&, EditorPedido& e, Banco& b) {
             // This setting turns the check towards the customer's own species. In the next case
             // it keeps its default, and the representative's species decides.
             e.especie_pagamento_cliente = 1;
             b.especieCliente = false;
         },
         "Essa Espécie de Pagamento não é autorizada para este Cliente!"},
        {"a species not the representative's",
         [](LinhaPedido&, EditorPedido&, Banco& b) { b.especieRepresentante = false; },
         "Essa Espécie de Pagamento não é desse Representante!"},
        {"an agent of another region, region mode",
         [](LinhaPedido&, EditorPedido& e, Banco& b) {
             // Region mode is needed for this refusal: the next case gives the same answer in team
             // mode and passes.
             e.vFiltro_digitacao_pedido = QStringLiteral("R");
             b.agente = false;
         },
         "Este não é um agente válido! "},
        {"the agent's region is not checked in team mode",
         [](LinhaPedido&, EditorPedido&, Banco& b) { b.agente = false; }, ""},
        {"a customer entity not of the agent", [](LinhaPedido&, EditorPedido&, Banco& b) { b.clienteAgente = false; },
         "Este Cliente não pertence ao Agente informado! "},
        {"a section the customer does not have",
         [](LinhaPedido& l, EditorPedido&, Banco& b) {
             // A count above 0 makes the section count for this customer, and the false answer
             // then refuses section 5. With a count of 0 the section would be dropped without a
             // message.
             b.secoes = 2;
             b.secao = false;
             l.ID_SECAO_COMERCIAL = 5;
         },
         "Seção inválida para o cliente informado !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Row, editor and database are made afresh for each case, because the check writes into
        // the row and Banco records what it was asked.
        LinhaPedido linha = linhaNova();
        EditorPedido editor = editorEquipes();
        Banco banco;
        c.prepara(linha, editor, banco);
        const std::optional<RecusaPedido> recusa = VerificaPedido(linha, editor, banco);
        // Passing is judged by the absence of a refusal and not by an empty text, since a refusal
        // may carry an empty message, as the No to the duplicate-day question does.
        if (*c.mensagem == '\0') {
            EXPECT_FALSE(recusa.has_value()) << recusa->mensagem.toStdString();
        } else {
            // The substitute text makes a row that passed by mistake show up in the failure output
            // as accepted.
            EXPECT_EQ(recusa ? recusa->mensagem.toStdString() : std::string("(aceito)"), std::string(c.mensagem));
        }
    }
}

TEST(PedidoDevolucaoRegras, AnAcceptedRowTakesTheKeysTheChecksFound)
{
    LinhaPedido linha = linhaNova();
    Banco banco;
    // The row is checked in place, and the expectations below read what the check wrote into it.
    ASSERT_FALSE(VerificaPedido(linha, editorEquipes(), banco).has_value());
    EXPECT_EQ(linha.FORMA_PEDIDO.toString(), QStringLiteral("V"));
    EXPECT_EQ(linha.SEQUENCIAL_REGIAO_VENDA.toInt(), 7);  // the customer's region
    EXPECT_EQ(linha.ID_EQUIPE_VENDA.toInt(), 31);         // the user's only team
    EXPECT_EQ(linha.CODIGO_EQUIPE_VENDA.toInt(), 10);
    EXPECT_EQ(linha.SEQUENCIAL_TABELA_PRECO.toInt(), 7);
    EXPECT_EQ(linha.SEQUENCIAL_CONDICAO_PAGAMENTO.toInt(), 1);

    LinhaPedido descentralizada = linhaNova();
    EditorPedido editor = editorEquipes();
    // Now the company goes into the table lookup, which Banco answers with 8 instead of 7.
    editor.tabela_preco_descentralizada = 1;
    ASSERT_FALSE(VerificaPedido(descentralizada, editor, banco).has_value());
    EXPECT_EQ(descentralizada.SEQUENCIAL_TABELA_PRECO.toInt(), 8);  // the company's table of that number

    LinhaPedido regiao = linhaNova();
    EditorPedido modoRegiao = editorEquipes();
    modoRegiao.vFiltro_digitacao_pedido = QStringLiteral("R");
    // A team key left from before must not survive in region mode, so one is set to be cleared.
    regiao.ID_EQUIPE_VENDA = 31;
    ASSERT_FALSE(VerificaPedido(regiao, modoRegiao, banco).has_value());
    EXPECT_TRUE(regiao.ID_EQUIPE_VENDA.isNull());  // no team outside team mode
    EXPECT_TRUE(banco.agenteDoUsuario);            // the user's regions, without VISUALIZAR_PEDIDOS
}

TEST(PedidoDevolucaoRegras, TheDuplicateDayQuestionIsForANewRowOnly)
{
    for (const bool novo : {true, false}) {
        SCOPED_TRACE(novo ? "new" : "changed");
        LinhaPedido linha = linhaNova();
        linha.novo = novo;
        Banco banco;
        // Another order exists today and the user would answer No. A changed row still passes,
        // because the question is not put at all.
        banco.hoje = true;
        banco.continua = false;
        const auto recusa = VerificaPedido(linha, editorEquipes(), banco);
        EXPECT_EQ(banco.perguntas, novo ? 1 : 0);
        EXPECT_EQ(recusa.has_value(), novo);
        if (recusa) {
            EXPECT_TRUE(recusa->mensagem.isEmpty());  // "No" says nothing more
        }
    }
}

TEST(PedidoDevolucaoRegras, ASectionStaysOnlyWhereTheCustomerHasIt)
{
    // None of the three rows is refused; what differs is whether the section is still there
    // afterwards. The section 5 of a customer without sections is removed silently, and the same 5
    // stays when the customer has sections and owns it.
    const struct {
        const char* que;
        int secoes;
        QVariant secao;
        bool fica;
    } casos[] = {
        {"a customer with sections, the order without", 2, QVariant(), false},
        {"a section set for a customer without sections", 0, 5, false},
        {"the customer's own section", 2, 5, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        LinhaPedido linha = linhaNova();
        linha.ID_SECAO_COMERCIAL = c.secao;
        Banco banco;
        banco.secoes = c.secoes;
        ASSERT_FALSE(VerificaPedido(linha, editorEquipes(), banco).has_value());
        // The section is compared after the check, so a true fica also shows that an accepted
        // section is left alone.
        EXPECT_EQ(!linha.ID_SECAO_COMERCIAL.isNull(), c.fica);
    }
}

TEST(PedidoDevolucaoRegras, ATeamTypedIsAskedForAndRefusedWithTheFocusOnIt)
{
    LinhaPedido linha = linhaNova();
    linha.CODIGO_EQUIPE_VENDA = 10;
    Banco banco;
    ASSERT_FALSE(VerificaPedido(linha, editorEquipes(), banco).has_value());
    // The typed code goes into the lookup, and the description found comes back on the row.
    EXPECT_EQ(banco.equipePedida.toInt(), 10);
    EXPECT_EQ(linha.DESCRICAO_EQUIPE_VENDA.toString(), QStringLiteral("Varejo SP"));
    // The same row goes through again with the description of the first pass on it. The refusal
    // shows that the team is looked up anew each time and that an earlier success does not count.
    banco.equipes.clear();
    const auto recusa = VerificaPedido(linha, editorEquipes(), banco);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_TRUE(recusa->focoEquipe);
    EXPECT_EQ(recusa->tipo, TipoAviso::Informacao);
}

}  // namespace
}  // namespace zelva::logistics
