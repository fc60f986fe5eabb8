/*
 * Builds the text pieces that the bank rules join into free fields and printed boletos. Num gives
 * the digit fields their width, ComDigito adds the hyphen, and the agency and code boxes are made
 * from both. No state is kept between calls, so a result depends on its arguments alone.
 */
#include "boletos/engine/banks/zbCobComum.h"

#include <algorithm>

#include "boletos/engine/zbCodigoBarra.h"
#include "platform/core/Errors.h"

namespace zelva::boletos::regras {

Campo Num(QStringView valor, int n)
{
    // Digits alone, the usual field, come out of Formatar unchanged but for
    // the fill; shaping them here spares its general path on every piece of
    // every free field.
    unsigned foraDaFaixa = 0;
    // The subtraction is compared as unsigned, so a character below '0' wraps to a huge number and
    // one test covers both ends.
    for (const QChar c : valor)
        foraDaFaixa |= unsigned(c.unicode() - u'0') > 9u ? 1u : 0u;
    if (foraDaFaixa != 0 || n < 0)
        return Campo(Formatar(valor.toString(), n, false, QLatin1Char('0')));
    // The left end is what gets cut: "1234567" at 4 gives "4567".
    if (valor.size() >= n)
        return Campo(valor.right(n));
    // "123" at 5 takes two zeros first and becomes "00123".
    Campo campo = Campo::Zeros(n - valor.size());
    campo += valor;
    return campo;
}

QString Esq(const QString& valor, int n, QChar preenchimento) { return Formatar(valor, n, true, preenchimento); }

QString Dir(const QString& valor, int n) { return Formatar(valor, n, false, QLatin1Char(' ')); }

QString DigitoBradesco(QStringView numero)
{
    // Remainders 0 and 1 are taken apart because 11 - r would give 11 and 10, which do not fit one
    // digit; r = 4 gives "7".
    const int r = RestoModulo11(numero, 7);
    if (r == 1)
        return QStringLiteral("P");
    return TextoDigito(r == 0 ? 0 : 11 - r);
}

QString DigitoSafra(const QString& nossoNumero) { return Modulo11DigitoSafra(Num(nossoNumero, 8), 9, false); }

int LarguraCodigo(const QString& codigoCedente) { return std::max<int>(7, int(codigoCedente.size())); }

QString ComDigito(const QString& numero, const QString& digito)
{
    return digito.trimmed().isEmpty() ? numero : numero + u'-' + digito.trimmed();
}

QString AgenciaCodigoBradesco(const TzbTitulo& ATitulo)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const TzbContaBancaria& conta = cedente.ContaBancaria;
    return ComDigito(Num(conta.CodigoAgencia, 4), conta.DigitoAgencia) + u'/'
         + ComDigito(Num(cedente.CodigoCedente, LarguraCodigo(cedente.CodigoCedente)), cedente.DigitoCodigoCedente);
}

QString AgenciaCodigoSemDigitoAgencia(const TzbTitulo& ATitulo)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    return Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/'
         + ComDigito(Num(cedente.CodigoCedente, LarguraCodigo(cedente.CodigoCedente)), cedente.DigitoCodigoCedente);
}

QString AnoNossoNumero(const TzbTitulo& ATitulo, const char* banco)
{
    // A date of 0 counts as not given.
    const TDateTime data = ATitulo.DataDocumento != 0 ? ATitulo.DataDocumento : ATitulo.DataVencimento;
    if (data == 0)
        throw Exception(QStringLiteral("Banco %1: o nosso número leva o ano do título, e o título não tem data "
                                       "do documento nem data de vencimento")
                            .arg(QLatin1String(banco)));
    // The padding keeps two digits for the early years of a century: 2007 gives 7, then "07".
    return Num(QString::number(toQDate(data).year() % 100), 2);
}

void UsoBancoSeInformado(const QString& usoBanco, int n, QString& AUsoBanco)
{
    if (!usoBanco.trimmed().isEmpty())
        AUsoBanco = Num(usoBanco, n);
}

}  // namespace zelva::boletos::regras
