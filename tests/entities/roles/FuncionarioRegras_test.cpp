/*
 * Checks the employee rules with fixed inputs: trial contract dates, photo format, file sizes and
 * names, and the permission tables. Nothing is read from disk or a database, and the tests share
 * only the small date helper. Most compare a result with a literal, while the last walks the real
 * permission tables, so a new entry there is covered without touching the test.
 */
#include "entities/roles/FuncionarioRegras.h"

#include <gtest/gtest.h>

#include "entities/roles/FuncionarioPermissoes.h"

namespace zelva {
namespace {

// Takes day, month, year, the reverse of QDate's own order, so the tables read like Brazilian
// dates.
QDate dia(int d, int m, int a) { return QDate(a, m, d); }

// The admission day counts; the extension fills the 90 days unless typed,
// and never passes them.
TEST(ContratoExperiencia, FirstPeriodAndExtension)
{
    // With admission on 10 April, 30 days end on 9 May because the first day counts. The extension
    // then takes the remaining 60 and ends on 8 July, day 90. After 45 days a typed 60 is cut to
    // 45. When no days are left, or 0 is typed, the extension dates are invalid.
    const struct {
        int primeiro;
        std::optional<int> prorrogacao;
        QDate final, inicioProrrogacao, finalProrrogacao;
        int dias;
    } casos[] = {
        {30, std::nullopt, dia(9, 5, 2024), dia(10, 5, 2024), dia(8, 7, 2024), 60},
        {45, 60, dia(24, 5, 2024), dia(25, 5, 2024), dia(8, 7, 2024), 45},
        {45, 30, dia(24, 5, 2024), dia(25, 5, 2024), dia(23, 6, 2024), 30},
        {90, std::nullopt, dia(8, 7, 2024), QDate(), QDate(), 0},
        {90, 15, dia(8, 7, 2024), QDate(), QDate(), 0},
        {30, 0, dia(9, 5, 2024), QDate(), QDate(), 0},
    };
    for (const auto& c : casos) {
        // An extension not typed shows as -1, which keeps it apart from a typed 0.
        SCOPED_TRACE(testing::Message() << c.primeiro << " + " << c.prorrogacao.value_or(-1));
        const ContratoExperiencia contrato = CalculaContratoExperiencia(dia(10, 4, 2024), c.primeiro, c.prorrogacao);
        EXPECT_EQ(contrato.inicio, dia(10, 4, 2024));
        EXPECT_EQ(contrato.final, c.final);
        EXPECT_EQ(contrato.diasProrrogacao, c.dias);
        EXPECT_EQ(contrato.inicioProrrogacao, c.inicioProrrogacao);
        EXPECT_EQ(contrato.finalProrrogacao, c.finalProrrogacao);
    }
}

// A photo is decoded by what its bytes are, so a JPEG whose name says BMP
// is still a JPEG.
TEST(FuncionarioFoto, FormatFromContentAndNameLength)
{
    // The length is given because the literal holds a zero byte, where QByteArray would otherwise
    // stop.
    EXPECT_EQ(FormatoPeloConteudo(QByteArray("BM\x36\x00", 4)), FormatoImagem::Bitmap);
    EXPECT_EQ(FormatoPeloConteudo(QByteArray("\xFF\xD8\xFF\xE0", 4)), FormatoImagem::Jpeg);
    EXPECT_EQ(FormatoPeloConteudo(QByteArray("GIF89a")), FormatoImagem::Desconhecido);
    EXPECT_EQ(FormatoPeloConteudo(QByteArray()), FormatoImagem::Desconhecido);
    EXPECT_TRUE(NomeFotoCabe(QString(30, u'a')));
    EXPECT_FALSE(NomeFotoCabe(QString(31, u'a')));
}

TEST(FuncionarioArquivos, SizeInKilobytesOrMegabytes)
{
    // The unit follows the byte count, not the rounded figure: 1048575 bytes round to 1.024,00 but
    // stay in KB, and one byte more gives 1,00 MB.
    const struct {
        qint64 bytes;
        const char* texto;
    } casos[] = {
        {0, "0,00 KB"}, {12800, "12,50 KB"}, {1048575, "1.024,00 KB"}, {1048576, "1,00 MB"}, {5767168, "5,50 MB"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TamanhoArquivo(c.bytes), QString::fromUtf8(c.texto)) << c.bytes;
}

// A stored name never leads out of the folder it is written into.
TEST(FuncionarioArquivos, SafeNameKeepsTheLastPart)
{
    // Both slash styles separate folders, a leading dot is dropped, and a name with nothing left
    // becomes "arquivo".
    const struct {
        const char* guardado;
        const char* seguro;
    } casos[] = {
        {"contrato.pdf", "contrato.pdf"},
        {"../../etc/passwd", "passwd"},
        {"C:\\Users\\rh\\ficha.docx", "ficha.docx"},
        {".bashrc", "bashrc"},
        {"pasta/", "arquivo"},
        {"", "arquivo"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomeArquivoSeguro(QString::fromUtf8(c.guardado)), QString::fromUtf8(c.seguro)) << c.guardado;
}

// Layouts 1 to 3 add their own ending, while 0 and the unlisted 4 fall back to the plain caption.
TEST(FuncionarioPermissoes, RomaneioCaptionByExportLayout)
{
    const QString base = QStringLiteral("Permite alterar Romaneio já Integrado");
    EXPECT_EQ(LegendaRomaneioIntegrado(0), base);
    EXPECT_EQ(LegendaRomaneioIntegrado(1), base + QStringLiteral(" no Roteirizador"));
    EXPECT_EQ(LegendaRomaneioIntegrado(2), base + QStringLiteral(" no Roteirizador Visilog"));
    EXPECT_EQ(LegendaRomaneioIntegrado(3), base + QStringLiteral(" no Pathfind"));
    EXPECT_EQ(LegendaRomaneioIntegrado(4), base);
}

// Every column once: a second entry would be written twice by the update.
TEST(FuncionarioPermissoes, EachColumnOnceOnAKnownPage)
{
    QStringList colunas;
    // Each column is looked up before it is added, so the second of two equal entries is the one
    // reported.
    for (const PadraoPermissao& p : PadroesPermissao()) {
        EXPECT_FALSE(colunas.contains(p.coluna)) << p.coluna.toStdString();
        colunas << p.coluna;
    }
    for (const PermissaoFuncionario& p : PermissoesFuncionario())
        EXPECT_TRUE(PaginasPermissao().contains(QString::fromUtf8(p.pagina))) << p.coluna;
}

}  // namespace
}  // namespace zelva
