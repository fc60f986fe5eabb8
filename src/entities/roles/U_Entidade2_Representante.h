#pragma once

#include <functional>
#include <memory>

#include <QVariant>

#include "entities/roles/C_Entidade2_Papel.h"
#include "entities/roles/ListasRepresentante.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class TDBText;
class TF_Entidade2_Representante_Detalhe_Regiao;
class TF_Entidade2_Representante_Detalhe_Linha;
class TF_Entidade2_Representante_Detalhe_Especie_Cobranca;
class TF_Entidade2_Representante_Detalhe_Suplente;

// The sales agent of the entity open in the entity detail: its row of
// ZELVA_FIN.REPRESENTANTE (qryRepresentante, the role's record: type,
// commission, ways of selling, ledger account, manager) and the lists
// kept per agent: commission criteria, customers, order categories, lines,
// price tables, payment conditions, regions by sector, payment species,
// sellers and substitutes. The record is written by GravaDados; a list is
// written row by row as it changes, after the agent is saved first, so
// that every row carries the agent's code.
// While it exists it is F_Entidade2_Representante.
class TF_Entidade2_Representante : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante(QWidget* parent = nullptr);
    ~TF_Entidade2_Representante() override;

    TQuery qryRepresentante;
    TUpdateSQL usqlRepresentante;
    TDataSource DS_Representante;
    TQuery Q_Tipo_Comissao;
    TDataSource DS_Tipo_Comissao;
    TQuery Q_Tipo_Comissao_Variavel;
    TDataSource DS_Tipo_Comissao_Variavel;
    TQuery Q_Bloqueio;
    TDataSource DS_Bloqueio;
    TQuery Q_Cliente_Representante;
    TUpdateSQL Upd_Cliente_Representante;
    TDataSource DS_Cliente_Representante;
    TQuery Q_Categoria_Pedido;
    TUpdateSQL UPD_Categoria_Pedido;
    TDataSource DS_Categoria_Pedido;
    TQuery Q_Tabela_Preco;
    TUpdateSQL UPD_Tabela_Preco;
    TDataSource DS_Tabela_Preco;
    TQuery Q_Condicao_Pagamento;
    TUpdateSQL UPD_Condicao_Pagamento;
    TDataSource DS_Condicao_Pagamento;
    TQuery Q_Setor;
    TDataSource DS_Setor;
    TQuery Q_Regiao_Venda;
    TUpdateSQL UPD_Regiao_Venda;
    TDataSource DS_Regiao_Venda;
    TQuery Q_Linha;
    TUpdateSQL UPD_Linha;
    TDataSource DS_Linha;
    TQuery Q_Especie_Pagamento;
    TUpdateSQL UPD_Especie_Pagamento;
    TDataSource DS_Especie_Pagamento;
    TQuery Q_AgenteVendedor;
    TUpdateSQL Upd_AgenteVendedor;
    TDataSource DS_AgenteVendedor;
    TQuery Q_Numeracao_Pedidos;
    TUpdateSQL UPD_Numeracao_Pedidos;
    TDataSource DS_Numeracao_Pedidos;
    TQuery Q_Cota;
    TUpdateSQL UPD_Cota;
    TDataSource DS_Cota;
    TQuery Q_Suplente;
    TUpdateSQL UPD_Suplente;
    TDataSource DS_Suplente;
    TQuery Q_PagamentoComissao;
    TUpdateSQL UPD_PagamentoComissao;
    TDataSource DS_PagamentoComissao;

    QTabWidget* PageControl1;
    QWidget* tsComissoes;
    QWidget* TbsCliente;
    QWidget* TbsHistoricoBloqueio;
    QWidget* Preferencias;
    QWidget* TabSheet3;
    QWidget* TabSheet4;

    // "Comissões".
    TDBRadioGroup* rgTipoAgente;
    QWidget* pnlTipos;
    TDBEdit* edtTipoComissao;
    QToolButton* sbTipoComissao;
    TDBText* dbtTipoComissao;
    TDBEdit* edtTipoFechamento;
    QToolButton* sbTipoFechamento;
    TDBText* dbtTipoFechamento;
    QWidget* gbComissaoEquipe;
    // "Contabilidade" covers "Acréscimo Máx. Pedido" for a user who may not
    // see the order limit.
    QWidget* gbContabilidade;
    QWidget* gbAcrescimoMaximo;
    TDBCheckBox* chkRecebeComissaoEquipe;
    TDBEdit* edtTipoComissaoEquipe;
    QToolButton* sbTipoComissaoEquipe;
    TDBText* dbtTipoComissaoEquipe;
    TDBRadioGroup* rgBaseComissao;
    QWidget* gbComposicao;
    TDBText* dbtComissaoFixa;
    TDBText* dbtComissaoVariavel;
    QWidget* gbFormaPagamento;
    TDBText* dbtFaturamento;
    TDBText* dbtLiquidacao;
    QWidget* gbLogTipoComissao;
    TDBText* dbtDataAlteracao;
    TDBText* dbtUsuarioAlteracao;
    QTabWidget* pcCriterios;
    QWidget* tsComissaoVariavel;
    TDBGrid* dbgComissaoVariavel;
    QWidget* tsPagamentoComissao;
    TDBGrid* dbgComissao;
    TDBText* dbtPercentualTotal;
    QPushButton* b_add_comissao;
    QPushButton* b_mod_comissao;
    QPushButton* b_del_comissao;

    // "Clientes".
    TDBGrid* dbgCliente;
    QRadioButton* rbAtivo;
    QRadioButton* rbExcluido;
    QPushButton* b_seleciona_todos;
    QPushButton* b_desmarca_todos;
    QPushButton* b_inverte_selecao;
    QPushButton* b_adiciona_cliente;
    QPushButton* b_exclui_cliente;
    QPushButton* b_ativa_cliente;

    // "Histórico Bloqueio".
    TDBGrid* dbgBloqueio;

    // "Preferências": the ways of selling and the order's rules, then the
    // grouping, accounting, handheld and lists.
    QWidget* pnlVenda;
    TDBCheckBox* chkBloqueioAutomatico;
    TDBCheckBox* chkVerificaLimiteCredito;
    TDBCheckBox* chkParticipaCampanhaVenda;
    QWidget* gbAtendimento;
    TDBRadioGroup* rgVendaPadrao;
    QWidget* gbVendaPermitida;
    TDBCheckBox* chkVendaBalcao;
    TDBCheckBox* chkVendaTelefone;
    TDBCheckBox* chkVendaVisita;
    QWidget* gbDescontos;
    TDBCheckBox* chkDescontoPromocional;
    QWidget* gbFinanceiro;
    TDBCheckBox* chkAbatimentoAutomatico;
    TDBRadioGroup* rgCobranca;
    QWidget* rgAgrupamento;
    QRadioButton* rbAtacado;
    QRadioButton* rbVarejo;
    QWidget* gbPocket;
    TDBEdit* edtSenhaPocket;
    TDBEdit* edtContaContabil;
    QToolButton* sbContaContabil;
    TDBText* dbtContaContabil;
    TDBEdit* edtPercentualLimite;
    QWidget* gbObjetoCusto;
    TDBEdit* edtObjetoCusto;
    QToolButton* sbObjetoCusto;
    TDBText* dbtObjetoCusto;
    QWidget* gbNumeracao;
    TDBEdit* edtLote;
    TDBEdit* edtLimite;
    TDBEdit* edtUltimoPedido;
    QPushButton* b_add_numeracao;
    QPushButton* b_del_numeracao;
    QTabWidget* pcListas;
    QWidget* tsCategoria;
    TDBGrid* dbgCategoria;
    QPushButton* b_add_categoria;
    QPushButton* b_mod_categoria;
    QPushButton* b_del_categoria;
    QPushButton* b_todas_categoria;
    QWidget* tsLinha;
    TDBGrid* dbgLinha;
    QPushButton* b_add_linha;
    QPushButton* b_mod_linha;
    QPushButton* b_del_linha;
    QPushButton* b_todas_linha;
    QWidget* tsTabelaPreco;
    TDBGrid* dbgTabelaPreco;
    QPushButton* b_add_tabela;
    QPushButton* b_del_tabela;
    QPushButton* b_todas_tabela;
    QWidget* tsCondicao;
    TDBGrid* dbgCondicao;
    QPushButton* b_add_condicao;
    QPushButton* b_del_condicao;
    QPushButton* b_todas_condicao;
    QWidget* tsRegiao;
    TDBGrid* dbgSetor;
    TDBGrid* dbgRegiao;
    QPushButton* b_add_regiao;
    QPushButton* b_del_regiao;
    QPushButton* b_todas_regiao;
    QWidget* tsEspecie;
    TDBGrid* dbgEspecie;
    QPushButton* b_add_especie;
    QPushButton* b_mod_especie;
    QPushButton* b_del_especie;
    QPushButton* b_todas_especie;
    // "Cotas": shown, and its quotas read, only for a company of another
    // line of business ("OUTR").
    QWidget* tsCotas;
    TDBGrid* dbgCota;
    QPushButton* b_add_cota;
    QPushButton* b_del_cota;
    QPushButton* b_todas_cota;

    // "Equipe Vendas".
    TDBEdit* edtGerente;
    QToolButton* sbGerente;
    QLabel* lblGerente;
    TDBGrid* dbgVendedor;
    QPushButton* b_add_vendedor;
    QPushButton* b_del_vendedor;

    // "Suplente".
    TDBGrid* dbgSuplente;
    QPushButton* b_add_suplente;
    QPushButton* b_mod_suplente;
    QPushButton* b_del_suplente;

    // The agent's code (CODIGO_REPRESENTANTE), 0 before its row exists.
    [[nodiscard]] double CodigoRepresentante();
    // Before a list changes: the agent saved when it has changes, or when
    // it is new (so the list's rows carry its code); then in edit.
    void SalvaAntes();
    // Reads the lists again for the agent.
    void AbreListas();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    void rgTipoAgenteClick();
    void HabilitaComissaoEquipe(int valor);
    void chkRecebeComissaoEquipeClick();
    // The searches of the record's codes: the chosen row's first column
    // goes into the field, then the edit's exit step.
    void sbTipoComissaoClick();
    void sbTipoFechamentoClick();
    void sbTipoComissaoEquipeClick();
    void sbContaContabilClick();
    void sbGerenteClick();
    void edtTipoComissaoExit();
    void edtTipoComissaoEquipeExit();
    void edtGerenteExit();
    // The closing type's and the ledger account's descriptions, while the
    // record is edited; empty when no such row exists.
    void edtTipoFechamentoExit();
    void edtContaContabilExit();
    // The cost object: its search, and its description while the record
    // is edited (none for a code that is no cost object).
    void sbObjetoCustoClick();
    void edtObjetoCustoExit();
    void rgAgrupamentoClick(int tipo);
    void rbAtacadoClick();
    void rbVarejoClick();

    void b_add_comissaoClick();
    void b_mod_comissaoClick();
    void b_del_comissaoClick();

    // Marks the customers: 1 all, 0 none, 2 inverted.
    void MarcaClientes(int modo);
    void b_seleciona_todosClick();
    void b_desmarca_todosClick();
    void b_inverte_selecaoClick();
    void rbAtivoClick();
    void rbExcluidoClick();
    void b_adiciona_clienteClick();
    void b_exclui_clienteClick();
    void b_ativa_clienteClick();

    void b_add_categoriaClick();
    void b_mod_categoriaClick();
    void b_del_categoriaClick();
    void b_add_regiaoClick();
    void b_add_linhaClick();
    void b_mod_linhaClick();
    void b_add_especieClick();
    void b_mod_especieClick();
    // "Adicionar Todas" of a list.
    void AdicionarTodasClick(ListaRepresentante lista);
    // "Adicionar Todas" of the list whose button was pressed.
    void b_todasClick(QObject* Sender);
    // "Exclui" of a list whose rows are only added and removed.
    void ExcluiLinhaClick(TQuery& lista);
    // "Exclui" of the list whose button was pressed; a region removed
    // eases the close's region check.
    void b_del_listaClick(QObject* Sender);
    // "Adiciona" of the lists whose rows are picked in the search: the
    // chosen master row is linked and written at once.
    void b_add_tabelaClick();
    void b_add_condicaoClick();
    void b_add_cotaClick();

    // The agent's one numbering row: added while it has none, written as
    // soon as it is posted.
    void b_add_numeracaoClick();
    void b_del_numeracaoClick();
    // The numbering row is written as soon as it is posted.
    void Q_Numeracao_PedidosAfterPost(TQuery& DataSet);

    void b_add_vendedorClick();
    void b_del_vendedorClick();
    // The seller search's statement: every agent but this one that is not
    // yet its seller.
    [[nodiscard]] QString SqlPesquisaVendedor();

    void b_add_suplenteClick();
    void b_mod_suplenteClick();
    void b_del_suplenteClick();

    // A new agent's defaults.
    void qryRepresentanteAfterInsert(TQuery& DataSet);
    // A row inserted into a list gets its key from the list's sequence and
    // the agent's code; categories and lines their defaults too.
    void ListaAfterInsert(TQuery& DataSet);
    void Q_Categoria_PedidoAfterInsert(TQuery& DataSet);
    void Q_LinhaAfterInsert(TQuery& DataSet);
    // The variable bands follow the commission type, the regions their
    // sector.
    void Q_Tipo_ComissaoAfterScroll(TQuery& DataSet);
    void Q_SetorAfterScroll(TQuery& DataSet);

    // The checks before a row is posted: a refusal is told and stops the
    // post silently.
    void qryRepresentanteBeforePost(TQuery& DataSet);
    void Q_Regiao_VendaBeforePost(TQuery& DataSet);
    void Q_LinhaBeforePost(TQuery& DataSet);
    void Q_Especie_PagamentoBeforePost(TQuery& DataSet);
    void Q_PagamentoComissaoBeforePost(TQuery& DataSet);
    void Q_Categoria_PedidoBeforePost(TQuery& DataSet);
    // A substitution's period ends on or after its first day.
    void Q_SuplenteBeforePost(TQuery& DataSet);

    // Made with the form and kept: the dialogs of four lists.
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Regiao> F_Regiao;
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Linha> F_Linha;
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Especie_Cobranca> F_Especie_Cobranca;
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Suplente> F_Suplente;

protected:
    void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade) override;

private:
    void abreRegioes();
    void abreClientes();
    void abreTipoComissao();
    void abreCriterios();
    void abreCotas();
    // The order limit shown only to a user whose employee row lets them see it.
    void mostraLimitePedido();
    // The search's chosen first column into the record's field, then the
    // edit's exit step.
    void pesquisaRegistro(const char* campo, const QString& sql, const std::function<void()>& saida);
    // The chosen value goes into a new row of the list, written at once;
    // nothing when the search was left.
    void ligaEscolhido(TQuery& lista, const char* campo, const QVariant& escolhido);
    [[nodiscard]] QString texto(const char* campo);
    // The criteria check of the close: an editable form whose criteria
    // miss 100 for a company stays open.
    [[nodiscard]] bool criteriosFechados();
    [[nodiscard]] bool listasFechadas();

    // The commission type as last stamped: the opening's, then each
    // save's that stamped a change.
    QVariant m_tipoComissaoAnterior;
    bool m_excluiuRegiao = false;
};

extern TF_Entidade2_Representante* F_Entidade2_Representante;

}  // namespace zelva
