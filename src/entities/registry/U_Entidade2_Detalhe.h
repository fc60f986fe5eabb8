#pragma once

#include <set>
#include <vector>

#include <QPointer>

#include <QString>

#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/RespostaCadastro.h"
#include "frame/forms/C_DetailGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zelva {

class TDBCheckBox;
class TDBComboBox;
class DateEdit;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMaskEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TF_CEP;
class TF_SEFAZ;

// One entity of the registry (ZELVA_VEN.ENTIDADE): a company, a person or a
// foreign party, with its documents, address, phones, e-mails and roles.
// While it exists it is the registry's current entity: the role forms read
// the entity through F_Entidade2_Detalhe. It keeps one transaction open on
// the shared connection from the first load until it closes; the role forms
// write inside it, and it commits after each role form, at "Novo" and at
// close. The entity row itself reaches the database only through
// GravaDadosEntidade, after the checks of CheckBeforePost.
class TF_Entidade2_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // The entity's common data every role form copies into its own row.
    struct TEntidade {
        int ID = 0;
        int CodigoEntidade = 0;
        QString Aprovacao;
        QString TipoPessoa;
        QString CGC;
        QString IE;
        QString Nome;
        TDateTime DataNascimento = 0;
        QString Fantasia;
        QString CEP;
        QString Endereco;
        QString Numero;
        QString Bairro;
        QString Cidade;
        QString UF;
        QString CaixaPostal;
        QString EMail;
        QString Fone;
        QString FAX;
        QString Obs;
        QString Celular;
        TDateTime DataValidade = 0;
    };

    // What a taxpayer-registry look-up is for: a new company's data, a
    // customer's recorded consultation, nothing, or a partial update.
    enum TTipoConsulta { Cadastro, Consulta, Pesquisa, ConsultaParcial };

    explicit TF_Entidade2_Detalhe(QWidget* parent = nullptr);
    ~TF_Entidade2_Detalhe() override;

    // what the openers and the role forms read
    TQuery qryEntidade;
    TUpdateSQL updEntidade;
    TDataSource dsEntidade;
    TQuery Q_ConfigZelva;
    TQuery Q_Parametro_Setup;
    TQuery Q_Proprietario;

    // The roles, each a detail of the entity row.
    TQuery qryCliente;
    TUpdateSQL updCliente;
    TDataSource dsCliente;
    TQuery qryFornecedor;
    TUpdateSQL updFornecedor;
    TQuery qryFuncionario;
    TUpdateSQL updFuncionario;
    TQuery qryTerceiro;
    TUpdateSQL updTerceiro;
    TQuery qryPecuarista;
    TUpdateSQL updPecuarista;
    TQuery qryRepresentante;
    TUpdateSQL updRepresentante;
    TQuery qryTransportadora;
    TUpdateSQL updTransportadora;
    TQuery qry_Cooperado;
    TUpdateSQL updCooperado;
    TQuery qryAssessorPecuario;
    TUpdateSQL updAssessorPecuario;

    // Phones and e-mails, written as each row is posted or deleted.
    TQuery qryTelefone;
    TUpdateSQL updTelefone;
    TDataSource dsTelefone;
    TQuery qryEmail;
    TUpdateSQL updEmail;
    TDataSource dsEmail;
    TQuery qryTipoEmail;
    TDataSource dsTipoEmail;

    // "N" new, "A" change; empty when the opener does not say.
    QString situacao;
    double codigoFuncionarioVeiculo = 0;
    bool ativandoDaTelaVeiculos = false;
    bool cadastraEnderecoCliente = true;
    bool FlagAnaliseCreditoDetalhes = false;
    std::set<TPapel> TiposPermitidos;

    // controls
    QToolButton* B_Historico;
    QToolButton* B_Bloquear;
    // The red banner of an inactive entity.
    QLabel* lblEntidadeInativa;
    QTabWidget* PageControl1;
    QWidget* tsDados;
    // The phone and e-mail lists, beside the entity's data.
    QTabWidget* PageControl2;
    QWidget* tsTelefones;
    QWidget* tsEmail;

    TDBEdit* dbeCodigoEntidade;
    TDBText* dbtCadastro;
    TDBRadioGroup* dbrgFormaJuridica;
    QLabel* lblNome;
    TDBEdit* dbeNome;
    TDBEdit* dbeFantasia;
    QLabel* lblCpfCnpj;
    TDBMaskEdit* dbeCpfCnpj;
    QToolButton* sbPesquisaCPF_CNPJ;
    TDBCheckBox* dbcbDocumentoTemporario;
    QLabel* lblRgInscricao;
    TDBEdit* dbeRgInscricao;
    QLabel* lblNumeroRg;
    TDBEdit* dbeNumeroRg;
    QLabel* lblInscricaoMunicipal;
    TDBEdit* dbeInscricaoMunicipal;
    TDBMaskEdit* dbeCep;
    QToolButton* sbPesquisaCEP;
    QToolButton* sbCadastroCep;
    TDBEdit* dbeEndereco;
    TDBEdit* dbeNumero;
    QLabel* lblComplemento;
    TDBEdit* dbeComplemento;
    TDBEdit* dbeBairro;
    TDBEdit* dbeCidade;
    TDBMaskEdit* dbeUf;
    TDBEdit* dbeCodigoPais;
    QToolButton* b_pais;
    TDBText* dbtDescricaoPais;
    TDBEdit* dbeEmail;
    TDBEdit* dbeCaixaPostal;
    QLabel* lblFone;
    TDBEdit* dbeFone;
    QLabel* lblFax;
    TDBEdit* dbeFax;
    QLabel* lblCelular;
    TDBEdit* dbeCelular;
    TDBEdit* dbeContato;
    TDBEdit* dbeCodigoAntigo;
    TDBMemo* dbmObservacao;
    QFrame* pnlPessoaJuridica;
    TDBCheckBox* dbcbSimplesNacional;
    // The taxpayer-registry button of the company panel, and the notice
    // shown while it asks.
    QToolButton* SpeedButton1;
    QLabel* pnlConsultaSefaz;
    QFrame* pnlPessoaFisica;
    DateEdit* dbeDataNascimento;
    TDBCheckBox* dbcbNaoContribuinte;
    TDBCheckBox* dbcbParteRelacionada;
    QFrame* pnlRegimeEspecial;
    TDBCheckBox* dbcbRegimeEspecial;

    QGroupBox* gbTiposEntidade;
    QRadioButton* rbCliente;
    QRadioButton* rbRepresentante;
    QRadioButton* rbFornecedor;
    QRadioButton* rbTransportadora;
    QRadioButton* rbPecuarista;
    QRadioButton* rbAssessorPecuario;
    QRadioButton* rbFuncionario;
    QRadioButton* rbCooperado;
    QRadioButton* rbTerceiro;
    QCheckBox* cbCliente;
    QCheckBox* cbRepresentante;
    QCheckBox* cbFornecedor;
    QCheckBox* cbTransportadora;
    QCheckBox* cbPecuarista;
    QCheckBox* cbAssessorPecuario;
    QCheckBox* cbFuncionario;
    QCheckBox* cbCooperado;
    QCheckBox* cbTerceiro;
    QPushButton* bbEditTipoEntidade;
    QPushButton* bbDelTipoEntidade;

    TDBGrid* grdTelefones;
    TDBComboBox* dbcbTipoTelefone;
    TDBEdit* dbeDdi;
    TDBEdit* dbeDdd;
    TDBEdit* dbeNumeroTelefone;
    QToolButton* B_Adiciona;
    QToolButton* B_Exclui;
    TDBGrid* grdEmail;
    TDBLookupComboBox* dblcTipoEmail;
    TDBEdit* dbeEnderecoEmail;
    QPushButton* bbAdicionaEmail;
    QPushButton* bbExcluiEmail;

    TF_CEP* F_CEP_Detalhe;
    TF_SEFAZ* F_SEFAZ;

    // the frame (the form's own file)
    // Loads entity IDEnt, or with Insere starts a new one (IDEnt 0).
    void PreparaDetalhe(int IDEnt, bool Insere);
    // Writes the entity row (CEP check, checks before post, the row, the
    // role copies): whether it was written.
    bool GravaDadosEntidade();
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void B_SairClick() override;
    void B_HistoricoClick();
    // The close query and the close: whether the form may close now.
    [[nodiscard]] bool PodeFechar();
    // Whether the entity row is being edited or inserted.
    [[nodiscard]] bool EmEdicao() const;
    [[nodiscard]] bool Estrangeira();
    [[nodiscard]] bool EmpresaNoBrasil();
    [[nodiscard]] int Configuracao(const char* coluna);

    // activity, registry look-up, credit (Entidade2DetalheAtividade.cpp)
    // The activity state at show: caption, banner and which controls work;
    // the rights and rules the show applied hold again afterwards.
    void ApresentaAtividade();
    // Inactivates or re-activates the entity after a second login of a
    // user with the right; the change is stamped with that user.
    void B_BloquearClick();
    void ConsultarDadosSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa, double codigoCliente,
                             TTipoConsulta tipo);
    void SpeedButton1Click();
    // An initial credit-limit request for the customer row current in the
    // query (CODIGO_CLIENTE, LIMITE_CREDITO_AJUSTADO).
    void InsereLimiteCredito(TQuery& AQuery);
    void DetalhesAnaliseCredito();
    // The related-party box is locked once the entity has a related-party row.
    void AplicaParteRelacionada();
    void GravaOcorrenciaConsultaSefaz(double codigoCliente, const QString& CNPJ, const QString& xml);
    void GravaBloqueioInativoSefaz(double codigoCliente);

    // roles (Entidade2DetalhePapeis.cpp)
    void AtivaQueriesTipos(bool Ativa);
    void CarregaPermissoesTipos();
    void MarcaTiposEntidade();
    void HabilitaTiposEntidade();
    void rbTipoEntidadeClick();
    void bbEditTipoEntidadeClick();
    void bbDelTipoEntidadeClick();
    void PegaDadosEntidade(TEntidade& Entidade);
    [[nodiscard]] bool Verifica_Permissao_Manutencao_Agente();
    // The right to change the document, from the user's setup of the
    // entity's roles.
    void AplicaPermissaoAlteraCpfCnpj();
    [[nodiscard]] QString ListaCodigosTipos();
    // Copies the common data into the role rows; the roles whose copy
    // failed, by name.
    QStringList CopiaDadosPapeis();
    void AlteraDocumentoPecuarista();
    [[nodiscard]] bool TemPapel(TPapel papel);
    [[nodiscard]] QRadioButton* RadioPapel(TPapel papel) const;
    [[nodiscard]] QCheckBox* CheckPapel(TPapel papel) const;
    [[nodiscard]] TQuery& QueryPapel(TPapel papel);
    // The chosen role, when one radio button is chosen.
    [[nodiscard]] std::optional<TPapel> PapelEscolhido() const;
    [[nodiscard]] double IdTipoPapel(TPapel papel);
    // The entity's link to the role, when it has none yet.
    void GravaRelacionamento(TPapel papel);

    // documents and address (Entidade2DetalheValidacao.cpp)
    void ApresentaFormaJuridica();
    void dbrgFormaJuridicaClick();
    void dbrgFormaJuridicaExit(QObject* Sender);
    [[nodiscard]] bool ValidaDocumento();
    void dbeCpfCnpjExit(QObject* Sender);
    void dbeRgInscricaoExit(QObject* Sender);
    void dbeNomeExit(QObject* Sender);
    [[nodiscard]] bool VerificaCPFCNPJDuplicado();
    [[nodiscard]] bool VerificaCEPCadastrado(const QString& CEP);
    void dbeCepExit(QObject* Sender);
    void sbPesquisaCEPClick();
    void sbCadastroCepClick();
    void sbPesquisaCPF_CNPJClick();
    void b_paisClick();
    void dbeCodigoPaisExit(QObject* Sender);
    void qryEntidadeBeforePost(TQuery& DataSet);
    void qryEntidadeAfterOpen(TQuery& DataSet);

    // phones and e-mails (Entidade2DetalheContatos.cpp)
    void ApresentaTelefones();
    void AbreTelefones();
    void AbreEmails();
    void B_AdicionaClick();
    void B_ExcluiClick();
    void qryTelefoneBeforePost(TQuery& DataSet);
    void qryTelefoneNewRecord(TQuery& DataSet);
    void bbAdicionaEmailClick();
    void bbExcluiEmailClick();
    void qryEmailBeforePost(TQuery& DataSet);
    void qryEmailNewRecord(TQuery& DataSet);
    // Posts the current e-mail row when it is being edited.
    void PostaEmail();
    // The invoicing e-mail rule: false (after its message) when a customer
    // registered from the configured date has no invoicing address.
    [[nodiscard]] bool VerificaEmailFaturamento();
    // The number rules of a phone: false (after its message and the focus)
    // when refused.
    bool ValidaTelefone(int Modo, const QString& Numero, const QString& Tipo);
    void dbeTelefoneExit(QObject* Sender, const QString& Tipo);

private:
    void defineConsultas();
    void defineConsultasPapeis();
    void defineConsultasContatos();
    void montaDados();
    void montaPapeis(QWidget* parent);
    void montaTelefones();
    void montaEmails();
    void montaAtividade();
    void apresentaEstado(bool ativa);
    // What the show's rules and the user's rights set, laid again over an
    // enable-all.
    void aplicaRegrasDaTela();
    void preencheDoCadastro(const TXMLCadastro& cadastro);
    // Another entity of the same legal form with the document's digits
    // stops the exit with its message.
    void recusaDocumentoRepetido(QObject* Sender, const QString& documento);
    void defineSimples(const TXMLCadastro& cadastro);
    void novoRegistroEntidade(TQuery& DataSet);
    void atualizaBotaoGrava();
    void posGravacao();

    // What each control was when the entity's inactivity locked the form,
    // so that re-activating gives back exactly that, and not more than the
    // rights, the opener and the show allowed.
    struct EstadoControle {
        QPointer<QWidget> controle;
        bool habilitado;
        bool somenteLeitura;
    };
    std::vector<EstadoControle> m_estadoAtiva;
    bool m_descartar = false;
    // The document as read, for the rancher's copy.
    QString m_cpfCnpjAnterior;
    // Working copies of the document and address checks.
    QString cnpj;
    QString endereco;
    QString MASK_CPF;
    QString MASK_CNPJ;
};

extern TF_Entidade2_Detalhe* F_Entidade2_Detalhe;

// The detail with its entity loaded, for the forms it opens; without one
// it raises, naming where those forms open from.
[[nodiscard]] TF_Entidade2_Detalhe& DetalheAberto();

}  // namespace zelva
