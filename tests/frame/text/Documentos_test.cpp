/*
 * Checks the writing of CNPJ and CPF numbers in their punctuated patterns. FormataCNPJ and
 * FormataCPF reduce the text to its digits, pad it with zeros on the left and throw when there is
 * no digit, while DocumentoExibido serves display and hands back what it does not recognise.
 */
#include "frame/text/Documentos.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

using namespace zelva;

namespace {

TEST(Documentos, TheDigitsGoInTheirPatternZeroPadded)
{
    EXPECT_EQ(FormataCNPJ(QStringLiteral("33444555000162")), QStringLiteral("33.444.555/0001-62"));
    EXPECT_EQ(FormataCNPJ(QStringLiteral("33.444.555/0001-62")), QStringLiteral("33.444.555/0001-62"));
    EXPECT_EQ(FormataCNPJ(QStringLiteral("7526557000100")), QStringLiteral("07.526.557/0001-00"));
    EXPECT_EQ(FormataCNPJ(QStringLiteral("12")), QStringLiteral("00.000.000/0000-12"));
    EXPECT_EQ(FormataCPF(QStringLiteral("529.982.247-25")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(FormataCPF(QStringLiteral("1234567890")), QStringLiteral("012.345.678-90"));
    EXPECT_EQ(FormataCPF(QStringLiteral(" 7 ")), QStringLiteral("000.000.000-07"));
}

TEST(Documentos, ALongerNumberKeepsItsDigitsInTheFirstGroup)
{
    // The pattern fills from the right: 62, 0001, 555 and 444 take twelve of the fifteen digits,
    // and the remaining 123 opens the text.
    EXPECT_EQ(FormataCNPJ(QStringLiteral("123444555000162")), QStringLiteral("123.444.555/0001-62"));
    EXPECT_EQ(FormataCPF(QStringLiteral("123456789012")), QStringLiteral("1234.567.890-12"));
}

// A list shows a document kept as digits in its pattern, anything else as kept.
TEST(Documentos, AListShowsADocumentOfDigitsInItsPattern)
{
    // Only a bare run of 11 or 14 digits is punctuated. Ten digits stay as they are, though
    // FormataCPF would pad them to eleven.
    const struct { const char* guardado; const char* exibido; } casos[] = {
        {"12345678909", "123.456.789-09"},        {"33444555000162", "33.444.555/0001-62"},
        {"529.982.247-25", "529.982.247-25"},     {"1234567890", "1234567890"},
        {"", ""},                                 {"ISENTO", "ISENTO"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DocumentoExibido(QString::fromLatin1(c.guardado)), QString::fromLatin1(c.exibido)) << c.guardado;
}

TEST(Documentos, ATextWithoutDigitsIsAConversionError)
{
    for (const char* texto : {"", "ISENTO", " - "}) {
        EXPECT_THROW((void)FormataCNPJ(QString::fromLatin1(texto)), EConvertError) << texto;
        EXPECT_THROW((void)FormataCPF(QString::fromLatin1(texto)), EConvertError) << texto;
    }
}

}  // namespace
