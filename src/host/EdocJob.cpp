/*
 * Parses and runs the edoc command, whose two subcommands share one request struct but fill
 * different fields of it. The first word decides the path: pdv fills operacao, id and fita, while
 * tx2 fills tipo, id and arquivo. The run branches on the same word, loads the library and calls a
 * different export for each. Both exports get UTF-8 texts by address and answer through an int
 * that starts at 0.
 */
#include "host/EdocJob.h"

#include <cstdint>

#include <QDir>

#include "host/LoadedHost.h"
#include "host/TerminalResponder.h"
#include "platform/core/Errors.h"

namespace zelva::host {

EdocPedido parseEdoc(CommandArguments& arguments)
{
    const QString uso = QStringLiteral("edoc: dê o subcomando, por exemplo: edoc tx2 nfe 9001 n.tx2");
    if (arguments.positional.isEmpty())
        throw UsageError(uso);
    EdocPedido pedido;
    pedido.subcomando = arguments.positional.takeFirst();
    // The subcommand has already been taken off the list, so the sizes checked from here on leave
    // it out: "edoc pdv enviar 15" has two words left, and "edoc tx2 nfe 9001 n.tx2" has three.
    // Checking the size first also makes the later takeFirst calls valid.
    if (pedido.subcomando == u"pdv") {
        if (arguments.positional.size() != 2)
            throw UsageError(
                QStringLiteral("edoc pdv: dê a operação e o cupom: edoc pdv enviar <cupom> [--fita f.txt]"));
        pedido.operacao = arguments.positional.takeFirst();
        if (pedido.operacao != u"enviar")
            throw UsageError(
                QStringLiteral("edoc pdv: operação desconhecida \"%1\" (há: enviar)").arg(pedido.operacao));
        // The coupon is checked as a positive number but kept as text, since the export takes it
        // as a string; the round trip leaves plain decimal digits.
        pedido.id = QString::number(positiveNumber(QStringLiteral("<cupom>"), arguments.positional.takeFirst()));
        pedido.fita = arguments.option(QStringLiteral("--fita")).value_or(QString());
        return pedido;
    }
    // From here on the subcommand can only be tx2, so a new one needs its branch above this test.
    if (pedido.subcomando != u"tx2")
        throw UsageError(QStringLiteral("edoc: subcomando desconhecido \"%1\" (há: tx2, pdv)").arg(pedido.subcomando));
    if (arguments.positional.size() != 3)
        throw UsageError(QStringLiteral(
            "edoc tx2: dê o tipo, o documento e o arquivo: edoc tx2 nfe|nfse|nfce|cte|mdfe <id> <arquivo>"));
    pedido.tipo = arguments.positional.takeFirst();
    if (pedido.tipo != u"nfe" && pedido.tipo != u"nfse" && pedido.tipo != u"nfce" && pedido.tipo != u"cte"
        && pedido.tipo != u"mdfe")
        throw UsageError(
            QStringLiteral("edoc tx2: tipo desconhecido \"%1\" (há: nfe, nfse, nfce, cte, mdfe)").arg(pedido.tipo));
    pedido.id = QString::number(positiveNumber(QStringLiteral("<id>"), arguments.positional.takeFirst()));
    pedido.arquivo = arguments.positional.takeFirst();
    return pedido;
}

namespace {

int runPdv(const EdocPedido& pedido, const CommonOptions& common, QTextStream& out)
{
    // An empty fita means that no tape was asked for and must stay empty: resolved like a file
    // name, it would become the path of the current directory.
    const QString fita =
        pedido.fita.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(pedido.fita));
    LoadedHost host(common, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t>(
        QStringLiteral("ex_edoc_pdv"));
    const int code = onTerminal(out, [&] {
        const QByteArray operacao = pedido.operacao.toUtf8();
        const QByteArray id = pedido.id.toUtf8();
        const QByteArray caminho = fita.toUtf8();
        int emitido = 0;
        exportacao(reinterpret_cast<std::intptr_t>(operacao.constData()),
                   reinterpret_cast<std::intptr_t>(id.constData()),
                   reinterpret_cast<std::intptr_t>(caminho.constData()), reinterpret_cast<std::intptr_t>(&emitido));
        out << "Cupom " << pedido.id << (emitido ? ": emitido" : ": não emitido")
            << (fita.isEmpty() ? QString() : QStringLiteral("; fita em ") + fita) << '\n';
        // A coupon that was not issued makes the command's result 1, so a script can tell. The tx2
        // run gives 0 once its export returns, whatever the line count.
        return emitido ? 0 : 1;
    });
    host.library.LibExit();
    return code;
}

}  // namespace

int runEdoc(const EdocPedido& pedido, const CommonOptions& common, QTextStream& out)
{
    // Branches before anything is loaded, so one LoadedHost is made per run, by whichever path is
    // taken.
    if (pedido.subcomando == u"pdv")
        return runPdv(pedido, common, out);
    const QString arquivo = QDir::cleanPath(QDir::current().absoluteFilePath(pedido.arquivo));
    LoadedHost host(common, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t>(
        QStringLiteral("ex_edoc_tx2"));
    const int code = onTerminal(out, [&] {
        const QByteArray tipo = pedido.tipo.toUtf8();
        const QByteArray id = pedido.id.toUtf8();
        const QByteArray caminho = arquivo.toUtf8();
        int linhas = 0;
        exportacao(reinterpret_cast<std::intptr_t>(tipo.constData()), reinterpret_cast<std::intptr_t>(id.constData()),
                   reinterpret_cast<std::intptr_t>(caminho.constData()), reinterpret_cast<std::intptr_t>(&linhas));
        out << "TX2 da " << pedido.tipo.toUpper() << ' ' << pedido.id << ": " << linhas << " linha(s) em " << arquivo
            << '\n';
        return 0;
    });
    host.library.LibExit();
    return code;
}

}  // namespace zelva::host
