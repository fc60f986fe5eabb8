/*
 * Holds the employee permission tables as constant data and hands them out as read-only views, so
 * a right is added or changed by editing a row here rather than logic. Check-box flags,
 * radio-group modes and flags without a control sit in three separate arrays, and a fourth names
 * flags that depend on another flag. PadroesPermissao walks the first three in turn to build one
 * list of column and default for a new employee row. The tables are linked by column and page text
 * alone, so a spelling must match wherever it is repeated. Nothing here changes at run time.
 */
#include "entities/roles/FuncionarioPermissoes.h"

namespace zelva {
namespace {

// clang-format off
const PermissaoFuncionario kPermissoes[] = {
    {"Vendas", "Visualizar todas as Regiões de venda", "VISUALIZAR_REGIOES", "0"},
    {"Vendas", "Permite Liberar Venda", "LIBERAR_VENDA", "0"},
    {"Vendas", "Permite Liberar Desconto", "LIBERAR_DESCONTO", "0"},
    {"Vendas", "Permite Visualizar Pedidos de todas Regiões de Venda", "VISUALIZAR_PEDIDOS", "0"},
    {"Vendas", "Permite Alterar os Pedidos enviados para a Expedição", "ALTERAR_PEDIDOS", "0"},
    {"Vendas", "Permite Desbloquear Tabela Preço", "DESBLOQUEIO_TABELA_PRECO", "0"},
    {"Vendas", "Permite Cancelar Pedidos/Notas", "CANCELAR_PEDIDO", "0"},
    {"Vendas", "Permite Alterar Região de Venda", "ALTERAR_REGIAO_VENDA", "0"},
    {"Vendas", "Permite ver Observação de Sigilo no Pedido", "OBSERVACAO_SIGILOSA", "0"},
    {"Vendas", "Permite Visualizar Comissão", "PERMITE_VISUALIZAR_COMISSAO", "0"},
    {"Vendas", "Permite Visualizar Tipo Frete Pedido", "VISUALIZA_FRETE_PEDIDO", "0"},
    {"Vendas", "Permite Visualizar Percentual do Limite do Pedido", "VISUALIZA_PERC_LIMITE_PEDIDO", "0"},
    {"Vendas", "Permite Alterar Pedido Aprovado", "ALTERA_PEDIDO_APROVADO", "0"},
    {"Vendas", "Permitir Desativar Validação da Ordem Venda", "PERMITE_DESATIVAR_VALIDACAO", "0"},
    {"Vendas", "Visualizar Pedidos somente do Usuário", "VISUALIZA_PEDIDOS_USUARIO", "1"},
    {"Vendas", "Permitir Liberar Pedidos Sem Consulta de Sintegra ", "LIBERA_PEDIDO_SEM_SINTEGRA", "0"},
    {"Vendas", "Permite Alterar / Incluir Agentes de Vendas nos Clientes", "PERMITE_INCLUIR_AGENTE", "1"},
    {"Vendas", "Permite incluir Cliente Inadimplente na montagem de Romaneio", "PERMITE_CLIENTE_DEV_ROMANEIO", "0"},
    {"Vendas", "Permite Liberar Carregamento com Peso Divergente", "LIBERA_CARREGAMENTO_DIVERGENTE", "0"},
    {"Vendas", "Permite Liberar Carregamento com Carga Superior a Capacidade do Veículo", "PERMITE_LIBERAR_CARGA_EXP", "0"},
    {"Vendas", "Permite Liberar Preços Fora da Faixa de Liberação (Sujeito a Aprovação do Pedido)", "PERMITE_PREC_FORA_FX_LIBERACAO", "0"},
    {"Vendas", "Permite Liberar Preço de Venda", "PERMITE_LIBERAR_PRECO_VENDA", "0"},
    {"Vendas", "Permite Reabrir Pedido", "PERMITE_REABRIR_PEDIDO", "1"},
    {"Vendas", "Permite gerar Romaneio através das telas de Digitação de Pedido", "PERMITE_GERAR_ROM_TELA_PEDIDO", "1"},
    {"Vendas", "Permite Desativar Cota de Faturamento", "PERMITE_DESATIVAR_COTA", "0"},
    {"Vendas", "Validar Disponibilidade de Estoque na Digitação do Pedido", "VERIFICA_ESTOQUE", "0"},
    {"Financeiro", "Visualizar Todos Títulos a Pagar", "VISUALIZAR_TITULO_PAGAR", "0"},
    {"Financeiro", "Visualizar Todos Títulos a Receber", "VISUALIZAR_TITULO_RECEBER", "0"},
    {"Financeiro", "Alterar Títulos", "ALTERAR_TITULO", "0"},
    {"Financeiro", "Alterar Parâmetros Financeiros", "ALTERAR_PARAMETRO_FINANCEIRO", "0"},
    {"Financeiro", "Permite aprovar Títulos a Pagar", "APROVACAO_PAGAMENTO", "0"},
    {"Financeiro", "Cancelar Visto e Aprovação de Títulos a Pagar, Instruções e Movimentos Bancários ", "LIBERA_TITULO_APROVACAO", "0"},
    {"Financeiro", "Permite Liberar Bloqueios", "LIBERAR_BLOQUEIOS", "0"},
    {"Financeiro", "Permite Alterar Vencimento de Movimentação Bancária de Pagamentos", "ALTERAR_MOVIMENTO_BANCARIO", "0"},
    {"Financeiro", "Permite Alterar Data Base na Liquidação de Títulos", "ALTERAR_DATA_BASE_LIQUIDACAO", "0"},
    {"Financeiro", "Permite Alterar Distribuição em Títulos Vistados e Aprovados", "ALTERAR_DISTRIBUICAO", "0"},
    {"Financeiro", "Permite Desfazer Remessa Bancária", "PERMITE_DESFAZER_REMESSA_BANC", "0"},
    {"Financeiro", "Permite Excluir Instruções de Títulos a Receber", "PERMITE_EXCLUIR_INSTRUCOES", "0"},
    {"Financeiro", "Permite Excluir Ocorrências de Títulos a Pagar", "PERMITE_EXCLUIR_OCORRENCIA", "0"},
    {"Financeiro", "Permite Alterar / Excluir Distribuição Financeira de Títulos a Pagar", "PERMITE_EXCLUIR_DISTRIB_FIN", "0"},
    {"Financeiro", "Permite Alterar Conta Contábil/Objeto Custo de Movimentação Bancária", "PERMITE_ALTERAR_CONTA_BANCARIO", "0"},
    {"Financeiro", "Permite Cancelar Liquidação/Devolução Títulos e Cheques", "CANCELAR_LIQUIDACAO", "0"},
    {"Financeiro", "Permite Alterar Parâmetros Crédito/Bloqueio", "AJUSTAR_LIMITE_CLIENTE", "0"},
    {"Financeiro", "Permite Ajustar Limite de Crédito Congelado", "PERM_AJUSTAR_LIMITE_CONGELADO", "0"},
    {"Financeiro", "Permite Bloquear/Desbloquear Clientes Manualmente", "PERMITE_BLOQ_MANUAL_CLIENTE", "0"},
    {"Estoque", "Liberar Expedição", "LIBERAR_EXPEDICAO", "0"},
    {"Estoque", "Excluir Requisições Atendidas", "EXCLUIR_REQUISICAO", "0"},
    {"Estoque", "Permite Expedição Manual", "PERMITE_EXPEDICAO_MANUAL", "0"},
    {"Estoque", "Permite Visualizar o Peso do Conta Corrente Produto", "VISUALIZA_PESO_CONTA_CORRENTE", "0"},
    {"Estoque", "Permite Alteração no Conta Corrente Produto", "PERMITE_ALTERAR_CONTA_CORRENTE", "0"},
    {"Estoque", "Visualiza Critério Expedição", "VISUALIZA_CRITERIO_EXPEDICAO", "0"},
    {"Estoque", "Permite Alterar Empenho na Solicitação Compra", "ALTERAR_EMPENHO_SOLICIT_COMPRA", "0"},
    {"Estoque", "Permite Prorrogar Entrega / Vencimento de Ordens de Compra já Aprovadas", "PERMITE_PRORROGAR_ENTR_VENC", "0"},
    {"Estoque", "Permite Alterar Conta Contábil/Objeto Custo de Requisições Atendidas", "PERMITE_ALTERAR_REQUISICAO", "0"},
    {"Estoque", "Permite Requisitar Todos  os  Produtos de um Almoxarifado numa Única Operação", "REQ_TODOS_PROD_ALMOXARIFADO", "0"},
    {"Estoque", "Permite Efetuar Estorno na Expedição", "PERMITE_ESTORNO_EXPEDICAO", "0"},
    {"Estoque", "Permite Reabrir Requisição de Produtos", "PERMITE_REABRIR_REQ_PRODUTO", "1"},
    {"Estoque", "Permitir Estornar Fechamento da Expedição", "PERMITE_ESTORNO_FECH_EXPEDICAO", "0"},
    {"Estoque", "Permite Código Barras Manual - Expedição", "CODBAR_MANUAL_EXPEDICAO", "0"},
    {"Estoque", "Permite Código Barras Manual - Recepção Física de Devolução", "CODBAR_MANUAL_DEV_FISICA", "0"},
    {"Estoque", "Liberar requisições bloqueadas por erro de Leitura de Código de Barras na Saída de Materiais", "LIBERAR_REQUISICAO_BLOQUEADA", "0"},
    {"Produção", "Imprimir Etiqueta Desossa ", "IMPRIMIR_ETIQUETA_DESOSSA", "0"},
    {"Produção", "Imprimir Etiqueta Miúdos ", "IMPRIMIR_ETIQUETA_MIUDOS", "0"},
    {"Produção", "Imprimir Etiqueta Tendal", "IMPRIMIR_ETIQUETA_TENDAL", "0"},
    {"Produção", "Utiliza Peso Padrão", "UTILIZA_PESO_PADRAO", "0"},
    {"Produção", "Permite Encerrrar Ordem Produção", "ENCERRAR_ORDEM_PRODUCAO", "0"},
    {"Produção", "Permite Alterar Taras dos Produtos no Cadastro", "PERMITE_ALTERAR_TARA_PRODUTO", "0"},
    {"Produção", "Permite Pesagem Desossa Manual", "PERMITE_PESAGEM_DESOSSA_MANUAL", "0"},
    {"Produção", "Imprimir Etiqueta Embutidos", "IMPRIMIR_ETIQUETA_EMBUTIDOS", "0"},
    {"Produção", "Permite Pesagem Quarteio Manual", "PERMITE_PESAGEM_QUARTEIO_MAN", "0"},
    {"Produção", "Imprimir Etiqueta Industrializados", "IMPRIMIR_ETIQ_INDUSTRIALIZADO", "0"},
    {"Produção", "Permitir Pesagem Desossa Automática", "PERMITIR_PESAGEM_DESOSSA_AUT", "0"},
    {"Produção", "Permite Reimpressão de Etiquetas", "PERMITE_REIMPRESSAO_ETIQUETAS", "0"},
    {"Produção", "Permite Imprimir Etiquetas no Consulta Rastreabilidade ", "PERMITE_IMP_ETQ_MAN_BRINCO", "0"},
    {"Produção", "Leitor/Balança", "PESAGEM_DESOSSA_LEITOR", "0"},
    {"Produção", "Manual", "PESAGEM_DESOSSA_MANUAL", "0"},
    {"Produção", "Permite Pesagem Produto Manual", "PESAGEM_PRODUTO_MANUAL", "0"},
    {"Produção", "Permite Alterar Data Impressão Etiqueta", "PERMITE_ALTERAR_DATA_IMPRESSA", "1"},
    {"Produção", "Permite Alterar Lote Impressão Etiqueta", "PERMITE_ALTERAR_LOTE_IMP_EQTA", "0"},
    {"Produção", "Solicita Senha na Alteração do Lote Impressão Etiqueta", "SOLICITA_SENHA_ALTERA_LOTE", "0"},
    {"Produção", "Permite Impressão 2a via Etiquetas", "PERMITE_IMPRESSAO_2_VIA", "0"},
    {"Produção", "Permite Montar Pallet Misto", "PERMITE_MONTAR_PALLET_MISTO", "0"},
    {"Produção", "Permite digitação manual de Crachá na Classificação Final Abate", "PERMITE_DIGIT_MANUAL_CRACHA", "0"},
    {"Produção", "Permite digitação manual da caixa na Tela de Endereçamento de Caixa", "PERMITE_ENDERECAMENTO_MANUAL", "0"},
    {"Produção", "Permite Reorganizar / Desfazer Sequência de Abate na Consulta de Rastreabilidade", "PERMITE_REORGANIZAR_SEQ_ABATE", "0"},
    {"Patrimônio", "Visualiza Bens ", "VISUALIZA_BENS_PATRIMONIAIS", "0"},
    {"Patrimônio", "Visualiza Equipamentos", "VISUALIZA_BENS_EQUIPAMENTOS", "0"},
    {"Patrimônio", "Visualiza Veículos", "VISUALIZA_BENS_VEICULOS", "0"},
    {"Folha Pagamento", "Permite Cancelar Cálculos Folha Pagamento", "PERMITE_CANCELAR_CALCULO_RH", "0"},
    {"NFe", "Permite Alterar Parâmetros NFe", "PERMITE_ALTERAR_PARAMETROS_NFE", "0"},
    {"NFe", "Permite Operacões Emissor Nfe", "PERMITE_OPERACAO_EMISSOR_NFE", "0"},
    {"NFe", "Visualizar Documentos Antes de Imprimir", "MODO_EMISSAO_DOCUMENTO_EDOC", "I", "V;I"},
    {"NFe", "Alterar Notas Saída", "ALTERAR_NOTA_SAIDA", "0"},
    {"NFe", "Alterar Valores de Notas", "ALTERAR_VALOR_NOTA", "0"},
    {"CTe", "Permite Faturar CTe", "CTE_PERMITIR_FATURAR", "1"},
    {"Matéria-Prima", "Permite Visualizar Lote Abate na Ordem de Compra", "PERMISSAO_ORDEM_COMPRA_GADO", "0"},
    {"Matéria-Prima", "Liberar Acerto", "LIBERAR_ACERTO", "0"},
    {"Matéria-Prima", "Imprimir Pesagem de Carcaça", "IMPRIMIR_PESAGEM_CARCACA", "0"},
    {"Matéria-Prima", "Permite Liberar Pesagem Carcaça", "PERMITE_LIBERAR_PES_CARCACA", "0"},
    {"Matéria-Prima", "Permite Consultar Dados da Rastreabilidade", "VISUALIZA_RASTREABILIDADE", "0"},
    {"Matéria-Prima", "Permite alterar Preços do Lote", "PERMITE_ALTERAR_PRECOS_LOTE", "0"},
    {"Matéria-Prima", "Permite Acompanhar peso Abate", "PERMITE_ACOMPANHAR_PESO_ABATE", "0"},
    {"Matéria-Prima", "Permite Bloquear / Desbloquear Propriedade Rural", "PERMITE_BLOQUEAR_PROPRIEDADE", "0"},
    {"Matéria-Prima", "Permite Alterar Bônus Fidelidade/Qualidade", "ALTERAR_PROGRAMA_BONUS", "0"},
    {"Matéria-Prima", "Permite Pesagem Manual no Recebimento de Animais", "PERMITE_PESOMANUAL_RECEBIMENTO", "0"},
    {"Matéria-Prima", "Permite Recepcionar Espécie não Negociada na Ordem de Compra", "PERMITE_RECEPCIONAR_ESPECIE", "0"},
    {"Matéria-Prima", "Permite Alterar Preço e Prazo Negociado na Ordem de Compra de Animais", "ALTERAR_VALOR_NEGOCIADO", "0"},
    {"Matéria-Prima", "Permite Cancelar Ordem Compra de Animais", "CANCELAR_ORDEM_COMPRA_GADO", "1"},
    {"Matéria-Prima", "Permite alterar Tabela de Desconto Negociada na Compra de Animais", "ALTERA_TAB_DESCONTO_GADO", "0"},
    {"Matéria-Prima", "Permite dar Baixa Manualmente nas Carcaças que não Foram Pesadas no Quarteio", "PERMITE_BAIXA_CARCACA_MANUAL", "0"},
    {"Matéria-Prima", "Permite Desfazer Fechamento de Frete de Compra de Matéria-Prima", "PERMITE_DESFAZER_FRETE_GADO", "0"},
    {"Matéria-Prima", "Permite Alterar KM Negociado no Fechamento de Frete", "PERMITE_ALTERAR_KM_NEGOCIADO", "1"},
    {"Matéria-Prima", "Permite Desativar Pistola Serial para Tipificação de Carcaças", "PERMITE_DESATIVAR_PISTOLA_AUT", "0"},
    {"Matéria-Prima", "Permite Encerrar Lote no acompanhamento da Pesagem Abate", "PERMITE_ENCER_LOTE_ACOMP_ABATE", "0"},
    {"Matéria-Prima", "Permite Registrar ou Excluir Pesagem de Feto Manualmente", "PERMITE_PESAGEM_FETO_MANUAL", "0"},
    {"Outros", "Permite pesagem manual na Recepção de Produtos", "PESO_MANUAL", "0"},
    {"Outros", "Obrigatório digitação do número da caixa", "OBRIGA_NUMERO_CAIXA_RECEPCAO", "0"},
    {"Outros", "Alterar Lançamentos Contábeis", "ALTERAR_LANCAMENTO_CONTABIL", "0"},
    {"Outros", "Imprime Recepção de Produtos", "IMPRIME_RECEPCAO_PRODUTO", "0"},
    {"Outros", "Requisitar Materiais que não atingiram a Durabilidade", "LIBERAR_REQUISICAO_EPI", "0"},
    {"Outros", "Permite Encerrar Item na Expedição Produtos", "ENCERRAR_ITEM_EXPEDICAO", "0"},
    {"Outros", "Permitir Pesagem Automática na Recepção de Produtos", "PERMITIR_PESAGEM_RECEPCAO_AUT", "0"},
    {"Outros", "Permite Estornar Pesagem/Leitura na Recepção de Produtos ", "PERMITE_ESTORNAR_RECEPCAO", "0"},
    {"Outros", "Permite Efetivar Pré Cadastro de Entidade", "PERMITE_EFETIVAR_PRE_CAD_ENTID", "0"},
    {"Outros", "Permite efetuar ajustes no Fechamento da Recepção de Devolução para valores acima da tolerância", "PERMITE_AJUSTE_TOLERANCIA", "0"},
    {"Outros", "Permite Encerrar Romaneio na Expedição Produtos", "PERMITE_ENCERRAR_ROMANEIO_EXP", "0"},
    {"Outros", "Permite Informar Quantidade de Ganchos no Romaneio", "PERMITE_INF_QTDE_GANCHOS_ROMAN", "1"},
    {"Outros", "Permite Informar Quantidade de Pallet no Romaneio", "PERMITE_INF_QTDE_PALLET_ROMAN", "1"},
    {"Outros", "Permite Inativar Entidade", "PERMITE_BLOQUEAR_ENTIDADE", "0"},
    {"Outros", "Permite Ativar Entidade", "PERMITE_DESBLOQUEAR_ENTIDADE", "0"},
    {"Outros", "Permite Desfazer Devolução", "PERMITE_DESFAZER_DEV_PEDIDO", "0"},
    {"Outros", "Permite Fechamento Frete Vendas", "PERMITE_FECHAMENTO_FRETE_VENDA", "0"},
    {"Outros", "Permite Alterar Tabela de Pauta", "PERMITE_ALTERAR_TABELA_PAUTA", "0"},
    {"Outros", "Permitir Alterar Valores Devolução Notas Saída", "ALTERAR_VALOR_DEV_NF_SAIDA", "0"},
    {"Outros", "Permite alterar Romaneio já Integrado", "PERMITE_ALTERAR_ROM_INTEGRADO", "0"},
    {"Outros", "Permite Editar Dados do Seguro no Cadastro de Transportadora", "PERMITE_ALTERAR_DADOS_SEGURO", "0"},
};

// The lists itens and valores run in parallel: the caption at one position stores the value at the
// same position, so both need the same number of ';' parts in the same order. In
// MODO_ALTERACAO_COMISSAO the third caption, "Ambos", pairs with "2", which is also the default,
// so a new row starts with that item chosen. APROVACAO_PEDIDO likewise starts on a real item,
// "Não", through "0". The three defaults of "N" are absent from their valores, which is how those
// groups start with nothing chosen.
const ModoPermissao kModos[] = {
    {"Vendas", "Alterar Comissão", "MODO_ALTERACAO_COMISSAO", "Para Cima;Para Baixo;Ambos", "0;1;2", "2"},
    {"Financeiro", "Modo", "APROVACAO_MODO", "Visto;Aprovação", "V;A", "N"},
    {"Financeiro", "Modo", "LIBERACAO_MODO", "Contábil;Estoque;Financeiro;Fiscal", "C;E;F;I", "N"},
    {"Outros", "Modo", "APROVACAO_ORCAMENTO", "Visto;Aprovação", "V;A", "N"},
    {"Vendas", "Permitir Aprovar Pedidos", "APROVACAO_PEDIDO", "Não;Financeiro;Comercial;Ambas", "0;1;2;3", "0"},
};

// Bare column names are enough here: with no control there is no page, caption or value pair to
// describe, and PadroesPermissao supplies the "0" for each. Three of the five,
// PERMITE_ESTORNAR_PRODUCAO and the two ESTORNAR_PRODUCAO columns, also form the first rule of
// kDependentes. A column that gains a check box has to move to kPermissoes, not be copied there,
// or it would be listed twice among the defaults.
const char* const kSemControle[] = {"ALTERA_BALANCAO", "PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_LEITOR",
                                    "ESTORNAR_PRODUCAO_MANUAL", "CTE_PERMITIR_LANCAR_DESCONTO"};

// Each row gives the controlling column first and then the columns that cannot stay set without
// it. With PESO_MANUAL at 0, for example, OBRIGA_NUMERO_CAIXA_RECEPCAO is to be cleared as well,
// while with PESO_MANUAL at 1 it keeps its own value. No dependent column controls another row, so
// the rules give the same result in whatever order they are applied; a chain of rules would make
// the order matter. The names must be spelled as in the tables above, and the list takes no spaces
// around the ';'.
const PermissaoDependente kDependentes[] = {
    {"PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_LEITOR;ESTORNAR_PRODUCAO_MANUAL"},
    {"PERMITE_EXCLUIR_DISTRIB_FIN", "ALTERAR_DISTRIBUICAO"},
    {"PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO"},
    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", "SOLICITA_SENHA_ALTERA_LOTE"},
};
// clang-format on

}  // namespace

std::span<const PermissaoFuncionario> PermissoesFuncionario() { return kPermissoes; }

// The view refers to the static array without copying it, so it stays valid for the whole run of
// the program and callers need not keep the rows themselves. Two columns share the caption "Modo"
// on the page "Financeiro", so a group has to be identified by its column, not by page and
// caption.
std::span<const ModoPermissao> ModosPermissao() { return kModos; }

// These columns still have to be read and written with the rest of the row. Code that goes through
// the check boxes and radio groups alone would miss them.
std::span<const char* const> PermissoesSemControle() { return kSemControle; }

// The rules come back as text, and the caller splits dependentes at ';' and does the clearing.
// That has to happen after the controls have been read and before the row is written, otherwise a
// dependent flag could be stored as 1 beside a controlling flag of 0.
std::span<const PermissaoDependente> PermissoesDependentes() { return kDependentes; }

// Rows name their page by text, so every pagina used in kPermissoes and kModos has to appear in
// this list with the same accents and capitals. The order here matches the order in which the
// pages first occur in kPermissoes. A new page needs an entry here as well as its rows.
QStringList PaginasPermissao()
{
    // These names are UTF-16 strings, while pagina in the tables is a plain char pointer.
    // Comparing the two needs a conversion that respects the source encoding, since names such as
    // "Produção" are not plain ASCII.
    return {QStringLiteral("Vendas"),   QStringLiteral("Financeiro"), QStringLiteral("Estoque"),
            QStringLiteral("Produção"), QStringLiteral("Patrimônio"), QStringLiteral("Folha Pagamento"),
            QStringLiteral("NFe"),      QStringLiteral("CTe"),        QStringLiteral("Matéria-Prima"),
            QStringLiteral("Outros")};
}

// Builds the list afresh on each call, and the caller owns it. The order is fixed: check boxes,
// then modes, then the columns without a control. It thus starts with VISUALIZAR_REGIOES = 0,
// passes from the last flag to MODO_ALTERACAO_COMISSAO = 2, and ends with
// CTE_PERMITIR_LANCAR_DESCONTO = 0. Duplicates are not filtered, so a column must stand in one
// table only; an insert built from the list would otherwise name it twice. The dependent rules add
// nothing, as their columns are already in these tables.
std::vector<PadraoPermissao> PadroesPermissao()
{
    std::vector<PadraoPermissao> padroes;
    // Latin-1 conversion is enough because column names and defaults are plain ASCII. The same
    // call would garble accented captions or page names held as UTF-8, so it must not be reused
    // for legenda or pagina.
    for (const PermissaoFuncionario& p : kPermissoes)
        padroes.push_back({QString::fromLatin1(p.coluna), QString::fromLatin1(p.padrao)});
    // An "N" default is passed on like any other value, so the new row stores it explicitly
    // instead of leaving the mode column null.
    for (const ModoPermissao& m : kModos)
        padroes.push_back({QString::fromLatin1(m.coluna), QString::fromLatin1(m.padrao)});
    // This table carries no default of its own, so the value is fixed here. A kept flag that has
    // to start at something other than 0 would need a table with a value column.
    for (const char* c : kSemControle)
        padroes.push_back({QString::fromLatin1(c), QStringLiteral("0")});
    return padroes;
}

// Only the caption varies with the layout; the permission column, PERMITE_ALTERAR_ROM_INTEGRADO,
// stays the same. The table row holds the plain text, so the form has to call this function to
// replace it once the layout is known.
QString LegendaRomaneioIntegrado(int layoutExportacao)
{
    // This repeats the legenda of the PERMITE_ALTERAR_ROM_INTEGRADO row word for word. A change to
    // the wording has to be made in both places, or the caption would differ between the table and
    // this function.
    QString legenda = QStringLiteral("Permite alterar Romaneio já Integrado");
    // Each suffix starts with its own space because it is appended directly: layout 1 gives
    // "Permite alterar Romaneio já Integrado no Roteirizador".
    switch (layoutExportacao) {
    case 1: legenda += QStringLiteral(" no Roteirizador"); break;
    case 2: legenda += QStringLiteral(" no Roteirizador Visilog"); break;
    case 3: legenda += QStringLiteral(" no Pathfind"); break;
    // Every other number, 0 and negatives included, keeps the plain caption, so an unknown layout
    // still gives a usable text.
    default: break;
    }
    return legenda;
}

}  // namespace zelva
