/*
 * Builds the free field and the printed texts of a Banco Rural (453) boleto. The contract, not the
 * account, identifies the assignor in both the digit and the bar code; the account only appears in
 * print.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// 2:contract kind 7:contract 1:its digit.
QString contrato453(const TzbContaBancaria& conta)
{
    return Num(conta.TipoContrato, 2) + Num(conta.NumeroContrato, 7) + Num(conta.DigitoContrato, 1);
}

}  // namespace

QString TzbBanco453::GetNomeBanco() { return QStringLiteral("BANCO RURAL"); }

QString TzbBanco453::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // Weighs 4 + 10 + 7 = 21 digits.
    const int s = Modulo10Peso1973(Num(conta.CodigoAgencia, 4) + contrato453(conta) + Num(ATitulo.NossoNumero, 7))
                      .toInt();
    // The digit is the complement to ten: 7 gives 3. Zero stays zero, because 10 would take two
    // positions and shift the free field.
    return QString::number(s == 0 ? 0 : 10 - s);
}

QString TzbBanco453::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // 1 + 3 + 10 + 7 + 1 + 3 makes 25. The agency has three positions here but four in the digit.
    return u'0' + Num(conta.CodigoAgencia, 3) + contrato453(conta) + Num(ATitulo.NossoNumero, 7)
         + CalcularDigitoNossoNumero(ATitulo) + QStringLiteral("000");
}

void TzbBanco453::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Num(conta.CodigoAgencia, 4) + u' ' + Num(conta.TipoConta, 2) + u'.'
                          + ComDigito(Num(conta.NumeroConta, 7), conta.DigitoConta);
    ANossoNumero = Num(ATitulo.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    // Fixed text; the title's own portfolio is not read.
    ACarteira = QStringLiteral("CV");
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = Num(conta.UsoBanco, 10);
}

const RegistroBanco registro453(arquivosIndisponiveis<TzbBanco453>());

}  // namespace zelva::boletos
