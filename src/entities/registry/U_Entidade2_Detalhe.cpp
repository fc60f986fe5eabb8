/*
 * Shows one entity for editing and writes it back together with the data its roles share.
 * PreparaDetalhe loads or starts the row, FormShow fits the controls to it by situacao ("N" new,
 * "A" change), and edits stay cached in qryEntidade until GravaDadosEntidade checks the CEP and
 * applies them. A successful save goes on to the role rows through posGravacao. Save, exit and the
 * window's own close pass through PodeFechar, which can ask, save, refuse or discard. The states
 * of the entity and e-mail queries drive the save button.
 */
#include "entities/registry/U_Entidade2_Detalhe.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/EnderecoCep.h"
#include "entities/registry/U_CEP.h"
#include "entities/registry/U_Historico_Entidade.h"
#include "entities/registry/U_SEFAZ.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The constructor does not set this pointer, so whoever creates the form assigns it; the
// destructor clears it if it still points at that form. DetalheAberto reads it.
TF_Entidade2_Detalhe* F_Entidade2_Detalhe = nullptr;

namespace {

// The entity row's columns as stored, with the field of the form's row
// that carries each: the registry's names for the legal form, the document
// and the trade name are the stored ones under other names, and the name
// is kept in RAZAO_SOCIAL as well.
struct ColunaEntidade {
    const char* coluna;
    const char* campo;
};
// This table feeds both the INSERT and the UPDATE that defineConsultas builds, so a new stored
// column needs one entry here and nothing in the SQL text. The second name must be a field of
// qryEntidade's row, because it becomes the parameter name.
const ColunaEntidade kColunasEntidade[] = {
    {"ID_ENTIDADE", "ID_ENTIDADE"}, {"CODIGO_ENTIDADE", "CODIGO_ENTIDADE"}, {"TIPO_PESSOA", "TIPO_ENTIDADE"},
    {"NOME", "NOME"}, {"RAZAO_SOCIAL", "NOME"}, {"NOME_FANTASIA", "FANTASIA"}, {"CNPJ_CPF", "CPF_CNPJ"},
    {"RG_INSCRICAO", "RG_INSCRICAO"}, {"NUMERO_RG", "NUMERO_RG"}, {"INSCRICAO_MUNICIPAL", "INSCRICAO_MUNICIPAL"},
    {"DOCUMENTO_TEMPORARIO", "DOCUMENTO_TEMPORARIO"}, {"CEP", "CEP"}, {"ENDERECO", "ENDERECO"}, {"NUMERO", "NUMERO"},
    {"COMPLEMENTO_ENDERECO", "COMPLEMENTO_ENDERECO"}, {"BAIRRO", "BAIRRO"}, {"CIDADE", "CIDADE"}, {"UF", "UF"},
    {"ID_PAIS", "ID_PAIS"}, {"E_MAIL", "E_MAIL"}, {"CAIXA_POSTAL", "CAIXA_POSTAL"}, {"FONE", "FONE"}, {"FAX", "FAX"},
    {"CELULAR", "CELULAR"}, {"CONTATO", "CONTATO"}, {"OBSERVACAO", "OBSERVACAO"}, {"CODIGO_ANTIGO", "CODIGO_ANTIGO"},
    {"DATA_NASCIMENTO", "DATA_NASCIMENTO"}, {"SIMPLES_NACIONAL", "SIMPLES_NACIONAL"},
    {"NAO_CONTRIBUINTE_ICMS", "NAO_CONTRIBUINTE_ICMS"}, {"PARTE_RELACIONADA", "PARTE_RELACIONADA"},
    {"REGIME_ESPECIAL", "REGIME_ESPECIAL"}, {"CODIGO_CNAE", "CODIGO_CNAE"}, {"APROVACAO", "APROVACAO"},
    {"DATA_CADASTRO", "DATA_CADASTRO"}, {"USUARIO", "USUARIO"}, {"ATIVA", "ATIVA"},
    {"IGNORAR_CONSULTA_SEFAZ", "IGNORAR_CONSULTA_SEFAZ"}, {"ID_SETUP_TIPO_CADASTRO", "ID_SETUP_TIPO_CADASTRO"},
    {"DATA_VALIDADE", "DATA_VALIDADE"}, {"IERG", "IERG"}, {"COMISSAO", "COMISSAO"},
    {"DATA_BLOQUEIO_DESBLOQUEIO", "DATA_BLOQUEIO_DESBLOQUEIO"},
    {"USUARIO_BLOQUEIO_DESBLOQUEIO", "USUARIO_BLOQUEIO_DESBLOQUEIO"}};

const QString kSemPapel = QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!");

}  // namespace

// The three defineConsultas methods run before the montaDados group, so the queries have their SQL
// and events before controls are bound to their data sources. They must also precede the Open
// calls further down, which need the SQL that was added there.
TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(QWidget* parent)
    : TF_DetailGrid2(parent), qryEntidade(QStringLiteral("Data_Base")), dsEntidade(&qryEntidade),
      Q_ConfigZelva(QStringLiteral("Data_Base")), Q_Parametro_Setup(QStringLiteral("Data_Base")),
      Q_Proprietario(QStringLiteral("Data_Base")), qryCliente(QStringLiteral("Data_Base")), dsCliente(&qryCliente),
      qryFornecedor(QStringLiteral("Data_Base")), qryFuncionario(QStringLiteral("Data_Base")),
      qryTerceiro(QStringLiteral("Data_Base")), qryPecuarista(QStringLiteral("Data_Base")),
      qryRepresentante(QStringLiteral("Data_Base")), qryTransportadora(QStringLiteral("Data_Base")),
      qry_Cooperado(QStringLiteral("Data_Base")), qryAssessorPecuario(QStringLiteral("Data_Base")),
      qryTelefone(QStringLiteral("Data_Base")), dsTelefone(&qryTelefone), qryEmail(QStringLiteral("Data_Base")),
      dsEmail(&qryEmail), qryTipoEmail(QStringLiteral("Data_Base")), dsTipoEmail(&qryTipoEmail)
{
    setObjectName(QStringLiteral("F_Entidade2_Detalhe"));
    setWindowTitle(QStringLiteral("Entidade Detalhe"));
    B_Novo->setToolTip(QStringLiteral("Abre uma nona entidade"));
    B_Grava->setToolTip(QStringLiteral("Grava os dados da entidade atual"));
    B_Sair->setToolTip(QStringLiteral("Fecha o formulário de detalhe"));
    B_Historico = criaBotao(ToolBar1, "B_Historico", QStringLiteral("&Histórico"), QStringLiteral("Histórico de alterações"),
                            QSize(67, 26), B_Sair);
    ConnectHandler(B_Historico, &QToolButton::clicked, this, [this] { B_HistoricoClick(); });
    montaAtividade();

    defineConsultas();
    defineConsultasPapeis();
    defineConsultasContatos();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    montaDados();
    montaTelefones();
    montaEmails();
    layout()->addWidget(lblEntidadeInativa);
    layout()->addWidget(PageControl1);
    setDesignSize(QSize(1080, 740));

    // The entity code is the key of the registry's screens: editable only
    // on a new entity, and fixed once the row was posted.
    qryEntidade.AfterPost = [this](TQuery&) {
        dbeCodigoEntidade->setEnabled(false);
        dbeCodigoEntidade->SetReadOnly(true);
        dbrgFormaJuridica->setEnabled(false);
    };
    dsEntidade.OnStateChange = [this](TDataSource&) {
        HabilitaTiposEntidade();
        atualizaBotaoGrava();
    };
    // The e-mail list can be edited while the entity row is not, so its state changes have to
    // refresh the save button too.
    dsEmail.OnStateChange = [this](TDataSource&) { atualizaBotaoGrava(); };

    // Creation: the configuration and the role types, the companion forms.
    Q_ConfigZelva.Open();
    Q_Parametro_Setup.Open();
    // These companion forms have no Qt parent, so nothing else deletes them: the destructor must.
    F_Historico_Entidade = new TF_Historico_Entidade(nullptr);
    F_CEP_Detalhe = new TF_CEP(nullptr);
    // The shared F_CEP is pointed at this form's own instance, while F_CEP_Detalhe keeps the
    // ownership. Another screen may re-aim F_CEP later, which is why the destructor compares the
    // two before clearing it.
    F_CEP = F_CEP_Detalhe;
    F_SEFAZ = new TF_SEFAZ(nullptr);
    ativandoDaTelaVeiculos = false;
    FormCreate();
}

TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe()
{
    delete F_Historico_Entidade;
    F_Historico_Entidade = nullptr;
    if (F_CEP == F_CEP_Detalhe)
        F_CEP = nullptr;
    delete F_CEP_Detalhe;
    delete F_SEFAZ;
    if (F_Entidade2_Detalhe == this)
        F_Entidade2_Detalhe = nullptr;
    // The data sources let go of their queries as the members are
    // destroyed; the controls they would update are gone by then.
    dsEntidade.OnStateChange = nullptr;
    dsEmail.OnStateChange = nullptr;
    qryEntidade.AfterPost = nullptr;
}

void TF_Entidade2_Detalhe::defineConsultas()
{
    qryEntidade.Owner = this;
    qryEntidade.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ E.*, E.CODIGO_ENTIDADE || ' - ' || E.NOME DESCRICAO_ENTIDADE,"));
    qryEntidade.SQL.Add(QStringLiteral("       E.USUARIO || ' - ' || TO_CHAR(E.DATA_CADASTRO, 'DD/MM/YYYY') CADASTRO,"));
    qryEntidade.SQL.Add(QStringLiteral("       P.DESCRICAO DESCRICAO_PAIS, P.CODIGO_PAIS,"));
    // MAX without a GROUP BY yields exactly one value: null when the entity has no employee row,
    // the highest code when it has several. The entity therefore stays a single row, which a join
    // to FUNCIONARIO would not guarantee.
    qryEntidade.SQL.Add(QStringLiteral("       (SELECT MAX(F.CODIGO_FUNCIONARIO) FROM ZELVA_RH.FUNCIONARIO F"));
    qryEntidade.SQL.Add(QStringLiteral("         WHERE F.ID_ENTIDADE = E.ID_ENTIDADE) CODIGO_FUNCIONARIO"));
    qryEntidade.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ENTIDADE E, ZELVA_FIS.PAIS P"));
    // The outer join keeps an entity whose ID_PAIS is empty or unknown; its country columns then
    // come back null.
    qryEntidade.SQL.Add(QStringLiteral(" WHERE P.ID_PAIS (+) = E.ID_PAIS"));
    qryEntidade.SQL.Add(QStringLiteral("   AND E.ID_ENTIDADE = :ID_ENTIDADE"));
    QStringList colunas;
    QStringList valores;
    QStringList atribuicoes;
    // One pass fills three lists in step, so column n of the INSERT meets value n. The entry
    // TIPO_PESSOA / TIPO_ENTIDADE, for example, gives the column "TIPO_PESSOA", the value
    // ":TIPO_ENTIDADE" and the assignment "TIPO_PESSOA = :TIPO_ENTIDADE".
    for (const ColunaEntidade& c : kColunasEntidade) {
        const QString coluna = QString::fromLatin1(c.coluna);
        const QString valor = u':' + QString::fromLatin1(c.campo);
        colunas << coluna;
        valores << valor;
        atribuicoes << coluna + QStringLiteral(" = ") + valor;
    }
    updEntidade.InsertSQL.Add(QStringLiteral("INSERT /*PRG#4370*/ INTO ZELVA_VEN.ENTIDADE (") + colunas.join(QStringLiteral(", "))
                              + u')');
    updEntidade.InsertSQL.Add(QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')');
    updEntidade.ModifySQL.Add(QStringLiteral("UPDATE /*PRG#4370*/ ZELVA_VEN.ENTIDADE SET ") + atribuicoes.join(QStringLiteral(", ")));
    // The SET list also assigns ID_ENTIDADE, so the row is looked up by the key it had before the
    // edit, not by the current one.
    updEntidade.ModifySQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    updEntidade.DeleteSQL.Add(QStringLiteral("DELETE /*PRG#4370*/ FROM ZELVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    // With cached updates a Post reaches only the memory of the query. The table changes when
    // GravaDadosEntidade calls ApplyUpdates, and PodeFechar can still throw the changes away with
    // CancelUpdates.
    qryEntidade.CachedUpdates = true;
    qryEntidade.UpdateObject = &updEntidade;
    qryEntidade.OnNewRecord = [this](TQuery& q) { novoRegistroEntidade(q); };
    qryEntidade.BeforePost = [this](TQuery& q) { qryEntidadeBeforePost(q); };
    qryEntidade.AfterOpen = [this](TQuery& q) { qryEntidadeAfterOpen(q); };
    dsEntidade.Owner = this;

    Q_ConfigZelva.Owner = this;
    Q_ConfigZelva.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ NOMENCLATURA_REGISTRO_EXTERIOR, VALIDA_RUC_REGISTRO_EXTERIOR,"));
    Q_ConfigZelva.SQL.Add(QStringLiteral("       CODIGO_PAIS_EMPRESA, EXTERIOR_NOMENCLATURA_FISICA, EXTERIOR_MASCARA_PESSOA_FISICA,"));
    Q_ConfigZelva.SQL.Add(QStringLiteral("       EXTERIOR_MASCARA_PESSOA_JURID, UTILIZA_WEBSERVICE_CEP, UTILIZA_TELEMARKETING,"));
    Q_ConfigZelva.SQL.Add(QStringLiteral("       OBRIGATORIEDADE_TELEFONE, ENTIDADE_INICIO_VALIDA_EMAIL, ANALISE_CREDITO_TERCEIROS"));
    Q_ConfigZelva.SQL.Add(QStringLiteral("  FROM ZELVA.CONFIG_ZELVA"));

    Q_Proprietario.Owner = this;
    Q_Proprietario.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ F.NOME_MAE, F.NUMERO_PIS, E.DATA_NASCIMENTO, E.FONE"));
    Q_Proprietario.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ENTIDADE E, ZELVA_RH.FUNCIONARIO F"));
    Q_Proprietario.SQL.Add(QStringLiteral(" WHERE F.ID_ENTIDADE = E.ID_ENTIDADE"));
    Q_Proprietario.SQL.Add(QStringLiteral("   AND E.TIPO_ENTIDADE = 'F'"));
    Q_Proprietario.SQL.Add(QStringLiteral("   AND E.CPF_CNPJ = :CPF_CNPJ"));
    // EXISTS only tests for an owner with this document, so several PROPRIETARIO rows for one
    // person do not repeat the employee data, as a join would.
    Q_Proprietario.SQL.Add(QStringLiteral("   AND EXISTS (SELECT 1 FROM ZELVA_FRO.PROPRIETARIO P WHERE P.CNPJ_CPF = E.CPF_CNPJ)"));
}

void TF_Entidade2_Detalhe::montaDados()
{
    tsDados = new QWidget(PageControl1);
    tsDados->setObjectName(QStringLiteral("tsDados"));
    TDataSource* e = &dsEntidade;

    dbeCodigoEntidade = criaCampo<TDBEdit>(tsDados, "dbeCodigoEntidade", e, "CODIGO_ENTIDADE");
    dbtCadastro = criaCampo<TDBText>(tsDados, "dbtCadastro", e, "CADASTRO");
    dbrgFormaJuridica = criaCampo<TDBRadioGroup>(tsDados, "dbrgFormaJuridica", e, "TIPO_ENTIDADE");
    dbrgFormaJuridica->setTitle(QStringLiteral("Forma Jurídica"));
    dbrgFormaJuridica->SetItems({QStringLiteral("Pessoa Jurídica"), QStringLiteral("Pessoa Física"), QStringLiteral("Exterior")});
    // The values pair with the captions by position: choosing the second button, "Pessoa Física",
    // stores "F". Estrangeira tests for the "E" of the third, so reordering one list without the
    // other would store the wrong legal form.
    dbrgFormaJuridica->SetValues({QStringLiteral("J"), QStringLiteral("F"), QStringLiteral("E")});
    lblNome = criaRotulo(tsDados, "lblNome", QStringLiteral("Razão Social"));
    dbeNome = criaCampo<TDBEdit>(tsDados, "dbeNome", e, "NOME");
    dbeFantasia = criaCampo<TDBEdit>(tsDados, "dbeFantasia", e, "FANTASIA");
    // Names are kept in upper case, the case the registry's search assumes.
    dbeNome->CharCase = ecUpperCase;
    dbeFantasia->CharCase = ecUpperCase;
    lblCpfCnpj = criaRotulo(tsDados, "lblCpfCnpj", QStringLiteral("CNPJ"));
    dbeCpfCnpj = criaCampo<TDBMaskEdit>(tsDados, "dbeCpfCnpj", e, "CPF_CNPJ");
    sbPesquisaCPF_CNPJ = new LookupButton(tsDados, "sbPesquisaCPF_CNPJ");
    dbcbDocumentoTemporario = criaMarca(tsDados, "dbcbDocumentoTemporario", e, "DOCUMENTO_TEMPORARIO",
                                    QStringLiteral("Doc. Temporário"));
    lblRgInscricao = criaRotulo(tsDados, "lblRgInscricao", QStringLiteral("Inscrição Estadual"));
    dbeRgInscricao = criaCampo<TDBEdit>(tsDados, "dbeRgInscricao", e, "RG_INSCRICAO");
    lblNumeroRg = criaRotulo(tsDados, "lblNumeroRg", QStringLiteral("RG"));
    dbeNumeroRg = criaCampo<TDBEdit>(tsDados, "dbeNumeroRg", e, "NUMERO_RG");
    lblInscricaoMunicipal = criaRotulo(tsDados, "lblInscricaoMunicipal", QStringLiteral("Inscr. Municipal"));
    dbeInscricaoMunicipal = criaCampo<TDBEdit>(tsDados, "dbeInscricaoMunicipal", e, "INSCRICAO_MUNICIPAL");
    dbeCep = criaCampo<TDBMaskEdit>(tsDados, "dbeCep", e, "CEP");
    sbPesquisaCEP = new LookupButton(tsDados, "sbPesquisaCEP");
    // Registers a CEP the search does not know: a button of its own, not a look-up.
    sbCadastroCep = new QToolButton(tsDados);
    sbCadastroCep->setObjectName(QStringLiteral("sbCadastroCep"));
    sbCadastroCep->setText(QStringLiteral("+"));
    sbCadastroCep->setToolTip(QStringLiteral("Cadastrar Cep"));
    dbeEndereco = criaCampo<TDBEdit>(tsDados, "dbeEndereco", e, "ENDERECO");
    dbeNumero = criaCampo<TDBEdit>(tsDados, "dbeNumero", e, "NUMERO");
    lblComplemento = criaRotulo(tsDados, "lblComplemento", QStringLiteral("Complemento"));
    dbeComplemento = criaCampo<TDBEdit>(tsDados, "dbeComplemento", e, "COMPLEMENTO_ENDERECO");
    dbeBairro = criaCampo<TDBEdit>(tsDados, "dbeBairro", e, "BAIRRO");
    dbeCidade = criaCampo<TDBEdit>(tsDados, "dbeCidade", e, "CIDADE");
    dbeUf = criaCampo<TDBMaskEdit>(tsDados, "dbeUf", e, "UF");
    dbeCodigoPais = criaCampo<TDBEdit>(tsDados, "dbeCodigoPais", e, "CODIGO_PAIS");
    b_pais = new LookupButton(tsDados, "b_pais");
    dbtDescricaoPais = criaCampo<TDBText>(tsDados, "dbtDescricaoPais", e, "DESCRICAO_PAIS");
    dbeEmail = criaCampo<TDBEdit>(tsDados, "dbeEmail", e, "E_MAIL");
    dbeCaixaPostal = criaCampo<TDBEdit>(tsDados, "dbeCaixaPostal", e, "CAIXA_POSTAL");
    lblFone = criaRotulo(tsDados, "lblFone", QStringLiteral("Telefone"));
    dbeFone = criaCampo<TDBEdit>(tsDados, "dbeFone", e, "FONE");
    lblFax = criaRotulo(tsDados, "lblFax", QStringLiteral("Fax"));
    dbeFax = criaCampo<TDBEdit>(tsDados, "dbeFax", e, "FAX");
    lblCelular = criaRotulo(tsDados, "lblCelular", QStringLiteral("Celular"));
    dbeCelular = criaCampo<TDBEdit>(tsDados, "dbeCelular", e, "CELULAR");
    dbeContato = criaCampo<TDBEdit>(tsDados, "dbeContato", e, "CONTATO");
    dbeCodigoAntigo = criaCampo<TDBEdit>(tsDados, "dbeCodigoAntigo", e, "CODIGO_ANTIGO");
    dbmObservacao = criaCampo<TDBMemo>(tsDados, "dbmObservacao", e, "OBSERVACAO");
    dbmObservacao->setMaximumHeight(60);

    pnlPessoaJuridica = new QFrame(tsDados);
    pnlPessoaJuridica->setObjectName(QStringLiteral("pnlPessoaJuridica"));
    dbcbSimplesNacional = criaMarca(pnlPessoaJuridica, "dbcbSimplesNacional", e, "SIMPLES_NACIONAL",
                                QStringLiteral("Optante Simples Nacional"));
    SpeedButton1 = new QToolButton(pnlPessoaJuridica);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("SEFAZ"));
    SpeedButton1->setToolTip(QStringLiteral("Obter dados na SEFAZ e atualizar"));
    auto* juridica = new QHBoxLayout(pnlPessoaJuridica);
    juridica->setContentsMargins(0, 0, 0, 0);
    juridica->addWidget(dbcbSimplesNacional);
    juridica->addWidget(SpeedButton1);
    pnlPessoaFisica = new QFrame(tsDados);
    pnlPessoaFisica->setObjectName(QStringLiteral("pnlPessoaFisica"));
    dbeDataNascimento = criaCampo<DateEdit>(pnlPessoaFisica, "dbeDataNascimento", e, "DATA_NASCIMENTO");
    auto* fisica = new QHBoxLayout(pnlPessoaFisica);
    fisica->setContentsMargins(0, 0, 0, 0);
    fisica->addWidget(new QLabel(QStringLiteral("Data Nascimento"), pnlPessoaFisica));
    fisica->addWidget(dbeDataNascimento);
    fisica->addStretch(1);
    dbcbNaoContribuinte = criaMarca(tsDados, "dbcbNaoContribuinte", e, "NAO_CONTRIBUINTE_ICMS",
                                QStringLiteral("Não contribuinte de ICMS"));
    dbcbParteRelacionada = criaMarca(tsDados, "dbcbParteRelacionada", e, "PARTE_RELACIONADA", QStringLiteral("Parte Relacionada"));
    pnlRegimeEspecial = new QFrame(tsDados);
    pnlRegimeEspecial->setObjectName(QStringLiteral("pnlRegimeEspecial"));
    dbcbRegimeEspecial = criaMarca(pnlRegimeEspecial, "dbcbRegimeEspecial", e, "REGIME_ESPECIAL", QStringLiteral("Regime Especial"));
    auto* regime = new QHBoxLayout(pnlRegimeEspecial);
    regime->setContentsMargins(0, 0, 0, 0);
    regime->addWidget(dbcbRegimeEspecial);

    dbeCodigoEntidade->setMaximumWidth(90);
    dbeNumero->setMaximumWidth(80);
    dbeUf->setMaximumWidth(40);
    dbeCodigoPais->setMaximumWidth(70);
    dbeCep->setMaximumWidth(90);
    dbeCpfCnpj->setMinimumWidth(160);
    dbrgFormaJuridica->setMaximumWidth(400);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(8);
    // r is the next free row of the grid: a caption is placed with r and its field with r++, so a
    // line moves or grows by editing its own pair of calls. The increment belongs to the last
    // widget of the line.
    int r = 0;
    campos->addWidget(new QLabel(QStringLiteral("Código"), tsDados), r, 0);
    campos->addLayout(criaLinha({dbeCodigoEntidade, new QLabel(QStringLiteral("Cadastro"), tsDados), dbtCadastro}), r++, 1);
    campos->addWidget(lblNome, r, 0);
    campos->addWidget(dbeNome, r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("Nome Fantasia"), tsDados), r, 0);
    campos->addWidget(dbeFantasia, r++, 1);
    campos->addWidget(lblCpfCnpj, r, 0);
    campos->addLayout(criaLinha({dbeCpfCnpj, sbPesquisaCPF_CNPJ, dbcbDocumentoTemporario}), r++, 1);
    campos->addWidget(lblRgInscricao, r, 0);
    campos->addLayout(criaLinha({dbeRgInscricao, lblNumeroRg, dbeNumeroRg}), r++, 1);
    campos->addWidget(lblInscricaoMunicipal, r, 0);
    campos->addLayout(criaLinha({dbeInscricaoMunicipal}), r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("CEP"), tsDados), r, 0);
    campos->addLayout(criaLinha({dbeCep, sbPesquisaCEP, sbCadastroCep}), r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("Endereço"), tsDados), r, 0);
    auto* enderecoNumero = criaLinha({dbeEndereco, new QLabel(QStringLiteral("Número"), tsDados), dbeNumero}, false);
    enderecoNumero->setStretch(0, 1);
    campos->addLayout(enderecoNumero, r++, 1);
    campos->addWidget(lblComplemento, r, 0);
    campos->addWidget(dbeComplemento, r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("Bairro"), tsDados), r, 0);
    campos->addWidget(dbeBairro, r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("Cidade"), tsDados), r, 0);
    auto* cidadeUf = criaLinha({dbeCidade, new QLabel(QStringLiteral("UF"), tsDados), dbeUf}, false);
    cidadeUf->setStretch(0, 1);
    campos->addLayout(cidadeUf, r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("País"), tsDados), r, 0);
    campos->addLayout(criaLinha({dbeCodigoPais, b_pais, dbtDescricaoPais}), r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("E-Mail"), tsDados), r, 0);
    campos->addWidget(dbeEmail, r++, 1);
    campos->addWidget(lblFone, r, 0);
    campos->addLayout(criaLinha({dbeFone, lblFax, dbeFax, lblCelular, dbeCelular}), r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("Contato"), tsDados), r, 0);
    campos->addLayout(criaLinha({dbeContato, new QLabel(QStringLiteral("Caixa Postal"), tsDados), dbeCaixaPostal}), r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("Código Integração"), tsDados), r, 0);
    campos->addLayout(criaLinha({dbeCodigoAntigo}), r++, 1);
    campos->addWidget(new QLabel(QStringLiteral("Observação"), tsDados), r, 0);
    campos->addWidget(dbmObservacao, r++, 1);
    campos->addLayout(criaLinha({pnlPessoaJuridica, pnlPessoaFisica, dbcbNaoContribuinte, dbcbParteRelacionada,
                             pnlRegimeEspecial}),
                      r++, 0, 1, 2);
    // After the eighteen lines above, numbered 0 to 17, r is 18, an empty row. Giving that row the
    // stretch makes it take the spare height and keeps the fields together at the top.
    campos->setRowStretch(r, 1);

    auto* dados = new QHBoxLayout(tsDados);
    dados->addLayout(campos, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(dbrgFormaJuridica);
    montaPapeis(tsDados);
    direita->addWidget(gbTiposEntidade);
    PageControl2 = new QTabWidget(tsDados);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    direita->addWidget(PageControl2, 1);
    dados->addLayout(direita);
    PageControl1->addTab(tsDados, QStringLiteral("Dados"));

    dbeCpfCnpj->OnExit = [this](QObject* s) { dbeCpfCnpjExit(s); };
    dbeRgInscricao->OnExit = [this](QObject* s) { dbeRgInscricaoExit(s); };
    // The municipal registration shares the exit handler of the state one; the sender passed along
    // tells the handler which field was left.
    dbeInscricaoMunicipal->OnExit = [this](QObject* s) { dbeRgInscricaoExit(s); };
    dbeNome->OnExit = [this](QObject* s) { dbeNomeExit(s); };
    dbeCep->OnExit = [this](QObject* s) { dbeCepExit(s); };
    dbeCodigoPais->OnExit = [this](QObject* s) { dbeCodigoPaisExit(s); };
    dbrgFormaJuridica->OnExit = [this](QObject* s) { dbrgFormaJuridicaExit(s); };
    // Telephone, fax and mobile share one handler, and the letter says which of the three kinds of
    // number is being left.
    dbeFone->OnExit = [this](QObject* s) { dbeTelefoneExit(s, QStringLiteral("T")); };
    dbeFax->OnExit = [this](QObject* s) { dbeTelefoneExit(s, QStringLiteral("F")); };
    dbeCelular->OnExit = [this](QObject* s) { dbeTelefoneExit(s, QStringLiteral("C")); };
    // Both events matter for the legal form: a click is reported by the single buttons, while
    // OnExit above reports that the focus left the whole group. The limit 3 must match the number
    // of items set on the group.
    for (int i = 0; i < 3; ++i)
        ConnectHandler(dbrgFormaJuridica->Button(i), &QAbstractButton::clicked, this, [this] { dbrgFormaJuridicaClick(); });
    ConnectHandler(sbPesquisaCPF_CNPJ, &QToolButton::clicked, this, [this] { sbPesquisaCPF_CNPJClick(); });
    ConnectHandler(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(); });
    ConnectHandler(sbCadastroCep, &QToolButton::clicked, this, [this] { sbCadastroCepClick(); });
    ConnectHandler(b_pais, &QToolButton::clicked, this, [this] { b_paisClick(); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    AtalhoPesquisa(dbeCep, sbPesquisaCEP);
    AtalhoPesquisa(dbeCodigoPais, b_pais);
    // The registration numbers keep digits and letters: separators typed
    // into them are dropped.
    for (TDBEdit* documento : {dbeNumeroRg, dbeRgInscricao, dbeInscricaoMunicipal})
        connect(documento, &QLineEdit::textEdited, documento, [documento](const QString& texto) {
            // This runs on textEdited, which Qt emits for the user's typing and not for setText,
            // so the correction below does not call it again. Typing or pasting "12.345-6" leaves
            // "123456".
            QString limpo = texto;
            limpo.remove(QRegularExpression(QStringLiteral("[,.\\-]")));
            // The pattern above already drops comma and point; this also covers a locale whose
            // decimal separator is some other character.
            limpo.remove(QLocale().decimalPoint());
            // Writing the text back moves the cursor to the end, so it is done only if something
            // was removed. Otherwise typing in the middle of a number would throw the cursor out
            // of place at each key.
            if (limpo != texto)
                documento->setText(limpo);
        });
}

// Reads one setting as a whole number, opening the configuration on demand. A blank, null or
// non-numeric value fails toInt and comes back as 0, so for the switches tested here it counts as
// off; " 1 " is trimmed and gives 1. The column must be in the SELECT of Q_ConfigZelva.
int TF_Entidade2_Detalhe::Configuracao(const char* coluna)
{
    if (!Q_ConfigZelva.Active())
        Q_ConfigZelva.Open();
    return Q_ConfigZelva.FieldByName(QString::fromLatin1(coluna)).AsString().trimmed().toInt();
}

bool TF_Entidade2_Detalhe::EmpresaNoBrasil() { return Configuracao("CODIGO_PAIS_EMPRESA") == 55; }

// With no open entity the answer is false, so the CEP rules treat that case as a domestic entity
// instead of reading a closed query.
bool TF_Entidade2_Detalhe::Estrangeira()
{
    return qryEntidade.Active() && qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == u"E";
}

// Gives the role forms the detail they belong to. It throws when there is no detail or its entity
// query is closed, so a caller that gets the reference can read the entity row without checking
// either.
TF_Entidade2_Detalhe& DetalheAberto()
{
    if (!F_Entidade2_Detalhe || !F_Entidade2_Detalhe->qryEntidade.Active())
        throw Exception(QStringLiteral("Os dados de um tipo de entidade só se abrem a partir do detalhe de uma entidade."));
    return *F_Entidade2_Detalhe;
}

bool TF_Entidade2_Detalhe::EmEdicao() const
{
    return qryEntidade.State() == dsEdit || qryEntidade.State() == dsInsert;
}

// Either an entity or an e-mail under edit is enough to allow saving, but
// FlagAnaliseCreditoDetalhes overrides both and keeps it off. The menu item copies the button's
// state, so the rule lives in one place. Code that changes that flag has to call this again, as no
// event reports it.
void TF_Entidade2_Detalhe::atualizaBotaoGrava()
{
    const bool email = qryEmail.State() == dsEdit || qryEmail.State() == dsInsert;
    B_Grava->setEnabled((EmEdicao() || email) && !FlagAnaliseCreditoDetalhes);
    Grava1->setEnabled(B_Grava->isEnabled());
}

// Loads entity IDEnt, or starts a new one when Insere is true; B_NovoClick passes 0 as the id for
// that. It must run before the form reads the row, and it discards no pending edit by asking:
// callers settle those first.
void TF_Entidade2_Detalhe::PreparaDetalhe(int IDEnt, bool Insere)
{
    // The role queries hang on the entity, so they are closed before it is replaced and reopened
    // once the new row is there.
    AtivaQueriesTipos(false);
    qryEntidade.Close();
    qryEntidade.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(IDEnt);
    qryEntidade.Open();
    // Keeps the document as it was loaded, so that a later check can tell a changed CPF/CNPJ from
    // the stored one. posGravacao renews it after a save.
    m_cpfCnpjAnterior = qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    AtivaQueriesTipos(true);
    // Insert fires OnNewRecord, so novoRegistroEntidade has already filled the id and the defaults
    // when the role permissions and marks are worked out below.
    if (Insere)
        qryEntidade.Insert();
    CarregaPermissoesTipos();
    MarcaTiposEntidade();
}

// Fills the defaults of a new entity: a legal person, approved, active, with the option flags at 0
// instead of null. It is called by the query's OnNewRecord and not directly.
void TF_Entidade2_Detalhe::novoRegistroEntidade(TQuery& q)
{
    const QString usuario = PegaUsuario();
    // A TDateTime counts days, with the time of day as the fraction. Going through an integer
    // drops that fraction: 45000.75 (18:00) becomes 45000.0, midnight of the same day. The date is
    // the server's, so a wrong clock on the workstation does not reach the record.
    const TDateTime hoje = double(qint64(PegaDataServidor()));
    q.FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QStringLiteral("J"));
    q.FieldByName(QStringLiteral("APROVACAO")).SetAsString(QStringLiteral("S"));
    // CADASTRO is computed by the SELECT and is not in kColunasEntidade, so a row not yet read
    // back has no value for it. It is put together here in the same form, "USER - dd/MM/yyyy", for
    // display; DATA_CADASTRO and USUARIO are what gets stored.
    q.FieldByName(QStringLiteral("CADASTRO"))
        .SetAsString(usuario + QStringLiteral(" - ") + toQDateTime(hoje).date().toString(QStringLiteral("dd/MM/yyyy")));
    q.FieldByName(QStringLiteral("DATA_CADASTRO")).SetAsDateTime(hoje);
    q.FieldByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    for (const char* flag : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS",
                             "PARTE_RELACIONADA", "IGNORAR_CONSULTA_SEFAZ"})
        q.FieldByName(QString::fromLatin1(flag)).SetAsInteger(0);
    q.FieldByName(QStringLiteral("ATIVA")).SetAsInteger(1);
    // One sequence number serves as both the key and the initial entity code. The code can still
    // be changed on a new entity, the id is what the other rows refer to. The number is used up as
    // soon as the record starts, so an abandoned entity leaves a gap.
    const double id = PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_ENTIDADE"));
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id);
    q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(id);
}

// Fits the form to the row PreparaDetalhe left open, so situacao and that row must be set before
// the form is shown. The masks are read on each showing, ahead of ApresentaFormaJuridica.
void TF_Entidade2_Detalhe::FormShow()
{
    PageControl1->setCurrentWidget(tsDados);
    MASK_CPF = PegaConfiguracao(QStringLiteral("MASCARA_CPF")).toString();
    MASK_CNPJ = PegaConfiguracao(QStringLiteral("MASCARA_CNPJ")).toString();
    ApresentaFormaJuridica();
    // Registering a CEP by hand is offered only while the web service is switched off; with it on,
    // GravaDadosEntidade asks the service instead.
    sbCadastroCep->setVisible(Configuracao("UTILIZA_WEBSERVICE_CEP") == 0);
    // On a change the legal form is fixed. The focus goes to the document, or to the registration
    // number when the document is disabled, because Qt gives no focus to a disabled field.
    if (situacao == u"A") {
        dbrgFormaJuridica->setEnabled(false);
        if (dbeCpfCnpj->isEnabled())
            dbeCpfCnpj->setFocus();
        else
            dbeRgInscricao->setFocus();
    }
    const bool novo = situacao == u"N";
    dbeCodigoEntidade->setEnabled(novo);
    dbeCodigoEntidade->SetReadOnly(!novo);
    pnlRegimeEspecial->setVisible(TemPapel(TPapel::Pecuarista));
    ApresentaTelefones();
    AbreTelefones();
    if (situacao == u"A")
        AplicaPermissaoAlteraCpfCnpj();
    dbcbDocumentoTemporario->setVisible(PegaConfiguracao(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).toInt() != 0);
    AbreEmails();
    qryTipoEmail.Close();
    qryTipoEmail.Open();
    ApresentaAtividade();
    // An inactive entity's form stays locked: the rule waits for its
    // re-activation.
    if (m_estadoAtiva.empty())
        AplicaParteRelacionada();
    // Last, because opening the telephones, e-mails and role data above can change the states the
    // button depends on.
    atualizaBotaoGrava();
}

// An entity listed in ENTIDADE_PARTE_RELACIONADA has its "Parte Relacionada" box locked. Only the
// enabled state is set here; the tick still comes from the entity's field. With no open entity
// nothing is looked up and the box stays enabled.
void TF_Entidade2_Detalhe::AplicaParteRelacionada()
{
    bool parteRelacionada = false;
    if (qryEntidade.Active()) {
        TQuery parte(QStringLiteral("Data_Base"));
        parte.SQL.Add(QStringLiteral("SELECT 1 FROM ZELVA_VEN.ENTIDADE_PARTE_RELACIONADA WHERE ID_ENTIDADE = :ID_ENTIDADE"));
        parte.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        parte.Open();
        parteRelacionada = !parte.IsEmpty();
    }
    dbcbParteRelacionada->setEnabled(!parteRelacionada);
}

// Writes the entity and has three ways out: false after a refused CEP, whose message was already
// shown; an EAbort after a database error; true once the row and its follow-up are done. A caller
// must therefore handle both the result and the exception.
bool TF_Entidade2_Detalhe::GravaDadosEntidade()
{
    const QString cep = qryEntidade.FieldByName(QStringLiteral("CEP")).AsString();
    // The CEP is checked by the web service when the setting is 1 and by CepComCidadeValida
    // otherwise; 0 from Consulta means it was found. Neither result stops a foreign entity.
    if (Configuracao("UTILIZA_WEBSERVICE_CEP") == 1) {
        if (F_CEP_Detalhe->Consulta(cep) != 0 && !Estrangeira()) {
            MessageDlg(kCepNaoEncontrado, mtError, {mbOK});
            return false;
        }
    } else if (!Estrangeira()) {
        if (!CepComCidadeValida(cep)) {
            MessageDlg(kCepNaoEncontrado, mtWarning, {mbOK});
            return false;
        }
    }
    try {
        qryEntidade.ApplyUpdates();
    } catch (const EAbort&) {
        throw;
    } catch (const EDatabaseError& erro) {
        // ApplyUpdates may already have posted the row and left the query browsing when the server
        // refused it. Going back to edit keeps EmEdicao true, so the save button stays available
        // and closing asks about the unsaved data again.
        if (qryEntidade.State() == dsBrowse)
            qryEntidade.Edit();
        if (erro.ServerMessage().contains(QStringLiteral("ZELVA_VEN.VEN0580_0009"))) {
            MessageBox(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."), QStringLiteral("Mensagem"),
                       MB_OK | MB_ICONWARNING);
            dbeCpfCnpj->setFocus();
        } else {
            MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + erro.Message(), mtError, {mbOK});
        }
        // Raises the silent EAbort: the user has seen the message, and the exception keeps
        // posGravacao and the caller's next steps from running as if the row had been written.
        Abort();
    }
    posGravacao();
    return true;
}

// After the entity row was written: the role rows take its common data.
// A copy that fails does not undo the entity's save, but the user learns
// which role rows still hold the old data.
void TF_Entidade2_Detalhe::posGravacao()
{
    const QStringList falhas = CopiaDadosPapeis();
    qryEntidade.CommitUpdates();
    // The saved document becomes the new reference, so a second save in the same session is
    // compared with what is stored now and not with what was first loaded.
    m_cpfCnpjAnterior = qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    if (!falhas.isEmpty())
        MessageDlg(QStringLiteral("A entidade foi gravada, mas os dados de ") + falhas.join(QStringLiteral(", "))
                       + QStringLiteral(" não foram atualizados."),
                   mtWarning, {mbOK});
}

void TF_Entidade2_Detalhe::B_GravaClick()
{
    // Posts the e-mail row under edit only if it has both address and type. A half-filled row is
    // left in edit instead of being posted incomplete.
    const auto postaEmailPreenchido = [this] {
        if ((qryEmail.State() == dsEdit || qryEmail.State() == dsInsert)
            && !qryEmail.FieldByName(QStringLiteral("EMAIL")).AsString().isEmpty()
            && !qryEmail.FieldByName(QStringLiteral("TIPO_MAIL")).AsString().isEmpty())
            qryEmail.Post();
    };
    bool gravou = false;
    try {
        // An unconfirmed CEP is refused with its message inside the save,
        // as the close query's save refuses it.
        if (!VerificaCPFCNPJDuplicado())
            return;
        gravou = GravaDadosEntidade();
    } catch (...) {
        // A failed entity save must not cost the user a complete e-mail, so it is posted here too
        // before the exception goes on.
        postaEmailPreenchido();
        throw;
    }
    postaEmailPreenchido();
    // The form closes with mrOk only after PodeFechar agrees; an e-mail or telephone rule can
    // still keep it open although the entity is already saved.
    if (gravou && PodeFechar())
        done(mrOk);
}

// Leaves the current entity for a new one without closing the form. The current one must first
// meet the rules that closing would apply to it: a valid billing e-mail and at least one role.
void TF_Entidade2_Detalhe::B_NovoClick()
{
    PostaEmail();
    if (!VerificaEmailFaturamento())
        return;
    bool tem = false;
    for (const TPapelInfo& p : Papeis())
        tem = tem || TemPapel(p.papel);
    if (!tem) {
        MessageDlg(kSemPapel, mtInformation, {mbOK});
        return;
    }
    bool gravou = true;
    // The row is saved without a question if it is under edit; an unchanged entity needs no write.
    // An EAbort from the save ends the method here, leaving the current entity on screen.
    if (EmEdicao())
        gravou = GravaDadosEntidade();
    if (gravou)
        PreparaDetalhe(0, true);
    situacao = QStringLiteral("N");
    dbrgFormaJuridica->setEnabled(true);
    ApresentaFormaJuridica();
    dbeCodigoEntidade->setEnabled(true);
    dbeCodigoEntidade->SetReadOnly(false);
    PostaEmail();
    AbreEmails();
    if (qryTelefone.State() == dsEdit || qryTelefone.State() == dsInsert)
        qryTelefone.Post();
    AbreTelefones();
    PageControl1->setCurrentWidget(tsDados);
    dbeCpfCnpj->setEnabled(true);
    dbeCpfCnpj->SetReadOnly(false);
    dbeCpfCnpj->setFocus();
}

void TF_Entidade2_Detalhe::B_SairClick()
{
    PostaEmail();
    if (!VerificaEmailFaturamento())
        return;
    // The result is mrCancel even when the user chose to save in PodeFechar, so it does not tell
    // the caller that nothing changed.
    if (PodeFechar())
        done(mrCancel);
}

void TF_Entidade2_Detalhe::B_HistoricoClick() { ShowModal(*F_Historico_Entidade); }

void TF_Entidade2_Detalhe::FormClose(TCloseAction& Action)
{
    // caNone cancels the close, so the window's own close button obeys the same rules as the exit
    // button.
    if (!PodeFechar())
        Action = caNone;
}

// The gate for leaving the form, and more than a test: it posts the e-mail, may save or discard
// the entity and, for a new one, closes the queries. When it returns false the form has to stay
// open. An EAbort from a failed save passes through it and stops the close as well.
bool TF_Entidade2_Detalhe::PodeFechar()
{
    PostaEmail();
    if (!VerificaEmailFaturamento())
        return false;
    // Cleared on each call, so a "No" given in an earlier attempt that was then refused does not
    // carry over.
    m_descartar = false;
    if (EmEdicao()) {
        const TModalResult resposta =
            MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (resposta == mrYes) {
            if (!GravaDadosEntidade())
                return false;
        } else if (resposta == mrNo) {
            // The discard is only noted here. The telephone rule below can still refuse the close,
            // and the user's edits must then still be there; they are dropped at the end.
            m_descartar = true;
        } else {
            return false;
        }
    }
    // A telephone is required only if both settings are 1. A telephone query that is closed counts
    // as having none.
    if (Configuracao("OBRIGATORIEDADE_TELEFONE") == 1 && Configuracao("UTILIZA_TELEMARKETING") == 1
        && (!qryTelefone.Active() || qryTelefone.IsEmpty())) {
        MessageDlg(QStringLiteral("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! "),
                   mtError, {mbOK});
        return false;
    }
    // Applies to a new entity that has been saved: it must have a role before it is left. A
    // discarded one is exempt. Since the block closes the entity query, a second call during the
    // same close finds it inactive and skips all this.
    if (situacao == u"N" && !EmEdicao() && !m_descartar && qryEntidade.Active()) {
        bool tem = false;
        for (const TPapelInfo& p : Papeis())
            tem = tem || TemPapel(p.papel);
        if (!tem) {
            MessageDlg(kSemPapel, mtInformation, {mbOK});
            return false;
        }
        // The employee code is copied out before the query closes, because its fields cannot be
        // read afterwards.
        codigoFuncionarioVeiculo = qryEntidade.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsFloat();
        AtivaQueriesTipos(false);
        qryEntidade.Close();
    }
    PostaEmail();
    if (m_descartar) {
        // Cancel drops the edit in progress and CancelUpdates the changes already posted to the
        // cache. One without the other would leave part of the discarded data pending.
        qryEntidade.Cancel();
        qryEntidade.CancelUpdates();
    }
    return true;
}

}  // namespace zelva

// Demo entity 1001 (Distribuidora Vale Verde), customer and carrier, as the
// entity list opens it for a change.
ZELVA_SCREEN(TF_Entidade2_Detalhe, {.caption = "Entidade Detalhe", .openedBy = "os botões Novo e Altera da lista de entidades"},
             [] { return zelva::DetalheDemonstracao(); })
