/*
 * Reads the duplicata-padrao command line into a request and carries it out through the library's
 * export. Parsing rejects a bad line with a UsageError before the library is loaded. The run then
 * passes the notes as comma-separated text and the file as an absolute path, and the export
 * reports back through a page count whose address it is given.
 */
#include "host/DuplicataPadraoJob.h"

#include <cstdint>

#include <QDir>

#include "host/LoadedHost.h"
#include "host/TerminalResponder.h"
#include "platform/core/Errors.h"

namespace zelva::host {

DuplicataPadraoPedido parseDuplicataPadrao(CommandArguments& arguments)
{
    if (arguments.positional.size() != 1)
        throw UsageError(QStringLiteral("duplicata-padrao: dê as notas e o arquivo, por exemplo: duplicata-padrao "
                                        "--notas 7001,7002 d.pdf"));
    DuplicataPadraoPedido pedido;
    pedido.arquivo = arguments.positional.takeFirst();
    const auto notas = arguments.option(QStringLiteral("--notas"));
    if (!notas)
        throw UsageError(QStringLiteral("duplicata-padrao: dê as notas com --notas K,K"));
    // Empty parts are dropped, so "7001,,7002," gives two notes. A lone "," gives none, which the
    // check below turns into a usage error.
    for (const QString& parte : notas->split(u',', Qt::SkipEmptyParts))
        pedido.notas.push_back(positiveNumber(QStringLiteral("--notas"), parte.trimmed()));
    if (pedido.notas.empty())
        throw UsageError(QStringLiteral("duplicata-padrao: --notas sem nenhum número"));
    return pedido;
}

int runDuplicataPadrao(const DuplicataPadraoPedido& pedido, const CommonOptions& common, QTextStream& out)
{
    const QString arquivo = QDir::cleanPath(QDir::current().absoluteFilePath(pedido.arquivo));
    QStringList notas;
    for (const int nota : pedido.notas)
        notas << QString::number(nota);
    LoadedHost host(common, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t, std::intptr_t, std::intptr_t>(
        QStringLiteral("ex_duplicata_padrao"));
    const int code = onTerminal(out, [&] {
        // The export takes addresses as integers, which keep nothing alive, so the texts are held
        // in locals that last through the call.
        const QByteArray listadas = notas.join(u',').toUtf8();
        const QByteArray caminho = arquivo.toUtf8();
        int paginas = 0;
        exportacao(reinterpret_cast<std::intptr_t>(listadas.constData()), reinterpret_cast<std::intptr_t>(caminho.constData()),
                   reinterpret_cast<std::intptr_t>(&paginas));
        // The count starts at 0, so an export that leaves it untouched is reported as having
        // printed nothing.
        if (paginas > 0)
            out << "Duplicatas: " << paginas << " página(s) em " << arquivo << '\n';
        else
            out << "Duplicatas: as notas " << notas.join(QStringLiteral(", "))
                << " não têm títulos a imprimir; nenhum arquivo gravado\n";
        return 0;
    });
    host.library.LibExit();
    return code;
}

}  // namespace zelva::host
