#include "host/RemessaJob.h"

#include <QDir>
#include <QFileInfo>

#include "host/CommandLine.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::host {
namespace {

// A column of the batch's row; empty when there is no such batch.
QString doLote(int lote, const QString& coluna)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 3613*/ ") + coluna + QStringLiteral(" FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).SetAsInteger(lote);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(coluna).AsString();
}

QString situacaoDoLote(int lote)
{
    return doLote(lote, QStringLiteral("SITUACAO"));
}

// What the rejection report shows, for a terminal that cannot show it.
void listaRejeicoes(QTextStream& out)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 3613*/ L.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, L.CODIGO_FORNECEDOR,"));
    q.SQL.Add(QStringLiteral("       F.RAZAO_SOCIAL, L.OBSERVACAO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.LOG_REMESSA_PAGFOR L, ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F"));
    q.SQL.Add(QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR(+) = L.SEQUENCIAL_TITULO_PAGAR"));
    q.SQL.Add(QStringLiteral("   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        out << "Rejeitado: título " << q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
        if (const QString numero = q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(); !numero.isEmpty())
            out << " (" << numero << ')';
        out << ", fornecedor " << q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString();
        if (const QString nome = q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(); !nome.isEmpty())
            out << " (" << nome << ')';
        out << ": " << q.FieldByName(QStringLiteral("OBSERVACAO")).AsString() << '\n';
    }
}

// The folder the run writes to, made absolute so the messages say where the
// file is, and created: a new installation has none yet.
QString preparaPasta(const QString& pasta)
{
    if (pasta.trimmed().isEmpty())
        return pasta;  // the writer says the folder is not set
    const QString absoluta = QDir::cleanPath(QDir::current().absoluteFilePath(pasta)) + QLatin1Char('/');
    if (!QDir().mkpath(absoluta))
        throw Exception(QStringLiteral("Não foi possível criar a pasta de remessa ") + absoluta);
    return absoluta;
}

}  // namespace

const QStringList& bancosRemessa()
{
    static const QStringList bancos{QStringLiteral("bradesco"), QStringLiteral("bradesco_v2"),
                                    QStringLiteral("safra"),    QStringLiteral("bradescocnab240"),
                                    QStringLiteral("cnab240"),  QStringLiteral("brasil"),
                                    QStringLiteral("citibank"), QStringLiteral("hsbc"),
                                    QStringLiteral("itau"),     QStringLiteral("real"),
                                    QStringLiteral("unibanco"), QStringLiteral("santander")};
    return bancos;
}

QString exportRemessa(const QString& banco)
{
    if (!bancosRemessa().contains(banco))
        throw UsageError(QStringLiteral("remessa: banco desconhecido: ") + banco + QStringLiteral(" (use um de: ")
                         + bancosRemessa().join(QStringLiteral(", ")) + QLatin1Char(')'));
    return QStringLiteral("ex_gera_pagamento_eletronico_") + banco;
}

QStringList bancosDoLeiaute(int codigoBanco, const QString& leiaute)
{
    QStringList bancos;
    switch (codigoBanco) {
    case 237:
        if (leiaute == QLatin1String("CNAB 500"))
            bancos << QStringLiteral("bradesco") << QStringLiteral("bradesco_v2");
        else if (leiaute == QLatin1String("CNAB 240"))
            bancos << QStringLiteral("bradescocnab240");
        break;
    case 422: bancos << QStringLiteral("safra"); break;
    case 1: bancos << QStringLiteral("brasil"); break;
    case 745: bancos << QStringLiteral("citibank"); break;
    case 399: bancos << QStringLiteral("hsbc"); break;
    case 341: bancos << QStringLiteral("itau"); break;
    case 356: bancos << QStringLiteral("real"); break;
    case 409: bancos << QStringLiteral("unibanco"); break;
    case 33: bancos << QStringLiteral("santander"); break;
    default: break;
    }
    if (leiaute == QLatin1String("CNAB 240"))
        bancos << QStringLiteral("cnab240");
    return bancos;
}

TModalResult TerminalResponder::answer(const DialogRequest& request)
{
    switch (request.kind) {
    case DialogRequest::ModalForm:
    case DialogRequest::ModelessForm:
        m_out << "Formulário: " << (request.caption.isEmpty() ? request.formName : request.caption) << '\n';
        m_out.flush();
        return request.kind == DialogRequest::ModalForm ? mrOk : mrNone;
    case DialogRequest::FileChoice: {
        m_out << "Outro nome de arquivo (linha vazia cancela) [" << request.fileName << "]: ";
        m_out.flush();
        const QString linha = m_in.readLine().trimmed();
        if (linha.isEmpty()) {
            m_out << "(cancelado)\n";
            return mrCancel;
        }
        if (request.chosenFile)
            *request.chosenFile = linha;
        return mrOk;
    }
    case DialogRequest::Message:
        break;
    }
    m_out << "Mensagem: " << QString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
    m_out.flush();
    if (request.buttons.Empty() || request.buttons.Contains(mbOK))
        return mrOk;
    return request.buttons.Contains(mbYes) ? mrYes : mrOk;
}

QString preparaPastaRemessa(TF_Enviar_Pagamento_Banco& form, const std::optional<QString>& diretorio)
{
    const QString guardada = form.Q_Parametro.FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).AsString();
    const QString preparada = preparaPasta(diretorio ? *diretorio : guardada);
    if (preparada != guardada)
        form.SubstituiDiretorioRemessa(preparada);
    return preparada;
}

void enviaRemessa(TF_Enviar_Pagamento_Banco& form, const ExportRemessa& exportacao)
{
    form.LimpaLogRemessa();
    TF_Enviar_Pagamento_Banco_Senha senha;
    TF_Enviar_Pagamento_Banco* variavel = &form;
    try {
        exportacao(reinterpret_cast<std::intptr_t>(&variavel), reinterpret_cast<std::intptr_t>(&senha));
    } catch (const EAbort&) {
        // The run ended without a word of its own beyond what it showed.
    }
}

int executaRemessa(const RemessaPedido& pedido, const ExportRemessa& exportacao, QTextStream& out)
{
    (void)exportRemessa(pedido.banco);
    TF_Enviar_Pagamento_Banco form;
    if (!form.SelecionaPagamento(pedido.lote)) {
        const QString situacao = situacaoDoLote(pedido.lote);
        if (situacao.isEmpty())
            throw Exception(QStringLiteral("O lote de pagamento ") + QString::number(pedido.lote) + QStringLiteral(" não existe."));
        throw Exception(QStringLiteral("O lote de pagamento ") + QString::number(pedido.lote)
                        + QStringLiteral(" não está aguardando envio (situação ") + situacao
                        + (situacao == QLatin1String("E") ? QStringLiteral(": já enviado") : QString())
                        + QStringLiteral(")."));
    }
    const int codigoBanco = form.Q_Pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    const QString leiaute = form.Q_Pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    const QStringList aceitos = bancosDoLeiaute(codigoBanco, leiaute);
    if (!aceitos.contains(pedido.banco))
        throw Exception(QStringLiteral("O lote de pagamento ") + QString::number(pedido.lote) + QStringLiteral(" é do banco ")
                        + QString::number(codigoBanco) + QStringLiteral(" (") + leiaute + QStringLiteral("): ")
                        + (aceitos.isEmpty() ? QStringLiteral("nenhum gerador de remessa o aceita.")
                                             : QStringLiteral("use zelva-host remessa ") + aceitos.join(QStringLiteral(" ou ")) + QLatin1Char('.')));
    if (form.Q_Parametro.IsEmpty())
        throw Exception(QStringLiteral("A conta do lote de pagamento ") + QString::number(pedido.lote)
                        + QStringLiteral(" não tem parâmetros de pagamento eletrônico."));

    const QString pasta = preparaPastaRemessa(form, pedido.diretorio);
    out << "Lote " << pedido.lote << ", banco " << codigoBanco << " (" << leiaute << "), pasta " << pasta << '\n';
    out.flush();

    enviaRemessa(form, exportacao);
    if (situacaoDoLote(pedido.lote) == QLatin1String("E")) {
        out << "Lote " << pedido.lote << " marcado como enviado (arquivo " << doLote(pedido.lote, QStringLiteral("NOME_ARQUIVO")) << ").\n";
        return 0;
    }
    listaRejeicoes(out);
    out << "Lote " << pedido.lote << " não foi marcado como enviado.\n";
    return 2;
}

}  // namespace zelva::host
