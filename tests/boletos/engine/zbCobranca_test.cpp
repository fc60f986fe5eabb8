/*
 * Drives TzbCobranca in both directions. For remittances, a builder fills two titles, a test may
 * then alter them, and GerarRemessa writes a file or a list of lines that is compared with a
 * golden file or at fixed columns. For returns, LerRetorno reads the file named in NomeArquivo or
 * lines built in the test, and the resulting titles are checked. Refusals are compared by their
 * message text. Indexes into Titulos are valid only after the builder has run. QString offsets
 * count from 0, while positions in messages count from 1, so offset 108 is position 109.
 */
#include "boletos/engine/zbCobranca.h"

#include "boletos/engine/files/ArquivosBancos.h"

#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"
#include "support/ErrorText.h"

namespace zelva::boletos {
namespace {

QString fixture(const char* name) { return QStringLiteral(ZELVA_FIXTURES_DIR "/boletos/") + QString::fromLatin1(name); }

// EXPECT is used because the function returns a value, and ASSERT would expand to a plain return
// that does not compile here. A file that cannot be opened therefore marks the test as failed and
// goes on as empty content.
QByteArray ler(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Byte for byte; a difference is reported at its first line and column.
void compararComGolden(const QString& gerado, const char* golden)
{
    const QByteArray a = ler(gerado);
    const QByteArray b = ler(fixture(golden));
    if (a == b)
        return;
    // The split is on the line feed alone, so a carriage return stays in its line and a difference
    // in line endings shows up in the column just after the visible text.
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    // Runs to the longer of the two files. A line that one side lacks counts as empty, so an extra
    // record is reported at column 1 with its text on one side and nothing on the other.
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray();
        const QByteArray y = i < lb.size() ? lb[i] : QByteArray();
        if (x == y)
            continue;
        // Walks to the first differing byte. When one line is the beginning of the other, c stops
        // at the shorter length: lines of 398 and 400 bytes that agree until then are reported at
        // column 399.
        qsizetype c = 0;
        while (c < x.size() && c < y.size() && x[c] == y[c])
            ++c;
        ADD_FAILURE() << golden << ": linha " << i + 1 << ", coluna " << c + 1 << "\n gerado: " << x.mid(c, 40).toStdString()
                      << "\n golden: " << y.mid(c, 40).toStdString();
        return;
    }
}

using zelva::test::errorOf;

// Sets what the builders share about the beneficiary: name, registration and bank. Branch and
// account are left to the caller, since bank 104 also needs a branch digit and a beneficiary code.
void cedentePadrao(TzbTitulo& t, const char* banco)
{
    t.Cedente.Nome = QStringLiteral("Indústria Zelva Ltda");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    TzbContaBancaria& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(QString::fromLatin1(banco));
}

// The two titles of the CNAB 400 remittances of banks 341 and 653.
// The first title's payer of every remittance fixture.
void sacadoPadrao(TzbTitulo& t)
{
    // The accented name and city take non-ASCII text through the file encoding. In Windows-1252
    // each accented letter is one byte, so the columns after it keep their place.
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Nome = QStringLiteral("José da Conceição");
    TzbEndereco& e = t.Sacado.Endereco;
    e.Rua = QStringLiteral("Rua das Flores");
    e.Numero = QStringLiteral("100");
    e.Complemento = QStringLiteral("Apto 12");
    e.Bairro = QStringLiteral("Centro");
    e.CEP = QStringLiteral("01310100");
    e.Cidade = QStringLiteral("São Paulo");
    e.Estado = QStringLiteral("SP");
}

// Builds a plain registration and then a write-off that carries the optional amounts and dates.
// The bank code is a parameter because 341 and 653 are fed the same titles and differ in their
// golden files.
void titulosItau(TzbCobranca& cobranca, const char* banco)
{
    TzbTitulo t;
    cedentePadrao(t, banco);
    TzbContaBancaria& c = t.Cedente.ContaBancaria;
    c.CodigoAgencia = QStringLiteral("0123");
    c.NumeroConta = QStringLiteral("12345");
    c.DigitoConta = QStringLiteral("6");
    t.SeuNumero = QStringLiteral("SN-1");
    t.NossoNumero = QStringLiteral("12345678");
    t.Carteira = QStringLiteral("109");
    t.NumeroDocumento = QStringLiteral("NF-1001");
    t.DataVencimento = EncodeDate(2025, 3, 10);
    t.ValorDocumento = Currency::fromString(QStringLiteral("1234.56"));
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataDocumento = EncodeDate(2025, 2, 20);
    t.ValorMoraJuros = Currency::fromString(QStringLiteral("0.41"));
    sacadoPadrao(t);
    // Refers to the address inside t, so the changes made through e further down belong to the
    // second title.
    TzbEndereco& e = t.Sacado.Endereco;
    cobranca.Titulos.Add(t);

    // The second title starts from the values of the first. What is not set again carries over,
    // such as the branch, the account, Carteira and DataDocumento, so a field added above also
    // changes the second title and may change the golden files.
    t.TipoOcorrencia = toRemessaBaixar;
    t.SeuNumero = QStringLiteral("SN-2");
    t.NossoNumero = QStringLiteral("77");
    t.NumeroDocumento = QStringLiteral("NF-1002-ABCDEFG");
    t.DataVencimento = EncodeDate(2025, 4, 1);
    t.ValorDocumento = Currency::fromString(QStringLiteral("99.90"));
    t.EspecieDocumento = edRecibo;
    t.AceiteDocumento = adSim;
    // Cleared explicitly; the 0.41 of the first title would otherwise be sent for this one too.
    t.ValorMoraJuros = Currency();
    t.DataDesconto = EncodeDate(2025, 3, 5);
    t.ValorDesconto = Currency::fromString(QStringLiteral("10"));
    t.ValorIOF = Currency::fromString(QStringLiteral("0.12"));
    t.ValorAbatimento = Currency::fromString(QStringLiteral("5"));
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("98765432000110");
    // The text from here on has uneven lengths: a 47-character name, a postal code of four digits
    // instead of eight and a one-letter state. The golden files thus pin how long and short values
    // are fitted to their columns.
    t.Sacado.Nome = QStringLiteral("Comércio Ávila & Filhos Ltda ME Extra Long Name");
    e.Rua = QStringLiteral("Av. Brasil");
    e.Numero = QStringLiteral("2000");
    // Without the clear, the complement "Apto 12" of the first address would stay in the second.
    e.Complemento.clear();
    e.Bairro = QStringLiteral("Jardim América do Sul");
    e.CEP = QStringLiteral("0131");
    e.Cidade = QStringLiteral("Rio de Janeiro");
    e.Estado = QStringLiteral("R");
    cobranca.Titulos.Add(t);
    // Date and time are added into one value. They are fixed because a file date that followed the
    // clock could not match the golden bytes on another day.
    cobranca.DataArquivo = EncodeDate(2025, 2, 21) + EncodeTime(14, 30, 15);
}

// Builds the bank 104 pair that both of its layouts use. LayoutArquivo is not set here: a test
// that wants CNAB 240 sets it afterwards, and the tests that leave it alone expect CNAB 400
// results.
void titulos104(TzbCobranca& cobranca)
{
    TzbTitulo t;
    cedentePadrao(t, "104");
    t.Cedente.CodigoCedente = QStringLiteral("123456");
    TzbContaBancaria& c = t.Cedente.ContaBancaria;
    c.CodigoAgencia = QStringLiteral("1234");
    c.DigitoAgencia = QStringLiteral("5");
    c.NumeroConta = QStringLiteral("12345");
    c.DigitoConta = QStringLiteral("6");
    t.SeuNumero = QStringLiteral("123");
    t.NossoNumero = QStringLiteral("12345678");
    t.Carteira = QStringLiteral("1");
    t.DataVencimento = EncodeDate(2025, 3, 10);
    t.ValorDocumento = Currency::fromString(QStringLiteral("1234.56"));
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataDocumento = EncodeDate(2025, 2, 20);
    t.ValorMoraJuros = Currency::fromString(QStringLiteral("0.41"));
    // Interest starts five days after the due date of 10 March and protest falls ten days after
    // it. Cnab240InstructionFields moves these dates one at a time and reads the columns they end
    // up in.
    t.DataMoraJuros = EncodeDate(2025, 3, 15);
    t.DataProtesto = EncodeDate(2025, 3, 20);
    sacadoPadrao(t);
    TzbEndereco& e = t.Sacado.Endereco;
    cobranca.Titulos.Add(t);

    t.TipoOcorrencia = toRemessaBaixar;
    t.SeuNumero = QStringLiteral("SN2");
    t.NossoNumero = QStringLiteral("77");
    t.EmissaoBoleto = ebBancoEmite;
    t.DataVencimento = EncodeDate(2025, 4, 1);
    t.ValorDocumento = Currency::fromString(QStringLiteral("99.90"));
    t.EspecieDocumento = edRecibo;
    t.AceiteDocumento = adSim;
    t.ValorMoraJuros = Currency::fromString(QStringLiteral("2"));
    // Zero stands for no date. Together with an interest amount of 2 this gives a title that
    // charges interest without naming a starting day.
    t.DataMoraJuros = 0;
    t.DataDesconto = EncodeDate(2025, 3, 5);
    t.ValorDesconto = Currency::fromString(QStringLiteral("10"));
    t.ValorIOF = Currency::fromString(QStringLiteral("0.12"));
    t.ValorAbatimento = Currency::fromString(QStringLiteral("5"));
    // Protest on the due date itself leaves zero days between the two, which the CNAB 240 test
    // expects to be sent as "300", the same as a protest date already past.
    t.DataProtesto = t.DataVencimento;
    // 1 May is 30 days after the due date of 1 April, so this title has a write-off term to send.
    t.DataBaixa = EncodeDate(2025, 5, 1);
    // A payer without any document: the type is tiOutro and the number is emptied, or the CPF of
    // the first payer would go out under the wrong type.
    t.Sacado.TipoInscricao = tiOutro;
    t.Sacado.NumeroCPFCGC.clear();
    t.Sacado.Nome = QStringLiteral("Sem Documento");
    e.Rua = QStringLiteral("Av. Brasil");
    e.Numero = QStringLiteral("2000");
    e.Complemento.clear();
    e.Bairro = QStringLiteral("Jardim América do Sul");
    e.CEP = QStringLiteral("0131");
    e.Cidade = QStringLiteral("Rio de Janeiro");
    e.Estado = QStringLiteral("R");
    cobranca.Titulos.Add(t);
    cobranca.DataArquivo = EncodeDate(2025, 2, 21) + EncodeTime(14, 30, 15);
    cobranca.NumeroArquivo = 42;
}

// GoogleTest builds a new fixture object for each test, so each one gets its own empty directory,
// and QTemporaryDir removes it afterwards. Tests can reuse file names without seeing each other's
// output.
class Arquivos : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString caminho(const char* nome) const { return dir.filePath(QString::fromLatin1(nome)); }
};

TEST_F(Arquivos, RemittanceGoldenFiles)
{
    // The golden name is both the fixture to compare with and the name of the generated file. The
    // two do not collide, because the generated one goes to the temporary directory.
    struct Case { const char* golden; std::function<void(TzbCobranca&)> preencher; };
    const Case cases[] = {
        {"remessa_341_cnab400.txt", [](TzbCobranca& c) { titulosItau(c, "341"); }},
        {"remessa_653_cnab400.txt", [](TzbCobranca& c) { titulosItau(c, "653"); }},
        {"remessa_104_cnab240.txt",
         [](TzbCobranca& c) {
             titulos104(c);
             c.LayoutArquivo = laCNAB240;
             c.TipoMovimento = tmRemessaTeste;
         }},
        {"remessa_104_cnab400.txt",
         [](TzbCobranca& c) {
             titulos104(c);
             c.LayoutArquivo = laCNAB400;
             // The titles are adjusted after the builder has added them; before that, index 0
             // would not exist. This case uses a ten-digit number, where the builder gives eight.
             c.Titulos[0].NossoNumero = QStringLiteral("1234567890");
             c.Titulos[0].Instrucoes = {QStringLiteral("Não receber após"), QStringLiteral("vencimento"),
                                        QStringLiteral("Multa de 2%")};
             // Replaces the payer without a document by a company, so that the CNAB 400 golden
             // file carries a 14-digit registration on its second title.
             c.Titulos[1].Sacado.TipoInscricao = tiPessoaJuridica;
             c.Titulos[1].Sacado.NumeroCPFCGC = QStringLiteral("98765432000110");
             c.Titulos[1].Sacado.Nome = QStringLiteral("Comércio Ávila & Filhos Ltda");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // A new object per case keeps the titles, layout and movement type of one bank out of the
        // next file.
        TzbCobranca cobranca;
        c.preencher(cobranca);
        cobranca.NomeArquivo = caminho(c.golden);
        ASSERT_TRUE(cobranca.GerarRemessa());
        // a test movement stays; any other becomes a remittance
        EXPECT_EQ(cobranca.TipoMovimento, cobranca.TipoMovimento == tmRemessaTeste ? tmRemessaTeste : tmRemessa);
        compararComGolden(cobranca.NomeArquivo, c.golden);
    }
}

TEST_F(Arquivos, EveryRecordHasTheLayoutsLength)
{
    // One object produces both layouts in turn, so the second run also shows that generating a
    // remittance leaves the titles usable. The lines come back in a list and no file name is
    // needed. Header and trailer records are measured along with the details.
    TzbCobranca cobranca;
    titulos104(cobranca);
    struct Case { TLayoutArquivo layout; int tamanho; };
    for (const Case c : {Case{laCNAB240, 240}, Case{laCNAB400, 400}}) {
        cobranca.LayoutArquivo = c.layout;
        QStringList linhas;
        ASSERT_TRUE(cobranca.GerarRemessa(linhas));
        for (const QString& l : linhas)
            EXPECT_EQ(l.size(), c.tamanho) << l.toStdString();
    }
}

TEST_F(Arquivos, RemittanceRefusals)
{
    // Each case prepares one object that must be refused. In most of them the bad value sits in
    // the second title, so the check has to go beyond the first one.
    struct Case { const char* nome; std::function<void(TzbCobranca&)> preparar; const char* mensagem; };
    const Case cases[] = {
        {"empty list", [](TzbCobranca&) {},
         "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"},
        {"bank without files",
         [](TzbCobranca& c) {
             TzbTitulo t;
             // This one title is enough: the refusal must come from the bank having no file rules,
             // not from its empty fields.
             t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("998"));
             c.Titulos.Add(t);
         },
         "Processamento de arquivos remessa / retorno para o banco 998 não está disponível"},
        {"341, request without code",
         [](TzbCobranca& c) {
             titulosItau(c, "341");
             c.Titulos[1].TipoOcorrencia = toRemessaConcederDesconto;
         },
         "Ocorrência inválida em remessa - Nosso número: 77 / Seu número: SN-2"},
        {"341, title of another bank",
         [](TzbCobranca& c) {
             titulosItau(c, "341");
             c.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237"));
         },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"653, title of another bank",
         [](TzbCobranca& c) {
             titulosItau(c, "653");
             c.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("341"));
         },
         "Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter"},
        {"104 CNAB 240, title of another bank",
         [](TzbCobranca& c) {
             titulos104(c);
             c.LayoutArquivo = laCNAB240;
             // CNAB 240 words this refusal differently from the CNAB 400 cases, which name the
             // bank as "104 - Caixa Econ. Federal" and leave out the title number.
             c.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001"));
         },
         "O título (Nosso Número: 77) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"104 CNAB 240, request without code",
         [](TzbCobranca& c) {
             titulos104(c);
             c.LayoutArquivo = laCNAB240;
             c.Titulos[0].TipoOcorrencia = toRemessaDebitarEmConta;
         },
         "Ocorrência inválida em remessa - Nosso número: 12345678 / Seu número: 123"},
        {"104 CNAB 400, title of another bank",
         [](TzbCobranca& c) {
             // LayoutArquivo is left as it starts, and the expected text is the one of the CNAB
             // 400 remittance.
             titulos104(c);
             c.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("001"));
         },
         "Titulo não pertence ao banco 104 - Caixa Econ. Federal"},
        {"104 CNAB 400, request the layout has no code for",
         [](TzbCobranca& c) {
             titulos104(c);
             c.Titulos[1].TipoOcorrencia = toRemessaProtestar;
         },
         "Ocorrência inválida em remessa - Nosso número: 77 / Seu número: SN2"},
    };
    for (const Case& c : cases) {
        TzbCobranca cobranca;
        c.preparar(cobranca);
        cobranca.NomeArquivo = caminho("recusada.txt");
        // The cast drops the boolean result, since a refusal arrives as an error and not as false.
        // The file must not exist afterwards either: a remittance cut off at its second title
        // could otherwise be taken for a complete one.
        EXPECT_EQ(errorOf([&] { (void)cobranca.GerarRemessa(); }), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_FALSE(QFile::exists(cobranca.NomeArquivo)) << c.nome;
    }
}

TEST_F(Arquivos, LayoutOutroWritesNoFile)
{
    TzbCobranca cobranca;
    titulos104(cobranca);
    cobranca.LayoutArquivo = laOutro;
    cobranca.NomeArquivo = caminho("outro.txt");
    // A layout without a writer gives false and no error, unlike the refusals above, so a caller
    // has to look at the result as well as handle errors.
    EXPECT_FALSE(cobranca.GerarRemessa());
    EXPECT_FALSE(QFile::exists(cobranca.NomeArquivo));
}

// Fixed fault: bank 104's CNAB 400 remittance sent "01" (register) for
// every title, so a write-off registered the title again.
TEST_F(Arquivos, Cnab400Of104SendsTheTitlesOwnRequest)
{
    struct Case { TTipoOcorrencia ocorrencia; const char* codigo; };
    const Case cases[] = {
        {toRemessaRegistrar, "01"}, {toRemessaBaixar, "02"}, {toRemessaConcederAbatimento, "03"},
        {toRemessaCancelarAbatimento, "04"}, {toRemessaAlterarVencimento, "05"},
    };
    for (const Case& c : cases) {
        TzbCobranca cobranca;
        titulos104(cobranca);
        // The second title is changed while the first keeps the request it started with, so a code
        // taken from the wrong title shows up in all rows but those where the two requests agree.
        cobranca.Titulos[1].TipoOcorrencia = c.ocorrencia;
        QStringList linhas;
        ASSERT_TRUE(cobranca.GerarRemessa(linhas));
        EXPECT_EQ(linhas[2].mid(108, 2), QString::fromLatin1(c.codigo)) << int(c.ocorrencia);
    }
}

TEST_F(Arquivos, Cnab240InstructionFields)
{
    // The field de is a position counted from 1, and esperado may cover several neighbouring
    // fields at once. Its length decides how many characters are compared.
    struct Case { const char* nome; std::function<void(TzbTitulo&)> ajustar; int de; const char* esperado; };
    const Case cases[] = {
        {"no interest", [](TzbTitulo& t) { t.ValorMoraJuros = Currency(); }, 118,
         "4" "00000000" "000000000000000"},
        {"interest without date", [](TzbTitulo& t) { t.DataMoraJuros = 0; }, 118,
         "1" "00000000" "000000000000041"},
        {"protest on the due date", [](TzbTitulo& t) { t.DataProtesto = t.DataVencimento; }, 221, "300"},
        {"protest ten days after", [](TzbTitulo& t) { t.DataProtesto = t.DataVencimento + 10; }, 221, "110"},
        {"protest before the due date", [](TzbTitulo& t) { t.DataProtesto = t.DataVencimento - 1; }, 221, "300"},
        {"no write-off", [](TzbTitulo& t) { t.DataBaixa = 0; }, 224, "2000"},
        {"write-off 120 days after", [](TzbTitulo& t) { t.DataBaixa = t.DataVencimento + 120; }, 224, "1120"},
    };
    for (const Case& c : cases) {
        TzbCobranca cobranca;
        titulos104(cobranca);
        cobranca.LayoutArquivo = laCNAB240;
        // Changes the first title only, after the builder, so each case differs from the common
        // data in a single field.
        c.ajustar(cobranca.Titulos[0]);
        QStringList linhas;
        ASSERT_TRUE(cobranca.GerarRemessa(linhas));
        const QString esperado = QString::fromLatin1(c.esperado);
        EXPECT_EQ(linhas[2].mid(c.de - 1, esperado.size()), esperado) << c.nome;
    }
}

TEST_F(Arquivos, ReturnOf341And653)
{
    // Both banks are held to the same expectations, so a change to the reading of one that does
    // not suit the other fails here, and the trace names the bank.
    for (const char* banco : {"341", "653"}) {
        SCOPED_TRACE(banco);
        TzbCobranca cobranca;
        // The comparison goes through QLatin1String to compare the text; two const char pointers
        // would be compared by address.
        cobranca.NomeArquivo = fixture(banco == QLatin1String("341") ? "retorno_341_cnab400.txt" : "retorno_653_cnab400.txt");
        ASSERT_TRUE(cobranca.LerRetorno());
        EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
        EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
        // File dates carry a two-digit year here, as in the hand-built "010125". The expected 1970
        // and the 2069 of the bank 104 CNAB 400 return mark the two edges of the century window:
        // 70 belongs to the 1900s and 69 to the 2000s.
        EXPECT_EQ(cobranca.DataArquivo, EncodeDate(1970, 1, 1));
        EXPECT_EQ(cobranca.NumeroArquivo, 42);
        ASSERT_EQ(cobranca.Titulos.Count(), 2);  // the "4" record is no detail
        const TzbTitulo& a = cobranca.Titulos[0];
        EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), QString::fromLatin1(banco));
        EXPECT_EQ(a.Cedente.Nome, QStringLiteral("INDUSTRIA ZELVA LTDA"));
        EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(a.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
        EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("0123"));
        EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, QStringLiteral("12345"));
        // The account number and its digit are also expected as the beneficiary code and its
        // digit, so the two pairs have to agree after a read.
        EXPECT_EQ(a.Cedente.CodigoCedente, QStringLiteral("12345"));
        EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, QStringLiteral("6"));
        EXPECT_EQ(a.Cedente.DigitoCodigoCedente, QStringLiteral("6"));
        // Trimmed before comparing, so the test does not fix whether the blanks that fill the
        // column are kept.
        EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("SN-1"));
        EXPECT_EQ(a.NossoNumero, QStringLiteral("12345678"));
        EXPECT_EQ(a.Carteira, QStringLiteral("109"));
        EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
        EXPECT_EQ(a.ValorDocumento, Currency::fromString(QStringLiteral("1234.56")));
        EXPECT_EQ(a.EspecieDocumento, edDuplicataMercantil);
        EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromString(QStringLiteral("2.50")));
        EXPECT_EQ(a.ValorMoraJuros, Currency::fromString(QStringLiteral("0.41")));
        EXPECT_EQ(a.DataCredito, EncodeDate(2025, 3, 12));
        EXPECT_EQ(a.Sacado.Nome.trimmed(), QStringLiteral("JOSE DA CONCEICAO"));
        // The payer type is expected as tiOutro even though a payer name was read, so it cannot be
        // used here to tell a person from a company.
        EXPECT_EQ(a.Sacado.TipoInscricao, tiOutro);
        const TzbTitulo& b = cobranca.Titulos[1];
        EXPECT_EQ(b.Cedente.TipoInscricao, tiPessoaFisica);
        EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
        EXPECT_EQ(b.EspecieDocumento, edOutros);  // blank species
        EXPECT_EQ(b.ValorIOF, Currency::fromString(QStringLiteral("0.12")));
        EXPECT_EQ(b.ValorAbatimento, Currency::fromString(QStringLiteral("5")));
        EXPECT_EQ(b.ValorDesconto, Currency::fromString(QStringLiteral("10")));
        EXPECT_EQ(b.ValorOutrosCreditos, Currency::fromString(QStringLiteral("10")));
        EXPECT_EQ(b.DataCredito, 0);  // zeros: no credit yet
    }
}

TEST(Retorno341, OccurrenceAndSpeciesCodes)
{
    // Offset 76 holds the bank code, which the second padding widens to 18 characters so that the
    // date starts at offset 94. Eight blanks then put the file number at offset 108. The line is
    // filled up to 400 where it is used.
    const QString header = QStringLiteral("02RETORNO01COBRANCA").leftJustified(76, u' ') + QStringLiteral("341")
                               .leftJustified(18, u' ') + QStringLiteral("010125") + QString(8, u' ')
                           + QStringLiteral("00001");
    // Each row tests two unrelated tables, occurrence and species, with one detail line. The
    // species vary in the first rows and then stay at "01" while the remaining occurrences are run
    // through.
    struct Case { const char* ocorrencia; TTipoOcorrencia tipo; const char* especie; TEspecieDocumento e; };
    const Case cases[] = {
        {"02", toRetornoRegistroConfirmado, "01", edDuplicataMercantil}, {"03", toRetornoRegistroRecusado, "02", edNotaPromissoria},
        {"06", toRetornoLiquidado, "03", edNotaSeguro}, {"08", toRetornoLiquidado, "04", edMensalidadeEscolar},
        {"09", toRetornoBaixado, "05", edRecibo}, {"11", toRetornoTituloEmSer, "06", edContrato},
        {"12", toRetornoAbatimentoConcedido, "07", edCosseguros}, {"13", toRetornoAbatimentoCancelado, "08", edDuplicataServico},
        {"14", toRetornoVencimentoAlterado, "09", edLetraCambio}, {"16", toRetornoComandoRecusado, "13", edNotaDebito},
        {"17", toRetornoComandoRecusado, "10", edOutros}, {"19", toRetornoRecebimentoInstrucaoProtestar, "99", edOutros},
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "01", edDuplicataMercantil},
        {"23", toRetornoEncaminhadoACartorio, "01", edDuplicataMercantil}, {"32", toRetornoProtestado, "01", edDuplicataMercantil},
        {"34", toRetornoDespesasProtesto, "01", edDuplicataMercantil}, {"45", toRetornoDespesasProtesto, "01", edDuplicataMercantil},
        {"35", toRetornoDespesasSustacaoProtesto, "01", edDuplicataMercantil},
        {"46", toRetornoDespesasSustacaoProtesto, "01", edDuplicataMercantil},
        {"26", toRetornoDebitoTarifas, "01", edDuplicataMercantil}, {"30", toRetornoDebitoTarifas, "01", edDuplicataMercantil},
        {"33", toRetornoDebitoTarifas, "01", edDuplicataMercantil}, {"36", toRetornoDebitoTarifas, "01", edDuplicataMercantil},
        {"44", toRetornoDebitoTarifas, "01", edDuplicataMercantil}, {"48", toRetornoDebitoTarifas, "01", edDuplicataMercantil},
        {"51", toRetornoDebitoTarifas, "01", edDuplicataMercantil}, {"56", toRetornoDebitoTarifas, "01", edDuplicataMercantil},
        {"25", toRetornoOutrasOcorrencias, "01", edDuplicataMercantil}, {"47", toRetornoOutrasOcorrencias, "01", edDuplicataMercantil},
        {"57", toRetornoOutrasOcorrencias, "01", edDuplicataMercantil}, {"00", toRetornoOutrasOcorrencias, "01", edDuplicataMercantil},
    };
    for (const Case& c : cases) {
        // Zeros are a valid filling for the numeric and date columns, whereas a letter would be
        // refused. Only the record type, the occurrence at positions 109-110 and the species at
        // 174-175 are then set.
        QString d = QString(400, u'0');
        d[0] = u'1';
        d.replace(108, 2, QString::fromLatin1(c.ocorrencia));
        d.replace(173, 2, QString::fromLatin1(c.especie));
        TzbCobranca cobranca;
        // The short "9" is the third line. LerRetorno returns false for fewer than three, so the
        // trailer is needed even with a single title.
        ASSERT_TRUE(cobranca.LerRetorno(QStringList{header.leftJustified(400, u' '), d, QStringLiteral("9")}));
        ASSERT_EQ(cobranca.Titulos.Count(), 1);
        EXPECT_EQ(cobranca.Titulos[0].TipoOcorrencia, c.tipo) << c.ocorrencia;
        EXPECT_EQ(cobranca.Titulos[0].EspecieDocumento, c.e) << c.especie;
    }
}

TEST_F(Arquivos, ReturnOf104Cnab240)
{
    TzbCobranca cobranca;
    cobranca.NomeArquivo = fixture("retorno_104_cnab240.txt");
    ASSERT_TRUE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    // The number and the date are read from the return; the hand-built CNAB 240 returns below
    // carry them in the batch header.
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    EXPECT_EQ(cobranca.DataArquivo, EncodeDate(2025, 2, 22));
    // T+U, T alone, the optional Y passed over, T+U; the lone U adds nothing
    ASSERT_EQ(cobranca.Titulos.Count(), 3);
    const TzbTitulo& a = cobranca.Titulos[0];
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("104"));
    EXPECT_EQ(a.Cedente.Nome, QStringLiteral("INDUSTRIA ZELVA LTDA"));
    EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
    // Codes keep their leading zeros as text: 123456 is expected in 16 characters, the branch in 5
    // and the account in 12. Code that compares these with the values of a sent title has to allow
    // for the padding.
    EXPECT_EQ(a.Cedente.CodigoCedente, QStringLiteral("0000000000123456"));
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("01234"));
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoAgencia, QStringLiteral("5"));
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, QStringLiteral("000000012345"));
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, QStringLiteral("6"));
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero, QStringLiteral("0012345678"));
    EXPECT_EQ(a.SeuNumero, QStringLiteral("00000000123"));
    EXPECT_EQ(a.DataVencimento, EncodeDate(2025, 3, 10));
    EXPECT_EQ(a.ValorDocumento, Currency::fromString(QStringLiteral("1234.56")));
    EXPECT_EQ(a.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(a.Sacado.Nome, QStringLiteral("JOSE DA CONCEICAO"));
    // The amounts and the credit date from here on come from the U line, which is joined to the T
    // before it. That is why the next title, a T alone, must show them empty.
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromString(QStringLiteral("2.50")));
    EXPECT_EQ(a.ValorMoraJuros, Currency::fromString(QStringLiteral("0.41")));
    EXPECT_EQ(a.ValorOutrasDespesas, Currency::fromString(QStringLiteral("1")));
    EXPECT_EQ(a.ValorOutrosCreditos, Currency::fromString(QStringLiteral("3")));
    EXPECT_EQ(a.DataCredito, EncodeDate(2025, 3, 12));

    // Fixed fault: a T without its U took the previous title's U amounts.
    const TzbTitulo& b = cobranca.Titulos[1];
    EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
    // The reasons are kept as the whole ten-character text and are not split into the
    // two-character codes it appears to hold.
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringLiteral("A1B2C3D4E5"));
    EXPECT_EQ(b.Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(b.ValorMoraJuros, Currency());
    EXPECT_EQ(b.ValorOutrasDespesas, Currency());
    EXPECT_EQ(b.ValorOutrosCreditos, Currency());
    EXPECT_EQ(b.DataCredito, 0);

    // Has a U line again after the one without, so the reader must pick up pairing once more. Its
    // discount is read while its credit date stays empty.
    const TzbTitulo& c = cobranca.Titulos[2];
    EXPECT_EQ(c.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(c.Sacado.TipoInscricao, tiOutro);
    EXPECT_EQ(c.ValorDesconto, Currency::fromString(QStringLiteral("0.50")));
    EXPECT_EQ(c.DataCredito, 0);
}

// Fixed fault: a detail line that was neither T nor U never advanced the
// reader. Such lines are passed over, in any number, and the read ends.
TEST(Retorno104, LinesNeitherTNorUDoNotHang)
{
    const QString header = [] {
        // The smallest header the reader accepts: the bank at positions 1-3, record type '0' at
        // position 8 and the '2' at position 143 that marks a return. ReturnRefusals shows what is
        // raised when one of the latter two is off.
        QString h = QString(240, u' ');
        h.replace(0, 3, QStringLiteral("104"));
        h[7] = u'0';
        h[142] = u'2';
        return h;
    }();
    QString lote = QString(240, u' ');
    // "T01" at positions 9-11 marks a batch of returns; a blank batch header is refused. The 16
    // digits from position 184 are the number 00000007 and the date 22022025, day first.
    lote.replace(8, 3, QStringLiteral("T01"));
    lote.replace(183, 16, QStringLiteral("0000000722022025"));
    QString outro = QString(240, u' ');
    outro[13] = u'Y';
    QStringList linhas{header, lote};
    // Several such lines in a row, with no T before them, make sure that the reader moves on after
    // each one and creates no title from them.
    for (int i = 0; i < 5; ++i)
        linhas << outro;
    // A line filled with one digit has that digit at position 8 as well, which makes these the
    // batch trailer and the file trailer.
    linhas << QString(240, u'5') << QString(240, u'9');
    TzbCobranca cobranca;
    ASSERT_TRUE(cobranca.LerRetorno(linhas));
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    EXPECT_EQ(cobranca.NumeroArquivo, 7);
}

TEST_F(Arquivos, ReturnOf104Cnab400)
{
    TzbCobranca cobranca;
    cobranca.NomeArquivo = fixture("retorno_104_cnab400.txt");
    ASSERT_TRUE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    // The upper edge of the century window: a two-digit year of 69 is expected as 2069.
    EXPECT_EQ(cobranca.DataArquivo, EncodeDate(2069, 12, 31));
    EXPECT_EQ(cobranca.NumeroArquivo, 43);
    ASSERT_EQ(cobranca.Titulos.Count(), 2);
    const TzbTitulo& a = cobranca.Titulos[0];
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("104"));
    EXPECT_EQ(a.Cedente.Nome, QStringLiteral("INDUSTRIA ZELVA LTDA"));
    // Padded to 11 digits here and to 12 in the CNAB 240 return, so the same account does not
    // compare equal as text between the two layouts.
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, QStringLiteral("00000012345"));
    EXPECT_EQ(a.NossoNumero, QStringLiteral("1234567890"));
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    // Kept as three digits. In the CNAB 400 rows of OccurrenceCodes the code 21 is a paid title,
    // which agrees with the occurrence expected above.
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringLiteral("021"));
    EXPECT_EQ(a.Carteira, QStringLiteral("01"));
    EXPECT_EQ(a.ValorDocumento, Currency::fromString(QStringLiteral("1234.56")));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromString(QStringLiteral("2.50")));
    EXPECT_EQ(a.ValorMoraJuros, Currency::fromString(QStringLiteral("0.41")));
    EXPECT_EQ(a.DataCredito, EncodeDate(2025, 3, 12));
    const TzbTitulo& b = cobranca.Titulos[1];
    EXPECT_EQ(b.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(b.ValorOutrosCreditos, Currency::fromString(QStringLiteral("3")));
    EXPECT_EQ(b.ValorIOF, Currency::fromString(QStringLiteral("0.12")));
}

TEST(Retorno104, OccurrenceCodes)
{
    // The layout is part of the key because one number means different things in each: 3 is a
    // refused registration in CNAB 240 and a granted rebate in CNAB 400, and 2 is a confirmed
    // registration in one and a write-off in the other. Unknown codes also differ: 99 is a refused
    // registration in CNAB 400 and an uncategorised occurrence in CNAB 240.
    struct Case { bool cnab240; int codigo; TTipoOcorrencia tipo; };
    const Case cases[] = {
        {true, 2, toRetornoRegistroConfirmado}, {true, 3, toRetornoRegistroRecusado}, {true, 30, toRetornoRegistroRecusado},
        {true, 6, toRetornoLiquidado}, {true, 17, toRetornoLiquidado}, {true, 9, toRetornoBaixado},
        {true, 12, toRetornoRecebimentoInstrucaoConcederAbatimento}, {true, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {true, 14, toRetornoRecebimentoInstrucaoAlterarVencimento}, {true, 19, toRetornoRecebimentoInstrucaoProtestar},
        {true, 20, toRetornoRecebimentoInstrucaoSustarProtesto}, {true, 23, toRetornoEncaminhadoACartorio},
        {true, 24, toRetornoRetiradoDeCartorio}, {true, 25, toRetornoProtestado}, {true, 26, toRetornoComandoRecusado},
        {true, 27, toRetornoRecebimentoInstrucaoAlterarDados}, {true, 28, toRetornoDebitoTarifas},
        {true, 36, toRetornoRecebimentoInstrucaoConcederDesconto}, {true, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
        {true, 43, toRetornoProtestoOuSustacaoEstornado}, {true, 44, toRetornoBaixaOuLiquidacaoEstornada},
        {true, 45, toRetornoDadosAlterados}, {true, 1, toRetornoOutrasOcorrencias}, {true, 99, toRetornoOutrasOcorrencias},
        {false, 1, toRetornoRegistroConfirmado}, {false, 2, toRetornoBaixado}, {false, 23, toRetornoBaixado},
        {false, 24, toRetornoBaixado}, {false, 3, toRetornoAbatimentoConcedido}, {false, 4, toRetornoAbatimentoCancelado},
        {false, 5, toRetornoVencimentoAlterado}, {false, 6, toRetornoDadosAlterados}, {false, 12, toRetornoDadosAlterados},
        {false, 30, toRetornoDadosAlterados}, {false, 20, toRetornoTituloEmSer}, {false, 21, toRetornoLiquidado},
        {false, 22, toRetornoLiquidado}, {false, 25, toRetornoProtestado}, {false, 26, toRetornoEncaminhadoACartorio},
        {false, 27, toRetornoProtestoSustado}, {false, 28, toRetornoProtestoOuSustacaoEstornado},
        {false, 29, toRetornoProtestoOuSustacaoEstornado}, {false, 31, toRetornoDebitoTarifas}, {false, 32, toRetornoDebitoTarifas},
        {false, 33, toRetornoBaixaOuLiquidacaoEstornada}, {false, 99, toRetornoRegistroRecusado},
        {false, 13, toRetornoOutrasOcorrencias}, {false, 0, toRetornoOutrasOcorrencias},
    };
    for (const Case& c : cases) {
        QStringList linhas;
        // Only the record carrying the code matters here; the lines around it are the least that
        // each reader accepts, with a header, one title and the closing records.
        if (c.cnab240) {
            QString h(240, u' ');
            h.replace(0, 3, QStringLiteral("104"));
            h[7] = u'0';
            h[142] = u'2';
            QString lote(240, u' ');
            lote.replace(8, 3, QStringLiteral("T01"));
            lote.replace(183, 16, QStringLiteral("0000000101012025"));
            QString t(240, u'0');
            t[13] = u'T';
            // Padded to two digits, so 6 is written as "06" at positions 16-17. Without the
            // padding a single digit would lengthen the replaced text by one less and shift the
            // columns after it.
            t.replace(15, 2, QStringLiteral("%1").arg(c.codigo, 2, 10, QLatin1Char('0')));
            linhas << h << lote << t << QString(240, u'5') << QString(240, u'9');
        } else {
            QString h = QStringLiteral("02RETORNO01COBRANCA").leftJustified(76, u' ') + QStringLiteral("104");
            h = h.leftJustified(94, u' ') + QStringLiteral("010125");
            // The header is padded up to offset 389, and the 11 digits placed there fill it to
            // exactly 400.
            h = h.leftJustified(389, u' ') + QStringLiteral("00001000001");
            QString d(400, u'0');
            d[0] = u'1';
            // Three digits at positions 80-82, unlike the two of CNAB 240: 6 is written as "006".
            d.replace(79, 3, QStringLiteral("%1").arg(c.codigo, 3, 10, QLatin1Char('0')));
            linhas << h << d << QStringLiteral("9").leftJustified(400, u' ');
        }
        TzbCobranca cobranca;
        ASSERT_TRUE(cobranca.LerRetorno(linhas)) << c.codigo;
        ASSERT_EQ(cobranca.Titulos.Count(), 1);
        EXPECT_EQ(cobranca.Titulos[0].TipoOcorrencia, c.tipo) << (c.cnab240 ? "240 " : "400 ") << c.codigo;
    }
}

TEST_F(Arquivos, ReturnRefusals)
{
    // The lines are passed in directly, so this name is not opened; it is there because the
    // messages repeat it.
    const QString nome = QStringLiteral("ret.txt");
    const QString h400 = QStringLiteral("02RETORNO01COBRANCA").leftJustified(76, u' ');
    // Puts the bank code at positions 77-79 behind a valid start of a return header, so the reader
    // gets as far as choosing the bank.
    const auto comBanco = [&](const char* banco) { return (h400 + QString::fromLatin1(banco)).leftJustified(400, u' '); };
    QString h240(240, u' ');
    h240.replace(0, 3, QStringLiteral("104"));
    h240[142] = u'2';
    h240[7] = u'0';
    struct Case { const char* nome; QStringList linhas; const char* mensagem; };
    // The length of the first line chooses the layout named in the message: 240, 400, or both when
    // it is neither. Empty second and third lines bring the count to the three that are needed to
    // reach these checks.
    const Case cases[] = {
        {"240 not a return", {QString(240, u' '), QString(), QString()},
         "ret.txt não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"400 not a return", {QString(400, u' '), QString(), QString()},
         "ret.txt não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"other length", {QString(399, u' '), QString(), QString()},
         "ret.txt não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        {"bank without rules", {comBanco("998"), QString(), QString()},
         "Processamento de arquivos remessa / retorno para o banco 998 não está disponível"},
        {"104 header of another kind", {QString(h240).replace(7, 1, u'1'), QString(), QString()},
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {"104 batch not of returns", {h240, QString(240, u' '), QString()}, "Este não é um lote de retorno de cobrança"},
    };
    for (const Case& c : cases) {
        TzbCobranca cobranca;
        cobranca.NomeArquivo = nome;
        EXPECT_EQ(errorOf([&] { (void)cobranca.LerRetorno(c.linhas); }), QString::fromUtf8(c.mensagem)) << c.nome;
    }

    TzbCobranca cobranca;
    cobranca.NomeArquivo = caminho("nao_existe.txt");
    // A missing file is an error that repeats the path as given, while a list that is too short
    // just returns false and leaves Titulos empty.
    EXPECT_EQ(errorOf([&] { (void)cobranca.LerRetorno(); }),
              QStringLiteral("O arquivo %1 não foi localizado").arg(cobranca.NomeArquivo));
    // fewer than three lines: nothing to read
    EXPECT_FALSE(cobranca.LerRetorno(QStringList{comBanco("341"), QStringLiteral("9")}));
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
}

TEST(Retorno104, DirectReaderRefusals)
{
    // Calls the bank 104 reader without going through LerRetorno, so its own checks are reached:
    // an empty list raises an error here where LerRetorno returns false, and a header of bank 341,
    // which LerRetorno would hand to other rules, is refused.
    struct Case { const char* nome; QStringList linhas; const char* mensagem; };
    const Case cases[] = {
        {"empty", {}, "O retorno está vazio. Não há dados para processar"},
        {"399 characters", {QString(399, u' ')}, "Tamanho de registro inválido: 399"},
        {"400 of another bank",
         {(QStringLiteral("02RETORNO01COBRANCA").leftJustified(76, u' ') + QStringLiteral("341")).leftJustified(400, u' ')},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
    };
    for (const Case& c : cases) {
        TzbCobranca cobranca;
        EXPECT_EQ(errorOf([&] { (void)LerRetorno104(cobranca, c.linhas); }), QString::fromUtf8(c.mensagem)) << c.nome;
    }
}

TEST(Retorno341, BadFieldsNameTheirPlace)
{
    const QString header = (QStringLiteral("02RETORNO01COBRANCA").leftJustified(76, u' ') + QStringLiteral("341"))
                               .leftJustified(94, u' ')
                           + QStringLiteral("010125") + QString(8, u' ') + QStringLiteral("00001");
    QString d(400, u'0');
    d[0] = u'1';
    d.replace(152, 13, QStringLiteral("00000012A4000"));
    TzbCobranca cobranca;
    EXPECT_EQ(errorOf([&] {
                  (void)cobranca.LerRetorno({header.leftJustified(400, u' '), d, QStringLiteral("9")});
              }),
              QStringLiteral("Linha 2, Valor do título (posições 153-165): \"00000012A4000\" não é numérico"));
    d = QString(400, u'0');
    d[0] = u'1';
    // The digits are numeric but name 31 February 2025, so the calendar check has to refuse them.
    // An all-zero date, by contrast, is read as no date.
    d.replace(295, 6, QStringLiteral("310225"));
    EXPECT_EQ(errorOf([&] {
                  (void)cobranca.LerRetorno({header.leftJustified(400, u' '), d, QStringLiteral("9")});
              }),
              QStringLiteral("Linha 2, Data do crédito (posições 296-301): \"310225\" não é uma data válida"));
}

TEST_F(Arquivos, ReturnFileEncodings)
{
    // A byte-order mark names the encoding; without one the file is ANSI.
    const QString nome = QStringLiteral("JOSÉ");
    const QString header = (QStringLiteral("02RETORNO01COBRANCA").leftJustified(76, u' ') + QStringLiteral("341"))
                               .leftJustified(94, u' ')
                           + QStringLiteral("010125") + QString(8, u' ') + QStringLiteral("00001");
    QString d(400, u'0');
    d[0] = u'1';
    // The accented letter is one byte in Windows-1252 and two in UTF-8. The UTF-8 record thus has
    // 401 bytes but 400 characters, and its layout is recognised only if the text is decoded
    // before its length is measured.
    d.replace(324, 4, nome);
    // Mixes both line endings, so a carriage return left at the end of a line would make the
    // header 401 characters long.
    const QString texto = header.leftJustified(400, u' ') + QStringLiteral("\r\n") + d + QStringLiteral("\n9\r\n");
    struct Case { const char* arquivo; QByteArray bytes; };
    const Case cases[] = {
        {"ansi.txt", toWindows1252(texto)},
        {"utf8.txt", QByteArray("\xEF\xBB\xBF") + texto.toUtf8()},
    };
    for (const Case& c : cases) {
        QFile f(caminho(c.arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing flushes the bytes to disk before LerRetorno opens the same path.
        f.close();
        TzbCobranca cobranca;
        cobranca.NomeArquivo = f.fileName();
        ASSERT_TRUE(cobranca.LerRetorno()) << c.arquivo;
        ASSERT_EQ(cobranca.Titulos.Count(), 1) << c.arquivo;
        // Only four characters are compared, because the rest of the name column still holds the
        // zeros the line was filled with.
        EXPECT_EQ(cobranca.Titulos[0].Sacado.Nome.left(4), nome) << c.arquivo;
    }
}

}  // namespace
}  // namespace zelva::boletos
