/*
 * Follows a title from the choice of its layout to each way out: PDF file, printer, preview and
 * picture. The fixture points the PDF folder and the boleto printer at test values through the
 * environment, and puts a recording printer and a scripted dialog responder in place of the real
 * ones. Tests then inspect the files left in the folder, the reports the printer kept, or the form
 * the responder was handed. The last test closes the circle by reading the bar code back from the
 * finished PDF.
 */
#include "boletos/layouts/zbBoletoImpressao.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BoletoImpresso.h"
#include "boletos/layouts/zbBoleto5.h"
#include "boletos/layouts/zbBoleto104.h"
#include "boletos/layouts/zbPreparaBoleto.h"
#include "platform/core/Errors.h"
#include "platform/report/Report.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/BarCodeReader.h"
#include "support/EnvScope.h"

namespace zelva::boletos {
namespace {

using teste::titulo;

// The printers of a machine with a PDF printer among them; what is printed
// is kept, not printed.
class Impressoras : public ReportPrinter {
public:
    // The report is copied into the list, so a test can still read it after the call that printed
    // it has returned.
    void print(const PreparedReport& report) override { impressos.push_back(report); }
    [[nodiscard]] QStringList printers() const override
    {
        // Two of the names contain PDF; the printer test expects the first of these two to be
        // selected.
        return {QStringLiteral("Laser do Financeiro"), QStringLiteral("Microsoft Print to PDF"), QStringLiteral("PDF24")};
    }
    std::vector<PreparedReport> impressos;
};

// Each test with a private PDF folder of its own and the printers above.
class ImpressaoBoleto : public ::testing::Test {
protected:
    ImpressaoBoleto()
        : pasta(raiz.filePath(QStringLiteral("boletos"))), pastaPdf("ZELVA_BOLETOS_PASTA_PDF", pasta.toUtf8()),
          impressora("ZELVA_BOLETOS_IMPRESSORA", "Laser do Financeiro"), scope(impressoras), respostas(responder)
    {
    }
    // Asked after each test, so a problem in the dialog script fails the test even when its body
    // never mentions dialogs.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Members are built in this order and destroyed in reverse. The folder path needs raiz, and
    // each scope must come after the object it installs, so that it ends before that object goes.
    QTemporaryDir raiz;
    // Only a path at first: the folder does not exist until the code under test, or the test
    // itself, creates it.
    QString pasta;
    test::EnvScope pastaPdf;
    test::EnvScope impressora;
    Impressoras impressoras;
    ReportPrinterScope scope;
    ScriptedResponder responder;
    DialogResponderScope respostas;
};

mode_t modo(const QString& caminho)
{
    // lstat describes a link itself and not its target. The zeroed struct makes an unreadable path
    // give 0, which fails the checks for 0700.
    struct stat info {};
    ::lstat(QFile::encodeName(caminho).constData(), &info);
    // Drops the file type and keeps the permission bits with setuid, setgid and sticky.
    return info.st_mode & 07777;
}

TEST(GeraNomeArquivoPDF, NossoNumeroDocumentAndTheDigitsOfTheMoment)
{
    TzbTitulo t;
    t.NossoNumero = QStringLiteral("123");
    t.NumeroDocumento = QStringLiteral("45");
    // A TDateTime counts days, so the time is a fraction of one: 14:35:27 is 52527 seconds, about
    // 0.608 of a day.
    const TDateTime momento = fromQDate(QDate(2024, 12, 15)) + (14 * 3600 + 35 * 60 + 27) / 86400.0;
    EXPECT_EQ(GeraNomeArquivoPDF(t, momento), QStringLiteral("Tit1234515122024143527.pdf"));
    // A document number cannot lead the file out of its folder.
    t.NumeroDocumento = QStringLiteral("../../etc/4 5");
    // Dots, slashes and the space are dropped, leaving etc45 between the 123 and the moment.
    EXPECT_EQ(GeraNomeArquivoPDF(t, momento), QStringLiteral("Tit123etc4515122024143527.pdf"));
}

TEST(EscolheLeiaute, ByBankAndCollection)
{
    struct Case { const char* banco; int registrada; LeiauteBoleto leiaute; };
    // Registration matters for 399, which moves from the unregistered layout to the standard one,
    // while 104 keeps its own layout either way.
    const Case cases[] = {
        {"399", 0, LeiauteBoleto::SemRegistro}, {"399", 1, LeiauteBoleto::Padrao}, {"104", 0, LeiauteBoleto::Banco104},
        {"104", 1, LeiauteBoleto::Banco104},    {"021", 1, LeiauteBoleto::Banco021}, {"237", 0, LeiauteBoleto::Padrao},
    };
    for (const Case& c : cases) {
        TzbTitulo t;
        t.Cedente.ContaBancaria.Banco.SetCodigo(QString::fromLatin1(c.banco));
        t.CobrancaRegistrada = c.registrada;
        EXPECT_EQ(EscolheLeiaute(t), c.leiaute) << c.banco << " " << c.registrada;
    }
}

// "X" writes the file and neither prints nor shows it; the caller gets the
// instruction lines as printed.
TEST_F(ImpressaoBoleto, GerarPDFWritesTheFileOnly)
{
    TzbTitulo t = titulo("237");
    // The old line must be gone from the result, which shows that the list is replaced and not
    // appended to.
    QStringList instrucoes{QStringLiteral("de antes")};
    const QString arquivo = GerarPDF(t, QStringLiteral("X"), QStringLiteral("M"), instrucoes);
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(pasta).absoluteFilePath());
    // After Tit come the 123456 set by titulo and the document number 1001-1, whose hyphen
    // survives. The digits of the moment follow and change with each run, so only the start is
    // compared.
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("Tit1234561001-1")));
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(impressoras.impressos.empty());
    // Interest runs from 17/12/2026, the day after the due date that titulo sets.
    EXPECT_EQ(instrucoes, (QStringList{QStringLiteral("Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de "
                                                      "17/12/2026"),
                                       QStringLiteral("Multa de 2% após o vencimento."),
                                       QStringLiteral("Não receber após 30 dias do vencimento.")}));
    // The folder and its files are the user's alone.
    EXPECT_EQ(modo(pasta), mode_t(0700));
    // Neither the group nor others may have any permission; the owner's bits are not checked.
    EXPECT_EQ(modo(arquivo) & 077, mode_t(0));
    DescartaBoletoPDF(arquivo);
    EXPECT_FALSE(QFile::exists(arquivo));
}

// Two PDFs of one title in the same second are two files.
TEST_F(ImpressaoBoleto, PDFsOfTheSameSecondKeepApart)
{
    TzbTitulo t = titulo("237");
    QStringList instrucoes;
    QString arquivos[3];
    for (QString& arquivo : arquivos)
        arquivo = GerarPDF(t, QStringLiteral("X"), QStringLiteral("M"), instrucoes);
    // The name holds the moment only to the second, so three quick calls would otherwise collide.
    // All three pairs are compared.
    EXPECT_NE(arquivos[0], arquivos[1]);
    EXPECT_NE(arquivos[1], arquivos[2]);
    EXPECT_NE(arquivos[0], arquivos[2]);
    for (const QString& arquivo : arquivos) {
        // The size shows that each file has real content and is not just an empty file holding a
        // name.
        EXPECT_GT(QFileInfo(arquivo).size(), 1000) << arquivo.toStdString();
        DescartaBoletoPDF(arquivo);
    }
}

// The folder is refused when it is not the user's own; a PDF left there
// for more than a day goes, a fresh one stays.
TEST_F(ImpressaoBoleto, PrivateFolderOfTheUser)
{
    // The link leads to a folder the user does own, so the refusal must come from the link itself.
    ASSERT_TRUE(QFile::link(raiz.path(), pasta));
    TzbTitulo t = titulo("237");
    QStringList instrucoes;
    try {
        (void)GerarPDF(t, QStringLiteral("X"), QStringLiteral("M"), instrucoes);
        ADD_FAILURE() << "wrote through a link";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Pasta dos boletos em PDF recusada: "))) << e.what();
    }
    // Removes the link and not the folder behind it, freeing the path for a real folder.
    ASSERT_TRUE(QFile::remove(pasta));

    ASSERT_TRUE(QDir().mkdir(pasta));
    ::chmod(QFile::encodeName(pasta).constData(), 0755);
    // The folder was just opened to 0755: one of the user's own that is too open is narrowed to
    // 0700, not refused.
    const QString antigo = QDir(pasta).filePath(QStringLiteral("Tit1.pdf"));
    const QString recente = QDir(pasta).filePath(QStringLiteral("Tit2.pdf"));
    for (const QString& nome : {antigo, recente}) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        QFile f(antigo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Two days back puts this file past the one-day limit, while the other keeps its present
        // time.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    // This call does the narrowing and the cleaning, so the checks below must come after it.
    EXPECT_EQ(QFileInfo(PastaBoletosPDF()).absoluteFilePath(), QFileInfo(pasta).absoluteFilePath());
    EXPECT_EQ(modo(pasta), mode_t(0700));
    EXPECT_FALSE(QFile::exists(antigo));
    EXPECT_TRUE(QFile::exists(recente));
}

// The PDF printer serves the export alone: "I" prints on the printer
// chosen for boletos.
TEST_F(ImpressaoBoleto, PrintsOnTheChosenPrinterNotThePDFOne)
{
    TzbTitulo t = titulo("237");
    QStringList instrucoes;
    DescartaBoletoPDF(GerarPDF(t, QStringLiteral("Imprimir"), QStringLiteral("M"), instrucoes));
    // The count is asserted before the report is indexed. The expected printer is the one the
    // fixture names in the environment.
    ASSERT_EQ(impressoras.impressos.size(), 1u);
    EXPECT_EQ(impressoras.impressos[0].printer, QStringLiteral("Laser do Financeiro"));
    // Imprimir prints the bank's layout there too.
    TzbTitulo caixa = titulo("104");
    Imprimir(caixa);
    ASSERT_EQ(impressoras.impressos.size(), 2u);
    EXPECT_EQ(impressoras.impressos[1].printer, QStringLiteral("Laser do Financeiro"));
    EXPECT_EQ(impressoras.impressos[1].pages[0].TextOf(QStringLiteral("txtCodigoBanco")), QStringLiteral("104-0"));

    TBoleto layout;
    layout.QuickRep.PrinterName = QStringLiteral("Laser do Financeiro");
    // Returns the printer the layout had, so a caller can put it back after the switch.
    EXPECT_EQ(SelecionaImpressoraPDF(layout), QStringLiteral("Laser do Financeiro"));
    EXPECT_EQ(layout.QuickRep.PrinterName, QStringLiteral("Microsoft Print to PDF"));
    // Set back by hand because the direct call above leaves the PDF printer selected. The export
    // must restore it by itself, as checked below.
    layout.QuickRep.PrinterName = QStringLiteral("Laser do Financeiro");
    PreparaBoleto(t, layout);
    ExportaBoletoPDF(layout, QDir(raiz.path()).filePath(QStringLiteral("export.pdf")), QStringLiteral("M"));
    EXPECT_EQ(layout.QuickRep.PrinterName, QStringLiteral("Laser do Financeiro"));
    EXPECT_TRUE(QFile::exists(QDir(raiz.path()).filePath(QStringLiteral("export.pdf"))));
}

// Without a PDF printer the layout keeps its printer and the PDF is still
// written.
TEST_F(ImpressaoBoleto, NoPDFPrinterLeavesThePrinter)
{
    struct SemPDF : ReportPrinter {
        void print(const PreparedReport&) override {}
        [[nodiscard]] QStringList printers() const override { return {QStringLiteral("Laser do Financeiro")}; }
    } semPdf;
    // Takes the place of the fixture's printers until the test ends; declared after semPdf so that
    // it ends first.
    const ReportPrinterScope outra(semPdf);
    TBoleto layout;
    layout.QuickRep.PrinterName = QStringLiteral("Laser do Financeiro");
    (void)SelecionaImpressoraPDF(layout);
    EXPECT_EQ(layout.QuickRep.PrinterName, QStringLiteral("Laser do Financeiro"));
    TzbTitulo t = titulo("237");
    QStringList instrucoes;
    const QString arquivo = GerarPDF(t, QStringLiteral("X"), QStringLiteral("M"), instrucoes);
    EXPECT_TRUE(QFile::exists(arquivo));
    DescartaBoletoPDF(arquivo);
}

TEST_F(ImpressaoBoleto, PreviewFitsTheWindow)
{
    // Scripted before GerarPDF is called, because the form opens inside that call.
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog& form) {
        auto& visualizacao = dynamic_cast<TF_Preview&>(form);
        visualizacao.FormShow();
        EXPECT_EQ(visualizacao.ppViewer1->ZoomSetting(), zsWholePage);
        EXPECT_EQ(visualizacao.Pages().pages[0].TextOf(QStringLiteral("txtCodigoBanco3")), QStringLiteral("104-0"));
        return mrOk;
    });
    TzbTitulo t = titulo("104");
    // The script looks for the compensation form on the first page, so the registration form is
    // left out to make room.
    t.ImprimeFichaRegistro = tNao;
    QStringList instrucoes;
    DescartaBoletoPDF(GerarPDF(t, QStringLiteral("V"), QStringLiteral("A"), instrucoes));
    EXPECT_TRUE(impressoras.impressos.empty());
}

// The pictures: page 1 of the standard layout whatever the bank, in black
// and white, and the compensation form's area of it.
TEST_F(ImpressaoBoleto, Pictures)
{
    TzbTitulo t = titulo("104");
    t.ImprimeComprovanteEntrega = aNao;
    const QImage boleto = ImagemBoleto(t);
    // A4 at 96 dots per inch: 210 mm gives 793.7 and 297 mm gives 1122.5, rounded up.
    ASSERT_EQ(boleto.size(), QSize(794, 1123));
    EXPECT_EQ(boleto.format(), QImage::Format_Mono);
    TzbTitulo copia = t;
    // Bank 104 would normally get its own layout, so the standard one is forced here. The
    // comparison is pixel by pixel and needs the same resolution and the same threshold
    // conversion.
    const QImage padrao = RenderReportPage(PreparaLeiaute(copia, LeiauteBoleto::Padrao)->QuickRep.Prepare(), 0, 96)
                              .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    EXPECT_EQ(boleto, padrao);
    const QImage ficha = ImagemFichaCompensacao(t);
    EXPECT_EQ(ficha.size(), QSize(794, 404));
}

// The bar code read back off the printed page, as a bank's reader reads
// it, is the engine's for every layout.
TEST_F(ImpressaoBoleto, BarCodeScansBackFromThePage)
{
    struct Case { const char* banco; int registrada; LeiauteBoleto leiaute; };
    const Case cases[] = {
        {"237", 1, LeiauteBoleto::Padrao},
        {"341", 1, LeiauteBoleto::Padrao},
        {"104", 1, LeiauteBoleto::Banco104},
        {"021", 1, LeiauteBoleto::Banco021},
        {"399", 0, LeiauteBoleto::SemRegistro},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banco);
        TzbTitulo t = titulo(c.banco);
        t.CobrancaRegistrada = c.registrada;
        // The engine's code is taken from a temporary copy, leaving t as it was set up for
        // GerarPDF.
        const QString codigo = TzbTitulo(t).CodigoBarra().Codigo;
        QStringList instrucoes;
        // The layout is passed explicitly, so the case decides it and not the choice by bank.
        const QString arquivo = GerarPDF(t, QStringLiteral("X"), QStringLiteral("M"), instrucoes, c.leiaute);
        EXPECT_EQ(test::readBarCode(arquivo), codigo);
        DescartaBoletoPDF(arquivo);
    }
}

}  // namespace
}  // namespace zelva::boletos
