/*
 * Builds the free field and the printed texts of an Itaú (341) boleto. One mod 10 digit covers
 * agency, account, portfolio and number together, and both the bar code and the printed number
 * carry it, so the two agree. The methods share no state and only read the title.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/files/ArquivosBancos.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

QString TzbBanco341::GetNomeBanco() { return QStringLiteral("Banco Itaú S.A."); }

QString TzbBanco341::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // 4 + 5 + 3 + 8 gives 20 digits. Moving the title to another account or portfolio changes the
    // digit even when the number stays.
    return Modulo10(Num(conta.CodigoAgencia, 4) + Num(conta.NumeroConta, 5) + Num(ATitulo.Carteira, 3)
                    + Num(ATitulo.NossoNumero, 8));
}

QString TzbBanco341::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    const QString agenciaConta = Num(conta.CodigoAgencia, 4) + Num(conta.NumeroConta, 5);
    // 3 + 8 + 1 + 9 + 1 + 3 makes 25. The second digit weighs agency and account alone.
    return Num(ATitulo.Carteira, 3) + Num(ATitulo.NossoNumero, 8) + CalcularDigitoNossoNumero(ATitulo)
         + agenciaConta + Modulo10(agenciaConta) + QStringLiteral("000");
}

void TzbBanco341::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    // Printed from the assignor code, while the bar code takes NumeroConta.
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/'
                          + ComDigito(Num(cedente.CodigoCedente, 5), cedente.DigitoCodigoCedente);
    ANossoNumero = Num(ATitulo.Carteira, 3) + u'/' + Num(ATitulo.NossoNumero, 8) + u'-'
                 + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro341(comArquivos<TzbBanco341>(GerarRemessa341, LerRetorno341));

}  // namespace zelva::boletos
