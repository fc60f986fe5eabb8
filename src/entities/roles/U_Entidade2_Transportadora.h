#pragma once

#include <functional>
#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"
#include "integrations/freightcard/ComunicacaoPamCard.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace zelva {

class AmountEdit;
class LookupButton;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TGridViewColumn;
class TDBLookupComboBox;
class TDBMaskEdit;
class TDBRadioGroup;
class TF_Entidade2_Transportadora_Seguro;
class TF_Entidade2_Transportadora_Serie;
class TF_Entidade2_Transportadora_CND;
class EntidadeDemonstracao;

// The carrier role of the entity open in the entity detail: its row of
// ZELVA_VEN.TRANSPORTADORA (vehicle, purchase and sales freight,
// subcontracting and its freight card, CT-e and MDF-e issuing, trip
// monitoring) and the carrier's lists: the purchase-freight split, the
// sales-freight methods, the insurance policies, the CT-e and MDF-e series
// per company and the clearance certificates. The lists are written row by
// row; the policy, series and certificate dialogs edit the form's lists.
// While it exists it is F_Entidade2_Transportadora.
class TF_Entidade2_Transportadora : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Transportadora(QWidget* parent = nullptr);
    ~TF_Entidade2_Transportadora() override;

    TQuery QryTransportadora;
    TUpdateSQL UpdTransportadora;
    TDataSource DsQryTransportadora;
    TQuery Q_ConfigZelva;
    TQuery Q_Operadora;
    TDataSource DS_Operadora;
    TQuery Q_TipoCartao;
    TDataSource DS_TipoCartao;
    TQuery Q_TipoPropriedade;
    TDataSource DS_TipoPropriedade;
    TQuery qryTipoEmitente;
    TDataSource DS_TipoEmitente;
    TQuery Q_tipoTransportador;
    TDataSource DS_TipoTransportador;
    TQuery Q_Rateio_Frete_Compra;
    TUpdateSQL Upd_Rateio_Frete_Compra;
    TDataSource DS_Rateio_Frete_Compra;
    TQuery Q_Transportadora_Frete_Venda;
    TUpdateSQL Upd_Transportadora_Frete_Venda;
    TDataSource DS_Transportadora_Frete_Venda;
    TQuery qryTransportadora_Seguro;
    TUpdateSQL Upd_Transportadora_Seguro;
    TDataSource DsQryTransportadora_Seguro;
    TQuery qryTransportadora_Serie;
    TUpdateSQL Upd_Transportadora_Serie;
    TDataSource dsQryTransportadora_Serie;
    TQuery Q_SerieEmpresa;
    TUpdateSQL Upd_SerieEmpresa;
    TDataSource DS_SerieEmpresa;
    TQuery qryCND;
    TUpdateSQL Upd_CND;
    TDataSource dsCND;

    // Header.
    QWidget* pnlCabecalho;
    TDBMaskEdit* edtPlaca;
    TDBEdit* edtUfPlaca;
    TDBEdit* edtCapacidadeCarga;
    TDBEdit* edtCapacidadeM3;
    TDBEdit* edtGerente;
    LookupButton* sbGerente;
    QTabWidget* PageControl1;
    QWidget* tsFreteCompra;
    QWidget* tsFreteVenda;
    QWidget* tsConhecimento;
    QWidget* tsManifesto;
    QWidget* tsMonitoramento;

    // "Frete Compra".
    TDBEdit* edtCalculoFreteCompra;
    LookupButton* sbCalculoFreteCompra;
    TDBCheckBox* cbGeraCtrc;
    TDBEdit* edtEspecie;
    TDBEdit* edtSerie;
    TDBEdit* edtCategoriaEntrada;
    LookupButton* sbCategoriaEntrada;
    TDBEdit* edtNaturezaDe;
    LookupButton* sbNaturezaDe;
    TDBEdit* edtNaturezaFe;
    LookupButton* sbNaturezaFe;
    TDBGrid* dbgRateio;
    QPushButton* b_AdicionaRateio;
    QPushButton* b_ExcluiRateio;

    // "Frete Venda".
    QTabWidget* pcFreteVenda;
    QWidget* tsFrete;
    QWidget* tsSubcontratacao;
    TDBGrid* dbgFreteVenda;
    QPushButton* b_AdicionaFreteVenda;
    QPushButton* b_ExcluiFreteVenda;
    QLabel* lblStatusFreteVenda;
    TDBCheckBox* cbDescontarTaxa;
    AmountEdit* edtTaxaMonitoramento;
    TDBRadioGroup* rgFormaDesconto;
    TDBCheckBox* cbComestivel;
    TDBCheckBox* cbNaoComestivel;
    TDBCheckBox* cbEnviarEmail;
    TDBEdit* edtAutoTexto;
    LookupButton* sbAutoTexto;
    TDBCheckBox* cbSubcontratado;
    TDBRadioGroup* rgTipoSubcontratacao;
    TDBEdit* edtEmpresaLocal;
    LookupButton* sbEmpresaLocal;
    TDBEdit* edtEspecieTitulo;
    LookupButton* sbEspecieTitulo;
    TDBEdit* edtContaContabil;
    LookupButton* sbContaContabil;
    QGroupBox* gbCartao;
    QTabWidget* pcCartao;
    QWidget* tsDadosCartao;
    QWidget* tsPortador;
    TDBEdit* edtNumeroCartao;
    TDBLookupComboBox* cbTipoCartao;
    TDBEdit* edtNumeroControle;
    TDBEdit* edtBancoCartao;
    LookupButton* sbBancoCartao;
    TDBEdit* edtPortadorNome;
    TDBMaskEdit* edtPortadorCpf;
    TDBEdit* edtPortadorRg;
    TDBLookupComboBox* cbOperadora;
    TDBLookupComboBox* cbTipoPropriedade;
    QPushButton* b_Consultar;
    QPushButton* b_IncluirCartao;

    // "Conhecimento de Transporte".
    QTabWidget* pcConhecimento;
    QWidget* tsGeral;
    QWidget* tsSeguro;
    QWidget* tsCnd;
    TDBCheckBox* chkGerarConhecimento;
    TDBEdit* edtSerieTransporte;
    TDBCheckBox* chkSerieForaEstado;
    TDBEdit* edtSerieForaEstado;
    TDBEdit* edtSituacaoPisCofins;
    LookupButton* sbSituacaoPisCofins;
    TDBEdit* edtAliquotaPis;
    TDBEdit* edtAliquotaCofins;
    TDBEdit* edtRntrc;
    TDBGrid* dbgSerie;
    QPushButton* b_AdicionaSerie;
    QPushButton* b_ModificaSerie;
    QPushButton* b_ExcluiSerie;
    TDBGrid* dbgSeguro;
    QPushButton* b_AdicionaSeguro;
    QPushButton* b_ModificaSeguro;
    QPushButton* b_ExcluiSeguro;
    TDBGrid* dbgCnd;
    QPushButton* b_AdicionaCnd;
    QPushButton* b_ModificaCnd;
    QPushButton* b_ExcluiCnd;

    // "Manifesto de Documentos Fiscais".
    TDBCheckBox* cbxManifesto;
    TDBEdit* edtRntrcMdfe;
    TDBLookupComboBox* cbTipoEmitente;
    TDBLookupComboBox* cbTipoTransportador;
    TDBEdit* edtCategoriaPedido;
    LookupButton* sbCategoriaPedido;
    TDBCheckBox* cbGeraMdfeAutomatico;
    TDBGrid* dbgSerieEmpresa;
    QPushButton* b_IncluiEmpresa;
    QPushButton* b_ExcluiEmpresa;

    // The CPF mask of the configuration and the current company's CNPJ, the
    // contracting company of the card's calls.
    QString MASK_CPF;
    QString CNPJ_Empresa;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void PageControl1Change();

    void QryTransportadoraNewRecord(TQuery& DataSet);
    void QryTransportadoraBeforePost(TQuery& DataSet);
    [[nodiscard]] bool ValidaSituacaoTributariaPisCofins();

    // The switches and the rules they leave on the controls.
    void chkGerarConhecimentoClick();
    void chkSerieForaEstadoClick();
    void cbxManifestoClick();
    void cbTipoEmitenteCloseUp();
    void cbGeraCtrcClick();
    void cbDescontarTaxaClick();
    void cbEnviarEmailClick();
    void cbSubcontratadoClick();
    void rgTipoSubcontratacaoClick();
    [[nodiscard]] bool ValidaTipoSubcontratacao(int ItemIndex);
    void SugereTituloSubcontratacao();
    void AplicaRegraConhecimento();
    void AplicaRegraManifesto();

    // Every code with its search: the button (F3 in the code) fills the
    // code and runs its exit, which shows the description the code names.
    void ligaPesquisas();
    void PesquisaClick(const QWidget* codigo);
    void CodigoExit(const QWidget* codigo);

    // The freight card.
    void b_ConsultarClick();
    void b_IncluirCartaoClick();

    // The lists.
    void b_AdicionaRateioClick();
    void b_ExcluiRateioClick();
    void Q_Rateio_Frete_CompraBeforePost(TQuery& DataSet);
    // F3 on a species column searches the species; leaving that column
    // shows the chosen species' code, the second one posts the row.
    void dbgRateioKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void dbgRateioColExit(TGridViewColumn& Column);
    void b_AdicionaFreteVendaClick();
    void b_ExcluiFreteVendaClick();
    void Q_Transportadora_Frete_VendaBeforePost(TQuery& DataSet);
    // F3 on the company or a method column of the sales-freight grid
    // searches it; the line under the grid says which search F3 opens.
    // The search of the code column's "..." or of F3 in it: the company, or
    // one of the two freight methods, with its description.
    void dbgFreteVendaEditButtonClick(TGridViewColumn& Column);
    void dbgFreteVendaColEnter();
    void b_AdicionaSeguroClick();
    void b_ModificaSeguroClick();
    void b_ExcluiSeguroClick();
    void qryTransportadora_SeguroNewRecord(TQuery& DataSet);
    void qryTransportadora_SeguroBeforePost(TQuery& DataSet);
    void b_AdicionaSerieClick();
    void b_ModificaSerieClick();
    void b_ExcluiSerieClick();
    void qryTransportadora_SerieBeforePost(TQuery& DataSet);
    // Both series lists hold the same rows: leaving one grid writes what it
    // holds and re-opens the other.
    void dbgSerieExit();
    void dbgSerieEmpresaExit();
    void b_IncluiEmpresaClick();
    void b_ExcluiEmpresaClick();
    void b_AdicionaCndClick();
    void b_ModificaCndClick();
    void b_ExcluiCndClick();
    void qryCNDNewRecord(TQuery& DataSet);
    void qryCNDBeforePost(TQuery& DataSet);
    void AbreListas();

    // The current user may change the insurers.
    [[nodiscard]] bool PermiteAlterarSeguro();
    // Refuses, with its message, a user the insurer's data is closed to.
    void ExigePermissaoSeguro();
    [[nodiscard]] double SequencialTransportadora();

    std::unique_ptr<TF_Entidade2_Transportadora_Seguro> F_Entidade2_Transportadora_Seguro;
    std::unique_ptr<TF_Entidade2_Transportadora_Serie> F_Entidade2_Transportadora_Serie;
    std::unique_ptr<TF_Entidade2_Transportadora_CND> F_Entidade2_Transportadora_CND;

protected:
    void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade) override;

private:
    [[nodiscard]] QString texto(const char* campo);
    [[nodiscard]] TField& campo(const char* nome);
    void editaRegistro();
    void abreSerieEmpresa();
    // A list's action once the carrier row it points at is written.
    void comLista(QWidget* botao, const std::function<void()>& acao);
    // A new row typed straight into the list's grid.
    void adicionaNaGrade(QWidget* botao, TQuery& lista, TDBGrid* grade);
    // A row's button acts only while it is enabled and its list has a row.
    [[nodiscard]] static bool botaoTemLinha(const QWidget* botao, const TQuery& lista);
    // The list's action on its current row, when the button may act.
    void comLinha(QWidget* botao, const TQuery& lista, const std::function<void()>& acao);
    [[nodiscard]] bool confirmaExclusao(const QString& pergunta);
    void gravaLogCartao(const QString& identificador, const cartaofrete::ARFields& pares, const QString& retorno,
                        const QString& mensagem, const QString& situacao, int resolve, TDateTime momento);
    void verificaIntegracao();
    double m_idApiPamCard = 0;
};

extern TF_Entidade2_Transportadora* F_Entidade2_Transportadora;

// The demo carrier (7401) that a dialog of its lists stands on, shown, the
// list on the row of the key asked for (its first row without one).
class TransportadoraDemonstracao {
protected:
    TransportadoraDemonstracao();
    ~TransportadoraDemonstracao();
    TransportadoraDemonstracao(const TransportadoraDemonstracao&) = delete;
    TransportadoraDemonstracao& operator=(const TransportadoraDemonstracao&) = delete;
    TQuery& posiciona(TQuery& lista, const char* chave, const QString& registro);
    // The entity outlives the form that reads it.
    std::unique_ptr<EntidadeDemonstracao> m_entidade;
    std::unique_ptr<TF_Entidade2_Transportadora> m_transportadora;
};

}  // namespace zelva
