/*
 * Builds the free field and the printed texts of a Banco Indusval (653) boleto and pairs the class
 * with its remittance writer and return reader.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/files/ArquivosBancos.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

QString TzbBanco653::GetNomeBanco() { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

// Weighs the eight number positions alone. Neither the free field nor the printed number below
// includes this digit.
QString TzbBanco653::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return Modulo10(Num(ATitulo.NossoNumero, 8)); }

QString TzbBanco653::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // 5 + 8 + 8 + 4 makes 25. The assignor is identified by CodigoEmpresaBanco; the printed text
    // uses CodigoCedente, so both have to be filled in.
    return QStringLiteral("30000") + Num(ATitulo.NossoNumero, 8) + Num(ATitulo.Cedente.CodigoEmpresaBanco, 8)
         + QStringLiteral("0000");
}

void TzbBanco653::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/'
                          + ComDigito(Num(cedente.CodigoCedente, 9), cedente.DigitoCodigoCedente);
    ANossoNumero = Num(ATitulo.NossoNumero, 8);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro653(comArquivos<TzbBanco653>(GerarRemessa653, LerRetorno653));

}  // namespace zelva::boletos
