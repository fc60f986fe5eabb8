/*
 * Turns a compact table row into a complete title, or into readable text, and applies the bank
 * rules to that title. A row passes through titulo, regras picks the rules that answer for the
 * title's bank, and formatarBoleto hands those rules a set of default texts to rewrite. descreve
 * works from the same row, so a failure message shows the input and not the converted title. No
 * state is kept between calls.
 */
#include "boletos/banks/BoletoTeste.h"

#include "platform/core/DateTime.h"

namespace zelva::boletos::teste {
namespace {

// Empty text becomes 0, which the title treats as a missing date; other text has to be ISO, such
// as 2025-03-01.
TDateTime data(const char* iso)
{
    const QString texto = QString::fromLatin1(iso);
    return texto.isEmpty() ? 0 : fromQDate(QDate::fromString(texto, Qt::ISODate));
}

}  // namespace

// Text is read as Latin-1, so rows keep to ASCII: an accented letter from a UTF-8 source would
// arrive as two characters and shift a fixed-width field.
TzbTitulo titulo(const Entrada& e)
{
    TzbTitulo t;
    TzbCedente& c = t.Cedente;
    TzbContaBancaria& conta = c.ContaBancaria;
    conta.Banco.SetCodigo(QString::fromLatin1(e.banco));
    t.NossoNumero = QString::fromLatin1(e.nossoNumero);
    t.Carteira = QString::fromLatin1(e.carteira);
    conta.CodigoAgencia = QString::fromLatin1(e.agencia);
    conta.DigitoAgencia = QString::fromLatin1(e.digitoAgencia);
    conta.PostoAgencia = QString::fromLatin1(e.postoAgencia);
    conta.NumeroConta = QString::fromLatin1(e.conta);
    conta.DigitoConta = QString::fromLatin1(e.digitoConta);
    c.CodigoCedente = QString::fromLatin1(e.codigoCedente);
    c.DigitoCodigoCedente = QString::fromLatin1(e.digitoCedente);
    c.CodigoConvenio = QString::fromLatin1(e.convenio);
    c.CodigoEmpresaBanco = QString::fromLatin1(e.codigoEmpresaBanco);
    conta.BancoCorrespondente = QString::fromLatin1(e.correspondente);
    conta.CodigoAgenciaCorrespondente = QString::fromLatin1(e.agenciaCorrespondente);
    conta.TipoConta = QString::fromLatin1(e.tipoConta);
    conta.UsoBanco = QString::fromLatin1(e.usoBanco);
    conta.TipoContrato = QString::fromLatin1(e.tipoContrato);
    conta.NumeroContrato = QString::fromLatin1(e.numeroContrato);
    conta.DigitoContrato = QString::fromLatin1(e.digitoContrato);
    conta.ImprimirDigitoBoleto = e.imprimirDigito;
    conta.NossoNumeroRegraPadrao = e.regraPadrao;
    t.CobrancaRegistrada = e.cobrancaRegistrada;
    t.DataJuliana = QString::fromLatin1(e.dataJuliana);
    t.Parcela = QString::fromLatin1(e.parcela);
    c.Cedente7posicoes = e.cedente7;
    t.EspecieDocumento = e.especie;
    t.DataVencimento = data(e.vencimento);
    t.DataDocumento = data(e.documento);
    // The amount is 123.45 for each row, because Entrada has no field for it.
    t.ValorDocumento = Currency::fromCents(12345);
    return t;
}

// A field added to Entrada needs a line here as well as in titulo, or a failing row hides what it
// set.
QString descreve(const Entrada& e)
{
    QString s = QStringLiteral("banco %1").arg(QLatin1String(e.banco));
    const auto campo = [&s](const char* nome, const char* valor) {
        // A field may be empty but not null, since its first character is read. Both texts go in
        // through one arg call, so a percent sign in the value is not taken for a placeholder.
        if (*valor)
            s += QStringLiteral(", %1 \"%2\"").arg(QLatin1String(nome), QLatin1String(valor));
    };
    campo("NossoNumero", e.nossoNumero);
    campo("Carteira", e.carteira);
    campo("CodigoAgencia", e.agencia);
    campo("DigitoAgencia", e.digitoAgencia);
    campo("PostoAgencia", e.postoAgencia);
    campo("NumeroConta", e.conta);
    campo("DigitoConta", e.digitoConta);
    campo("CodigoCedente", e.codigoCedente);
    campo("DigitoCodigoCedente", e.digitoCedente);
    campo("CodigoConvenio", e.convenio);
    campo("CodigoEmpresaBanco", e.codigoEmpresaBanco);
    campo("BancoCorrespondente", e.correspondente);
    campo("CodigoAgenciaCorrespondente", e.agenciaCorrespondente);
    campo("TipoConta", e.tipoConta);
    campo("UsoBanco", e.usoBanco);
    campo("TipoContrato", e.tipoContrato);
    campo("NumeroContrato", e.numeroContrato);
    campo("DigitoContrato", e.digitoContrato);
    campo("DataJuliana", e.dataJuliana);
    campo("Parcela", e.parcela);
    campo("DataVencimento", e.vencimento);
    campo("DataDocumento", e.documento);
    // The flags are printed even at their defaults, because 0 is a setting too.
    s += QStringLiteral(", ImprimirDigitoBoleto %1, NossoNumeroRegraPadrao %2, CobrancaRegistrada %3, "
                        "Cedente7posicoes %4, EspecieDocumento %5")
             .arg(e.imprimirDigito)
             .arg(e.regraPadrao)
             .arg(e.cobrancaRegistrada)
             .arg(e.cedente7 ? 1 : 0)
             .arg(int(e.especie));
    return s;
}

// Bank 229 reaches bank 237's rules through this mapping, so tests that include it come here.
const TzbBancoRegras& regras(const TzbTitulo& t)
{
    return RegrasParaOperacao(CodigoRegrasBoleto(t), OperacaoBanco::CodigoBarra);
}

Impressos formatarBoleto(const TzbTitulo& t)
{
    Impressos p;
    const TzbBancoRegras& r = regras(t);
    // With agency 1234 and code 7654321 the default is 1234/7654321; bank 399 starts from 7654321
    // alone, which its unregistered boletos print unchanged.
    p.agenciaCodigoCedente = t.Cedente.ContaBancaria.Banco.Codigo() == QLatin1String("399")
                               ? t.Cedente.CodigoCedente
                               : t.Cedente.ContaBancaria.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
    p.nossoNumero = t.NossoNumero;
    if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
        p.nossoNumero += u'-' + r.CalcularDigitoNossoNumero(t);
    p.carteira = t.Carteira;
    // The texts enter as defaults and leave as the rule rewrote them, so they have to be filled
    // before this call.
    r.FormatarBoleto(t, p.agenciaCodigoCedente, p.nossoNumero, p.carteira, p.especieDocumento, p.usoBanco);
    return p;
}

}  // namespace zelva::boletos::teste
