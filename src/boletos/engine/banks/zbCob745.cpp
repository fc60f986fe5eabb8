#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

QString TzbBanco745::GetNomeBanco() { return QStringLiteral("CITIBANK"); }

QString TzbBanco745::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return Modulo11Base9(Num(ATitulo.NossoNumero, 11));
}

QString TzbBanco745::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    return u'3' + Num(ATitulo.Carteira, 3) + Num(ATitulo.Cedente.CodigoConvenio.trimmed(), 9)
         + Num(ATitulo.NossoNumero, 11) + CalcularDigitoNossoNumero(ATitulo);
}

void TzbBanco745::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/' + Num(cedente.CodigoConvenio.trimmed(), 9);
    // Printed on 10 digits while the free field carries 11: the bank's form.
    ANossoNumero = Num(ATitulo.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    if (ATitulo.EspecieDocumento == edDuplicataMercantil)
        AEspecieDocumento = QStringLiteral("DM");
    else if (ATitulo.EspecieDocumento == edDuplicataMercantialIndicacao)
        AEspecieDocumento = QStringLiteral("DMI");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro745(arquivosIndisponiveis<TzbBanco745>());

}  // namespace zelva::boletos
