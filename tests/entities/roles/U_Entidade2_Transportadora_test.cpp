/*
 * Drives the carrier form and its insurer and series dialogs through their handlers, against demo
 * data in a database and, for the freight card, a local HTTPS server. Tests usually open the form
 * with transportadora(), set dataset fields through campo(), call the handler a user's action
 * would start, and then compare fields, controls or rows read back by SQL. Message boxes and modal
 * forms are answered by `responder`, so an expectation has to be queued before the call that
 * raises it. The search forms are reached through global pointers, which the tests that need them
 * set and clear around their own local instance. The insurance and card tests extend the common
 * fixture with their own helpers.
 */
#include "entities/roles/U_Entidade2_Transportadora.h"

#include <QApplication>
#include <QTest>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QXmlStreamReader>

#include "entities/registry/DetalheFixture.h"
#include "entities/roles/TransportadoraRegras.h"
#include "entities/roles/U_Entidade2_Transportadora_Seguro.h"
#include "entities/roles/U_Entidade2_Transportadora_Serie.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/ui/AmountEdit.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/DemoEntities.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"

namespace zelva::test {
namespace {

// The carrier issuing CT-e and MDF-e, the "Carta Frete" company, the
// "CIOT Automático" person with a card, and an entity without the role.
constexpr int kRotaCerta = 7401;
// The scenario SQL below repeats 7402 and 7403 as literals, and one later test repeats 7401, so
// changing a code here means changing it there as well.
constexpr int kValeDoSol = 7402;
constexpr int kAntonio = 7403;

// The tests' user may change insurers; Antônio and Vale do Sol have the
// employee data and card the registration sends.
constexpr const char* kCenario = R"(
UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_ALTERAR_DADOS_SEGURO = 1 WHERE USERNAME = 'ZELVA';
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, UF_EMISSAO_RG, DATA_EMISSAO_RG, SEXO)
    SELECT 7403, NOME, NULL, ID_ENTIDADE, 'MG', TO_DATE('02/04/1998', 'DD/MM/YYYY'), 'M'
      FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE IN (7403);
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, UF_EMISSAO_RG, DATA_EMISSAO_RG, SEXO)
    SELECT 7402, NOME, NULL, ID_ENTIDADE, 'GO', TO_DATE('10/10/2005', 'DD/MM/YYYY'), 'F'
      FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE IN (7402);
UPDATE ZELVA_VEN.TRANSPORTADORA SET NUMERO_CARTAO = '6048 1500 0099', PORTADOR_NOME = 'MARIA PORTADORA',
       PORTADOR_CPF = '111.444.777-35', PORTADOR_RG = 'GO-55.666', PORTADOR_DATA_NASCIMENTO = TO_DATE('03/03/1983', 'DD/MM/YYYY'),
       RESIDE_DESDE = TO_DATE('15/08/2019', 'DD/MM/YYYY'), TIPO_PROPRIEDADE = 2, OPERADORA_CELULAR = 1
 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 7402);
)";

// Builds the service's answer with one `fields` element per value, keyed by position: {"0",
// "Parcial"} becomes k0 = 0 and k1 = Parcial. The values go in unescaped, so callers must pass
// text without `<` or `&`.
QByteArray respostaSoap(const QStringList& valores)
{
    QByteArray corpo =
        "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
        "<ns2:executeResponse xmlns:ns2=\"http://ns.teste/\"><return>";
    for (int i = 0; i < valores.size(); ++i)
        corpo += "<fields><key>k" + QByteArray::number(i) + "</key><value>" + valores[i].toUtf8() + "</value></fields>";
    return corpo + "</return></ns2:executeResponse></S:Body></S:Envelope>";
}

// The pairs one request carried, in order.
std::vector<std::pair<QString, QString>> paresEnviados(const QByteArray& corpo)
{
    // Malformed XML ends the loop too, because atEnd() turns true on a parse error; the pairs read
    // up to that point are returned.
    std::vector<std::pair<QString, QString>> pares;
    QXmlStreamReader xml(corpo);
    while (!xml.atEnd()) {
        // Everything that is not the start of a `fields` element is passed over, so the envelope
        // and its wrappers do not matter. name() is the local name, without any namespace prefix.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"fields")
            continue;
        std::pair<QString, QString> par;
        // readNextStartElement() returns false at the closing tag of `fields`, which ends this
        // pair. readElementText() consumes the child up to its own end, so the next turn lands on
        // its sibling; key and value may come in either order.
        while (xml.readNextStartElement())
            (xml.name() == u"key" ? par.first : par.second) = xml.readElementText();
        pares.push_back(par);
    }
    return pares;
}

// Returns the first value sent under the key; a repeated key would show its earliest occurrence.
QString valorDe(const std::vector<std::pair<QString, QString>>& pares, const char* chave)
{
    for (const auto& [k, v] : pares)
        if (k == QLatin1String(chave))
            return v;
    // A marker instead of an empty string, so that a test can tell a pair that was not sent from
    // one sent with an empty value.
    return QStringLiteral("<ausente>");
}

// Keeps one form at a time. The helpers work on whichever form transportadora() opened last, and a
// reference returned by an earlier call is dangling once it is called again.
class Transportadora : public DetalheTeste {
protected:
    Transportadora() : DetalheTeste(QString::fromUtf8(kCenario)) {}

    // Opens the form on the entity with this code and returns it ready for use. Calling it a
    // second time in a test is how saved data is read back through a fresh form.
    TF_Entidade2_Transportadora& transportadora(int codigo)
    {
        // The old form has to go first: assigning the result of make_unique would otherwise build
        // the new form while the previous one still existed.
        form.reset();
        abre(codigo);
        form = std::make_unique<TF_Entidade2_Transportadora>();
        // Called by hand because the window itself is not shown here; a test that needs real
        // keyboard focus calls show() on its own.
        form->FormShow();
        return *form;
    }
    TField& campo(const char* nome) { return form->QryTransportadora.FieldByName(QString::fromLatin1(nome)); }
    // Enters edit mode only from browse, so it can be called again after a refused save or inside
    // a loop without disturbing a record that is already being edited or inserted.
    void edita()
    {
        if (form->QryTransportadora.State() == dsBrowse)
            form->QryTransportadora.Edit();
    }
    // Reads the stored row rather than the form's dataset, so it proves what was written. The
    // column text goes into the SELECT as it stands, which lets callers pass a whole expression
    // such as "SERIE_TRANSPORTE || '/' || SERIE_TRANSPORTE_FORA_ESTADO".
    QString daTransportadora(int codigo, const char* coluna)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(idDe(codigo)));
    }
    // The save that the user's "Grava" starts, refused with the message.
    void gravaRecusada(const QString& mensagem)
    {
        responder.expectMessage(mensagem);
        EXPECT_THROW(form->B_GravaClick(), EAbort);
        // The record must still be open for editing after the refusal. The tests rely on it: they
        // correct the field and save again on the same form.
        EXPECT_NE(form->QryTransportadora.State(), dsBrowse);
    }
    // The form holds its datasets as members, so it is destroyed before the base class's teardown
    // runs.
    void TearDown() override
    {
        form.reset();
        DetalheTeste::TearDown();
    }
    std::unique_ptr<TF_Entidade2_Transportadora> form;
};

// A new carrier takes its key from the sequence and starts with the
// subcontract notes accepted, the discount by loading list, no carrier type
// chosen and every switch off.
TEST_F(Transportadora, NewCarrierDefaults)
{
    TF_Entidade2_Transportadora& t = transportadora(kSemPapel);
    EXPECT_TRUE(t.QryTransportadora.IsEmpty());
    // No field is touched before saving, so the values read below come from the form's own
    // defaults and from the entity.
    t.B_GravaClick();
    EXPECT_EQ(t.result(), mrOk);
    // The string reads in column order: 1, then R, then NS, then four switches at 0, then the
    // entity's name.
    EXPECT_EQ(
        value(QStringLiteral("SELECT ACEITA_OBS_SUBCONTRATO || FORMA_DESCONTO || TIPO_TRANSPORTADOR || GERA_CTRC ||"
                             " SUBCONTRATADO || GERAR_CONHECIMENTO_TRANSPORTE || MDFE_GERAR || RAZAO_SOCIAL"
                             " FROM ZELVA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = %1")
                  .arg(idDe(kSemPapel))),
        QStringLiteral("1RNS0000MARIA APARECIDA SILVA SANTOS"));
    // A count of 1 shows two things at once: the key was filled in, and no other carrier holds the
    // same one.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = %1")
                        .arg(daTransportadora(kSemPapel, "SEQUENCIAL_TRANSPORTADORA"))),
              QStringLiteral("1"));
}

// The plate takes the Mercosul mask for a Brazilian entity, the old one for
// any other.
TEST_F(Transportadora, PlateMaskFollowsTheCountry)
{
    // The masks differ after the blank: `0A00` has room for a letter in second place, as in 1D23,
    // while the other mask has three digit places there.
    EXPECT_EQ(transportadora(kRotaCerta).edtPlaca->EditMask(), MascaraEdicao(QStringLiteral(">LLL 0A00;1;_")));
    // The country changes in the table, behind the form's back, so the form has to be opened again
    // to take it up.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET ID_PAIS = 3 WHERE CODIGO_ENTIDADE = 7401;"));
    EXPECT_EQ(transportadora(kRotaCerta).edtPlaca->EditMask(), MascaraEdicao(QStringLiteral(">LLL 000;1;_")));
    // Kept without a country: the company's, Brazil.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET ID_PAIS = NULL WHERE CODIGO_ENTIDADE = 7401;"));
    EXPECT_EQ(transportadora(kRotaCerta).edtPlaca->EditMask(), MascaraEdicao(QStringLiteral(">LLL 0A00;1;_")));
}

// A Mercosul plate is typed as it reads, letters in any case, and is kept
// with the mask's blank.
TEST_F(Transportadora, AMercosulPlateIsTyped)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    t.show();
    // Focus changes and typed keys depend on an active window, so this comes before setFocus().
    QApplication::setActiveWindow(&t);
    t.edtPlaca->setFocus();
    // With the stored plate selected, the first key typed replaces it instead of being added to
    // it.
    t.edtPlaca->selectAll();
    // Seven keys give eight characters: the mask supplies the blank after the third letter and
    // raises the letters to capitals.
    QTest::keyClicks(t.edtPlaca, QStringLiteral("abc1d23"));
    EXPECT_EQ(t.edtPlaca->text(), QStringLiteral("ABC 1D23"));
    // Moving the focus away is what makes the edit hand its text to the field; the check after it
    // reads the field, not the control.
    t.edtUfPlaca->setFocus();
    EXPECT_EQ(t.QryTransportadora.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(), QStringLiteral("ABC 1D23"));
}

// Without the current company the card's calls have no contracting party:
// the form is not opened half made.
TEST_F(Transportadora, MissingCompanyRefusesToOpen)
{
    // The entity is opened without building the form, since here the constructor itself is under
    // test.
    abre(kRotaCerta);
    TQuery muda;
    // Switches the session to company 99, the one the expected message reports as missing from the
    // register.
    muda.SQL.Add(QStringLiteral("BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(99); END;"));
    muda.ExecSQL();
    responder.expectMessage(
        QStringLiteral("A empresa atual não está no cadastro de empresas: a transportadora não pode "
                       "ser aberta. Verifique a empresa selecionada."));
    EXPECT_THROW(TF_Entidade2_Transportadora(), EAbort);
    // When a constructor throws, the object's own destructor does not run, so it cannot be what
    // leaves this global null. A pointer left set here would refer to a form that does not exist.
    EXPECT_EQ(F_Entidade2_Transportadora, nullptr);
}

// Looking at the CT-e and MDF-e pages leaves the record as it was.
TEST_F(Transportadora, LookingAtThePagesChangesNothing)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    t.PageControl1->setCurrentWidget(t.tsConhecimento);
    t.PageControl1->setCurrentWidget(t.tsManifesto);
    // Showing a page may enable its controls, but it must not write to a field: that would put the
    // record into edit mode and open the save button for a user who has changed nothing.
    EXPECT_EQ(t.QryTransportadora.State(), dsBrowse);
    EXPECT_FALSE(t.B_Grava->isEnabled());
    EXPECT_TRUE(t.edtSerieTransporte->isEnabled());
    EXPECT_TRUE(t.cbTipoEmitente->isEnabled());
}

// Goes through the checks in turn on a single form: the series, the out-of-state series, then the
// tax situation. Every refusal leaves the record open, so one fault is corrected and the next one
// provoked. A series of 0 counts as not filled in.
TEST_F(Transportadora, CteChecksBeforePost)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    edita();
    campo("SERIE_TRANSPORTE").SetAsInteger(0);
    gravaRecusada(
        QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!"));
    campo("SERIE_TRANSPORTE").SetAsInteger(2);
    // The out-of-state series is tried with its switch turned on; a zero in it is then refused in
    // the same way as the main series.
    campo("UTILIZA_SERIE_TRAN_FORA_ESTADO").SetAsInteger(1);
    campo("SERIE_TRANSPORTE_FORA_ESTADO").SetAsInteger(0);
    gravaRecusada(
        QStringLiteral("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento "
                       "de Transporte!"));
    campo("SERIE_TRANSPORTE_FORA_ESTADO").SetAsInteger(4);

    // A code missing from the table is kept; an entry situation is erased.
    campo("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString(QStringLiteral("99"));
    gravaRecusada(QStringLiteral("ATENÇÃO: Situação Tributária não cadastrada!"));
    EXPECT_EQ(campo("SITUACAO_TRIBUTARIA_PIS_COFINS").AsString(), QStringLiteral("99"));
    // Code 50 exists but belongs to entries, so the refusal also empties the field, unlike the
    // unknown 99, which stays for the user to correct.
    campo("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString(QStringLiteral("50"));
    gravaRecusada(QStringLiteral("ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!"));
    EXPECT_TRUE(campo("SITUACAO_TRIBUTARIA_PIS_COFINS").IsNull());

    // The field was emptied by the last refusal, so it has to be filled again; 06 passes as an
    // exit situation and the save goes through.
    campo("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString(QStringLiteral("06"));
    t.B_GravaClick();
    EXPECT_EQ(daTransportadora(kRotaCerta, "SERIE_TRANSPORTE || '/' || SERIE_TRANSPORTE_FORA_ESTADO"),
              QStringLiteral("2/4"));
}

// Issuer type 2 has no carrier type; with MDF-e on, it needs no RNTRC while
// type 1 does.
TEST_F(Transportadora, IssuerTypeTwoResetsAndLocksTheCarrierType)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    EXPECT_TRUE(t.cbTipoTransportador->isEnabled());
    edita();
    campo("TIPO_EMITENTE").SetAsInteger(2);
    // Setting the field from code does not raise the combo's event, so the handler is called
    // directly, after the field already holds the new value.
    t.cbTipoEmitenteCloseUp();
    EXPECT_EQ(campo("TIPO_TRANSPORTADOR").AsString(), QStringLiteral("NS"));
    EXPECT_FALSE(t.cbTipoTransportador->isEnabled());

    campo("GERAR_CONHECIMENTO_TRANSPORTE").SetAsInteger(0);
    t.chkGerarConhecimentoClick();
    EXPECT_EQ(campo("RNTRC").AsString(), QStringLiteral("45110233")) << "MDF-e still needs it";
    // Emptied by the test, not by the form, to prove that the save accepts issuer type 2 without
    // an RNTRC while MDF-e is on.
    campo("RNTRC").Clear();
    t.B_GravaClick();
    // NVL turns the missing RNTRC into a dash, giving "2" + "NS" + "-".
    EXPECT_EQ(daTransportadora(kRotaCerta, "TIPO_EMITENTE || TIPO_TRANSPORTADOR || NVL(RNTRC, '-')"),
              QStringLiteral("2NS-"));

    // Reopened on the row just saved, which has no RNTRC, so that changing the issuer type alone
    // is enough to be refused. From here on the test goes through campo(), because `t` refers to
    // the form that was destroyed.
    transportadora(kRotaCerta);
    edita();
    campo("TIPO_EMITENTE").SetAsInteger(1);
    gravaRecusada(QStringLiteral("ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!"));
}

// The RNTRC serves both documents and is emptied when the second of them is switched off. MDF-e
// goes first here; the issuer type test switches CT-e off first and finds the number kept as well.
// Each switch also resets its own page's data: the issuer type returns to 0, and the CT-e series
// is emptied and its edit closed.
TEST_F(Transportadora, SwitchingBothDocumentsOffClearsTheRntrc)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    edita();
    campo("MDFE_GERAR").SetAsInteger(0);
    t.cbxManifestoClick();
    EXPECT_EQ(campo("RNTRC").AsString(), QStringLiteral("45110233")) << "CT-e still needs it";
    EXPECT_EQ(campo("TIPO_EMITENTE").AsInteger(), 0);
    campo("GERAR_CONHECIMENTO_TRANSPORTE").SetAsInteger(0);
    t.chkGerarConhecimentoClick();
    EXPECT_TRUE(campo("RNTRC").IsNull());
    EXPECT_TRUE(campo("SERIE_TRANSPORTE").IsNull());
    EXPECT_FALSE(t.edtSerieTransporte->isEnabled());
}

// The manager must be a natural person; an emptied code takes the stored
// manager away.
TEST_F(Transportadora, ManagerIsANaturalPersonAndCanBeRemoved)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    edita();
    // This entity exists but is a company, so the code is refused although it names someone.
    campo("CODIGO_GERENTE").SetAsInteger(kValeDoSol);
    gravaRecusada(QStringLiteral("ATENÇÃO! Gerente não localizado, por favor verifique!"));
    campo("CODIGO_GERENTE").SetAsInteger(kAntonio);
    t.B_GravaClick();
    // The form edits the person's code while the table stores the entity's id, hence the
    // translation through idDe().
    EXPECT_EQ(daTransportadora(kRotaCerta, "ID_ENTIDADE_GERENTE"), QString::number(idDe(kAntonio)));

    // A fresh form shows that the code and name are found again from the stored id, and were not
    // just left over from the edit.
    transportadora(kRotaCerta);
    EXPECT_EQ(campo("NOME_GERENTE").AsString(), QStringLiteral("ANTÔNIO CARLOS FERREIRA"));
    edita();
    campo("CODIGO_GERENTE").Clear();
    form->B_GravaClick();
    // NVL makes the removed manager visible as 0, so the comparison does not depend on how a null
    // is read back.
    EXPECT_EQ(daTransportadora(kRotaCerta, "NVL(ID_ENTIDADE_GERENTE, 0)"), QStringLiteral("0"));
}

// Leaving a code shows the description it names; a code that names
// nothing clears it and, where the code has a message, says so (only the
// MDF-e category and the auto text stop there).
TEST_F(Transportadora, LeavingACodeShowsWhatItNames)
{
    // One row per code field. For each, the loop tries a valid code, then an invalid one, then an
    // empty one, and compares the description after every step.
    struct Caso {
        // A pointer to member, since the table is written before the form exists; `t.*c.edicao`
        // picks the control on the form opened later.
        TDBEdit* TF_Entidade2_Transportadora::*edicao;
        const char* codigo;
        // Null skips the valid step, as for the auto text, which is tested here just with a code
        // that does not exist and with an empty one.
        const char* valido;
        const char* descricao;
        // Null next to a valid code means the expected name is read from the company table instead
        // of being written here.
        const char* esperada;
        const char* invalido;
        const char* mensagem;  // nullptr: cleared without a word
        const char* semNome;   // what the description shows then
        // Kept apart from the message, because several codes show a message and still let the user
        // leave the field; just two of the rows abort.
        bool aborta;
    };
    // The invalid codes are not all unknown ones: 7402, for example, is an existing entity that is
    // turned down as manager because it is a company.
    const Caso casos[] = {
        {&TF_Entidade2_Transportadora::edtGerente, "CODIGO_GERENTE", "7403", "NOME_GERENTE", "ANTÔNIO CARLOS FERREIRA",
         "7402", "ATENÇÃO! Gerente não localizado, por favor verifique!", "", false},
        {&TF_Entidade2_Transportadora::edtCategoriaPedido, "SEQUENCIAL_CATEGORIA_PEDIDO", "1",
         "DESCRICAO_CATEGORIA_PEDIDO", "Venda", "2", "Categoria inválida ou não cadastrada.", "<Nenhuma>", true},
        {&TF_Entidade2_Transportadora::edtCalculoFreteCompra, "ID_CALCULO_FRETE_COMPRA", "2",
         "DESCRICAO_CALCULO_FRETE_COMPRA", "Por valor da mercadoria", "99", nullptr, "", false},
        {&TF_Entidade2_Transportadora::edtNaturezaFe, "NATUREZA_OPERACAO_FE", "2353", "NOME_NATUREZA_FE",
         "Frete fora do estado", "1", nullptr, "", false},
        {&TF_Entidade2_Transportadora::edtBancoCartao, "CODIGO_BANCO", "1", "DESCRICAO_BANCO", "Banco do Brasil S.A.",
         "9999", nullptr, "", false},
        {&TF_Entidade2_Transportadora::edtEmpresaLocal, "EMPRESA_LOCAL_PAGAR", "1", "DESCRICAO_LOCAL_PAGAR", nullptr,
         "99", "ATENÇÃO! Empresa Local não localizada, por favor verifique!", "", false},
        {&TF_Entidade2_Transportadora::edtContaContabil, "CODIGO_EMPENHO_PAGAR", "4.1.20", "DESCRICAO_EMPENHO",
         "FRETES SUBCONTRATADOS", "4.1", "ATENÇÃO! Conta Contábil não localizada, por favor verifique!", "", false},
        {&TF_Entidade2_Transportadora::edtAutoTexto, "ID_AUTO_TEXTO", nullptr, "DESCRICAO_AUTO_TEXTO", nullptr, "99999",
         "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", "", true},
    };
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TDBEdit* edicao = t.*c.edicao;
        // Needed on the first turn; later turns find the record already in edit mode and change
        // nothing.
        edita();
        if (c.valido) {
            campo(c.codigo).SetAsString(QString::fromUtf8(c.valido));
            t.CodigoExit(edicao);
            const QString esperada =
                c.esperada
                    ? QString::fromUtf8(c.esperada)
                    : value(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
            EXPECT_EQ(campo(c.descricao).AsString(), esperada);
        }
        campo(c.codigo).SetAsString(QString::fromUtf8(c.invalido));
        if (c.mensagem)
            responder.expectMessage(QString::fromUtf8(c.mensagem));
        if (c.aborta)
            EXPECT_THROW(t.CodigoExit(edicao), EAbort);
        else
            t.CodigoExit(edicao);
        EXPECT_EQ(campo(c.descricao).AsString(), QString::fromUtf8(c.semNome));
        // An emptied code is not an error: no message is queued for this step, and the description
        // must end as it did after the invalid code, which for the category is "<Nenhuma>" and not
        // an empty text.
        campo(c.codigo).Clear();
        t.CodigoExit(edicao);
        EXPECT_EQ(campo(c.descricao).AsString(), QString::fromUtf8(c.semNome));
        EXPECT_TRUE(campo(c.codigo).IsNull());
    }
}

// A browsed record is left alone by the codes that only describe what is
// being edited; the manager's code puts it into edit mode.
TEST_F(Transportadora, OnlySomeCodesEditABrowsedRecord)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    t.CodigoExit(t.edtCalculoFreteCompra);
    EXPECT_EQ(t.QryTransportadora.State(), dsBrowse);
    // The manager comes second on purpose: it starts editing, after which the other code could no
    // longer show that it leaves a browsed record alone.
    t.CodigoExit(t.edtGerente);
    EXPECT_EQ(t.QryTransportadora.State(), dsEdit);
}

// The tax situation must be one of exit: an entry one is refused and both
// the code and its description are emptied.
TEST_F(Transportadora, EntryTaxSituationIsEmptiedOnLeaving)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    edita();
    // A valid code goes first so that the description is filled; otherwise finding it empty at the
    // end would prove nothing.
    campo("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString(QStringLiteral("01"));
    t.CodigoExit(t.edtSituacaoPisCofins);
    EXPECT_EQ(campo("DESC_SITUACAO_PIS_COFIS").AsString(), QStringLiteral("Operação Tributável com Alíquota Básica"));
    campo("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString(QStringLiteral("50"));
    responder.expectMessage(
        QStringLiteral("ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!"));
    // Leaving the field shows the same text as a refused save but returns normally, so no
    // exception is expected here.
    t.CodigoExit(t.edtSituacaoPisCofins);
    EXPECT_TRUE(campo("SITUACAO_TRIBUTARIA_PIS_COFINS").IsNull());
    EXPECT_TRUE(campo("DESC_SITUACAO_PIS_COFIS").IsNull());
}

// A search's choice goes into the code, which then shows its name; the
// manager search offers natural persons only.
TEST_F(Transportadora, ManagerSearchFillsTheCodeAndItsName)
{
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    // Declared after `pesquisa`, so it runs before that object is destroyed and the global does
    // not outlive what it points to. The carrier form lives on until TearDown(), by which time the
    // pointer is already null.
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    auto* botao = t.findChild<QToolButton*>(QStringLiteral("sbGerente"));
    // The button is found by its object name, so a renamed button stops the test here instead of
    // being dereferenced as null.
    ASSERT_NE(botao, nullptr);
    // The callback plays the user while the modal search is open: it types the word, runs the
    // search and gives back the modal result. It is queued before the click that opens the form.
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        pesquisa.Word_Search->setText(QStringLiteral("Carlos Ferreira"));
        pesquisa.B_LocalizaClick();
        EXPECT_EQ(pesquisa.Query.RecordCount(), 1);
        return pesquisa.result();
    });
    botao->click();
    EXPECT_EQ(campo("CODIGO_GERENTE").AsInteger(), kAntonio);
    EXPECT_EQ(campo("NOME_GERENTE").AsString(), QStringLiteral("ANTÔNIO CARLOS FERREIRA"));
    EXPECT_EQ(t.QryTransportadora.State(), dsEdit);

    // The same search for a company's name finds no row. Cancelling must then leave the code
    // chosen earlier as it is.
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        pesquisa.Word_Search->setText(QStringLiteral("ROTA CERTA"));
        pesquisa.B_LocalizaClick();
        EXPECT_EQ(pesquisa.Query.RecordCount(), 0);
        return mrCancel;
    });
    botao->click();
    EXPECT_EQ(campo("CODIGO_GERENTE").AsInteger(), kAntonio);
}

// A search button works only while its code can be typed in: the switches
// that close a code close its search too.
TEST_F(Transportadora, SearchButtonsFollowTheirCodes)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    const auto botao = [&](const char* nome) {
        return t.findChild<QToolButton*>(QString::fromLatin1(nome))->isEnabled();
    };
    EXPECT_TRUE(botao("sbCategoriaPedido"));
    edita();
    // The field is set before the handler is called, as it would be after a real click, because
    // the handler has to act on the new value.
    campo("ENVIAR_EMAIL_TRANSPORTADORA").SetAsInteger(0);
    t.cbEnviarEmailClick();
    EXPECT_FALSE(botao("sbAutoTexto"));
    campo("ENVIAR_EMAIL_TRANSPORTADORA").SetAsInteger(1);
    t.cbEnviarEmailClick();
    EXPECT_TRUE(botao("sbAutoTexto"));
    campo("MDFE_GERAR").SetAsInteger(0);
    // The box is cleared as well as the field, so both agree that MDF-e is off before the handler
    // runs.
    t.cbxManifesto->setChecked(false);
    t.cbxManifestoClick();
    // The order category goes with the MDF-e data, so its search closes together with that switch.
    EXPECT_FALSE(botao("sbCategoriaPedido"));
}

// With the configuration asking the type to suit the person, a company
// offered "Conta Corrente" is moved to "Carta Frete" and told why.
TEST_F(Transportadora, CompanyCarrierIsForcedToCartaFrete)
{
    // Turns on the check of type against person and names 2.1.01 as the proposed account; it runs
    // before the form is opened.
    run(QStringLiteral(
        "UPDATE ZELVA.CONFIG_ZELVA SET CTE_VALIDA_CAD_SUBCONTRATADO = 1, CTE_CODIGO_EMPENHO_CF = '2.1.01';"));
    TF_Entidade2_Transportadora& t = transportadora(kValeDoSol);
    edita();
    campo("TIPO_SUBCONTRATACAO").SetAsString(QStringLiteral("CC"));
    responder.expectMessage(
        QStringLiteral("Para Transportadora do tipo Juridica só é permitido selecionar o Tipo "
                       "Subcontratação - Carta Frete."));
    t.rgTipoSubcontratacaoClick();
    EXPECT_EQ(campo("TIPO_SUBCONTRATACAO").AsString(), QStringLiteral("CF"));
    // "Carta Frete" without an account proposes the configured one.
    campo("CODIGO_EMPENHO_PAGAR").Clear();
    // The second call meets a type that is already allowed, so no message is expected and just the
    // empty account is filled in.
    t.rgTipoSubcontratacaoClick();
    EXPECT_EQ(campo("CODIGO_EMPENHO_PAGAR").AsString(), QStringLiteral("2.1.01"));
    EXPECT_TRUE(t.gbCartao->isHidden());

    // Unticking "Subcontratado" empties the type and the card.
    campo("SUBCONTRATADO").SetAsInteger(0);
    t.cbSubcontratadoClick();
    EXPECT_TRUE(campo("TIPO_SUBCONTRATACAO").IsNull());
    EXPECT_TRUE(campo("NUMERO_CARTAO").IsNull());
}

// The person with a card gets the card box and the "Carta Frete" company does not. The test asks
// isHidden() and not isVisible(), because the window is not shown: isVisible() would be false for
// every control in it, while isHidden() still reflects what the form decided for this box.
TEST_F(Transportadora, CardBoxOnlyForCiotAutomatico)
{
    TF_Entidade2_Transportadora& t = transportadora(kAntonio);
    EXPECT_FALSE(t.gbCartao->isHidden());
    EXPECT_TRUE(transportadora(kValeDoSol).gbCartao->isHidden());
}

// The limit applies to the two shares added together: 60 + 50 = 110 is refused, although neither
// is above 100 by itself, while 100 + 0 posts.
TEST_F(Transportadora, PurchaseSplitAtMostAHundred)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    t.b_AdicionaRateioClick();
    TQuery& rateio = t.Q_Rateio_Frete_Compra;
    rateio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
    rateio.FieldByName(QStringLiteral("PERCENTUAL1")).SetAsFloat(60);
    rateio.FieldByName(QStringLiteral("PERCENTUAL2")).SetAsFloat(50);
    responder.expectMessage(QStringLiteral("Atenção! O percentual não pode ultrapassar 100%"));
    EXPECT_THROW(rateio.Post(), EAbort);
    // A species typed as its code is resolved at post.
    rateio.FieldByName(QStringLiteral("PERCENTUAL1")).SetAsFloat(100);
    // The refused row is still being inserted, so it is corrected in place and posted again.
    rateio.FieldByName(QStringLiteral("PERCENTUAL2")).SetAsFloat(0);
    rateio.FieldByName(QStringLiteral("CODIGO_ESPECIE1")).SetAsString(QStringLiteral("REC"));
    rateio.Post();
    // Reads "100/0/3": the two shares, then the 3 under which the species typed as REC is stored.
    EXPECT_EQ(value(QStringLiteral("SELECT PERCENTUAL1 || '/' || PERCENTUAL2 || '/' || ESPECIE1"
                                   " FROM ZELVA_VEN.RATEIO_VALOR_FRETE_COMPRA WHERE CODIGO_EMPRESA = 2")),
              QStringLiteral("100/0/3"));
}

// F3 on a species column of the split searches the species and shows its
// code; leaving the first species moves to the second share, leaving the
// second posts the row, where a code typed over a chosen species wins.
TEST_F(Transportadora, SplitGridSearchesSpeciesAndPostsFromTheLastColumn)
{
    TF_PesquisaGlobal pesquisa;
    // The species are searched in a different global form from the one the manager search uses, so
    // this is the pointer to set here.
    F_PesquisaGlobal = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal = nullptr; });
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    TQuery& rateio = t.Q_Rateio_Frete_Compra;
    t.b_AdicionaRateioClick();
    rateio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
    rateio.FieldByName(QStringLiteral("PERCENTUAL1")).SetAsFloat(60);
    rateio.FieldByName(QStringLiteral("PERCENTUAL2")).SetAsFloat(40);

    // Passed by reference: a handler that uses the key sets it to 0, so the value afterwards tells
    // whether the grid took it.
    int tecla = Qt::Key_F3;
    t.dbgRateio->SetSelectedIndex(1);
    t.dbgRateioKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(tecla, Qt::Key_F3) << "no search on a share";

    t.dbgRateio->SetSelectedIndex(2);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal"), [&](QDialog&) {
        // Stands in for picking a row: moving the search's query to DUP is enough, and the grid
        // takes its values from the row the query stands on.
        pesquisa.Query.Locate(QStringLiteral("Sigla"), {QStringLiteral("DUP")});
        return mrOk;
    });
    t.dbgRateioKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(tecla, 0);
    // The id and the visible code must both follow the choice, since the table stores the id while
    // the grid shows the code.
    EXPECT_EQ(rateio.FieldByName(QStringLiteral("ESPECIE1")).AsInteger(), 1);
    EXPECT_EQ(rateio.FieldByName(QStringLiteral("CODIGO_ESPECIE1")).AsString(), QStringLiteral("DUP"));
    // Index 3 is the second share, so the user can go on typing without moving by hand.
    EXPECT_EQ(t.dbgRateio->SelectedIndex(), 3);

    // The id and the code disagree on purpose: 1 is the DUP chosen above, while NF is typed. The
    // row is stored with 2 as its second species, so the typed code decided.
    rateio.FieldByName(QStringLiteral("ESPECIE2")).SetAsInteger(1);
    rateio.FieldByName(QStringLiteral("CODIGO_ESPECIE2")).SetAsString(QStringLiteral("NF"));
    // Leaving the last column posts the row; the test does not call Post() itself.
    t.dbgRateioColExit(t.dbgRateio->Columns[4]);
    EXPECT_EQ(rateio.State(), dsBrowse);
    EXPECT_EQ(value(QStringLiteral("SELECT ESPECIE1 || '/' || ESPECIE2 FROM ZELVA_VEN.RATEIO_VALOR_FRETE_COMPRA"
                                   " WHERE CODIGO_EMPRESA = 2")),
              QStringLiteral("1/2"));
}

// A key in an empty split starts its first row.
TEST_F(Transportadora, AKeyInAnEmptySplitStartsARow)
{
    TF_Entidade2_Transportadora& t = transportadora(kValeDoSol);
    // The test makes sense just for a carrier without split rows, so it stops here if the demo
    // data ever gives this one any.
    ASSERT_TRUE(t.Q_Rateio_Frete_Compra.IsEmpty());
    int tecla = Qt::Key_A;
    t.dbgRateioKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(t.Q_Rateio_Frete_Compra.State(), dsInsert);
}

// The line under the sales-freight grid names the search F3 opens in the
// current column; F3 there fills the code and its description.
TEST_F(Transportadora, SalesFreightGridTellsAndRunsItsSearches)
{
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    // A single blank, not an empty text.
    EXPECT_EQ(t.lblStatusFreteVenda->text(), QStringLiteral(" "));
    // Column 1 holds no search and leaves the line blank; columns 2 and 4 are two different codes
    // that share the same calculation search.
    const std::pair<int, const char*> colunas[] = {{1, " "},
                                                   {0, "F3 - Pesquisa Empresa "},
                                                   {2, "F3 - Pesquisa Método Cálculo "},
                                                   {4, "F3 - Pesquisa Método Cálculo "}};
    for (const auto& [coluna, status] : colunas) {
        t.dbgFreteVenda->SetSelectedIndex(coluna);
        EXPECT_EQ(t.lblStatusFreteVenda->text(), QString::fromUtf8(status)) << coluna;
    }

    TQuery& frete = t.Q_Transportadora_Frete_Venda;
    frete.Append();
    t.dbgFreteVenda->SetSelectedIndex(4);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        pesquisa.Word_Search->setText(QStringLiteral("2"));
        pesquisa.B_LocalizaClick();
        return pesquisa.result();
    });
    int tecla = Qt::Key_F3;
    // Goes through the grid's own event and not a method of the form, so it also proves that the
    // form has connected its handler.
    t.dbgFreteVenda->OnKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(frete.FieldByName(QStringLiteral("ID_CALCULO_TRANSBORDO")).AsInteger(), 2);
    EXPECT_EQ(frete.FieldByName(QStringLiteral("DESCRICAO_CALCULO_TRANSBORDO")).AsString(),
              QStringLiteral("Por valor da mercadoria"));
    // Just the two filled fields matter here; cancelling keeps the unfinished row out of the
    // table.
    frete.Cancel();
}

// The three code columns of the sales-freight grid carry the "..."; it
// runs the search F3 runs, on the column it stands in.
TEST_F(Transportadora, SalesFreightButtonsSearchAsF3Does)
{
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    TDBGrid& grade = *t.dbgFreteVenda;
    // Collected from the grid instead of checked one by one, so a button on a column that has no
    // search would fail the comparison too.
    QStringList comBotao;
    for (int c = 0; c < grade.Columns.Count(); ++c)
        if (grade.Columns[c].ButtonStyle == cbsEllipsis)
            comBotao << grade.Columns[c].FieldName;
    EXPECT_EQ(comBotao, (QStringList{"CODIGO_EMPRESA", "ID_CALCULO_FRETE", "ID_CALCULO_TRANSBORDO"}));

    // Each case names how the search is started, the column it starts in, and the code and
    // description fields it has to fill.
    struct Caso {
        const char* como;
        int coluna;
        const char* codigo;
        const char* descricao;
        const char* mostrada;
    } const casos[] = {
        {"...", 0, "CODIGO_EMPRESA", "NOME_EMPRESA", "Indústria de Alimentos Serra Azul S.A."},
        {"F3", 0, "CODIGO_EMPRESA", "NOME_EMPRESA", "Indústria de Alimentos Serra Azul S.A."},
        {"...", 2, "ID_CALCULO_FRETE", "DESCRICAO_CALCULO_FRETE", "Por valor da mercadoria"},
        {"...", 4, "ID_CALCULO_TRANSBORDO", "DESCRICAO_CALCULO_TRANSBORDO", "Por valor da mercadoria"},
    };
    TQuery& frete = t.Q_Transportadora_Frete_Venda;
    for (const Caso& c : casos) {
        // A new row per case, cancelled at the end, so that no value filled by one search can
        // satisfy the check of the next.
        frete.Append();
        grade.SetSelectedIndex(c.coluna);
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            pesquisa.Word_Search->setText(QStringLiteral("2"));
            pesquisa.B_LocalizaClick();
            return pesquisa.result();
        });
        // Compared as string_view, since == on two char pointers would compare addresses and not
        // the text.
        if (std::string_view(c.como) == "F3") {
            int tecla = Qt::Key_F3;
            grade.OnKeyDown(tecla, Qt::NoModifier);
        } else {
            grade.OnEditButtonClick(grade.Columns[c.coluna]);
        }
        EXPECT_EQ(frete.FieldByName(QString::fromLatin1(c.codigo)).AsInteger(), 2) << c.como << c.coluna;
        EXPECT_EQ(frete.FieldByName(QString::fromLatin1(c.descricao)).AsString(), QString::fromUtf8(c.mostrada))
            << c.como << c.coluna;
        frete.Cancel();
    }
}

// The monitoring fee and the e-mail auto text are open only while their
// box is ticked; clearing the box empties what they held.
TEST_F(Transportadora, FeeAndEmailBoxesOpenAndEmptyTheirEdits)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    edita();
    campo("DESCONTAR_TAXA_MONITORAMENTO").SetAsInteger(1);
    t.cbDescontarTaxaClick();
    // The list names its element type because the controls are of different classes and just share
    // QWidget as a base.
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.edtTaxaMonitoramento, t.rgFormaDesconto, t.cbComestivel, t.cbNaoComestivel})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // 2401895 cents are 24018.95, shown with a point for thousands and a comma for decimals:
    // 24.018,95.
    campo("TAXA_MONITORAMENTO").SetAsCurrency(Currency::fromCents(2401895));
    EXPECT_EQ(t.edtTaxaMonitoramento->text(), QStringLiteral("24.018,95"));
    campo("TIPO_COMESTIVEL").SetAsInteger(1);
    campo("DESCONTAR_TAXA_MONITORAMENTO").SetAsInteger(0);
    t.cbDescontarTaxaClick();
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.edtTaxaMonitoramento, t.rgFormaDesconto, t.cbComestivel, t.cbNaoComestivel})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(campo("TAXA_MONITORAMENTO").IsNull());
    // The fee becomes null, but the kind of goods goes back to 0.
    EXPECT_EQ(campo("TIPO_COMESTIVEL").AsInteger(), 0);

    campo("ENVIAR_EMAIL_TRANSPORTADORA").SetAsInteger(1);
    t.cbEnviarEmailClick();
    // This edit is closed by being read-only and out of the focus order, not by being disabled, so
    // the test checks both properties instead of isEnabled().
    EXPECT_FALSE(t.edtAutoTexto->isReadOnly());
    EXPECT_EQ(t.edtAutoTexto->focusPolicy(), Qt::StrongFocus);
    // The code and description are set directly, without leaving the field, so no auto text with
    // this number has to exist; they are there to be emptied.
    campo("ID_AUTO_TEXTO").SetAsInteger(5);
    campo("DESCRICAO_AUTO_TEXTO").SetAsString(QStringLiteral("Aviso de carga"));
    campo("ENVIAR_EMAIL_TRANSPORTADORA").SetAsInteger(0);
    t.cbEnviarEmailClick();
    EXPECT_TRUE(t.edtAutoTexto->isReadOnly());
    EXPECT_EQ(t.edtAutoTexto->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(campo("ID_AUTO_TEXTO").IsNull());
    EXPECT_TRUE(campo("DESCRICAO_AUTO_TEXTO").IsNull());
}

// The CT-e and MDF-e series lists hold the same rows: leaving either grid
// writes what it holds, and the other list shows it.
TEST_F(Transportadora, LeavingOneSeriesGridReopensTheOther)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    TQuery& mdfe = t.Q_SerieEmpresa;
    TQuery& cte = t.qryTransportadora_Serie;
    const auto chave = [](TQuery& q) {
        return q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE")).AsFloat();
    };
    // Reads the table itself, so the test can tell a row that was written from one that still sits
    // in a grid's dataset.
    const auto naTabela = [&](double linha, const char* coluna) {
        return value(
            QStringLiteral("SELECT %1 FROM ZELVA_VEN.TRANSPORTADORA_CTE WHERE SEQUENCIAL_TRANSPORTADORA_CTE = %2")
                .arg(QString::fromLatin1(coluna))
                .arg(linha));
    };
    mdfe.First();
    // The row is remembered by its key, because reopening a list does not promise to keep the
    // position the other grid was at.
    const double linha = chave(mdfe);
    mdfe.Edit();
    mdfe.FieldByName(QStringLiteral("SERIE_MDFE")).SetAsInteger(7);
    // The row is still in edit mode at this point; leaving the grid has to post it before the
    // other list is reopened.
    t.dbgSerieEmpresaExit();
    EXPECT_EQ(naTabela(linha, "SERIE_MDFE"), QStringLiteral("7"));
    // The new value is looked for through the other dataset, which shows 7 only if it was read
    // again after the write.
    ASSERT_TRUE(cte.Locate(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"), {linha}));
    EXPECT_EQ(cte.FieldByName(QStringLiteral("SERIE_MDFE")).AsInteger(), 7);

    cte.Edit();
    cte.FieldByName(QStringLiteral("SERIE_TRANSPORTE")).SetAsInteger(8);
    t.dbgSerieExit();
    EXPECT_EQ(cte.State(), dsBrowse);
    EXPECT_EQ(naTabela(linha, "SERIE_TRANSPORTE"), QStringLiteral("8"));
    // Both directions are covered: after the CT-e grid wrote its row, the MDF-e list must be open
    // again and still contain it.
    EXPECT_TRUE(mdfe.Active());
    EXPECT_TRUE(mdfe.Locate(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"), {linha}));
}

// The MDF-e series typed in the grid wait for "&Grava", which writes them
// before its checks look for them.
TEST_F(Transportadora, MdfeSeriesOfTheGridAreWrittenByGrava)
{
    TF_Entidade2_Transportadora& t = transportadora(kValeDoSol);
    edita();
    campo("MDFE_GERAR").SetAsInteger(1);
    t.cbxManifestoClick();
    // Two clicks give two rows, which turn out below to be companies 1 and 2.
    t.b_IncluiEmpresaClick();
    t.b_IncluiEmpresaClick();
    TQuery& series = t.Q_SerieEmpresa;
    ASSERT_EQ(series.RecordCount(), 2);
    series.First();
    series.Edit();
    series.FieldByName(QStringLiteral("SERIE_MDFE")).SetAsInteger(5);
    // This post ends the editing of the row in the grid but does not send it to the database.
    series.Post();
    // With MDF-e on, the save also looks at the record itself, so the issuer type and the category
    // are filled in. Type 1 needs an RNTRC, and this carrier has one in the demo data.
    campo("TIPO_EMITENTE").SetAsInteger(1);
    campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(1);
    // The count covers the whole table: the two rows in it belong to the demo data, and the two
    // new ones are not there yet.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.TRANSPORTADORA_CTE")), QStringLiteral("2"));
    t.B_GravaClick();
    EXPECT_EQ(t.result(), mrOk);
    // Lists company and series per row. "1:5,2:0" means that company 1 got the typed 5, and
    // company 2 was written too, with its series empty and shown as 0.
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT LISTAGG(C.CODIGO_EMPRESA || ':' || NVL(C.SERIE_MDFE, 0), ',')"
                        " WITHIN GROUP (ORDER BY C.CODIGO_EMPRESA) FROM ZELVA_VEN.TRANSPORTADORA_CTE C,"
                        " ZELVA_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA"
                        " AND T.ID_ENTIDADE = %1")
                        .arg(idDe(kValeDoSol))),
              QStringLiteral("1:5,2:0"));
}

// An insurer code that does not exist shows a message, aborts and is emptied; an existing one
// brings its name. The dialog's handler is called directly, so it gets a null sender.
TEST_F(Transportadora, UnknownInsurerIsClearedOnLeaving)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    t.qryTransportadora_Seguro.Insert();
    t.qryTransportadora_Seguro.FieldByName(QStringLiteral("ID_SEGURADORA")).SetAsInteger(77);
    responder.expectMessage(QStringLiteral("Seguradora não Cadastrada no Sistema!"));
    EXPECT_THROW(t.F_Entidade2_Transportadora_Seguro->edtSeguradoraExit(nullptr), EAbort);
    EXPECT_TRUE(t.qryTransportadora_Seguro.FieldByName(QStringLiteral("ID_SEGURADORA")).IsNull());
    t.qryTransportadora_Seguro.FieldByName(QStringLiteral("ID_SEGURADORA")).SetAsInteger(2);
    t.F_Entidade2_Transportadora_Seguro->edtSeguradoraExit(nullptr);
    EXPECT_EQ(t.qryTransportadora_Seguro.FieldByName(QStringLiteral("NOME_SEGURADORA")).AsString(),
              QStringLiteral("Cia. Nacional de Seguros de Carga"));
}

// The dialogs' searches fill their code and show its name, as leaving the
// code would.
TEST_F(Transportadora, DialogSearchesFillTheCodeAndItsName)
{
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    const auto escolhe = [&](const char* palavra) {
        // The word is captured by value because the callback runs later, after escolhe() has
        // returned and its parameter is gone; the search form is a local of the test and is still
        // there.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&, palavra](QDialog&) {
            pesquisa.Word_Search->setText(QString::fromUtf8(palavra));
            pesquisa.B_LocalizaClick();
            return pesquisa.result();
        });
    };
    t.qryTransportadora_Seguro.Insert();
    escolhe("Nacional");
    t.F_Entidade2_Transportadora_Seguro->b_Seguradora->click();
    EXPECT_EQ(t.qryTransportadora_Seguro.FieldByName(QStringLiteral("ID_SEGURADORA")).AsInteger(), 2);
    EXPECT_EQ(t.qryTransportadora_Seguro.FieldByName(QStringLiteral("NOME_SEGURADORA")).AsString(),
              QStringLiteral("Cia. Nacional de Seguros de Carga"));
    // The policy is given up before the series is started, since it is incomplete and the test is
    // just about the search.
    t.qryTransportadora_Seguro.Cancel();

    t.qryTransportadora_Serie.Insert();
    // The company search starts at the beginning of the name.
    escolhe("Ind");
    t.F_Entidade2_Transportadora_Serie->b_Empresa->click();
    EXPECT_EQ(t.qryTransportadora_Serie.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 2);
    EXPECT_EQ(t.qryTransportadora_Serie.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
              QStringLiteral("Indústria de Alimentos Serra Azul S.A."));
    t.qryTransportadora_Serie.Cancel();
}

// Adds short access to the policy dataset. The helpers go through `form`, so a test has to call
// transportadora() before any of them.
class Seguro : public Transportadora {
protected:
    TQuery& seguro() { return form->qryTransportadora_Seguro; }
    TField& apolice(const char* nome) { return seguro().FieldByName(QString::fromLatin1(nome)); }
    // Starts a policy for insurer 1 without posting it, so that the test decides whether Post()
    // should pass. The date comes as day, month, year, while EncodeDate takes year, month, day.
    // The contract date is fixed at 1 January 2026, so the validity has to be that day or later.
    void novaApolice(int validadeDia, int validadeMes, int validadeAno)
    {
        seguro().Insert();
        apolice("ID_SEGURADORA").SetAsInteger(1);
        apolice("NUMERO_APOLICE").SetAsString(QStringLiteral("NOVA"));
        apolice("DATA_CONTRATO").SetAsDateTime(EncodeDate(2026, 1, 1));
        apolice("DATA_VALIDADE").SetAsDateTime(EncodeDate(validadeAno, validadeMes, validadeDia));
    }
    // A refused post leaves the row open, so a test can correct it and post again, or cancel it.
    void recusada(const QString& mensagem)
    {
        responder.expectMessage(mensagem);
        EXPECT_THROW(seguro().Post(), EAbort);
    }
};

TEST_F(Seguro, NewPolicyStartsTodayAndKeepsItsDatesInOrder)
{
    transportadora(kRotaCerta);
    seguro().Insert();
    // A date-time counts days, with the time as its fraction, so floor() leaves midnight of today.
    const TDateTime hoje = std::floor(Now());
    EXPECT_EQ(apolice("DATA_CONTRATO").AsDateTime(), hoje);
    EXPECT_EQ(apolice("DATA_VALIDADE").AsDateTime(), hoje);
    apolice("ID_SEGURADORA").SetAsInteger(2);
    recusada(QStringLiteral("ATENÇÃO! É necessário informar o Número da Apólice, por favor verifique."));
    apolice("NUMERO_APOLICE").SetAsString(QStringLiteral("AP-1"));
    // The validity is still today, so a contract dated tomorrow is one day past it and the post is
    // refused.
    apolice("DATA_CONTRATO").SetAsDateTime(hoje + 1);
    recusada(
        QStringLiteral("ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor "
                       "verifique."));
    // Equal dates are accepted: a policy may end on the day it starts.
    apolice("DATA_CONTRATO").SetAsDateTime(hoje);
    seguro().Post();
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT USUARIO_CRIACAO FROM ZELVA_VEN.TRANSPORTADORA_SEGURO WHERE NUMERO_APOLICE = 'AP-1'")),
              QStringLiteral("ZELVA"));
}

// A second policy of the insurer must outlast the ones it has; a change of
// the policy's own validity is not held against its stored self.
TEST_F(Seguro, LaterPolicyTestLeavesTheChangedRowOut)
{
    transportadora(kRotaCerta);
    // Refused because the insurer already has a policy that runs later than 31/01/2027.
    novaApolice(31, 1, 2027);
    recusada(QStringLiteral("Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! "));
    seguro().Cancel();

    seguro().First();
    seguro().Edit();
    apolice("NUMERO_APOLICE").SetAsString(QStringLiteral("RCTR-C 0012.555"));
    // Posts with the validity unchanged: the stored row must not count as another policy of the
    // same insurer.
    seguro().Post();
    seguro().Edit();
    // The stored policy runs past January 2027, so this date shortens it. Compared with its own
    // stored row it would be refused like the new policy above; it passes because that row is left
    // out.
    apolice("DATA_VALIDADE").SetAsDateTime(EncodeDate(2026, 12, 31));
    seguro().Post();
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_APOLICE || ' ' || TO_CHAR(DATA_VALIDADE, 'DD/MM/YYYY')"
                                   " FROM ZELVA_VEN.TRANSPORTADORA_SEGURO")),
              QStringLiteral("RCTR-C 0012.555 31/12/2026"));
}

// The right is needed both to delete and to post. It is withdrawn after the scenario granted it
// and before the form opens.
TEST_F(Seguro, UserWithoutTheRightCannotTouchPolicies)
{
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_ALTERAR_DADOS_SEGURO = 0 WHERE USERNAME = 'ZELVA';"));
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    const QString negado = QStringLiteral("Atenção! Usuário sem permissão para editar dados do seguro!");
    responder.expectMessage(negado);
    EXPECT_THROW(t.b_ExcluiSeguroClick(), EAbort);
    // Complete and valid until 2030, so that the missing right is what stops it, not an empty
    // field or a later policy.
    novaApolice(1, 1, 2030);
    recusada(negado);
    // The one policy of the demo data is still the only one: nothing was deleted and nothing
    // added.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.TRANSPORTADORA_SEGURO")), QStringLiteral("1"));
}

// The proposed validity is today plus 30 whole days, so a certificate entered on 10 March is valid
// until 9 April. Its number has no default, and posting without it is refused.
TEST_F(Transportadora, NewCndIsValidForThirtyDays)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    t.qryCND.Insert();
    EXPECT_EQ(t.qryCND.FieldByName(QStringLiteral("DATA_VALIDADE")).AsDateTime(), std::floor(Now()) + 30);
    responder.expectMessage(QStringLiteral("ATENÇÃO! É necessário informar o Número da CND, por favor verifique."));
    EXPECT_THROW(t.qryCND.Post(), EAbort);
}

// The CT-e series of a company that has an MDF-e series is emptied, not
// deleted.
TEST_F(Transportadora, SeriesRowSharedWithMdfeIsOnlyEmptied)
{
    TF_Entidade2_Transportadora& t = transportadora(kRotaCerta);
    // Two messages are expected in this order: the question, answered with yes, and then the
    // notice that the row is kept.
    responder.expectMessage(QStringLiteral("Deseja excluir a Série?"), mrYes, QStringLiteral("Mensagem"));
    responder.expectMessage(
        QStringLiteral("Atenção as Séries da empresa 1 serão apenas modificadas para vazia, e não "
                       "poderão ser excluídas,pois existe série MDFe configurada para esta mesma "
                       "empresa na aba \"Manifesto de Documentos Fiscais\""));
    t.b_ExcluiSerieClick();
    // Reads "1/0/1": the row still exists, its CT-e series is empty and shown as 0, and its MDF-e
    // series is still 1.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '/' || NVL(SERIE_TRANSPORTE, 0) || '/' || SERIE_MDFE"
                                   " FROM ZELVA_VEN.TRANSPORTADORA_CTE WHERE CODIGO_EMPRESA = 1")),
              QStringLiteral("1/0/1"));
}

// Sends the form's card calls to a local server through environment variables. The order of the
// members matters: the server must exist before its address can be read, and being destroyed in
// reverse order, the variables go before the server they point to.
class CartaoFrete : public Transportadora {
protected:
    FakeHttpServer servidor{FakeHttpServer::Tls::On};
    QByteArray url = servidor.url(QString()).toUtf8();
    EnvScope endereco{"ZELVA_PAMCARD_URL", url};
    // The server answers over TLS with a test certificate, so its certificate file is named as the
    // authority the client checks against.
    EnvScope autoridade{"ZELVA_PAMCARD_CA_FILE", FakeHttpServer::certificateFile().toUtf8()};
    // The same namespace that respostaSoap() puts on its answers; the two have to change together.
    EnvScope espaco{"ZELVA_PAMCARD_NAMESPACE", "http://ns.teste/"};

    // Newest entry first, so after several calls it is the last one that is compared. The argument
    // may be a whole SQL expression.
    QString log(const char* colunas)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")
                         .arg(QString::fromLatin1(colunas)));
    }
    QString linhasLog() { return value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.INTEGRACAO_LOG")); }
};

// The look-up sends the contracting company and the card alone, logs the
// call under the CNPJ's digits and stores the card's status.
TEST_F(CartaoFrete, ConsultarStoresTheStatusAndLogsTheCall)
{
    TF_Entidade2_Transportadora& t = transportadora(kAntonio);
    // The look-up reads by position: the second value is the message shown to the user, and the
    // seventh, "Ativo", is the card's status.
    servidor.reply(200, respostaSoap({"0", "Cartão localizado", "a", "b", "c", "d", "Ativo"}), "text/xml");
    responder.expectMessage(QStringLiteral("Cartão localizado"));
    t.b_ConsultarClick();

    const auto pedidos = servidor.requests();
    // Stops the test before pedidos[0] is read if no request, or more than one, has arrived.
    ASSERT_EQ(pedidos.size(), 1u);
    const auto pares = paresEnviados(pedidos[0].body);
    ASSERT_EQ(pares.size(), 2u);
    EXPECT_EQ(pares[0],
              std::pair(QStringLiteral("viagem.contratante.documento.numero"), QStringLiteral("11.222.333/0001-81")));
    EXPECT_EQ(pares[1], std::pair(QStringLiteral("viagem.cartao.numero"), QStringLiteral("6048 1500 0012 3456")));
    // The stored status carries the time of the call after the date; the comparison ends at the
    // date because the exact time cannot be known beforehand.
    EXPECT_TRUE(daTransportadora(kAntonio, "STATUS").startsWith(QStringLiteral("Ativo - ") + DateToStr(Now())));
    EXPECT_EQ(linhasLog(), QStringLiteral("1"));
    // The number sent with punctuation is logged as bare digits, 11.222.333/0001-81 becoming
    // 11222333000181. The 0 in the fifth place marks a call with nothing left to resolve, and the
    // timestamp keeps just the day, hence 00:00.
    EXPECT_EQ(
        log("IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO || '|' || MENSAGEM_RETORNO || '|' || RESOLVE_INTEGRACAO"
            " || '|' || ID_INTEGRACAO_RECURSO || '|' || TO_CHAR(TIMESTAMP_LOG, 'HH24:MI')"),
        QStringLiteral("FindCard|11222333000181|Ativo|Cartão localizado|0|740101|00:00"));
    EXPECT_EQ(log("JSON_ENVIO"), QStringLiteral("viagem.contratante.documento.numero = 11.222.333/0001-81\r"
                                                "viagem.cartao.numero = 6048 1500 0012 3456\r"));
}

// An answer without the pairs the look-up reads is an error: shown whole,
// logged as pending, the status untouched.
TEST_F(CartaoFrete, ShortAnswerIsShownAndLoggedAsAnError)
{
    TF_Entidade2_Transportadora& t = transportadora(kAntonio);
    // Two values are not enough, since the status is read from the seventh, although the leading 0
    // is the same as in an accepted answer.
    servidor.reply(200, respostaSoap({"0", "Parcial"}), "text/xml");
    responder.expectMessage(QStringLiteral("Resposta incompleta do serviço de cartão frete:\rk0 - 0\rk1 - Parcial"));
    EXPECT_THROW(t.b_ConsultarClick(), EAbort);
    EXPECT_EQ(daTransportadora(kAntonio, "STATUS"), QStringLiteral("Ativo - 02/12/2026 10:15:00"));
    // The failed call is logged too, with 1 instead of 0 as its last mark, so it can be told from
    // a finished one.
    EXPECT_EQ(log("SITUACAO || '|' || RESOLVE_INTEGRACAO"), QStringLiteral("Resposta incompleta|1"));
}

// Three missing conditions are tried one after the other: the resource settings, the card number
// and the RNTRC. Each stops the call before anything goes out, so at the end both the server's
// request list and the log must be empty.
TEST_F(CartaoFrete, NothingIsSentWithoutCardOrSettings)
{
    TF_Entidade2_Transportadora& t = transportadora(kAntonio);
    // Deleted after the form was opened, so the settings have to be looked up at the time of the
    // call.
    run(QStringLiteral("DELETE FROM ZELVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 740101;"));
    responder.expectMessage(
        QStringLiteral("ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta "
                       "de cartão da PamCard."));
    EXPECT_THROW(t.b_ConsultarClick(), EAbort);
    edita();
    // The resource row is still missing here, yet the message is about the card: the card number
    // is checked first.
    campo("NUMERO_CARTAO").Clear();
    responder.expectMessage(QStringLiteral("Não existe cartão cadastrado. Verifique."));
    EXPECT_THROW(t.b_ConsultarClick(), EAbort);
    // Opening another entity destroys the earlier form, so `t` must not be used after this line.
    TF_Entidade2_Transportadora& semRntrc = transportadora(kSemPapel);
    responder.expectMessage(QStringLiteral("Verifique o RNTRC está preenchido na aba Conhecimento de Transporte."));
    EXPECT_THROW(semRntrc.b_IncluirCartaoClick(), EAbort);
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_EQ(linhasLog(), QStringLiteral("0"));
}

// A natural person registers 28 pairs under its own name; a company 31,
// with its holder and itself as the card's company.
TEST_F(CartaoFrete, IncluirCartaoSendsThePairsOfThePerson)
{
    const QByteArray ok = respostaSoap({"0", "Cartão incluído"});
    // One answer per registration below; the same text serves both, since the test compares what
    // was sent.
    servidor.reply(200, ok, "text/xml");
    servidor.reply(200, ok, "text/xml");
    responder.expectMessage(QStringLiteral("\rk0 - 0\rk1 - Cartão incluído"));
    transportadora(kAntonio).b_IncluirCartaoClick();
    responder.expectMessage(QStringLiteral("\rk0 - 0\rk1 - Cartão incluído"));
    transportadora(kValeDoSol).b_IncluirCartaoClick();

    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 2u);
    const auto pessoa = paresEnviados(pedidos[0].body);
    EXPECT_EQ(pessoa.size(), 28u);
    EXPECT_EQ(valorDe(pessoa, "viagem.cartao.portador.nome"), QStringLiteral("ANTÔNIO CARLOS FERREIRA"));
    EXPECT_EQ(valorDe(pessoa, "viagem.cartao.portador.rntrc"), QStringLiteral("000012345"));
    // The area code is sent with three digits, as 034, in a pair of its own, and the phone numbers
    // go without it.
    EXPECT_EQ(valorDe(pessoa, "viagem.cartao.portador.telefone.ddd"), QStringLiteral("034"));
    EXPECT_EQ(valorDe(pessoa, "viagem.cartao.portador.celular.numero"), QStringLiteral("32358899"));
    EXPECT_EQ(valorDe(pessoa, "viagem.cartao.portador.endereco.reside.desde"), QStringLiteral("03/2015"));
    EXPECT_EQ(valorDe(pessoa, "viagem.cartao.portador.documento.numero"), QStringLiteral("529.982.247-25"));
    // The marker shows that the pair is absent altogether, and not sent with an empty value.
    EXPECT_EQ(valorDe(pessoa, "viagem.cartao.empresa.nome"), QStringLiteral("<ausente>"));

    const auto empresa = paresEnviados(pedidos[1].body);
    EXPECT_EQ(empresa.size(), 31u);
    // For a company the holder is the person stored with the card, whose data the scenario at the
    // top fills in, and not the carrier itself.
    EXPECT_EQ(valorDe(empresa, "viagem.cartao.portador.nome"), QStringLiteral("MARIA PORTADORA"));
    EXPECT_EQ(valorDe(empresa, "viagem.cartao.empresa.cnpj"), QStringLiteral("42.333.555/0001-70"));
    EXPECT_EQ(valorDe(empresa, "viagem.cartao.empresa.rntrc"), QStringLiteral("030221876"));
    // The date is cut to month and year: 15/08/2019 in the scenario is sent as 08/2019.
    EXPECT_EQ(valorDe(empresa, "viagem.cartao.portador.endereco.reside.desde"), QStringLiteral("08/2019"));

    EXPECT_EQ(linhasLog(), QStringLiteral("2"));
    // This is the second call's entry. Its key is the contracting company's number, the same as in
    // the look-up, and not the carrier's.
    EXPECT_EQ(log("IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO || '|' || RESOLVE_INTEGRACAO"),
              QStringLiteral("InsertCardFreight|11222333000181|Inclusão OK|0"));
    // The holder's documents and birth date stay out of the log.
    const QString enviado = log("JSON_ENVIO");
    EXPECT_TRUE(enviado.contains(QStringLiteral("viagem.cartao.portador.documento.numero = ***\r")));
    EXPECT_TRUE(enviado.contains(QStringLiteral("viagem.cartao.portador.rg = ***\r")));
    // These two look through the whole logged text, so a document or birth date written under some
    // other key would be found as well.
    EXPECT_FALSE(enviado.contains(QStringLiteral("111.444.777-35")));
    EXPECT_FALSE(enviado.contains(QStringLiteral("03/03/1983")));
}

// A fault of the service reaches the error dialog: no row, no status.
TEST_F(CartaoFrete, FaultLeavesNoRow)
{
    TF_Entidade2_Transportadora& t = transportadora(kAntonio);
    // An HTTP 500 carrying a SOAP fault, which is how a service reports that it failed as a whole,
    // as opposed to an answer whose values are incomplete.
    servidor.reply(
        500,
        "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><S:Fault>"
        "<faultcode>S:Server</faultcode><faultstring>Indisponível</faultstring></S:Fault></S:Body></S:Envelope>",
        "text/xml");
    EXPECT_THROW(t.b_ConsultarClick(), Exception);
    // Unlike an incomplete answer, which is logged as pending, a fault must not leave an entry.
    EXPECT_EQ(linhasLog(), QStringLiteral("0"));
}

}  // namespace
}  // namespace zelva::test
