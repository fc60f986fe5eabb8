/*
 * Builds the bar code free field and the printed texts of a Caixa (104) boleto from a title. The
 * free field and the printed form both start from the nosso número at 17 digits, but each ends in
 * a mod 11 digit of its own. The methods only read the title and keep no state, so they can be
 * called in any order. The static object at the end pairs the class with its remittance writer and
 * return reader.
 */
#include "boletos/engine/banks/zbCobBancos.h"

#include "boletos/engine/banks/zbCobComum.h"
#include "boletos/engine/banks/zbRegistroBanco.h"
#include "boletos/engine/files/ArquivosBancos.h"
#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos {

using namespace regras;

namespace {

// The assignor code as the bank knows it: seven digits, or six followed by
// the code's own digit.
QString codigoCedente104(const TzbCedente& cedente)
{
    // Both branches fill seven positions, which the free field key counts on.
    if (cedente.Cedente7posicoes)
        return Num(cedente.CodigoCedente, 7);
    return Num(cedente.CodigoCedente, 6) + Num(cedente.DigitoCodigoCedente, 1);
}

QString especie104(TEspecieDocumento especie)
{
    switch (especie) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataServico: return QStringLiteral("TS");
    // A kind without an abbreviation here gives an empty text, so the boleto shows no kind.
    default: return QString();
    }
}

}  // namespace

QString TzbBanco104::GetNomeBanco() { return QStringLiteral("Caixa Econ. Federal"); }

QString TzbBanco104::CalcularDigitoNossoNumero(const TzbTitulo& ATitulo)
{
    return Modulo11(Num(ATitulo.NossoNumero, 17), 9, false);
}

QString TzbBanco104::GetCampoLivreCodigoBarra(const TzbTitulo& ATitulo)
{
    // The 17-digit nosso número is spread in pieces around its first two
    // digits (the collection kind and the issuer), as the bank lays it out.
    const QString n = Num(ATitulo.NossoNumero, 17);
    // With n = 14123456789012345 the pieces after the code are 123, 1, 456, 4 and 789012345. Seven
    // positions of code and 17 of number make a 24-digit key.
    const QString chave = codigoCedente104(ATitulo.Cedente) + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1)
                        + n.mid(8, 9);
    // This digit weighs the assignor code too, so CalcularDigitoNossoNumero cannot stand in for
    // it. It takes the 25th and last position of the free field.
    return chave + Modulo11(chave, 9, false);
}

void TzbBanco104::FormatarBoleto(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                 QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const TzbCedente& cedente = ATitulo.Cedente;
    // ComDigito receives the code's digit in both cases, whereas codigoCedente104 leaves it out of
    // the seven-digit form.
    AAgenciaCodigoCedente = Num(cedente.ContaBancaria.CodigoAgencia, 4) + u'/'
                          + ComDigito(Num(cedente.CodigoCedente, cedente.Cedente7posicoes ? 7 : 6), cedente.DigitoCodigoCedente);
    ANossoNumero = Num(ATitulo.NossoNumero, 17) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = Esq(ATitulo.Carteira, 2, QLatin1Char(' '));
    AEspecieDocumento = especie104(ATitulo.EspecieDocumento);
    AUsoBanco = cedente.ContaBancaria.UsoBanco.trimmed();
}

const RegistroBanco registro104(comArquivos<TzbBanco104>(GerarRemessa104, LerRetorno104));

}  // namespace zelva::boletos
