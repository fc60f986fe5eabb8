/*
 * Checks the edges of the bank rules: input that must be refused, short or blank fields, and
 * random titles for each bank. The table tests build a title with titulo, fetch its rules and
 * compare the check digit, the 25-digit free field or the text of the exception, which mensagemDe
 * turns into a string. The random test fills a title directly and follows it from the free field
 * to the bar code and on to the typed line, checking that the three agree.
 */
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "boletos/banks/BoletoTeste.h"
#include "boletos/engine/zbBancoRegras.h"
#include "frame/text/CheckDigits.h"
#include "platform/core/Errors.h"

namespace zelva::boletos::teste {
namespace {

// Runs the operation and returns the text of what it threw, or an empty string when it threw
// nothing, so a missing refusal shows up as a mismatch with the expected text. The conversion
// handler stands before the general one so that such failures keep their prefix. Exceptions of
// other types pass through to the test framework.
QString mensagemDe(const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const EConvertError& e) {
        return QStringLiteral("EConvertError: ") + e.Message();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// Each fixed fault

// The year in a Safra-collected Bradesco nosso número is the title's own:
// the document date, or the due date when there is none; never the day of
// printing, so a title keeps its bar code after New Year.
TEST(FalhasCorrigidas, AnoDoNossoNumeroVemDoTitulo)
{
    struct Caso { Entrada entrada; const char* digito; const char* campoLivre; };
    // The free field reads 1234, 09, 24, 12345678, 9, 7654321, 0: agency, portfolio, year, number,
    // Safra digit, account and a closing zero. Without a document date the year comes from the due
    // date and turns into 25, which also moves the check digit from 6 to 1. The last row repeats
    // the first through bank 229 and must give the same result.
    const Caso casos[] = {
        {{.banco = "237", .nossoNumero = "12345678", .carteira = "09", .agencia = "1234", .conta = "7654321",
          .correspondente = "422", .vencimento = "2025-03-01", .documento = "2024-12-30"},
         "6", "1234092412345678976543210"},
        {{.banco = "237", .nossoNumero = "12345678", .carteira = "09", .agencia = "1234", .conta = "7654321",
          .correspondente = "422", .vencimento = "2025-03-01", .documento = ""},
         "1", "1234092512345678976543210"},
        {{.banco = "229", .nossoNumero = "12345678", .carteira = "09", .agencia = "1234", .conta = "7654321",
          .correspondente = "422", .vencimento = "2025-03-01", .documento = "2024-12-30"},
         "6", "1234092412345678976543210"},
    };
    for (const Caso& c : casos) {
        const TzbTitulo t = titulo(c.entrada);
        const TzbBancoRegras& r = regras(t);
        EXPECT_EQ(r.CalcularDigitoNossoNumero(t), QLatin1String(c.digito)) << qPrintable(descreve(c.entrada));
        EXPECT_EQ(r.GetCampoLivreCodigoBarra(t), QLatin1String(c.campoLivre)) << qPrintable(descreve(c.entrada));
    }
}

TEST(FalhasCorrigidas, AnoDoNossoNumeroSemDatasRecusa)
{
    // Both dates have to be blanked by name, because Entrada fills them in by default.
    const Entrada e{.banco = "237", .nossoNumero = "12345678", .carteira = "09", .correspondente = "422",
                    .vencimento = "", .documento = ""};
    const TzbTitulo t = titulo(e);
    const QString esperado = QStringLiteral("Banco 237: o nosso número leva o ano do título, e o título não tem "
                                            "data do documento nem data de vencimento");
    EXPECT_EQ(mensagemDe([&] { (void)regras(t).CalcularDigitoNossoNumero(t); }), esperado);
    EXPECT_EQ(mensagemDe([&] { (void)regras(t).GetCampoLivreCodigoBarra(t); }), esperado);
    // formatarBoleto asks for the digit itself only when ImprimirDigitoBoleto is 1. Here it is 0,
    // so this refusal comes from the bank's own FormatarBoleto.
    EXPECT_EQ(mensagemDe([&] { (void)formatarBoleto(t); }), esperado);
}

// Bank 399 through correspondent 637 takes the account digit as given; one
// of any other length would shift the bar code, so the boleto is refused.
TEST(FalhasCorrigidas, DigitoContaDoCorrespondente637)
{
    struct Caso { const char* digitoConta; const char* mensagem; };
    // Lengths zero and three lie just outside the accepted one or two. Account and digit share
    // seven positions: 654321 with 5 fills them, and so does 54321 with 05.
    const Caso casos[] = {
        {"", "Banco 399: o dígito da conta \"\" deve ter um ou dois caracteres para a cobrança pelo "
             "correspondente 637"},
        {"123", "Banco 399: o dígito da conta \"123\" deve ter um ou dois caracteres para a cobrança pelo "
                "correspondente 637"},
    };
    for (const Caso& c : casos) {
        TzbTitulo t = titulo({.banco = "399", .nossoNumero = "12345678", .agencia = "1234", .conta = "654321",
                              .digitoConta = c.digitoConta, .correspondente = "637"});
        EXPECT_EQ(mensagemDe([&] { (void)regras(t).GetCampoLivreCodigoBarra(t); }), QString::fromUtf8(c.mensagem))
            << c.digitoConta;
        // The complete bar code must refuse with the same message as the free field.
        EXPECT_EQ(mensagemDe([&] { (void)t.CodigoBarra(); }), QString::fromUtf8(c.mensagem)) << c.digitoConta;
    }
}

// Bank 399 without registration drops the number's last three characters:
// a number of three or fewer leaves none, where it kept the whole number.
TEST(FalhasCorrigidas, NossoNumeroCurto399SemRegistro)
{
    struct Caso { const char* nossoNumero; const char* campoLivre; };
    // The field is the code 7654321, thirteen positions for the number, the Julian date 0455 and a
    // closing 2. From 1234 only the 1 remains after the cut, while 12 and 123 leave nothing and
    // the thirteen positions are zeros.
    const Caso casos[] = {
        {"12", "7654321000000000000004552"},
        {"123", "7654321000000000000004552"},
        {"1234", "7654321000000000000104552"},
    };
    for (const Caso& c : casos) {
        TzbTitulo t = titulo({.banco = "399", .nossoNumero = c.nossoNumero, .codigoCedente = "7654321",
                              .cobrancaRegistrada = 0, .dataJuliana = "0455"});
        EXPECT_EQ(regras(t).GetCampoLivreCodigoBarra(t).toStdString(), c.campoLivre) << c.nossoNumero;
    }
}

// SICOOB's last three positions are the installment number: "1" is 001.
TEST(FalhasCorrigidas, ParcelaSicoobAlinhadaADireita)
{
    struct Caso { const char* parcela; const char* campoLivre; };
    // The field is cut as 1, 4321, 01, 1234567, 0000123, 3, 001. Only the last piece follows the
    // installment: the digit 3 before it stays the same in all four rows, and an empty installment
    // gives 000.
    const Caso casos[] = {
        {"1", "1432101123456700001233001"},
        {"001", "1432101123456700001233001"},
        {"12", "1432101123456700001233012"},
        {"", "1432101123456700001233000"},
    };
    for (const Caso& c : casos) {
        const TzbTitulo t = titulo({.banco = "756", .nossoNumero = "123", .carteira = "1", .agencia = "4321",
                                    .codigoCedente = "123456", .digitoCedente = "7", .parcela = c.parcela});
        EXPECT_EQ(regras(t).GetCampoLivreCodigoBarra(t), QLatin1String(c.campoLivre)) << c.parcela;
    }
}

// Blank fields and characters that are not digits

// An empty boleto fills every piece with zeros: each bank still gives 25
// digits (only the rules that need a date or a digit length refuse).
TEST(CamposEmBranco, CampoLivreDeVinteECincoDigitos)
{
    for (const TzbBancoRegras& r : TabelaBancosRegras()) {
        // The due date stays because a rule may print it: bank 409's free field starts with 04 and
        // then 250301.
        TzbTitulo t = titulo({.banco = r.Codigo, .vencimento = "2025-03-01", .documento = ""});
        const QString campo = r.GetCampoLivreCodigoBarra(t);
        EXPECT_EQ(campo.size(), 25) << r.Codigo << ": " << qPrintable(campo);
        // The length check alone would let a letter or a blank through, so the characters are
        // checked as well.
        EXPECT_TRUE(campo.toStdString().find_first_not_of("0123456789") == std::string::npos)
            << r.Codigo << ": " << qPrintable(campo);
    }
}

// A letter must stop the calculation in each bank of the table and not count as some digit. Only
// the prefix set by mensagemDe is compared, so the wording of the conversion error is free to
// change.
TEST(CamposEmBranco, LetraNoNossoNumeroFalhaNaConversao)
{
    for (const TzbBancoRegras& r : TabelaBancosRegras()) {
        const TzbTitulo t = titulo({.banco = r.Codigo, .nossoNumero = "12A4", .carteira = "09", .agencia = "1234"});
        EXPECT_TRUE(mensagemDe([&] { (void)r.CalcularDigitoNossoNumero(t); }).startsWith("EConvertError"))
            << r.Codigo;
    }
}

// Property: every bank, any input

QString digitos(std::mt19937& gerador, int maximo, int minimo = 0)
{
    std::uniform_int_distribution<int> tamanho(minimo, maximo);
    std::uniform_int_distribution<int> digito(0, 9);
    QString s;
    for (int n = tamanho(gerador); n > 0; --n)
        s += QChar(u'0' + digito(gerador));
    return s;
}

TEST(Propriedades, CampoLivreECodigoDeBarrasDeTodoBanco)
{
    // The fixed seed makes a failure repeat on the next run with the same standard library.
    // Adding, removing or moving a draw changes all the titles that follow it.
    std::mt19937 gerador(20250222);
    const char* correspondentes[] = {"", "229", "320", "422", "707", "637"};
    // The upper bound is the last index of correspondentes and has to move with that list.
    std::uniform_int_distribution<int> qualCorrespondente(0, 5);
    std::uniform_int_distribution<int> umDeTres(0, 2);
    std::uniform_int_distribution<int> dias(0, 12000);
    // The largest amount, 99,999,999.99, has ten digits in cents, which is the width of the amount
    // in a bar code.
    std::uniform_int_distribution<std::int64_t> centavos(0, 9'999'999'999);
    QStringList codigos;
    for (const TzbBancoRegras& r : TabelaBancosRegras())
        codigos << QLatin1String(r.Codigo);
    // Bank 229 has no row in the table but shares bank 237's rules, so it is added by hand.
    codigos << QStringLiteral("229");
    for (const QString& codigo : codigos) {
        for (int i = 0; i < 300; ++i) {
            TzbTitulo t;
            TzbCedente& c = t.Cedente;
            TzbContaBancaria& conta = c.ContaBancaria;
            conta.Banco.SetCodigo(codigo);
            // Up to twenty digits is longer than the places banks keep for the number, so cutting
            // gets tested along with padding.
            t.NossoNumero = digitos(gerador, 20);
            t.Carteira = digitos(gerador, 4);
            conta.CodigoAgencia = digitos(gerador, 6);
            conta.DigitoAgencia = digitos(gerador, 1);
            conta.PostoAgencia = digitos(gerador, 3);
            conta.NumeroConta = digitos(gerador, 12);
            conta.DigitoConta = digitos(gerador, 2, 1);  // what correspondent 637 accepts
            c.CodigoCedente = digitos(gerador, 14);
            c.DigitoCodigoCedente = digitos(gerador, 1);
            c.CodigoConvenio = digitos(gerador, 9);
            c.CodigoEmpresaBanco = digitos(gerador, 10);
            c.Cedente7posicoes = umDeTres(gerador) == 0;
            conta.BancoCorrespondente = QLatin1String(correspondentes[qualCorrespondente(gerador)]);
            conta.CodigoAgenciaCorrespondente = digitos(gerador, 4);
            conta.TipoContrato = digitos(gerador, 3);
            conta.NumeroContrato = digitos(gerador, 9);
            conta.DigitoContrato = digitos(gerador, 1);
            t.CobrancaRegistrada = umDeTres(gerador);
            t.DataJuliana = digitos(gerador, 4);
            t.Parcela = digitos(gerador, 3);
            t.DataVencimento = EncodeDate(2001, 1, 1) + dias(gerador);
            // A third of the titles have no document date. The due date is set in all of them, so
            // a rule that needs a year, as bank 237 with correspondent 422 does, still finds one.
            t.DataDocumento = umDeTres(gerador) == 0 ? 0 : t.DataVencimento - 30;
            t.ValorDocumento = Currency::fromCents(centavos(gerador));

            // descreve needs an Entrada and there is none here, so the main fields are written out
            // by hand.
            const QString entrada = QStringLiteral("banco %1, NossoNumero \"%2\", Carteira \"%3\", correspondente \"%4\", "
                                                   "DigitoConta \"%5\", CobrancaRegistrada %6")
                                        .arg(codigo, t.NossoNumero, t.Carteira, conta.BancoCorrespondente,
                                             conta.DigitoConta)
                                        .arg(t.CobrancaRegistrada);
            const QString campo = regras(t).GetCampoLivreCodigoBarra(t);
            // The size checks are fatal because later lines index into these texts: a short one
            // has to end the test before it is read out of range.
            ASSERT_EQ(campo.size(), 25) << qPrintable(entrada) << ": " << qPrintable(campo);
            ASSERT_TRUE(campo.toStdString().find_first_not_of("0123456789") == std::string::npos)
                << qPrintable(entrada) << ": " << qPrintable(campo);

            const TzbCobCodBar barra = t.CodigoBarra();
            ASSERT_EQ(barra.Codigo.size(), 44) << qPrintable(entrada);
            // Bank, currency, check digit, due factor and amount take 3 + 1 + 1 + 4 + 10 = 19
            // positions, so the free field starts at index 19 and runs to the end of the 44.
            EXPECT_EQ(barra.Codigo.mid(19), campo) << qPrintable(entrada);
            EXPECT_TRUE(ValidaCodigoBarras(barra.Codigo)) << qPrintable(entrada) << ": " << qPrintable(barra.Codigo);
            const QString linha = barra.LinhaDigitavel();
            QString soDigitos = linha;
            soDigitos.remove(u'.').remove(u' ');
            ASSERT_EQ(soDigitos.size(), 47) << qPrintable(entrada) << ": " << qPrintable(linha);
            EXPECT_TRUE(ValidaLinhaDigitavel(soDigitos)) << qPrintable(entrada) << ": " << qPrintable(linha);
            // The typed line opens with three groups of 10, 11 and 11 digits, so index 32 holds
            // the bar code's general check digit, which sits at index 4 there.
            EXPECT_EQ(soDigitos[32], barra.Codigo[4]) << qPrintable(entrada) << ": " << qPrintable(linha);
        }
    }
}

}  // namespace
}  // namespace zelva::boletos::teste
