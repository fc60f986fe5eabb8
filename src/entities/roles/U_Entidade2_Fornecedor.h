#pragma once

#include <functional>
#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace zelva {

class LookupButton;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMaskEdit;
class TDBRadioGroup;
class TF_Entidade2_Fornecedor_ContasBancarias;

// The supplier role of the entity open in the entity detail: its one row
// of ZELVA_MAT.FORNECEDOR (how the company pays it, how its goods are
// received, fiscal switches, ratings, credit marks), the purchase block
// kept as a history, and its bank accounts and PIX keys, edited a row at a
// time in their own dialog. The record is written by GravaDados; the
// account dialog commits, so the record is written before it opens.
// While it exists it is F_Entidade2_Fornecedor.
class TF_Entidade2_Fornecedor : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor(QWidget* parent = nullptr);
    ~TF_Entidade2_Fornecedor() override;

    TQuery Q_Fornecedor;
    TUpdateSQL UPD_Fornecedor;
    TDataSource DS_Fornecedor;
    TQuery Q_HistoricoBloqueio;
    TDataSource DS_HistoricoBloqueio;
    TQuery Q_ContaBancaria;
    TUpdateSQL UPD_ContaBancaria;
    TDataSource DS_ContaBancaria;
    TQuery Q_FornecedorGrupo;
    TDataSource DS_FornecedorGrupo;
    TQuery Q_FornecedorMaterial;
    TDataSource DS_FornecedorMaterial;
    TQuery Q_Historico;
    TQuery Q_TipoFornecedor;
    TQuery Q_OrgaoSanitario;
    TDataSource DS_OrgaoSanitario;
    TQuery Q_FormaRecepcao;
    TDataSource DS_FormaRecepcao;
    TQuery Q_NaturezaEstabelecimento;
    TDataSource DS_NaturezaEstabelecimento;
    TQuery Q_ParametroFornecedor;
    TUpdateSQL UPD_ParametroFornecedor;
    TDataSource DS_ParametroFornecedor;
    TQuery Q_ContaCategoria;
    TDataSource DS_ContaCategoria;
    TQuery Q_Ocorrencia;
    TUpdateSQL UPD_Ocorrencia;
    TDataSource DS_Ocorrencia;
    TQuery Q_Armazem;
    TUpdateSQL UPD_Armazem;
    TDataSource DS_Armazem;
    TQuery Q_Notificacao;
    TDataSource DS_Notificacao;

    QTabWidget* PageControl1;
    QWidget* tsInformacoes;
    QWidget* tsRecebimento;
    QWidget* tsFiscal;
    QWidget* tsIndices;
    QWidget* tsFornecimento;
    QWidget* tsHistoricoBloqueio;
    QWidget* tsDadosFinanceiros;
    QWidget* tsContabilidade;
    QWidget* tsOcorrencia;
    QWidget* tsArmazem;
    QWidget* tsNotificacoes;

    // "Informações".
    TDBMaskEdit* edtCgcMatriz;
    TDBEdit* edtVendedor;
    TDBRadioGroup* rgFormaLancamento;
    TDBRadioGroup* rgTipoChave;
    TDBEdit* edtChavePix;
    TDBEdit* edtBanco;
    LookupButton* b_Banco;
    TDBEdit* edtAgencia;
    TDBEdit* edtDigitoAgencia;
    TDBEdit* edtConta;
    TDBEdit* edtDigitoConta;
    TDBRadioGroup* rgTipoConta;
    TDBEdit* edtLayoutOrdemCompra;
    LookupButton* b_LayoutOrdemCompra;
    TDBEdit* edtTipoFornecedor;
    LookupButton* b_TipoFornecedor;
    TDBRadioGroup* rgFormaEnvioCotacao;
    TDBRadioGroup* rgTipoFornecedor;
    TDBRadioGroup* rgSituacao;
    QWidget* pnlPessoaFisica;
    TDBEdit* edtOrgaoEmissor;
    TDBMaskEdit* edtInss;
    QWidget* gbSefip;
    TDBMaskEdit* edtCbo;
    TDBCheckBox* cbPrazoFixo;

    // "Recebimento".
    TDBEdit* edtSif;
    TDBLookupComboBox* cbOrgaoSanitario;
    TDBLookupComboBox* cbFormaRecepcao;
    TDBEdit* edtModeloArquivo;
    LookupButton* b_ModeloArquivo;
    TDBEdit* edtModeloEtiqueta;
    LookupButton* b_ModeloEtiqueta;

    // "Fiscal".
    TDBRadioGroup* rgFormaCalculoDifal;
    TDBCheckBox* cbRetencaoIva;
    TDBCheckBox* cbLiminar;
    TDBCheckBox* cbPrevidencia;
    TDBLookupComboBox* cbNatureza;

    // "Índices de desempenho".
    TDBEdit* edtPrecoJusto;
    TDBEdit* edtQualidade;
    TDBEdit* edtPontualidade;
    TDBEdit* edtAtendimento;

    // "Fornecimento".
    TDBGrid* dbgFamiliaGrupo;
    QPushButton* b_AdicionaFamilia;
    QPushButton* b_ModificaFamilia;
    QPushButton* b_ExcluiFamilia;
    QPushButton* b_AdicionaTodos;
    TDBGrid* dbgMaterial;
    QPushButton* b_AdicionaMaterial;
    QPushButton* b_ModificaMaterial;
    QPushButton* b_ExcluiMaterial;
    TDBComboBox* cbCampoFamilia;
    TDBEdit* edtPesquisaFamilia;
    TDBComboBox* cbCampoMaterial;
    TDBEdit* edtPesquisaMaterial;

    // "Histórico de bloqueio" and "Dados Financeiros".
    TDBGrid* dbgHistoricoBloqueio;
    TDBGrid* dbgContasBancarias;
    QPushButton* b_AdicionaConta;
    QPushButton* b_ModificaConta;
    QPushButton* b_ExcluiConta;

    // "Contabilidade".
    TDBEdit* edtContaContabil;
    LookupButton* b_ContaContabil;
    TDBEdit* edtHistorico;
    LookupButton* b_Historico;
    QWidget* Pnl_ContaAnaliticaAutomatica;
    QWidget* gbPorEmpresa;
    QWidget* gbPorCategoria;
    TDBEdit* Edt_ContaSintetica;
    LookupButton* SpB_ContaSintetica;
    QLabel* Lbl_ContaAnalitica;
    QPushButton* SpB_ConfirmaContaAnalitica;
    TDBGrid* dbgContaEmpresa;
    QPushButton* b_AdicionaContaEmpresa;
    QPushButton* b_ExcluiContaEmpresa;
    TDBGrid* dbgContaCategoria;
    QPushButton* b_AdicionaContaCategoria;
    QPushButton* b_ModificaContaCategoria;
    QPushButton* b_ExcluiContaCategoria;

    // "Ocorrência", "Armazém" and "Notificações".
    TDBGrid* dbgOcorrencia;
    QPushButton* b_AdicionaOcorrencia;
    QPushButton* b_ModificaOcorrencia;
    QPushButton* b_ExcluiOcorrencia;
    TDBGrid* dbgArmazem;
    QPushButton* b_AdicionaArmazem;
    QPushButton* b_ModificaArmazem;
    QPushButton* b_ExcluiArmazem;
    TDBGrid* dbgNotificacao;
    QPushButton* b_ReincluiNotificacao;
    QPushButton* b_MensagemErro;

    QToolButton* B_Bloqueio;

    // The CNPJ edit mask of the configuration, read at creation.
    QString MASK_CNPJ;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void PageControl1Change();
    void B_BloqueioClick();
    void FormKeyPress(QObject* Sender, QChar& Key) override;

    // The payment rule and the sanitary rule, as the controls show them.
    void AplicaRegraPagamento();
    void AplicaRegraSanitaria();
    // The reception mode's models, after a change of mode or tab.
    void AplicaRegraModelos();
    void rgFormaLancamentoClick();
    void rgTipoChaveClick();

    void edtChavePixExit(QObject* Sender);
    void edtBancoExit(QObject* Sender);
    void edtLayoutOrdemCompraExit(QObject* Sender);
    void edtTipoFornecedorExit(QObject* Sender);
    void edtModeloArquivoExit(QObject* Sender);
    void edtModeloEtiquetaExit(QObject* Sender);
    void cbFormaRecepcaoExit(QObject* Sender);
    void b_BancoClick();
    void b_LayoutOrdemCompraClick();
    void b_TipoFornecedorClick();
    void b_ModeloArquivoClick();
    void b_ModeloEtiquetaClick();

    void Q_FornecedorNewRecord(TQuery& DataSet);
    void Q_FornecedorAfterOpen(TQuery& DataSet);
    void Q_FornecedorBeforePost(TQuery& DataSet);

    // Bank accounts and PIX keys.
    void b_AdicionaContaClick();
    void b_ModificaContaClick();
    void b_ExcluiContaClick();
    void dbgContasBancariasDblClick();
    void Q_ContaBancariaAfterInsert(TQuery& DataSet);
    void Q_ContaBancariaBeforePost(TQuery& DataSet);
    void AbreContasBancarias();

    // Families and groups the supplier serves and the materials of the
    // current one; the dialogs put the list back on what they saved, or on
    // its last row when that is gone.
    void AbreFamiliasGrupos();
    void Q_FornecedorGrupoAfterScroll(TQuery& DataSet);
    void AplicaEstadoFornecimento();
    void AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo);
    void b_AdicionaFamiliaClick();
    void b_ModificaFamiliaClick();
    void b_ExcluiFamiliaClick();
    void b_AdicionaTodosClick();
    void AtualizaGridMaterial(int CFornec, int CMaterial);
    void b_AdicionaMaterialClick();
    void b_ModificaMaterialClick();
    void b_ExcluiMaterialClick();
    // True while the material dialog changes a row, false while it adds one.
    bool modifica = false;
    // The search boxes above the two lists.
    void edtPesquisaFamiliaChange();
    void edtPesquisaMaterialChange();

    // The supplier's ledger account and history, its accounts per company
    // (edited in their grid) and per entry-note category (in their dialog),
    // and the analytic account the database makes under a synthetic one.
    void edtContaContabilExit(QObject* Sender);
    void b_ContaContabilClick();
    void edtHistoricoExit(QObject* Sender);
    void b_HistoricoClick();
    void AbreContabilidade();
    void AtualizaGridContabilidade(int CFornec);
    void b_AdicionaContaEmpresaClick();
    void b_ExcluiContaEmpresaClick();
    void dbgContaEmpresaColExit(int Coluna);
    void dbgContaEmpresaExit();
    void dbgContaEmpresaKeyDown(int& Key);
    void Q_ParametroFornecedorBeforeInsert(TQuery& DataSet);
    void Q_ParametroFornecedorAfterInsert(TQuery& DataSet);
    void Q_ParametroFornecedorBeforePost(TQuery& DataSet);
    void b_AdicionaContaCategoriaClick();
    void b_ModificaContaCategoriaClick();
    void b_ExcluiContaCategoriaClick();
    void PreparaContaAnaliticaAutomatica();
    void SpB_ContaSinteticaClick();
    void Edt_ContaSinteticaExit(QObject* Sender);
    void SpB_ConfirmaContaAnaliticaClick();

    // Dated remarks and storage sites, a row at a time in their dialogs,
    // which save through the base protocol (and so commit); the e-mails
    // queued about the supplier, those ticked and not sent put back in the
    // queue.
    void AbreOcorrenciasArmazens();
    void Q_OcorrenciaAfterInsert(TQuery& DataSet);
    void Q_ArmazemAfterInsert(TQuery& DataSet);
    void b_AdicionaOcorrenciaClick();
    void b_ModificaOcorrenciaClick();
    void b_ExcluiOcorrenciaClick();
    void b_AdicionaArmazemClick();
    void b_ModificaArmazemClick();
    void b_ExcluiArmazemClick();
    void AbreNotificacoes();
    void Q_NotificacaoAfterScroll(TQuery& DataSet);
    void b_ReincluiNotificacaoClick();
    void b_MensagemErroClick();

    // The record's state for the tests and the dialogs.
    [[nodiscard]] double CodigoFornecedor();

    std::unique_ptr<TF_Entidade2_Fornecedor_ContasBancarias> F_ContasBancarias;

protected:
    void antesDeGravar() override;
    void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade) override;

private:
    void ligaCliques();
    void ligaContabilidade();
    bool m_adicionandoContaEmpresa = false;
    void ligaPesquisas();
    void comSatelite(QWidget* botao, const std::function<void()>& acao);
    void comContaBancaria(QWidget* botao, const std::function<void()>& acao);
    void leUltimoBloqueio();
    void verificaChavePix();
    // The chosen model's description, or its refusal: the model key and
    // description are cleared and the exit stops silently.
    void verificaModelo(bool arquivo);
    [[nodiscard]] QString texto(const char* campo);
};

extern TF_Entidade2_Fornecedor* F_Entidade2_Fornecedor;

}  // namespace zelva
