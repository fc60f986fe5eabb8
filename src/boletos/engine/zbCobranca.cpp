/*
 * Turns titles into a bank's remittance file and a return file back into titles, leaving the
 * records themselves to the bank's row of rules. Each direction has a file method that handles
 * bytes and encoding and wraps a method on lines in memory, which checks the input, sets the file
 * fields and calls the bank. Failures raise an exception, while false means too few lines or a
 * refusal by the bank's operation.
 */
#include "boletos/engine/zbCobranca.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "boletos/engine/zbBancoRegras.h"
#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

// A byte-order mark names the encoding; without one the file is ANSI.
QString decodificar(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The mark gives the byte order, FF FE little-endian and FE FF big-endian, and its two bytes
    // are dropped before decoding.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder(bytes.mid(2));
    }
    return fromWindows1252(bytes);
}

}  // namespace

bool TzbCobranca::GerarRemessa(QStringList& Remessa)
{
    if (Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    // A component starts as tmRetorno, so that is turned into a remittance here; a test remittance
    // stays one.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;
    // The first title's bank decides for the whole list. The code is padded, "1" to "001", but 229
    // is not replaced by 237 as it is in CodigoRegrasBoleto.
    const QString codigo = Formatar(Titulos[0].Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0');
    const TzbBancoRegras& regras = RegrasParaOperacao(codigo, OperacaoBanco::GerarRemessa);
    // Cleared only after the checks, so an exception from them leaves the caller's lines as they
    // were.
    Remessa.clear();
    return regras.GerarRemessa(*this, Remessa);
}

bool TzbCobranca::GerarRemessa()
{
    QStringList linhas;
    // On false nothing has been opened yet, and a file already at NomeArquivo stays untouched.
    if (!GerarRemessa(linhas))
        return false;
    QByteArray bytes;
    for (const QString& linha : linhas) {
        bytes += toWindows1252(linha);
        bytes += "\r\n";
    }
    // Written whole under a temporary name and renamed, so a failed write
    // never leaves half a remittance for the bank.
    QSaveFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(NomeArquivo, arquivo.errorString()));
    return true;
}

bool TzbCobranca::LerRetorno()
{
    // Emptied before the file is looked for, so a failed read does not leave the previous titles
    // behind.
    Titulos.Clear();
    if (!QFileInfo(NomeArquivo).isFile())
        throw Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    QFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(NomeArquivo, arquivo.errorString()));
    return LerRetorno(splitLines(decodificar(arquivo.readAll())));
}

bool TzbCobranca::LerRetorno(const QStringList& Retorno)
{
    Titulos.Clear();
    if (Retorno.size() < 3)
        return false;
    const QString& primeira = Retorno[0];
    QString codigo;
    // The header's length in characters, after decoding, chooses the layout and must match
    // exactly.
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        // Counting from 0, 142 is the record's position 143.
        if (primeira.mid(142, 1) != QLatin1String("2"))
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        codigo = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.startsWith(QLatin1String("02RETORNO01COBRANCA")))
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        codigo = primeira.mid(76, 3);
    } else {
        // Set before raising, so the field no longer shows the layout of an earlier read.
        LayoutArquivo = laOutro;
        throw Exception(NomeArquivo
                        + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    TipoMovimento = tmRetorno;
    // The header's code is used as it stands; one that is not three digits finds no row and raises
    // the no-bank message.
    return RegrasParaOperacao(codigo, OperacaoBanco::LerRetorno).LerRetorno(*this, Retorno);
}

}  // namespace zelva::boletos
