/*
 * Checks the texts printed on a cheque's face, back and copy. The amount in words is the hard
 * part: LinhasExtensoCheque spreads it over two lines, and its result is compared, length by
 * length, with two tables written out here as separate functions. The later tests use real amounts
 * through TExtenso, then cover the payee, the months, the next number, the list of titles on the
 * back and the copy, whose lines are checked by their index in the sheet.
 */
#include "boletos/cheques/ChequeTextos.h"

#include <gtest/gtest.h>

#include "platform/validators/Extenso.h"

using namespace zelva;

namespace {

QString estrelas(int n) { return QString(n, u'*'); }

// Words of the length given: "ABCDEFGHIJ" over and over.
QString palavras(int tamanho)
{
    // Neighbouring letters differ, so a line cut one character too early or too late does not
    // match.
    QString w;
    for (int i = 0; i < tamanho; ++i)
        w += QChar(u'A' + i % 10);
    return w;
}

// W[a..b], 1-based and inclusive, as the tables write it.
QString trecho(const QString& w, int a, int b) { return w.mid(a - 1, b - a + 1); }

// The two lines the tables give for words of length L, without the amount
// in figures.
std::pair<QString, QString> tabelaSemValor(const QString& w)
{
    const int L = int(w.size());
    // Asterisks fill the words up to 53 characters between the parentheses; the second line is
    // asterisks alone.
    if (L <= 52)
        return {u'(' + w + estrelas(53 - L) + u')', u'(' + estrelas(54) + u')'};
    if (L == 53)
        return {u'(' + w + u')', u'(' + estrelas(55) + u')'};
    // With 54 characters the closing parenthesis no longer goes on the first line and moves to the
    // end of the second.
    if (L == 54)
        return {u'(' + w, estrelas(53) + u')'};
    // The first line takes 55 characters of words and the second the rest, filled up to 53. At L =
    // 55 the rest is empty, as trecho(w, 56, 55) asks for zero characters.
    if (L <= 108)
        return {u'(' + trecho(w, 1, 55), trecho(w, 56, L) + estrelas(108 - L) + u')'};
    // From 109 on there is no closing parenthesis, and what comes after character 110 is dropped.
    if (L == 109)
        return {u'(' + trecho(w, 1, 55), trecho(w, 56, 109)};
    return {u'(' + trecho(w, 1, 55), trecho(w, 56, 110)};
}

// Likewise, with the amount in figures F (length n) in front.
std::pair<QString, QString> tabelaComValor(const QString& w, const QString& f)
{
    const int L = int(w.size());
    const int n = int(f.size());
    // K is how many characters of words the first line holds once the figures and their
    // parentheses are in front: "1.850,00" has n = 8, so K = 44.
    const int K = 52 - n;
    const QString inicio = u'(' + f + QStringLiteral(")(");
    if (L < K - 2)
        return {inicio + w + estrelas(K - 2 - L) + u')', u'(' + estrelas(57) + u')'};
    // The exact fit: with K = 44, words of 42 characters close the line with no asterisk, and the
    // second line has 58 asterisks instead of 57.
    if (L == K - 2)
        return {inicio + w + u')', u'(' + estrelas(58) + u')'};
    if (L == K - 1)
        return {inicio + w, estrelas(53) + u')'};
    // The second line is filled up to 53 characters, since 105 - n - K is 53 for each n. With n =
    // 8 this lasts until L = 97.
    if (L <= 105 - n)
        return {inicio + trecho(w, 1, K), trecho(w, K + 1, L) + estrelas(105 - n - L) + u')'};
    // Past that there are no asterisks and the second line grows with the words, still closed by
    // its parenthesis.
    if (L <= 108)
        return {inicio + trecho(w, 1, K), trecho(w, K + 1, L) + u')'};
    if (L == 109)
        return {inicio + trecho(w, 1, K), trecho(w, K + 1, 109)};
    return {inicio + trecho(w, 1, K), trecho(w, K + 1, 110)};
}

TEST(ChequeTextos, TheWordsWalkGivesTheLinesOfTheTableWithoutTheAmount)
{
    // Up to 130, so that each branch of the table is met and lengths past 110 show both the cut
    // and cabe turning false.
    for (int L = 1; L <= 130; ++L) {
        const QString w = palavras(L);
        const ExtensoCheque linhas = LinhasExtensoCheque(w, false, QStringLiteral("1.850,00"));
        const auto [linha1, linha2] = tabelaSemValor(w);
        EXPECT_EQ(linhas.linha1, linha1) << "L = " << L;
        EXPECT_EQ(linhas.linha2, linha2) << "L = " << L;
        EXPECT_EQ(linhas.cabe, L <= 110) << "L = " << L;
    }
}

TEST(ChequeTextos, TheWordsWalkGivesTheLinesOfTheTableWithTheAmount)
{
    // Figures of 4, 8 and 10 characters give K = 48, 44 and 42, which moves the limits that depend
    // on n.
    for (const QString& f : {QStringLiteral("5,00"), QStringLiteral("1.850,00"), QStringLiteral("987.654,32")}) {
        for (int L = 1; L <= 130; ++L) {
            const QString w = palavras(L);
            const ExtensoCheque linhas = LinhasExtensoCheque(w, true, f);
            const auto [linha1, linha2] = tabelaComValor(w, f);
            EXPECT_EQ(linhas.linha1, linha1) << f.toStdString() << ", L = " << L;
            EXPECT_EQ(linhas.linha2, linha2) << f.toStdString() << ", L = " << L;
            EXPECT_EQ(linhas.cabe, L <= 110) << f.toStdString() << ", L = " << L;
        }
    }
}

TEST(ChequeTextos, WordsOfTwentyCharactersAreFollowedByThirtyThreeAsterisks)
{
    TExtenso extenso;
    const QString w = extenso.Texto(Currency::fromDouble(99)).toUpper();
    ASSERT_EQ(w, QStringLiteral("NOVENTA E NOVE REAIS"));
    const ExtensoCheque linhas = LinhasExtensoCheque(w, false, QStringLiteral("99,00"));
    EXPECT_EQ(linhas.linha1, u'(' + w + estrelas(33) + u')');
    EXPECT_EQ(linhas.linha2, u'(' + estrelas(54) + u')');
    EXPECT_TRUE(linhas.cabe);
}

TEST(ChequeTextos, WordsOfFiftyFourCharactersLeaveTheFirstLineOpen)
{
    const QString w = palavras(54);
    const ExtensoCheque linhas = LinhasExtensoCheque(w, false, QStringLiteral("1,00"));
    EXPECT_EQ(linhas.linha1, u'(' + w);
    EXPECT_FALSE(linhas.linha1.endsWith(u')'));
    EXPECT_EQ(linhas.linha2, estrelas(53) + u')');
}

// The amount that would lose words on the face: it does not fit.
TEST(ChequeTextos, WordsPastTheSecondLineDoNotFit)
{
    TExtenso extenso;
    const QString w = extenso.Texto(Currency::fromDouble(777777777.77)).toUpper();
    // Guards the premise: if the words came out shorter, the checks below would prove nothing
    // about words that do not fit.
    ASSERT_GT(w.size(), 110);
    EXPECT_FALSE(LinhasExtensoCheque(w, false, QStringLiteral("777.777.777,77")).cabe);
    EXPECT_FALSE(LinhasExtensoCheque(w, true, QStringLiteral("777.777.777,77")).cabe);
    // The limit is 110 characters of words with or without the figures, even with figures as long
    // as these.
    EXPECT_TRUE(LinhasExtensoCheque(palavras(110), true, QStringLiteral("777.777.777,77")).cabe);
}

TEST(ChequeTextos, ThePayeeIsFilledWithAsterisksToFiftyFiveCharacters)
{
    // Shorter names are filled, 40 + 15 = 55, while a longer one is neither cut nor filled.
    const QString quarenta = palavras(40);
    EXPECT_EQ(NominalCheque(quarenta), quarenta + estrelas(15));
    EXPECT_EQ(NominalCheque(palavras(55)), palavras(55));
    EXPECT_EQ(NominalCheque(palavras(60)), palavras(60));
    EXPECT_EQ(ValorCheque(Currency::fromDouble(1850)), QStringLiteral("(1.850,00)"));
    EXPECT_EQ(ValorCheque(Currency::fromDouble(1234567.8)), QStringLiteral("(1.234.567,80)"));
}

TEST(ChequeTextos, MonthsHaveTheirNamesOnTheFaceAndCapitalsOnTheReceipt)
{
    EXPECT_EQ(PegaMesExtensoCheque(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(PegaMesExtensoCheque(3), QStringLiteral("Março"));
    EXPECT_EQ(PegaMesExtensoRecibo(12), QStringLiteral("DEZEMBRO"));
    // A month out of range gives an empty name.
    EXPECT_EQ(PegaMesExtensoCheque(13), QString());
}

// Texts put 999 after 1000: the numbers are compared.
TEST(ChequeTextos, TheNextChequeNumberFollowsTheGreatestNumber)
{
    // The same two numbers in both orders, then with leading zeros: neither the position in the
    // list nor the padding may decide.
    EXPECT_EQ(ProximoNumeroCheque({QStringLiteral("999"), QStringLiteral("1000")}), 1001);
    EXPECT_EQ(ProximoNumeroCheque({QStringLiteral("1000"), QStringLiteral("999")}), 1001);
    EXPECT_EQ(ProximoNumeroCheque({QStringLiteral("000999"), QStringLiteral("001000")}), 1001);
    EXPECT_EQ(ProximoNumeroCheque({}), 1);
    // Texts that are not numbers are passed over: "CH-77" does not count as 77, and 12 gives 13.
    EXPECT_EQ(ProximoNumeroCheque({QStringLiteral("12"), QStringLiteral("CH-77"), QString()}), 13);
}

TEST(ChequeTextos, TheBackListsEachTitleByItsBankNumberOrItsOwn)
{
    // The title's own number replaces a bank number of "-" or "." but not an empty one, which
    // leaves "REC-" with nothing after the dash.
    EXPECT_EQ(TextoVerso({{QStringLiteral("DUP"), QStringLiteral("NF 7781/1"), QStringLiteral("7781-01")},
                          {QStringLiteral("CTE"), QStringLiteral("40210"), QStringLiteral("-")},
                          {QStringLiteral("NF"), QStringLiteral("55"), QStringLiteral(".")},
                          {QStringLiteral("REC"), QStringLiteral("9"), QString()}}),
              QStringLiteral("DUP-7781-01, CTE-40210, NF-55, REC-"));
}

CopiaCheque cheque(int titulos)
{
    CopiaCheque c;
    c.nomeBanco = QStringLiteral("Banco Safra S.A.");
    c.agencia = QStringLiteral("0042");
    c.data = QStringLiteral("16/12/2026");
    c.documento = QStringLiteral("1001");
    c.nominal = QStringLiteral("Frigorífico Boi Gordo Ltda");
    c.valor = Currency::fromDouble(1850);
    // Number and name are padded to 10 and 40 characters here, as the copy's lines expect them.
    // The amounts 10, 20, 30 and so on do not add up to the cheque's 1850.
    for (int i = 1; i <= titulos; ++i)
        c.linhas.push_back({QStringLiteral("DUP"), QStringLiteral("%1").arg(i).leftJustified(10),
                            QStringLiteral("Frigorífico Boi Gordo Ltda").leftJustified(40), Currency::fromDouble(10 * i)});
    return c;
}

TEST(ChequeTextos, ACopyOfFewTitlesIsOnePageEndedByEmptyLines)
{
    TExtenso extenso;
    const QStringList folha = FolhaCopiaCheque(cheque(2), 7, extenso);
    // Twelve heading lines, one for each title and twenty empty ones. The size is asserted first
    // because the lines below are read by index.
    ASSERT_EQ(folha.size(), 12 + 2 + 20);
    EXPECT_EQ(folha[0], QString(46, u' ') + QStringLiteral("Copia: 7/1"));
    EXPECT_EQ(folha[1], QString(12, u' ') + QStringLiteral("Banco Safra S.A."));
    EXPECT_EQ(folha[2], QString(12, u' ') + QStringLiteral("0042") + QString(44, u' ') + QStringLiteral("16/12/2026"));
    EXPECT_EQ(folha[5], QString(8, u' ') + QStringLiteral("      1001") + QString(30, u' ') + QStringLiteral("1.850,00"));
    EXPECT_EQ(folha[7], QString(7, u' ') + QStringLiteral("MIL OITOCENTOS E CINQUENTA REAIS"));
    EXPECT_EQ(folha[10], QString(29, u' ') + QStringLiteral("Frigorífico Boi Gordo Ltda"));
    EXPECT_EQ(folha[11], QStringLiteral("     ") + QString(69, u'='));
    // The number comes padded to 10 by the statement: the right alignment in
    // 8 leaves it so.
    EXPECT_EQ(folha[12], QStringLiteral("     DUP 1          ") + QStringLiteral("Frigorífico Boi Gordo Ltda").leftJustified(40)
                             + QStringLiteral("        10,00"));
    for (int i = 14; i < folha.size(); ++i)
        EXPECT_TRUE(folha[i].isEmpty()) << i;
}

// Fifteen titles: fourteen lines, the continuation marks, then a second
// page with one line and twenty empty ones.
TEST(ChequeTextos, ACopyOfFifteenTitlesContinuesOnASecondPage)
{
    TExtenso extenso;
    const QStringList folha = FolhaCopiaCheque(cheque(15), 3, extenso);
    // Index of the first line after the fourteen titles of page one: 26.
    const int marca = 12 + 14;
    // In order: empty lines, the notice, three more lines, the continuation heading, bank and
    // agency, eight lines, payee and rule, the fifteenth title and the empty end, 68 in all.
    ASSERT_EQ(folha.size(), marca + 4 + 1 + 3 + 1 + 2 + 8 + 2 + 1 + 20);
    for (int i = marca; i < marca + 4; ++i)
        EXPECT_TRUE(folha[i].isEmpty()) << i;
    EXPECT_EQ(folha[marca + 4], QStringLiteral("       CONTINUA NA PROXIMA COPIA"));
    EXPECT_EQ(folha[marca + 8], QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 3/2"));
    EXPECT_EQ(folha[marca + 9], folha[1]);
    EXPECT_EQ(folha[marca + 10], folha[2]);
    // The payee and the rule return on page two, but nine lines after the agency line instead of
    // eight, so page one's indexes cannot just be shifted.
    EXPECT_EQ(folha[marca + 19], folha[10]);
    EXPECT_EQ(folha[marca + 20], folha[11]);
    EXPECT_TRUE(folha[marca + 21].startsWith(QStringLiteral("     DUP 15         ")));
    for (int i = marca + 22; i < folha.size(); ++i)
        EXPECT_TRUE(folha[i].isEmpty()) << i;
}

}  // namespace
