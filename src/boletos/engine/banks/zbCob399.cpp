#include "boletos/engine/banks/zbCobBancos.h"

#include <algorithm>

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// Boletos collected through correspondent 637 carry the account and its
// digit in seven positions together: six and one, or five and two.
bool correspondente637(const TzbContaBancaria& conta) { return conta.BancoCorrespondente == QLatin1String("637"); }

}  // namespace

QString TzbBanco399::GetNomeBanco() { return QStringLiteral("HSBC"); }

QString TzbBanco399::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    if (ATitulo.CobrancaRegistrada == 0)
        return Modulo11(ATitulo.NossoNumero, 9, false);
    return Modulo11(Num(ATitulo.NossoNumero, 10), 7, false);
}

QString TzbBanco399::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    if (ATitulo.CobrancaRegistrada == 0) {
        // Without registration the number's last three characters stay out;
        // a number of three or fewer leaves nothing (not the whole number).
        const QString& nossoNumero = ATitulo.NossoNumero;
        const QString semUltimosTres = nossoNumero.first(std::max<qsizetype>(0, nossoNumero.size() - 3));
        return Num(ATitulo.Cedente.CodigoCedente, 7) + Num(semUltimosTres, 13)
             + Num(ATitulo.DataJuliana, 4) + u'2';
    }
    const QString inicio = Num(ATitulo.NossoNumero, 10) + CalcularDigitoNossoNumero(ATitulo)
                         + Num(conta.CodigoAgencia, 4);
    if (!correspondente637(conta))
        return inicio + Num(conta.NumeroConta, 5) + Num(conta.DigitoConta, 2) + QStringLiteral("001");
    // The digit goes in as the bank gave it, so its length decides the
    // account's; any other length would shift the bar code.
    if (conta.DigitoConta.size() != 1 && conta.DigitoConta.size() != 2)
        throw Exception(QStringLiteral("Banco 399: o dígito da conta \"%1\" deve ter um ou dois caracteres "
                                       "para a cobrança pelo correspondente 637")
                            .arg(conta.DigitoConta));
    return inicio + Num(conta.NumeroConta, conta.DigitoConta.size() == 1 ? 6 : 5) + conta.DigitoConta
         + QStringLiteral("001");
}

void TzbBanco399::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    AEspecieDocumento.clear();
    // Only registered collection prints the bank's own forms; anything else
    // keeps the caller's texts.
    if (ATitulo.CobrancaRegistrada != 1)
        return;
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    if (correspondente637(conta) && conta.DigitoConta.size() == 1)
        AAgenciaCodigoCedente = Num(conta.CodigoAgencia, 4) + u'/' + ComDigito(Num(conta.NumeroConta, 6), conta.DigitoConta);
    else
        AAgenciaCodigoCedente = Num(conta.CodigoAgencia, 4) + u'/' + Num(conta.NumeroConta, 5) + u'-'
                              + Num(conta.DigitoConta, 2);
    ANossoNumero = Num(ATitulo.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    AUsoBanco = conta.UsoBanco.trimmed();
}

const RegistroBanco registro399(arquivosIndisponiveis<TzbBanco399>());

}  // namespace zelva::boletos
