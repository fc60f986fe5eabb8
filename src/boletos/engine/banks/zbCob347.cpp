/*
 * Builds the free field and the printed texts of a Sudameris (347) boleto. The bar code and the
 * printed agency and code share one mod 10 digit from a common helper, so they cannot drift apart.
 * The nosso número's own digit is a separate mod 11 one.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// Mod 10 of 13:nosso número 4:agency 7:assignor code, in the free field
// and in the printed code.
QString digitoCampo347(const TzbTitulo& t)
{
    // 24 digits are weighed, number first, although the free field places the number last.
    return Modulo10(Num(t.NossoNumero, 13) + Num(t.Cedente.ContaBancaria.CodigoAgencia, 4)
                    + Num(t.Cedente.CodigoCedente, 7));
}

}  // namespace

QString TzbBanco347::GetNomeBanco() { return QStringLiteral("SUDAMERIS"); }

QString TzbBanco347::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    // Weighs only two digits of portfolio and six of number, not the 13 that the free field holds.
    return Modulo11(Num(ATitulo.Carteira, 2) + Num(ATitulo.NossoNumero, 6), 9, false);
}

QString TzbBanco347::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // 4 + 7 + 1 + 13 makes 25.
    return Num(ATitulo.Cedente.ContaBancaria.CodigoAgencia, 4) + Num(ATitulo.Cedente.CodigoCedente, 7)
         + digitoCampo347(ATitulo) + Num(ATitulo.NossoNumero, 13);
}

void TzbBanco347::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'.' + Num(cedente.CodigoCedente, 7) + u'.'
                          + digitoCampo347(ATitulo);
    // Printed without a digit; the mod 10 one stands after the assignor code instead.
    ANossoNumero = Num(ATitulo.NossoNumero, 13);
    ACarteira = Esq(ATitulo.Carteira, 2, QLatin1Char(' '));
    // Direct and indication forms of a duplicata share a code: 01 for goods, 08 for services.
    switch (ATitulo.EspecieDocumento) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: AEspecieDocumento = QStringLiteral("01"); break;
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: AEspecieDocumento = QStringLiteral("08"); break;
    case edNotaSeguro: AEspecieDocumento = QStringLiteral("03"); break;
    case edRecibo: AEspecieDocumento = QStringLiteral("05"); break;
    // Clearing keeps a text the caller had in the variable from being printed as the kind.
    default: AEspecieDocumento.clear(); break;
    }
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro347(arquivosIndisponiveis<TzbBanco347>());

}  // namespace zelva::boletos
