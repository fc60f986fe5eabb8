/*
 * Supplies Santander's rules: the check digit, the free field and the printed texts, with widths
 * that depend on how long the nosso número and the beneficiary code are.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// Up to seven characters the number is weighed and printed on 7 digits,
// longer ones on 12; leading zeros weigh nothing, so the digit is the same.
QString nossoNumero033(const TzbTitulo& t)
{
    // The length is that of the raw text, leading zeros included: "1234567" stays on 7 digits,
    // "01234567" goes to 12.
    return Num(t.NossoNumero, t.NossoNumero.size() > 7 ? 12 : 7);
}

}  // namespace

QString TzbBanco033::GetNomeBanco() { return QStringLiteral("Santander"); }

QString TzbBanco033::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return Modulo11(nossoNumero033(ATitulo), 9, false);
}

QString TzbBanco033::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // The number takes 12 positions here even when its digit was weighed on 7. The parts add up to
    // 25: 1 + 7 + 12 + 1 + 1 + 3.
    return u'9' + Num(ATitulo.Cedente.CodigoCedente, 7) + Num(ATitulo.NossoNumero, 12)
         + CalcularDigitoNossoNumero(ATitulo) + u'0' + Num(ATitulo.Carteira, 3);
}

void TzbBanco033::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/'
                          + Num(cedente.CodigoCedente, cedente.CodigoCedente.size() > 7 ? 9 : 7);
    ANossoNumero = nossoNumero033(ATitulo) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

// Constructed during static initialisation; const at namespace scope keeps the name private to
// this source.
const RegistroBanco registro033(arquivosIndisponiveis<TzbBanco033>());

}  // namespace zelva::boletos
