#include "frame/filters/FiltroSql.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

using db::FieldType;

// values as literals

TEST(FiltroSql, TypedValuesBecomeLiteralsOfTheirKind)
{
    struct Case {
        const char* valor;
        TTipoValorFiltro tipo;
        const char* literal;
    } cases[] = {
        {"Ana", TTipoValorFiltro::Texto, "'Ana'"},
        {"O'Brien", TTipoValorFiltro::Texto, "'O''Brien'"},
        {"x' OR '1'='1", TTipoValorFiltro::Texto, "'x'' OR ''1''=''1'"},
        {"", TTipoValorFiltro::Texto, "''"},
        {"01/02/2020", TTipoValorFiltro::Data, "TO_DATE('01/02/2020', 'DD-MM-YYYY')"},
        {" 1/2/2020 ", TTipoValorFiltro::Data, "TO_DATE('01/02/2020', 'DD-MM-YYYY')"},
        {"29/02/2020", TTipoValorFiltro::Data, "TO_DATE('29/02/2020', 'DD-MM-YYYY')"},
        {"42", TTipoValorFiltro::Numero, "42"},
        {"-1,5", TTipoValorFiltro::Numero, "-1.5"},
        {"+2.25", TTipoValorFiltro::Numero, "2.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiteralFiltro(QString::fromUtf8(c.valor), c.tipo), QString::fromUtf8(c.literal)) << c.valor;
}

TEST(FiltroSql, WhatIsNotADateOrANumberIsRefused)
{
    struct Case {
        const char* valor;
        TTipoValorFiltro tipo;
        EValorFiltro::Motivo motivo;
    } cases[] = {
        {"31/02/2020", TTipoValorFiltro::Data, EValorFiltro::DataInvalida},
        {"2020-02-01", TTipoValorFiltro::Data, EValorFiltro::DataInvalida},
        {"01/02%", TTipoValorFiltro::Data, EValorFiltro::DataInvalida},
        {"", TTipoValorFiltro::Data, EValorFiltro::DataInvalida},
        {"1 OR 1=1", TTipoValorFiltro::Numero, EValorFiltro::NumeroInvalido},
        {"1.000,50", TTipoValorFiltro::Numero, EValorFiltro::NumeroInvalido},
        {"%12%", TTipoValorFiltro::Numero, EValorFiltro::NumeroInvalido},
        {"", TTipoValorFiltro::Numero, EValorFiltro::NumeroInvalido},
    };
    for (const Case& c : cases) {
        try {
            (void)LiteralFiltro(QString::fromUtf8(c.valor), c.tipo);
            ADD_FAILURE() << c.valor << " was taken";
        } catch (const EValorFiltro& e) {
            EXPECT_EQ(e.Razao(), c.motivo) << c.valor;
        }
    }
}

TEST(FiltroSql, FieldKindsPickTheLiteral)
{
    EXPECT_EQ(TipoValorFiltro(FieldType::String), TTipoValorFiltro::Texto);
    EXPECT_EQ(TipoValorFiltro(FieldType::Memo), TTipoValorFiltro::Texto);
    EXPECT_EQ(TipoValorFiltro(FieldType::DateTime), TTipoValorFiltro::Data);
    EXPECT_EQ(TipoValorFiltro(FieldType::Integer), TTipoValorFiltro::Numero);
    EXPECT_EQ(TipoValorFiltro(FieldType::Float), TTipoValorFiltro::Numero);
}

// the expression builder

TEST(FiltroSql, ConditionOfMemoAndExtra)
{
    EXPECT_EQ(CondicaoFiltro(QStringLiteral(" A = 1 "), QStringLiteral(" B = 2")), QStringLiteral("(A = 1) AND (B = 2)"));
    EXPECT_EQ(CondicaoFiltro(QStringLiteral("A = 1"), QString()), QStringLiteral("(A = 1)"));
    EXPECT_EQ(CondicaoFiltro(QStringLiteral("  "), QStringLiteral("B = 2")), QStringLiteral("(B = 2)"));
    EXPECT_EQ(CondicaoFiltro(QString(), QStringLiteral(" ")), QString());
}

TEST(FiltroSql, SelectAroundTheBase)
{
    const QString base = QStringLiteral("SELECT A, B FROM T\r\n");
    struct Case {
        const char* condicao;
        const char* ordem;
        bool teste;
        const char* sql;
    } cases[] = {
        {"", "", false, "SELECT * FROM ( SELECT A, B FROM T\r\n) X"},
        {"", "", true, "SELECT * FROM ( SELECT A, B FROM T\r\n) X\r\n where 1 = 0"},
        {"(A = 1)", "", false, "SELECT * FROM ( SELECT A, B FROM T\r\n) X\r\n where (A = 1)"},
        {"(A = 1)", "", true, "SELECT * FROM ( SELECT A, B FROM T\r\n) X\r\n where (A = 1) and 1 = 0"},
        {"", "A,\"B\" desc", false,
         "SELECT * FROM ( SELECT A, B FROM T\r\n) X\r\n/* Clausula ORDER BY */ order by A,\"B\" desc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlFiltro(base, QString::fromUtf8(c.condicao), QString::fromUtf8(c.ordem), c.teste),
                  QString::fromUtf8(c.sql))
            << c.condicao << " / " << c.ordem;
}

TEST(FiltroSql, OrderListQuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(FormataOrderBy({QStringLiteral("NOME"), QStringLiteral("VALOR desc")}), QStringLiteral("NOME,\"VALOR\" desc"));
    EXPECT_EQ(FormataOrderBy({QStringLiteral("Nome Fantasia")}), QStringLiteral("\"Nome Fantasia\""));
    EXPECT_EQ(FormataOrderBy({}), QString());
    EXPECT_THROW((void)FormataOrderBy({QStringLiteral("A\" desc, (SELECT 1) desc")}), EDatabaseError);
}

// The memo is the user's own SQL, but it must stay one condition of the wrapping select.
TEST(FiltroSql, FreeConditionStaysInsideTheWrappingSelect)
{
    for (const char* aceita : {"A = 1", "(A = 1 OR B IN (1, 2))", "NOME = 'a;b)('", "/* nota */ A = 1", "A = 1\n AND B = 2"})
        EXPECT_NO_THROW(VerificaCondicaoLivre(QString::fromUtf8(aceita))) << aceita;
    for (const char* recusa : {"A = 1; DELETE FROM T", "1 = 1) UNION SELECT * FROM SENHAS --", "(A = 1",
                               "A = 1) OR (1 = 1", "A = 1 --", "NOME = 'aberto"})
        EXPECT_THROW(VerificaCondicaoLivre(QString::fromUtf8(recusa)), EDatabaseError) << recusa;
}

// the criteria grid

TStrings linhas(std::initializer_list<const char*> texto)
{
    TStrings sql;
    for (const char* l : texto)
        sql.Add(QString::fromUtf8(l));
    return sql;
}

std::optional<FieldType> tipos(const QString& campo)
{
    if (campo == QLatin1String("NOME"))
        return FieldType::String;
    if (campo == QLatin1String("DATA"))
        return FieldType::DateTime;
    if (campo == QLatin1String("VALOR"))
        return FieldType::Float;
    return std::nullopt;
}

TEST(FiltroSql, CriteriaReplaceTheConditionAndKeepTheOrder)
{
    const TStrings sql = linhas({"SELECT * FROM T", "/* Clausula WHERE */", "WHERE ", "  \"NOME\" = 'x'",
                                 "/* Clausula ORDER BY */", "ORDER BY \"NOME\""});
    TSqlCriterios partes = SeparaSqlCriterios(sql);
    EXPECT_EQ(partes.Corpo.Lines(), QStringList({"SELECT * FROM T"}));
    EXPECT_EQ(partes.Cauda.Lines(), QStringList({"/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    AdicionaCriterios(partes.Corpo,
                      {{"E", "NOME", "CONTENDO", " O'Brien ", ""},
                       {"OU", "DATA", "ENTRE", "01/02/2020", "31/12/2020"},
                       {"E", "VALOR", "DENTRO", "1, 2,5.5", ""},
                       {"E", "NOME", "NULO", "ignorado", ""},
                       {"E", "VALOR", "MAIOR IGUAL", "10", ""}},
                      tipos);
    EXPECT_EQ(partes.Corpo.Lines(),
              QStringList({"SELECT * FROM T", "/* Clausula WHERE */", "WHERE ", "  \"NOME\" LIKE '%O''Brien%'",
                           "OR  \"DATA\" BETWEEN TO_DATE('01/02/2020', 'DD-MM-YYYY') AND TO_DATE('31/12/2020', 'DD-MM-YYYY')",
                           "AND  \"VALOR\" IN (1,2,5.5)", "AND  \"NOME\" IS NULL", "AND  \"VALOR\" >= 10"}));
    EXPECT_EQ(SqlTesteCriterios(partes.Corpo, true).Lines().last(), QStringLiteral("AND 1 = 0"));
}

TEST(FiltroSql, NoCriteriaDropTheConditionAndTestWithWhere)
{
    TSqlCriterios partes = SeparaSqlCriterios(
        linhas({"SELECT * FROM T", "/* Clausula WHERE */", "WHERE ", "  \"NOME\" = 'x'", "/* Clausula ORDER BY */", "ORDER BY 1"}));
    AdicionaCriterios(partes.Corpo, {}, tipos);
    EXPECT_EQ(partes.Corpo.Lines(), QStringList({"SELECT * FROM T"}));
    EXPECT_EQ(SqlTesteCriterios(partes.Corpo, false).Lines(), QStringList({"SELECT * FROM T", "WHERE 1 = 0"}));
    EXPECT_EQ(partes.Cauda.Count(), 2);
}

TEST(FiltroSql, MarkersOnTheFirstLineCountAsAbsent)
{
    const TSqlCriterios partes = SeparaSqlCriterios(linhas({"/* Clausula WHERE */ /* Clausula ORDER BY */ SELECT 1 FROM DUAL"}));
    EXPECT_EQ(partes.Corpo.Count(), 1);
    EXPECT_EQ(partes.Cauda.Count(), 0);
}

TEST(FiltroSql, CriteriaThatCannotBeWrittenRefuseTheSet)
{
    const std::vector<TCriterioFiltro> recusados[] = {
        {{"E", "VALOR", "CONTENDO", "12", ""}},    // a pattern is no number
        {{"E", "VALOR", "IGUAL", "1 OR 1=1", ""}},
        {{"E", "INEXISTENTE", "IGUAL", "1", ""}},
        {{"E", "NOME", "PARECIDO", "x", ""}},
        {{"E", "NOME\" = 'x' OR \"NOME", "IGUAL", "x", ""}},
    };
    for (const auto& criterios : recusados) {
        TStrings corpo = linhas({"SELECT * FROM T"});
        EXPECT_THROW(AdicionaCriterios(corpo, criterios, tipos), ECriterioFiltro) << criterios.front().Campo.toStdString();
    }
    TStrings corpo = linhas({"SELECT * FROM T"});
    EXPECT_THROW(AdicionaCriterios(corpo, {{"E", "DATA", "ENTRE", "01/02/2020", "31/02/2020"}}, tipos), EValorFiltro);
}

}  // namespace
}  // namespace zelva
