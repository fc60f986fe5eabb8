#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
// The kit's edits of the title's amounts and dates, complete for the units
// that share out the editor's rules.
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DateEdit.h"

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zelva {

class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBMaskEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class CompanheirosTitulo;
class TF_GerarParcelasContasPagar;
class TF_Relatorio_Historico_Pagamento;
class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TcxGridDBTableView;
struct ValoresTitulo;

// The editor of one payable title: the list's current row (the list's
// Q_TituloPagar, through its DS_TituloPagar), with the title's history on
// its tabs. Opened by the list for a new title, a change or a look, and by
// the approval screen's doors read-only. The list's record rules run on
// every save; the rules here decide what may be typed, derive the amounts
// and check the codes as they are left.
//
// The tabs of the cost distribution, installments, occurrences,
// attachments and payment modalities host the companion screens of their
// own: their buttons run the action the companion gives them
// (DefineAcaoCompanheiro) and say until then that the screen is not there.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& lista, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe() override;

    // true: opened for insert, change or delete; false: to look at a title
    // that may no longer be changed.
    bool AtivaOuDesativa = false;
    // Shown by the approval screen's doors: read-only until it closes.
    bool aprovacao = false;
    // "SIM" from the approval screen: the attachments are read-only.
    QString tela_aprovacao_titulo_chamou;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    // 1 once installments were generated since the show: the list searches
    // again on close.
    int gerou_parcela = 0;

    // The companion record editors of the tabs (null until their screens
    // exist) and the hooks of the cost distribution they will give.
    TF_DetailGrid2* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    // The companions of the distribution, installments, occurrences and
    // attachments (TituloPagarCompanheiros), made with the editor.
    TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;
    TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    std::function<void()> OnGeraCustoTituloPagar;
    std::function<void()> OnVerificaRateio;
    // The action of a hosted companion's button.
    void DefineAcaoCompanheiro(QToolButton* botao, std::function<void()> acao);

    TQuery Q_Baixa;
    TQuery Q_Resumo;
    TQuery Q_ConfigZelva;
    TQuery Q_Cotacao;
    TQuery Q_ValorAtualizado;
    TQuery Q_Custo_Titulo_Pagar;
    TQuery Q_Total_Custo;
    TQuery Q_Titulo_Modalidade;
    TQuery Q_Total_Modalidade;
    TUpdateSQL Upd_Titulo_Modalidade;
    TQuery Q_HistoricoOcorrencia;
    TQuery Q_TituloPagarAnexos;
    TQuery Q_NotaEntrada;
    TQuery Q_Total;
    TQuery Q_TipoBaixa;
    TQuery Q_TitulosAdiantamento;
    TQuery Q_ConversaoOrigem;
    TQuery Q_ConversaoDestino;
    TQuery Q_Conversao;
    TQuery Q_HistoricoCancelamentoPagFor;
    TQuery Q_HistoricoCancelamento;
    TQuery Q_HistoricoAprovacao;
    TQuery Q_Parametros;
    TQuery Q_Aux;
    TDataSource DS_Baixa;
    TDataSource DS_Resumo;
    TDataSource DS_Cotacao;
    TDataSource DS_Custo_Titulo_Pagar;
    TDataSource DS_Total_Custo;
    TDataSource DS_Titulo_Modalidade;
    TDataSource DS_Total_Modalidade;
    TDataSource DS_HistoricoOcorrencia;
    TDataSource DS_TituloPagarAnexos;
    TDataSource DS_NotaEntrada;
    TDataSource DS_Total;
    TDataSource DS_TipoBaixa;
    TDataSource DS_TitulosAdiantamento;
    TDataSource DS_ConversaoOrigem;
    TDataSource DS_ConversaoDestino;
    TDataSource DS_HistoricoCancelamentoPagFor;
    TDataSource DS_HistoricoCancelamento;
    TDataSource DS_HistoricoAprovacao;

    // The header.
    QFrame* Panel1;
    TDBEdit* DBEdit20;  // company
    QToolButton* b_Empresa;
    TDBEdit* DBEdit13;  // local of collection
    QToolButton* B_Local;
    TDBEdit* DBEdit15;  // species
    QToolButton* B_Especie;
    TDBEdit* DBEdit1;  // number
    TDBEdit* DBEdit2;  // supplier
    QToolButton* b_Fornecedor;
    QLabel* Label40;  // "Contrato"
    TDBEdit* DBEdit18;
    QToolButton* B_Contrato;
    QLabel* lblDocumento;  // enrolment
    TDBEdit* dbdtDocumento;
    QToolButton* b_Matricula;
    TDBRadioGroup* RG_Origem;
    QLabel* Label32;  // "Emissão" of the purchase note
    TDBText* DBTextEmissaoNota;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* tbFavorecido;
    QWidget* TabSheet4;
    QWidget* TabSheet3;
    QWidget* TabSheet5;
    QWidget* tabAnexos;
    QWidget* TabSheet6;
    QWidget* TabSheet7;
    QWidget* tbs_Conversao;
    QWidget* tabTitulosAdiantamento;
    QWidget* tbHistoricoCancelamentoBaixa;
    QWidget* tbsHistoricoAprovacao;

    // "Documento".
    QLabel* lblEmissao;
    DateEdit* DBDateEdit1;  // emission
    DateEdit* DBDateEdit2;  // issue due date
    DateEdit* DBDateEdit3;  // due date
    AmountEdit* DBEdit7;    // value
    TDBEdit* DBEdit4;       // currency
    QToolButton* b_indice;
    QLabel* lblCotacaoDia;
    TDBText* DBText28;
    AmountEdit* DBEdit8;            // penalty
    TDBEdit* dbMultaPerc;           // its percentage
    AmountEdit* DBEdit9;            // daily interest
    TDBEdit* dbMoraPerc;            // its percentage
    AmountEdit* DBEdit12;           // fixed interest
    AmountEdit* DBEdit14;           // expenses
    AmountEdit* AdrockDBCalcEdit4;  // discount
    TDBComboBox* DBComboBox1;       // its kind
    DateEdit* DBDateEdit4;          // its limit date
    AmountEdit* DBEdit16;           // daily discount
    TDBEdit* DBEdit10;              // bank
    QToolButton* b_Banco;
    TDBEdit* DBEdit11;  // bank's title number
    AmountEdit* dbEdtTaxaBoleto;
    QGroupBox* gbUsuarios;
    QGroupBox* pnlFechamentoCambio;
    DateEdit* DBDateEdit5;  // closing date
    TDBEdit* DBEdit3;       // closing rate, as stored
    QGroupBox* pnlOrdemVenda;
    TDBEdit* edtOrdemExp;
    QToolButton* btnOrdemVenda;
    QLabel* lblOrdemVenda;
    QTabWidget* pgcObservacao;
    QWidget* tsObservacao;
    TDBMemo* edmObservacao;
    QWidget* tsObservacaoPagEletronico;
    TDBMemo* edmObservacaoPagEletronico;

    // "Distribuição Financeira".
    TDBGrid* DBGrid2;
    QFrame* Panel12;  // the apportionment table
    TDBEdit* Edit2;
    QToolButton* SpeedButton4;
    QLabel* Label44;            // the table's description
    QToolButton* SpeedButton5;  // applies the table
    TDBText* DBText13;          // distributed
    TDBText* DBText12;          // to distribute
    QToolButton* b_adiciona;
    QToolButton* b_modifica;
    QToolButton* b_exclui;
    QToolButton* b_parcela;

    // "Favorecido".
    TDBEdit* edtFavorecido;
    QToolButton* btnFavorecido;
    QLabel* lblCNPJ;
    TDBMaskEdit* edtCgcFavorecido;

    // "Modalidade Pagamento".
    TDBGrid* DBGrid3;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;

    // "Histórico Pagamento".
    TDBGrid* DBGrid1;
    QToolButton* b_imprimir;
    QFrame* pLegenda;
    QGroupBox* pMoedaNacional;
    QGroupBox* pCotacao;
    QGroupBox* pMoedaEstrangeira;
    QLabel* lbMoedaNacional;
    QLabel* LbNacional;
    QLabel* LbEstrangeira1;
    QLabel* LbEstrangeira2;
    TDBText* DBTextLiquidadoN;
    TDBText* DBTextLiquidado1;
    TDBText* DBTextLiquidado2;
    TDBText* DBTextEmAberto;

    // "Ocorrências", "Anexos".
    TDBGrid* DBGrid4;
    QToolButton* b_add_ocorrencia;
    QToolButton* b_del_ocorrencia;
    TcxGridDBTableView* cxGridAnexos;
    QToolButton* B_AdicionaAnexos;
    QToolButton* B_ModificaAnexos;
    QToolButton* B_ExcluiAnexos;

    // "Nota Entrada" / "Compensação".
    QGroupBox* gbNotaEntrada;
    TDBGrid* DBGrid5;
    QToolButton* B_Vencimentos;
    QToolButton* B_AnexosNotaEntrada;
    QFrame* p_Total;
    QGroupBox* gbTipoBaixa;
    TDBGrid* DBGrid6;

    // The other histories.
    TDBGrid* DBGrid7;  // cancelled electronic payments
    TDBGrid* DBGridConversaoOrigem;
    TDBGrid* DBGridConversaoDestino;
    TDBText* DBTextConversao;
    TDBText* DBTextDataConversao;
    TDBText* DBTextValorConversao;
    TDBGrid* DBGrid8;  // advances used
    TDBText* DBTextTotalPago;
    TDBGrid* DBGrid9;   // cancelled settlements
    TDBGrid* DBGrid10;  // approval history

    // The two saves: Grava (inherited) in a transaction of its own; Gravar
    // for the goods-return flow, inside the caller's.
    void Gravar(TQuery& dataset);
    void Grava() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void B_NovoClick() override;

    // Editing rules.
    // With the data-replication setting the show read.
    void AtivaDesativaControle(bool replicacao);
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    void RG_OrigemEnter();
    void RG_OrigemChange();
    void RG_OrigemClick();
    void RG_OrigemExit();

    // Amounts, net value and currency.
    void Calcula_Valor_Liquido();
    [[nodiscard]] Currency CalculaValorLiquidoTitulo();
    [[nodiscard]] double PegaValorIndice(const QVariant& indice);
    [[nodiscard]] QString PegaCifraIndice(const QVariant& indice);
    void AtualizaFechamentoCambio();
    [[nodiscard]] Currency ArredondaValor(int casas, Currency valor);
    void dbMultaPercExit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit16Exit();
    void AdrockDBCalcEdit4Exit();
    void DBComboBox1Exit();
    void verificaDataDesconto();  // exits of the penalty and the discount date
    void DBDateEdit3Exit();
    void DBDateEdit2Exit();
    void dbEdtTaxaBoletoExit();
    void DBEdit7Exit();
    void DBEdit4Exit();

    // History, conversions, advances, notes and their printout.
    void ExibePainelCotacao(bool exibe);
    [[nodiscard]] Currency SomaBaixasSemModalidade();
    void VerificaTitulosCompensados();
    void b_imprimirClick();
    // The history's printout as "Imprimir" shows it, on the editor's queries.
    [[nodiscard]] std::unique_ptr<TF_Relatorio_Historico_Pagamento> RelatorioHistorico();
    void B_VencimentosClick();

    // Look-ups and links of the header.
    void VerificaEmpresaPermitida(const QVariant& empresa, QWidget* controle);
    void DefineLocalCobranca();
    [[nodiscard]] QString SubstituiCaracteresNomeArquivo(const QString& texto);
    void b_EmpresaClick();
    void B_LocalClick();
    void B_EspecieClick();
    void b_FornecedorClick();
    void b_BancoClick();
    void b_indiceClick();
    void B_ContratoClick();
    void b_MatriculaClick();
    void btnFavorecidoClick();
    void btnOrdemVendaClick();
    void DBEdit20Exit();
    void DBEdit13Exit();
    void DBEdit15Exit();
    void DBEdit2Exit();
    void DBEdit10Exit();
    void DBEdit1Exit();
    void DBEdit18Exit();
    void edtFavorecidoExit();
    void edtOrdemExpExit();

    // The cost distribution's generation and check, by the companion.
    void GeraCustoTituloPagar();
    void Verifica_Rateio();

    // The approval screen's view of the title (or of its occurrences),
    // read-only: the controls locked, nothing written, shown modally.
    void AbreConsultaAprovacao(bool ocorrencias);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void DBGrid3DblClick();
    void PageControl1Change();
    void DBGrid4CellClick(int coluna);

    // The title's modalities: their load (which writes nothing), the
    // defaults of a new one, the checks of its post, and the title's
    // portfolio value kept with them while the title is edited.
    void Q_Titulo_ModalidadeAfterOpen(TQuery& DataSet);
    void Q_Titulo_ModalidadeAfterInsert(TQuery& DataSet);
    void Q_Titulo_ModalidadeBeforePost(TQuery& DataSet);
    void AtualizaValorCarteira();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] TQuery& titulo() const;
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] bool editando() const;
    [[nodiscard]] bool devolucao() const;
    void editaSeNecessario();
    [[nodiscard]] ValoresTitulo valoresTitulo() const;

    // What the screen's declaration leaves to code: the queries' display
    // formats and hooks, the origins by the academic setting, and the
    // events of the tool bar's and the origin group's buttons.
    void formataConsultas();
    void montaOrigens();
    void ligaEventos();

    // The show's parts.
    void regrasInclusaoAprovacao(bool replicacao);
    // Only under the "METODO_C" billing calculation.
    void regrasMetodoC(bool metodoC);
    void regrasMoedaEmpresaLocal();
    void regrasOrigens();
    void regrasFinais();
    void AtualizaDataEmissao();
    void reabreHistorico();
    void legendasMoedas();
    void abreConversao();
    void mostraLegendaDocumento();
    // The day's quotation shows for a currency neither national nor the
    // first foreign one.
    bool mostraCotacaoDia();
    void restauraControles();

    // The rules' small pieces.
    void regraEmpresa();
    void regraEmpresa(bool replicacao);
    [[nodiscard]] static bool replicacaoDados();
    void habilita(QWidget* controle, bool ligado);
    // While the show's rules run (m_estados), a control's enabled state is
    // only noted, the rules reading back what they noted, and each is set
    // once at their end: a rule undoing an earlier one costs nothing.
    void liga(QWidget* controle, bool ligado);
    [[nodiscard]] bool ligado(QWidget* controle) const;
    void aplicaEstados();
    void pinta(QWidget* controle);
    void habilitaOrigem(int item, bool ligado);
    void somenteOutrasDespesas();
    void visibilidadeNotaEntrada(const QString& origem);
    [[nodiscard]] bool possuiHistorico();
    // The value of the origin item chosen ("M", "T" ...).
    [[nodiscard]] QString valorOrigem() const;

    // The deferred unlinking of the purchase notes, done with the save.
    void desvinculaNotas();
    // A look-up's choice into the column, then the field's exit.
    void escolhe(const QVariant& valor, const char* coluna, TDBEdit* edit);
    void executaCompanheiro(QToolButton* botao);
    void companheiroClick(QObject* Sender);
    void ligaModalidades();
    // The part of the title's net value no live modality covers yet.
    [[nodiscard]] Currency baseModalidades();
    [[nodiscard]] Currency restanteModalidades(Currency base);

    TF_Titulo_Pagar& m_lista;
    int oldOrigem = -1;
    // The history without the settlements a modality holds, kept prepared:
    // the modality rules sum it on every load of the modalities.
    TQuery m_baixasSemModalidade;
    // The show's look-ups, kept prepared as the show runs them on every
    // title.
    TQuery m_configMoedas;
    TQuery m_cifraIndice;
    TQuery m_primeiraConversao;
    TQuery m_titulosCompensados;
    TQuery m_pedidoCheque;
    // The server's day the show's history was read for, while the show
    // runs: the modalities it loads sum the same history on the same day.
    std::optional<double> m_hojeDaAbertura;
    std::optional<std::vector<std::pair<QWidget*, bool>>> m_estados;
    bool m_desvincularNotas = false;
    QHash<QToolButton*, std::function<void()>> m_acoes;
    QHash<QToolButton*, QString> m_telas;
    // Last: gone before the datasets they drive.
    std::unique_ptr<CompanheirosTitulo> m_companheiros;
};

}  // namespace zelva
