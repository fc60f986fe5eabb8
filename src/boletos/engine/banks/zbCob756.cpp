#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// The client code as SICOOB prints it: without its leading zeros, then on
// six positions.
QString codigoCliente756(const TzbCedente& cedente) { return Num(RemoverZerosEsquerda(cedente.CodigoCedente), 6); }

}  // namespace

QString TzbBanco756::GetNomeBanco() { return QStringLiteral("SICOOB"); }

QString TzbBanco756::CalcularDigitoSicoob(const QString& agencia, const QString& codigoCliente,
                                          const QString& nossoNumero)
{
    static constexpr int pesos[4] = {3, 1, 9, 7};
    const QString numero = Num(agencia, 4) + Num(codigoCliente, 10) + Num(nossoNumero, 7);
    int soma = 0;
    for (qsizetype i = 0; i < numero.size(); ++i) {
        const QChar c = numero[i];
        if (c.unicode() < u'0' || c.unicode() > u'9')
            throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
        soma += (c.unicode() - u'0') * pesos[i % 4];
    }
    const int d = 11 - soma % 11;
    return QString::number(d >= 10 ? 0 : d);
}

QString TzbBanco756::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    return CalcularDigitoSicoob(cedente.ContaBancaria.CodigoAgencia,
                                Num(cedente.CodigoCedente, 9) + Num(cedente.DigitoCodigoCedente, 1),
                                ATitulo.NossoNumero);
}

QString TzbBanco756::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    // The installment is a number: "1" is installment 001, never 100.
    return Num(ATitulo.Carteira, 1) + Num(cedente.ContaBancaria.CodigoAgencia, 4) + Num(ATitulo.Carteira, 2)
         + codigoCliente756(cedente) + Num(cedente.DigitoCodigoCedente, 1) + Num(ATitulo.NossoNumero, 7)
         + CalcularDigitoNossoNumero(ATitulo) + Num(ATitulo.Parcela, 3);
}

void TzbBanco756::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/' + codigoCliente756(cedente)
                          + cedente.DigitoCodigoCedente;
    ANossoNumero = Num(ATitulo.NossoNumero, 7);
    if (cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
        ANossoNumero += u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 1);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro756(semArquivos<TzbBanco756>());

}  // namespace zelva::boletos
