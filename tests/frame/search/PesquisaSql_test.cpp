/*
 * Checks the functions that build and rewrite the SQL text of the search dialogs; no database is
 * involved, just strings and string lists. The wrapped query carries two marker comments, and the
 * condition and the ordering are written after them, so a list made by SqlPesquisa can go on to
 * AplicaCondicao and OrdenaPorMarcador in repeated calls. Searched values stay beside the text as
 * a bound parameter, while column names are put between quotes and refused when they could end
 * them. Expected texts are exact, blanks included.
 */
#include "frame/search/PesquisaSql.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/ErrorText.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::kNoError;

namespace {

QStringList lines(const TStrings& sql) { return sql.Lines(); }

// Builds a list without SqlPesquisa, so a test can hand over lines that lack the markers or hold
// them in the wrong order.
TStrings fromLines(const QStringList& list)
{
    TStrings sql;
    for (const QString& line : list)
        sql.Add(line);
    return sql;
}

}  // namespace

// Predicado

TEST(Predicado, EachOperatorBindsItsValue)
{
    struct Case {
        const char* operador;
        const char* valor;
        const char* texto;
        const char* bound;
    };
    // Texto holds just the operator and the parameter's name; the percent signs go into Valor.
    // Contendo with ANA binds %ANA%, Iniciado ANA% and Finalizado %ANA, while the comparison signs
    // bind the value as typed apart from its outer blanks.
    const Case cases[] = {
        // main path
        {"Contendo", "ANA", "LIKE :PALAVRA_PESQUISA ", "%ANA%"},
        {"Iniciado", "ANA", "LIKE :PALAVRA_PESQUISA ", "ANA%"},
        {"Finalizado", "ANA", "LIKE :PALAVRA_PESQUISA ", "%ANA"},
        {"=", "10", "= :PALAVRA_PESQUISA ", "10"},
        {"<", "10", "< :PALAVRA_PESQUISA ", "10"},
        {"<=", "10", "<= :PALAVRA_PESQUISA ", "10"},
        {">", "10", "> :PALAVRA_PESQUISA ", "10"},
        {">=", "10", ">= :PALAVRA_PESQUISA ", "10"},
        {"<>", "10", "<> :PALAVRA_PESQUISA ", "10"},
        // blanks around the value go; inside they stay
        {"Contendo", "  ANA MARIA \t", "LIKE :PALAVRA_PESQUISA ", "%ANA MARIA%"},
        {"=", "   ", "= :PALAVRA_PESQUISA ", ""},
        {"Contendo", "", "LIKE :PALAVRA_PESQUISA ", "%%"},
        // an apostrophe is a letter of the bound value, never SQL
        {"Contendo", "O'BRIEN", "LIKE :PALAVRA_PESQUISA ", "%O'BRIEN%"},
        {"=", "x' OR '1'='1", "= :PALAVRA_PESQUISA ", "x' OR '1'='1"},
    };
    for (const Case& c : cases) {
        const TPredicado p = Predicado(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor));
        EXPECT_EQ(p.Texto, QString::fromUtf8(c.texto)) << c.operador << " [" << c.valor << "]";
        EXPECT_EQ(p.Valor, QString::fromUtf8(c.bound)) << c.operador << " [" << c.valor << "]";
    }
}

TEST(Predicado, AnOperatorOutsideTheListsIsRefused)
{
    // The operator becomes SQL text instead of being bound, so it must match a listed word
    // exactly, case included: contendo fails where Contendo passes, and LIKE is refused even
    // though Predicado writes it itself.
    const char* const operadores[] = {"", "contendo", "LIKE", "= 1 OR 1=1 --"};
    for (const char* o : operadores)
        EXPECT_NE(errorOf([&] { (void)Predicado(QString::fromUtf8(o), QStringLiteral("A")); }), kNoError) << o;
}

// the word search's condition

TEST(CondicaoPesquisa, CaseModeShapesColumnAndWord)
{
    struct Case {
        const char* coluna;
        const char* operador;
        const char* palavra;
        // Maiusculas and Minusculas change both sides: the column goes inside Upper or Lower and
        // the word is converted to match. Were the column alone converted, JOÃO would be compared
        // with joão and not be found.
        TCaixaPesquisa caixa;
        const char* linha;
        const char* valor;
    };
    const Case cases[] = {
        {"NOME", "Contendo", "joão", TCaixaPesquisa::Maiusculas, "WHERE Upper(\"NOME\") LIKE :PALAVRA_PESQUISA ",
         "%JOÃO%"},
        {"NOME", "Iniciado", "JoÃo", TCaixaPesquisa::Minusculas, "WHERE Lower(\"NOME\") LIKE :PALAVRA_PESQUISA ",
         "joão%"},
        {"NOME", "Finalizado", "JoÃo", TCaixaPesquisa::Identico, "WHERE \"NOME\" LIKE :PALAVRA_PESQUISA ", "%JoÃo"},
        {"CD", "=", " 12 ", TCaixaPesquisa::Identico, "WHERE \"CD\" = :PALAVRA_PESQUISA ", "12"},
        {"Nome Fantasia", ">=", "b", TCaixaPesquisa::Maiusculas,
         "WHERE Upper(\"Nome Fantasia\") >= :PALAVRA_PESQUISA ", "B"},
    };
    for (const Case& c : cases) {
        const TCondicaoPesquisa r = CondicaoPesquisa(QString::fromUtf8(c.coluna), QString::fromUtf8(c.operador),
                                                     QString::fromUtf8(c.palavra), c.caixa);
        EXPECT_EQ(r.Linha, QString::fromUtf8(c.linha)) << c.coluna << " " << c.operador << " " << c.palavra;
        EXPECT_EQ(r.Valor, QString::fromUtf8(c.valor)) << c.coluna << " " << c.operador << " " << c.palavra;
    }
}

TEST(ColunaEntreAspas, ANameThatWouldLeaveItsQuotesIsRefused)
{
    struct Case {
        const char* nome;
        const char* quoted;  // nullptr: refused
    };
    // Blanks, lower case and underscores are kept, since the quotes make them part of the name. An
    // empty name, a quote anywhere in it and a line break are refused.
    const Case cases[] = {
        {"NOME", "\"NOME\""},
        {"nome_fantasia", "\"nome_fantasia\""},
        {"VALOR TOTAL", "\"VALOR TOTAL\""},
        {"", nullptr},
        {"NOME\") OR 1=1 --", nullptr},
        {"A\"B", nullptr},
        {"NOME\"", nullptr},
        {"NO\nME", nullptr},
    };
    for (const Case& c : cases) {
        QString got;
        const QString error = errorOf([&] { got = ColunaEntreAspas(QString::fromUtf8(c.nome)); });
        if (c.quoted) {
            EXPECT_EQ(error, kNoError) << c.nome;
            EXPECT_EQ(got, QString::fromUtf8(c.quoted)) << c.nome;
        } else {
            EXPECT_NE(error, kNoError) << c.nome;
        }
    }
}

// the markers

TEST(SqlPesquisa, WrapsTheCallersSqlBetweenTheMarkers)
{
    struct Case {
        const char* orderField;
        QStringList expected;
    };
    // Each marker has a line of its own, with the WHERE marker ahead of the ORDER BY one. A blank
    // order field leaves the query at these five lines; NOME adds a sixth.
    const QStringList base{"SELECT * FROM (", "SELECT CD, NOME FROM T", ")", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */"};
    const Case cases[] = {
        {"", base},
        {"   ", base},
        {"NOME", base + QStringList{"ORDER BY \"NOME\""}},
        {"  NOME ", base + QStringList{"ORDER BY \"NOME\""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines(SqlPesquisa(QStringLiteral("SELECT CD, NOME FROM T"), QString::fromUtf8(c.orderField))),
                  c.expected)
            << "[" << c.orderField << "]";
    EXPECT_NE(errorOf([] { (void)SqlPesquisa(QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("A\"B")); }),
              kNoError);
}

TEST(AplicaCondicao, SearchesInARowLeaveOneCondition)
{
    // The second condition replaces the first instead of joining it: the CD line is gone, and the
    // ordering below its own marker is untouched.
    TStrings sql = SqlPesquisa(QStringLiteral("SELECT CD, NOME FROM T"), QStringLiteral("NOME"));
    AplicaCondicao(sql, QStringLiteral("WHERE \"CD\" = :PALAVRA_PESQUISA "));
    AplicaCondicao(sql, QStringLiteral("WHERE Upper(\"NOME\") LIKE :PALAVRA_PESQUISA "));
    EXPECT_EQ(lines(sql), (QStringList{"SELECT * FROM (", "SELECT CD, NOME FROM T", ")", "/* Clausula WHERE */",
                                       "WHERE Upper(\"NOME\") LIKE :PALAVRA_PESQUISA ", "/* Clausula ORDER BY */",
                                       "ORDER BY \"NOME\""}));
}

TEST(AplicaCondicao, TheLastMarkersCountWhenTheCallerHasItsOwn)
{
    // A caller's SQL that carries the markers itself, on its one line.
    TStrings sql = SqlPesquisa(QStringLiteral("SELECT * FROM T /* Clausula WHERE */ /* Clausula ORDER BY */"));
    // The caller's line at index 1 carries both markers. Taking them there would put the condition
    // inside the caller's text, so the pair further down counts: WHERE marker at 3, condition at
    // 4, ORDER BY marker at 5, six lines in all.
    AplicaCondicao(sql, QStringLiteral("WHERE \"CD\" = :PALAVRA_PESQUISA "));
    EXPECT_EQ(sql[1], "SELECT * FROM T /* Clausula WHERE */ /* Clausula ORDER BY */");
    EXPECT_EQ(sql[4], "WHERE \"CD\" = :PALAVRA_PESQUISA ");
    EXPECT_EQ(sql.Count(), 6);
}

TEST(AplicaCondicao, MissingMarkersAreRefused)
{
    // Both markers are needed, and in order: none, one alone, or ORDER BY ahead of WHERE is
    // refused.
    const QStringList cases[] = {
        {"SELECT * FROM T"},
        {"SELECT * FROM T", "/* Clausula WHERE */"},
        {"SELECT * FROM T", "/* Clausula ORDER BY */", "/* Clausula WHERE */"},
    };
    for (const QStringList& c : cases) {
        TStrings sql = fromLines(c);
        EXPECT_NE(errorOf([&] { AplicaCondicao(sql, QStringLiteral("WHERE 1 = 1")); }), kNoError) << c.join('|').toStdString();
        // The refusal has to come before any edit, so that the caller still holds the list it
        // passed in.
        EXPECT_EQ(lines(sql), c) << "left as it was: " << c.join('|').toStdString();
    }
}

TEST(OrdenaPorMarcador, EveryClickOrdersAscendingByTheClickedColumn)
{
    TStrings sql = SqlPesquisa(QStringLiteral("SELECT CD, NOME FROM T"), QStringLiteral("CD"));
    AplicaCondicao(sql, QStringLiteral("WHERE \"CD\" > :PALAVRA_PESQUISA "));
    // Two clicks on the same column give the same line; there is no switch to descending here,
    // unlike TextoOrdenaGrid. The starting order by CD is replaced and the condition stays.
    OrdenaPorMarcador(sql, QStringLiteral("NOME"));
    OrdenaPorMarcador(sql, QStringLiteral("NOME"));
    EXPECT_EQ(lines(sql), (QStringList{"SELECT * FROM (", "SELECT CD, NOME FROM T", ")", "/* Clausula WHERE */",
                                       "WHERE \"CD\" > :PALAVRA_PESQUISA ", "/* Clausula ORDER BY */",
                                       "ORDER BY \"NOME\""}));

    TStrings semMarcador = fromLines({"SELECT * FROM T"});
    EXPECT_NE(errorOf([&] { OrdenaPorMarcador(semMarcador, QStringLiteral("NOME")); }), kNoError);
    EXPECT_NE(errorOf([&] { OrdenaPorMarcador(sql, QStringLiteral("NOME\" DESC, (SELECT 1) --")); }), kNoError);
    EXPECT_EQ(sql[6], "ORDER BY \"NOME\"") << "a refused name leaves the SQL alone";
}

// OrdenaGrid's text

TEST(TextoOrdenaGrid, ClicksOnOneColumnToggleAndAnotherStartsAscending)
{
    struct Step {
        const char* column;
        const char* tail;  // what the text ends with after the click
    };
    // The function gets just the text and the column, so the last direction has to be read back
    // from the text. The steps therefore depend on their order: NOME three times gives ASC, DESC,
    // ASC, and CD then starts over at ASC.
    const Step steps[] = {
        {"NOME", " order by \"NOME\" ASC /* ORDER ASC */"},
        {"NOME", " order by \"NOME\" DESC /* ORDER DESC */"},
        {"NOME", " order by \"NOME\" ASC /* ORDER ASC */"},
        {"CD", " order by \"CD\" ASC /* ORDER ASC */"},
        {"CD", " order by \"CD\" DESC /* ORDER DESC */"},
    };
    QString text = QStringLiteral("select CD, NOME from ZELVA.T\r\nwhere CD > :CD\r\n");
    for (const Step& s : steps) {
        text = TextoOrdenaGrid(text, QString::fromUtf8(s.column)) + QStringLiteral("\r\n");
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(s.tail) + QStringLiteral("\r\n"))) << s.column << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(" where CD > :CD "))) << s.column << ": " << text.toStdString();
        // A single order by after each of the five clicks shows that the old ordering is cut off
        // before the new one is added.
        EXPECT_EQ(text.count(QStringLiteral("order by")), 1) << s.column << ": " << text.toStdString();
    }
}

TEST(TextoOrdenaGrid, HeadConditionAndOrderAreCutAtTheFirstKeywords)
{
    struct Case {
        const char* sql;
        const char* column;
        const char* expected;
    };
    // The keywords are found in either case, and where is written back in lower case. The result
    // has two blanks before the keyword where the input had one. Without either keyword the text
    // keeps its line end, as in the first row; a where with nothing after it is dropped, as in the
    // last.
    const Case cases[] = {
        {"select * from T\r\n", "NOME", "select * from T\r\n order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from T where A = 1\r\n", "NOME",
         "select * from T  where A = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from T WHERE A = 1 ORDER BY B\r\n", "NOME",
         "select * from T  where A = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from T order by B\r\n", "NOME", "select * from T  order by \"NOME\" ASC /* ORDER ASC */"},
        // An order already by exactly the bare quoted column is dropped, not toggled.
        {"select * from T order by \"NOME\"\r\n", "NOME", "select * from T "},
        {"select * from T where\r\n", "NOME", "select * from T  order by \"NOME\" ASC /* ORDER ASC */"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextoOrdenaGrid(QString::fromUtf8(c.sql), QString::fromUtf8(c.column)), QString::fromUtf8(c.expected))
            << c.sql;
}

TEST(TextoOrdenaGrid, AnInjectedColumnNameIsRefused)
{
    const char* const names[] = {"NOME\" DESC; DROP TABLE T --", "", "A\"B"};
    for (const char* n : names)
        EXPECT_NE(errorOf([&] { (void)TextoOrdenaGrid(QStringLiteral("select * from T\r\n"), QString::fromUtf8(n)); }),
                  kNoError)
            << n;
}

// TF_PesquisaGlobal's word

TEST(ValorPalavra, ModeSetsThePercentSigns)
{
    struct Case {
        const char* palavra;
        TModoPalavra modo;
        const char* valor;
    };
    // The word is trimmed and upper-cased, then gets its percent signs by mode. An empty word
    // still gets them, giving %% or %, patterns that match any text that is not null.
    const Case cases[] = {
        {"ana", TModoPalavra::Conteudo, "%ANA%"},
        {"ana", TModoPalavra::IniciadoPor, "ANA%"},
        {"ana", TModoPalavra::FinalizadoPor, "%ANA"},
        {"  são paulo ", TModoPalavra::Conteudo, "%SÃO PAULO%"},
        {"", TModoPalavra::Conteudo, "%%"},
        {"", TModoPalavra::IniciadoPor, "%"},
        {"o'brien", TModoPalavra::Conteudo, "%O'BRIEN%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValorPalavra(QString::fromUtf8(c.palavra), c.modo), QString::fromUtf8(c.valor)) << c.palavra;
}

TEST(LinhaFiltroAtivo, TheTicksPickTheRowsAndTheColumnStaysOneName)
{
    struct Case {
        bool ativos;
        bool inativos;
        const char* linha;
    };
    // Both ticks and no tick give the same empty line, so a caller that wants to refuse the second
    // must check for it itself. The other lines open with AND, so they need a condition before
    // them.
    const Case cases[] = {
        {true, false, " AND \"ATIVO\" = 1 "},
        {false, true, " AND \"ATIVO\" = 0 "},
        {true, true, ""},
        {false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinhaFiltroAtivo(QStringLiteral("ATIVO"), c.ativos, c.inativos), QString::fromUtf8(c.linha))
            << c.ativos << c.inativos;
    EXPECT_THROW((void)LinhaFiltroAtivo(QStringLiteral("ATIVO\" = 1 OR \"X"), true, false), EDatabaseError);
}

TEST(SqlPesquisaReport, WrapsTheCallersSqlAsTBetweenTheMarkers)
{
    // Unlike in SqlPesquisa, the subquery gets the alias T; the two blanks after T.* and the one
    // after the alias are part of the expected text.
    EXPECT_EQ(SqlPesquisaReport(QStringLiteral("SELECT 0 SEL, CD FROM X")).Lines(),
              (QStringList{"SELECT T.*  FROM (", "SELECT 0 SEL, CD FROM X", ") T ", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */"}));
}

TEST(OrdenaConsulta, EveryClickOrdersAscendingAndAQueryWithoutMarkersGetsThem)
{
    struct Case {
        QStringList before;
        const char* field;
        QStringList after;
    };
    // The first row replaces the ordering by A with one by B. The second grows from one line to
    // four, since both markers are added before the ordering goes in.
    const Case cases[] = {
        {{"SELECT * FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"A\""},
         "B",
         {"SELECT * FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"B\""}},
        {{"SELECT * FROM T"}, "A", {"SELECT * FROM T", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"A\""}},
        // A marker on the first line is not taken: the markers come after it.
        {{"SELECT * FROM T /* Clausula ORDER BY */"},
         "A",
         {"SELECT * FROM T /* Clausula ORDER BY */", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"A\""}},
    };
    for (const Case& c : cases) {
        TStrings sql;
        for (const QString& line : c.before)
            sql.Add(line);
        OrdenaConsulta(sql, QString::fromLatin1(c.field));
        EXPECT_EQ(sql.Lines(), c.after) << c.before.join(QLatin1Char('|')).toStdString();
    }
    TStrings sql;
    sql.Add(QStringLiteral("SELECT * FROM T"));
    EXPECT_THROW(OrdenaConsulta(sql, QStringLiteral("A\" DESC, \"B")), EDatabaseError);
}
