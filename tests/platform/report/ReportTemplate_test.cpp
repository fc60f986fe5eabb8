/*
 * Tests the text format of report templates from parsing to printed page. ReadReportTemplate turns
 * the text into a ReportTemplate, WriteReportTemplate turns it back, and equality of the two
 * structures is the measure of a faithful round trip. Malformed text must raise ETemplateError
 * with the number of the offending line. The last test hands a parsed template to BuildReport with
 * a function that finds queries by name, then prepares the report against rows in a test database.
 */
#include "platform/report/ReportTemplate.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The directory macro must expand to a string literal, since it is joined to the next literal at
// compile time. A file that does not open is recorded as a failure but does not stop the test; the
// caller then parses empty bytes.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/logistics/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

TEST(ReportTemplate, ReadsTheBandsAndElementsAndWritesThemBackTheSame)
{
    const ReportTemplate modelo = ReadReportTemplate(fixture("titulos.rtm"));
    EXPECT_EQ(modelo.title, QStringLiteral("Títulos a Receber por Cliente"));
    EXPECT_EQ(modelo.pipeline, QStringLiteral("TITULOS"));
    ASSERT_EQ(modelo.bands.size(), 4u);
    EXPECT_EQ(modelo.bands[0].type, rbTitle);
    EXPECT_EQ(modelo.bands[2].type, rbDetail);
    ASSERT_EQ(modelo.bands[2].elements.size(), 4u);
    const TemplateElement& valor = modelo.bands[2].elements[3];
    EXPECT_EQ(valor.kind, TemplateElement::Field);
    EXPECT_EQ(valor.field, QStringLiteral("VALOR"));
    EXPECT_EQ(valor.mask, QStringLiteral("#,##0.00"));
    EXPECT_EQ(valor.alignment, taRightJustify);
    EXPECT_EQ(modelo.bands[3].elements[1].sysData, qrsPageOfCount);
    EXPECT_EQ(modelo.bands[3].elements[1].text, QStringLiteral("Página "));

    // Compares structures, not bytes: the text written may be laid out differently from the
    // fixture as long as it reads back equal.
    EXPECT_EQ(ReadReportTemplate(WriteReportTemplate(modelo)), modelo);
}

TEST(ReportTemplate, QuotedValuesKeepBlanksQuotesAndLineBreaks)
{
    ReportTemplate modelo;
    // Quote, backslash and equals sign all mean something to the format, so the writer has to
    // escape or quote them; the memo below adds a line break to an instruction that takes one
    // line.
    modelo.title = QStringLiteral("Um \"título\" com \\ e =");
    TemplateBand banda;
    banda.type = rbGroupHeader;
    banda.groupField = QStringLiteral("UF");
    TemplateElement memo;
    memo.kind = TemplateElement::Memo;
    memo.text = QStringLiteral("linha 1\nlinha 2");
    memo.fontFamily = QStringLiteral("Liberation Serif");
    memo.italic = true;
    // This size and the 7.5 margin have a fraction, so writing them as whole numbers would break
    // the equality at the end.
    memo.fontSize = 9.5;
    banda.elements.push_back(memo);
    modelo.bands.push_back(banda);
    // The footer names no group field: only the header above carries one, and the pair must still
    // be read back without an error.
    TemplateBand rodape;
    rodape.type = rbGroupFooter;
    modelo.bands.push_back(rodape);
    modelo.orientation = poLandscape;
    modelo.leftMargin = 7.5;
    EXPECT_EQ(ReadReportTemplate(WriteReportTemplate(modelo)), modelo);
}

TEST(ReportTemplate, RefusesWhatItDoesNotKnowNamingTheLine)
{
    const char* inicio = "modelo-relatorio 1\nrelatorio dados=X\nbanda tipo=detalhe\n";
    struct Case {
        QByteArray text;
        // Part of the message is enough, as it is searched for inside the whole one; the second
        // case gives just the beginning.
        const char* message;
    };
    const Case cases[] = {
        {"relatorio\n", "linha 1: um modelo de relatório começa por \"modelo-relatorio 1\""},
        {"modelo-relatorio 2\n", "linha 1: um modelo de relatório começa por"},
        {"modelo-relatorio 1\nbanda tipo=detalhe\n", "linha 2: a banda vem depois do relatório"},
        {"modelo-relatorio 1\n", "não descreve o relatório"},
        {QByteArray(inicio) + "imagem esquerda=0\n", "linha 4: \"imagem\" não é uma instrução do modelo"},
        {QByteArray(inicio) + "texto cor=azul\n", "linha 4: texto não conhece o atributo cor"},
        {QByteArray(inicio) + "texto esquerda=dez\n", "linha 4: esquerda=dez não é um número inteiro"},
        {QByteArray(inicio) + "texto alinhamento=justificado\n",
         "linha 4: alinhamento=justificado não é um valor conhecido"},
        {QByteArray(inicio) + "texto texto=\"sem fim\n", "linha 4: texto entre aspas sem as aspas que o fecham"},
        {QByteArray(inicio) + "texto texto=a texto=b\n", "linha 4: o atributo texto aparece duas vezes"},
        {QByteArray(inicio) + "texto negrito=sim\n", "linha 4: negrito não leva valor"},
        {QByteArray(inicio) + "campo dados=X\n", "linha 4: o campo não diz os dados e o campo que imprime"},
        {"modelo-relatorio 1\nrelatorio\ntexto\n", "linha 3: texto fora de uma banda"},
        {"modelo-relatorio 1\nrelatorio\nbanda tipo=grupo\n", "linha 3: a banda de grupo não diz o campo que a quebra"},
        {"modelo-relatorio 1\nrelatorio papel=A4\n", "linha 2: papel=A4 não é largura x comprimento em milímetros"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message is examined too. A case that is accepted adds a
        // failure and the loop goes on to the next one.
        try {
            (void)ReadReportTemplate(c.text);
            ADD_FAILURE() << c.text.toStdString() << ": accepted";
        } catch (const ETemplateError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message)))
                << c.text.toStdString() << " -> " << e.Message().toStdString();
        }
    }
}

class ReportTemplateBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(
            QStringLiteral("CREATE TABLE ZELVA.TESTE_MODELO (NOME VARCHAR2(40), VALOR NUMBER(14,2));\n"
                           "INSERT INTO ZELVA.TESTE_MODELO VALUES ('Primeiro', 1234.5);\n"
                           "INSERT INTO ZELVA.TESTE_MODELO VALUES ('Segundo', 20);\n"));
        linhas.SQL.SetText(QStringLiteral("SELECT NOME, VALOR FROM ZELVA.TESTE_MODELO ORDER BY NOME"));
        cabecalho.SQL.SetText(QStringLiteral("SELECT 'Cabeçalho' DESCRICAO FROM DUAL"));
    }
    // Takes back the handle lent in SetUp before the members are destroyed, so the database object
    // no longer points to the connection of tdb.
    void TearDown() override { database.SetHandle(nullptr); }

    test::TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery linhas;
    TQuery cabecalho;
};

// The pipelines are the queries by the names the template gives them, and
// the report opens those still closed as it prepares.
TEST_F(ReportTemplateBuild, PrintsEachPipelineByItsName)
{
    // The detail band spells its pipeline both linhas and LINHAS, and both must reach the same
    // query. The title band draws on a second one, _Reports.
    const ReportTemplate modelo = ReadReportTemplate(
        "modelo-relatorio 1\n"
        "relatorio titulo=Teste dados=LINHAS\n"
        "banda tipo=titulo altura=20 nome=Titulo\n"
        "campo nome=Cabecalho esquerda=0 topo=0 largura=200 altura=16 dados=_Reports campo=DESCRICAO\n"
        "banda tipo=detalhe altura=18 nome=Detalhe\n"
        "campo nome=Nome esquerda=0 topo=0 largura=200 altura=16 dados=linhas campo=NOME\n"
        "campo nome=Valor esquerda=210 topo=0 largura=100 altura=16 dados=LINHAS campo=VALOR mascara=#,##0.00 "
        "alinhamento=direita\n");
    TQuickRep relatorio;
    // The report gets bare pointers to the fixture's queries, which outlive it because it is local
    // to the test. Case is ignored for LINHAS but not for _Reports, and an unknown name gives
    // null.
    BuildReport(modelo, relatorio, [this](const QString& nome) -> TQuery* {
        if (nome == u"_Reports")
            return &cabecalho;
        return nome.compare(u"LINHAS", Qt::CaseInsensitive) == 0 ? &linhas : nullptr;
    });
    // Building alone must not open the query; that is left to Prepare.
    EXPECT_FALSE(linhas.Active());
    const PreparedReport paginas = relatorio.Prepare();
    ASSERT_EQ(paginas.PageCount(), 1);
    EXPECT_EQ(paginas.title, QStringLiteral("Teste"));
    EXPECT_EQ(paginas.pages[0].TextOf(QStringLiteral("Cabecalho")), QStringLiteral("Cabeçalho"));
    // Texts come row by row, and within a row in element order; ORDER BY NOME fixes the rows. The
    // mask #,##0.00 is written with a decimal point but prints Brazilian separators: 1234.5
    // becomes 1.234,50 and 20 becomes 20,00.
    EXPECT_EQ(paginas.pages[0].Texts(QStringLiteral("Detalhe")),
              (QStringList{"Primeiro", "1.234,50", "Segundo", "20,00"}));

    // Here the lookup answers null for the report's own pipeline, OUTROS, and an ETemplateError is
    // expected even though the template has no band that would print from it.
    TQuickRep outro;
    EXPECT_THROW(BuildReport(ReadReportTemplate("modelo-relatorio 1\nrelatorio dados=OUTROS\n"), outro,
                             [](const QString&) -> TQuery* { return nullptr; }),
                 ETemplateError);
}

}  // namespace
}  // namespace zelva
