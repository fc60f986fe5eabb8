/*
 * Runs the library's boleto generation on the titles given and reports what it changed. Parsing
 * turns the options into a list of title numbers, an operation and a flag. The run reads the
 * boleto ids before and after the export and counts the difference, then prints each title's
 * fields and the path of the merged PDF. The ids have to be read first, or rows from earlier runs
 * could not be told from new ones.
 */
#include "host/GerarBoletosJob.h"

#include <cstdint>

#include <QSet>
#include <QStringList>

#include "host/LoadedHost.h"
#include "host/TerminalResponder.h"
#include "platform/database/Query.h"
#include "platform/shell/FileOpener.h"

namespace zelva::host {
namespace {

// The boletos the titles have, by their ids: what a run wrote is what is
// there after it and was not before, whatever numbers the sequence gave.
QSet<qint64> boletosDos(const QStringList& titulos)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT ID_TITULO_RECEBER_BOLETO FROM ZELVA_FIN.TITULO_RECEBER_BOLETO"));
    // The list goes into the statement as text because its length varies. The caller builds it
    // from ints, so it holds digits alone, and parsing has refused an empty list, which would give
    // the invalid "IN ()".
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER IN (") + titulos.join(QStringLiteral(", ")) + u')');
    q.Open();
    QSet<qint64> ids;
    for (q.First(); !q.Eof(); q.Next())
        ids.insert(q.Fields(0).AsLargeInt());
    return ids;
}

// Prints one line per title, in the order asked for. The statement is written once and run again
// with a new :TITULO for each; the subquery takes the highest boleto id, so a title with several
// boletos still gives one row.
void mostraTitulos(const std::vector<int>& titulos, QTextStream& out)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.LINHA_DIGITAVEL_BOLETO,"));
    q.SQL.Add(QStringLiteral("       (SELECT MAX(B.ID_TITULO_RECEBER_BOLETO) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO B"));
    q.SQL.Add(QStringLiteral("         WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) ID_BOLETO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    for (const int titulo : titulos) {
        // The result of the previous title is closed before the parameter changes and the query
        // opens again.
        q.Close();
        q.ParamByName(QStringLiteral("TITULO")).SetAsInteger(titulo);
        q.Open();
        out << "Título " << titulo;
        if (q.IsEmpty()) {
            out << ": não existe\n";
            continue;
        }
        const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); };
        out << " (" << campo("NUMERO_TITULO") << "): nosso número " << campo("NUMERO_TITULO_BANCO") << ", linha "
            << campo("LINHA_DIGITAVEL_BOLETO") << ", boleto " << campo("ID_BOLETO") << '\n';
    }
}

}  // namespace

GerarBoletosPedido parseGerarBoletos(CommandArguments& arguments)
{
    if (!arguments.positional.isEmpty())
        throw UsageError(QStringLiteral("gerar-boletos: dê os títulos com --titulos, por exemplo: gerar-boletos "
                                        "--titulos 9001,9002 --operacao I"));
    GerarBoletosPedido pedido;
    const auto titulos = arguments.option(QStringLiteral("--titulos"));
    if (!titulos)
        throw UsageError(QStringLiteral("gerar-boletos: dê os títulos com --titulos K,K"));
    for (const QString& parte : titulos->split(u',', Qt::SkipEmptyParts))
        pedido.titulos.push_back(positiveNumber(QStringLiteral("--titulos"), parte.trimmed()));
    if (pedido.titulos.empty())
        throw UsageError(QStringLiteral("gerar-boletos: --titulos sem nenhum número"));
    if (const auto operacao = arguments.option(QStringLiteral("--operacao"))) {
        // Case and outer spaces don't matter: " v " becomes "V". Without the option the struct's
        // default "I" stands. The error message quotes the text as it was typed.
        pedido.operacao = operacao->trimmed().toUpper();
        if (pedido.operacao != QLatin1String("I") && pedido.operacao != QLatin1String("N")
            && pedido.operacao != QLatin1String("V"))
            throw UsageError(QStringLiteral("gerar-boletos: --operacao é I (imprimir), N (enviar) ou V (visualizar), não \"")
                             + *operacao + u'"');
    }
    pedido.regerar = arguments.option(QStringLiteral("--regerar")).has_value();
    return pedido;
}

int runGerarBoletos(const GerarBoletosPedido& pedido, const CommonOptions& common, QTextStream& out)
{
    QStringList titulos;
    for (const int titulo : pedido.titulos)
        titulos << QString::number(titulo);
    LoadedHost host(common, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                                                        std::intptr_t>(QStringLiteral("ex_gerar_boletos"));
    // The merged file is shown by its path: nothing is opened.
    RecordingFileOpener abertos;
    // Declared after abertos, so it is destroyed before the recorder it was given.
    FileOpenerScope escopo(abertos);
    const int code = onTerminal(out, [&] {
        const QSet<qint64> antes = boletosDos(titulos);
        const QByteArray listados = titulos.join(u',').toUtf8();
        const QByteArray operacao = pedido.operacao.toUtf8();
        // Room for the path the export writes back. It starts as zeros, so an export that writes
        // nothing leaves an empty text, shown below as no PDF.
        QByteArray juntado(4096, '\0');
        int resultado = 0;
        exportacao(reinterpret_cast<std::intptr_t>(listados.constData()), reinterpret_cast<std::intptr_t>(operacao.constData()),
                   pedido.regerar ? 1 : 0, reinterpret_cast<std::intptr_t>(juntado.data()),
                   reinterpret_cast<std::intptr_t>(&resultado));
        mostraTitulos(pedido.titulos, out);
        // A set difference: with ids 10 and 11 before and 10, 11 and 12 after, one boleto was
        // written. Rows that were updated in place keep their ids and are not counted.
        out << "Boletos gravados nesta geração: " << (boletosDos(titulos) - antes).size() << '\n';
        // Reading from constData stops at the first zero byte; converting the whole array would
        // carry the padding along.
        const QString arquivo = QString::fromUtf8(juntado.constData());
        if (arquivo.isEmpty())
            out << "Nenhum PDF juntado\n";
        else
            out << "PDF juntado: " << arquivo << '\n';
        return resultado ? 0 : 1;
    });
    host.library.LibExit();
    return code;
}

}  // namespace zelva::host
