/*
 * Checks how the written form of a payment code is recognised, how a 44-digit bar code and its 47-
 * or 48-digit line turn into each other, and what is refused. Hand-made pairs pin the conversions
 * both ways, then a corpus file drives validators and converters together. Converting is separate
 * from validating: the line's field digits are dropped unchecked, so a successful conversion does
 * not prove a code valid. The corpus is found through ZELVA_FIXTURES_DIR, which the build must
 * define as a string literal.
 */
#include "frame/text/CodigoFebraban.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "frame/text/CheckDigits.h"
#include "platform/core/Errors.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

TEST(CodigoFebraban, FormaCodigo)
{
    // Of the two texts with 44 digits, the one starting with 8 is the collection code. The lines
    // differ in length, 47 against 48, and the fifth text has 43 digits, which fits no form.
    struct Case { const char* text; FormaCodigoFebraban expected; } cases[] = {
        {"23795999900001234561234567890123456789012345", FormaCodigoFebraban::CodigoBarras},
        {"83640000001234500122025031000000000000000000", FormaCodigoFebraban::CodigoArrecadacao},
        {"23791234546789012345767890123457599990000123456", FormaCodigoFebraban::LinhaDigitavel},
        {"836400000011234500122028503100000002000000000000", FormaCodigoFebraban::LinhaArrecadacao},
        {"2379599990000123456123456789012345678901234", FormaCodigoFebraban::Nenhuma},
        {"", FormaCodigoFebraban::Nenhuma},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormaCodigo(q(c.text)), c.expected) << c.text;
}

TEST(CodigoFebraban, ConversionsBothWays)
{
    // Free field 1234567890123456789012345 in parts 1, 2, 3; the general
    // digit 5 moves between bar-code position 5 and line position 33.
    const QString codigo = q("23795999900001234561234567890123456789012345");
    const QString linha = q("23791234546789012345767890123457599990000123456");
    EXPECT_EQ(ConverteCodigoBarraLinhaDigitavel(codigo), linha);
    EXPECT_EQ(ConverteLinhaDigitavelCodigoBarra(linha), codigo);
    // The line's field digits are dropped, not checked.
    EXPECT_EQ(ConverteLinhaDigitavelCodigoBarra(q("23791234506789012345067890123450599990000123456")), codigo);

    const QString arrecadacao = q("86820000098765412345678202502221111111111111");
    // Four blocks of eleven digits, each followed by its own digit: 86820000098 and 5, 76541234567
    // and 5, 82025022211 and 1, 11111111111 and 2.
    const QString linhaArrecadacao = q("868200000985765412345675820250222111111111111112");
    EXPECT_EQ(ConverteCodigoBarraLinhaArrecadacao(arrecadacao), linhaArrecadacao);
    EXPECT_EQ(ConverteLinhaArrecadacaoCodigoBarra(linhaArrecadacao), arrecadacao);

    EXPECT_EQ(CodigoBarraFebraban(linha), codigo);
    // A text already in bar-code form comes back unchanged, so a caller need not ask for its form
    // first.
    EXPECT_EQ(CodigoBarraFebraban(codigo), codigo);
    EXPECT_EQ(CodigoBarraFebraban(linhaArrecadacao), arrecadacao);
}

TEST(CodigoFebraban, ConversionsRefuseAnotherForm)
{
    const QString codigo = q("23795999900001234561234567890123456789012345");
    EXPECT_THROW((void)ConverteCodigoBarraLinhaDigitavel(codigo.left(43)), Exception);
    EXPECT_THROW((void)ConverteLinhaDigitavelCodigoBarra(codigo), Exception);
    EXPECT_THROW((void)ConverteLinhaArrecadacaoCodigoBarra(codigo), Exception);
    EXPECT_THROW((void)CodigoBarraFebraban(codigo + q("12")), Exception);
    // A value kind that names no modulus has no line.
    EXPECT_THROW((void)ConverteCodigoBarraLinhaArrecadacao(q("83540000001234500122025031000000000000000000")), Exception);
    // Index 10 is position 11. The length stays 44, so the letter alone causes the error; the copy
    // is needed because replace() works in place.
    EXPECT_THROW((void)ConverteCodigoBarraLinhaDigitavel(QString(codigo).replace(10, 1, u'x')), EConvertError);
}

// The corpus written by tests/fixtures/febraban/gera_corpus.py from the
// FEBRABAN rules, apart from this code: valid codes of real banks and their
// broken copies (digits changed, transposed, cut, lengthened, of the other
// kind). Every verdict and conversion must be the one the rules give.
TEST(CodigoFebraban, HeldOutCorpus)
{
    QFile file(QStringLiteral(ZELVA_FIXTURES_DIR "/febraban/corpus.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing corpus";
    int codes = 0;
    int valid = 0;
    int wrong = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // split() keeps empty fields, so a record without a conversion can still have nine. Field
        // 0 is the code, 1 to 4 are the verdicts, 5 is the converted form.
        const QStringList f = line.split(u'|');
        ASSERT_EQ(f.size(), 9) << line.toStdString();
        const QString& text = f[0];
        const bool expected[4] = {f[1] == u"1", f[2] == u"1", f[3] == u"1", f[4] == u"1"};
        // The order must match that of expected, as the two arrays are compared index by index.
        const bool got[4] = {ValidaCodigoBarras(text), ValidaLinhaDigitavel(text), ValidaCodigoArrecadacao(text),
                             ValidaLinhaArrecadacao(text)};
        ++codes;
        const bool anyValid = expected[0] || expected[1] || expected[2] || expected[3];
        valid += anyValid;
        bool right = ValidaCodigoFebraban(text) == anyValid;
        for (int i = 0; i < 4; ++i)
            right = right && got[i] == expected[i];
        // Converters throw on a wrong form, and an exception here would end the loop before the
        // remaining records.
        if (anyValid) {
            const QString other = expected[0] ? ConverteCodigoBarraLinhaDigitavel(text)
                                  : expected[1] ? ConverteLinhaDigitavelCodigoBarra(text)
                                  : expected[2] ? ConverteCodigoBarraLinhaArrecadacao(text)
                                                : ConverteLinhaArrecadacaoCodigoBarra(text);
            right = right && other == f[5];
        }
        if (!right) {
            ++wrong;
            ADD_FAILURE() << "wrong verdict or conversion: " << line.toStdString();
        }
    }
    EXPECT_EQ(wrong, 0);
    // Floors on both groups keep a cut or one-sided corpus from passing just because nothing in it
    // was wrong.
    EXPECT_GT(valid, 1000);
    EXPECT_GT(codes - valid, 1000);
}

}  // namespace
}  // namespace zelva
