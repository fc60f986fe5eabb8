// The agreement layout: banks that identify the assignor by an agreement
// code in the free field (707, 246, 212, 643, 224, 604, 594). Digit and free
// field are the same for all of them; only the printed texts differ.
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// Mod 10 of 4:agency 3:portfolio 10:nosso número.
QString digitoConvenio(const TzbTitulo& t)
{
    // 17 digits are weighed. The agreement code is not one of the parts, so changing it alters the
    // bar code but leaves this digit as it was.
    return Modulo10(Num(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Num(t.Carteira, 3) + Num(t.NossoNumero, 10));
}

// 4:agency 3:portfolio 7:agreement 10:nosso número and its digit.
QString campoLivreConvenio(const TzbTitulo& t)
{
    // 4 + 3 + 7 + 10 + 1 makes 25. The widths of agency, portfolio and number repeat those in
    // digitoConvenio; if one side changed alone, the digit would no longer match the digits it
    // stands with.
    return Num(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Num(t.Carteira, 3) + Num(t.Cedente.CodigoConvenio, 7)
         + Num(t.NossoNumero, 10) + digitoConvenio(t);
}

// "<prefixo>/ccc/nnnnnnnnnn<separador>D": the nosso número printed after its
// agency and portfolio.
QString nossoNumeroConvenio(const TzbTitulo& t, const QString& prefixo, const QString& separador)
{
    // The prefix goes in as the caller built it, because the banks differ in whether the agency's
    // digit is shown. Only the portfolio and the number get their widths here.
    return prefixo + u'/' + Num(t.Carteira, 3) + u'/' + Num(t.NossoNumero, 10) + separador + digitoConvenio(t);
}

// Five positions, agency and digit with no separator, used as the number's prefix by 246, 604 and,
// through 246, 212.
QString agenciaComDigito(const TzbTitulo& t)
{
    const TzbContaBancaria& conta = t.Cedente.ContaBancaria;
    return Num(conta.CodigoAgencia, 4) + Num(conta.DigitoAgencia, 1);
}

}  // namespace

QString TzbBanco707::GetNomeBanco() { return QStringLiteral("DAYCOVAL"); }
// All banks of this layout delegate the digit and the free field to the shared helpers, so an edit
// to a helper reaches every one of them.
QString TzbBanco707::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoConvenio(ATitulo); }
QString TzbBanco707::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo) { return campoLivreConvenio(ATitulo); }

void TzbBanco707::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const TzbContaBancaria& conta = cedente.ContaBancaria;
    // The separators before both digits are left to ComDigito, unlike the other banks below, which
    // join the digit directly or leave it out.
    AAgenciaCodigoCedente = ComDigito(Num(conta.CodigoAgencia, 4), conta.DigitoAgencia) + u'/'
                          + ComDigito(Num(cedente.CodigoCedente, 7), cedente.DigitoCodigoCedente);
    // The agency's digit is added as stored: agency 1234 with digit 5 gives the prefix 12345, and
    // an empty digit leaves 1234.
    ANossoNumero = nossoNumeroConvenio(ATitulo, Num(conta.CodigoAgencia, 4) + conta.DigitoAgencia, QStringLiteral("-"));
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    // Copied as stored; 643 and 224 do the same, while 246 and 604 trim it.
    AUsoBanco = conta.UsoBanco;
}

// Uses semArquivos, as 224 does; the other banks of this layout register through
// arquivosIndisponiveis. Neither call passes a writer or a reader.
const RegistroBanco registro707(semArquivos<TzbBanco707>());

QString TzbBanco246::GetNomeBanco() { return QStringLiteral("ABC do Brasil"); }
QString TzbBanco246::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoConvenio(ATitulo); }
QString TzbBanco246::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo) { return campoLivreConvenio(ATitulo); }

void TzbBanco246::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    // The agency prints at five positions without its digit, while the number's prefix below has
    // four positions and the digit. The assignor digit follows the code with no dash.
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 5) + u'/' + Num(cedente.CodigoCedente, 8)
                          + cedente.DigitoCodigoCedente;
    ANossoNumero = nossoNumeroConvenio(ATitulo, agenciaComDigito(ATitulo), QStringLiteral("-"));
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro246(arquivosIndisponiveis<TzbBanco246>());

QString TzbBanco212::GetNomeBanco() { return QStringLiteral(" Banco Original S/A"); }
QString TzbBanco212::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoConvenio(ATitulo); }
QString TzbBanco212::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo) { return campoLivreConvenio(ATitulo); }

void TzbBanco212::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    // The qualified call runs the body of 246, so whatever changes in the printed form there
    // changes for 212 as well.
    TzbBanco246::FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                                AUsoBanco);
}

const RegistroBanco registro212(arquivosIndisponiveis<TzbBanco212>());

QString TzbBanco643::GetNomeBanco() { return QStringLiteral("Banco Pine S/A"); }
QString TzbBanco643::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoConvenio(ATitulo); }
QString TzbBanco643::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo) { return campoLivreConvenio(ATitulo); }

void TzbBanco643::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const QString agencia = Num(cedente.ContaBancaria.CodigoAgencia, 4);
    AAgenciaCodigoCedente = agencia + u'/' + Num(cedente.CodigoCedente, 7);
    // The empty separator puts the digit right after the number: agency 1234, portfolio 001 and
    // number 0000000012 give 1234/001/0000000012 followed by the digit. The agency appears without
    // its own digit.
    ANossoNumero = nossoNumeroConvenio(ATitulo, agencia, QString());
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco;
}

const RegistroBanco registro643(arquivosIndisponiveis<TzbBanco643>());

QString TzbBanco224::GetNomeBanco() { return QStringLiteral("BANCO FIBRA"); }
QString TzbBanco224::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoConvenio(ATitulo); }
QString TzbBanco224::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo) { return campoLivreConvenio(ATitulo); }

void TzbBanco224::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    const QString agencia = Num(cedente.ContaBancaria.CodigoAgencia, 4);
    // Nine positions of code, then its digit as stored; an empty digit adds nothing to the text.
    AAgenciaCodigoCedente = agencia + u'/' + Num(cedente.CodigoCedente, 9) + cedente.DigitoCodigoCedente;
    // Agency without its digit, as 643 prints, but with a dash before the number's digit.
    ANossoNumero = nossoNumeroConvenio(ATitulo, agencia, QStringLiteral("-"));
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco;
}

const RegistroBanco registro224(semArquivos<TzbBanco224>());

QString TzbBanco604::GetNomeBanco() { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }
QString TzbBanco604::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoConvenio(ATitulo); }
QString TzbBanco604::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo) { return campoLivreConvenio(ATitulo); }

void TzbBanco604::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    // The same agency text begins this line and the number below. Num gives the assignor digit a
    // position of its own, where 246 and 224 add it as stored.
    AAgenciaCodigoCedente = agenciaComDigito(ATitulo) + u'/' + Num(cedente.CodigoCedente, 8)
                          + Num(cedente.DigitoCodigoCedente, 1);
    ANossoNumero = nossoNumeroConvenio(ATitulo, agenciaComDigito(ATitulo), QStringLiteral("-"));
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro604(arquivosIndisponiveis<TzbBanco604>());

QString TzbBanco594::GetNomeBanco() { return QStringLiteral("ASA SCD."); }
QString TzbBanco594::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo) { return digitoConvenio(ATitulo); }
QString TzbBanco594::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo) { return campoLivreConvenio(ATitulo); }

void TzbBanco594::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    // Printed as bank 329 prints, over the agreement digit.
    const TzbCedente& cedente = ATitulo.Cedente;
    // Shared with bank 329, so a change to that helper alters the printed code of both.
    AAgenciaCodigoCedente = AgenciaCodigoSemDigitoAgencia(ATitulo);
    // Eleven positions are shown, cut from the start of the stored text, with no agency or
    // portfolio in front. The digit and the free field take the number at ten.
    ANossoNumero = Num(ATitulo.NossoNumero.left(11), 11) + u'-' + digitoConvenio(ATitulo);
    ACarteira = Num(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    // Passes AUsoBanco to the helper instead of assigning it, with the same width of 7 that 329
    // uses.
    UsoBancoSeInformado(cedente.ContaBancaria.UsoBanco, 7, AUsoBanco);
}

const RegistroBanco registro594(arquivosIndisponiveis<TzbBanco594>());

}  // namespace zelva::boletos
