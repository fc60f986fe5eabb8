/*
 * Has the library's reader process a bank return file and prints the result as text. runRetorno
 * resolves the export and calls executaRetorno, which fills the form, runs the reader through
 * leRetorno and, unless it was aborted, prints what formataRetorno makes of the form. Host and
 * reader exchange their data through the form: bank and file go in by its edit fields, and the
 * rows, confirmation kind and button state are read back from it. The database is passed
 * separately, for looking up the occurrence descriptions.
 */
#include "host/RetornoJob.h"

#include <array>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "host/LoadedHost.h"
#include "host/TerminalResponder.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Query.h"

namespace zelva::host {

QString exportRetorno(const QString& banco)
{
    const auto reader = ExportRegistry::instance().find(ExportKind::ReturnReader, banco);
    if (!reader)
        throw UsageError(QStringLiteral("retorno: banco desconhecido \"") + banco + QStringLiteral("\"; use um de: ")
                         + ExportRegistry::instance().keys(ExportKind::ReturnReader).join(QStringLiteral(", ")));
    return reader->name;
}

namespace {

// The columns shown of a row, in this order; empty ones are left out.
constexpr std::array kColunas{"ID",          "SITUACAO",        "TIPO",           "FORNECEDOR",
                              "CGC",         "CAMPO_TOTAL",     "NUMERO_PAGAMENTO", "NUMERO_TITULO",
                              "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO",
                              "FORMA_PAGAMENTO", "AGENDAMENTO",  "PROCESSAR",      "ID_TITULO_PAGAR_MODALIDADE"};
// Kept apart from kColunas because each filled code gets its own line with a description, under
// its row.
constexpr std::array kOcorrencias{"IR1", "IR2", "IR3", "IR4", "IR5"};

}  // namespace

QString formataRetorno(TF_Processar_Retorno& form, TDatabase& database)
{
    QString out;
    out += QStringLiteral("Confirmação: ") + form.Label8->text() + QStringLiteral(" (TipoConfirmacao ")
           + QString::number(form.TipoConfirmacao) + QStringLiteral(")\n");
    out += QStringLiteral("Processa Retorno: ")
           + (form.b_processa->isEnabled() ? QStringLiteral("habilitado") : QStringLiteral("desabilitado")) + u'\n';
    TQuery& q = form.Q_Retorno;
    // A query the reader did not leave open counts as 0 rows, and the function returns before the
    // loop, which needs an open one.
    out += QStringLiteral("Linhas: ") + QString::number(q.Active() ? q.RecordCount() : 0) + u'\n';
    if (!q.Active())
        return out;

    // One query serves the whole loop; its text stays fixed and the two parameters change with
    // each code.
    TQuery ocorrencia(database);
    ocorrencia.SQL.Add(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.OCORRENCIA_RETORNO"));
    ocorrencia.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND DIGITO_BANCARIO = :DIGITO_BANCARIO"));
    // The loop moves the cursor of the form's own query, so the position is kept here and restored
    // at the end.
    const int atual = q.RecNo();
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList celulas;
        for (const char* coluna : kColunas) {
            // Amounts as the screen's grid shows them ("1.500,75"); codes and numbers as they are.
            const TField& campo = q.FieldByName(QLatin1String(coluna));
            const QString valor = campo.DisplayFormat().isEmpty() ? campo.AsString() : campo.DisplayText();
            if (!valor.isEmpty())
                celulas << QLatin1String(coluna) + QStringLiteral(": ") + valor;
        }
        out += celulas.join(QStringLiteral(" | ")) + u'\n';
        TField& banco = q.FieldByName(QStringLiteral("CODIGO_BANCO"));
        for (const char* coluna : kOcorrencias) {
            const QString codigo = q.FieldByName(QLatin1String(coluna)).AsString();
            if (codigo.isEmpty())
                continue;
            // This text stands both when the row has no bank and when the table lacks the code, so
            // the code itself is still shown: "IR1 BD: (sem descrição)".
            QString descricao = QStringLiteral("(sem descrição)");
            if (!banco.IsNull()) {
                // Closed before the parameters change, so that Open runs the query again for this
                // code and not on the previous result.
                ocorrencia.Close();
                ocorrencia.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(banco.AsLargeInt());
                ocorrencia.ParamByName(QStringLiteral("DIGITO_BANCARIO")).SetAsString(codigo);
                ocorrencia.Open();
                if (!ocorrencia.IsEmpty())
                    descricao = ocorrencia.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            }
            out += QStringLiteral("    ") + QLatin1String(coluna) + u' ' + codigo + QStringLiteral(": ") + descricao + u'\n';
        }
    }
    // A position of 0 or less is no row to go back to, as with an empty result, so the cursor is
    // left alone.
    if (atual > 0)
        q.SetRecNo(atual);
    return out;
}

bool leRetorno(TF_Processar_Retorno& form, const ExportRetorno& exportacao)
{
    TF_Processar_Retorno* variavel = &form;
    try {
        exportacao(reinterpret_cast<std::intptr_t>(&variavel));
    } catch (const EAbort&) {
        // EAbort alone becomes false; other exceptions pass through to the caller.
        return false;
    }
    return true;
}

int executaRetorno(const QString& banco, const QString& arquivo, const ExportRetorno& exportacao, TDatabase& database,
                   QTextStream& out)
{
    TF_Processar_Retorno form;
    form.edtBanco->setText(banco);
    // Made absolute so that the reader does not depend on the current folder and the line printed
    // below shows exactly which file was meant.
    form.Edit2->setText(QFileInfo(arquivo).absoluteFilePath());
    out << "Arquivo: " << form.Edit2->text() << '\n';
    out.flush();
    // After an abort no report is printed, since it would describe a reading that did not finish.
    if (!leRetorno(form, exportacao)) {
        out << "Leitura interrompida.\n";
        return 2;
    }
    out << formataRetorno(form, database);
    return 0;
}

RetornoPedido parseRetorno(CommandArguments& arguments)
{
    // Checked before the two takeFirst calls, which need a non-empty list. Order matters: "retorno
    // itau RETORNO.RET" gives banco "itau" and arquivo "RETORNO.RET".
    if (arguments.positional.size() != 2)
        throw UsageError(QStringLiteral("retorno: dê o banco e o arquivo de retorno, por exemplo: retorno itau RETORNO.RET"));
    RetornoPedido pedido;
    pedido.banco = arguments.positional.takeFirst();
    pedido.arquivo = arguments.positional.takeFirst();
    return pedido;
}

int runRetorno(const RetornoPedido& pedido, const CommonOptions& common, QTextStream& out)
{
    LoadedHost host(common, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t>(exportRetorno(pedido.banco));
    // The descriptions are read on the host session's database, so the job must end while host is
    // still alive.
    const int code = onTerminal(out, [&] {
        return executaRetorno(pedido.banco, pedido.arquivo, exportacao, host.session.database(), out);
    });
    // By now executaRetorno has returned and its form is gone, so the library is closed with no
    // form of this job left.
    host.library.LibExit();
    return code;
}

}  // namespace zelva::host
