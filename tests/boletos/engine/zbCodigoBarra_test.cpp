#include "boletos/engine/zbCodigoBarra.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "frame/text/CheckDigits.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

TEST(Formatar, Vectors)
{
    struct Case { const char16_t* texto; int tamanho; bool esquerda; QChar fill; const char16_t* expected; };
    const Case cases[] = {
        // main path
        {u"  Ação rápida?  ", 20, true, u' ', u"ACAO RAPIDA         "},
        {u"12", 5, false, u'0', u"00012"},
        {u"abc", 5, true, u'x', u"ABCXX"},
        // limits: a longer text loses its end (left) or its beginning (right)
        {u"123456", 4, false, u'0', u"3456"},
        {u"123456", 4, true, u'0', u"1234"},
        {u"12", 2, false, u'0', u"12"},
        {u"12", 0, false, u'0', u""},
        // a fill that is neither digit nor letter becomes a blank
        {u"7", 3, false, u'-', u"  7"},
        // accents, line breaks and characters without a plain letter
        {u"çÑüÕ", 4, true, u' ', u"CNUO"},
        {u"a\r\nb", 4, true, u' ', u"A  B"},
        {u"Åge", 3, true, u' ', u" GE"},
        {u"\tx\n", 3, true, u' ', u"X  "},
        // blank
        {u"", 3, false, u'0', u"000"},
        {u"   ", 2, true, u' ', u"  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatar(QString::fromUtf16(c.texto), c.tamanho, c.esquerda, c.fill), QString::fromUtf16(c.expected))
            << "texto \"" << QString::fromUtf16(c.texto).toStdString() << "\" tamanho " << c.tamanho;
}

TEST(FormatarMascara, Vectors)
{
    struct Case { const char* mascara; const char* valor; const char* expected; };
    const Case cases[] = {
        {"!###\\.###\\.###\\.###\\-##;0; ", "00012345678901", "000.123.456.789-01"},
        {"!###\\.###\\.###\\.###\\-##;0; ", "12345678901", "   .123.456.789-01"},
        {"!##\\.###\\.###\\/####\\-##;0; ", "12345678000195", "12.345.678/0001-95"},
        {"#####\\-##;0; ", "01310100", "01310-100"},
        // shorter without "!": spare positions become trailing blanks
        {"#####\\-##;0; ", "0131", "0131 -  "},
        // longer: the extra characters stay at the front (with "!") or the end
        {"!##\\-##;0; ", "123456", "12" "34-56"},
        {"##\\-##;0; ", "123456", "12-3456"},
        // blank value
        {"!##\\-##;0; ", "", "  -  "},
        {"#####\\-##;0; ", "", "     -  "},
        // another blank character
        {"!##\\-##;0;_", "1", "__-_1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatarMascara(QString::fromUtf8(c.mascara), QString::fromUtf8(c.valor)), QString::fromUtf8(c.expected))
            << "mascara " << c.mascara << " valor " << c.valor;
}

TEST(RemoverZerosEsquerda, Vectors)
{
    struct Case { const char* texto; const char* expected; };
    const Case cases[] = {
        {"0012", "12"}, {"00-5", "-5"}, {"1000", "1000"}, {"0A7B", "7B"},
        {"000", ""}, {"ABC", ""}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoverZerosEsquerda(QString::fromUtf8(c.texto)), QString::fromUtf8(c.expected)) << c.texto;
}

TEST(Modulos, Vectors)
{
    enum Rotina { M10, M11, M11Resto, M11B9, M1973, Safra, SafraResto };
    struct Case { Rotina rotina; const char* numero; int base; const char* expected; };
    const Case cases[] = {
        {M10, "8", 0, "3"},
        {M10, "123", 0, "0"},
        {M10, "01230067896", 0, "3"},
        {M10, "", 0, "0"},
        {M11, "001", 9, "9"},
        {M11, "104", 9, "0"},
        {M11, "237", 9, "2"},
        {M11, "341", 9, "7"},
        {M11, "", 9, "0"},
        {M11Resto, "237", 9, "9"},
        {M11Resto, "104", 9, "1"},
        // weights restart after the base: 2,3,2,3 from the right
        {M11Resto, "1111", 3, "10"},
        {M11B9, "001", 9, "9"},
        {M11B9, "104", 9, "0"},
        {M1973, "12", 0, "2"},
        {M1973, "999", 0, "0"},
        {M1973, "111111111111111111111", 0, "0"},
        {Safra, "0", 9, "1"},
        {Safra, "6", 9, "0"},
        {Safra, "1", 9, "9"},
        {SafraResto, "6", 9, "1"},
    };
    for (const Case& c : cases) {
        const QString n = QString::fromLatin1(c.numero);
        QString got;
        switch (c.rotina) {
        case M10: got = Modulo10(n); break;
        case M11: got = Modulo11(n, c.base); break;
        case M11Resto: got = Modulo11(n, c.base, true); break;
        case M11B9: got = Modulo11Base9(n); break;
        case M1973: got = Modulo10Peso1973(n); break;
        case Safra: got = Modulo11DigitoSafra(n, c.base); break;
        case SafraResto: got = Modulo11DigitoSafra(n, c.base, true); break;
        }
        EXPECT_EQ(got, QString::fromLatin1(c.expected)) << "rotina " << c.rotina << " numero " << c.numero;
    }
}

TEST(Modulos, NonDigitRaises)
{
    const QString entradas[] = {QStringLiteral("12a"), QStringLiteral(" 12"), QStringLiteral("1.2")};
    for (const QString& e : entradas) {
        EXPECT_THROW((void)Modulo10(e), EConvertError) << e.toStdString();
        EXPECT_THROW((void)Modulo11(e), EConvertError) << e.toStdString();
        EXPECT_THROW((void)Modulo11Base9(e), EConvertError) << e.toStdString();
        EXPECT_THROW((void)Modulo10Peso1973(e), EConvertError) << e.toStdString();
        EXPECT_THROW((void)Modulo11DigitoSafra(e), EConvertError) << e.toStdString();
    }
    // Past the 21 weights the rule says nothing: refused, not guessed.
    EXPECT_THROW((void)Modulo10Peso1973(QString(22, u'1')), Exception);
}

TEST(CalcularFatorVencimento, Vectors)
{
    struct Case { int y, m, d; const char* expected; };
    const Case cases[] = {
        {2025, 2, 21, "9999"},
        {2025, 2, 22, "1000"},
        {2025, 3, 1, "1007"},
        {2000, 7, 3, "1000"},
        {2000, 7, 2, "999"},
        {1997, 10, 7, "0"},
        {2049, 10, 13, "9999"},
        // Fixed fault: the factor restarts at 1000 every 9,000 days, as on
        // 2025-02-22; such a due date was refused.
        {2049, 10, 14, "1000"},
        {2049, 10, 15, "1001"},
        {2074, 6, 4, "9999"},
        {2074, 6, 5, "1000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcularFatorVencimento(EncodeDate(c.y, c.m, c.d)), QString::fromLatin1(c.expected))
            << c.y << "-" << c.m << "-" << c.d;
    // The time of day does not move the factor.
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(2025, 2, 22) + 0.99), QStringLiteral("1000"));
}

// Fixed fault: a due date of 0 (not given) gave "5710", a factor naming no
// real due date; it is refused, as are dates before the factor's base.
TEST(CalcularFatorVencimento, RefusesDatesWithoutFactor)
{
    const TDateTime datas[] = {0, EncodeDate(1997, 10, 6), EncodeDate(1899, 12, 29)};
    for (const TDateTime d : datas)
        EXPECT_THROW((void)CalcularFatorVencimento(d), Exception) << d;
    try {
        (void)CalcularFatorVencimento(0);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data de vencimento não informada: não há fator de vencimento"));
    }
}

TEST(CodigoBarra, Vectors)
{
    struct Case { const char* banco; int y, m, d; std::int64_t centavos; const char* campoLivre; const char* codigo; const char* linha; };
    const Case cases[] = {
        {"001", 2025, 2, 22, 100, "0000000000000000000000000", "00193100000000001000000000000000000000000000",
         "00190.00009 00000.000000 00000.000000 3 10000000000100"},
        {"237", 2025, 3, 1, 123456, "1234567890123456789012345", "23799100700001234561234567890123456789012345",
         "23791.23454 67890.123457 67890.123457 9 10070000123456"},
        // the bank code is shaped to three digits
        {"1", 2025, 2, 22, 100, "0000000000000000000000000", "00193100000000001000000000000000000000000000",
         "00190.00009 00000.000000 00000.000000 3 10000000000100"},
        // a factor below 1000 is padded with a zero
        {"001", 2000, 7, 2, 0, "0000000000000000000000000", "00198099900000000000000000000000000000000000",
         "00190.00009 00000.000000 00000.000000 8 09990000000000"},
        // largest amount that fits ten digits of cents
        {"341", 2025, 2, 22, 9999999999, "1111111111111111111111111", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QString codigo = MontarCodigoBarra(QString::fromLatin1(c.banco), EncodeDate(c.y, c.m, c.d), c.centavos,
                                                 QString::fromLatin1(c.campoLivre));
        ASSERT_EQ(codigo.size(), 44) << c.banco;
        EXPECT_TRUE(ValidaCodigoBarras(codigo)) << codigo.toStdString();
        const QString linha = TzbCobCodBar(codigo).LinhaDigitavel();
        EXPECT_TRUE(ValidaLinhaDigitavel(QString(linha).remove(u'.').remove(u' '))) << linha.toStdString();
        if (c.codigo != nullptr) {
            EXPECT_EQ(codigo, QString::fromLatin1(c.codigo)) << c.banco;
            EXPECT_EQ(linha, QString::fromLatin1(c.linha)) << c.banco;
        }
    }
}

TEST(CodigoBarra, RefusesWhatDoesNotFit)
{
    struct Case { const char* campoLivre; std::int64_t centavos; TDateTime vencimento; };
    const TDateTime dia = EncodeDate(2025, 2, 22);
    const Case cases[] = {
        {"000000000000000000000000", 100, dia},     // 24 digits
        {"00000000000000000000000000", 100, dia},   // 26 digits
        {"000000000000000000000000A", 100, dia},    // not a digit
        {"", 100, dia},
        {"0000000000000000000000000", 10000000000, dia},  // 100 000 000.00
        {"0000000000000000000000000", -1, dia},
        {"0000000000000000000000000", 100, 0},       // due date not given
    };
    for (const Case& c : cases)
        EXPECT_THROW((void)MontarCodigoBarra(QStringLiteral("001"), c.vencimento, c.centavos, QString::fromLatin1(c.campoLivre)),
                     Exception)
            << c.campoLivre << " " << c.centavos;
}

// The valid boletos of the corpus written from the FEBRABAN rules apart from
// this code (tests/fixtures/febraban/gera_corpus.py), due days on both sides
// of the factor's restart on 2025-02-22: the engine builds the same bar code
// and the same line from their parts.
TEST(CodigoBarra, HeldOutCorpus)
{
    QFile file(QStringLiteral(ZELVA_FIXTURES_DIR "/febraban/corpus.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing corpus";
    int checked = 0;
    bool antes = false;
    bool depois = false;
    while (!file.atEnd()) {
        const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(u'|');
        if (f.size() != 9 || f[1] != u"1" || f[6].isEmpty())
            continue;  // only boleto bar codes with a due day
        const QString& codigo = f[0];
        const QStringList dma = f[6].split(u'/');
        const TDateTime vencimento = EncodeDate(dma[2].toInt(), dma[1].toInt(), dma[0].toInt());
        (vencimento < EncodeDate(2025, 2, 22) ? antes : depois) = true;
        EXPECT_EQ(CalcularFatorVencimento(vencimento).toInt(), codigo.mid(5, 4).toInt()) << codigo.toStdString();
        EXPECT_EQ(MontarCodigoBarra(codigo.left(3), vencimento, f[7].toLongLong(), codigo.right(25)), codigo);
        EXPECT_EQ(TzbCobCodBar(codigo).LinhaDigitavel().remove(u'.').remove(u' '), f[5]) << codigo.toStdString();
        ++checked;
    }
    EXPECT_TRUE(antes && depois);
    EXPECT_GT(checked, 500);
}

TEST(LinhaDigitavel, ShortCodeTakenAsItStands)
{
    // No length check: a short code gives a short line, never a crash.
    EXPECT_EQ(TzbCobCodBar(QString()).LinhaDigitavel(), QStringLiteral("0. 0. 0.  "));
    EXPECT_EQ(TzbCobCodBar(QStringLiteral("0019")).LinhaDigitavel(), QStringLiteral("00190. 0. 0.  "));
}

// The Interleaved 2 of 5 elements: start, digits in pairs with the first
// digit's elements as bars and the second's as spaces, stop.
TEST(CodificaBarrasI25, Vectors)
{
    struct Case { const char* codigo; const char* elementos; };
    const Case cases[] = {
        // 1 = 10001 (bars), 2 = 01001 (spaces), interleaved
        {"12", "0000" "1001000011" "100"},
        {"90", "0000" "0010011100" "100"},
        // an odd count of digits gets a leading zero: "07"
        {"7", "0000" "0000101101" "100"},
        {"", "0000100"},
        // any character that is not a digit
        {"12a4", "Erro"},
        {"12 4", "Erro"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TzbCobCodBar(QString::fromLatin1(c.codigo)).CodificaBarrasI25(), QString::fromLatin1(c.elementos))
            << "codigo \"" << c.codigo << '"';
}

// A 44-digit bar code is 405 modules wide: start 4, 22 pairs of 18, stop 5;
// each narrow element one pixel column, each wide one three, bars black.
TEST(CodificaBarrasI25, PictureOfABoletoCode)
{
    const TzbCobCodBar codigo(QStringLiteral("23799100700001234561234567890123456789012345"));
    const QString elementos = codigo.CodificaBarrasI25();
    ASSERT_EQ(elementos.size(), 4 + 44 * 5 + 3);
    const QImage imagem = codigo.Imagem();
    ASSERT_EQ(imagem.width(), 405);
    ASSERT_EQ(imagem.height(), 50);
    // Column by column the picture reads back as the elements.
    QString lidos;
    int x = 0;
    for (bool barra = true; x < imagem.width(); barra = !barra) {
        int largura = 0;
        while (x < imagem.width() && (qGray(imagem.pixel(x, 0)) < 128) == barra) {
            for (int y = 1; y < imagem.height(); ++y)
                ASSERT_EQ(imagem.pixel(x, y), imagem.pixel(x, 0)) << "column " << x << " is not one colour";
            ++largura;
            ++x;
        }
        ASSERT_TRUE(largura == 1 || largura == 3) << "element of " << largura << " columns at " << x;
        lidos += largura == 3 ? u'1' : u'0';
    }
    EXPECT_EQ(lidos, elementos);
    // Quiet zones are the layout's: the picture starts and ends on its bars.
    EXPECT_LT(qGray(imagem.pixel(0, 0)), 128);
    EXPECT_LT(qGray(imagem.pixel(404, 0)), 128);
    // 43 digits are drawn with a leading zero: the same 405 columns.
    EXPECT_EQ(TzbCobCodBar(QStringLiteral("2379910070000123456123456789012345678901234")).Imagem().width(), 405);
}

TEST(CodificaBarrasI25, ErroDrawsNoBars)
{
    const QImage imagem = TzbCobCodBar(QStringLiteral("2379X")).Imagem();
    EXPECT_EQ(imagem.width(), 0);
}

}  // namespace
}  // namespace zelva::boletos
