/*
 * Supplies the rules of Banco do Nordeste: the digit of a seven-position nosso número, the free
 * field that embeds it and the printed texts. The registration object at the end hands these
 * functions over together with the refusing file stubs.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

QString TzbBanco004::GetNomeBanco() { return QStringLiteral("BANCO DO NORDESTE"); }

QString TzbBanco004::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return Modulo11(Num(ATitulo.NossoNumero, 7), 9, false);
}

QString TzbBanco004::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // The widths add up to 25: 4 + 7 + 1 + 7 + 1 + 2 + 3, counting one position for the computed
    // digit. The account number goes in here, whereas the printed agency line shows CodigoCedente.
    return Num(conta.CodigoAgencia, 4) + Num(conta.NumeroConta, 7) + Num(conta.DigitoConta, 1)
         + Num(ATitulo.NossoNumero, 7) + CalcularDigitoNossoNumero(ATitulo) + Num(ATitulo.Carteira, 2)
         + QStringLiteral("000");
}

void TzbBanco004::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const TzbContaBancaria& conta = cedente.ContaBancaria;
    AAgenciaCodigoCedente = ComDigito(Num(conta.CodigoAgencia, 4), conta.DigitoAgencia) + u'/'
                          + ComDigito(Num(cedente.CodigoCedente, 7), cedente.DigitoCodigoCedente);
    ANossoNumero = Num(ATitulo.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

const RegistroBanco registro004(arquivosIndisponiveis<TzbBanco004>());

}  // namespace zelva::boletos
