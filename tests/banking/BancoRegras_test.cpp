/*
 * Puts small tables of inputs through the bank rules, none of which needs a database or a screen.
 * Each failure message carries the input that broke the rule.
 */
#include "banking/BancoRegras.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(BancoRegras, FirstRemittanceNumberIsNeverBelowOne)
{
    // Null, empty, non-numeric and below-one values all fall back to 1; " 37 " shows that blanks
    // around a number are ignored, and 250 comes in as an int rather than as text.
    const std::pair<QVariant, int> casos[] = {
        {QVariant(), 1}, {QString(), 1}, {QStringLiteral("0"), 1}, {QStringLiteral("-4"), 1},
        {QStringLiteral("abc"), 1}, {QStringLiteral("1"), 1}, {QStringLiteral(" 37 "), 37}, {250, 250}};
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(NumeroInicialRemessa(valor), esperado) << valor.toString().toStdString();
}

TEST(BancoRegras, IspbTakesDigitsOnly)
{
    for (const QChar c : QStringLiteral("0123456789"))
        EXPECT_TRUE(CaractereAceitoIspb(c)) << c.toLatin1();
    // The last character is an Arabic-Indic three, a digit to Unicode and to QChar::isDigit, so
    // the rule has to compare with 0 to 9 itself.
    for (const QChar c : QStringLiteral("aZ -.٣"))
        EXPECT_FALSE(CaractereAceitoIspb(c)) << int(c.unicode());
}

// A typed column name is compared as a value; it can never be more than
// one plain name.
TEST(BancoRegras, AColumnNameIsOnePlainName)
{
    // The last two names set the length limit: 30 characters pass, and the same name with one
    // more, 31, does not.
    const std::pair<const char*, bool> casos[] = {
        {"CODIGO_BARRA", true},
        {"VALOR$DOC#1", true},
        {"campo", true},
        {"", false},
        {"1CAMPO", false},
        {"_CAMPO", false},
        {"CODIGO BARRA", false},
        {"ZELVA_FIN.CODIGO", false},
        {"\"CODIGO\"", false},
        {"X' OR '1'='1", false},
        {"CAMPO_DE_NOME_COM_TRINTA_CHARS", true},
        {"CAMPO_DE_NOME_COM_TRINTA_CHARSX", false},
    };
    for (const auto& [nome, valido] : casos)
        EXPECT_EQ(EhNomeDeColuna(QString::fromUtf8(nome)), valido) << nome;
}

}  // namespace
}  // namespace zelva
