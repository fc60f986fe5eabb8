/*
 * Drives the entity detail form through inactivating and activating, the registry look-up, the
 * initial credit request and the credit-analysis view, and checks the result in the database as
 * well as in the widgets. The tests open the form, queue the dialogs and messages they expect on
 * the responder and then call a handler of the form. The queueing comes first because the dialogs
 * run before the handler returns. Look-ups are answered from rows of ZELVA.CACHE_CADASTRO, so a
 * test changes what the registry says by deleting the row and storing another.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "entities/registry/DetalheFixture.h"
#include "entities/registry/U_SEFAZ.h"
#include "frame/U_Login_Confirmacao.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

// Two accounts that differ in both permission columns: GERENTE has 1 and 1, ATENDENTE 0 and 0. The
// employee row is tied to the account by USERNAME, so the two spellings have to agree. The closing
// DELETE empties the cache, so a look-up finds just the answer its own test stored.
const char* const kUsuarios = R"(
CREATE USER GERENTE IDENTIFIED BY "Gerente1";
CREATE USER ATENDENTE IDENTIFIED BY "Atende1";
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_BLOQUEAR_ENTIDADE, PERMITE_DESBLOQUEAR_ENTIDADE)
    VALUES (91, 'Gerente', 'GERENTE', 1, 1);
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_BLOQUEAR_ENTIDADE, PERMITE_DESBLOQUEAR_ENTIDADE)
    VALUES (92, 'Atendente', 'ATENDENTE', 0, 0);
DELETE FROM ZELVA.CACHE_CADASTRO;
)";

// The registry's answer of the day for a document, kept as the look-up
// keeps it, so that the detail's look-ups need no server.
QString guardaResposta(const QString& cnpj, const QString& uf, const QString& infCad)
{
    // Gives back the SQL instead of running it, so that a caller can join it to a DELETE or an
    // UPDATE in a single run. The three values go in with one call of arg, which does not look for
    // placeholders inside the values. infCad lands between single quotes as it is and must hold
    // none itself. SYSDATE makes the row an answer of today.
    return QStringLiteral("INSERT INTO ZELVA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('%1', '%2', "
                          "'<cStat>111</cStat><xMotivo>ok</xMotivo><infCad>%3</infCad>', SYSDATE);")
        .arg(cnpj, uf, infCad);
}

// The detail fixture with the two accounts above, a scripted second login and a short way to read
// the stored row of entity 1001.
class Atividade : public DetalheTeste {
protected:
    Atividade() : DetalheTeste(QString::fromUtf8(kUsuarios))
    {
        // Points the application's database parameters at the file of the test database, where the
        // accounts of kUsuarios exist.
        database.Params.SetValue(QStringLiteral("SERVER NAME"), tdb.file());
    }

    // The second login as typed in the dialog; a refused password keeps the
    // dialog open with its message, and the test leaves it.
    void confirma(const char* usuario, const char* senha, bool recusa = false)
    {
        // Just queues the login; the lambda runs later, when the handler opens the dialog, so
        // confirma has to be called before B_BloquearClick. The arguments are captured by value
        // because confirma has returned by then. mrCancel is returned in both cases: after an
        // accepted login the tests see the change go through, so it matters for a refused password
        // alone.
        responder.expectForm(QStringLiteral("F_Login_Confirmacao"), [this, usuario, senha, recusa](QDialog& d) {
            auto& login = static_cast<TF_Login_Confirmacao&>(d);
            EXPECT_EQ(login.Senha->text(), QString()) << "the password starts empty";
            login.Usuario->setText(QString::fromLatin1(usuario));
            login.Senha->setText(QString::fromLatin1(senha));
            // Queued ahead of the click, since the refusal is shown while the click is still being
            // handled.
            if (recusa)
                responder.expectMessage(QStringLiteral("Senha e usuário não combinam !"));
            login.B_OK->click();
            return mrCancel;
        });
    }

    // The argument is pasted into the select, so an expression such as NVL(...) or TRUNC(...)
    // works as well as a column name. It reads the table and not the form's dataset, and so shows
    // what was really written.
    QString entidade(const char* coluna)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001").arg(QString::fromLatin1(coluna)));
    }
};

// Knowing a password is not enough: the right is looked up for the person who confirmed. The ZELVA
// case shows that even the owner, whose session this is, is refused.
TEST_F(Atividade, InactivatingNeedsTheRightOfTheUserWhoConfirmed)
{
    struct Case {
        const char* usuario;
        const char* senha;
        bool senhaErrada;
        const char* mensagem;  // after the login; nullptr: none
    } cases[] = {
        {"GERENTE", "errada", true, nullptr},
        {"ATENDENTE", "Atende1", false, "Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "},
        {"ZELVA", TestDatabase::kOwnerPassword, false, "Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "},
    };
    // One form serves all the cases, so a refusal that left something changed would also show in
    // the next case.
    TF_Entidade2_Detalhe& d = abre(1001);
    for (const Case& c : cases) {
        confirma(c.usuario, c.senha, c.senhaErrada);
        // The wrong password has no entry here because confirma has already queued its message.
        if (c.mensagem)
            responder.expectMessage(QString::fromUtf8(c.mensagem));
        d.B_BloquearClick();
        EXPECT_EQ(entidade("ATIVA"), QStringLiteral("1")) << c.usuario;
        // NVL turns a stamp that is still null into '-', which tells an unstamped row from a
        // stamped one in a plain text comparison.
        EXPECT_EQ(entidade("NVL(USUARIO_BLOQUEIO_DESBLOQUEIO, '-')"), QStringLiteral("-")) << c.usuario;
        EXPECT_EQ(d.B_Bloquear->text(), QStringLiteral("&Inativar"));
        // A refusal must not leave the dataset in edit, or the user would be left with a change
        // nobody made.
        EXPECT_FALSE(d.EmEdicao()) << c.usuario;
    }
}

// The session is ZELVA's; the stamp is the user who confirmed.
TEST_F(Atividade, InactivatingIsStampedWithTheConfirmedUserAndLeavesOnlyLeaveHistoryAndActivate)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    // Typed in lower case on purpose: the stamp checked below is GERENTE, in capitals.
    confirma("gerente", "Gerente1");
    responder.expectMessage(QStringLiteral("Entidade Inativada com Sucesso!"));
    d.B_BloquearClick();
    EXPECT_EQ(entidade("ATIVA"), QStringLiteral("0"));
    EXPECT_EQ(entidade("USUARIO_BLOQUEIO_DESBLOQUEIO"), QStringLiteral("GERENTE"));
    // TRUNC cuts the time of day from both dates, so a stamp made today gives a difference of 0
    // whatever the hour.
    EXPECT_EQ(entidade("TRUNC(DATA_BLOQUEIO_DESBLOQUEIO) - TRUNC(SYSDATE)"), QStringLiteral("0"));
    EXPECT_TRUE(d.lblEntidadeInativa->isVisible());
    EXPECT_EQ(d.B_Bloquear->text(), QStringLiteral("&Ativar"));
    // Text fields turn read-only, while the check box, the e-mail grid and the New button are
    // disabled outright.
    EXPECT_TRUE(d.dbeNome->isReadOnly());
    EXPECT_FALSE(d.dbcbSimplesNacional->isEnabled());
    EXPECT_FALSE(d.grdEmail->isEnabled());
    EXPECT_FALSE(d.B_Novo->isEnabled());
    for (QToolButton* b : {d.B_Sair, d.B_Historico, d.B_Bloquear})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The row counts as being edited after the inactivation, which is why the save further down
    // has something to write.
    EXPECT_TRUE(d.EmEdicao());
    // The dataset must carry the new 0 too; with the old 1 in it, the next save would make the
    // entity active again.
    EXPECT_EQ(d.qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger(), 0);

    // The next save of the row keeps the stamp.
    ASSERT_TRUE(d.GravaDadosEntidade());
    EXPECT_EQ(entidade("USUARIO_BLOQUEIO_DESBLOQUEIO"), QStringLiteral("GERENTE"));

    // Activating asks for the same second login, and GERENTE holds that right as well.
    confirma("GERENTE", "Gerente1");
    responder.expectMessage(QStringLiteral("Entidade Ativada com Sucesso!"));
    d.B_BloquearClick();
    EXPECT_EQ(entidade("ATIVA"), QStringLiteral("1"));
    EXPECT_FALSE(d.lblEntidadeInativa->isVisible());
    EXPECT_EQ(d.B_Bloquear->text(), QStringLiteral("&Inativar"));
    EXPECT_FALSE(d.dbeNome->isReadOnly());
}

TEST_F(Atividade, AnInactiveEntityOpensWithTheBannerAndOnlyItsOwnRoles)
{
    // Written before abre, because the form takes the state from the row it loads.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET ATIVA = 0 WHERE CODIGO_ENTIDADE = 1001;"));
    TF_Entidade2_Detalhe& d = abre(1001);
    EXPECT_TRUE(d.lblEntidadeInativa->isVisible());
    EXPECT_EQ(d.B_Bloquear->text(), QStringLiteral("&Ativar"));
    EXPECT_TRUE(d.dbeEndereco->isReadOnly());
    EXPECT_FALSE(d.dbcbParteRelacionada->isEnabled()) << "the related-party rule does not unlock it";
    EXPECT_TRUE(d.rbCliente->isEnabled()) << "a role it has";
    EXPECT_FALSE(d.rbFornecedor->isEnabled()) << "a role it has not";
    // ATENDENTE lacks the right in this direction too, and the message says Ativar where the
    // refusal for an active entity says Inativar.
    confirma("ATENDENTE", "Atende1");
    responder.expectMessage(QStringLiteral("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! "));
    d.B_BloquearClick();
    EXPECT_EQ(entidade("ATIVA"), QStringLiteral("0"));
}

// The enable-all of an active entity's show lets the rights the show
// applied stand: the document stays locked for a user who may not change it.
TEST_F(Atividade, RightsHoldAfterTheShowEnablesAll)
{
    // The right is taken away before the form opens, since it is the show that applies it.
    run(QStringLiteral("UPDATE ZELVA_VEN.ITEM_SETUP_ENTIDADE SET ALTERA_CPF_CNPJ = 0 WHERE ID_SETUP_ENTIDADE = 2;"));
    TF_Entidade2_Detalhe& d = abre(1001);
    EXPECT_FALSE(d.lblEntidadeInativa->isVisible());
    EXPECT_TRUE(d.dbeCpfCnpj->isReadOnly());
    EXPECT_FALSE(d.dbeCpfCnpj->isEnabled());
    EXPECT_FALSE(d.dbrgFormaJuridica->isEnabled());
    EXPECT_TRUE(d.dbeCodigoEntidade->isReadOnly());
    EXPECT_FALSE(d.bbDelTipoEntidade->isEnabled()) << "no role chosen";
    // The counterpart to the locked fields: the name can be typed in, so the form as a whole was
    // enabled and just the document was held back.
    EXPECT_FALSE(d.dbeNome->isReadOnly());
}

TEST_F(Atividade, APartialUpdateWritesWhatTheRegistryGaveAfterTheQuestion)
{
    // The look-up goes by the CNPJ and the state of the loaded entity, so the stored answer has to
    // carry the same two values as row 1001.
    const QString cnpj = entidade("CPF_CNPJ");
    const QString uf = entidade("UF");
    run(guardaResposta(cnpj, uf,
                       QStringLiteral("<cSit>1</cSit><xNome>DISTRIBUIDORA VALE VERDE S.A.</xNome><xRegApur>Simples Nacional</xRegApur>"
                                      "<CNAE>4639701</CNAE><UF></UF><ender><xLgr>RUA NOVA</xLgr><CEP>13010111</CEP></ender>")));
    TF_Entidade2_Detalhe& d = abre(1001);
    // The question names the values on offer. The empty state is not listed, nor are the CNAE and
    // the tax regime, although both came with the answer. The postal code is shown formatted:
    // 13010111 becomes 13010-111.
    responder.expectMessage(QStringLiteral("Atualizar Dados?\nNome: DISTRIBUIDORA VALE VERDE S.A.\nEndereço: RUA NOVA\n"
                                           "CEP: 13010-111"),
                            mrYes);
    d.SpeedButton1Click();
    EXPECT_FALSE(d.pnlConsultaSefaz->isVisible());
    // Hides the fixture's campo inside this test and returns the text directly. It reads the
    // dataset, where the look-up puts its values.
    const auto campo = [&d](const char* nome) { return d.qryEntidade.FieldByName(QString::fromLatin1(nome)).AsString(); };
    EXPECT_EQ(campo("NOME"), QStringLiteral("DISTRIBUIDORA VALE VERDE S.A."));
    EXPECT_EQ(campo("ENDERECO"), QStringLiteral("RUA NOVA"));
    EXPECT_EQ(campo("CEP"), QStringLiteral("13010-111"));
    EXPECT_EQ(campo("UF"), uf) << "an empty state keeps the field's";
    EXPECT_EQ(campo("CODIGO_CNAE"), QStringLiteral("4639701"));
    // Simples Nacional together with situation 1 sets the flag; the second answer below has the
    // regime but situation 0 and clears it.
    EXPECT_EQ(campo("SIMPLES_NACIONAL"), QStringLiteral("1"));

    // Declined: only the CNAE and the Simples flag were written.
    run(QStringLiteral("DELETE FROM ZELVA.CACHE_CADASTRO;")
        + guardaResposta(cnpj, uf, QStringLiteral("<cSit>0</cSit><xNome>OUTRO NOME</xNome><xRegApur>SIMPLES</xRegApur><CNAE>1</CNAE>")));
    // This answer has no address, so the question shrinks to the name.
    responder.expectMessage(QStringLiteral("Atualizar Dados?\nNome: OUTRO NOME"), mrNo);
    d.SpeedButton1Click();
    EXPECT_EQ(campo("NOME"), QStringLiteral("DISTRIBUIDORA VALE VERDE S.A."));
    EXPECT_EQ(campo("CODIGO_CNAE"), QStringLiteral("1"));
    EXPECT_EQ(campo("SIMPLES_NACIONAL"), QStringLiteral("0")) << "Simples with the situation 0 is no Simples";
}

TEST_F(Atividade, AFailedPartialUpdateChangesNothingAndSaysSo)
{
    // With the cache emptied by kUsuarios and MENSAGEIRO set to N, the look-up has no answer to
    // offer.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET MENSAGEIRO = 'N';"
                       "UPDATE ZELVA_VEN.ENTIDADE SET CODIGO_CNAE = NULL WHERE CODIGO_ENTIDADE = 1001;"));
    TF_Entidade2_Detalhe& d = abre(1001);
    const QString nome = d.qryEntidade.FieldByName(QStringLiteral("NOME")).AsString();
    responder.expectMessage(QStringLiteral("A consulta não retonou os dados, favor inserir manualmente!"));
    d.SpeedButton1Click();
    EXPECT_EQ(d.qryEntidade.FieldByName(QStringLiteral("NOME")).AsString(), nome);
    EXPECT_FALSE(d.pnlConsultaSefaz->isVisible());
}

// Follows one customer through three look-ups: situation 1 adds an occurrence, situation 2 adds an
// occurrence and a block, and a failed one adds neither.
TEST_F(Atividade, ACustomersConsultationIsRecordedAndAnInactiveTaxpayerBlocked)
{
    const QString cnpj = QStringLiteral("11.444.777/0001-61");
    TF_Entidade2_Detalhe& d = abre(1001);
    const auto conta = [this](const char* tabela) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_CLIENTE = 1001").arg(QString::fromLatin1(tabela)));
    };
    // The counts are taken first and the checks compare differences, so rows already there for
    // customer 1001 do no harm.
    const QString ocorrencias = conta("ZELVA_FIN.OCORRENCIA_CLIENTE");
    const QString bloqueios = conta("ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE");

    run(guardaResposta(cnpj, QStringLiteral("SP"), QStringLiteral("<cSit>1</cSit><xNome>ATIVA</xNome>")));
    d.ConsultarDadosSefaz(cnpj, QStringLiteral("SP"), 1001, 1001, TF_Entidade2_Detalhe::Consulta);
    EXPECT_EQ(conta("ZELVA_FIN.OCORRENCIA_CLIENTE").toInt(), ocorrencias.toInt() + 1);
    EXPECT_EQ(conta("ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE"), bloqueios) << "an active taxpayer is not blocked";
    // The file name is built from the bare digits of the CNPJ and the day: 11.444.777/0001-61
    // gives 11444777000161, then ddMMyyyy and .xml.
    EXPECT_EQ(value("SELECT TIPO_CONSULTA || '|' || TIPO_OCORRENCIA || '|' || HISTORICO || '|' || NOME_ARQUIVO || '|' || USUARIO"
                    " FROM ZELVA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 1001 AND HISTORICO = 'Consulta Automática Sefaz'"),
              QStringLiteral("Z|0|Consulta Automática Sefaz|11444777000161") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))
                  + QStringLiteral(".xml|ZELVA"));
    // The answer itself is kept with the occurrence, not just the fact that it was asked for.
    EXPECT_TRUE(value("SELECT ARQUIVO FROM ZELVA_FIN.OCORRENCIA_CLIENTE WHERE HISTORICO = 'Consulta Automática Sefaz'").contains(QStringLiteral("<xNome>ATIVA")));

    // Right after, the same CNPJ is asked again: the registry now says 2.
    run(QStringLiteral("DELETE FROM ZELVA.CACHE_CADASTRO;")
        + guardaResposta(cnpj, QStringLiteral("SP"), QStringLiteral("<cSit>2</cSit><xNome>SUSPENSA</xNome>")));
    d.ConsultarDadosSefaz(cnpj, QStringLiteral("SP"), 1001, 1001, TF_Entidade2_Detalhe::Consulta);
    EXPECT_EQ(conta("ZELVA_FIN.OCORRENCIA_CLIENTE").toInt(), ocorrencias.toInt() + 2);
    EXPECT_EQ(conta("ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE").toInt(), bloqueios.toInt() + 1);
    EXPECT_EQ(value("SELECT MOTIVO || '|' || TIPO || '|' || TIPO_MOTIVO FROM ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE"
                    " WHERE CODIGO_CLIENTE = 1001 AND TIPO_MOTIVO = 7"),
              QStringLiteral("NEGATIVADO - INATIVO NA SEFAZ|B|7"));

    // A failed look-up writes nothing.
    run(QStringLiteral("DELETE FROM ZELVA.CACHE_CADASTRO; UPDATE ZELVA_NFE.PARAMETROS SET MENSAGEIRO = 'N';"));
    // The total stays at two more than at the start, one for each of the look-ups that succeeded.
    d.ConsultarDadosSefaz(cnpj, QStringLiteral("SP"), 1001, 1001, TF_Entidade2_Detalhe::Consulta);
    EXPECT_EQ(conta("ZELVA_FIN.OCORRENCIA_CLIENTE").toInt(), ocorrencias.toInt() + 2);
}

TEST_F(Atividade, ANewCompanyIsFilledFromTheRegistryOrLeftOpen)
{
    const QString cnpj = QStringLiteral("11.444.777/0001-61");
    run(guardaResposta(cnpj, QStringLiteral("SP"),
                       QStringLiteral("<cSit>0</cSit><xNome>NOVA EMPRESA LTDA</xNome><xFant>NOVA</xFant><IE>244123456119</IE>"
                                      "<UF>SP</UF><xRegApur>Simples Nacional</xRegApur><CNAE>4639701</CNAE>")));
    TF_Entidade2_Detalhe& d = novo();
    // d.F_SEFAZ is read inside the lambda, when the form is open. The state is chosen first
    // because the call below passes none, and it has to be SP to match the stored answer.
    responder.expectForm(QStringLiteral("F_SEFAZ"), [&d](QDialog&) {
        d.F_SEFAZ->CB_UF->setCurrentText(QStringLiteral("SP"));
        d.F_SEFAZ->B_Prosseguir->click();
        d.F_SEFAZ->B_Confirmar->click();
        return mrOk;
    });
    // Both codes are 0 because the new entity has no row yet.
    d.ConsultarDadosSefaz(cnpj, QString(), 0, 0, TF_Entidade2_Detalhe::Cadastro);
    EXPECT_EQ(campo("NOME").AsString(), QStringLiteral("NOVA EMPRESA LTDA"));
    EXPECT_EQ(campo("RG_INSCRICAO").AsString(), QStringLiteral("244123456119"));
    EXPECT_EQ(campo("CODIGO_CNAE").AsString(), QStringLiteral("4639701"));
    EXPECT_EQ(campo("SIMPLES_NACIONAL").AsInteger(), 0) << "Simples with the situation 0";
    // Once the answer is confirmed, the document and the legal form are locked, as they belong to
    // the data just taken over.
    EXPECT_TRUE(d.dbeCpfCnpj->isReadOnly());
    EXPECT_FALSE(d.dbrgFormaJuridica->isEnabled());

    // A look-up the user leaves unconfirmed opens the document again.
    responder.expectForm(QStringLiteral("F_SEFAZ"), mrCancel);
    // The answer is still in the cache, so it is the cancelled form and not a missing answer that
    // leads to the unlocking.
    d.ConsultarDadosSefaz(cnpj, QString(), 0, 0, TF_Entidade2_Detalhe::Cadastro);
    EXPECT_FALSE(d.dbeCpfCnpj->isReadOnly());
    EXPECT_TRUE(d.dbrgFormaJuridica->isEnabled());
}

// Leaving the document of a new company asks the registry once per CNPJ,
// when the company's sales parameters say so.
TEST_F(Atividade, ANewCompanysDocumentIsLookedUpOnceWhenTheParametersAsk)
{
    const QString cnpj = QStringLiteral("11.444.777/0001-61");
    run(guardaResposta(cnpj, QStringLiteral("SP"), QStringLiteral("<cSit>1</cSit><xNome>DO REGISTRO LTDA</xNome><UF>SP</UF>"
                                                                  "<CNPJ>11444777000161</CNPJ>"))
        + QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET CONSULTAR_SEFAZ_CADASTRO = 1 WHERE CODIGO_EMPRESA = 1;"));
    TF_Entidade2_Detalhe& d = novo();
    poe("CPF_CNPJ", cnpj);
    responder.expectForm(QStringLiteral("F_SEFAZ"), [&d](QDialog&) {
        d.F_SEFAZ->CB_UF->setCurrentText(QStringLiteral("SP"));
        d.F_SEFAZ->B_Prosseguir->click();
        d.F_SEFAZ->B_Confirmar->click();
        return mrOk;
    });
    // Calls the exit handler directly, as leaving the field would.
    d.dbeCpfCnpjExit(d.dbeCpfCnpj);
    EXPECT_EQ(campo("NOME").AsString(), QStringLiteral("DO REGISTRO LTDA"));
    // Another field changes between the two exits, so the second one finds an altered row but the
    // same CNPJ.
    poe("CONTATO", QStringLiteral("Joana"));
    d.dbeCpfCnpjExit(d.dbeCpfCnpj);  // the same CNPJ: no second form

    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET CONSULTAR_SEFAZ_CADASTRO = 0 WHERE CODIGO_EMPRESA = 1;"));
    // A different CNPJ, so that the once-per-CNPJ rule cannot be what keeps the form away; the
    // parameter set to 0 while the detail is open must do it.
    poe("CPF_CNPJ", QStringLiteral("11.222.333/0001-81"));
    d.dbeCpfCnpjExit(d.dbeCpfCnpj);  // not asked for: no form
}

TEST_F(Atividade, AnInitialCreditRequestIsPending)
{
    TF_Entidade2_Detalhe& d = abre(1001);
    TQuery cliente(QStringLiteral("Data_Base"));
    // A single row from DUAL supplies the customer's code and limit, so the request can be checked
    // without preparing a customer.
    cliente.SQL.Add(QStringLiteral("SELECT 1001 CODIGO_CLIENTE, 2500.5 LIMITE_CREDITO_AJUSTADO FROM DUAL"));
    cliente.Open();
    d.InsereLimiteCredito(cliente);
    // The request is stored with situation P and the limit unchanged, 2500.5, under the session's
    // user.
    EXPECT_EQ(value("SELECT VALOR_SOLICITADO || '|' || SITUACAO || '|' || MOTIVO || '|' || USUARIO"
                    " FROM ZELVA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE = 1001 AND MOTIVO = 'LIMITE DE CRÉDITO INICIAL'"),
              QStringLiteral("2500.5|P|LIMITE DE CRÉDITO INICIAL|ZELVA"));
}

TEST_F(Atividade, TheCreditAnalysisViewOnlyLeaves)
{
    // Repeats the steps of abre by hand because the flag has to be set after PreparaDetalhe and
    // before show.
    detalhe = std::make_unique<TF_Entidade2_Detalhe>();
    F_Entidade2_Detalhe = detalhe.get();
    detalhe->PreparaDetalhe(idDe(1001), false);
    detalhe->situacao = QStringLiteral("A");
    detalhe->FlagAnaliseCreditoDetalhes = true;
    detalhe->show();
    for (QWidget* pagina : {detalhe->tsDados, detalhe->tsEmail, detalhe->tsTelefones})
        EXPECT_FALSE(pagina->isEnabled()) << pagina->objectName().toStdString();
    for (QToolButton* b : {detalhe->B_Novo, detalhe->B_Grava, detalhe->B_Historico, detalhe->B_Bloquear})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The menu entries have to follow their buttons, or a new entity or a save could still be
    // started from the menu.
    EXPECT_FALSE(detalhe->Novo1->isEnabled());
    EXPECT_FALSE(detalhe->Grava1->isEnabled());
    EXPECT_TRUE(detalhe->B_Sair->isEnabled());
}

}  // namespace
}  // namespace zelva::test
