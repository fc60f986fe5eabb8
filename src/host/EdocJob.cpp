#include "host/EdocJob.h"

#include <cstdint>

#include <QDir>

#include "host/LoadedHost.h"
#include "host/TerminalResponder.h"
#include "platform/core/Errors.h"

namespace zelva::host {

namespace {

const QStringList kOperacoesPdv{QStringLiteral("enviar"),   QStringLiteral("consultar"), QStringLiteral("resolver"),
                                QStringLiteral("reenviar"), QStringLiteral("cancelar"),  QStringLiteral("descartar"),
                                QStringLiteral("imprimir"), QStringLiteral("email")};

}  // namespace

EdocPedido parseEdoc(CommandArguments& arguments)
{
    const QString uso = QStringLiteral("edoc: dê o subcomando, por exemplo: edoc tx2 nfe 9001 n.tx2");
    if (arguments.positional.isEmpty())
        throw UsageError(uso);
    EdocPedido pedido;
    pedido.subcomando = arguments.positional.takeFirst();
    if (pedido.subcomando == u"pdv") {
        if (arguments.positional.size() != 2)
            throw UsageError(
                QStringLiteral("edoc pdv: dê a operação e o cupom: edoc pdv enviar <cupom> [--fita f.txt]"));
        pedido.operacao = arguments.positional.takeFirst();
        if (!kOperacoesPdv.contains(pedido.operacao))
            throw UsageError(QStringLiteral("edoc pdv: operação desconhecida \"%1\" (há: %2)")
                                 .arg(pedido.operacao, kOperacoesPdv.join(QStringLiteral(", "))));
        pedido.id = QString::number(positiveNumber(QStringLiteral("<cupom>"), arguments.positional.takeFirst()));
        pedido.fita = arguments.option(QStringLiteral("--fita")).value_or(QString());
        for (const char* opcao : {"justificativa", "usuario", "emails"})
            if (const auto valor = arguments.option(QStringLiteral("--") + QLatin1String(opcao)))
                pedido.opcoes << QLatin1String(opcao) + u'=' + QString(*valor).replace(u'\n', u' ');
        if (pedido.operacao == u"cancelar" && !pedido.opcoes.join(u'\n').contains(QStringLiteral("justificativa=")))
            throw UsageError(QStringLiteral("edoc pdv cancelar: dê a justificativa: --justificativa \"texto\""));
        return pedido;
    }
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
    const QString fita =
        pedido.fita.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(pedido.fita));
    LoadedHost host(common, out);
    if (pedido.operacao != u"enviar") {
        const auto operacao =
            host.library.exportFunction<std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t>(
                QStringLiteral("ex_edoc_pdv_operacao"));
        const int code = onTerminal(out, [&] {
            const QByteArray nome = pedido.operacao.toUtf8();
            const QByteArray id = pedido.id.toUtf8();
            const QByteArray caminho = fita.toUtf8();
            const QByteArray opcoes = pedido.opcoes.join(u'\n').toUtf8();
            int feito = 0;
            operacao(reinterpret_cast<std::intptr_t>(nome.constData()), reinterpret_cast<std::intptr_t>(id.constData()),
                     reinterpret_cast<std::intptr_t>(caminho.constData()),
                     reinterpret_cast<std::intptr_t>(opcoes.constData()), reinterpret_cast<std::intptr_t>(&feito));
            out << "Cupom " << pedido.id << ", " << pedido.operacao << (feito ? ": concluído" : ": não concluído")
                << (fita.isEmpty() ? QString() : QStringLiteral("; fita em ") + fita) << '\n';
            return feito ? 0 : 1;
        });
        host.library.LibExit();
        return code;
    }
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
        return emitido ? 0 : 1;
    });
    host.library.LibExit();
    return code;
}

}  // namespace

int runEdoc(const EdocPedido& pedido, const CommonOptions& common, QTextStream& out)
{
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
