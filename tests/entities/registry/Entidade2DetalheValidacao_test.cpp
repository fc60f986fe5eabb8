/*
 * Drives the entity detail form the way a user does, by field changes, exits and saves, and checks
 * the message shown, whether the action goes through and what the row holds afterwards. A test
 * first writes the settings it needs with run(), then opens a stored entity with abre() or a new
 * one with novo(), and changes fields with poe(); a stored entity needs edita() before the first
 * change. Each message is registered with responder before the call that raises it, because the
 * form asks for its answer during that call. A refusal shows up as EAbort, or as a plain false
 * from the duplicate check.
 */
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "entities/registry/DetalheFixture.h"
#include "entities/registry/U_CEP.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"

namespace zelva::test {
namespace {

using Validacao = DetalheTeste;

constexpr const char* kEnderecoCurto =
    "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! ";

// One post of a changed entity: the configuration, the entity and its
// change, the message the checks give (none: posted), then what the row
// holds.
struct CasoPost {
    // Goes into the trace, so a failure inside posta() names its case.
    const char* nome;
    // nullptr leaves the settings as the loop's reset wrote them.
    const char* configuracao;
    int codigo;
    std::function<void(DetalheTeste&)> muda;
    const char* mensagem;  // nullptr: accepted without a word
    // Independent of mensagem: a wrong document kept as temporary gives its message and is posted
    // all the same.
    bool aceito;
    // nullptr skips the look at the row.
    const char* coluna;    // of the row afterwards
    // The text "null" stands for a null field, which AsString() alone could not tell from an empty
    // one.
    const char* valor;
};

// Republishes poe as public, because the changes in the table are lambdas outside the class and
// reach it through a cast.
class ValidacaoPost : public DetalheTeste {
public:
    using DetalheTeste::poe;

    // Takes one case from its settings to the closed form. The settings are written before the
    // form opens, so they hold whether the form reads them on opening or at the post.
    void posta(const CasoPost& c)
    {
        SCOPED_TRACE(c.nome);
        if (c.configuracao)
            run(QString::fromLatin1(c.configuracao));
        TF_Entidade2_Detalhe& d = abre(c.codigo);
        edita();
        c.muda(*this);
        if (c.mensagem)
            responder.expectMessage(QString::fromUtf8(c.mensagem));
        if (c.aceito)
            EXPECT_NO_THROW(d.qryEntidade.Post());
        else
            EXPECT_THROW(d.qryEntidade.Post(), EAbort);
        // An accepted post returns the dataset to browsing; a refused one must leave it out of
        // dsBrowse, with the user's change still pending.
        EXPECT_EQ(d.qryEntidade.State() == dsBrowse, c.aceito);
        if (c.coluna) {
            EXPECT_EQ(campo(c.coluna).IsNull() ? QStringLiteral("null") : campo(c.coluna).AsString(),
                      QString::fromUtf8(c.valor));
        }
        // Asked inside the trace and once per case, so that a message that did not come is
        // reported under the case that expected it.
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
        // Drops the form before the next case opens its own, so a change left pending by a refused
        // post is not carried over. The reference d is not to be used after this.
        detalhe.reset();
    }
};

// The cases share one fixture. The loop puts back the settings but not the entities, so mind what
// an accepted case may leave on 1001 or 1006 when adding or moving cases.
TEST_F(ValidacaoPost, TheChecksBeforePost)
{
    // Makes a change that writes one field. The pointers are captured by value and point to
    // literals, so they outlive the call; the cast holds because posta() passes its own object.
    const auto texto = [](const char* campo, const char* valor) {
        return [=](DetalheTeste& t) { static_cast<ValidacaoPost&>(t).poe(campo, QString::fromUtf8(valor)); };
    };
    // The two settings differ in the temporary control alone. With 0 an invalid document stops the
    // post; with 1 the same message appears, the row is posted and DOCUMENTO_TEMPORARIO becomes 1.
    const char* validaDocumento = "UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 1, UTILIZA_CONTROLE_CNPJ_TEMP = 0";
    const char* comTemporario = "UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 1, UTILIZA_CONTROLE_CNPJ_TEMP = 1";
    // The address rule counts what is left without dots and blanks: "R. 1 A" leaves R1A, three
    // characters, and is refused, while "R. 15 A" leaves R15A, four, and passes. The last three
    // cases change an unrelated field to show that the post itself fills ID_PAIS from the
    // company's country: 55 gives 1, 5860 gives 2 and 639 leaves it null.
    const CasoPost casos[] = {
        {"an invalid CNPJ", validaDocumento, 1001, texto("CPF_CNPJ", "99.999.999/9999-99"), "CNPJ inválido! ", false,
         "DOCUMENTO_TEMPORARIO", "0"},
        {"an invalid CNPJ kept as temporary", comTemporario, 1001, texto("CPF_CNPJ", "99.999.999/9999-99"),
         "CNPJ inválido! ", true, "DOCUMENTO_TEMPORARIO", "1"},
        {"a valid CNPJ", validaDocumento, 1001, texto("CPF_CNPJ", "11.444.777/0001-61"), nullptr, true, "CPF_CNPJ",
         "11.444.777/0001-61"},
        {"eleven equal digits, never temporary", comTemporario, 1006, texto("CPF_CNPJ", "00000000000"), "CPF inválido !",
         false, "DOCUMENTO_TEMPORARIO", "0"},
        {"a wrong CPF kept as temporary", comTemporario, 1006, texto("CPF_CNPJ", "987.654.321-01"), "CPF inválido !", true,
         "DOCUMENTO_TEMPORARIO", "1"},
        {"an address of dots and blanks", nullptr, 1001, texto("ENDERECO", ". . ..  ."), kEnderecoCurto,
         false, nullptr, nullptr},
        {"an address of three characters", nullptr, 1001, texto("ENDERECO", "R. 1 A"), kEnderecoCurto,
         false, nullptr, nullptr},
        {"an address of four characters", nullptr, 1001, texto("ENDERECO", "R. 15 A"), nullptr, true, "ENDERECO", "R. 15 A"},
        {"no number", nullptr, 1001, texto("NUMERO", " "), "O Campo Número não pode ser nulo! ", false, nullptr, nullptr},
        {"no district", nullptr, 1001, texto("BAIRRO", ""), "O Campo Bairro não pode ser nulo! ", false, nullptr, nullptr},
        {"a blank CEP", nullptr, 1001, texto("CEP", " "), "O Campo CEP não pode ser nulo! ", false, nullptr, nullptr},
        {"a person without RG number", nullptr, 1006, texto("NUMERO_RG", ""),
         "Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! ", false, nullptr, nullptr},
        {"an invalid e-mail", nullptr, 1001, texto("E_MAIL", "contato@"), "Atenção! Este email é inválido! Por favor verifique!",
         false, nullptr, nullptr},
        {"the empty e-mail", nullptr, 1001, texto("E_MAIL", ""), nullptr, true, "E_MAIL", "null"},
        {"a mandatory phone left empty", "UPDATE ZELVA.CONFIG_ZELVA SET OBRIGATORIEDADE_TELEFONE = 1", 1001, texto("FONE", ""),
         "É necessário informar o Telefone, por favor verifique! ", false, nullptr, nullptr},
        {"a phone of seven digits", nullptr, 1001, texto("FONE", "3232450"), "Campo Telefone, obrigatório ter no mínimo 8 dígitos!",
         false, nullptr, nullptr},
        {"a fax of equal digits", nullptr, 1001, texto("FAX", "3333-3333"), "Número de FAX Inválido!", false, nullptr, nullptr},
        {"a company in Brazil sets its country", nullptr, 1001, texto("FANTASIA", "VV"), nullptr, true, "ID_PAIS", "1"},
        {"a company in Paraguay sets its country", "UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 5860", 1001,
         texto("FANTASIA", "VV"), nullptr, true, "ID_PAIS", "2"},
        {"a company elsewhere keeps no country", "UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 639", 1001,
         texto("FANTASIA", "VV"), nullptr, true, "ID_PAIS", "null"},
    };
    for (const CasoPost& c : casos) {
        // Undoes the settings of the case before. Without it the document check switched on by the
        // first cases, or the mandatory phone, would still apply to later ones.
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 0, UTILIZA_CONTROLE_CNPJ_TEMP = 0,"
                           " OBRIGATORIEDADE_TELEFONE = 0, CODIGO_PAIS_EMPRESA = 55"));
        posta(c);
    }
}

// A temporary document is not checked again at the next saves.
TEST_F(Validacao, ATemporaryDocumentSkipsTheCheckLater)
{
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 1, UTILIZA_CONTROLE_CNPJ_TEMP = 1"));
    TF_Entidade2_Detalhe& d = abre(1001);
    edita();
    poe("CPF_CNPJ", QStringLiteral("99.999.999/9999-99"));
    // One message is registered for two saves: the first save warns and marks the row, the second
    // has to pass in silence although the CNPJ is still invalid.
    responder.expectMessage(QStringLiteral("CNPJ inválido! "));
    ASSERT_TRUE(d.GravaDadosEntidade());
    edita();
    poe("FANTASIA", QStringLiteral("Outra"));
    EXPECT_TRUE(d.GravaDadosEntidade());
    // Reads flag and name in one text from the table, not from the form: "1" followed by "Outra"
    // proves that the second save was stored and the mark survived it.
    EXPECT_EQ(value("SELECT DOCUMENTO_TEMPORARIO || NOME_FANTASIA FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001"),
              QStringLiteral("1Outra"));
}

// Eleven equal digits are refused at every save, however often it is tried.
TEST_F(Validacao, ElevenEqualDigitsAreRefusedAgainAtTheNextSave)
{
    // The temporary control is on, which would let another wrong CPF through; this one must be
    // refused even so.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 1, UTILIZA_CONTROLE_CNPJ_TEMP = 1"));
    TF_Entidade2_Detalhe& d = abre(1006);
    edita();
    poe("CPF_CNPJ", QStringLiteral("00000000000"));
    for (int vez = 0; vez < 2; ++vez) {
        // Registered anew in each round, since each attempt has to give the message again.
        responder.expectMessage(QStringLiteral("CPF inválido !"));
        EXPECT_THROW((void)d.GravaDadosEntidade(), EAbort) << vez;
    }
    // Neither attempt reached the table: the stored CPF is still the old one.
    EXPECT_EQ(value("SELECT CNPJ_CPF FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1006"), QStringLiteral("987.654.321-00"));
}

TEST_F(Validacao, AForeignNewRowTakesItsCodeAsDocument)
{
    TF_Entidade2_Detalhe& d = novo();
    poe("TIPO_ENTIDADE", QStringLiteral("E"));
    // Writing the field does not stand in for the click, so the handler that fills the document,
    // registration and CEP is called by hand.
    d.dbrgFormaJuridicaClick();
    EXPECT_EQ(campo("CPF_CNPJ").AsString(), campo("CODIGO_ENTIDADE").AsString());
    EXPECT_EQ(campo("RG_INSCRICAO").AsString(), QStringLiteral("ISENTO"));
    EXPECT_EQ(campo("CEP").AsString(), QStringLiteral("00000-000"));
    EXPECT_FALSE(d.dbeCep->isEnabled());
    EXPECT_EQ(d.lblCpfCnpj->text(), QStringLiteral("NºDocumento"));
    EXPECT_TRUE(campo("CODIGO_PAIS").IsNull()) << "a foreign party's country is chosen";
}

TEST_F(Validacao, TheLegalFormSetsLabelsAndMasks)
{
    // A new row starts as a company of country 55, before any click; the second half switches it
    // to a person.
    TF_Entidade2_Detalhe& d = novo();
    EXPECT_EQ(d.lblNome->text(), QStringLiteral("Razão Social"));
    EXPECT_EQ(d.lblCpfCnpj->text(), QStringLiteral("CNPJ"));
    EXPECT_EQ(d.dbeCpfCnpj->EditMask(), QStringLiteral("99.999.999/9999-99;_"));
    EXPECT_EQ(campo("CODIGO_PAIS").AsInteger(), 55);
    poe("TIPO_ENTIDADE", QStringLiteral("F"));
    d.dbrgFormaJuridicaClick();
    EXPECT_EQ(d.lblNome->text(), QStringLiteral("Nome"));
    EXPECT_EQ(d.lblCpfCnpj->text(), QStringLiteral("CPF"));
    EXPECT_EQ(d.dbeCpfCnpj->EditMask(), QStringLiteral("999.999.999-99;_"));
    EXPECT_EQ(campo("RG_INSCRICAO").AsString(), QStringLiteral("ISENTO"));
    // isVisibleTo() asks whether the field would show if the form did, so the check does not
    // depend on the form being on screen.
    EXPECT_TRUE(d.dbeNumeroRg->isVisibleTo(&d));
}

TEST_F(Validacao, TheCepExitTellsAnUnreachableService)
{
    // The server takes the connection and hangs up without a reply. It is declared before the two
    // scopes, so it outlives them.
    FakeHttpServer server{FakeHttpServer::Tls::On};
    EnvScope host{"ZELVA_CEP_HOST", server.url(QString()).toUtf8()};
    EnvScope ca{"ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit()};
    server.respondWith([](const FakeHttpServer::Request&) {
        FakeHttpServer::Reply r;
        r.hangUp = true;
        return r;
    });
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET UTILIZA_WEBSERVICE_CEP = 1"));
    TF_Entidade2_Detalhe& d = abre(1001);
    // focusWidget() gives nothing without an active window, and the last check needs it.
    QApplication::setActiveWindow(&d);
    edita();
    poe("CEP", QStringLiteral("13015-904"));
    responder.expectMessage(QStringLiteral("Falha na Comunicação!"));
    EXPECT_THROW(d.dbeCepExit(d.dbeCep), EAbort);
    EXPECT_EQ(QApplication::focusWidget(), d.dbeCep);
}

TEST_F(Validacao, TheCepExitFillsTheAddressFromTheOwnTable)
{
    TF_Entidade2_Detalhe& d = novo();
    poe("CEP", QStringLiteral("30130-010"));
    d.dbeCepExit(d.dbeCep);
    EXPECT_EQ(campo("ENDERECO").AsString(), QStringLiteral("Avenida Afonso Pena"));
    EXPECT_EQ(campo("CIDADE").AsString() + u'/' + campo("UF").AsString(), QStringLiteral("Belo Horizonte/MG"));

    // An unknown CEP gives two messages in this order, and the exit then returns normally, unlike
    // the failed connection, which raises EAbort.
    poe("CEP", QStringLiteral("55555-555"));
    responder.expectMessage(QStringLiteral("O CEP 55555-555 não está cadastrado."), mrOk, QStringLiteral("Mensagem"));
    responder.expectMessage(QStringLiteral("CEP Inválido!!"));
    d.dbeCepExit(d.dbeCep);
}

// The exit check compares documents by their digits and, for persons, the
// state registration too; the save's check compares the stored texts.
TEST_F(Validacao, TheSameCpfWithAnotherRegistrationPassesTheExitNotTheSave)
{
    TF_Entidade2_Detalhe& d = abre(1006);
    edita();
    // 1004 holds the same CPF, but with another registration, which is enough for the exit to let
    // it pass.
    poe("RG_INSCRICAO", QStringLiteral("MG-12.345"));
    poe("CPF_CNPJ", QStringLiteral("314.159.265-90"));
    EXPECT_NO_THROW(d.dbeCpfCnpjExit(d.dbeCpfCnpj));
    responder.expectMessage(
        QStringLiteral("A entidade \"CARLOS ALBERTO DA SILVA\" (código 1004) já possui o CPF/CNPJ \"314.159.265-90\"."),
        mrOk, QStringLiteral("Mensagem"));
    // Returns false when it does find another holder, after naming that entity.
    EXPECT_FALSE(d.VerificaCPFCNPJDuplicado());

    poe("RG_INSCRICAO", QStringLiteral("ISENTO"));
    responder.expectMessage(QStringLiteral("Este CPF com a Inscrição Estadual \"ISENTO\" já existe!"));
    EXPECT_THROW(d.dbeCpfCnpjExit(d.dbeCpfCnpj), EAbort);
}

TEST_F(Validacao, ADuplicateOfAnInactiveEntitySaysSo)
{
    TF_Entidade2_Detalhe& d = novo();
    poe("TIPO_ENTIDADE", QStringLiteral("F"));
    d.dbrgFormaJuridicaClick();
    // Written after the click, because choosing a person sets the registration to ISENTO.
    poe("RG_INSCRICAO", QStringLiteral("MG-11.222.333"));
    // Gives the inactive entity the same registration as the new row. For persons the exit
    // compares both values, so an equal CPF alone would not be reported.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET RG_INSCRICAO = 'MG-11.222.333' WHERE CODIGO_ENTIDADE = 1002"));
    poe("CPF_CNPJ", value("SELECT CNPJ_CPF FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1002"));
    responder.expectMessage(QStringLiteral("Este CPF com a Inscrição Estadual \"MG-11.222.333\" já está cadastrado e a Entidade "
                                           "encontra-se Inativa, por favor verifique!"));
    EXPECT_THROW(d.dbeCpfCnpjExit(d.dbeCpfCnpj), EAbort);
}

}  // namespace
}  // namespace zelva::test
