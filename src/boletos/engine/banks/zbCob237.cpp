// The Bradesco layout: Bradesco itself (237, with the correspondent banks
// that collect on its accounts) and the banks that took its free field and
// digit over (329, 457, 274; 094 with a free field of its own).
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// Portfolio and nosso número as the Bradesco digit weighs them and as they
// enter the free field: 2 + 11 digits.
QString carteiraNossoNumero(const TzbTitulo& t) { return Num(t.Carteira, 2) + Num(t.NossoNumero, 11); }

// 4:agency 2:portfolio 11:nosso número 7:account "0", shared by the whole
// layout except 094; `conta` is what fills the seven account positions.
QString campoLivreBradesco(const TzbTitulo& t, const QString& conta)
{
    // 4 + 2 + 11 + 7 + 1 fills the 25 positions of a free field. The nosso número's own digit is
    // not among them; it appears only in the printed number.
    return Num(t.Cedente.ContaBancaria.CodigoAgencia, 4) + carteiraNossoNumero(t) + Num(conta, 7) + u'0';
}

// A Bradesco account collected by Safra: the nosso número is the title's
// year, its 8 digits and the inner Safra digit.
QString nossoNumeroSafra(const TzbTitulo& t)
{
    // The three parts have to total the 11 positions a Bradesco number takes, so with 8 digits and
    // one check digit the year has room for two. DigitoSafra gets the number as the title holds
    // it, not the 8-digit form.
    return AnoNossoNumero(t, TzbBanco237::Codigo) + Num(t.NossoNumero, 8) + DigitoSafra(t.NossoNumero);
}

}  // namespace

QString TzbBanco237::GetNomeBanco() { return QStringLiteral("BRADESCO S.A."); }

QString TzbBanco237::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    // Each case weighs 13 digits, portfolio first. Correspondent 320 gives two of the eleven
    // number positions to its agency code and keeps nine for the number; 422 puts the year and the
    // inner Safra digit around eight.
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    if (conta.BancoCorrespondente == QLatin1String("320"))
        return DigitoBradesco(Num(ATitulo.Carteira, 2) + Num(conta.CodigoAgenciaCorrespondente, 2)
                              + Num(ATitulo.NossoNumero, 9));
    if (conta.BancoCorrespondente == QLatin1String("422"))
        return DigitoBradesco(Num(ATitulo.Carteira, 2) + nossoNumeroSafra(ATitulo));
    return DigitoBradesco(carteiraNossoNumero(ATitulo));
}

QString TzbBanco237::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // The correspondent decides what stands for the number and for the account. 320 has no case
    // here and takes the last return, like an account without a correspondent.
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    const QString& correspondente = conta.BancoCorrespondente;
    // 229 and 707 are identified by their assignor code, not by the account.
    if (correspondente == QLatin1String("229") || correspondente == QLatin1String("707"))
        return campoLivreBradesco(ATitulo, ATitulo.Cedente.CodigoCedente);
    // The same 25 positions as campoLivreBradesco, written out because the eleven number positions
    // hold the Safra composition. They must match what CalcularDigitoNossoNumero weighs for 422,
    // or the printed digit would not belong to the bar code's number.
    if (correspondente == QLatin1String("422"))
        return Num(conta.CodigoAgencia, 4) + Num(ATitulo.Carteira, 2) + nossoNumeroSafra(ATitulo)
             + Num(conta.NumeroConta, 7) + u'0';
    return campoLivreBradesco(ATitulo, conta.NumeroConta);
}

void TzbBanco237::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbContaBancaria& conta = ATitulo.Cedente.ContaBancaria;
    // Taken once, before the cases, because all three printed forms end in it.
    const QString dv = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = AgenciaCodigoBradesco(ATitulo);
    AEspecieDocumento = QStringLiteral("DM");
    // The split form needs both conditions: an account with a correspondent ignores
    // NossoNumeroRegraPadrao. For 01234567890 the pieces are 0123 and 4567890. left(4) reads the
    // text as stored, before Num sets a width, so the number is expected at its full 11 digits.
    if (conta.BancoCorrespondente.isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
        // The number shown split as its first four and last seven digits.
        ANossoNumero = Num(ATitulo.Carteira, 3) + u'/' + Num(ATitulo.NossoNumero.left(4), 4) + u'/'
                     + Num(ATitulo.NossoNumero, 7) + u'-' + dv;
        ACarteira = Num(ATitulo.Carteira, 3);
        UsoBancoSeInformado(conta.UsoBanco, 7, AUsoBanco);
    } else if (conta.BancoCorrespondente == QLatin1String("422")) {
        // Two check digits show here: the inner Safra one closes the number, and the Bradesco one,
        // which weighs it, follows the dash.
        ANossoNumero = Num(ATitulo.Carteira, 2) + u'/' + nossoNumeroSafra(ATitulo) + u'-' + dv;
        ACarteira = Num(ATitulo.Carteira, 2);
        const QString uso = conta.UsoBanco.trimmed();
        // A bank use text that is empty or only blanks prints as CIP130; any other prints trimmed.
        AUsoBanco = uso.isEmpty() ? QStringLiteral("CIP130") : uso;
    } else {
        ANossoNumero = Num(ATitulo.Carteira, 2) + u'/' + Num(ATitulo.NossoNumero, 11) + u'-' + dv;
        ACarteira = Num(ATitulo.Carteira, 2);
        // Copied as stored, blanks included, unlike the 422 case.
        AUsoBanco = conta.UsoBanco;
    }
}

// No file functions are passed here, in contrast to banks 104, 341 and 653.
const RegistroBanco registro237(semArquivos<TzbBanco237>());

QString TzbBanco329::GetNomeBanco() { return QStringLiteral("QI SCD"); }

// The plain Bradesco rule, with no look at a correspondent bank.
QString TzbBanco329::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return DigitoBradesco(carteiraNossoNumero(ATitulo));
}

QString TzbBanco329::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    return campoLivreBradesco(ATitulo, ATitulo.Cedente.ContaBancaria.NumeroConta);
}

void TzbBanco329::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    AAgenciaCodigoCedente = AgenciaCodigoSemDigitoAgencia(ATitulo);
    // left(11) cuts before Num sets the width, so a longer text shows its first eleven characters.
    // The portfolio is not printed in front; it goes to ACarteira at three positions, though the
    // digit weighs it at two.
    ANossoNumero = Num(ATitulo.NossoNumero.left(11), 11) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    UsoBancoSeInformado(cedente.ContaBancaria.UsoBanco, 7, AUsoBanco);
}

const RegistroBanco registro329(semArquivos<TzbBanco329>());

QString TzbBanco457::GetNomeBanco() { return QStringLiteral("UY3"); }

QString TzbBanco457::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return DigitoBradesco(carteiraNossoNumero(ATitulo));
}

// The account number always fills the seven account positions; no correspondent replaces it with
// the assignor code.
QString TzbBanco457::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    return campoLivreBradesco(ATitulo, ATitulo.Cedente.ContaBancaria.NumeroConta);
}

void TzbBanco457::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    AAgenciaCodigoCedente = AgenciaCodigoBradesco(ATitulo);
    // The same form as bank 237 prints in its last case, so the shown number and portfolio are
    // exactly the 13 digits that were weighed.
    ANossoNumero = Num(ATitulo.Carteira, 2) + u'/' + Num(ATitulo.NossoNumero, 11) + u'-'
                 + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = ATitulo.Cedente.ContaBancaria.UsoBanco;
}

const RegistroBanco registro457(semArquivos<TzbBanco457>());

QString TzbBanco274::GetNomeBanco() { return QStringLiteral("Banco BMP"); }

// The qualified call runs the code of 457 itself. A change to the digit, free field or printed
// form of 457 therefore reaches 274 too.
QString TzbBanco274::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return TzbBanco457::CalcularDigitoNossoNumero(ATitulo);
}

QString TzbBanco274::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    return TzbBanco457::GetCampoLivreCodigoBarra(ATitulo);
}

void TzbBanco274::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    TzbBanco457::FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                                AUsoBanco);
}

const RegistroBanco registro274(semArquivos<TzbBanco274>());

QString TzbBanco094::GetNomeBanco() { return QStringLiteral("Banco FINAXIS"); }

QString TzbBanco094::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    // Twelve digits are weighed, not 13, since the number has only ten positions at this bank.
    return DigitoBradesco(Num(ATitulo.Carteira, 2) + Num(ATitulo.NossoNumero, 10));
}

QString TzbBanco094::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // 12 + 10 + 2 + 1 makes 25. The assignor code takes the place of agency and account, and the
    // portfolio follows the number here, while the digit weighs it first.
    return Num(ATitulo.Cedente.CodigoCedente, 12) + Num(ATitulo.NossoNumero, 10) + Num(ATitulo.Carteira, 2)
         + u'3';
}

void TzbBanco094::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    AAgenciaCodigoCedente = AgenciaCodigoBradesco(ATitulo);
    // Ten positions, as in the digit and the free field. left(10) keeps the start of a longer
    // text.
    ANossoNumero = Num(ATitulo.NossoNumero.left(10), 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    UsoBancoSeInformado(ATitulo.Cedente.ContaBancaria.UsoBanco, 7, AUsoBanco);
}

const RegistroBanco registro094(semArquivos<TzbBanco094>());

}  // namespace zelva::boletos
