/*
 * Turns the boleto command's arguments into one call of the library's demonstration export and
 * prints the text it gives back. parseBoleto checks the shape of the line and fills BoletoArgs,
 * leaving the meaning of the values to the library. demonstracaoBoleto sends them as one block
 * joined by line breaks, so it relies on parseBoleto having refused values that contain one.
 */
#include "host/BoletoJob.h"

#include <cstdint>

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include "host/LibraryLoader.h"
#include "host/LoadedHost.h"
#include "platform/core/Errors.h"

namespace zelva::host {

QString demonstracaoBoleto(const QString& libraryPath, const BoletoArgs& boleto)
{
    // The export's contract: fields one a line in, UTF-8 text out, 0 for the
    // boleto's lines and 1 for the reason it was refused.
    using Demonstracao = std::intptr_t(const char*, char*, std::intptr_t);
    const LibraryLoader loader(libraryPath);
    Demonstracao* demonstracao = loader.function<Demonstracao>("ex_demonstracao_boleto");

    // A field is known only by its position: eleven lines in this order, where an option left out
    // is an empty line and never a missing one.
    const QByteArray campos = QStringList{boleto.banco,   boleto.vencimento, boleto.valor,    boleto.nossoNumero,
                                          boleto.agencia, boleto.conta,      boleto.carteira, boleto.convenio,
                                          boleto.pdf,     boleto.layout,     boleto.partes}
                                  .join(u'\n')
                                  .toUtf8();
    // The export is given the buffer's size. QByteArray keeps a zero after its last byte, so
    // reading it below as a C string ends even when all 4096 bytes are filled.
    QByteArray saida(4096, '\0');
    const std::intptr_t resultado = demonstracao(campos.constData(), saida.data(), saida.size());
    const QString texto = QString::fromUtf8(saida.constData());
    if (resultado != 0)
        throw Exception(texto);
    return texto + u'\n';
}

BoletoArgs parseBoleto(CommandArguments& arguments)
{
    // Exactly four, so each takeFirst below finds an element. Taking them off also leaves
    // positional empty, which parseCommandLine requires after the parse.
    if (arguments.positional.size() != 4)
        throw UsageError(QStringLiteral("boleto: dê banco, vencimento (dd/mm/aaaa), valor (1234,56) e nosso número, "
                                        "por exemplo: boleto 001 22/02/2025 1,00 0"));
    BoletoArgs b;
    for (QString* campo : {&b.banco, &b.vencimento, &b.valor, &b.nossoNumero})
        *campo = arguments.positional.takeFirst();
    b.agencia = arguments.option(QStringLiteral("--agencia")).value_or(QString());
    b.conta = arguments.option(QStringLiteral("--conta")).value_or(QString());
    b.carteira = arguments.option(QStringLiteral("--carteira")).value_or(QString());
    b.convenio = arguments.option(QStringLiteral("--convenio")).value_or(QString());
    // Made absolute here: the library must not read it against another folder.
    if (const auto pdf = arguments.option(QStringLiteral("--pdf")))
        b.pdf = QDir::current().absoluteFilePath(*pdf);
    b.layout = arguments.option(QStringLiteral("--layout")).value_or(QString());
    if (!b.layout.isEmpty() && b.pdf.isEmpty())
        throw UsageError(QStringLiteral("boleto: --layout escolhe o leiaute do PDF: dê também --pdf ARQUIVO"));
    // Only a flag's presence counts, as its value is "". Both flags together give
    // "comprovante,registro".
    QStringList partes;
    if (arguments.option(QStringLiteral("--comprovante")))
        partes << QStringLiteral("comprovante");
    if (arguments.option(QStringLiteral("--ficha-registro")))
        partes << QStringLiteral("registro");
    b.partes = partes.join(u',');
    // The values go to the library one a line.
    for (const QString* campo : {&b.banco, &b.vencimento, &b.valor, &b.nossoNumero, &b.agencia, &b.conta,
                                 &b.carteira, &b.convenio, &b.pdf, &b.layout})
        if (campo->contains(u'\n') || campo->contains(u'\r'))
            throw UsageError(QStringLiteral("boleto: um valor não pode ter quebra de linha"));
    return b;
}

int runBoleto(const BoletoArgs& boleto, const CommonOptions& common, QTextStream& out)
{
    out << demonstracaoBoleto(libraryPath(common), boleto);
    if (!boleto.pdf.isEmpty())
        out << "PDF: " << boleto.pdf << '\n';
    return 0;
}

}  // namespace zelva::host
