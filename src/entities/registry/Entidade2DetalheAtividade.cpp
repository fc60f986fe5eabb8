/*
 * Handles the entity's active or inactive state on the detail form, and fills or records its data
 * from SEFAZ queries. The ATIVA column decides the state: apresentaEstado locks the controls of an
 * inactive entity after noting in m_estadoAtiva how they stood, and gives that back on activation.
 * B_BloquearClick asks for a login, checks that user's right, updates the table and then the open
 * row. ConsultarDadosSefaz splits by query type into filling the row, recording an occurrence with
 * a possible block, or updating after a confirmation.
 */
#include <QAbstractSpinBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/registry/U_SEFAZ.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// Only the first matching branch runs, so a data control goes through TDataControl's SetReadOnly
// even if it is also one of the Qt editors below. Any other widget is left as it is.
void poeSomenteLeitura(QWidget* w, bool somenteLeitura)
{
    if (auto* c = dynamic_cast<TDataControl*>(w))
        c->SetReadOnly(somenteLeitura);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(somenteLeitura);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(somenteLeitura);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(somenteLeitura);
    else if (auto* n = qobject_cast<QAbstractSpinBox*>(w))
        n->setReadOnly(somenteLeitura);
}

}  // namespace

// The caption given to B_Bloquear is also state: B_BloquearClick compares it with "&Ativar" to
// tell which way to go. Both labels start hidden; apresentaEstado shows the first for an inactive
// entity, SpeedButton1Click the second while a query runs.
void TF_Entidade2_Detalhe::montaAtividade()
{
    B_Bloquear = criaBotao(ToolBar1, "B_Bloquear", QStringLiteral("&Inativar"), QStringLiteral("Ativar/Inativar Entidade"),
                           QSize(67, 26), B_Sair);
    ConnectHandler(B_Bloquear, &QToolButton::clicked, this, [this] { B_BloquearClick(); });
    lblEntidadeInativa = new QLabel(QStringLiteral("ENTIDADE INATIVADA"), this);
    lblEntidadeInativa->setObjectName(QStringLiteral("lblEntidadeInativa"));
    lblEntidadeInativa->setAlignment(Qt::AlignCenter);
    lblEntidadeInativa->setStyleSheet(QStringLiteral("QLabel { color: white; background: #c00000; font-weight: bold; padding: 3px; }"));
    lblEntidadeInativa->hide();
    pnlConsultaSefaz = new QLabel(QStringLiteral("Realizando consulta na SEFAZ, por favor aguarde!"), this);
    pnlConsultaSefaz->setObjectName(QStringLiteral("pnlConsultaSefaz"));
    pnlConsultaSefaz->setAlignment(Qt::AlignCenter);
    pnlConsultaSefaz->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; border: 1px solid #808080; font-weight: bold; }"));
    pnlConsultaSefaz->setFixedSize(420, 60);
    pnlConsultaSefaz->hide();
}

// Depends on situacao, which must be set before: "N" opens the entity code for typing, "A" locks
// dbrgFormaJuridica and applies the CPF/CNPJ permission.
void TF_Entidade2_Detalhe::aplicaRegrasDaTela()
{
    const bool novo = situacao == u"N";
    dbeCodigoEntidade->setEnabled(novo);
    dbeCodigoEntidade->SetReadOnly(!novo);
    if (situacao == u"A") {
        dbrgFormaJuridica->setEnabled(false);
        AplicaPermissaoAlteraCpfCnpj();
    }
    rbTipoEntidadeClick();
    AplicaParteRelacionada();
}

void TF_Entidade2_Detalhe::apresentaEstado(bool ativa)
{
    B_Bloquear->setText(ativa ? QStringLiteral("&Inativar") : QStringLiteral("&Ativar"));
    lblEntidadeInativa->setVisible(!ativa);
    if (!ativa) {
        // The snapshot is taken only while m_estadoAtiva is empty. On a second call for an
        // inactive entity the controls are already locked, and saving them then would make
        // activation restore the lock. WA_ForceDisabled tells a control disabled by its own call
        // from one that is grey only because its parent is disabled.
        if (m_estadoAtiva.empty())
            for (QWidget* w : findChildren<QWidget*>())
                m_estadoAtiva.push_back({w, !w->testAttribute(Qt::WA_ForceDisabled), controlReadOnly(w)});
        HabilitaComponentes(this, false);
        // These three stay usable, or an inactive entity could not be activated again from the
        // form.
        for (QToolButton* b : {B_Sair, B_Historico, B_Bloquear})
            b->setEnabled(true);
        return;
    }
    // An entity active from the start keeps what the show set; one made
    // active again gets back what its inactivity took, and the rights are
    // laid over it again.
    if (m_estadoAtiva.empty())
        return;
    for (const EstadoControle& e : m_estadoAtiva) {
        if (!e.controle)
            continue;
        e.controle->setEnabled(e.habilitado);
        if (controlReadOnly(e.controle) != e.somenteLeitura)
            poeSomenteLeitura(e.controle, e.somenteLeitura);
    }
    // Emptied so that the next inactivation takes a new snapshot; left full, it would bring back
    // the old one.
    m_estadoAtiva.clear();
    aplicaRegrasDaTela();
}

void TF_Entidade2_Detalhe::ApresentaAtividade()
{
    // With the query closed the entity counts as active, so a form without a loaded row is not
    // locked.
    const bool ativa = !qryEntidade.Active() || qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
    apresentaEstado(ativa);
    // Comes after apresentaEstado, which enables B_Historico and B_Bloquear again for an inactive
    // entity; the other way round, part of the credit analysis lock would be undone.
    if (FlagAnaliseCreditoDetalhes)
        DetalhesAnaliseCredito();
}

// Nothing is written until the login succeeds and the right is found. Then the table is updated
// first, the open row takes the same values, and the form is redrawn from ativando without reading
// ATIVA again.
void TF_Entidade2_Detalhe::B_BloquearClick()
{
    TF_Login_Confirmacao login(this);
    login.Senha->clear();
    (void)ShowModal(login);
    if (!login.conectou)
        return;
    const QString usuario = login.current_user.trimmed().toUpper();
    TQuery direitos(QStringLiteral("Data_Base"));
    direitos.SQL.Add(QStringLiteral("SELECT NVL(PERMITE_BLOQUEAR_ENTIDADE, 0) PERMITE_BLOQUEAR_ENTIDADE,"));
    direitos.SQL.Add(QStringLiteral("       NVL(PERMITE_DESBLOQUEAR_ENTIDADE, 0) PERMITE_DESBLOQUEAR_ENTIDADE"));
    direitos.SQL.Add(QStringLiteral("  FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = :USERNAME"));
    direitos.ParamByName(QStringLiteral("USERNAME")).SetAsString(usuario);
    direitos.Open();
    // Caption "&Ativar" means the entity is inactive now, so the user needs
    // PERMITE_DESBLOQUEAR_ENTIDADE = 1 and ATIVA becomes 1; with "&Inativar" it is
    // PERMITE_BLOQUEAR_ENTIDADE and ATIVA becomes 0. The ampersand is part of the comparison.
    const bool ativando = B_Bloquear->text() == u"&Ativar";
    const char* direito = ativando ? "PERMITE_DESBLOQUEAR_ENTIDADE" : "PERMITE_BLOQUEAR_ENTIDADE";
    // A user with no FUNCIONARIO row is refused like one without the right; NVL has already turned
    // a null right into 0.
    if (direitos.IsEmpty() || direitos.FieldByName(QString::fromLatin1(direito)).AsInteger() != 1) {
        MessageDlg(ativando ? QStringLiteral("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! ")
                            : QStringLiteral("Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "),
                   mtError, {mbOK});
        return;
    }
    // Stamped with the user whose right was checked, not the session's.
    const QVariant id = qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    TQuery ativacao(QStringLiteral("Data_Base"));
    ativacao.SQL.Add(QStringLiteral("UPDATE /*PRG#4370*/ ZELVA_VEN.ENTIDADE"));
    ativacao.SQL.Add(QStringLiteral("   SET ATIVA = :ATIVA, DATA_BLOQUEIO_DESBLOQUEIO = SYSDATE,"));
    ativacao.SQL.Add(QStringLiteral("       USUARIO_BLOQUEIO_DESBLOQUEIO = TRIM(:USUARIO)"));
    ativacao.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE"));
    ativacao.ParamByName(QStringLiteral("ATIVA")).SetAsInteger(ativando ? 1 : 0);
    ativacao.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    ativacao.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(id);
    ativacao.ExecSQL();

    // The row takes the stamp too, so that its next save writes it back as
    // the statement left it.
    TQuery carimbo(QStringLiteral("Data_Base"));
    // SYSDATE and TRIM were worked out by the database, so the stored stamp is read back rather
    // than rebuilt here.
    carimbo.SQL.Add(QStringLiteral("SELECT DATA_BLOQUEIO_DESBLOQUEIO, USUARIO_BLOQUEIO_DESBLOQUEIO FROM ZELVA_VEN.ENTIDADE"));
    carimbo.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE"));
    carimbo.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(id);
    carimbo.Open();
    if (!EmEdicao())
        qryEntidade.Edit();
    qryEntidade.FieldByName(QStringLiteral("ATIVA")).SetAsInteger(ativando ? 1 : 0);
    for (const char* campo : {"DATA_BLOQUEIO_DESBLOQUEIO", "USUARIO_BLOQUEIO_DESBLOQUEIO"})
        qryEntidade.FieldByName(QString::fromLatin1(campo)).SetValue(carimbo.FieldByName(QString::fromLatin1(campo)).Value());

    apresentaEstado(ativando);
    grdEmail->setEnabled(ativando);
    grdTelefones->setEnabled(ativando);
    HabilitaTiposEntidade();
    MessageDlg(ativando ? QStringLiteral("Entidade Ativada com Sucesso!") : QStringLiteral("Entidade Inativada com Sucesso!"),
               mtInformation, {mbOK});
}

void TF_Entidade2_Detalhe::defineSimples(const TXMLCadastro& cadastro)
{
    qryEntidade.FieldByName(QStringLiteral("SIMPLES_NACIONAL")).SetAsInteger(OptanteSimples(cadastro) ? 1 : 0);
}

// Each listed field is written even when its value is empty, so what the row held before is
// replaced. The ConsultaParcial branch, by contrast, skips empty values.
void TF_Entidade2_Detalhe::preencheDoCadastro(const TXMLCadastro& c)
{
    const std::pair<const char*, const QString*> campos[] = {
        {"NOME", &c.Nome},         {"FANTASIA", &c.Fantasia}, {"RG_INSCRICAO", &c.IE}, {"ENDERECO", &c.Endereco},
        {"NUMERO", &c.Numero},     {"BAIRRO", &c.Bairro},     {"CIDADE", &c.Cidade},   {"CEP", &c.CEP},
        {"UF", &c.UF},             {"CODIGO_CNAE", &c.CNAE}};
    for (const auto& [campo, valor] : campos)
        qryEntidade.FieldByName(QString::fromLatin1(campo)).SetAsString(*valor);
    defineSimples(c);
}

void TF_Entidade2_Detalhe::ConsultarDadosSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa,
                                              double codigoCliente, TTipoConsulta tipo)
{
    switch (tipo) {
    case Cadastro: {
        const int resposta = F_SEFAZ->ConsultaNovoCNPJ(codigoEmpresa, CNPJ);
        // Answers 0, 1 and 3 go on to fill the row; any other, such as 2, unlocks the document and
        // dbrgFormaJuridica for typing and leaves the row alone.
        if (resposta != 0 && resposta != 1 && resposta != 3) {
            dbeCpfCnpj->setEnabled(true);
            dbeCpfCnpj->SetReadOnly(false);
            dbrgFormaJuridica->setEnabled(true);
            return;
        }
        if (!EmEdicao())
            qryEntidade.Edit();
        preencheDoCadastro(F_SEFAZ->XMLCadastro);
        dbeCpfCnpj->SetReadOnly(true);
        dbrgFormaJuridica->setEnabled(false);
        if (resposta == 3) {
            MessageDlg(QStringLiteral("A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir "
                                      "essa informação."),
                       mtWarning, {mbOK});
            if (dbeCep->isEnabled()) {
                dbeCep->setFocus();
                dbeCep->selectAll();
            }
        }
        return;
    }
    case Consulta: {
        // A CNPJ that ConsultouCNPJ reports as already queried counts as answer 0, with no call to
        // ConsultaCNPJ; XMLCadastro is then used as it stands.
        const int resposta = F_SEFAZ->ConsultouCNPJ(CNPJ) ? 0 : F_SEFAZ->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
        if (resposta != 0 && resposta != 1)
            return;
        GravaOcorrenciaConsultaSefaz(codigoCliente, CNPJ, F_SEFAZ->XMLCadastro.XML);
        // Anything but "1" leads to a block row, an empty situation included.
        if (F_SEFAZ->XMLCadastro.SituacaoCadastro != u"1")
            GravaBloqueioInativoSefaz(codigoCliente);
        // Comes last because the two writes above still read XMLCadastro.
        F_SEFAZ->EsqueceConsulta();
        return;
    }
    case ConsultaParcial: {
        const int resposta = F_SEFAZ->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
        if (resposta != 0 && resposta != 1)
            return;
        const TXMLCadastro& c = F_SEFAZ->XMLCadastro;
        if (!EmEdicao())
            qryEntidade.Edit();
        // CODIGO_CNAE and SIMPLES_NACIONAL are written before the question, so they stay in the
        // row being edited even if the user answers No or the summary is empty.
        qryEntidade.FieldByName(QStringLiteral("CODIGO_CNAE")).SetAsString(c.CNAE);
        defineSimples(c);
        const QString resumo = ResumoCadastro(c);
        if (resumo.isEmpty()
            || MessageDlg(QStringLiteral("Atualizar Dados?\n") + resumo, mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
        const std::pair<const char*, const QString*> campos[] = {
            {"NOME", &c.Nome},     {"FANTASIA", &c.Fantasia}, {"RG_INSCRICAO", &c.IE}, {"ENDERECO", &c.Endereco},
            {"NUMERO", &c.Numero}, {"BAIRRO", &c.Bairro},     {"CIDADE", &c.Cidade},   {"CEP", &c.CEP},
            {"UF", &c.UF}};
        for (const auto& [campo, valor] : campos)
            if (!valor->isEmpty())
                qryEntidade.FieldByName(QString::fromLatin1(campo)).SetAsString(*valor);
        return;
    }
    case Pesquisa: return;
    }
}

void TF_Entidade2_Detalhe::SpeedButton1Click()
{
    // A row under edit is posted first; Edit then opens a new edit, into which the query's results
    // go.
    if (EmEdicao())
        qryEntidade.Post();
    qryEntidade.Edit();
    // On a form of 1000 by 700 the 420 by 60 label lands at 290, 320.
    pnlConsultaSefaz->move((width() - pnlConsultaSefaz->width()) / 2, (height() - pnlConsultaSefaz->height()) / 2);
    pnlConsultaSefaz->show();
    pnlConsultaSefaz->raise();
    // Runs once on either way out, so the waiting label does not stay up after a failed query. It
    // tests CODIGO_CNAE because ConsultaParcial writes that field from an accepted answer before
    // asking the user anything.
    const auto depois = [this] {
        pnlConsultaSefaz->hide();
        if (qryEntidade.FieldByName(QStringLiteral("CODIGO_CNAE")).AsString().isEmpty())
            MessageDlg(QStringLiteral("A consulta não retonou os dados, favor inserir manualmente!"), mtInformation, {mbOK});
    };
    try {
        // The client code is 0 because the ConsultaParcial branch does not read it; only Consulta
        // does.
        ConsultarDadosSefaz(qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(),
                            qryEntidade.FieldByName(QStringLiteral("UF")).AsString(), 1, 0, ConsultaParcial);
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

// AQuery must stand on a row with CODIGO_CLIENTE and LIMITE_CREDITO_AJUSTADO, and is only read
// here. The user and the date come from the database session, not from the form.
void TF_Entidade2_Detalhe::InsereLimiteCredito(TQuery& AQuery)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("INSERT /*PRG#4370*/ INTO ZELVA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE,"));
    q.SQL.Add(QStringLiteral("       DATA, USUARIO, VALOR_SOLICITADO, SITUACAO, MOTIVO)"));
    q.SQL.Add(QStringLiteral("VALUES (ZELVA_FIN.SQ_LIMITE_SOLICITACAO.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, USER,"));
    q.SQL.Add(QStringLiteral("        :VALOR_SOLICITADO, 'P', 'LIMITE DE CRÉDITO INICIAL')"));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(AQuery.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.ParamByName(QStringLiteral("VALOR_SOLICITADO"))
        .SetValue(AQuery.FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).Value());
    q.ExecSQL();
}

// Disabling a page disables everything on it, so the three pages need no pass over their controls.
// Novo1 and Grava1 are disabled along with B_Novo and B_Grava, since they would otherwise stay
// available.
void TF_Entidade2_Detalhe::DetalhesAnaliseCredito()
{
    for (QWidget* pagina : {tsDados, tsEmail, tsTelefones})
        pagina->setEnabled(false);
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    for (QToolButton* b : {B_Novo, B_Grava, B_Historico, B_Bloquear})
        b->setEnabled(false);
}

// The file name is the document's digits, the client's current day as ddMMyyyy and .xml: a CNPJ of
// 14 digits gives 26 characters. DATA comes from the database clock instead, so around midnight
// the two days can differ.
void TF_Entidade2_Detalhe::GravaOcorrenciaConsultaSefaz(double codigoCliente, const QString& CNPJ, const QString& xml)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("INSERT /*PRG#4370*/ INTO ZELVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE,"));
    q.SQL.Add(QStringLiteral("       CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO,"));
    q.SQL.Add(QStringLiteral("       NOME_ARQUIVO, ARQUIVO)"));
    q.SQL.Add(QStringLiteral("VALUES (ZELVA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'Z', 0,"));
    q.SQL.Add(QStringLiteral("        'Consulta Automática Sefaz', SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO)"));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    // The file is opened from the temporary folder later: its name keeps
    // the document's digits only, no separator of a path.
    q.ParamByName(QStringLiteral("NOME_ARQUIVO"))
        .SetAsString(SomenteNumeros(CNPJ) + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(xml);
    q.ExecSQL();
}

// Adds only the history row; the entity's ATIVA column is not changed here.
void TF_Entidade2_Detalhe::GravaBloqueioInativoSefaz(double codigoCliente)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("INSERT /*PRG#4370*/ INTO ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA,"));
    q.SQL.Add(QStringLiteral("       MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)"));
    q.SQL.Add(QStringLiteral("VALUES (ZELVA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE,"));
    q.SQL.Add(QStringLiteral("        'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CODIGO_CLIENTE, USER, 7)"));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q.ExecSQL();
}

}  // namespace zelva
