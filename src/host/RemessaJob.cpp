/*
 * Sends one payment batch through the bank's export and judges the outcome from the database,
 * since the export returns nothing. parseRemessa builds the request, runRemessa loads the library
 * and resolves the export, and executaRemessa checks the user's right, the batch, its bank and its
 * folder before the writer runs. The writer receives the addresses of the form variable and of a
 * dialog. Afterwards the batch's situation is read again and decides between codes 0 and 2. The
 * rejection log carries the reasons from the writer to the report, so it is emptied before the run
 * and listed after it.
 */
#include "host/RemessaJob.h"

#include <QDir>
#include <QFileInfo>

#include "host/LoadedHost.h"
#include "host/TerminalResponder.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Errors.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Query.h"

namespace zelva::host {
namespace {

// A column of the batch's row; empty when there is no such batch.
QString doLote(int lote, const QString& coluna)
{
    // The column name is joined into the SQL because a bind variable can stand for a value but not
    // for an identifier; callers here pass fixed names. The batch number is bound.
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 3613*/ ") + coluna + QStringLiteral(" FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).SetAsInteger(lote);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(coluna).AsString();
}

// Queries the table afresh at each call, so executaRemessa sees what the writer changed and not
// what the form's open query fetched before the run.
QString situacaoDoLote(int lote)
{
    return doLote(lote, QStringLiteral("SITUACAO"));
}

// What the rejection report shows, for a terminal that cannot show it: each
// item by its title or, for a transfer, which has no title, by its document
// and company; a row of neither is about the whole lote.
void listaRejeicoes(QTextStream& out)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 3613*/ L.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, L.CODIGO_FORNECEDOR,"));
    q.SQL.Add(QStringLiteral("       F.RAZAO_SOCIAL, L.DOCUMENTO, L.OBSERVACAO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.LOG_REMESSA_PAGFOR L, ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F"));
    // The (+) marks are Oracle outer joins: a log row without a title still comes back, with the
    // joined columns null. With plain joins, rejected transfers and whole-batch messages would
    // drop out of the list.
    q.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR(+) = L.SEQUENCIAL_TITULO_PAGAR"));
    // The supplier is reached through the title, not through the log's own code, so a row without
    // a title has no name to show and the transfer branch prints the code alone.
    q.SQL.Add(QStringLiteral("   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString titulo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
        const QString documento = q.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        const QString codigo = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString();
        out << "Rejeitado: ";
        // A key is missing when it is empty or "0". Title "0" with code "12" is listed as a
        // transfer of "empresa 12"; title "0" with an empty code is about the whole batch.
        const auto vazio = [](const QString& chave) { return chave.isEmpty() || chave == QLatin1String("0"); };
        if (vazio(titulo) && vazio(codigo)) {
            out << "o lote";
        } else if (vazio(titulo)) {
            out << "transferência";
            if (!documento.isEmpty())
                out << ' ' << documento;
            out << ", empresa " << codigo;
        } else {
            out << "título " << titulo;
            if (const QString numero = q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(); !numero.isEmpty())
                out << " (" << numero << ')';
            out << ", fornecedor " << codigo;
            if (const QString nome = q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(); !nome.isEmpty())
                out << " (" << nome << ')';
        }
        out << ": " << q.FieldByName(QStringLiteral("OBSERVACAO")).AsString() << '\n';
    }
}

// The folder the run writes to, made absolute so the messages say where the
// file is. The account's stored folder is created when missing (a new
// installation has none yet); a folder given for the run must exist: a
// mistyped one would otherwise receive the file where no one looks for it.
QString preparaPasta(const QString& pasta, bool dadaNaLinhaDeComando)
{
    // Leaves before the path is made absolute: a blank setting would otherwise turn into a path
    // based on the current folder and no longer look unset.
    if (pasta.trimmed().isEmpty())
        return pasta;  // the writer says the folder is not set
    // cleanPath resolves ".." and drops a trailing slash, so one is added back. With /srv as the
    // current folder, "saida/../envio/" becomes "/srv/envio/".
    const QString absoluta = QDir::cleanPath(QDir::current().absoluteFilePath(pasta)) + QLatin1Char('/');
    if (dadaNaLinhaDeComando) {
        // isDir is false for a plain file as well as for a missing path, so both stop here.
        if (!QFileInfo(absoluta).isDir())
            throw Exception(QStringLiteral("A pasta de remessa ") + absoluta
                            + QStringLiteral(" não existe: crie-a ou dê outra em --dir. Nenhum arquivo foi gerado."));
    } else if (!QDir().mkpath(absoluta)) {
        // mkpath also succeeds when the folder already exists, so this is reached only when it
        // cannot be made.
        throw Exception(QStringLiteral("Não foi possível criar a pasta de remessa ") + absoluta);
    }
    return absoluta;
}

}  // namespace

QString exportRemessa(const QString& banco)
{
    // The lookup and the list in the error message use the same registry, so the message names the
    // keys of the registered writers.
    const auto writer = ExportRegistry::instance().find(ExportKind::PaymentWriter, banco);
    if (!writer)
        throw UsageError(QStringLiteral("remessa: banco desconhecido: ") + banco + QStringLiteral(" (use um de: ")
                         + ExportRegistry::instance().keys(ExportKind::PaymentWriter).join(QStringLiteral(", "))
                         + QLatin1Char(')'));
    return writer->name;
}

QString preparaPastaRemessa(TF_Enviar_Pagamento_Banco& form, const std::optional<QString>& diretorio)
{
    const QString guardada = form.Q_Parametro.FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).AsString();
    const QString preparada = preparaPasta(diretorio ? *diretorio : guardada, diretorio.has_value());
    // The row changes only when the text differs: a stored "/srv/remessa/" stays, while
    // "/srv/remessa" gains its slash and is replaced, so the form's row agrees with the folder
    // printed.
    if (preparada != guardada)
        form.SubstituiDiretorioRemessa(preparada);
    return preparada;
}

void enviaRemessa(TF_Enviar_Pagamento_Banco& form, const ExportRemessa& exportacao)
{
    // Must come before the export runs, or rows left by an earlier run would be listed as
    // rejections of this one.
    form.LimpaLogRemessa();
    TF_Enviar_Pagamento_Banco_Senha senha;
    // The export wants the address of a variable that holds the form pointer, one level more than
    // for the dialog, which goes by its own address. Both this variable and the dialog are locals,
    // so the addresses are valid only during the call.
    TF_Enviar_Pagamento_Banco* variavel = &form;
    try {
        exportacao(reinterpret_cast<std::intptr_t>(&variavel), reinterpret_cast<std::intptr_t>(&senha));
    } catch (const EAbort&) {
        // The run ended without a word of its own beyond what it showed.
    }
}

// The bank is resolved first just for its check: an unknown name raises UsageError before the form
// is built. The return value is not needed, as the caller already passes the export itself.
int executaRemessa(const RemessaPedido& pedido, const ExportRemessa& exportacao, QTextStream& out)
{
    (void)exportRemessa(pedido.banco);
    TF_Enviar_Pagamento_Banco form;
    if (const QString motivo = form.MotivoSemDireitoEnvio(); !motivo.isEmpty())
        throw Exception(motivo);
    // A false result does not tell a missing batch from one in another situation, so the table is
    // asked again. Batch 5 in situation E gives "não está aguardando envio (situação E: já
    // enviado)".
    if (!form.SelecionaPagamento(pedido.lote)) {
        const QString situacao = situacaoDoLote(pedido.lote);
        if (situacao.isEmpty())
            throw Exception(QStringLiteral("O lote de pagamento ") + QString::number(pedido.lote) + QStringLiteral(" não existe."));
        throw Exception(QStringLiteral("O lote de pagamento ") + QString::number(pedido.lote)
                        + QStringLiteral(" não está aguardando envio (situação ") + situacao
                        + (situacao == QLatin1String("E") ? QStringLiteral(": já enviado") : QString())
                        + QStringLiteral(")."));
    }
    // Bank and layout come from the batch's own row; the name typed on the command line is then
    // compared with the writers registered for that pair.
    const int codigoBanco = form.Q_Pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    const QString leiaute = form.Q_Pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    const QStringList aceitos = ExportRegistry::instance().writersFor(codigoBanco, leiaute);
    if (!aceitos.contains(pedido.banco))
        throw Exception(QStringLiteral("O lote de pagamento ") + QString::number(pedido.lote) + QStringLiteral(" é do banco ")
                        + QString::number(codigoBanco) + QStringLiteral(" (") + leiaute + QStringLiteral("): ")
                        + (aceitos.isEmpty() ? QStringLiteral("nenhum gerador de remessa o aceita.")
                                             : QStringLiteral("use zelva-host remessa ") + aceitos.join(QStringLiteral(" ou ")) + QLatin1Char('.')));
    // Has to precede the folder step, which reads the stored directory from this row.
    if (form.Q_Parametro.IsEmpty())
        throw Exception(QStringLiteral("A conta do lote de pagamento ") + QString::number(pedido.lote)
                        + QStringLiteral(" não tem parâmetros de pagamento eletrônico."));

    const QString pasta = preparaPastaRemessa(form, pedido.diretorio);
    out << "Lote " << pedido.lote << ", banco " << codigoBanco << " (" << leiaute << "), pasta " << pasta << '\n';
    // Flushed so that this line is out before anything the writer's messages print.
    out.flush();

    enviaRemessa(form, exportacao);
    // Situation E in the table is the sole sign of success. A run ended by EAbort, which
    // enviaRemessa absorbs, therefore goes on to the listing below.
    if (situacaoDoLote(pedido.lote) == QLatin1String("E")) {
        out << "Lote " << pedido.lote << " marcado como enviado (arquivo " << doLote(pedido.lote, QStringLiteral("NOME_ARQUIVO")) << ").\n";
        return 0;
    }
    // The log may be empty, as after a cancelled file choice; then just the closing line is
    // printed.
    listaRejeicoes(out);
    out << "Lote " << pedido.lote << " não foi marcado como enviado.\n";
    return 2;
}

RemessaPedido parseRemessa(CommandArguments& arguments)
{
    if (arguments.positional.size() != 1)
        throw UsageError(QStringLiteral("remessa: dê o banco e o lote, por exemplo: remessa cnab240 --lote 5"));
    RemessaPedido pedido;
    pedido.banco = arguments.positional.takeFirst();
    const std::optional<QString> lote = arguments.option(QStringLiteral("--lote"));
    if (!lote)
        throw UsageError(QStringLiteral("remessa: falta --lote N (o número do lote de pagamento)"));
    pedido.lote = positiveNumber(QStringLiteral("--lote"), *lote);
    pedido.diretorio = arguments.option(QStringLiteral("--dir"));
    // An empty --dir is refused here because preparaPasta would return it unchanged, as it does
    // for an account with no folder set.
    if (pedido.diretorio && pedido.diretorio->trimmed().isEmpty())
        throw UsageError(QStringLiteral("remessa: --dir foi dado com valor vazio"));
    return pedido;
}

int runRemessa(const RemessaPedido& pedido, const CommonOptions& common, QTextStream& out)
{
    LoadedHost host(common, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t, std::intptr_t>(exportRemessa(pedido.banco));
    const int code = onTerminal(out, [&] { return executaRemessa(pedido, exportacao, out); });
    // Called once the job is over: the form is local to executaRemessa and is already destroyed by
    // then.
    host.library.LibExit();
    return code;
}

}  // namespace zelva::host
