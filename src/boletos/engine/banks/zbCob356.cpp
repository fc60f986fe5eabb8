// Banco Real under its two codes: 275 and 356 weigh the same digit and
// differ in the free field, where 356 puts a digit of its own.
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// Eleven digits, agency first. Both the free fields and the digits use it, so a new width here
// changes all of them.
QString agenciaConta(const TzbContaBancaria& conta) { return Num(conta.CodigoAgencia, 4) + Num(conta.NumeroConta, 7); }

// Mod 10 of the nosso número at `largura` followed by agency and account.
QString digitoReal(const TzbTitulo& t, int largura)
{
    // `largura` sets how many positions of the number are weighed: 15 for the nosso número's
    // digit, 13 for the free field of 356 and 7 for its printed code.
    return Modulo10(Num(t.NossoNumero, largura) + agenciaConta(t.Cedente.ContaBancaria));
}

}  // namespace

QString TzbBanco275::GetNomeBanco() { return QStringLiteral("Banco Real S.A."); }

QString TzbBanco275::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoReal(ATitulo, 15); }

QString TzbBanco275::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // 4 + 7 + 1 + 13 makes 25. The single digit is the account's, taken from the registration data
    // and not calculated.
    return agenciaConta(conta) + Num(conta.DigitoConta, 1) + Num(ATitulo.NossoNumero, 13);
}

void TzbBanco275::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = Num(conta.CodigoAgencia, 4) + u'/' + ComDigito(Num(conta.NumeroConta, 7), conta.DigitoConta);
    // Shows 15 positions of the number, the width its digit weighs; the bar code has room for 13.
    ANossoNumero = Num(ATitulo.NossoNumero, 15) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 1);
    // No kind is printed for 275, whatever the title says.
    AEspecieDocumento.clear();
    AUsoBanco = conta.UsoBanco.trimmed();
}

const RegistroBanco registro275(arquivosIndisponiveis<TzbBanco275>());

QString TzbBanco356::GetNomeBanco() { return QStringLiteral("Banco Real ABN AMRO"); }

QString TzbBanco356::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoReal(ATitulo, 15); }

QString TzbBanco356::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // The digit takes the place where 275 has the account's. It is weighed at 13 because the
    // number stands beside it at 13.
    return agenciaConta(ATitulo.Cedente.ContaBancaria) + digitoReal(ATitulo, 13) + Num(ATitulo.NossoNumero, 13);
}

void TzbBanco356::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // Weighed at 7 to match the seven positions printed as the number below. This digit closes the
    // agency and account text, so the number itself is shown without one.
    AAgenciaCodigoCedente = Num(conta.CodigoAgencia, 4) + u'/' + Num(conta.NumeroConta, 7) + u'-'
                          + digitoReal(ATitulo, 7);
    ANossoNumero = Num(ATitulo.NossoNumero, 7);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

const RegistroBanco registro356(arquivosIndisponiveis<TzbBanco356>());

}  // namespace zelva::boletos
