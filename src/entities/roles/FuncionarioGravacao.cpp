// The employee record: its look-ups, the defaults of a new one, the checks
// before it is written, the history of earlier records, readmission and
// the copy of another employee's payroll data.
#include "entities/roles/U_Entidade2_Funcionario.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "entities/roles/FuncionarioPermissoes.h"
#include "entities/roles/FuncionarioPesquisas.h"
#include "entities/roles/FuncionarioRegras.h"
#include "entities/roles/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

namespace pf = pesquisa_funcionario;

// A refusal before the record is written: the message, the field's tab
// shown and the field focused where it can be, then the save stops.
[[noreturn]] void recusaFocando(const QString& mensagem, TMsgDlgType tipo, QWidget* campo = nullptr)
{
    MessageDlg(mensagem, tipo, {mbOK});
    if (campo && campo->window()->isVisible())
        FocaControle(campo);
    Abort();
}

// The controls hear of the record once, when a rule has set its fields,
// rather than once for every field.
class SemControles {
public:
    explicit SemControles(TQuery& q) : m_q(q) { m_q.DisableControls(); }
    ~SemControles() { m_q.EnableControls(); }
    SemControles(const SemControles&) = delete;
    SemControles& operator=(const SemControles&) = delete;

private:
    TQuery& m_q;
};

QVariant nuloSeVazio(const QVariant& v)
{
    return v.isValid() && !v.isNull() && !v.toString().isEmpty() ? v : QVariant();
}

void poeValor(TField& campo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        campo.Clear();
    else
        campo.SetValue(valor);
}

QDate dataDe(const TField& campo) { return campo.IsNull() ? QDate() : toQDate(campo.AsDateTime()); }

void poeData(TField& campo, QDate d)
{
    if (d.isValid())
        campo.SetAsDateTime(fromQDate(d));
    else
        campo.Clear();
}

// A further record of a person: the entities' sequence, which hands out
// entity keys too, so a number an employee row already holds is passed over.
double proximoCodigoFuncionario()
{
    double codigo = 0;
    do
        codigo = PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_ENTIDADE"));
    while (PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ COUNT(*) FROM ZELVA_RH.FUNCIONARIO"
                                            " WHERE CODIGO_FUNCIONARIO = :CODIGO"),
                             {{QStringLiteral("CODIGO"), codigo}})
               .toInt()
           > 0);
    return codigo;
}

}  // namespace

void TF_Entidade2_Funcionario::ligaPesquisas()
{
    TQuery& r = qryFuncionario;
    LigaCampoPesquisa(r, pf::kEmpresa, dbeEmpresa, btnEmpresa, [this] { dbeEmpresaExit(); });
    LigaCampoPesquisa(
        r, pf::kObjetoCusto, dbeObjetoCusto, btnObjetoCusto, [this] { dbeObjetoCustoExit(); },
        [this] {
            return ParametrosPesquisa{{QStringLiteral("CODIGO_FUNCIONARIO"), CodigoFuncionario()}};
        });
    LigaCampoPesquisa(r, pf::kUsuario, dbeUsername, btnUsername, [this] { dbeUsernameExit(); });
    LigaCampoPesquisa(r, pf::kConta, dbeConta, btnConta, {}, [this] {
        return ParametrosPesquisa{{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").AsFloat()}};
    });
    LigaCampoPesquisa(r, pf::kFuncao, dbeFuncao, btnFuncao);
    LigaCampoPesquisa(r, pf::kUfRg, dbeUfRg, btnUfRg);
    LigaCampoPesquisa(r, pf::kSeguradora, dbeSeguradora, btnSeguradora);
    LigaCampoPesquisa(r, pf::kFpas, dbeFpas, btnFpas);
    LigaCampoPesquisa(r, pf::kFuncao, dbeFuncaoFolha, btnFuncaoFolha);
    LigaCampoPesquisa(r, pf::kCargo, dbeCargo, btnCargo, [this] { leNumeroCbo(); });
    for (const pf::PesquisaFolha& p : pf::pesquisasFolha())
        LigaCampoPesquisa(r, p.campo, findChild<TDBEdit*>(QString::fromLatin1(p.edit)),
                          findChild<LookupButton*>(QString::fromLatin1(p.botao)));
    btnFuncionarioCopia->OpensFrom(edtFuncionario);
    ConnectHandler(btnFuncionarioCopia, &QToolButton::clicked, this, [this] {
        edtFuncionario->setFocus();
        const QVariant codigo = EscolheNaPesquisa(QString::fromUtf8(pf::kFuncionario.pesquisa), 2, true);
        if (!codigo.isNull() && codigo.isValid())
            edtFuncionario->setText(codigo.toString());
    });
    dbeDataAdmissao->OnExit = [this](QObject*) { CalculaExperiencia(); };
    cbPrimeiroPeriodo->OnExit = [this](QObject*) { CalculaExperiencia(); };
}

void TF_Entidade2_Funcionario::leNumeroCbo()
{
    const QString cargo = campo("ID_CARGO").AsString().trimmed();
    if ((qryFuncionario.State() != dsEdit && qryFuncionario.State() != dsInsert) || cargo.isEmpty())
        return;
    const QVariant cbo = PegaValorCampo(QStringLiteral("ZELVA_RH.CARGO"), QStringLiteral("NUMERO_CBO"),
                                        QStringLiteral("ID_CARGO"), QString(), cargo);
    if (cbo.isNull())
        campo("NUMERO_CBO").Clear();
    else
        campo("NUMERO_CBO").SetAsString(cbo.toString());
}

void TF_Entidade2_Funcionario::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade)
{
    campo("ID_ENTIDADE").SetAsInteger(entidade.ID);
    campo("NOME").SetAsString(entidade.Nome);
}

QVariant TF_Entidade2_Funcionario::proximoCodigoRe(bool daEmpresa)
{
    if (m_regraCodigoRe == u"E")
        return campo("CODIGO_FUNCIONARIO").Value();
    if (m_regraCodigoRe == u"R") {
        if (!daEmpresa)
            return PegaValorConsulta(
                QStringLiteral("SELECT /*PRG #4375*/ NVL(MAX(CODIGO_RE) + 1, 1) FROM ZELVA_RH.FUNCIONARIO"));
        return PegaValorConsulta(
            QStringLiteral("SELECT /*PRG #4375*/ NVL(MAX(CODIGO_RE) + 1, 1) FROM ZELVA_RH.FUNCIONARIO"
                           " WHERE CODIGO_EMPRESA = :EMPRESA"),
            {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").AsFloat()}});
    }
    return PegaProximoSequencial(QStringLiteral("ZELVA_RH.SQ_CODIGO_RE"));
}

void TF_Entidade2_Funcionario::qryFuncionarioNewRecord(TQuery&)
{
    const SemControles semControles(qryFuncionario);
    TQuery& e = Detalhe.qryEntidade;
    auto entidade = [&e](const char* nome) { return e.FieldByName(QString::fromLatin1(nome)).Value(); };
    setWindowTitle(QStringLiteral("Funcionário: ") + e.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString()
                   + QStringLiteral(" - ") + e.FieldByName(QStringLiteral("NOME")).AsString());
    const double id = idEntidade();
    campo("ID_ENTIDADE").SetAsFloat(id);
    campo("NOME").SetAsString(e.FieldByName(QStringLiteral("NOME")).AsString());
    campo("SITUACAO").SetAsString(QStringLiteral("A"));
    campo("TIPO").SetAsString(QStringLiteral("PR"));
    campo("SEXO").SetAsString(QStringLiteral("F"));
    for (const char* c :
         {"CASADO_BRASILEIRO", "DEFICIENTE_FISICO", "APRENDIZ", "CONTRIBUICAO_SINDICAL_ADMISSAO",
          "POSSUI_ADICIONAL_PERICULOSIDAD", "POSSUI_ADICIONAL_INSALUBRIDADE", "CONTRIBUI_PREVIDENCIA",
          "CONTRIBUI_MENSALIDADE", "UTILIZA_VALE_TRANSPORTE", "UTILIZA_VALE_REFEICAO", "RECEBE_CESTA_BASICA",
          "RECEBE_GRATIFICACAO_FUNCAO", "CARTAO_PONTO_AUTOMATICO", "ESTAGIARIO", "PERCENTUAL_INSALUBRIDADE"})
        campo(c).SetAsInteger(0);
    for (const char* c :
         {"CONTRIBUI_CONFEDERATIVA", "CONTRIBUI_SINDICAL", "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA"})
        campo(c).SetAsInteger(1);
    campo("DIAS_PRIMEIRO_PERIODO").SetAsInteger(30);
    campo("PERIODICIDADE_EXAME").SetAsInteger(6);
    campo("TIPO_CONTA").SetAsString(QStringLiteral("S"));
    for (const PadraoPermissao& p : PadroesPermissao())
        qryFuncionario.FieldByName(p.coluna).SetAsString(p.valor);
    campo("TIPO_DEFICIENCIA").Clear();
    // The company the user works in, which the user may change while the
    // record is new: a record without one would never be listed again.
    campo("CODIGO_EMPRESA").SetAsInteger(PegaEmpresa());
    DescricaoCampo(qryFuncionario, pf::kEmpresa);
    for (const char* c : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE", "RG_INSCRICAO"})
        poeValor(campo(c), entidade(c));
    poeValor(campo("NASCIMENTO_ENTIDADE"), entidade("DATA_NASCIMENTO"));
    // The person's first record takes the entity's own number; a further
    // one (another company, a readmission) draws one when it is written, so
    // a new record left unsaved wastes no number.
    const bool temRegistro = PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ COUNT(*) FROM ZELVA_RH.FUNCIONARIO"
                                                              " WHERE ID_ENTIDADE = :ID"),
                                               {{QStringLiteral("ID"), id}})
                                 .toInt()
                             > 0;
    if (!temRegistro) {
        campo("CODIGO_FUNCIONARIO").SetAsFloat(id);
        poeValor(campo("CODIGO_RE"), proximoCodigoRe(false));
    } else if (m_regraCodigoRe != u"E") {
        poeValor(campo("CODIGO_RE"), proximoCodigoRe(false));
    }
}

void TF_Entidade2_Funcionario::qryFuncionarioBeforePost(TQuery& q)
{
    const SemControles semControles(qryFuncionario);
    const bool novo = q.State() == dsInsert;
    const QVariant empresa = campo("CODIGO_EMPRESA").Value();
    if (novo && campo("CODIGO_FUNCIONARIO").IsNull()) {
        campo("CODIGO_FUNCIONARIO").SetAsFloat(proximoCodigoFuncionario());
        if (campo("CODIGO_RE").IsNull())
            poeValor(campo("CODIGO_RE"), proximoCodigoRe(false));
    }
    if (novo) {
        const auto existente =
            PegaLinhaConsulta(QStringLiteral("SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                                             " WHERE ID_ENTIDADE = :ID AND CODIGO_EMPRESA = :EMPRESA AND TIPO = :TIPO"),
                              {{QStringLiteral("ID"), campo("ID_ENTIDADE").AsFloat()},
                               {QStringLiteral("EMPRESA"), empresa},
                               {QStringLiteral("TIPO"), campo("TIPO").AsString()}});
        if (!existente.empty())
            recusaFocando(QStringLiteral("O Funcionário: ") + existente[0].toString() + QStringLiteral(" - ")
                              + existente[1].toString() + QStringLiteral(" já cadastrado para empresa ")
                              + empresa.toString() + QStringLiteral(" - ") + campo("RAZAO_SOCIAL_EMPRESA").AsString()
                              + u'!',
                          mtInformation, dbeEmpresa);
    }
    if (!campo("REFERENCIA_NUMERICA").IsNull()) {
        const auto outro =
            PegaLinhaConsulta(QStringLiteral("SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                                             " WHERE REFERENCIA_NUMERICA = :REFERENCIA AND ID_ENTIDADE <> :ID"),
                              {{QStringLiteral("REFERENCIA"), campo("REFERENCIA_NUMERICA").AsFloat()},
                               {QStringLiteral("ID"), campo("ID_ENTIDADE").AsFloat()}});
        if (!outro.empty())
            recusaFocando(QStringLiteral("A Referência Numérica ") + campo("REFERENCIA_NUMERICA").AsString()
                              + QStringLiteral(" ,  já está cadastrada para o funcionário: ") + outro[0].toString()
                              + QStringLiteral(" - ") + outro[1].toString() + u'!',
                          mtInformation, dbeEmpresa);
    }
    if (m_usaFolha && !m_funcaoMotorista.isEmpty() && campo("CODIGO_FUNCAO").AsString() == m_funcaoMotorista
        && PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ OBRIGATORIO_MOTORISTA_CTE FROM ZELVA_VEN.PARAMETROS"
                                            " WHERE CODIGO_EMPRESA = :EMPRESA"),
                             {{QStringLiteral("EMPRESA"), PegaEmpresa()}})
                   .toInt()
               == 1) {
        const struct {
            const char* coluna;
            const char* mensagem;
        } exigidos[] = {
            {"ENDERECO",
             "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!"},
            {"CNH", "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"},
            {"NUMERO_PIS",
             "É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do "
             "motorista!"}};
        for (const auto& e : exigidos)
            if (CampoVazio(campo(e.coluna)))
                recusaFocando(QString::fromUtf8(e.mensagem), mtInformation);
    }
    if (m_regraCodigoRe == u"R" && !campo("CODIGO_RE").IsNull()) {
        const auto outro = PegaLinhaConsulta(
            QStringLiteral(
                "SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_RE = :CODIGO_RE AND CODIGO_FUNCIONARIO <> :CODIGO"),
            {{QStringLiteral("EMPRESA"), empresa},
             {QStringLiteral("CODIGO_RE"), campo("CODIGO_RE").AsFloat()},
             {QStringLiteral("CODIGO"), campo("CODIGO_FUNCIONARIO").AsFloat()}});
        if (!outro.empty()) {
            const QVariant novoNumero = proximoCodigoRe(true);
            if (MessageDlg(QStringLiteral("Número de Registro ") + campo("CODIGO_RE").AsString()
                               + QStringLiteral(" já cadastrado para o funcionário \"") + outro[1].toString().toUpper()
                               + QStringLiteral("\", na empresa ") + empresa.toString() + QStringLiteral(" - ")
                               + campo("RAZAO_SOCIAL_EMPRESA").AsString() + QStringLiteral(", será gravado o número ")
                               + novoNumero.toString() + QStringLiteral(", confirma o novo número?"),
                           mtConfirmation, {mbYes, mbNo})
                != mrYes) {
                PageControl1->setCurrentWidget(tsFolhaPagamento);
                pcFolha->setCurrentWidget(tsIdentificacao);
                if (dbeCodigoRe->isVisibleTo(this))
                    dbeCodigoRe->setFocus();
                Abort();
            }
            campo("CODIGO_RE").SetValue(novoNumero);
        }
    }
    poeValor(campo("ID_OCORRENCIA_SEFIP"),
             CampoVazio(campo("CODIGO_OCORRENCIA_SEFIP"))
                 ? QVariant()
                 : PegaValorCampo(QStringLiteral("ZELVA_RH.OCORRENCIA_SEFIP"), QStringLiteral("ID_OCORRENCIA_SEFIP"),
                                  QStringLiteral("CODIGO_OCORRENCIA_SEFIP"), QString(),
                                  campo("CODIGO_OCORRENCIA_SEFIP").AsString()));
    for (const PermissaoDependente& d : PermissoesDependentes())
        if (campo(d.coluna).AsInteger() == 0)
            for (const QString& dependente : QString::fromLatin1(d.dependentes).split(u';'))
                qryFuncionario.FieldByName(dependente).SetAsInteger(0);
    if (campo("APROVACAO_PAGAMENTO").AsInteger() == 0)
        campo("APROVACAO_MODO").SetAsString(QStringLiteral("N"));
    if (QCheckBox* orcamento = findChild<QCheckBox*>(QStringLiteral("cbPagamentoOrcamento"));
        orcamento && !orcamento->isChecked())
        campo("APROVACAO_ORCAMENTO").SetAsString(QStringLiteral("N"));
    const struct {
        const char* chave;
        const char* codigo;
        const char* tabela;
        const char* colunaCodigo;
    } chaves[] = {
        {"ID_FPAS", "CODIGO_FPAS", "ZELVA_RH.FPAS", "CODIGO_FPAS"},
        {"ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "ZELVA_RH.ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL"},
        {"ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "ZELVA_RH.NACIONALIDADE", "CODIGO_NACIONALIDADE"},
        {"ID_NACIONALIDADE_PAI", "CODIGO_NACIONALIDADE_PAI", "ZELVA_RH.NACIONALIDADE", "CODIGO_NACIONALIDADE"},
        {"ID_NACIONALIDADE_MAE", "CODIGO_NACIONALIDADE_MAE", "ZELVA_RH.NACIONALIDADE", "CODIGO_NACIONALIDADE"},
        {"ID_COR_RACA", "CODIGO_COR_RACA", "ZELVA_RH.COR_RACA", "CODIGO_COR_RACA"},
        {"ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO", "ZELVA_RH.VINCULO_EMPREGATICIO",
         "CODIGO_VINCULO_EMPREGATICIO"},
        {"ID_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", "ZELVA_RH.GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO"},
    };
    for (const auto& c : chaves) {
        const QString codigo = campo(c.codigo).AsString();
        poeValor(campo(c.chave), codigo.isEmpty()
                                     ? QVariant()
                                     : PegaValorCampo(QString::fromLatin1(c.tabela), QString::fromLatin1(c.chave),
                                                      QString::fromLatin1(c.colunaCodigo), QString(), codigo));
    }
    if (CampoVazio(campo("NUMERO_CONTA"))) {
        campo("CONTA_CONTABIL").Clear();
    } else {
        const auto conta = PegaLinhaConsulta(
            QStringLiteral("SELECT /*PRG #4375*/ CC.CODIGO_CONTA_CONTABIL, CC.ATIVA,"
                           "       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS"
                           "  FROM ZELVA_FIS.CONTA_CONTABIL CC"
                           " WHERE CC.CONTA = :CONTA"
                           "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"
                           "        FROM ZELVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"),
            {{QStringLiteral("CONTA"), campo("NUMERO_CONTA").AsString()}, {QStringLiteral("EMPRESA"), empresa}});
        if (conta.empty()) {
            campo("CONTA_CONTABIL").Clear();
        } else {
            if (conta[1].toInt() == 0)
                recusaFocando(QStringLiteral("A conta contábil não está ativa !"), mtError, dbeConta);
            if (conta[2].toInt() > 0)
                recusaFocando(QStringLiteral("A conta contábil não é do último nível !"), mtError, dbeConta);
            campo("CONTA_CONTABIL").SetValue(conta[0]);
        }
    }
    if (!campo("DATA_ADMISSAO").IsNull() && campo("DATA_ULTIMO_EXAME").IsNull()
        && campo("DATA_ADMISSAO").Value() != campo("DATA_ADMISSAO").OldValue())
        campo("DATA_ULTIMO_EXAME").SetValue(campo("DATA_ADMISSAO").Value());
    if (campo("DEFICIENTE_FISICO").AsInteger() == 0)
        campo("TIPO_DEFICIENCIA").Clear();
    else if (campo("TIPO_DEFICIENCIA").IsNull())
        recusaFocando(QStringLiteral("Informar o Tipo da Deficiência !"), mtInformation);
    if (campo("CANCELAR_ORDEM_COMPRA_GADO").IsNull())
        campo("CANCELAR_ORDEM_COMPRA_GADO").SetValue(campo("CANCELAR_OC_GADO").Value());
    campo("USERNAME").SetAsString(campo("USERNAME").AsString().trimmed());
    if (!campo("ID_SEGURADORA").IsNull()
        && PegaValorCampo(QStringLiteral("ZELVA_FIS.SEGURADORA"), QStringLiteral("ID_SEGURADORA"),
                          QStringLiteral("ID_SEGURADORA"), QString(), campo("ID_SEGURADORA").AsString())
               .isNull())
        recusaFocando(QStringLiteral("ATENÇÃO! Seguradora não localizada. Por favor verifique."), mtError,
                      dbeSeguradora);
    if (campo("SITUACAO").AsString() == u"D")
        campo("USERNAME").Clear();
    // An invalid PIS would reach the payroll's files: it is refused here as
    // well as when the edit is left.
    const QString pis = campo("NUMERO_PIS").AsString().trimmed();
    if (!pis.isEmpty()
        && PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ ZELVA.VALIDA_PIS(:PIS) FROM DUAL"),
                             {{QStringLiteral("PIS"), pis}})
                   .toInt()
               == 0)
        recusaFocando(QStringLiteral("Número do PIS/PASEP Inválido!"), mtError, dbePis);
    // The rights and the login they belong to are changed only by who may
    // grant them, whatever the form showed; a login has one rights row.
    if (!m_administraPermissoes) {
        for (const PadraoPermissao& p : PadroesPermissao()) {
            TField& f = qryFuncionario.FieldByName(p.coluna);
            poeValor(f, novo ? QVariant(p.valor) : f.OldValue());
        }
        if (!novo && campo("USERNAME").Value() != nuloSeVazio(campo("USERNAME").OldValue())
            && !(campo("USERNAME").IsNull() && campo("SITUACAO").AsString() == u"D"))
            recusaFocando(QStringLiteral("Somente o administrador pode alterar o usuário do funcionário."), mtError,
                          dbeUsername);
        if (novo && !campo("USERNAME").IsNull())
            recusaFocando(QStringLiteral("Somente o administrador pode alterar o usuário do funcionário."), mtError,
                          dbeUsername);
    }
    if (!campo("USERNAME").IsNull()) {
        const auto outro =
            PegaLinhaConsulta(QStringLiteral("SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                                             " WHERE USERNAME = :USERNAME AND CODIGO_FUNCIONARIO <> :CODIGO"),
                              {{QStringLiteral("USERNAME"), campo("USERNAME").AsString()},
                               {QStringLiteral("CODIGO"), campo("CODIGO_FUNCIONARIO").AsFloat()}});
        if (!outro.empty())
            recusaFocando(QStringLiteral("O usuário ") + campo("USERNAME").AsString()
                              + QStringLiteral(" já pertence ao funcionário: ") + outro[0].toString()
                              + QStringLiteral(" - ") + outro[1].toString() + u'!',
                          mtError, dbeUsername);
    }
}

std::vector<QVariant> TF_Entidade2_Funcionario::fpasDaEmpresa()
{
    return PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG #4375*/ F.CODIGO_FPAS, F.DESCRICAO FROM ZELVA_RH.FPAS F, ZELVA_RH.PARAMETRO_FOLHA P"
            " WHERE F.ID_FPAS = P.ID_FPAS AND P.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").AsFloat()}});
}

void TF_Entidade2_Funcionario::editaSeAtivo()
{
    if (qryFuncionario.State() == dsBrowse && !qryFuncionario.IsEmpty() && campo("DATA_DEMISSAO").IsNull()
        && Editavel())
        qryFuncionario.Edit();
}

void TF_Entidade2_Funcionario::dbeEmpresaExit()
{
    if (!emEdicao())
        return;
    if (m_usaFolha) {
        const auto fpas = fpasDaEmpresa();
        poeValor(campo("CODIGO_FPAS"), fpas.empty() ? QVariant() : fpas[0]);
        poeValor(campo("DESCRICAO_FPAS"), fpas.empty() ? QVariant() : fpas[1]);
    }
    const bool outraEmpresa = qryFuncionario.State() == dsInsert || campo("CODIGO_EMPRESA").Value() != m_empresaLida;
    if (outraEmpresa && m_regraCodigoRe == u"R")
        poeValor(campo("CODIGO_RE"), proximoCodigoRe(true));
}

void TF_Entidade2_Funcionario::dbeObjetoCustoExit()
{
    const QString codigo = campo("CODIGO_OBJETO_CUSTO").AsString();
    if (!emEdicao() || codigo.isEmpty())
        return;
    const QVariant ativo = PegaValorCampo(QStringLiteral("ZELVA_GER.OBJETO_CUSTO"), QStringLiteral("ATIVO"),
                                          QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), codigo);
    if (ativo.isNull() || ativo.toInt() == 0) {
        MessageDlg(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, {mbOK});
        if (dbeObjetoCusto->window()->isVisible())
            dbeObjetoCusto->setFocus();
        Abort();
    }
}

void TF_Entidade2_Funcionario::dbeUsernameExit()
{
    const QString usuario = campo("USERNAME").AsString().trimmed();
    if (usuario.isEmpty())
        return;
    const QVariant existe = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG #4375*/ COUNT(*) FROM SYS.USER$ U"
                       " WHERE U.NAME = :USUARIO AND EXISTS (SELECT 1 FROM SYS.SYSAUTH$ P, SYS.USER$ R"
                       "  WHERE P.GRANTEE# = U.USER# AND P.PRIVILEGE# = R.USER# AND R.NAME = 'ZELVA_USER')"),
        {{QStringLiteral("USUARIO"), usuario.toUpper()}});
    if (existe.toInt() == 0) {
        MessageDlg(QStringLiteral("Este usuário não está criado no banco de dados, verifique!"), mtWarning, {mbOK});
        if (dbeUsername->window()->isVisible())
            dbeUsername->setFocus();
        Abort();
    }
}

void TF_Entidade2_Funcionario::dbePisExit(QObject*)
{
    const QString pis = dbePis->text().trimmed();
    if (pis.isEmpty())
        return;
    if (PegaValorConsulta(QStringLiteral("SELECT /*PRG #4375*/ ZELVA.VALIDA_PIS(:PIS) FROM DUAL"),
                          {{QStringLiteral("PIS"), pis}})
            .toInt()
        == 0) {
        MessageDlg(QStringLiteral("Número do PIS/PASEP Inválido!"), mtError, {mbOK});
        if (dbePis->window()->isVisible())
            dbePis->setFocus();
    }
}

void TF_Entidade2_Funcionario::btnReferenciaClick()
{
    if (!emEdicao())
        return;
    campo("REFERENCIA_NUMERICA")
        .SetValue(PegaValorConsulta(
            QStringLiteral("SELECT /*PRG #4375*/ NVL(MAX(REFERENCIA_NUMERICA), 0) + 1 FROM ZELVA_RH.FUNCIONARIO")));
    if (dbeReferencia->isVisibleTo(this))
        dbeReferencia->setFocus();
}

void TF_Entidade2_Funcionario::CalculaExperiencia()
{
    if (!emEdicao() || campo("DATA_ADMISSAO").IsNull())
        return;
    const std::optional<int> prorrogacao =
        campo("DIAS_PRORROGACAO").IsNull() ? std::nullopt : std::optional<int>(campo("DIAS_PRORROGACAO").AsInteger());
    const ContratoExperiencia c = CalculaContratoExperiencia(dataDe(campo("DATA_ADMISSAO")),
                                                             campo("DIAS_PRIMEIRO_PERIODO").AsInteger(), prorrogacao);
    poeData(campo("DATA_INICIO_EXPERIENCIA"), c.inicio);
    poeData(campo("DATA_FINAL_EXPERIENCIA"), c.final);
    campo("DIAS_PRORROGACAO").SetAsInteger(c.diasProrrogacao);
    poeData(campo("DATA_INICIO_PRORROGACAO"), c.inicioProrrogacao);
    poeData(campo("DATA_FINAL_PRORROGACAO"), c.finalProrrogacao);
    if (campo("DATA_ULTIMO_EXAME").IsNull() && campo("DATA_ADMISSAO").Value() != campo("DATA_ADMISSAO").OldValue())
        campo("DATA_ULTIMO_EXAME").SetValue(campo("DATA_ADMISSAO").Value());
}

void TF_Entidade2_Funcionario::dbeProrrogacaoExit(QObject*)
{
    if (!emEdicao() || campo("DATA_FINAL_EXPERIENCIA").IsNull())
        return;
    ContratoExperiencia c;
    c.final = dataDe(campo("DATA_FINAL_EXPERIENCIA"));
    c.diasPrimeiroPeriodo = campo("DIAS_PRIMEIRO_PERIODO").AsInteger();
    c.diasProrrogacao = campo("DIAS_PRORROGACAO").AsInteger();
    CalculaProrrogacaoExperiencia(c);
    campo("DIAS_PRORROGACAO").SetAsInteger(c.diasProrrogacao);
    poeData(campo("DATA_INICIO_PRORROGACAO"), c.inicioProrrogacao);
    poeData(campo("DATA_FINAL_PRORROGACAO"), c.finalProrrogacao);
}

void TF_Entidade2_Funcionario::btnExibirDetalhesClick()
{
    if (Q_RegistroDemissoes.IsEmpty())
        return;
    if (emEdicao())
        GravaDados();
    const double empresa = Q_RegistroDemissoes.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const double re = Q_RegistroDemissoes.FieldByName(QStringLiteral("CODIGO_RE")).AsFloat();
    const double id = Q_RegistroDemissoes.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    AbreQuery(empresa, re, id);
    mostraRetorno(true);
    B_Retornar->setEnabled(true);
    AtualizaParametros();
    AtualizaComponente(false);
    B_Sair->setEnabled(true);
}

void TF_Entidade2_Funcionario::B_RetornarClick()
{
    if (F_Entidade2_Detalhe_Funcionario_Empresa && F_Entidade2_Detalhe_Funcionario_Empresa->isVisible())
        AbreQuery(
            F_Entidade2_Detalhe_Funcionario_Empresa->MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
            0, idEntidade());
    else
        AbreQuery(0, 0, idEntidade());
    mostraRetorno(false);
    AtualizaParametros();
    editaSeAtivo();
}

void TF_Entidade2_Funcionario::btnReadmitirClick()
{
    const double empresa = campo("CODIGO_EMPRESA").AsFloat();
    const double id = campo("ID_ENTIDADE").AsFloat();
    try {
        const double codigo = proximoCodigoFuncionario();
        QVariant re;
        if (m_regraCodigoRe == u"E")
            re = codigo;
        else if (m_regraCodigoRe == u"R")
            re = proximoCodigoRe(true);
        else
            re = PegaProximoSequencial(QStringLiteral("ZELVA_RH.SQ_CODIGO_RE"));
        // TIPO 'PR' is written: the form lists employees alone, so a row
        // without it would never show again.
        TQuery readmite(QStringLiteral("Data_Base"));
        readmite.SQL.Add(
            QStringLiteral("INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO (ID_ENTIDADE, CODIGO_FUNCIONARIO,"
                           " CODIGO_EMPRESA, CODIGO_RE, SEXO, NOME, TIPO, SITUACAO)"));
        readmite.SQL.Add(
            QStringLiteral("VALUES (:ID_ENTIDADE, :CODIGO_FUNCIONARIO, :CODIGO_EMPRESA, :CODIGO_RE, :SEXO,"
                           " :NOME, 'PR', 'A')"));
        readmite.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id);
        readmite.ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetAsFloat(codigo);
        readmite.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        readmite.ParamByName(QStringLiteral("CODIGO_RE")).SetValue(re);
        readmite.ParamByName(QStringLiteral("SEXO")).SetAsString(campo("SEXO").AsString());
        readmite.ParamByName(QStringLiteral("NOME")).SetAsString(campo("NOME").AsString());
        readmite.ExecSQL();
        HabilitaEdicaoControle(dbeEmpresa, 1);
        btnEmpresa->setEnabled(true);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        HabilitaEdicaoControle(dbeEmpresa, 0);
        btnEmpresa->setEnabled(false);
        MessageDlg(QStringLiteral("Não foi possível readimitir o funcionário!"), mtError, {mbOK});
    }
    AbreQuery(empresa, 0, id);
    AtualizaParametros();
    AtualizaComponente(true);
    btnReadmitir->setEnabled(false);
    B_Grava->setEnabled(false);
    editaSeAtivo();
}

void TF_Entidade2_Funcionario::btnCopiarClick()
{
    // The copy writes the payroll data and commits at once: it asks the
    // same right as the rights themselves.
    if (!m_administraPermissoes)
        recusaFocando(QStringLiteral("Somente o administrador pode copiar os dados de outro funcionário."), mtError);
    const QString origem = edtFuncionario->text().trimmed();
    if (origem.isEmpty())
        return;
    TQuery copia(QStringLiteral("Data_Base"));
    copia.SQL.Add(QStringLiteral("BEGIN /*PRG #4375*/"));
    copia.SQL.Add(QStringLiteral("  ZELVA_RH.PKG_FUNCIONARIO.COPIAR_DADOS_FUNCIONARIO(:ORIGEM, :DESTINO);"));
    copia.SQL.Add(QStringLiteral("  COMMIT;"));
    copia.SQL.Add(QStringLiteral("END;"));
    copia.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(origem.toDouble());
    copia.ParamByName(QStringLiteral("DESTINO")).SetAsFloat(CodigoFuncionario());
    copia.ExecSQL();
    qryFuncionario.Close();
    qryFuncionario.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    qryFuncionario.Open();
    editaSeAtivo();
}

}  // namespace zelva
