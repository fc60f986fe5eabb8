#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// The BANESTES key: 8:nosso número, the first 11 of account and digit,
// "4" and the bank's own code; its two digits close the free field.
QString chave021(const TzbTitulo& t)
{
    const TzbContaBancaria& conta = t.Cedente.ContaBancaria;
    return Num(t.NossoNumero, 8) + Num((conta.NumeroConta + conta.DigitoConta).left(11), 11) + QStringLiteral("4021");
}

}  // namespace

int CalcularPrimeiroDigitoAsbace(const QString& chave) { return Modulo10(chave).toInt(); }

int CalcularSegundoDigitoAsbace(const QString& chave, int& primeiroDigito)
{
    // Each raise moves the remainder by 2 (mod 11), so of the ten first
    // digits at most one leaves a remainder of 1: the loop ends by the second
    // turn.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const int r = Modulo11(chave + QString::number(primeiroDigito), 7, true).toInt();
        if (r != 1)
            return r == 0 ? 0 : 11 - r;
        primeiroDigito = (primeiroDigito + 1) % 10;
    }
    return 0;
}

QString CalcularDigitosAsbace(const QString& chave)
{
    int primeiro = CalcularPrimeiroDigitoAsbace(chave);
    const int segundo = CalcularSegundoDigitoAsbace(chave, primeiro);
    return QString::number(primeiro) + QString::number(segundo);
}

QString TzbBanco021::GetNomeBanco() { return QStringLiteral("BANESTES"); }

QString TzbBanco021::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    const QString nossoNumero = Num(ATitulo.NossoNumero, 8);
    const QString d1 = Modulo11(nossoNumero, 9, false);
    return d1 + Modulo11(nossoNumero + d1, 10, false);
}

QString TzbBanco021::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const QString chave = chave021(ATitulo);
    return chave + CalcularDigitosAsbace(chave);
}

void TzbBanco021::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/'
                          + ComDigito(Num(cedente.CodigoCedente, 11), cedente.DigitoCodigoCedente);
    ANossoNumero = Num(ATitulo.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro021(arquivosIndisponiveis<TzbBanco021>());

}  // namespace zelva::boletos
