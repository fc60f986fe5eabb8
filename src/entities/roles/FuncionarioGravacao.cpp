// The employee record: its look-ups, the defaults of a new one, the checks
// before it is written, the history of earlier records, readmission and
// the copy of another employee's payroll data.
#include "entities/roles/U_Entidade2_Funcionario.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "entities/roles/FuncionarioChecagens.h"
#include "entities/roles/FuncionarioPermissoes.h"
#include "entities/roles/FuncionarioPesquisas.h"
#include "entities/roles/FuncionarioRegras.h"
#include "entities/roles/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/SemControles.h"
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
namespace cf = checagem_funcionario;

// Gives an invalid QVariant for an invalid, a null or an empty text, so that a login stored as ''
// and one stored as null compare alike in qryFuncionarioBeforePost.
QVariant nuloSeVazio(const QVariant& v)
{
    return v.isValid() && !v.isNull() && !v.toString().isEmpty() ? v : QVariant();
}

// A null column becomes an invalid QDate, and poeData turns an invalid QDate back into a null
// column, so an unknown date passes through the trial-contract calculation without becoming a real
// one.
QDate dataDe(const TField& campo) { return campo.IsNull() ? QDate() : toQDate(campo.AsDateTime()); }

void poeData(TField& campo, QDate d)
{
    if (d.isValid())
        campo.SetAsDateTime(fromQDate(d));
    else
        campo.Clear();
}

}  // namespace

// Ties each coded field of the record to its edit, its search button and, where one is given, the
// check that runs when the field is left. The parameters of a search go as a function, so they are
// read from the record when the search asks for them and not when the form is built.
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
    // The empty braces mean no check on leaving the field: the account is looked up and judged in
    // qryFuncionarioBeforePost, against the company the record has by then.
    LigaCampoPesquisa(r, pf::kConta, dbeConta, btnConta, {}, [this] {
        return ParametrosPesquisa{{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").AsFloat()}};
    });
    LigaCampoPesquisa(r, pf::kFuncao, dbeFuncao, btnFuncao);
    LigaCampoPesquisa(r, pf::kUfRg, dbeUfRg, btnUfRg);
    LigaCampoPesquisa(r, pf::kSeguradora, dbeSeguradora, btnSeguradora);
    LigaCampoPesquisa(r, pf::kFpas, dbeFpas, btnFpas);
    // The payroll function uses the same search as the function above, on an edit and a button of
    // its own.
    LigaCampoPesquisa(r, pf::kFuncao, dbeFuncaoFolha, btnFuncaoFolha);
    LigaCampoPesquisa(r, pf::kCargo, dbeCargo, btnCargo, [this] { leNumeroCbo(); });
    // The remaining payroll searches come from a table that gives the edit and the button by
    // object name. findChild gives null for a name no child bears, so a control renamed on the
    // form must be renamed in that table too.
    for (const pf::PesquisaFolha& p : pf::pesquisasFolha())
        LigaCampoPesquisa(r, p.campo, findChild<TDBEdit*>(QString::fromLatin1(p.edit)),
                          findChild<LookupButton*>(QString::fromLatin1(p.botao)));
    btnFuncionarioCopia->OpensFrom(edtFuncionario);
    // The employee to copy from belongs to no column of the record: the chosen code goes into the
    // edit alone, where btnCopiarClick reads it. A search left without a choice keeps the text
    // already there.
    ConnectHandler(btnFuncionarioCopia, &QToolButton::clicked, this, [this] {
        edtFuncionario->setFocus();
        const QVariant codigo = EscolheNaPesquisa(QString::fromUtf8(pf::kFuncionario.pesquisa), 2, true);
        if (!codigo.isNull() && codigo.isValid())
            edtFuncionario->setText(codigo.toString());
    });
    // Admission date and length of the first period both feed the trial contract, so leaving
    // either one works out all its dates again.
    dbeDataAdmissao->OnExit = [this](QObject*) { CalculaExperiencia(); };
    cbPrimeiroPeriodo->OnExit = [this](QObject*) { CalculaExperiencia(); };
}

// Brings the NUMERO_CBO of the chosen ID_CARGO into the record. It writes nothing unless the
// record is being edited or inserted, and an empty ID_CARGO keeps the number already there; an
// ID_CARGO without a number clears it.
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

// Draws the next registration number by the form's rule, counted within the record's company when
// daEmpresa is true and without a company otherwise. It reads CODIGO_FUNCIONARIO from the record,
// so that code must be set first wherever the rule depends on it.
QVariant TF_Entidade2_Funcionario::proximoCodigoRe(bool daEmpresa)
{
    return cf::ProximoCodigoRe(m_regraCodigoRe, campo("CODIGO_FUNCIONARIO").Value(),
                               daEmpresa ? std::optional<double>(campo("CODIGO_EMPRESA").AsFloat()) : std::nullopt);
}

// Fills a new record from the entity the detail form stands on: title, defaults, then the codes.
// The codes come last because proximoCodigoRe reads what is already in the record.
void TF_Entidade2_Funcionario::qryFuncionarioNewRecord(TQuery&)
{
    const SemControles semControles(qryFuncionario);
    TQuery& e = Detalhe.qryEntidade;
    setWindowTitle(QStringLiteral("Funcionário: ") + e.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString()
                   + QStringLiteral(" - ") + e.FieldByName(QStringLiteral("NOME")).AsString());
    const double id = idEntidade();
    cf::PadroesNovoRegistro(qryFuncionario, e, QStringLiteral("PR"), true);
    // The person's first record takes the entity's own number; a further
    // one (another company, a readmission) draws one when it is written, so
    // a new record left unsaved wastes no number.
    if (!cf::TemRegistro(id)) {
        // The code goes in before the registration number is asked for, since proximoCodigoRe
        // passes it on. For entity 350 without a record, CODIGO_FUNCIONARIO becomes 350.
        campo("CODIGO_FUNCIONARIO").SetAsFloat(id);
        cf::PoeValor(campo("CODIGO_RE"), proximoCodigoRe(false));
    } else if (m_regraCodigoRe != u"E") {
        // Under rule E the number follows the employee code, as btnReadmitirClick shows, and that
        // code is still null here; qryFuncionarioBeforePost draws both.
        cf::PoeValor(campo("CODIGO_RE"), proximoCodigoRe(false));
    }
}

// Completes and checks the record just before it is written. Missing codes are drawn first because
// later checks use them, derived columns are then settled, and the login is judged last, when
// dismissal and trimming have given it its final value. A refusal stops the write and leaves the
// record open on the form.
void TF_Entidade2_Funcionario::qryFuncionarioBeforePost(TQuery& q)
{
    const SemControles semControles(qryFuncionario);
    const bool novo = q.State() == dsInsert;
    const QVariant empresa = campo("CODIGO_EMPRESA").Value();
    // A null code marks a further record of the same person, left without one by
    // qryFuncionarioNewRecord. The code is drawn before the registration number, which may depend
    // on it.
    if (novo && campo("CODIGO_FUNCIONARIO").IsNull()) {
        campo("CODIGO_FUNCIONARIO").SetAsFloat(cf::ProximoCodigoFuncionario());
        if (campo("CODIGO_RE").IsNull())
            cf::PoeValor(campo("CODIGO_RE"), proximoCodigoRe(false));
    }
    if (novo)
        cf::MesmaEmpresa(q, false, dbeEmpresa);
    cf::ReferenciaNumerica(q, dbeEmpresa);
    if (m_usaFolha)
        cf::DadosMotorista(q, m_funcaoMotorista, true);
    // Under rule R a registration number may serve one employee within a company. The record's own
    // code is left out of the query, otherwise an existing record would find itself and be taken
    // for a duplicate.
    if (m_regraCodigoRe == u"R" && !campo("CODIGO_RE").IsNull()) {
        const auto outro = PegaLinhaConsulta(
            QStringLiteral(
                "SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_RE = :CODIGO_RE AND CODIGO_FUNCIONARIO <> :CODIGO"),
            {{QStringLiteral("EMPRESA"), empresa},
             {QStringLiteral("CODIGO_RE"), campo("CODIGO_RE").AsFloat()},
             {QStringLiteral("CODIGO"), campo("CODIGO_FUNCIONARIO").AsFloat()}});
        if (!outro.empty()) {
            // The replacement is drawn before the question so that the user confirms the very
            // number to be written. With 120 taken and 131 drawn, the message names both; Yes
            // stores 131 and No stores nothing.
            const QVariant novoNumero = proximoCodigoRe(true);
            if (MessageDlg(QStringLiteral("Número de Registro ") + campo("CODIGO_RE").AsString()
                               + QStringLiteral(" já cadastrado para o funcionário \"") + outro[1].toString().toUpper()
                               + QStringLiteral("\", na empresa ") + empresa.toString() + QStringLiteral(" - ")
                               + campo("RAZAO_SOCIAL_EMPRESA").AsString() + QStringLiteral(", será gravado o número ")
                               + novoNumero.toString() + QStringLiteral(", confirma o novo número?"),
                           mtConfirmation, {mbYes, mbNo})
                != mrYes) {
                // Both page controls are turned to the field's page before the focus is set, as a
                // control on a hidden page is not visible to the form and the test below would
                // skip it.
                PageControl1->setCurrentWidget(tsFolhaPagamento);
                pcFolha->setCurrentWidget(tsIdentificacao);
                if (dbeCodigoRe->isVisibleTo(this))
                    dbeCodigoRe->setFocus();
                // Abort ends the write without a further message, the user having just answered
                // one.
                Abort();
            }
            campo("CODIGO_RE").SetValue(novoNumero);
        }
    }
    cf::LimpaDependentes(q);
    // Without an approval there is no mode to keep, so APROVACAO_MODO goes back to N whatever was
    // chosen before.
    if (campo("APROVACAO_PAGAMENTO").AsInteger() == 0)
        campo("APROVACAO_MODO").SetAsString(QStringLiteral("N"));
    // The check box is found by name, and where the form has none the column is left as it is.
    if (QCheckBox* orcamento = findChild<QCheckBox*>(QStringLiteral("cbPagamentoOrcamento"));
        orcamento && !orcamento->isChecked())
        campo("APROVACAO_ORCAMENTO").SetAsString(QStringLiteral("N"));
    cf::ResolveChaves(q);
    // The user types NUMERO_CONTA, but the record is tied to the account by CONTA_CONTABIL, which
    // is worked out again at each write so that the two do not drift apart.
    if (CampoVazio(campo("NUMERO_CONTA"))) {
        campo("CONTA_CONTABIL").Clear();
    } else {
        // The account may belong to the employee's company or to a company that has it as a branch
        // in ZELVA_FIS.FILIAL. The row's values are used below by position: code, active flag,
        // count of child accounts.
        const auto conta = PegaLinhaConsulta(
            QStringLiteral("SELECT /*PRG #4375*/ CC.CODIGO_CONTA_CONTABIL, CC.ATIVA,"
                           "       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS"
                           "  FROM ZELVA_FIS.CONTA_CONTABIL CC"
                           " WHERE CC.CONTA = :CONTA"
                           "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"
                           "        FROM ZELVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"),
            {{QStringLiteral("CONTA"), campo("NUMERO_CONTA").AsString()}, {QStringLiteral("EMPRESA"), empresa}});
        if (conta.empty()) {
            // A number that matches no account clears the key without refusing the record.
            campo("CONTA_CONTABIL").Clear();
        } else {
            if (conta[1].toInt() == 0)
                cf::Recusa(QStringLiteral("A conta contábil não está ativa !"), mtError, dbeConta);
            // An account with children is a group in the chart of accounts; employees are tied to
            // accounts of the last level alone.
            if (conta[2].toInt() > 0)
                cf::Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError, dbeConta);
            campo("CONTA_CONTABIL").SetValue(conta[0]);
        }
    }
    // The admission date stands in for a missing last exam when the admission has changed. If it
    // has not, an exam date left empty stays empty, so clearing it on an old record is respected.
    // CalculaExperiencia applies the same rule while the form is edited; here it covers changes
    // that did not pass through it.
    if (!campo("DATA_ADMISSAO").IsNull() && campo("DATA_ULTIMO_EXAME").IsNull()
        && campo("DATA_ADMISSAO").Value() != campo("DATA_ADMISSAO").OldValue())
        campo("DATA_ULTIMO_EXAME").SetValue(campo("DATA_ADMISSAO").Value());
    cf::Deficiencia(q, nullptr);
    cf::CancelarOrdemCompraGado(q);
    // Trimmed before the comparisons below, so that blanks around a login count neither as a
    // change of login nor as a different one.
    campo("USERNAME").SetAsString(campo("USERNAME").AsString().trimmed());
    cf::Seguradora(q, dbeSeguradora);
    // A record in situation D gives up its login. This must come before the rights are checked,
    // because the exception made there for a dismissal looks for a login already cleared.
    if (campo("SITUACAO").AsString() == u"D")
        campo("USERNAME").Clear();
    cf::Pis(q, dbePis);
    // The rights and the login they belong to are changed only by who may
    // grant them, whatever the form showed; a login has one rights row.
    if (!m_administraPermissoes) {
        // Changes to the rights by someone who may not grant them are undone without a message: a
        // new record gets the default of each column, an existing one gets back the value it was
        // read with.
        for (const PadraoPermissao& p : PadroesPermissao()) {
            TField& f = qryFuncionario.FieldByName(p.coluna);
            cf::PoeValor(f, novo ? QVariant(p.valor) : f.OldValue());
        }
        // The old value goes through nuloSeVazio so that a login that was empty and still is does
        // not count as changed. A dismissal is let through: with the old login ANA and situation
        // D, the login has just been cleared above and the write goes on, while changing ANA to
        // BIA is refused.
        if (!novo && campo("USERNAME").Value() != nuloSeVazio(campo("USERNAME").OldValue())
            && !(campo("USERNAME").IsNull() && campo("SITUACAO").AsString() == u"D"))
            cf::Recusa(QStringLiteral("Somente o administrador pode alterar o usuário do funcionário."), mtError,
                       dbeUsername);
        // A new record has no old login to compare with, so any login on it is refused here.
        if (novo && !campo("USERNAME").IsNull())
            cf::Recusa(QStringLiteral("Somente o administrador pode alterar o usuário do funcionário."), mtError,
                       dbeUsername);
    }
    if (!campo("USERNAME").IsNull()) {
        // This runs for administrators too, as one login may belong to one employee. The record's
        // own code is excluded so that saving it again does not collide with itself.
        const auto outro =
            PegaLinhaConsulta(QStringLiteral("SELECT /*PRG #4375*/ CODIGO_FUNCIONARIO, NOME FROM ZELVA_RH.FUNCIONARIO"
                                             " WHERE USERNAME = :USERNAME AND CODIGO_FUNCIONARIO <> :CODIGO"),
                              {{QStringLiteral("USERNAME"), campo("USERNAME").AsString()},
                               {QStringLiteral("CODIGO"), campo("CODIGO_FUNCIONARIO").AsFloat()}});
        if (!outro.empty())
            cf::Recusa(QStringLiteral("O usuário ") + campo("USERNAME").AsString()
                           + QStringLiteral(" já pertence ao funcionário: ") + outro[0].toString()
                           + QStringLiteral(" - ") + outro[1].toString() + u'!',
                       mtError, dbeUsername);
    }
}

std::vector<QVariant> TF_Entidade2_Funcionario::fpasDaEmpresa()
{
    return cf::FpasDaEmpresa(campo("CODIGO_EMPRESA").AsFloat());
}

// Puts the record in edit mode when it was merely being read, exists, has no dismissal date and
// the form may edit. It is called after the record is opened again, so a dismissed employee's
// record stays open for reading alone.
void TF_Entidade2_Funcionario::editaSeAtivo()
{
    if (qryFuncionario.State() == dsBrowse && !qryFuncionario.IsEmpty() && campo("DATA_DEMISSAO").IsNull()
        && Editavel())
        qryFuncionario.Edit();
}

// Brings what depends on the company up to date: the FPAS code and its description, both emptied
// when the company has none, and the registration number.
void TF_Entidade2_Funcionario::dbeEmpresaExit()
{
    if (!emEdicao())
        return;
    if (m_usaFolha) {
        const auto fpas = fpasDaEmpresa();
        cf::PoeValor(campo("CODIGO_FPAS"), fpas.empty() ? QVariant() : fpas[0]);
        cf::PoeValor(campo("DESCRICAO_FPAS"), fpas.empty() ? QVariant() : fpas[1]);
    }
    // The number is drawn again for a new record or when the company differs from the one read
    // with the record, so passing through the field without changing it keeps the employee's
    // number. Under the other rules the number does not depend on the company.
    const bool outraEmpresa = qryFuncionario.State() == dsInsert || campo("CODIGO_EMPRESA").Value() != m_empresaLida;
    if (outraEmpresa && m_regraCodigoRe == u"R")
        cf::PoeValor(campo("CODIGO_RE"), proximoCodigoRe(true));
}

// Refuses a cost object that is inactive. A code that does not exist gives a null and is refused
// in the same way; an empty field is accepted.
void TF_Entidade2_Funcionario::dbeObjetoCustoExit()
{
    const QString codigo = campo("CODIGO_OBJETO_CUSTO").AsString();
    if (!emEdicao() || codigo.isEmpty())
        return;
    const QVariant ativo = PegaValorCampo(QStringLiteral("ZELVA_GER.OBJETO_CUSTO"), QStringLiteral("ATIVO"),
                                          QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), codigo);
    if (ativo.isNull() || ativo.toInt() == 0) {
        MessageDlg(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, {mbOK});
        // The focus is moved only while the window is shown; the Abort below stops the action in
        // either case.
        if (dbeObjetoCusto->window()->isVisible())
            dbeObjetoCusto->setFocus();
        Abort();
    }
}

// Checks that the login is a database user holding the role ZELVA_USER. The grants are read from
// SYS.SYSAUTH$, so the role must be granted to the user directly: one received through another
// role is not found.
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

void TF_Entidade2_Funcionario::btnReferenciaClick()
{
    if (!emEdicao())
        return;
    // Takes the highest reference in the whole table plus one: 42 after 41, and 1 when there is
    // none yet. The number is not reserved, it is merely put in the record.
    campo("REFERENCIA_NUMERICA")
        .SetValue(PegaValorConsulta(
            QStringLiteral("SELECT /*PRG #4375*/ NVL(MAX(REFERENCIA_NUMERICA), 0) + 1 FROM ZELVA_RH.FUNCIONARIO")));
    if (dbeReferencia->isVisibleTo(this))
        dbeReferencia->setFocus();
}

// Works out the whole trial contract from the admission date and the first period, and writes back
// all its dates together so that they agree. Without an admission date the columns stay as they
// are.
void TF_Entidade2_Funcionario::CalculaExperiencia()
{
    if (!emEdicao() || campo("DATA_ADMISSAO").IsNull())
        return;
    // An extension not yet filled in goes as no value rather than as 0, so the calculation can
    // tell a blank field from an extension of zero days. The days it settles on are written back
    // below.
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

// Works out the extension alone, starting from the final date of the first period already in the
// record. The first period is left as it stands, where CalculaExperiencia would derive it again
// from the admission.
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

// Opens the earlier record chosen in the list of dismissals in place of the current one.
void TF_Entidade2_Funcionario::btnExibirDetalhesClick()
{
    if (Q_RegistroDemissoes.IsEmpty())
        return;
    // Pending changes are written first, because AbreQuery puts another record in their place. If
    // the write is refused by an exception, the current record stays on the form.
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
    // Enabled after AtualizaComponente(false), so that the way out stays open whatever that call
    // disables.
    B_Sair->setEnabled(true);
}

// Goes back from an earlier record to the person's current one. With the company form showing, it
// returns to the record of that form's company; otherwise company and number both go as 0 and the
// entity alone is given.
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

// Readmits by inserting a new row with codes of its own, so the earlier record stays as history.
// The insert is a direct statement and not a post of qryFuncionario, so the codes that
// qryFuncionarioBeforePost would draw are drawn here.
void TF_Entidade2_Funcionario::btnReadmitirClick()
{
    const double empresa = campo("CODIGO_EMPRESA").AsFloat();
    const double id = campo("ID_ENTIDADE").AsFloat();
    try {
        const double codigo = cf::ProximoCodigoFuncionario();
        // Rule E repeats the employee code, so code 5120 gives number 5120; rule R takes the next
        // number within the company; any other rule draws from the sequence.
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
        // An abort is passed on as it is, so that it is not reported as a failed readmission.
        throw;
    } catch (const Exception&) {
        HabilitaEdicaoControle(dbeEmpresa, 0);
        btnEmpresa->setEnabled(false);
        MessageDlg(QStringLiteral("Não foi possível readimitir o funcionário!"), mtError, {mbOK});
    }
    // Reached after a failure too, so the form shows what the table holds. Company and entity were
    // copied at the start because this call replaces the record they came from.
    AbreQuery(empresa, 0, id);
    AtualizaParametros();
    AtualizaComponente(true);
    // These two come after AtualizaComponente(true), which could otherwise enable the buttons
    // again.
    btnReadmitir->setEnabled(false);
    B_Grava->setEnabled(false);
    editaSeAtivo();
}

void TF_Entidade2_Funcionario::btnCopiarClick()
{
    // The copy writes the payroll data and commits at once: it asks the
    // same right as the rights themselves.
    if (!m_administraPermissoes)
        cf::Recusa(QStringLiteral("Somente o administrador pode copiar os dados de outro funcionário."), mtError);
    const QString origem = edtFuncionario->text().trimmed();
    if (origem.isEmpty())
        return;
    // The procedure and its COMMIT go in one block, so the copy is final when ExecSQL returns and
    // cancelling the form does not undo it.
    TQuery copia(QStringLiteral("Data_Base"));
    copia.SQL.Add(QStringLiteral("BEGIN /*PRG #4375*/"));
    copia.SQL.Add(QStringLiteral("  ZELVA_RH.PKG_FUNCIONARIO.COPIAR_DADOS_FUNCIONARIO(:ORIGEM, :DESTINO);"));
    copia.SQL.Add(QStringLiteral("  COMMIT;"));
    copia.SQL.Add(QStringLiteral("END;"));
    copia.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(origem.toDouble());
    copia.ParamByName(QStringLiteral("DESTINO")).SetAsFloat(CodigoFuncionario());
    copia.ExecSQL();
    // The procedure changed the row behind the dataset's back, so the dataset is closed and opened
    // again to show the copied values.
    qryFuncionario.Close();
    qryFuncionario.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    qryFuncionario.Open();
    editaSeAtivo();
}

}  // namespace zelva
