/*
 * Supplies the rules of Banco do Brasil: check digit, free field and printed texts of a boleto.
 * The length of the agreement code decides the layout, and the digit, the free field and the
 * printed number all follow that same choice.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// A seven-character agreement carries a 17-digit nosso número, which then
// fills the free field alone; shorter agreements use 11 digits.
bool convenioSeteDigitos(const TzbTitulo& t) { return t.Cedente.CodigoConvenio.size() == 7; }

// Shared by the digit and the printed text, so the digit is computed over the very number shown.
QString nossoNumero001(const TzbTitulo& t)
{
    return Num(t.NossoNumero, convenioSeteDigitos(t) ? 17 : 11);
}

}  // namespace

QString TzbBanco001::GetNomeBanco() { return QStringLiteral("Banco do Brasil SA"); }

QString TzbBanco001::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return Modulo11(nossoNumero001(ATitulo), 9, false);
}

QString TzbBanco001::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // Both layouts come to the 25 positions of a free field: 6 + 17 + 2 here, 11 + 4 + 8 + 2
    // below. A width changed in one part has to be made up in another.
    if (convenioSeteDigitos(ATitulo))
        return QStringLiteral("000000") + Num(ATitulo.NossoNumero, 17) + Num(ATitulo.Carteira, 2);
    return Num(ATitulo.NossoNumero, 11) + Num(ATitulo.Cedente.ContaBancaria.CodigoAgencia, 4)
         + Num(ATitulo.Cedente.CodigoCedente, 8) + Num(ATitulo.Carteira, 2);
}

void TzbBanco001::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const TzbContaBancaria& conta = cedente.ContaBancaria;
    AAgenciaCodigoCedente = ComDigito(Num(conta.CodigoAgencia, 4), conta.DigitoAgencia) + u'/'
                          + ComDigito(Num(cedente.CodigoCedente, 8), cedente.DigitoCodigoCedente);
    ANossoNumero = nossoNumero001(ATitulo);
    // Any value other than 1 prints the number without its digit.
    if (conta.ImprimirDigitoBoleto == 1)
        ANossoNumero += u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

const RegistroBanco registro001(arquivosIndisponiveis<TzbBanco001>());

}  // namespace zelva::boletos
