#pragma once

#include <QVariant>

#include <memory>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"
#include "purchasing/NotasEntradaFinanceiro.h"
#include "purchasing/NotasEntradaItemVerificacoes.h"

class QFrame;
class QGroupBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace zelva {

class AmountEdit;
class DateEdit;
class LookupButton;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMaskEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TF_Consulta_Divergencia_Detalhe;
class TF_NotasEntrada;
class TF_NotasEntradaDetalheItem;
class TF_NotasEntradaFrete;

// The editor of one incoming note, over the browser's header row
// (DS_Nota_Entrada): the header panel, then the tabs the note's entry
// category allows: the note's data with its transport, totals, commitment
// and energy panels, its item lists (material, service, cattle species,
// customer return), its taxes, its freight links, its cost distribution and
// the conference of its purchase orders. The browser creates it once and
// opens it on its current row; every show starts from the tabs as designed.
class TF_NotasEntradaDetalhe : public TF_DetailGrid2, public PaginaFinanceiroNota {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalhe(TF_NotasEntrada& notas, QWidget* parent = nullptr);
    ~TF_NotasEntradaDetalhe() override;

    TF_NotasEntrada& Notas;

    TQuery Q_ContaContabil;
    TQuery Q_ModalidadeFrete;
    TDataSource DS_ModalidadeFrete;
    TQuery Q_UF;
    TDataSource DS_UF;
    TQuery Q_UF_Destino;
    TDataSource DS_UF_Destino;
    TQuery qryTipoLigacao;
    TDataSource DS_TipoLigacao;
    TQuery qryGrupoTensao;
    TDataSource DS_GrupoTensao;
    TQuery Q_Ordem_Compra_Entregue;
    TDataSource DS_Ordem_Compra_Entregue;
    TQuery Q_Vencimentos_Nota;
    TQuery Q_ItemEspecieNota;
    TUpdateSQL Upd_ItemEspecieNota;
    TDataSource DS_ItemEspecieNota;
    TQuery Q_Item_Devolucao;
    TUpdateSQL Upd_Item_Devolucao;
    TDataSource DS_Item_Devolucao;
    TQuery Q_ItemNotaServico;
    TUpdateSQL Upd_ItemNota;
    TDataSource DS_ItemNotaServico;
    // The note's summary taxes and its other taxes and withholdings.
    TQuery Q_Grid_Tributacao;
    TUpdateSQL UPD_grid_Tributacao;
    TDataSource ds_grid_tributacao;
    TQuery Q_Outra_Tributacao;
    TUpdateSQL Upd_Outra_Tributacao;
    TDataSource DS_Outra_Tributacao;
    TQuery Q_DistribuicaoCusto;
    TDataSource DS_DistribuicaoCusto;
    TQuery Q_Total_Custo;
    TDataSource DS_Total_Custo;
    TQuery Q_Divergencia;
    TDataSource DS_Divergencia;
    // The freight links of a freight note, which the link dialog edits.
    TQuery Q_Frete_Nota;
    TUpdateSQL Upd_Frete_Nota;
    TDataSource DS_Frete_Nota;

    // Header panel.
    QFrame* Panel1;
    TDBEdit* DBEdit5;
    LookupButton* b_empresa;
    TDBMaskEdit* DBEdit4;
    TDBEdit* DBEdit_Documento;
    QLabel* lblA;
    TDBEdit* DBEdit_Complemento;
    QLabel* lblParte;
    TDBEdit* DBEdit1;
    LookupButton* b_fornecedor;
    TDBText* DBText1;
    TDBEdit* DBEdit28;
    LookupButton* b_categoria;
    TDBText* DBText_NomeCategoria;
    TDBEdit* DBEdit_Propriedade;
    LookupButton* SpeedButton5;
    TDBMaskEdit* DBEdit_ChaveAcessoNFe;
    TDBText* DBText_Situacao;
    TDBText* DBText_Senha;
    QFrame* PnlControleTimbrado;
    TDBEdit* DBEdit_NumeroTimbrado;
    TDBRadioGroup* rgFormaPagamento;

    QTabWidget* PageControl1;
    // "Dados".
    QWidget* TabSheet1;
    TDBEdit* DBEdit44;
    TDBEdit* DBEdit3;
    TDBEdit* DBEdtModeloDocumento;
    LookupButton* B_ModeloDocumento;
    DateEdit* DBDateEdit1;
    DateEdit* DBDateEdit2;
    TDBMemo* DBMemo_Observacoes;
    QGroupBox* GroupBox2;
    QFrame* PnlTransportadora;
    TDBEdit* DBEdit_Transportadora;
    LookupButton* SpeedButton10;
    QLabel* lblPlaca;
    TDBEdit* DBEdit_Placa;
    TDBEdit* DBEdit_UFPlaca;
    QLabel* lblModalidadeFrete;
    TDBLookupComboBox* DBLookupComboBox_ModalidadeFrete;
    QLabel* lblModalidadeTransporte;
    TDBEdit* DBEdit_ModalidadeTransporte;
    LookupButton* b_modalidade;
    TDBText* DBText_ModalidadeTransporte;
    TDBEdit* DBEdit_CidadeOrigem;
    LookupButton* btnCidadeOrigem;
    TDBEdit* DBEdit_CidadeDestino;
    LookupButton* btnCidadeDestino;
    QFrame* PnlComplemento;
    QLabel* lblOrdemCompra;
    TDBEdit* DBEdit_OrdemCompra;
    LookupButton* SpeedButton9;
    TDBMemo* DBMemo_ObservacaoLivro;
    QFrame* Panel3;
    AmountEdit* DBEdit_TotalProdutos;
    AmountEdit* DBEdit_Descontos;
    AmountEdit* DBEdit_ValorTotal;
    AmountEdit* DBEdit_SubstIcms;
    TDBEdit* DBEdit50;
    LookupButton* SpeedButton8;
    TDBLookupComboBox* DBLookupComboBox_UF;
    QLabel* lblUFDestino;
    TDBLookupComboBox* DBLookupComboBox_UFDestino;
    QFrame* pnlEmpenho;
    QLabel* lblEmpenho;
    TDBEdit* DBEdit_Empenho;
    LookupButton* SpeedButton6;
    TDBEdit* DBEdit_ObjetoCusto;
    LookupButton* SpeedButton7;
    QFrame* pnlNotaEnergiaEletrica;
    TDBLookupComboBox* DBLookupComboBox_TipoLigacao;
    TDBLookupComboBox* DBLookupComboBox_GrupoTensao;
    // The item lists.
    QWidget* TabSheet2;
    TDBGrid* DBGrid3;
    QPushButton* b_modifica_item;
    QWidget* TabSheet10;
    TDBGrid* DBGrid10;
    QPushButton* SpeedButton1;
    QWidget* TabSheet7;
    TDBGrid* DBGrid_Servico;
    QPushButton* SpeedButton2;
    QWidget* TabSheet8;
    TDBGrid* DBGrid_Especie;
    QPushButton* SpeedButton3;
    QWidget* TabSheet4;
    TDBGrid* DBGrid_Devolucao;
    QPushButton* b_modifica_item_devolucao;
    QMenu* PopupMenuDevolucao;
    QAction* ModificaDevolucao;
    // Taxes, freight links, costs, conference.
    QWidget* TabSheet3;
    QGroupBox* GrIcmsIpi;
    TDBGrid* DBGrid_Tributacao;
    QPushButton* b_update_tributacao;
    QGroupBox* GrOutrosImpostos;
    TDBGrid* DBGrid_OutraTributacao;
    QPushButton* b_adiciona_outros_impostos;
    QPushButton* b_modifica_outros_impostos;
    QPushButton* b_del_tributacao;
    // The summary grid's pop-up (its "Adicionar" and "Excluir" hidden) and
    // the other taxes' pop-up, each item pressing its button.
    QMenu* PopupMenu9;
    QAction* Adicionar9;
    QAction* Modifica9;
    QAction* Excluir9;
    QMenu* PopupMenu7;
    QAction* Adiciona7;
    QAction* Modifica7;
    QAction* Exclui7;
    QWidget* TabSheet5;
    TDBGrid* DBGrid_Frete;
    QPushButton* b_modifica_frete;
    // "Financeiro" (NotasEntradaFinanceiro.h holds its list and bar).
    QWidget* TabSheet9;
    QWidget* TabConferencia;
    TDBGrid* grdConferencia;
    TDBGrid* DBGrid_Ordens;
    QPushButton* b_divergencias;
    QPushButton* b_baixar;

    // The note's items (every column of the item view for the note), the
    // item editor's main dataset.
    TQuery Q_Item_Entrada;
    TUpdateSQL Upd_Item_Entrada;
    TDataSource DS_Item_Entrada;
    // Created with the header editor, for every item it opens.
    std::unique_ptr<TF_NotasEntradaDetalheItem> ItemEditor;
    std::unique_ptr<TF_NotasEntradaFrete> F_NotasEntradaFrete;
    std::unique_ptr<TF_Consulta_Divergencia_Detalhe> F_Consulta_Divergencia_Detalhe;

    // A summary tax row of the note was saved since the show.
    bool alterou_tributacao = false;
    // The note number as the show found it, compared on save.
    QString numero_antigo;
    int GERAR_ITEM_ENTRADA = 0;
    // The audit text and the database user of the last number change.
    QString Log_Zelva;
    QString Usuario;
    // What the item editor reads of the note: an ICMS transfer note, a
    // special tax regime of the supplier, a category that records the
    // return of storage remittances (1 each).
    double vnotaTransferenciaICMS = 0;
    double V_PossuiRegimeEspecial = 0;
    double vRealizaApontamentoRetornoNotaRemessa = 0;
    // The item changed, and its post went through.
    bool v_AlterouQuery = false;
    bool v_ConfirmaAlteracao = false;
    // The goods value the items' changes added to the note.
    Currency dif_mercadoria;
    // The discount as typed and as the show found it.
    Currency new_descontos;
    Currency old_descontos;
    // The material of an item being changed is not typed again.
    bool CodigoMaterialSomenteLeitura = false;

    // 1: the unified chart of accounts, in which the commitment is a ledger
    // account; read from the configuration at each show.
    int plano_contas_unificado = 0;

    // The note's category checks its emission date against its purchase
    // orders.
    [[nodiscard]] bool validar_emissao_compra() const;
    // The ledger account of the commitment in the note's company
    // (Q_ContaContabil): an account that takes a cost centre and one cost
    // object gives the note that object, locked; one that takes cost
    // centres leaves it free; one that takes none clears it and locks it.
    void verifica_conta_contabil(const QVariant& codigo_empenho);

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    // The tabs, panels and party labels of the note's category.
    void MostraFolders();
    // The destination state of a freight category, and whether items must
    // point to a shipment note.
    void Valida_UF_Destino();
    void PageControl1Change();

    // Header field helpers.
    void ExibePlacaVeiculo(bool mostra);
    // The access key is typed only on a note not printed here of an
    // electronic model.
    void ExibeChaveAcesso();
    void ExibePainelEnergiaEletrica();
    void SetarNotaSuprimento(int nota_suprimento);
    // The coded fields (NotasEntradaCabecalhoCampos.cpp): each search
    // button, and the exit of its edit.
    void b_fornecedorClick();
    void DBEdit1Exit(QObject* Sender);
    void b_empresaClick();
    void DBEdit5Exit(QObject* Sender);
    void b_categoriaClick();
    void DBEdit28Exit(QObject* Sender);
    void SpeedButton5Click();
    void DBEdit_PropriedadeExit(QObject* Sender);
    void SpeedButton9Click();
    void SpeedButton10Click();
    void DBEdit_TransportadoraExit(QObject* Sender);
    void SpeedButton8Click();
    void DBEdit50Exit(QObject* Sender);
    void SpeedButton6Click();
    void DBEdit_EmpenhoExit(QObject* Sender);
    void SpeedButton7Click();
    void DBEdit_ObjetoCustoExit(QObject* Sender);
    // The freight modalities the company's NF-e layout knows.
    void AbreModalidadesFrete();
    void b_modalidadeClick();
    void DBEdit_ModalidadeTransporteExit(QObject* Sender);
    void B_ModeloDocumentoClick();
    void DBEdtModeloDocumentoExit(QObject* Sender);
    void DBEdit_NumeroTimbradoExit(QObject* Sender);
    void btnCidadeOrigemClick();
    void btnCidadeDestinoClick();
    void DBEdit_CidadeOrigemExit(QObject* Sender);
    void DBEdit_CidadeDestinoExit(QObject* Sender);
    // The entry date is free while the note has no due date and no stored
    // material item.
    void Q_Vencimentos_NotaStateChange();

    // The freight link of the current row, in its dialog.
    void b_modifica_freteClick();
    // The divergences of the note, in their dialog.
    void b_divergenciasClick();
    // The divergences' write-off: the justification asked, then the user,
    // the server's date and the text into the note.
    void b_baixarClick();

    // The items of the header's note, and what the item editor reads of it.
    void AbreItens();
    void Q_Item_EntradaBeforePost(TQuery& DataSet);
    void Q_Item_EntradaAfterPost(TQuery& DataSet);
    void Q_Item_EntradaAfterScroll(TQuery& DataSet);
    void Q_Item_EntradaAfterOpen(TQuery& DataSet);
    void b_modifica_itemClick();
    void Q_ItemNotaServicoBeforePost(TQuery& DataSet);
    void Q_ItemEspecieNotaBeforePost(TQuery& DataSet);
    void Q_ItemEspecieNotaAfterPost(TQuery& DataSet);
    // "Modifica" of the service items: the service-item dialog on the
    // current row, its save making the note's cattle taxes anew.
    void SpeedButton2Click();
    // "Modifica" of the cattle-species items, in their dialog.
    void SpeedButton3Click();
    // "Modifica" of a return note's items: the returned item's dialog on
    // the current row, then the note refreshed from its return
    // (U_NotasEntradaDetalheDevolucao.cpp).
    void b_modifica_item_devolucaoClick();
    void CalculaValores();

    // The "Impostos" tab (NotasEntradaTributacao.h holds its rules): the
    // summary row's dialog, the other taxes' dialog to add (Sender the
    // "A&diciona" button) or change a row, and its delete.
    void b_update_tributacaoClick();
    void b_adiciona_outros_impostosClick(QObject* Sender);
    void DBGrid_OutraTributacaoDblClick();
    void b_del_tributacaoClick();
    void Q_Grid_TributacaoAfterInsert(TQuery& DataSet);
    void Q_Grid_TributacaoBeforePost(TQuery& DataSet);
    void Q_Grid_TributacaoAfterScroll(TQuery& DataSet);
    void Q_Outra_TributacaoAfterOpen(TQuery& DataSet);
    void Q_Outra_TributacaoAfterInsert(TQuery& DataSet);
    void Q_Outra_TributacaoBeforePost(TQuery& DataSet);
    void HabilitaDesabilitaTributacao();
    // The discount typed is spread over the items when it changed.
    void DBEdit_DescontosExit(QObject* Sender);
    // The summary taxes read again (after an item's change made them anew).
    void ReabreTributacao();
    // The country of the note's company (55 Brazil, 5860 Paraguay).
    [[nodiscard]] QVariant codigoPaisEmpresa() const;

private:
    // The other-tax dialog while it is open, whose retention panel the
    // row's check before post reads.
    QDialog* m_outraTributacao = nullptr;
    void abreOutraTributacao(bool novo);
    void criaMenusTributacao();
    void criaMenuDevolucao();
    [[nodiscard]] TField& cabecalho(const char* campo) const;
    [[nodiscard]] EstadoItensNota estadoItens();
    [[nodiscard]] bool editando() const;
    [[nodiscard]] bool aprovacao() const;
    [[nodiscard]] cabecalho_nota::NotaAbas notaAbas() const;
    [[nodiscard]] cabecalho_nota::Abas abasAtuais() const;
    void aplicaAbas(const cabecalho_nota::Abas& abas);
    // Every tab and panel as the screen was designed.
    void estadoDesenho();
    void defineCampo(const char* campo, const QVariant& valor);
    // A search's pick into the header field, then the field's exit.
    void escolheCodigo(QWidget* edit, const char* campo, const QVariant& escolha,
                       void (TF_NotasEntradaDetalhe::*saida)(QObject*));
    // The CNPJ edit holds the customer's (a return note's) CNPJ.
    [[nodiscard]] bool clienteNaParte() const;
    void habilitaCampo(QWidget* campo, bool livre);
    void habilitaTotais(bool livres);
};

extern TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe;

}  // namespace zelva
