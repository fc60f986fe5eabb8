/*
 * Builds the free field and the printed texts of a Bank Boston (479) boleto, with the same mod 11
 * digit in the bar code and after the printed number.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

QString TzbBanco479::GetNomeBanco() { return QStringLiteral("Bank Boston"); }

QString TzbBanco479::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    // Eight positions of the number are weighed, while the bar code and the printed form use 14.
    return Modulo11(Num(ATitulo.NossoNumero, 8), 9, false);
}

QString TzbBanco479::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // 9 + 14 + 1 + 1 makes 25, closed by a fixed 8.
    return Num(ATitulo.Cedente.CodigoCedente, 9) + Num(ATitulo.NossoNumero, 14) + CalcularDigitoNossoNumero(ATitulo)
         + u'8';
}

void TzbBanco479::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    // Agency and code print as stored, with no width set, so their length follows the registration
    // data.
    AAgenciaCodigoCedente = cedente.ContaBancaria.CodigoAgencia + u'/' + cedente.CodigoCedente;
    ANossoNumero = Dir(ATitulo.NossoNumero, 14) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Esq(ATitulo.Carteira, 3, QLatin1Char(' '));
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro479(arquivosIndisponiveis<TzbBanco479>());

}  // namespace zelva::boletos
