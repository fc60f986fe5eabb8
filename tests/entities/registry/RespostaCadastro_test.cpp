/*
 * Checks how the answer of a taxpayer registry is turned into a TXMLCadastro: single tags are cut
 * out of the text, entities are decoded, and a missing city is asked for through a callback. Where
 * an answer lists several registrations, EscolheInscricao picks one. The two builders at the top
 * compose such answers, resposta() wrapping the elements that inscricao() makes. The last tests
 * start from a filled record and check the tax regime and the summary text.
 */
#include "entities/registry/RespostaCadastro.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

// One infCad element as the registry writes it.
QString inscricao(const char* ie, const char* situacao, const char* nome, const char* cep = "13010111")
{
    // The name also goes into the street, so a test can tell that name and address were read from
    // the same element. The arguments are filled in one pass, so a percent sign in a value is not
    // taken for a placeholder.
    return QStringLiteral("<infCad><IE>%1</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>%2</cSit><xNome>%3</xNome>"
                          "<xRegApur>NORMAL</xRegApur><CNAE>1052000</CNAE><ender><xLgr>Rua %3</xLgr><nro>10</nro>"
                          "<xBairro>Centro</xBairro><cMun>3509502</cMun><xMun>Campinas</xMun><CEP>%4</CEP></ender></infCad>")
        .arg(QString::fromLatin1(ie), QString::fromLatin1(situacao), QString::fromUtf8(nome), QString::fromLatin1(cep));
}

// The elements are inserted as they are; an empty text gives an answer with a status but no
// taxpayer.
QString resposta(const char* status, const QString& elementos)
{
    return QStringLiteral("<retConsCad><infCons><cStat>%1</cStat><xMotivo>Consulta cadastro</xMotivo>%2</infCons></retConsCad>")
        .arg(QString::fromLatin1(status), elementos);
}

// For tests in which the city is given or does not matter: it answers each question with an empty
// text.
const CidadePorMunicipio kSemCidades = [](const QString&, const QString&) { return QString(); };

// A lone opening or closing tag, or a pair in the wrong order, gives an empty text, so the caller
// cannot tell a missing tag from an empty one. The tag must match as a whole: IE is not found in
// <IEx>.
TEST(RespostaCadastro, GetValueTagTakesTheFirstPairAndNothingWithoutEither)
{
    struct Case {
        const char* tag;
        const char* xml;
        const char* esperado;
    } cases[] = {
        {"cStat", "<a><cStat>111</cStat></a>", "111"},
        {"cStat", "<cStat>111</cStat><cStat>112</cStat>", "111"},
        {"cStat", "<cStat></cStat>", ""},
        {"cStat", "<cStat>111", ""},
        {"cStat", "111</cStat>", ""},
        {"cStat", "</cStat>x<cStat>", ""},
        {"IE", "<IEx>1</IEx>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetValueTag(QString::fromLatin1(c.tag), QString::fromLatin1(c.xml)), QString::fromLatin1(c.esperado))
            << c.tag << " in " << c.xml;
}

// Decimal, hexadecimal and named forms are all read: &#205; is Í, &#xC3; is Ã and &Ccedil; is Ç.
// An unknown name or a bare & stays as written, so no text is lost.
TEST(RespostaCadastro, EntitiesAreDecodedAndUnknownOnesKept)
{
    struct Case {
        const char* texto;
        const char* esperado;
    } cases[] = {
        {"LATIC&#205;NIOS &amp; CIA", "LATICÍNIOS & CIA"},
        {"S&#xC3;O PAULO", "SÃO PAULO"},
        {"CONCEI&Ccedil;&Atilde;O", "CONCEIÇÃO"},
        {"A &foo; B", "A &foo; B"},
        {"R. 7 & 8", "R. 7 & 8"},
        {"&lt;x&gt; &quot;y&quot;", "<x> \"y\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodificaEntidades(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
}

TEST(RespostaCadastro, AnAnswerIsReadFromItsFirstTaxpayer)
{
    const QString xml = resposta(
        "111", QStringLiteral("<infCad><IE>110042490114</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>1</cSit>"
                              "<xNome>P&#195;O &amp; CIA</xNome><xFant>P&#195;O</xFant><xRegApur>SIMPLES NACIONAL</xRegApur>"
                              "<CNAE>1091101</CNAE><ender><xLgr>RUA BAR&#195;O</xLgr><nro>12</nro><xCpl>SALA 2</xCpl>"
                              "<xBairro>CENTRO</xBairro><cMun>3509502</cMun><xMun>CAMPINAS</xMun><CEP>13.010-111</CEP>"
                              "</ender></infCad>"));
    const TXMLCadastro c = LeRespostaCadastro(xml, kSemCidades);
    // The raw answer is kept with its entities; decoding shows in the single fields.
    EXPECT_EQ(c.XML, xml);
    EXPECT_EQ(c.SituacaoRetorno, QStringLiteral("111"));
    EXPECT_EQ(c.MotivoRetorno, QStringLiteral("Consulta cadastro"));
    EXPECT_EQ(c.SituacaoCadastro, QStringLiteral("1"));
    EXPECT_EQ(c.Nome, QStringLiteral("PÃO & CIA"));
    EXPECT_EQ(c.Fantasia, QStringLiteral("PÃO"));
    EXPECT_EQ(c.IE, QStringLiteral("110042490114"));
    // The complement is appended to the street after a comma, while the house number stays in a
    // field of its own.
    EXPECT_EQ(c.Endereco, QStringLiteral("RUA BARÃO, SALA 2"));
    EXPECT_EQ(c.Numero, QStringLiteral("12"));
    EXPECT_EQ(c.Bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(c.Cidade, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(c.CEP, QStringLiteral("13010111")) << "the digits of the CEP";
    EXPECT_EQ(c.UF, QStringLiteral("SP"));
    EXPECT_EQ(c.RegimeApuracao, QStringLiteral("SIMPLES NACIONAL"));
    EXPECT_EQ(c.CNAE, QStringLiteral("1091101"));
}

TEST(RespostaCadastro, AnExceptionGivesOnlyItsCleanedText)
{
    // The status tag is there on purpose: once the text is taken for an exception, no status is
    // read from it and the tag stays in the message.
    const TXMLCadastro c = LeRespostaCadastro(
        QStringLiteral("EspdManNFeException|Falha no certificado;<cStat>111</cStat>"), kSemCidades);
    EXPECT_EQ(c.SituacaoRetorno, QString());
    EXPECT_EQ(c.SituacaoCadastro, QString());
    EXPECT_EQ(c.MotivoRetorno, QStringLiteral("Falha no certificado<cStat>111</cStat>"));
    // The marker word, the bar and the semicolon are removed without closing the gap, which leaves
    // the leading colon and two blanks.
    EXPECT_EQ(TextoExcecao(QStringLiteral("Exception: tempo | esgotado;")), QStringLiteral(": tempo  esgotado"))
        << "the markers go in any case";
}

TEST(RespostaCadastro, ACityWithoutNameIsTakenFromItsMunicipalityCode)
{
    QStringList perguntas;
    // Records each question as code/UF, so the test can also prove that none was asked.
    const CidadePorMunicipio cidades = [&perguntas](const QString& codigo, const QString& uf) {
        perguntas << codigo + u'/' + uf;
        return QStringLiteral("Campinas");
    };
    struct Case {
        const char* municipio;  // the xMun element; nullptr: none
        const char* esperado;
        bool pergunta;
    } cases[] = {{"", "Campinas", true}, {"-", "Campinas", true}, {nullptr, "Campinas", true}, {"SUMARÉ", "SUMARÉ", false}};
    for (const Case& c : cases) {
        // Without this the questions of earlier cases would be compared along with those of the
        // current one.
        perguntas.clear();
        const QString mun = c.municipio ? QStringLiteral("<xMun>%1</xMun>").arg(QString::fromUtf8(c.municipio)) : QString();
        const QString xml = resposta("111", QStringLiteral("<infCad><UF>SP</UF><cSit>1</cSit><ender><xLgr>R</xLgr>"
                                                           "<cMun>3509502</cMun>%1</ender></infCad>")
                                                .arg(mun));
        EXPECT_EQ(LeRespostaCadastro(xml, cidades).Cidade, QString::fromUtf8(c.esperado)) << (c.municipio ? c.municipio : "none");
        EXPECT_EQ(perguntas, c.pergunta ? QStringList{QStringLiteral("3509502/SP")} : QStringList());
    }
}

// The customer's own registration comes first, even behind an active
// one; then the first active; then the last.
TEST(RespostaCadastro, SeveralRegistrationsGiveTheCustomersOwnElseTheFirstActiveElseTheLast)
{
    const QString tres = resposta("112", inscricao("110.042.490.114", "1", "Primeira") + inscricao("244123456119", "1", "Segunda")
                                             + inscricao("335000111222", "0", "Terceira"));
    // Situations 0 and 2 both count as not active, so the choice falls to the last.
    const QString inativas = resposta("112", inscricao("1", "0", "Primeira") + inscricao("2", "2", "Segunda"));
    struct Case {
        const QString* xml;
        const char* ieCliente;
        const char* nome;
    } cases[] = {
        {&tres, "244.123.456.119", "Segunda"},
        {&tres, "335000111222", "Terceira"},
        {&tres, "999", "Primeira"},
        {&tres, "", "Primeira"},
        {&tres, "ISENTO", "Primeira"},
        {&inativas, "", "Segunda"},
    };
    for (const Case& c : cases) {
        const auto escolhida = EscolheInscricao(*c.xml, QString::fromLatin1(c.ieCliente), kSemCidades);
        ASSERT_TRUE(escolhida.has_value()) << c.ieCliente;
        EXPECT_EQ(escolhida->Nome, QString::fromUtf8(c.nome)) << c.ieCliente;
        // Proves that the whole record comes from the chosen element, not just the name.
        EXPECT_EQ(escolhida->Endereco, QStringLiteral("Rua ") + QString::fromUtf8(c.nome)) << c.ieCliente;
    }
    // Status 112 without an element gives no record rather than an empty one.
    EXPECT_FALSE(EscolheInscricao(resposta("112", QString()), QString(), kSemCidades).has_value());
}

// The regime is compared without regard to case. An empty situation does not stand in the way; "0"
// does, even with the right regime.
TEST(RespostaCadastro, SimplesNeedsTheRegimeAndNoSituationZero)
{
    struct Case {
        const char* regime;
        const char* situacao;
        bool simples;
    } cases[] = {{"Simples Nacional", "1", true}, {"SIMPLES NACIONAL", "", true}, {"Simples Nacional", "0", false},
                 {"NORMAL", "1", false},          {"", "1", false}};
    for (const Case& c : cases) {
        TXMLCadastro cadastro;
        cadastro.RegimeApuracao = QString::fromLatin1(c.regime);
        cadastro.SituacaoCadastro = QString::fromLatin1(c.situacao);
        EXPECT_EQ(OptanteSimples(cadastro), c.simples) << c.regime << "/" << c.situacao;
    }
}

TEST(RespostaCadastro, TheSummaryHoldsTheFieldsGiven)
{
    TXMLCadastro c;
    // An empty record gives an empty text, with no bare labels.
    EXPECT_EQ(ResumoCadastro(c), QString());
    c.Nome = QStringLiteral("Pão & Cia");
    c.CEP = QStringLiteral("13010-111");
    // Empty fields leave no line, there is no line break at the end, and the CEP is shown as
    // stored, with its hyphen.
    EXPECT_EQ(ResumoCadastro(c), QStringLiteral("Nome: Pão & Cia\nCEP: 13010-111"));
}

}  // namespace
}  // namespace zelva
