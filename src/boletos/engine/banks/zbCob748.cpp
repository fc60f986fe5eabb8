#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// The assignor's five positions: its code, or the account number for an
// assignor registered without one.
QString cedente748(const TzbTitulo& t)
{
    const QString codigo = Num(t.Cedente.CodigoCedente, 5);
    return codigo == QLatin1String("00000") ? Num(t.Cedente.ContaBancaria.NumeroConta, 5) : codigo;
}

}  // namespace

QString TzbBanco748::GetNomeBanco() { return QStringLiteral("SICREDI"); }

QString TzbBanco748::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    return Modulo11(Num(conta.CodigoAgencia, 4) + Num(conta.PostoAgencia, 2) + cedente748(ATitulo)
                        + Num(ATitulo.NossoNumero, 8),
                    9, false);
}

QString TzbBanco748::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    const QString campo = (ATitulo.CobrancaRegistrada == 1 ? u'1' : u'3') + Num(ATitulo.Carteira, 1)
                        + Num(ATitulo.NossoNumero + CalcularDigitoNossoNumero(ATitulo), 9)
                        + Num(conta.CodigoAgencia, 4) + Num(conta.PostoAgencia, 2) + cedente748(ATitulo)
                        + QStringLiteral("10");
    return campo + Modulo11(campo, 9, false);
}

void TzbBanco748::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const TzbContaBancaria& conta = cedente.ContaBancaria;
    AAgenciaCodigoCedente = Num(conta.CodigoAgencia, 4) + u'.' + conta.PostoAgencia + u'.'
                          + Num(cedente.CodigoCedente, 5);
    ANossoNumero = Num(ATitulo.NossoNumero.left(2), 2) + u'/' + Num(ATitulo.NossoNumero.mid(2, 6), 6) + u'-'
                 + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    UsoBancoSeInformado(conta.UsoBanco, 7, AUsoBanco);
}

const RegistroBanco registro748(semArquivos<TzbBanco748>());

}  // namespace zelva::boletos
