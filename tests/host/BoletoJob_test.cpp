// The boleto command as the host runs it: through the library's export.

#include "host/BoletoJob.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/CommandLine.h"
#include "platform/core/Errors.h"
#include "support/BarCodeReader.h"
#include "support/EnvScope.h"
#include "support/LibraryPath.h"

namespace zelva::host {
namespace {

using zelva::test::kLibrary;

// Fills BoletoArgs by position, so the order here must follow the order of its fields. Agency,
// account and portfolio may be left out and then go as empty text, as when the user gives no such
// option.
BoletoArgs boleto(const char* banco, const char* vencimento, const char* valor, const char* nossoNumero,
                  const char* agencia = "", const char* conta = "", const char* carteira = "")
{
    // The eighth value is the agreement number (convenio), which no test here gives. The fields
    // pdf and layout are not set by this list; the tests that need them assign them afterwards.
    return {QString::fromUtf8(banco), QString::fromUtf8(vencimento), QString::fromUtf8(valor),
            QString::fromUtf8(nossoNumero), QString::fromUtf8(agencia), QString::fromUtf8(conta),
            QString::fromUtf8(carteira), QString()};
}

// Compares the whole printed text, so a changed label, line order or final line break fails as
// well as a wrong digit.
TEST(BoletoJob, PrintsBankNossoNumeroCodeAndLine)
{
    // In the first row the typed line ends in 10000000000100: due factor 1000, then the amount in
    // cents over ten digits, 0000000100 for 1,00. In the last row the factor is 9979, for a date
    // 21 days earlier: it reaches 9999 on 21/02/2025 and starts again at 1000 the next day.
    struct Case {
        BoletoArgs input;
        const char* expected;
    } cases[] = {
        {boleto("001", "22/02/2025", "1,00", "0"),
         "Banco: 001-9 Banco do Brasil SA\n"
         "Nosso número: 0-0\n"
         "Código de barras: 00193100000000001000000000000000000000000000\n"
         "Linha digitável: 00190.00009 00000.000000 00000.000000 3 10000000000100\n"},
        // Blanks around a value go.
        {boleto(" 001 ", "22/02/2025", " 1,00 ", "0"),
         "Banco: 001-9 Banco do Brasil SA\n"
         "Nosso número: 0-0\n"
         "Código de barras: 00193100000000001000000000000000000000000000\n"
         "Linha digitável: 00190.00009 00000.000000 00000.000000 3 10000000000100\n"},
        // Agency, account and portfolio reach the bank's free field.
        {boleto("237", "01/02/2025", "1,00", "00010000000", "0101", "0326446", "09"),
         "Banco: 237-2 BRADESCO S.A.\n"
         "Nosso número: 00010000000-0\n"
         "Código de barras: 23792997900000001000101090001000000003264460\n"
         "Linha digitável: 23790.10107 90001.000000 00032.644601 2 99790000000100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.banco.toStdString() + " " + c.input.vencimento.toStdString());
        // The row with blanks expects the very text of the first one, so trimming must happen
        // before the values are checked or printed.
        EXPECT_EQ(demonstracaoBoleto(kLibrary, c.input).toStdString(), c.expected);
    }
}

// An amount as the clerk writes it, with the thousands point, is the same amount.
TEST(BoletoJob, ReadsTheAmountWithItsThousandsPoint)
{
    // Equality alone would also hold if both spellings were misread in the same way, so the amount
    // itself is checked too: 1.234,56 is 123456 cents, 0000123456 at the end of the typed line.
    const QString comPonto = demonstracaoBoleto(kLibrary, boleto("001", "22/02/2025", "1.234,56", "0"));
    EXPECT_EQ(comPonto, demonstracaoBoleto(kLibrary, boleto("001", "22/02/2025", "1234,56", "0")));
    EXPECT_TRUE(comPonto.contains(QStringLiteral("0000123456\n"))) << comPonto.toStdString();
}

// Each row breaks one value of an otherwise good boleto. 100000000,00 is 10000000000 cents, eleven
// digits where the bar code has room for ten; 06/10/1997 is one day before the day the due factor
// counts from.
TEST(BoletoJob, PassesOnTheLibrarysRefusal)
{
    struct Case {
        BoletoArgs input;
        const char* messagePart;
    } cases[] = {
        {boleto("001", "31/02/2025", "1,00", "0"), "Vencimento \"31/02/2025\" inválido"},
        {boleto("001", "2025-02-22", "1,00", "0"), "dd/mm/aaaa"},
        {boleto("001", "", "1,00", "0"), "Vencimento"},
        // A point that could be a decimal one is refused, not guessed.
        {boleto("001", "22/02/2025", "1.00", "0"), "Valor \"1.00\" inválido: use 1.234,56 ou 1234,56"},
        {boleto("001", "22/02/2025", "1.5", "0"), "Valor \"1.5\" inválido"},
        {boleto("001", "22/02/2025", "12.34,56", "0"), "Valor \"12.34,56\" inválido"},
        {boleto("001", "22/02/2025", "", "0"), "Valor"},
        {boleto("999", "22/02/2025", "1,00", "0"), "Os boletos para o banco 999 não estão disponíveis"},
        {boleto("001", "22/02/2025", "100000000,00", "0"), "Valor do documento"},
        {boleto("001", "06/10/1997", "1,00", "0"), "anterior ao início do fator de vencimento"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.banco.toStdString() + " " + c.input.vencimento.toStdString() + " "
                     + c.input.valor.toStdString());
        // Inside the loop, so that one row wrongly accepted is recorded and the remaining rows
        // still run.
        try {
            (void)demonstracaoBoleto(kLibrary, c.input);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            // Only a part of the message is compared, read as UTF-8 because the messages carry
            // accents.
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.messagePart))) << e.what();
        }
    }
}

// Points the job at a library that exists but does not offer the function. The path is joined at
// compile time from ZELVA_BIN_DIR, which the build must define.
TEST(BoletoJob, ALibraryWithoutTheExportIsNamed)
{
    // Any shared object lacks the export; the message names what is missing.
    try {
        (void)demonstracaoBoleto(QStringLiteral(ZELVA_BIN_DIR "/libzelva_core.so"),
                                 boleto("001", "22/02/2025", "1,00", "0"));
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ex_demonstracao_boleto"))) << e.what();
    }
}

// --pdf writes the printed boleto of the demo company on the bank's layout
// or the one asked for; what the command prints stays the same, and the
// bar code read back off the page is the one it printed.
TEST(BoletoJob, WritesThePdfOnEachLayout)
{
    QTemporaryDir pasta;
    // Keeps the private copies in a folder of their own under the temporary one, apart from
    // boleto.pdf, so that the last check can list them alone. It must be set before the first call
    // that writes a PDF.
    const test::EnvScope pastaPdf("ZELVA_BOLETOS_PASTA_PDF", QDir(pasta.path()).filePath(QStringLiteral("privada")).toUtf8());
    struct Case { const char* banco; const char* layout; };
    // An empty layout leaves the choice to the bank.
    const Case cases[] = {{"237", ""}, {"237", "padrao"}, {"104", "104"}, {"021", "021"}, {"399", "sem-registro"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.layout);
        BoletoArgs b = boleto(c.banco, "16/12/2026", "1234,56", "123456", "1234", "5678", "09");
        // Taken before pdf and layout are set, as the text to compare the PDF run with.
        const QString semPdf = demonstracaoBoleto(kLibrary, b);
        b.pdf = QDir(pasta.path()).filePath(QStringLiteral("boleto.pdf"));
        b.layout = QString::fromLatin1(c.layout);
        const QString texto = demonstracaoBoleto(kLibrary, b);
        // The text of sem-registro is not held to that of the plain run; its bar code is still
        // checked below.
        if (QLatin1String(c.layout) != QLatin1String("sem-registro")) {
            EXPECT_EQ(texto, semPdf);
        }
        // Takes what follows the label up to the end of that line, which leaves the digits alone.
        const QString codigo = texto.section(QStringLiteral("Código de barras: "), 1).section(u'\n', 0, 0);
        EXPECT_EQ(test::readBarCode(b.pdf), codigo);
        // Every row writes to the same path. Were the file left there, the next row could read the
        // page of this one, so a failed removal ends the test.
        ASSERT_TRUE(QFile::remove(b.pdf));
    }
    // The private copy is gone once the PDF asked for is written.
    EXPECT_TRUE(QDir(QDir(pasta.path()).filePath(QStringLiteral("privada"))).entryList(QDir::Files).isEmpty());
}

// Two guards at two levels: the parser refuses a layout given without a PDF, and the library
// refuses a layout name it does not know.
TEST(BoletoJob, RefusesALayoutWithoutPdfOrUnknown)
{
    // Built by hand, the values by position first and the options by name after, so parseBoleto is
    // called without parseCommandLine before it.
    CommandArguments semPdf{{"237", "16/12/2026", "1,00", "1"}, {{QStringLiteral("--layout"), QStringLiteral("104")}}};
    EXPECT_THROW((void)parseBoleto(semPdf), UsageError);
    BoletoArgs b = boleto("237", "16/12/2026", "1,00", "1");
    b.pdf = QStringLiteral("/tmp/nunca.pdf");
    b.layout = QStringLiteral("carne");
    try {
        (void)demonstracaoBoleto(kLibrary, b);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Leiaute de boleto desconhecido: \"carne\""))) << e.what();
    }
    // The refusal must come before anything is written to the path asked for. The check supposes
    // that no such file was there beforehand.
    EXPECT_FALSE(QFile::exists(b.pdf));
}

}  // namespace
}  // namespace zelva::host
