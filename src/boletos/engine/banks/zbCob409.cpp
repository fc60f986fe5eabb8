/*
 * Builds the free field and the printed texts of a Unibanco (409) boleto. The number carries two
 * chained mod 11 digits: the first weighs the number, the second weighs the number with the first.
 * Bar code and printed number both include the pair.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// The second digit ("super digit") of the number: mod 11 of "1", the
// nosso número and its digit.
QString superDigito409(const TzbTitulo& t, const QString& dv)
{
    // Twelve digits are weighed. `dv` must be the digit of this same title, so callers calculate
    // it first and pass it in.
    return Modulo11(u'1' + Num(t.NossoNumero, 10) + dv, 9, false);
}

}  // namespace

QString TzbBanco409::GetNomeBanco() { return QStringLiteral("UNIBANCO"); }

QString TzbBanco409::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return Modulo11(Num(ATitulo.NossoNumero, 10), 9, false);
}

QString TzbBanco409::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    const QString dv = CalcularDigitoNossoNumero(ATitulo);
    // 2 + 6 + 4 + 1 + 10 + 1 + 1 makes 25. A due date of 5 March 2024 enters as 240305. The date
    // must be valid: QDate gives an empty text for an invalid one, which would leave the field six
    // positions short.
    return QStringLiteral("04") + toQDate(ATitulo.DataVencimento).toString(QStringLiteral("yyMMdd"))
         + Num(conta.CodigoAgencia, 4) + Num(conta.DigitoAgencia, 1) + Num(ATitulo.NossoNumero, 10) + dv
         + superDigito409(ATitulo, dv);
}

void TzbBanco409::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const QString dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = Dir(cedente.ContaBancaria.CodigoAgencia, 4) + u'-'
                          + Num(cedente.ContaBancaria.DigitoAgencia, 1) + u'/' + Num(cedente.CodigoCedente, 6) + u'-'
                          + Num(cedente.DigitoCodigoCedente, 1);
    // The printed 1 is the same leading digit that the super digit weighs.
    ANossoNumero = QStringLiteral("1/") + Num(ATitulo.NossoNumero, 10) + dv + u'/' + superDigito409(ATitulo, dv);
    ACarteira = Esq(ATitulo.Carteira, 3, QLatin1Char(' '));
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro409(arquivosIndisponiveis<TzbBanco409>());

}  // namespace zelva::boletos
