/*
 * Checks the rules behind the instruction screen without opening a window or a database: plain
 * values go in, and a refusal text, a rounded amount or a piece of SQL comes out. Several tests
 * run a table of cases through one function and print the failing case. The SQL tests compare
 * whole strings, so a changed line break or marker comment fails them too. No test leaves state
 * for another, so their order is free.
 */
#include "receivables/instrucoes/InstrucaoTelaRegras.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

// The kind letter picks the check: "N" refuses what is below zero, "D" what is no calendar day,
// and the "C" and "V" rows pass with any text given here, even none. An empty optional means
// accepted. "-0,5" has to be read with its decimal comma to count as negative, and 29/02/2024
// passes because 2024 is a leap year.
TEST(RecusaComplemento, ChecksNumbersAndDaysOnly)
{
    const QString negativo = QStringLiteral("Não são permitidos valores negativos!");
    const QString dataInvalida = QStringLiteral("Data inválida. Por favor, verifique!");
    const struct {
        const char* tipo;
        const char* complemento;
        std::optional<QString> recusa;
    } casos[] = {
        {"N", "0", std::nullopt},
        {"N", "15", std::nullopt},
        {"N", "-1", negativo},
        {"N", "-0,5", negativo},
        {"D", "28/02/2024", std::nullopt},
        {"D", "29/02/2024", std::nullopt},
        {"D", "31/02/2024", dataInvalida},
        {"D", "//", dataInvalida},  // the mask with nothing typed
        {"D", "", dataInvalida},
        {"C", "", std::nullopt},
        {"C", "qualquer texto", std::nullopt},
        {"V", ".", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecusaComplemento(QString::fromLatin1(c.tipo), QString::fromUtf8(c.complemento)), c.recusa)
            << c.tipo << ' ' << c.complemento;
}

TEST(RecusaComplemento, NumberKindRefusesText)
{
    // The refusal must quote what was typed; the rest of its wording is left open here.
    const std::optional<QString> recusa = RecusaComplemento(QStringLiteral("N"), QStringLiteral("dez"));
    ASSERT_TRUE(recusa.has_value());
    EXPECT_TRUE(recusa->contains(QStringLiteral("dez")));
}

// Despite its name the function rounds: 12.344 stays at 12.34, 12.345 goes up to 12.35, and
// 1999.999 carries into the whole part to give 2000.00.
TEST(Truncar, RoundsToCentsOnTheThirdDecimal)
{
    const struct {
        double valor, esperado;
    } casos[] = {{12.345, 12.35}, {12.344, 12.34}, {12.0, 12.0}, {0.005, 0.01}, {1999.999, 2000.0},
                  {7.1, 7.1},     {1234.999, 1235}, {0.1 + 0.2, 0.3}};
    // A double holds most cents inexactly (0.1 + 0.2 is not quite 0.3), so the results are
    // compared within 1e-9, far below a cent.
    for (const auto& c : casos)
        EXPECT_NEAR(Truncar(c.valor), c.esperado, 1e-9) << c.valor;
}

// The word operators place the wildcard: "Contendo" on both sides, "Iniciado" after the text,
// "Finalizado" before it. The text is trimmed and its case changed first, so " abc " becomes
// "%ABC%". Comparison signs add no wildcard, and the "%" in "%a" stays as typed.
TEST(MontaFiltroTitulo, BindsTheTextAndWrapsPatterns)
{
    const QStringList colunas{QStringLiteral("Chave"), QStringLiteral("Favorecido"), QStringLiteral("Valor")};
    const struct {
        const char* operador;
        const char* texto;
        CaixaFiltro caixa;
        const char* linha;
        const char* valor;
    } casos[] = {
        {"Contendo", " abc ", CaixaFiltro::Maiusculas, "WHERE \"Favorecido\" LIKE :filtro", "%ABC%"},
        {"Contendo", "Abc", CaixaFiltro::Identico, "WHERE \"Favorecido\" LIKE :filtro", "%Abc%"},
        {"Iniciado", "ABC", CaixaFiltro::Minusculas, "WHERE \"Favorecido\" LIKE :filtro", "abc%"},
        {"Finalizado", "x", CaixaFiltro::Identico, "WHERE \"Favorecido\" LIKE :filtro", "%x"},
        {"<>", "%a", CaixaFiltro::Identico, "WHERE \"Favorecido\" <> :filtro", "%a"},
        {">=", "b", CaixaFiltro::Maiusculas, "WHERE \"Favorecido\" >= :filtro", "B"},
    };
    for (const auto& c : casos) {
        const std::optional<FiltroTitulo> f =
            MontaFiltroTitulo(colunas, QStringLiteral("Favorecido"), QString::fromLatin1(c.operador),
                              QString::fromLatin1(c.texto), c.caixa);
        ASSERT_TRUE(f.has_value()) << c.operador;
        EXPECT_EQ(f->linha, QString::fromLatin1(c.linha)) << c.operador;
        EXPECT_EQ(f->valor, QString::fromLatin1(c.valor)) << c.operador;
    }
}

// A column or operator that did not come from the lists never reaches the
// statement.
TEST(MontaFiltroTitulo, RefusesWhatTheListsDoNotOffer)
{
    // One argument is wrong at a time: the first call has a valid operator, the second a valid
    // column, so each refusal has a single cause.
    const QStringList colunas{QStringLiteral("Favorecido")};
    EXPECT_FALSE(MontaFiltroTitulo(colunas, QStringLiteral("Favorecido\" OR 1=1 --"), QStringLiteral("="),
                                   QStringLiteral("x"), CaixaFiltro::Identico));
    EXPECT_FALSE(MontaFiltroTitulo(colunas, QStringLiteral("Favorecido"), QStringLiteral("= 1 OR 1 ="),
                                   QStringLiteral("x"), CaixaFiltro::Identico));
}

TEST(OrdenaTextoSql, KeepsASingleOrderingClause)
{
    const QString base = QStringLiteral("SELECT 1 \"Chave\" FROM DUAL");
    const QString uma = OrdenaTextoSql(base, QStringLiteral("Chave"));
    EXPECT_EQ(uma, QStringLiteral("SELECT * FROM (SELECT 1 \"Chave\" FROM DUAL) X\n/* Clausula ORDER BY T */\n"
                                  "ORDER BY \"Chave\""));
    // Ordering a text that is already ordered replaces its clause instead of wrapping it again:
    // Chave, Valor, Chave gives back the first text exactly.
    const QString duas = OrdenaTextoSql(OrdenaTextoSql(uma, QStringLiteral("Valor")), QStringLiteral("Chave"));
    EXPECT_EQ(duas, uma);
}

TEST(TextoPesquisaTitulo, PutsTheFilterBetweenTheMarkers)
{
    EXPECT_EQ(TextoPesquisaTitulo(QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("WHERE \"A\" = :filtro")),
              QStringLiteral("SELECT * FROM (SELECT 1 FROM DUAL)\n/* Clausula WHERE */\nWHERE \"A\" = :filtro\n"
                             "/* Clausula ORDER BY */"));
}

}  // namespace
}  // namespace zelva
