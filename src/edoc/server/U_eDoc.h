#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QColor>
#include <QString>
#include <QStringList>

#include "edoc/common/IImplementsEdoc.h"
#include "edoc/common/LogManager.h"
#include "edoc/server/AverbacaoSeguro.h"
#include "edoc/server/CancelamentoCTe.h"
#include "edoc/server/CancelamentoEdoc.h"
#include "edoc/server/CartaoEdoc.h"
#include "edoc/server/ConexaoManager.h"
#include "edoc/server/EnvioCTe.h"
#include "edoc/server/EnvioMDFe.h"
#include "edoc/server/EnvioNFCe.h"
#include "edoc/server/EnvioNFSe.h"
#include "edoc/server/EnvioNFe.h"
#include "edoc/server/ModosEmissao.h"
#include "edoc/server/ModosPDV.h"
#include "edoc/server/OperacoesCFe.h"
#include "edoc/server/OperacoesMDFe.h"
#include "edoc/server/OperacoesNFCe.h"
#include "edoc/server/PaginasEdoc.h"
#include "frame/forms/C_Form5.h"
#include "integrations/trip/LogGerenciador.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace zelva {

class TDBCheckBox;
class TDBComboBox;
class TDBMemo;
class TDBText;
class TcxGridDBTableView;
class TQuickRep;

namespace edoc {

class TServicosAposEmissao;

// "Gerenciador e-Doc": the modal screen through which the invoicing user
// sends, resolves, cancels, prints, exports and e-mails the fiscal
// documents over the document server, one page per family of documents.
// The factory makes it for a company whose messenger is "M"; an entry of
// the interface (gerenciarNFe, gerenciarRomaneio, gerenciarOrdemCompra ...)
// shows its page and the screen. The lower panel holds the actions, the
// server's status and the progress memo every operation writes into.
//
// The pages of the other documents (CT-e, NFS-e, trips, MDF-e, the
// addressed notes) are declared here and filled by their own units, as the
// operations that follow emission (cards, credit programme, boletos, trip
// services, carrier e-mails, expedition files) are steps named here, each
// a no-op until its unit installs itself (ganchosPasso).
class TF_eDoc : public TF_Single_Form5, public IImplementsEdoc, public TLogManager, public integracao::LogGerenciador {
    Q_OBJECT
public:
    explicit TF_eDoc(QWidget* parent = nullptr);
    ~TF_eDoc() override;

    // Manager state.
    QString vIdentificador;
    QString vTipo;
    int vParametroDataFaturamento = 0;
    int vCodigoEmpresa = 0;
    QString vDataFaturamento;
    double FEmitente_CTe = 0;
    bool FSemControle = false;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool V_ExistGuiaRecolhimento = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool vPermiteContigenciaFSDA = false;
    int v_id_viagem_romaneio = 0;
    int v_sequencial_romaneio_viagem = 0;
    int v_sequencial_romaneio_selecionado = 0;
    int V_QtdeReentradaSelecionado = 0;

    TQuery Q_NFe;
    TQuery Q_Romaneio;
    TQuery Q_OrdemCompra;
    TQuery Q_NFeSelecionada;
    TQuery Q_Parametros;
    TQuery Q_ParametrosVendas;
    TQuery Q_UsuarioPreferencias;
    TUpdateSQL UPD_Q_UsuarioPreferencias;
    TQuery Q_Observacoes;
    TQuery Q_ValePallet;
    TDataSource DS_NFe;
    TDataSource DS_Romaneio;
    TDataSource DS_OrdemCompra;
    TDataSource DS_Observacoes;
    TDataSource DS_NFSe;
    // The loading list's trip: its CT-e (Q_Viagem takes the text of
    // Q_ViagemCteNfe), whether it is invoiced with CT-e, and the retained
    // ICMS-ST of its current note.
    TQuery Q_ViagemCteNfe;
    TQuery Q_VerificaFat_NFe_CTe;
    TQuery Q_VerificaControle;
    TDataSource DS_Viagem;
    TDataSource DS_Cte;
    // The queries of the pages other units fill; closed until they do.
    TQuery Q_Cte;
    TQuery Q_Viagem;
    TQuery Q_NFSe;
    TQuery Q_MDFe;
    // The MDF-e page's selection, and the manifests of a loading list or a
    // trip (Q_MDFe takes the text of the second when there are any).
    TQuery Q_MDFeSelecionado;
    TQuery Q_MDFeRomaneioViagem;
    TQuery Q_VerificaFatVia_MDFe;
    TDataSource DS_MDFe;
    TcxGridDBTableView* DBTVMDFe;
    QPushButton* btnInserirCondutor;
    TQuery Q_NotasDestinadas;
    // The CT-e ticked on the CTe page, or on the trip page, under key 1.
    TQuery Q_CTeSelecionado;

    QTabWidget* PageControl1;
    QWidget* TabSheetNFe;
    QWidget* TabSheetCTe;
    QWidget* TabSheetNFSe;
    QWidget* TabSheetRomaneio;
    QWidget* TabSheetOrdemCompra;
    QWidget* TabSheetViagem;
    QWidget* TabSheetMDFe;
    QWidget* TabSheetDFe;
    TDBText* DBTextNumero;
    TDBText* DBTextSerie;
    TDBText* DBTextSituacao;
    TDBText* DBText4;
    TDBText* DBTextDestinatario;
    TDBText* DBTextValor;
    QGroupBox* GroupBoxCancelamento;
    TDBText* DBTextJustificativa;
    TcxGridDBTableView* DBTVRomaneio;
    TcxGridDBTableView* cxGridNFSeDBTb;
    TcxGridDBTableView* DBTVOrdemCompra;
    TcxGridDBTableView* DBTVViagem;
    TcxGridDBTableView* DBTVCte;
    QPushButton* btnObservacoesRomaneio;
    QPushButton* btnObservacoesCompraGado;
    QPushButton* btnAverbarSeguro;
    QPushButton* btnAverbarSeguroManual;
    QPushButton* btnObservacoesViagem;
    QPushButton* btnDesfazerFaturamentoCTe;
    QFrame* Panel4;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    QPushButton* btnExportaRomaneioExcel;
    QFrame* pnlVerificaCertificado;
    QLabel* lblInfoCertificado;
    QLabel* lblInfoDataCertificado;
    QFrame* pnlAlerta;
    QLabel* lblTextoDocumentosPendentes;
    QPushButton* btnContingencia;
    QFrame* pnlStatusComunicacaoManager;
    TDBMemo* MemoMensagemFalhaComunicacao;
    QFrame* Pnl_Impressao;
    QPushButton* btnImprimeNota;
    QPushButton* BtnCancelaIntegral;
    QPushButton* BtnCancelaFormulario;
    QPushButton* btnComprovantePy;
    QPushButton* btnDocumentosPy;
    QFrame* Panel1;
    QPushButton* btnEnvia;
    QPushButton* btnResolve;
    QPushButton* btnCancela;
    QLabel* LblDanfeDacte;
    QPushButton* btnImprime;
    QPushButton* btnPreview;
    QPushButton* btnReenvia;
    QPushButton* btnExporta;
    QPushButton* btnInutiliza;
    QPushButton* btnDocumentos;
    QPushButton* btnCertificados;
    QPushButton* btnComprovantes;
    QPushButton* btnEncerra;
    QPushButton* btnMonitoramento;
    QPushButton* btnTermoCompromisso;
    QPushButton* btnDesfazer;
    QPushButton* btnObservacaoMDFe;
    QGroupBox* GroupBoxProgresso;
    TDBMemo* RichProgresso;
    QGroupBox* GroupBoxGerenciador;
    QLabel* lblAmbiente;
    QLabel* lblSefaz;
    QLabel* lblScan;
    TDBComboBox* comboModo;
    QPushButton* btnAtualizaStatus;
    QGroupBox* GroupBoxMotivoContingencia;
    TDBComboBox* comboMotivoContingencia;
    TDBCheckBox* CheckUtilizaImpressaoEdoc;
    TDBComboBox* ComboBoxImpressoras;
    QTimer* TimerAtualizaStatus;
    QTimer* TimerStandBy;

    // The interface.
    void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int pCodigoEmpresa) override;
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
    void gerenciarNFSe(int id_nota_fiscal) override;
    void gerenciarOrdemCompra(int id_ordem_compra) override;
    TNFe gerenciarNFe(int id_nota_fiscal) override;
    void fncSetIdentificador(const QString& pIdentificador) override;
    void fncSetEmitenteCTe(double pEmitente) override;
    TQuery& selecionarNFe() override;
    TQuery& selecionarCTe() override;

    // The entries without their modal show, as the host opens the screen on
    // a record: true when there is something to manage (else the warning
    // was shown). Key 14 of ZELVA.CLAUSULA_IN holds the loading lists.
    [[nodiscard]] bool prepararNFe(int id_nota_fiscal);
    // Off: the entries set up neither the server's connection nor its
    // certificate warning (a screen shown where no server answers).
    bool consultaServidorAoAbrir = true;
    [[nodiscard]] bool prepararRomaneio();
    [[nodiscard]] bool prepararOrdemCompra(int id_ordem_compra);
    // The CT-e of key 15, the trip CT-e of the trips of key 14.
    [[nodiscard]] bool prepararCTe();
    [[nodiscard]] bool prepararViagem();

    void parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }
    void exibirLog(const QString& texto, const QColor& cor) override;
    void exibirLog(const QString& texto, CorLog cor) override;
    [[nodiscard]] bool visivel() const override;
    void VerificaVencimentoCertificado(const QString& tipo);
    [[nodiscard]] TQuery* datasetAtivo();
    void reselecionarDocumentos(TQuery& selecao);
    [[nodiscard]] QString retornaModoCTe();
    // The before-open of the boleto service's parameters: which notes or
    // titles it reads.
    void Visi(TQuery& DataSet);
    void Q_NFeAfterOpen(TQuery& DataSet);

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnEnviaClick();
    void btnResolveClick();
    void btnReenviaClick();
    void btnExportaClick();
    void btnInutilizaClick();
    void btnObservacoesRomaneioClick();
    void btnObservacoesCompraGadoClick();
    void CopiarChaveAcesso1Click();
    void DBText4Click();

    void enviarNFe(TQuery& selecao);
    // Public: the kit manager's contingency list settles its notes here.
    void resolverNFeFacade(TQuery& Q_Notas);
    void enviarEmailNFe(const QString& chave, const QString& destinatario, const QString& numero, double id_entidade);
    void exportarXmlDocumento(const QString& chave, const QString& pasta, double id);
    void descartarNFe(const QString& chave) { m_envio.descartarNFe(chave); }
    [[nodiscard]] TRetornoManager consultarNFePorChave(const QString& chave, double id)
    {
        return m_envio.consultarNFePorChave(chave, id);
    }

    void habilitarBotoes(bool habilitar, bool manterAuxiliares);

    // The print panel of a company without electronic notes (its own unit):
    // notes in typing printed on pre-printed forms, and their cancellation
    // whole (0) or of the paper form only (1).
    void btnImprimeNotaClick();
    void AtribuiPropriedadesImpressora();
    void imprimirNotasFormulario(TQuery& query);
    void setarNotaImpressa(double id);
    void BtnCancelaIntegralClick();
    void BtnCancelaFormularioClick();
    void cancelarImpressao(int pImprime);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    // The buttons of "Documentos": a company of country 5860 prints from the
    // print panel, whose enabling they follow.
    void habilitarBotoesDocumentos(bool habilitar);
    void btnDocumentosPyClick() { btnDocumentosClick(); }
    [[nodiscard]] bool validarSelecaoEnvioNFe(const QString& operacao);
    void observacoes();
    [[nodiscard]] bool verificaSelecaoObservacoes(TQuery& query);
    void gerenciaObservacoes(TQuery& query) { (void)query; }
    void selecionarRomaneiosGrade();
    void selecionarOrdensCompraGrade();
    void controlarDataFaturamentoRomaneio();
    [[nodiscard]] QString impressoraEdocSelecionada() const;
    // The user's print preferences (their own unit): read when the screen
    // opens, kept when it closes.
    void carregarPreferenciasImpressao();
    void CheckUtilizaImpressaoEdocClick();
    void carregarImpressorasEdoc(const QString& lista, const QString& impressora);
    void ComboBoxImpressorasCloseUp();
    void gravarPreferenciasImpressao();
    // The entity whose preference row the screen holds.
    double entidadePreferencias = 0;
    // The freight letters being printed and those printed before get their
    // entry notes (the second only when they have none); a closed query
    // has none.
    void geraNotaEntradaCartaFrete(TQuery& Q_CartaFrete, TQuery& Q_CartaFreteImpressa);
    // The letters of the screen's last freight-letter print: first printed,
    // and printed before. "Documentos" makes their entry notes.
    TQuery Q_CartaFrete;
    TQuery Q_CartaFreteImpressa;

    [[nodiscard]] TConexaoManager& conexao() { return m_conexao; }
    [[nodiscard]] TEnvioNFe& envio() { return m_envio; }

    // The steps after a lot, in their order, as the run met them; a unit
    // that does one installs it under its name.
    QStringList passosExecutados;
    std::map<QString, std::function<void(TQuery& selecao)>> ganchosPasso;

    // The user's right to change fiscal documents: send, resolve and
    // discard refuse without it.
    [[nodiscard]] bool podeAlterarDocumentos();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    // The service notes (their own unit). The entry's key is the one of
    // ZELVA.CLAUSULA_IN that lists the notes.
    [[nodiscard]] bool prepararNFSe(int chave);
    [[nodiscard]] TQuery& selecionarNFSe();
    [[nodiscard]] bool verificarAbaNFSeAtiva() const;
    void enviarNFSeFacade();
    void resolverNFSeFacade();
    // The selected service notes sent ("E") or resolved ("R") by `acao`,
    // the buttons off meanwhile; the rights are the button's to check.
    void processarNFSe(const QString& operacao, const std::function<void(TQuery&)>& acao);
    void reiniciarStatusManager();
    void gerenciaReenvioemailsNFSe(TQuery& selecao);
    void enviarEmailNFSe(double idNota, const QString& destinatario, const QString& numero, double idEntidade);
    void descartarNFSe(double idNota) { m_envioNFSe.descartarNFSe(idNota); }
    void carregarModosNFSe();
    [[nodiscard]] TEnvioNFSe& envioNFSe() { return m_envioNFSe; }

    // The point of sale's entries: a coupon sent, its steps on the caller's
    // tape (TEnvioNFCe).
    bool EnviarNFCe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    [[nodiscard]] TEnvioNFCe& envioNFCe() { return m_envioNFCe; }
    // The server's modes and the points of sale's emission type as a point
    // of sale asks for them (TModosPDV).
    [[nodiscard]] TModosPDV& modosPDV() { return m_modosPDV; }
    // The point of sale's operations around the send (TOperacoesNFCe).
    [[nodiscard]] TOperacoesNFCe& operacoesNFCe() { return m_operacoesNFCe; }
    // A coupon issued as CF-e through the point of sale's SAT
    // (TOperacoesCFe, U_eDocCFe.cpp).
    TRetornoManager EnviarCFeSAT(double id_Cupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TFitaNFCe* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    [[nodiscard]] TOperacoesCFe& operacoesCFe() { return m_operacoesCFe; }

    // The manifests (their own unit): the entry by the manifests of key 16
    // of ZELVA.CLAUSULA_IN, the page of a loading list's or a trip's
    // manifests, their selection, send and resolve.
    [[nodiscard]] bool prepararMDFe();
    void verificarMDFeRomaneioViagem(int sequencial_romaneio, int id_cte_viagem);
    [[nodiscard]] TQuery& selecionarMDFe();
    void marcarSelecaoMDFe(int valor);
    void inverterSelecaoMDFe();
    // Ticks again the manifests of the processed selection, the list's
    // unsaved ticks given up first; its errors only go to the log.
    void remarcarSelecaoMDFe(TQuery& processados);
    void Q_MDFeAfterOpen(TQuery& DataSet);
    void enviarMDFeFacade();
    void resolverMDFeFacade();
    [[nodiscard]] TEnvioMDFe& envioMDFe() { return m_envioMDFe; }

    // The server's emission mode and status (their own unit).
    void carregarModosNFe();
    void carregarModosCTe();
    void carregarModosMDFe();
    [[nodiscard]] TFormaEmissao lerModoNFe() const;
    [[nodiscard]] TFormaEmissao lerModoCTe() const;
    [[nodiscard]] TFormaEmissao lerModoMDFe() const;
    [[nodiscard]] QString lerMotivoContingencia() const;
    void btnAtualizaStatusClick();
    void consultarStatusNFe();
    void consultarStatusCTe();
    void consultarStatusServicoMDFe();
    // The status request of one kind of document ("nfe", "cte", "mdfe"):
    // the answer, or nothing when the button was off or the server's
    // certificate has expired (then shown on the failure panel).
    [[nodiscard]] std::optional<QString> pedirStatusServico(const QString& documento);
    // The server's environment, authority and mode from its status answer.
    void mostrarStatusServico(const StatusServico& status);
    void comboModoChange(int indice);
    void comboModoCloseUp();
    void alterarModo();
    void alterarModoMDFe(const QString& modo);
    void TimerAtualizaStatusTimer();
    void TimerStandByTimer();
    void TrataIndicadoresContingencia(const TFormaEmissao& modo);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void exibirFalhaComunicacao(bool exibir, const QString& texto = QString());

    // The server's mode on opening, the EPEC list and a note's number after
    // an answer (their own unit).
    void carregarModoEmissao();
    // The page that became active sets up its buttons, the server and the
    // modes; a loading list scrolled to shows its CT-e trip.
    void configurarAbaAtiva();
    void Q_RomaneioAfterScroll(TQuery& DataSet);
    void verificarFaturamentoRomaneio(int sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
    void Q_ViagemAfterOpen(TQuery& DataSet);
    // The MDF-e page of a trip, shown when the trip has manifests; a trip
    // scrolled to (loading-list page hidden) loads its list once.
    void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);
    void Q_ViagemAfterScroll(TQuery& DataSet);
    int v_sequencial_viagem_selecionada = 0;
    // The refuelling orders of the selected CT-e's trips, printed with no
    // dialog or previewed (its own unit).
    void previewAbastecimentoViagem(bool p_imprimir);
    // The loading-list grid to a spreadsheet, when it has rows.
    void btnExportaRomaneioExcelClick();
    void Q_VerificaControleBeforeOpen(TQuery& DataSet);
    // The CT-e page is visible, or the trip page visible and showing; the
    // MDF-e page visible and showing.
    [[nodiscard]] bool verificarAbaCTeAtiva() const;
    [[nodiscard]] bool verificarAbaMDFeAtiva() const;
    void btnContingenciaClick();
    void atualizarNumeroNotaSelecionada(TQuery& query);
    // Shows the list of EPEC notes left unauthorised, modally; the screen
    // of that name by default.
    std::function<void()> abrirContingenciaEPEC;
    ListaModos listaModos;
    // The item of the mode the server was last seen in.
    int indiceModoServidor = 0;

    // The cancellation of the selected documents (its own unit).
    void btnCancelaClick();
    void cancelarFacade();
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota);
    [[nodiscard]] TCancelamentoEdoc& cancelamento() { return m_cancelamento; }

    // The MDF-e page's operations on its selected manifests (their own
    // unit): the cancellation run from cancelarFacade, the closing, one
    // more driver, the e-mail resend, the XML export, the preview and the
    // observations. Each check refuses with its warning.
    [[nodiscard]] bool verificarSelecaoCancelamentoMDFe(TQuery& selecao);
    void cancelarFacadeMDFe();
    // `mostrar` shows the dialog modally.
    void gerenciaCancelamentoMDFe(TQuery& selecao, IDialogoCancelamento& dialogo, const std::function<void()>& mostrar);
    void btnEncerraClick();
    void encerrarFacade();
    void gerenciaEncerramentoMDFe(TQuery& selecao);
    void btnInserirCondutorClick();
    // The employee code of the driver chosen; empty when none.
    [[nodiscard]] QString pesquisarCondutor();
    void IncluirCondutorMDFe(TQuery& selecao);
    [[nodiscard]] bool verificaSelecaoReenviarEmailMDFe(TQuery& query);
    void gerenciaReenvioEmailsMDFe(TQuery& query);
    void reenviarEmailMDFeFacade();
    [[nodiscard]] bool verificaSelecaoExportaXMLMDFe(TQuery& query);
    void exportarXmlMDFe(const QString& chave, const QString& pasta);
    void btnPreviewClick();
    void previewMDFe();
    [[nodiscard]] bool verificarSelecaoObservacoesMDFe(TQuery& query);
    void btnObservacaoMDFeClick();
    [[nodiscard]] TOperacoesMDFe& operacoesMDFe() { return m_operacoesMDFe; }

    // The XML export, the e-mail resend and the voiding forms of the page
    // shown (their own unit). Each check refuses with its warning.
    void exportarXmlFacade();
    [[nodiscard]] bool verificaSelecaoExportaXml(TQuery& query);
    [[nodiscard]] bool verificaSelecaoExportaXMLCTe(TQuery& query);
    void gerenciaExportacao(TQuery& query, const QString& caminho);
    void exportarXMLCTe(const QString& chave, const QString& caminho);
    void reenviarEmailFacade();
    [[nodiscard]] bool verificaSelecaoReenviarEmail(TQuery& query);
    [[nodiscard]] bool verificaSelecaoReenviarEmailCTe(TQuery& query);
    void gerenciaReenvioemails(TQuery& query);
    void gerenciaReenvioEmailsCte(TQuery& query);
    void enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double id_entidade);
    void inutilizarFacade();

    // The undo of the invoicing of the selected rows (its own unit); the
    // check refuses, with its warning, a selection that may not be undone.
    void btnDesfazerClick();
    void verificaSelecaoFaturamento(TQuery& query);
    // The undo of the invoicing of the ticked CT-e of the trip page, each
    // committed on its own.
    void btnDesfazerFaturamentoCTeClick();
    void desfaturarCTe(double id_cte_viagem, double id_cte);
    // The card steps of a loading list's send.
    [[nodiscard]] TCartaoEdoc& cartao() { return m_cartao; }

    // The CT-e of the CTe and trip pages (their own unit): the selection,
    // the send and resolve, the cancellation, the insurance endorsement,
    // the observations and the ticks.
    void marcarSelecaoCTeAvulso();
    void marcarSelecaoCTeViagem();
    void remarcarSelecaoCTe(TQuery& selecao);
    void enviarCTeFacade();
    void resolverCTeFacade();
    void cancelarFacadeCTe();
    void btnAverbarSeguroClick();
    void btnObservacoesViagemClick();
    [[nodiscard]] bool verificarSelecaoObservacoesCTe(TQuery& query);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TQuery& DataSet);
    void cxGridDBTViagemSelPropertiesEditValueChanged(TQuery& DataSet);
    [[nodiscard]] TEnvioCTe& envioCTe() { return m_envioCTe; }
    [[nodiscard]] TCancelamentoCTe& cancelamentoCTe() { return m_cancelamentoCTe; }
    [[nodiscard]] TAverbacaoSeguro& averbacao() { return *m_averbacao; }
    // The outside services after emission (their own unit), under their
    // steps' names.
    [[nodiscard]] TServicosAposEmissao& servicosAposEmissao() { return *m_servicos; }
    void btnTermoCompromissoClick();
    void btnMonitoramentoClick();

    // The carriers of the selection's loading lists told of their notes
    // (its own unit); on the loading-list page only.
    void EnviarEmailTransportadora(TQuery& query);

    // Printing and previews of the selection (their own unit).
    void btnImprimeClick();
    void imprimeFacade();
    void previewFacade();
    void previewNFe();
    void previewNFSe();
    void previewCTe();
    // The addressed note of the incoming-note screen, by vTipo.
    void gerenciarNotaDestinada();
    void btnDocumentosClick();
    void BtnCertificadosClick();
    void verificaSelecaoAutorizada(TQuery& query);
    // The delivery receipts and the stub list of the selected outgoing notes
    // (their own unit), on the receipt dialog's choices.
    struct OpcoesComprovante {
        bool confirmado = false;
        bool comprovanteEntrega = false;
        bool relacaoCanhotos = false;
        bool visualiza = false;
    };
    void btnComprovanteClick();
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimirRelacaoCanhotos(bool visualizar);
    // The freight letters of the CT-e selection (their own unit): printed
    // on the printer, or previewed.
    void imprimeCartaFrete(bool p_imprimir);
    void imprimirCartasFrete(TQuery& Q_CartaFreteImpressa, bool imprimir);
    // The notes the receipts and the stub list cover.
    QList<double> notasComprovante;
    // The receipt dialog, opened by name unless a caller stands in for it.
    std::function<OpcoesComprovante()> dialogoComprovantes;
    // Where the manager's own reports go: preview or printer unless a
    // caller takes them.
    std::function<void(TQuickRep& relatorio, bool naTela)> saidaRelatorio;
    // The PDFs of the current preview, as downloaded.
    QStringList sDanfes;
    // The page counter of the CT-e conference report.
    int paginaDacteConferencia = 0;
    // Shows or prints a conference report (Relatorio, RelatorioNFSe,
    // DacteConferencia, ppRCT) with its captions, over the documents of
    // ZELVA.CLAUSULA_IN.
    std::function<void(const QString& relatorio, const QStringList& legendas, bool naTela)> mostrarRelatorioConferencia;
    // Opens another area's screen by name on a record, modally; the
    // registry's screen by default.
    std::function<void(const QString& tela, const QString& registro)> abrirTela;
    // The insurers' endorsement service the runs call (the installation's
    // by default).
    void usarClienteAverbacao(TClienteAverbacao& cliente);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    [[nodiscard]] OpcoesComprovante abrirDialogoComprovantes();
    void emitirRelatorio(TQuickRep& relatorio, bool naTela);
    void imprimirCartaFreteRelatorio(TQuery& cartas, bool semValor, bool imprimir);
    void ligarServicosAposEmissao();
    void passo(const char* nome, TQuery& selecao);
    [[nodiscard]] bool paginaVisivel(QWidget* pagina) const;
    void mostrarSomente(QWidget* pagina);
    void abrirParametros(double empresa);
    void configurarServidor(double empresa);
    // SEL of every row to 1 or 0, or switched (-1).
    void marcarLinhas(TQuery& query, int marca);
    // A call into a unit that has not come yet: runs its hook when installed.
    void gancho(const char* nome);
    void ligarModos();
    void ligarPaginas();
    // The buttons and the print caption of a page.
    void arranjarPagina(AbaEdoc pagina);
    // The reasons of contingency the company keeps, none chosen.
    void carregarMotivosContingencia(double empresa);
    // The modes of the page shown, the EPEC indicator and its watch.
    void mostrarModos();
    void aplicarListaModos();
    [[nodiscard]] double empresaAtiva();
    void ligarNFSe();
    void ligarPreferencias();
    void ligarMDFe();
    void arranjarTelaCTe(QWidget* pagina);
    void ligarOperacoesMDFe();
    void conectarCTe(TQuery& ctes);
    void ligarCTe();
    // The grid the CT-e selection is read from: the CTe page's when it is
    // shown, else the trip page's.
    [[nodiscard]] TQuery& gradeCTe();
    void imprimirCTe();
    void imprimirMDFe();
    void imprimirNFe();
    void previewNotas(bool nfse);
    [[nodiscard]] bool notaDestinada();
    [[nodiscard]] QString pedidoPdf(TQuery& selecao, bool nfse) const;
    [[nodiscard]] QString pedidoImpressora(const QString& documento, const QString& parametros,
                                           const QString& chave) const;
    void relatorioConferencia(const QString& relatorio, const QStringList& legendas, bool naTela);
    void abrirTelaImpressao(const QString& tela, const QString& registro);
    void exportarNotaDestinada(const QString& chave);

    TConexaoManager m_conexao;
    TEnvioNFe m_envio;
    TEnvioNFSe m_envioNFSe;
    TEnvioNFCe m_envioNFCe;
    TModosPDV m_modosPDV;
    TOperacoesNFCe m_operacoesNFCe;
    TOperacoesCFe m_operacoesCFe;
    TCancelamentoEdoc m_cancelamento;
    TCartaoEdoc m_cartao;
    TEnvioCTe m_envioCTe;
    TCancelamentoCTe m_cancelamentoCTe;
    TClienteAverbacaoSeguradora m_seguradora;
    std::unique_ptr<TAverbacaoSeguro> m_averbacao;
    std::unique_ptr<TServicosAposEmissao> m_servicos;
    // The screen ticks CT-e rows itself: not a user's tick.
    bool m_marcandoCTe = false;
    TEnvioMDFe m_envioMDFe;
    TOperacoesMDFe m_operacoesMDFe;
    std::unique_ptr<integracao::LogGerenciadorScope> m_logScope;
};

}  // namespace edoc
}  // namespace zelva
