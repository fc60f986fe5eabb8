#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include <QColor>
#include <QString>
#include <QStringList>

#include "entities/registry/U_Entidade2_Detalhe.h"
#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QAbstractButton;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zelva {

class DateEdit;
class TDBCheckBox;
class TcxDBCurrencyEdit;
class TDBCheckGroup;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMaskEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TF_Entidade2ClienteContaCategoria;
class TF_Entidade2_Cliente_CND;
class TF_Entidade2_Cliente_Dependente;
class TF_Entidade2_Cliente_Documento_Credito;
class TF_Entidade2_Cliente_Informacao;
class TF_Entidade2_Cliente_Proprietario;
class TF_Entidade2_Cliente_Solicitacao_Credito;
class TF_Entidade2_ClienteCateg;
class TRegistro;
struct TContextoCliente;

// The customer role of the entity open in the entity detail
// (F_Entidade2_Detalhe): its row of ZELVA_FIN.CLIENTE with the satellite
// lists kept per customer, on 27 tab sheets. While it exists it is
// F_Entidade2_Cliente. It opens no transaction of its own: what it writes
// joins the detail's, which the detail commits when this form closes.
//
// The frame (this file): creation, show, save and close. The tabs are
// laid out in Entidade2ClienteAbas.cpp, the new-row defaults and the
// checks before post in Entidade2ClienteValidacao.cpp, the code look-ups in
// Entidade2ClienteConsultas.cpp, the satellite lists in
// Entidade2ClienteSatelites.cpp and the addresses in
// Entidade2ClienteEndereco.cpp; credit and CND in Entidade2ClienteCredito.cpp,
// owners, dependents and supplier information in
// Entidade2ClienteProprietarios.cpp.
class TF_Entidade2_Cliente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente(QWidget* parent = nullptr);
    ~TF_Entidade2_Cliente() override;

    TF_Entidade2_Detalhe& Detalhe;

    // the customer and its lists
    TQuery qryCliente;
    TUpdateSQL updCliente;
    TDataSource dsCliente;
    TQuery qryLocalEntrega;
    TUpdateSQL updLocalEntrega;
    TDataSource dsLocalEntrega;
    TQuery qryGrupoCliente;
    TDataSource dsGrupoCliente;
    TQuery Q_ParametroConta;
    TDataSource DS_ParametroConta;
    TQuery Q_Dependentes;
    TUpdateSQL UPD_Dependentes;
    TDataSource DS_Dependentes;
    TQuery Q_Bloqueio;
    TDataSource DS_Bloqueio;
    TQuery Q_Instrucao_Cliente;
    TUpdateSQL UPD_Instrucao_Cliente;
    TDataSource DS_Instrucao_Cliente;
    TQuery Q_Especie_Cobranca;
    TUpdateSQL UPD_Especie_Cobranca;
    TDataSource DS_Especie_Cobranca;
    TQuery Q_Ocorrencia;
    TUpdateSQL UPD_Ocorrencia;
    TDataSource DS_Ocorrencia;
    TQuery Q_Entidade2_Proprietario;
    TUpdateSQL UPD_Entidade2_Proprietario;
    TDataSource DS_Entidade2_Proprietario;
    TQuery Q_Entidade2_Fornecedor;
    TDataSource DS_Entidade2_Fornecedor;
    TQuery Q_Entidade2_Informacao;
    TUpdateSQL UPD_Entidade2_Informacao;
    TDataSource DS_Entidade2_Informacao;
    TQuery Q_Cliente_Linha;
    TUpdateSQL UPD_Cliente_Linha;
    TDataSource DS_Cliente_Linha;
    TQuery Q_RestricaoSIFCliente;
    TUpdateSQL UPD_RestricaoSIFCliente;
    TDataSource DS_RestricaoSIFCliente;
    TQuery Q_Parametros;
    TQuery Q_Modelo_Etiqueta;
    TUpdateSQL UPD_Modelo_Etiqueta;
    TDataSource DS_Modelo_Etiqueta;
    TQuery Q_Categoria_Pedido_Cliente;
    TDataSource DS_Categoria_Pedido_Cliente;
    TQuery qryContatoCliente;
    TDataSource dsContatoCliente;
    TQuery Q_Secao;
    TDataSource DS_Secao;
    TQuery Q_CategoriaSaida;
    TDataSource DS_CategoriaSaida;
    TQuery qryCND;
    TUpdateSQL updCND;
    TDataSource dsCND;
    TQuery Q_Limite;
    TUpdateSQL UPD_Limite;
    TDataSource DS_Limite;
    TQuery Q_Documentacao;
    TUpdateSQL UPD_Documentacao;
    TDataSource DS_Documentacao;
    TQuery Q_Propriedade;
    TUpdateSQL UPD_Propriedade;
    TDataSource DS_Propriedade;
    TQuery Q_ParametrosVenda;
    TQuery Q_TabelaPreco;
    TDataSource DS_TabelaPreco;
    TQuery Q_ModalidadeFrete;
    TDataSource DS_ModalidadeFrete;
    TQuery Q_CNAECliente;
    TUpdateSQL UPD_CNAECliente;
    TDataSource DS_CNAECliente;
    TQuery Q_ValidaPanel;
    TQuery Q_ClienteRepresentante;
    TUpdateSQL UPD_ClienteRepresentante;
    TDataSource DS_ClienteRepresentante;
    TQuery qryMatriz;
    TDataSource dsMatriz;
    TQuery qryFilial;
    TDataSource dsFilial;

    // form state
    bool inserindoNovo = false;
    QString MASK_CNPJ;
    QString MASK_CPF;
    double vIdTipoAtendimentoOld = 0;
    double vCodigoTipoClienteOld = 0;
    double V_SequencialTipoCliente_OLD = 0;
    bool V_UtilizaTabelaPrecoPadrao = false;
    double vIdEspecieCobranca = 0;
    QString cidade;
    QString situacao;
    double old_percentual = 0;
    // The entity's common data as the last save read it.
    TF_Entidade2_Detalhe::TEntidade Entidade;

    [[nodiscard]] bool SolicitouAlteracaoCredito() const { return FSolicitouAlteracaoCredito; }
    void SetSolicitouAlteracaoCredito(bool valor) { FSolicitouAlteracaoCredito = valor; }
    [[nodiscard]] const QString& GuardaValorCredito() const { return FGuardaValorCredito; }
    void SetGuardaValorCredito(const QString& valor) { FGuardaValorCredito = valor; }

    // controls
    QTabWidget* PageControl1;
    QWidget* tsDadosPessoais;
    QWidget* tsEnderecoCobranca;
    QWidget* TbSCredito;
    QWidget* tsPreferencias;
    QWidget* tabCND;
    QWidget* tabSuframa;
    QWidget* TabInfoComerciais;
    QWidget* TbsContabilidade;
    QWidget* tsRede;
    QWidget* tsFamiliaGrupo;
    QWidget* TbsCliente_Repres;
    QWidget* TsHitorico_Bloqueio;
    QWidget* TabSheet1;
    QWidget* TsDependentes;
    QWidget* TsInformacoes;
    QWidget* TabPropriedade;
    QWidget* TabContatoCliente;
    QWidget* TabSecoes;
    QWidget* tabECF;
    QWidget* tabObservacoes;
    QTabWidget* PgCtrl_Preferencias;
    QWidget* tsEspecieCobranca;
    QWidget* tsInstrucaoCobranca;
    QWidget* tsLinhaProduto;
    QWidget* tsDiasFixos;
    QWidget* tsModeloEtiqueta;
    QWidget* tsCategoriaPedido;
    QWidget* tsTabelaPreco;
    QWidget* tsFrete;
    QWidget* tsCNAE;

    // "Dados pessoais"
    TDBText* dbtCodigoCliente;
    TDBText* dbtRazaoSocial;
    TDBText* dbtOrigem;
    QLabel* Label5;
    TDBMaskEdit* dbeCGC;
    TDBEdit* dbeInscricaoEstadual;
    QLabel* Label40;
    TDBEdit* DBEdit21;
    QLabel* lblRegiao;
    TDBEdit* dbeRegiaoVenda;
    QToolButton* sbPesquisaRegiao;
    QToolButton* sbCadastroRegiao;
    TDBText* dbtRegiao;
    QLabel* lblSituacao;
    TDBEdit* DBESITUACAO;
    QToolButton* sbPesquisaSituacao;
    QToolButton* sbCadastroSituacao;
    TDBText* dbtSituacao;
    TDBEdit* DBEdit19;
    QToolButton* b_Setor;
    TDBText* dbtSetor;
    TDBEdit* DBEdit20;
    QToolButton* b_tipo_cadastro;
    TDBText* dbtTipoCadastro;
    TDBEdit* edtRota;
    QToolButton* btnRota;
    TDBText* txtRota;
    TDBEdit* dbeJanelaEntrega;
    QToolButton* b_JanelaEntrega;
    TDBText* dbtJanelaEntrega;
    TDBMaskEdit* dbeCNPJMatriz;
    TDBEdit* dbeContato;
    TDBEdit* dbeCargoContato;
    TDBEdit* dbePontoReferencia;
    TDBCheckBox* DBCheckBox3;
    TDBCheckBox* DBCheckBox4;
    TDBCheckBox* DBCheckBox10;
    QFrame* panLimiteCredito;
    TDBEdit* DBE_LimiteCliente;
    TDBText* dbtInfoSituacao;
    QPushButton* B_SolicitarCredito;
    QFrame* PNL_LimiteCredHidden;
    TDBEdit* DBEditFormaAnaliseCredito;
    QToolButton* b_formaAnaliseCredito;
    TDBText* dbtFormaAnaliseCredito;
    QGroupBox* gbProprietarios;
    TDBGrid* DBGrid10;
    QToolButton* B_ADICIONA2;
    QToolButton* B_MODIFICA2;
    QToolButton* B_EXCLUI2;
    QPushButton* SpeedButton20;

    // "Crédito"
    TDBGrid* dbgLimite;
    QToolButton* b_adiciona_solicitacao;
    QToolButton* b_modifica_solicitacao;
    QToolButton* b_exclui_solicitacao;
    QGroupBox* gbDocumentacao;
    TDBGrid* dbgDocumentacao;
    QToolButton* b_Adiciona_Documento;
    QToolButton* b_Exclui_Documento;
    QToolButton* b_Registrar;
    TDBText* dbtLimiteVigencia;

    // "CND", "Dependentes", "Informações"
    TDBGrid* dbgCND;
    QToolButton* btnIncluirCND;
    QToolButton* btnAlterarCND;
    QToolButton* btnExcluiCND;
    TDBGrid* DBGrid9;
    QToolButton* b_adiciona_dependente;
    QToolButton* b_modifica_dependente;
    QToolButton* b_exclui_dependente;
    QGroupBox* gbFornecedores;
    TDBGrid* DBGrid11;
    QGroupBox* gbInformacoesEspecificas;
    TDBGrid* DBGrid12;
    QToolButton* B_Adiciona_Info_Especificas;
    QToolButton* B_modifica_Info_Especificas;
    QToolButton* B_Exclui_Info_Especificas;

    // "Endereços"
    QGroupBox* gbCobranca;
    TDBMaskEdit* dbeCEP;
    QToolButton* btnPesquisaCEPCobranca;
    QToolButton* sbPesquisaCEP;
    TDBEdit* dbeEndereco;
    TDBEdit* dbeNumeroCobranca;
    TDBEdit* dbeBairro;
    TDBEdit* dbeCidade;
    TDBMaskEdit* dbeUF;
    TDBEdit* dbeCnpjCobranca;
    TDBEdit* dbeFoneCobranca;
    TDBEdit* dbeEmailCobranca;
    QGroupBox* gbPrincipal;
    TDBEdit* dbeLatitude;
    TDBEdit* dbeLongitude;
    QToolButton* btnMapsPrincipal;
    TDBEdit* dbeLatitudeCobranca;
    TDBEdit* dbeLongitudeCobranca;
    QToolButton* btnMapsCobranca;
    QGroupBox* gbLocalEntrega;
    TDBGrid* view_LocalEntrega;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;

    // "Preferências"
    TDBGrid* dbgEspecieCobranca;
    QToolButton* SpeedButton11;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton13;
    TDBGrid* dbgInstrucaoCobranca;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton10;
    TDBEdit* DBETIPOTAB;
    QToolButton* b_tipo_tabela;
    QToolButton* b_cad_tipo_tabela;
    TDBText* dbtTipoTabela;
    TDBEdit* dbeTipoFaturamento;
    QToolButton* b_TipoFaturamento;
    TDBText* dbtTipoFaturamento;
    TDBEdit* dbeNumeroTabela;
    TDBEdit* dbeTipoTroca;
    TDBEdit* dbeEspeciePagamento;
    TDBEdit* dbePercentualMora;
    TDBComboBox* cxDBCB_HorarioRecebimento;
    TDBCheckBox* chkDiasFixos;
    TDBCheckBox* DBCkB_Calcula_Icmsst_Antecipado;
    TDBRadioGroup* RdG_MotivoAntecipacaoICMSST;
    TDBGrid* dbgTabelaPreco;
    TDBCheckBox* chkCobrarFreteVenda;
    TDBLookupComboBox* cmdCombobox;

    // The other sheets
    TDBEdit* dbeSuframa;
    DateEdit* dbeValidadeSuframa;
    TDBCheckBox* DBCheckBox7;
    TDBCheckBox* DBCheckBox8;
    TDBEdit* DBNumEdit1;
    TDBEdit* DBNumEdit2;
    TDBEdit* DBEdit2;
    QToolButton* b_conta_contabil;
    TDBText* dbtConta;
    TDBGrid* dbgCategoriaSaida;
    QToolButton* SpeedButton19;
    QToolButton* SpeedButton23;
    TDBText* dbtMatriz;
    TDBText* dbtCnpjMatriz;
    TDBGrid* dbgRede;
    TDBGrid* dbgFamiliaGrupo;
    QToolButton* sbInsFamiliaGrupo;
    QToolButton* sbEditFamiliaGrupo;
    QToolButton* sbDelFamiliaGrupo;
    TDBGrid* DBGrid13;
    QToolButton* b_add_propriedade;
    QToolButton* b_mod_propriedade;
    QToolButton* b_exclui_propriedade;
    TDBGrid* dbgClienteRepresentante;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton17;
    TDBGrid* dbgBloqueio;
    TDBGrid* dbgOcorrencia;
    QToolButton* SpeedButton14;
    QToolButton* SpeedButton15;
    QToolButton* SpeedButton16;
    QToolButton* btnAbrirAnexo;
    TDBMemo* dbmObservacao;

    // the frame (U_Entidade2_Cliente.cpp)
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void B_SairClick() override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    // Writes the customer row and its role link: whether it was written.
    // A refused check aborts silently with the record back in edit.
    bool GravaCliente();
    [[nodiscard]] bool ValidaCEPCobranca(const QString& cep);
    [[nodiscard]] bool ValidaCNPJMatriz();
    void HabilitaSituacao(double idEntidade);
    void HabilitaMotivoAntecipacaoICMSST(bool habilita);
    void P_HorarioRecebimento();
    void PageControl1Change();
    void PgCtrl_PreferenciasChange();
    void dsClienteDataChange();
    // The close query and the close checks: whether the form may close.
    [[nodiscard]] bool PodeFechar();
    // Whether the customer record is being edited or inserted.
    [[nodiscard]] bool EmEdicao() const;
    // The customer's TIPO_PESSOA is "E".
    [[nodiscard]] bool ClienteEstrangeiro();
    // The label of the entity's document and its edit mask (none: the mask
    // is left as it is).
    struct TDocumento {
        QString Rotulo;
        std::optional<QString> Mascara;
    };
    [[nodiscard]] TDocumento DocumentoEntidade(bool exibicao);
    void ApresentaDocumento(bool exibicao);
    [[nodiscard]] TContextoCliente Contexto();

    // new row and checks (Entidade2ClienteValidacao.cpp)
    void qryClienteAfterInsert(TQuery& DataSet);
    void qryClienteBeforePost(TQuery& DataSet);
    void qryClienteAfterOpen(TQuery& DataSet);

    // code look-ups (Entidade2ClienteConsultas.cpp)
    void dbeRegiaoVendaExit(QObject* Sender);
    void sbPesquisaRegiaoClick();
    void DBESITUACAOExit(QObject* Sender);
    void sbPesquisaSituacaoClick();
    void DBEdit19Exit(QObject* Sender);
    void b_SetorClick();
    void DBEdit20Exit(QObject* Sender);
    void b_tipo_cadastroClick();
    void DBETIPOTABExit(QObject* Sender);
    void b_tipo_tabelaClick();
    void dbeTipoFaturamentoExit(QObject* Sender);
    void b_TipoFaturamentoClick();
    void edtRotaExit(QObject* Sender);
    void btnRotaClick();
    void dbeJanelaEntregaExit(QObject* Sender);
    void b_JanelaEntregaClick();
    [[nodiscard]] bool VerificaPermissaoRegiaoVenda();
    void b_cad_tipo_tabelaClick();
    void SpeedButton20Click();

    // satellite lists (Entidade2ClienteSatelites.cpp)
    void sbInsLocalEntregaClick();
    void sbEditLocalEntregaClick();
    void sbDelLocalEntregaClick();
    void view_LocalEntregaLocalizacaoClick();
    void sbInsFamiliaGrupoClick();
    void sbEditFamiliaGrupoClick();
    void sbDelFamiliaGrupoClick();
    void AtualizaGridFamiliaGrupo(int CCliente, int CFamilia, int CGrupo);
    void SpeedButton3Click();
    void SpeedButton17Click();
    void SpeedButton7Click(QAbstractButton* Sender);
    void SpeedButto11Click(QAbstractButton* Sender);
    void SpeedButton14Click(QAbstractButton* Sender);
    void SpeedButton19Click();
    void Q_Especie_CobrancaBeforePost(TQuery& DataSet);
    void Q_OcorrenciaBeforePost(TQuery& DataSet);

    // sales agents (Entidade2ClienteAgentes.cpp)
    void SpeedButton1Click();
    void SpeedButton8Click();
    void Q_ClienteRepresentanteBeforePost(TQuery& DataSet);
    // A new link to an agent the customer had before brings the removed
    // link back (committed) instead: whether it did.
    bool AtualizaDataExclusaoAgente(double p_codigo_cliente, double p_codigo_representante);

    // contacts and sections, edited in their grids (Entidade2ClienteContatos.cpp)
    TDBGrid* DBGrid16;
    QToolButton* SpeedButton27;
    QToolButton* SpeedButton28;
    QToolButton* SpeedButton29;
    TDBGrid* DBGrid17;
    QLabel* lblPesquisaSecao;
    QToolButton* b_add_secao;
    QToolButton* b_del_secao;
    void SpeedButton27Click();
    void SpeedButton28Click();
    void SpeedButton29Click();
    void DBGrid16KeyDown(int& Key);
    void qryContatoClienteBeforeInsert(TQuery& DataSet);
    void qryContatoClienteBeforePost(TQuery& DataSet);
    void b_add_secaoClick();
    void b_del_secaoClick();
    void DBGrid17KeyDown(int& Key);
    void DBGrid17ColExit(int coluna);
    void Q_SecaoBeforeInsert(TQuery& DataSet);
    void Q_SecaoBeforePost(TQuery& DataSet);

    // rural properties (Entidade2ClientePropriedades.cpp)
    void definePropriedades();
    void Q_PropriedadeAfterInsert(TQuery& DataSet);
    void Q_PropriedadeBeforePost(TQuery& DataSet);
    void b_add_propriedadeClick();
    void b_mod_propriedadeClick();
    void b_exclui_propriedadeClick();

    // addresses (Entidade2ClienteEndereco.cpp)
    void dbeCEPExit(QObject* Sender);
    void btnPesquisaCEPCobrancaClick();
    void sbPesquisaCEPClick();
    void HabilitaEnderecoCobranca(bool habilita);
    void btnMapsPrincipalClick();
    void btnMapsCobrancaClick();

    // credit requests and documents, CND (Entidade2ClienteCredito.cpp)
    std::unique_ptr<TF_Entidade2_Cliente_Solicitacao_Credito> m_solicitacaoCredito;
    std::unique_ptr<TF_Entidade2_Cliente_Documento_Credito> m_documentoCredito;
    std::unique_ptr<TF_Entidade2_Cliente_CND> F_Entidade2_Cliente_CND;
    void Q_LimiteAfterInsert(TQuery& DataSet);
    void Q_LimiteBeforePost(TQuery& DataSet);
    void b_adiciona_solicitacaoClick();
    void b_modifica_solicitacaoClick();
    void b_exclui_solicitacaoClick();
    void Q_DocumentacaoAfterInsert(TQuery& DataSet);
    void Q_DocumentacaoAfterScroll(TQuery& DataSet);
    void b_Adiciona_DocumentoClick();
    void b_Exclui_DocumentoClick();
    void b_RegistrarClick();
    void B_SolicitarCreditoClick();
    // One pending request of the limit the customer query shows (origin
    // "EN"), written at once.
    void InsereLimiteCredito(TQuery& AQuery);
    void b_formaAnaliseCreditoClick();
    void DBEditFormaAnaliseCreditoExit();
    void qryCNDAfterInsert(TQuery& DataSet);
    void qryCNDBeforePost(TQuery& DataSet);
    void btnIncluirCNDClick();
    void btnAlterarCNDClick();
    void btnExcluiCNDClick();

    // owners, dependents, supplier information (Entidade2ClienteProprietarios.cpp)
    std::unique_ptr<TF_Entidade2_Cliente_Proprietario> F_Entidade2_Cliente_Proprietario;
    std::unique_ptr<TF_Entidade2_Cliente_Dependente> F_Entidade2_Cliente_Dependente;
    std::unique_ptr<TF_Entidade2_Cliente_Informacao> F_Entidade2_Cliente_Informacao;
    void B_ADICIONA2Click();
    void B_MODIFICA2Click();
    void B_EXCLUI2Click();
    void Q_Entidade2_ProprietarioAfterInsert(TQuery& DataSet);
    void Q_Entidade2_ProprietarioBeforePost(TQuery& DataSet);
    void b_adiciona_dependenteClick();
    void b_modifica_dependenteClick();
    void b_exclui_dependenteClick();
    void Q_DependentesAfterInsert(TQuery& DataSet);
    // The text colour of a dependent's row: red when it is inactive.
    [[nodiscard]] static QColor CorDependente(TQuery& dependentes, int linha);
    void B_Adiciona_Info_EspecificasClick();
    void B_modifica_Info_EspecificasClick();
    void B_Exclui_Info_EspecificasClick();
    void Q_Entidade2_InformacaoAfterInsert(TQuery& DataSet);
    void Q_Entidade2_InformacaoBeforePost(TQuery& DataSet);
    void Q_Entidade2_FornecedorAfterScroll(TQuery& DataSet);
    void Q_Entidade2_FornecedorAfterOpen(TQuery& DataSet);

    // product lines, CNAE codes, label models (Entidade2ClientePreferencias.cpp);
    // the final consumer and the tax switches (Entidade2ClienteFiscal.cpp)
    TDBGrid* DBGrid_Linha;
    QToolButton* B_Adiciona_linha;
    QToolButton* b_modifica_linha;
    QToolButton* B_Exclui_Linha;
    TDBGrid* dbgCNAE;
    QToolButton* B_AddCNAE;
    QToolButton* B_ExcluiCNAE;
    TDBGrid* DBGrid14;
    QToolButton* B_AdicionaEtiqueta;
    QToolButton* B_ExcluiEtiqueta;
    void B_Adiciona_linhaClick();
    void b_modifica_linhaClick();
    void B_Exclui_LinhaClick();
    void Q_Cliente_LinhaBeforePost(TQuery& DataSet);
    void Q_RestricaoSIFClienteBeforePost(TQuery& DataSet);
    void B_AddCNAEClick();
    void B_ExcluiCNAEClick();
    void B_AdicionaEtiquetaClick();
    void B_ExcluiEtiquetaClick();
    void Q_Modelo_EtiquetaBeforePost(TQuery& DataSet);
    void DBCkB_Calcula_Icmsst_AntecipadoClick();
    // The click of either PIS/COFINS box of "Suframa".
    void DBCheckBox7Click();

    // later tabs, until they are built
    void chkDiasFixosClick();

    // point of sale and export files (Entidade2ClienteExportacao.cpp)
    QWidget* tabExportacao;
    TDBCheckBox* cbExportarParaModuloPDV;
    TcxDBCurrencyEdit* edtDescontoVendaECF;
    TDBEdit* edtArquivoExportarFaturamento;
    QToolButton* btnArquivoExportarFaturamento;
    TDBText* dbtArquivoExportarFaturamento;
    TDBCheckBox* DBCHK_enviaemail;
    TDBEdit* DBEdit_LayoutExpedicao;
    QToolButton* btn_LayoutExpedicao;
    TDBText* dbtLayoutExpedicao;
    TDBEdit* DBE_LayoutEtiqueta;
    QToolButton* Btn_LayoutEtiqueta;
    TDBText* dbtLayoutEtiqueta;
    // The discount is open only for a customer exported to the point of
    // sale; switching the export off on a stored customer zeroes it.
    void habilitaDesabilitaECF(bool habilitar);
    // Whether the export switch may change now: not once a point of sale
    // took the customer in (told, with the focus on the switch).
    [[nodiscard]] bool permiteDesabilitarECF();
    void HabilitaLayoutExpedicao(bool habilita);
    void cbExportarParaModuloPDVClick();
    void DBCHK_enviaemailClick();
    void edtArquivoExportarFaturamentoExit(QObject* Sender);
    void btnArquivoExportarFaturamentoClick();
    void DBEdit_LayoutExpedicaoExit(QObject* Sender);
    void btn_LayoutExpedicaoClick();
    void DBE_LayoutEtiquetaExit(QObject* Sender);
    void Btn_LayoutEtiquetaClick();

    // attachments (Entidade2ClienteAnexos.cpp)
    // The file attached to the current occurrence, opened.
    void btnAbrirAnexoClick();

    // commercial classification (Entidade2ClienteComercial.cpp)
    TDBEdit* edtTipoCliente;
    QToolButton* btnTipoCliente;
    TDBText* txtTipoCliente;
    TDBText* txtDetalhe;
    TDBEdit* edtTamanho;
    QToolButton* btnTamanho;
    TDBText* txtTamanho;
    TDBEdit* edtTipoAtendimento;
    QToolButton* btnTipoAtendimento;
    TDBText* txtTipoAtendimento;
    TDBEdit* edtMetragem;
    QToolButton* btnMetragem;
    TDBText* txtMetragem;
    TDBEdit* edtFuncionarios;
    QToolButton* btnFuncionarios;
    TDBText* txtFuncionarios;
    TDBEdit* edtNivel;
    QToolButton* btnNivel;
    TDBText* txtNivel;
    TDBEdit* edtPublico;
    QToolButton* btnPublico;
    TDBText* txtPublico;
    TDBRadioGroup* rdgBandejados;
    TDBText* txtCanalVendas;
    TDBText* txtCanal;
    void edtTipoClienteExit(QObject* Sender);
    void btnTipoClienteClick();
    void edtTamanhoExit(QObject* Sender);
    void btnTamanhoClick();
    void edtTipoAtendimentoExit(QObject* Sender);
    void btnTipoAtendimentoClick();
    void edtMetragemExit(QObject* Sender);
    void btnMetragemClick();
    void edtFuncionariosExit(QObject* Sender);
    void btnFuncionariosClick();
    void edtNivelExit(QObject* Sender);
    void btnNivelClick();
    void edtPublicoExit(QObject* Sender);
    void btnPublicoClick();
    // The customer's price tables become its type's standard ones, at once.
    void AtualizaTabelaPrecoCliente();
    // ID_CANAL_VENDAS and its description from the client type and the
    // service type.
    void ResolveCanalVendas();

    // price tables, fixed due days (Entidade2ClienteTabelaPreco.cpp)
    QToolButton* btnAdicionaTabelaPreco;
    QToolButton* btnExcluiTabelaPreco;
    QGroupBox* grpDiasFixos;
    TDBRadioGroup* rdgTipoMes;
    TDBEdit* edtDiasPermitidos;
    TDBCheckGroup* rdgDiasSemana;
    void btnAdicionaTabelaPrecoClick();
    void btnExcluiTabelaPrecoClick();
    void Q_TabelaPrecoBeforePost(TQuery& DataSet);
    void rdgTipoMesClick();
    void edtDiasPermitidosKeyPress(QObject* Sender, QChar& Key);
    // At most one default charge species: false, with its warning, when
    // more rows are the default.
    [[nodiscard]] bool ValidaEspeciePadrao();

    // accounting and order categories (Entidade2ClienteContabil.cpp)
    TDBGrid* DBGrid15;
    QToolButton* SpeedButton21;
    QToolButton* SpeedButton22;
    QToolButton* Sb_ExcluiContaCategoria;
    QGroupBox* Pnl_ContaAnaliticaAutomatica;
    QLineEdit* Edt_ContaSintetica;
    QToolButton* SpB_ContaSintetica;
    QLabel* Lbl_ContaAnalitica;
    QPushButton* SpB_ConfirmaContaAnalitica;
    TDBGrid* dbgCategoriaPedido;
    QToolButton* B_AdicionaCategoria;
    QToolButton* B_ModificaCategoria;
    QToolButton* B_ExcluiCategoria;
    std::unique_ptr<TF_Entidade2ClienteContaCategoria> F_Entidade2ClienteContaCategoria;
    void b_conta_contabilClick();
    void DBEdit2Exit(QObject* Sender);
    void VerificaContasContabeisCliente(int empresa);
    [[nodiscard]] bool UtilizaContaAnaliticaAutomatica(int empresa);
    void PreparaContaAnaliticaAutomatica();
    [[nodiscard]] QString ExisteContaContabilCliente(int empresa, const QVariant& cliente);
    [[nodiscard]] QString ExisteContaVinculada(int empresa, const QVariant& cliente);
    [[nodiscard]] bool VerificaTipoClassificacaoConta(const QString& tipo, int empresa);
    void InsereContaAnaliticaCliente(int empresa, const QVariant& cliente, double contaSintetica);
    void CarregaContaContabilCliente(const QVariant& cliente);
    void SpB_ContaSinteticaClick();
    void Edt_ContaSinteticaExit();
    void SpB_ConfirmaContaAnaliticaClick();
    void SpeedButton21Click();
    void SpeedButton22Click();
    void DBGrid15ColExit(int coluna);
    void DBGrid15KeyDown(int& Key);
    void Q_ParametroContaBeforePost(TQuery& DataSet);
    void SpeedButton23Click();
    void Sb_ExcluiContaCategoriaClick();
    void B_AdicionaCategoriaClick();
    void B_ModificaCategoriaClick();
    void B_ExcluiCategoriaClick();
    void Q_Categoria_Pedido_ClienteBeforePost(TQuery& DataSet);

private:
    // The record's values as the show left them (it puts the record into
    // edit and fills the credit situation shown): what differs from them
    // is what the user changed.
    QStringList m_valoresMostrados;
    [[nodiscard]] QStringList valoresCliente();
    void defineConsultas();
    void definePreferencias();
    void montaLinhaProduto();
    void montaCNAE();
    void montaModeloEtiqueta();
    void ligaPreferencias();
    // The line dialog on the line list, in new or change mode; the list
    // read again afterwards, so that its SIF column shows what was stored.
    void abreLinha(bool novo);
    // CONSUMIDOR_FINAL of the customer from its activities, when the
    // configuration derives it, committed at once.
    void AtualizaConsumidorFinal();
    // A CNAE change, its final-consumer flag and the customer record read
    // again after it; the customer's pending edits are saved first, and
    // nothing changes when that save is refused.
    void mudaCNAE(const std::function<void()>& mudanca);
    void defineConsultasSatelites();
    void montaDadosPessoais();
    void montaEnderecos();
    void montaPreferencias();
    void montaOutrasAbas();
    void montaECF();
    void ligaExportacao();
    void ligaAnexos();
    // The refusal of the export switch's change, when a point of sale
    // already took the customer in.
    [[nodiscard]] bool recusaIntegradoPDV();
    // Saved with the customer: its pending point-of-sale deliveries
    // withdrawn when the export was switched off.
    [[nodiscard]] bool saiDoPDV();
    // A code edit with its search button: the edit's exit when it is left,
    // the search on the button and on F3.
    struct TLigacaoCodigo {
        TDBEdit* edit;
        QToolButton* botao;
        void (TF_Entidade2_Cliente::*saida)(QObject*);
        void (TF_Entidade2_Cliente::*pesquisa)();
    };
    void ligaCodigos(std::initializer_list<TLigacaoCodigo> codigos);
    void ligaConsultas();
    void ligaSatelites();
    void ligaEnderecos();
    void defineConsultasComerciais();
    void defineContatosSecoes();
    void montaContatosSecoes();
    void ligaContatosSecoes();
    void montaInfoComerciais();
    void montaDiasFixos();
    void montaTabelaPreco();
    void montaCategoriaPedido();
    void montaContabilidade();
    void ligaComercial();
    void ligaTabelaPreco();
    void ligaContabil();
    // The categories dialog on the list, through one of its entries; what
    // it raises is shown and the list read again as the database holds it.
    void abreCategoria(const std::function<void(TF_Entidade2_ClienteCateg&)>& entrada);
    // Runs the save first when the record is being changed; false when it
    // failed and the member stops.
    [[nodiscard]] bool gravaAntes();
    // The save first with the CEP and head-office checks.
    void gravaAntesComVerificacoes(bool especie);
    // After a save made for a satellite: the record back in edit.
    void voltaEdicao();
    void aplicaCliente();
    // The list opened (again) for the customer's CODIGO_CLIENTE.
    void abreDoCliente(TQuery& q);
    void abreSatelites();
    void aplicaDireitos();
    void abreMapa(const QString& latitude, const QString& longitude);
    void abreLocalEntrega(void (TDetailGridForm::*entrada)(TQuery&), const QVariant& local);
    // The billing address from the web service's answer, street and
    // district locked when it brought them.
    void preencheCobrancaServico();
    void excluiComPergunta(TQuery& satelite);
    // A code picked in a search: the customer in edit, the code stored,
    // the edit's exit run.
    void poeCodigo(const char* campo, const QVariant& codigo, TDBEdit* edit);

    // The credit tab's buttons by the newest request and the documents.
    void aplicaCredito();
    void defineConsultasCredito();
    void defineConsultasProprietarios();
    void montaCredito();
    void montaCND();
    void montaProprietarios();
    void ligaCredito();
    void ligaProprietarios();
    void criaDialogosCredito();
    void criaDialogosProprietarios();
    // The information of the supplier selected on the left, or none.
    void abreInformacoes();

    bool FSolicitouAlteracaoCredito = false;
    QString FGuardaValorCredito;
    // The head-office CNPJ the head-office dataset was opened for.
    QString m_matrizAberta;
    // Lets exactly one row into the per-company accounts: "Adiciona" sets it.
    bool m_adicionandoParametroConta = false;
    // Write the price tables, categories, category accounts and per-company
    // accounts of the customer.
    TUpdateSQL m_updTabelaPreco;
    TUpdateSQL m_updCategoriaPedido;
    TUpdateSQL m_updCategoriaSaida;
    TUpdateSQL m_updParametroConta;
    TUpdateSQL m_updContato;
    TUpdateSQL m_updSecao;
};

extern TF_Entidade2_Cliente* F_Entidade2_Cliente;

}  // namespace zelva
