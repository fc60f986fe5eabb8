#pragma once

#include <vector>

#include <QString>
#include <QVariant>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "receivables/TituloReceberEdicao.h"
#include "receivables/TituloReceberRegras.h"
#include "receivables/boletos/BoletoTituloRegras.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zelva {

class DateEdit;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TF_Acompanhamento_Titulo_Receber;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_DevolucaoMercadoriaAssistente;
class TF_GerarParcelasContasReceber;
class TF_Titulo_Receber_Novo;

// The editor of one receivable title: the current row of the title list's
// Q_Titulo_Receber, bound to the list's data source, so every save posts
// through the list's save rules. The list creates it once and opens it for
// each new or changed title; it keeps no title of its own between shows.
// It locks and frees its fields by the title's origin, insert state, the
// user's right and the approval situation, sends a typed title for
// approval and adds installments to a new one.
class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2, public EditorTituloReceber {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& lista, QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    TF_Titulo_Receber_Novo& Lista;

    // Header.
    TDBEdit* DBEdit11;  // local company
    QToolButton* b_Local;
    TDBEdit* DBEdit30;  // company
    QToolButton* b_empresa;
    TDBEdit* DBEdit12;  // species
    QToolButton* B_Especie;
    TDBEdit* DBEdit1;  // number
    TDBEdit* DBEdit2;  // customer
    QToolButton* b_cliente;
    QLabel* Label32;  // customer's CNPJ
    TDBEdit* edtCedente;
    QToolButton* btnCedente;
    TDBEdit* DBEdit14;  // issuer
    QToolButton* b_emitente;
    TDBEdit* DBEdit16;  // agent
    QToolButton* b_representante;
    QLabel* Label4;  // "Empenho" or "Conta Contábil"
    TDBEdit* DBEdit3;
    QToolButton* b_empenho;
    QLabel* Label48;  // "Objeto Custo"
    TDBEdit* DBEdit15;
    QToolButton* b_objeto_custo;
    TDBText* DBText25;
    TDBEdit* DBEdit8;  // collection species
    QToolButton* b_Especie_Cobranca;
    TDBEdit* DBEdit27;  // bank
    QToolButton* b_banco;
    QLabel* lbContaCorrente;
    TDBEdit* DBEdit17;  // account number
    QToolButton* b_conta_corrente;
    TDBText* DBText27;
    TDBText* DBText1;  // key
    QLabel* Label40;  // "Documento Origem"
    TDBText* DBText26;
    TDBRadioGroup* AdrockDBRadioGroup1;  // origin
    QGroupBox* cxRadioGroup1;            // users
    QLabel* Label36;                     // "Aprovação"
    QFrame* Panel8;                      // correspondent account
    TDBEdit* DBEdit18;
    TDBEdit* DBEdit19;
    QFrame* pnlSituacaoAprovacao;
    TDBText* DBText_DESCRICAO_SITUACAO;
    QToolButton* b_parcela;
    QToolButton* B_EnviarAprovacao;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // Documento
    QWidget* TabSheet5;  // Instruções
    QWidget* TabBoleto;
    QWidget* TabSheet4;  // Negociação
    QWidget* TabSheet2;  // Histórico Recebimento
    QWidget* TabConversao;
    QWidget* TabSerasa;
    QWidget* TabSheet7;  // Lucros e Perdas
    QWidget* TabSheet3;  // Observações
    QWidget* TabSheet6;  // Comentários
    QWidget* TabSheet8;  // Comissão
    QWidget* TabSheet9;  // Hist. Cancelamento Baixa

    // "Documento".
    QLabel* Label5;  // "Emissão", or "Movimento"
    DateEdit* AdrockDBDateTimeEdit1;  // emission
    DateEdit* AdrockDBDateTimeEdit2;  // original due date
    DateEdit* AdrockDBDateTimeEdit3;  // due date
    TDBEdit* DBEdit4;   // value
    TDBEdit* DBEdit5;   // fine
    TDBEdit* DBEdit6;   // daily interest
    TDBEdit* DBEdit7;   // discount
    DateEdit* DBDateEdit4;  // discount until
    TDBEdit* DBEdit13;  // index
    QToolButton* b_indice;
    TDBText* DBTextMoeda1;
    TDBText* DBTextMoeda2;
    TDBEdit* DBEdit10;  // bank's number
    TDBEdit* DBEdit24;  // correspondent bank's number
    TDBMemo* DBMemo1;
    QFrame* pnNotaSaida;
    TDBEdit* DBEdit21;
    TDBEdit* DBEdit22;
    TDBEdit* DBEdit23;
    QFrame* pnNotaEntrada;
    QFrame* pnDataBaixaPerda;
    QFrame* pnlFechamentoCambio;
    TDBEdit* DBEdit20;
    QFrame* pnCotacaoDia;
    QLabel* Label45;
    TDBText* DBText28;
    QFrame* pnCotacaoDiaEmissao;
    QFrame* pnDespesas;
    TDBEdit* DBEdit9;

    // "Lucros e Perdas".
    TDBLookupComboBox* DBLookupComboBox3;
    DateEdit* AdrockDBDateTimeEdit4;
    TDBEdit* DBEdit29;

    // "Histórico Recebimento" and its bottom panel.
    TDBGrid* DBGrid1;
    QFrame* Panel4;
    QLabel* lbMoedaNacional;
    QLabel* lbMoedaEstrangeira;
    QLabel* LbNacional;
    QLabel* LbEstrangeira1;
    QLabel* LbEstrangeira2;
    QLabel* Label19;  // "Em Aberto"
    TDBGrid* DBGrid2;  // instructions
    TDBGrid* DBGrid3;  // observations
    QToolButton* b_add_instrucao;
    QToolButton* b_mod_Instrucao;
    QToolButton* b_del_instrucao;
    // The instruction grid's pop-up menu: "Adiciona" (Insert), "Exclui"
    // (Ctrl+Del), each pressing its button when that is enabled.
    QMenu* PopupMenu3 = nullptr;
    QAction* Adiciona2 = nullptr;
    QAction* Exclui2 = nullptr;
    QToolButton* b_add_pagar;
    QToolButton* b_modifica_pagar;
    QToolButton* b_exclui_pagar;

    TQuery Q_Parametros;
    TQuery Q_Parametro;
    TQuery Q_Documento;
    TDataSource DS_Documento;
    TQuery Q_ConfigZelva;
    TQuery Q_Resumo;
    TDataSource DS_Resumo;
    TQuery Q_Cotacao;
    TQuery Q_Baixa;
    TDataSource DSQ_Baixa;
    TQuery Q_Bordero;
    TDataSource DS_Bordero;
    TQuery Q_Instrucao;
    TUpdateSQL Upd_Instrucao;
    TDataSource DSQ_Instrucao_Titulo;
    TQuery Q_Observacao;
    TUpdateSQL Upd_Observacao;
    TDataSource DS_Observacao;
    TQuery Q_ContaContabil;
    TQuery Q_Indices;
    TDataSource DS_Indices;

    TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr;
    TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

    bool PesquisarConta = false;
    double OldCodBanco = 0;
    double NewCodBanco = 0;
    QVariant old_banco;
    QVariant old_conta;
    QVariant new_banco;
    QVariant new_conta;
    // The species' daily interest and fine, an amount or a percentage as
    // CalculaMoraMulta reads them.
    Decimal mora;
    Decimal multa;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    // The number the list searches again after installments were made.
    QString numero;
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;

    // "Boleto": the title's boletos, newest first, and the buttons of its
    // right-hand panel.
    TQuery qryTituloReceberBoleto;
    TDataSource DS_TituloReceberBoleto;
    TDBGrid* grdBoleto = nullptr;
    QFrame* pnlBoletoBotao = nullptr;
    QToolButton* btnVisualizaBoleto = nullptr;
    QToolButton* btnNovoBoleto = nullptr;
    QToolButton* btnEnvia = nullptr;
    QToolButton* btnComplementar = nullptr;
    QToolButton* btnSubstituirBoleto = nullptr;
    TQuery Q_InstrucaoValor;
    TQuery Q_VerficaConversao;
    TQuery Q_RetiradaBanco;
    TQuery Q_ParametrosVenda;

    // "Comentários": the title's follow-up notes, newest first, written by
    // the follow-up form; QParametroVenda says who may delete them.
    TQuery Q_Comentario;
    TUpdateSQL Upd_Comentario;
    TDataSource Ds_Comentario;
    TQuery QParametroVenda;
    TDBGrid* DBGrid4 = nullptr;
    QToolButton* b_add_adiciona = nullptr;
    QToolButton* b_Mod_Comentario = nullptr;
    QToolButton* b_Del_comentario = nullptr;
    TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;

    // "Serasa/PEFIN": the titles of the title's PEFIN item and the item's
    // boleto, with the button that issues and shows it.
    TQuery Q_OrigemSerasa;
    TDataSource DS_OrigemSerasa;
    TQuery Q_BoletoSerasa;
    TUpdateSQL Upd_BoletoSerasa;
    TDataSource DS_BoletoSerasa;
    TDBGrid* grdOrigemSerasa = nullptr;
    TDBGrid* grdBoletoSerasa = nullptr;
    QToolButton* btnVisualizaBoletoSerasa = nullptr;

    // "Conversão": the conversions the title took part in (their numbers
    // under key 50 of CLAUSULA_IN), the origin titles of them all and the
    // titles the last one made.
    TQuery Q_Conversao;
    TQuery Q_Origem;
    TDataSource DS_Origem;
    TQuery Q_Destino;
    TDataSource DS_Destino;
    TDBGrid* grdOrigem = nullptr;
    TDBGrid* grdDestino = nullptr;
    void ReabreConversoes(const QVariant& chave);

    // "Comissão": the agents' commission entries of the list's current
    // title, and the titles a conversion moved its commission to.
    TQuery Q_Comissao;
    TDataSource DS_Comissao;
    TQuery Q_Comissao_Transferida;
    TDBGrid* Grd_Comissao = nullptr;
    QFrame* Pnl_ComissaoConversao = nullptr;
    QLabel* Lbl_TituloConversao = nullptr;
    void ReabreComissaoTransferida(const QVariant& chave);

    // "Hist. Cancelamento Baixa": the settlements of the list's current
    // title that were undone.
    TQuery Q_HistCancelamentoBaixa;
    TDataSource DS_HistCancelamentoBaixa;
    TDBGrid* Grd_HistCancelamentoBaixa = nullptr;
    // The list opens the two with its titles; they follow its current row
    // while the editor is shown. Behind a hidden editor they close as the
    // list leaves the row, and open again on the current row when it shows.
    void AbreDetalhesLista();
    // The list is about to leave its row.
    void ListaDeixaLinha();

    // "Negociação": how the bordereau negotiated the title.
    QRadioButton* cxRB_Factoring = nullptr;
    QRadioButton* cxRB_Banco = nullptr;
    QCheckBox* dbckbTitRetornaCartCobranca = nullptr;
    void Q_BorderoAfterOpen(TQuery& q);

    // "Observações": rows typed in the grid, written with the title; a row
    // without its day or value is dropped as it is posted.
    void b_add_pagarClick();
    void b_modifica_pagarClick();
    void b_exclui_pagarClick();
    void Q_ObservacaoAfterPost(TQuery& q);

    void btnVisualizaBoletoClick();
    void btnNovoBoletoClick();
    void btnEnviaClick();
    void btnComplementarClick();
    void btnSubstituirBoletoClick();
    // The title's invoice must be authorized: in batch mode a refusal is
    // raised with its text, else it is a box and a silent abort.
    void VerificaSituacaoNota(double p_sequencial_titulo_receber);
    // A title whose boleto the Supplier Pay service issues keeps only
    // "Visualiza" and "Envia".
    void VerificaAutorizacaoSupplier();
    void ReabreBoletos();
    // The boleto of the title's PEFIN item, made on a temporary title the
    // database creates and removed again once the item keeps the boleto.
    void btnVisualizaBoletoSerasaClick();
    void ReabreSerasa(const QVariant& chave);

    // "Instruções": the title's collection instructions, entered in the
    // instruction dialog; those that update the title move its due date.
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
    void ReabreInstrucoes(const QVariant& chave);
    void b_add_instrucaoClick();
    void b_mod_InstrucaoClick();
    void b_del_instrucaoClick();
    void DBGrid2DblCick();
    void Q_InstrucaoBeforePost(TQuery& q);
    void Q_InstrucaoBeforeDelete(TQuery& q);
    void Q_InstrucaoAfterScroll(TQuery& q);

    void ReabreComentarios(const QVariant& chave);
    void b_add_adicionaClick();
    // Only the comment's creator changes it.
    void b_Mod_ComentarioClick();
    void b_exclui_comentarioClick();
    void DBGrid4DblClick();

    void FormShow() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void Grava() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    void B_EnviarAprovacaoClick();
    void b_parcelaClick();
    void AtivaDesativaControles(bool flag);
    void AjustaBotaoAprovacao();
    void MostraSituacaoAprovacao();
    [[nodiscard]] bool VerificaInstrucaoLiberada(const QString& campo);
    void HabilitaDesconto(bool flag);
    void HabilitaEmpresaLocal(bool flag);
    void FocaPrimeiroCampo();
    // The title row read again from the database into the list's row,
    // without writing the title: the instruction dialog's commit hook.
    void RecarregaTitulo();
    void PageControl1Change();

    // Field rules.
    void b_clienteClick();
    // The customer search for the title's CODIGO_CEDENTE.
    void btnCedenteClick();
    void b_representanteClick();
    void b_emitenteClick();
    void b_empresaClick();
    void b_LocalClick();
    void B_EspecieClick();
    void b_Especie_CobrancaClick();
    void b_bancoClick();
    void b_conta_correnteClick();
    void b_indiceClick();
    void b_empenhoClick();
    void b_objeto_custoClick();
    void DBEdit2Exit();
    void edtCedenteExit();
    void DBEdit16Exit();
    void DBEdit14Exit();
    void DBEdit30Exit();
    void DBEdit12Exit();
    void DBEdit15Exit();
    void DBEdit8Exit();
    void DBEdit27Enter();
    void DBEdit27Exit();
    void DBEdit17Change();
    void DBEdit17Exit();
    void DBEdit13Exit();
    void DBEdit4Exit();
    void DBEdit7Enter();
    void DBEdit7Exit();
    void AjustaDataDesconto();
    void AdrockDBDateTimeEdit2Exit();
    void DBLookupComboBox3Exit();
    void DBEdit3Exit();
    void AdrockDBRadioGroup1Change();
    // The account search; the chosen row's column colunaRetorno (1-based),
    // or null.
    [[nodiscard]] QVariant pesquisaContaCorrente(int colunaRetorno);
    [[nodiscard]] double PegaValorIndice(const QVariant& indice);
    [[nodiscard]] QString PegaCifraMoeda(const QVariant& indice);
    void LimpaContaCorrente();
    // The rate and foreign-value columns of the settlement panel shown.
    void AjustaPaineisMoeda(bool Visivel);
    // The emission date is typed only on a new manual title of origin "D"
    // while back-dating is allowed (the list's habilitarDataEmissao); else
    // it is locked, so no date window is ever skipped.
    void AjustaDataEmissao();

    // What the list's save rules ask of the editor.
    [[nodiscard]] bool Visivel() const override;
    [[nodiscard]] int PlanoContasUnificado() const override { return plano_contas_unificado; }
    void DBEdit11Exit() override;
    [[nodiscard]] int ReabreParametro() override;
    void verifica_conta_contabil(const QVariant& codigo_empenho) override;
    [[nodiscard]] QVariant CodigoContaContabil() const override;
    [[nodiscard]] int PossuiObjetoCusto() const override;
    [[nodiscard]] int PossuiCentroCusto() const override;
    [[nodiscard]] bool ObjetoCustoVazio() const override;
    void ValidaContaCorrente() override;
    void MostraContaCorrespondente(bool mostra) override;
    void LembraConta(const QVariant& banco, const QVariant& conta) override;
    void TravaEmpresa() override;
    void TravaDataEmissao() override;
    void HabilitaOrigem(int posicao, bool habilita) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void montaCabecalho();
    QWidget* montaDocumento();
    QWidget* montaInstrucoes();
    QWidget* montaNegociacao();
    QWidget* montaHistorico();
    QWidget* montaLucrosPerdas();
    QWidget* montaObservacoes();
    QWidget* montaBoletos();
    QWidget* montaComentarios();
    QWidget* montaSerasa();
    QWidget* montaConversao();
    QWidget* montaComissao();
    QWidget* montaCancelamentos();
    void defineConsultasConversao();
    // The boleto buttons as the title allows them on entering "Boleto".
    void habilitaBotoesBoleto();
    void defineConsultasComentario();
    void defineConsultasInstrucao();
    [[nodiscard]] TF_Titulo_Receber_Novo_Detalhe_Instrucao& instrucao();
    // The instruction dialog's commit: the due date the updating
    // instructions leave, then the title read again.
    void commitInstrucao();
    void reavaliaTravas();
    bool m_vencimentoMuda = false;
    void defineConsultasSerasa();
    [[nodiscard]] TF_Acompanhamento_Titulo_Receber& acompanhamento();
    void defineConsultasBoleto();
    // The batch of the title list's "&Boleto" over its marked titles
    // without boleto.
    void geraBoletosLote();
    // The boleto dialog of the title alone, after its checks.
    void geraBoletoTitulo();
    // Substitute ('S') or complementary ('C') boleto dialog after its
    // checks, then the title read again.
    void abreComplementar(const QString& origem);
    [[nodiscard]] SituacaoBoletoTitulo situacaoBoleto();
    [[nodiscard]] double contaHomologacao();
    void defineConsultas();
    void conectaRegras();
    // The enabled, read-only and colour state of every field as designed,
    // given back at each show, so nothing of the previous title stays.
    void guardaEstadoProjeto();
    void restauraEstadoProjeto();
    void aplicaTravas(const TravasCampos& travas);
    void travaPorAbertura();
    [[nodiscard]] SituacaoTitulo situacao();
    void legendasMoeda();
    void gravaObservacoes();

    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] bool editando() const;
    void editaTitulo();
    // The search dialog filled and opened; a value goes into the column and
    // the edit's exit runs.
    void escolhe(const QString& sql, int resultField, bool wordSearch, const char* coluna, TDBEdit* edit,
                 std::initializer_list<std::pair<QString, QVariant>> valores = {});
    // The refusal of a field: its box, the focus back, a silent abort.
    [[noreturn]] void recusaCampo(const QString& texto, TMsgDlgType tipo, QWidget* foco);
    // Whether the user may send the title for approval or take it back.
    [[nodiscard]] bool podeMudarAprovacao();

    struct EstadoProjeto {
        QWidget* controle;
        bool habilitado;
        bool somenteLeitura;
        QColor fundo;
    };
    std::vector<EstadoProjeto> m_estadoProjeto;
    bool m_paineisMoeda = false;
    bool m_linhaEstrangeira1 = true;
    bool m_linhaEstrangeira2 = true;
    // What the fields show of the list's current title: enabled while the
    // editor is shown, so a list walked behind a hidden editor redraws none
    // of them row by row.
    TDataSource m_tituloMostrado;
};

extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;

}  // namespace zelva
