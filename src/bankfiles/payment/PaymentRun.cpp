#include "bankfiles/payment/PaymentRun.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QSysInfo>

#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "frame/layout/RecordKind.h"
#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/payment/RejectionLog.h"
#include "bankfiles/payment/U_Relatorio_Log_Remessa_Pagfor.h"
#include "bankfiles/payment/ValidaArquivoRemessa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// The file is created with the letters a-z of its name in upper case, as the
// banks' transfer programs have always received it. Only the name: the
// directory is used as it is stored, since on a case-sensitive file system
// an upper-cased directory would be another directory.
QString caminhoCriado(const QString& caminho)
{
    QString criado = caminho;
    const qsizetype inicioNome = criado.lastIndexOf(u'/') + 1;
    for (qsizetype i = inicioNome; i < criado.size(); ++i) {
        const char16_t c = criado[i].unicode();
        if (c >= u'a' && c <= u'z')
            criado[i] = QChar(char16_t(c - u'a' + u'A'));
    }
    return criado;
}

// The chosen name without directory and without its last extension.
QString nomePuro(const QString& caminho)
{
    return QFileInfo(caminho).completeBaseName();
}

bool validaDocumento()
{
    const QVariant valor = PegaConfiguracao(QStringLiteral("validar_cnpj_cpf"));
    if (!valor.isValid() || valor.isNull())
        return false;
    bool ok = false;
    const double numero = valor.toString().trimmed().toDouble(&ok);
    return ok && numero == 1;
}

// Who holds a claim, as the next run tells it: the session's user, its
// machine and process, and since when.
QString estaSessao(PaymentRunContext& ctx, TDatabase& db)
{
    return db.Session().userName() + QStringLiteral(" em ") + QSysInfo::machineHostName()
           + QStringLiteral(" (processo ") + QString::number(QCoreApplication::applicationPid())
           + QStringLiteral("), desde ") + FormatDateMask(ctx.DataServidor(), QStringLiteral("dd/mm/yyyy hh:nn"));
}

// While a run writes its batch the batch is 'G': claimed from 'A' by one
// conditional update, so that two runs of one batch at the same moment
// (two users, two windows) cannot both write a file and mark it sent. The
// update is the first statement of its transaction, so it takes the write
// lock before it reads the row: the second run waits, then finds the batch
// no longer 'A'. A run that ends without marking its batch sent gives it
// back.
// A run killed on the way (its process ended, its connection cut) gives
// nothing back: the claim names its session, and the run holds for as long
// as it lasts a session lock named after the batch, which goes with its
// session. The next run that gets that lock while the batch is 'G' knows
// the claim's session is gone and takes the batch over, saying so; while
// the first run lives, its lock refuses every other.
class ReservaLote {
public:
    ReservaLote(PaymentRunContext& ctx, double sequencial) : m_ctx(ctx), m_sequencial(sequencial)
    {
        TQuery reserva(QStringLiteral("Data_Base"));
        TDatabase& db = reserva.Database();
        std::optional<std::unique_ptr<db::SessionLock>> trava = db.Session().tryLock(
            QStringLiteral("ZELVA_FIN.PAGAMENTO_ELETRONICO ") + QString::number(qint64(sequencial)));
        if (trava && !*trava)
            recusa(true);
        if (trava)
            m_trava = std::move(*trava);
        const QString sessao = estaSessao(ctx, db);
        reserva.SQL.Add(m_ctx.ComMarca(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO")));
        reserva.SQL.Add(QStringLiteral("   SET SITUACAO = 'G', SESSAO_ENVIO = :sessao "));
        reserva.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
        reserva.SQL.Add(QStringLiteral("   AND SITUACAO = 'A'"));
        reserva.ParamByName(QStringLiteral("sessao")).SetAsString(sessao);
        reserva.ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(m_sequencial);
        if (executa(reserva) == 1)
            return;
        if (!m_trava)
            recusa(false);
        retoma(sessao);
    }
    ~ReservaLote()
    {
        if (m_enviado)
            return;
        try {
            TQuery devolve(QStringLiteral("Data_Base"));
            devolve.SQL.Add(m_ctx.ComMarca(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO")));
            devolve.SQL.Add(QStringLiteral("   SET SITUACAO = 'A' "));
            devolve.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
            devolve.SQL.Add(QStringLiteral("   AND SITUACAO = 'G'"));
            devolve.ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(m_sequencial);
            devolve.ExecSQL();
        } catch (const std::exception&) {
            // The run's own failure is what the user must hear; a batch left
            // 'G' is taken over by the next run, its session lock gone.
        }
    }
    ReservaLote(const ReservaLote&) = delete;
    ReservaLote& operator=(const ReservaLote&) = delete;

    // The batch was marked sent in the same transaction as its file's name.
    void Enviado() { m_enviado = true; }

private:
    static int executa(TQuery& q)
    {
        std::optional<TTransaction> tx;
        if (!q.Database().InTransaction())
            tx.emplace(q.Database());
        q.ExecSQL();
        if (tx)
            tx->Commit();
        return q.RowsAffected();
    }

    // Holding the batch's session lock, a 'G' left by another session is
    // one whose session is gone.
    void retoma(const QString& sessao)
    {
        TQuery antes(QStringLiteral("Data_Base"));
        antes.SQL.Add(m_ctx.ComMarca(QStringLiteral("SELECT SESSAO_ENVIO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO")));
        antes.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento AND SITUACAO = 'G'"));
        antes.ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(m_sequencial);
        antes.Open();
        if (antes.IsEmpty())
            recusa(false);
        const QString anterior = antes.FieldByName(QStringLiteral("SESSAO_ENVIO")).AsString();
        antes.Close();
        TQuery retomada(QStringLiteral("Data_Base"));
        retomada.SQL.Add(m_ctx.ComMarca(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO")));
        retomada.SQL.Add(QStringLiteral("   SET SESSAO_ENVIO = :sessao "));
        retomada.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
        retomada.SQL.Add(QStringLiteral("   AND SITUACAO = 'G'"));
        retomada.ParamByName(QStringLiteral("sessao")).SetAsString(sessao);
        retomada.ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(m_sequencial);
        if (executa(retomada) != 1)
            recusa(false);
        MessageDlg(lote() + QStringLiteral(" estava reservado por outro envio")
                       + (anterior.isEmpty() ? QString() : QStringLiteral(" (") + anterior + u')')
                       + QStringLiteral(", cuja sessão terminou sem concluí-lo: o lote foi retomado por esta sessão."),
                   mtInformation, {mbOK});
    }

    [[nodiscard]] QString lote() const
    {
        return QStringLiteral("O lote de pagamento ") + QString::number(qint64(m_sequencial));
    }

    // emOutraSessao: another live session holds the batch's lock.
    [[noreturn]] void recusa(bool emOutraSessao) const
    {
        TQuery situacao(QStringLiteral("Data_Base"));
        situacao.SQL.Add(m_ctx.ComMarca(
            QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO, SESSAO_ENVIO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO")));
        situacao.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
        situacao.ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(m_sequencial);
        situacao.Open();
        const QString estado =
            situacao.IsEmpty() ? QString() : situacao.FieldByName(QStringLiteral("SITUACAO")).AsString();
        QString mensagem;
        if (situacao.IsEmpty()) {
            mensagem = lote() + QStringLiteral(" não existe.");
        } else if (estado == QStringLiteral("E")) {
            mensagem = lote() + QStringLiteral(" já foi enviado (arquivo ")
                       + situacao.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString()
                       + QStringLiteral("). Nenhum arquivo foi gerado.");
        } else if (emOutraSessao || estado == QStringLiteral("G")) {
            const QString quem = estado == QStringLiteral("G")
                                     ? situacao.FieldByName(QStringLiteral("SESSAO_ENVIO")).AsString()
                                     : QString();
            mensagem = lote() + QStringLiteral(" está sendo enviado em outra sessão")
                       + (quem.isEmpty() ? QString() : QStringLiteral(" (") + quem + u')')
                       + QStringLiteral(". Nenhum arquivo foi gerado.");
        } else {
            mensagem = lote() + QStringLiteral(" não está aguardando envio. Nenhum arquivo foi gerado.");
        }
        situacao.Close();
        MessageDlg(mensagem, mtWarning, {mbOK});
        Abort();
    }

    PaymentRunContext& m_ctx;
    double m_sequencial;
    bool m_enviado = false;
    // Given up after the batch, when the run ends (members go after the
    // destructor's body).
    std::unique_ptr<db::SessionLock> m_trava;
};

}  // namespace

PaymentRunContext::PaymentRunContext(const PaymentWriter& writer_, TF_Enviar_Pagamento_Banco& F_,
                                     TF_Enviar_Pagamento_Banco_Senha& S_)
    : writer(writer_), F(F_), S(S_), estado(EstadoRemessa()), item(F_.Q_Arquivo), parametro(F_.Q_Parametro)
{
}

void PaymentRunContext::Rejeita(const QString& mensagem)
{
    GravaLogRemessa(mensagem, F.Q_Arquivo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(),
                    F.Q_Arquivo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
                    F.Q_Arquivo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed());
}

void PaymentRunContext::GravaLinha(const QString& registro) { estado.ArquivoRemessa.WriteLn(registro); }

QString PaymentRunContext::ComMarca(const QString& sql) const
{
    if (writer.tag.isEmpty())
        return sql;
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    while (i < sql.size() && !sql[i].isSpace())
        ++i;
    return sql.left(i) + u' ' + writer.tag + sql.mid(i);
}

TDateTime PaymentRunContext::DataServidor()
{
    if (!m_dataServidor)
        m_dataServidor = PegaDataServidor();
    return *m_dataServidor;
}

std::vector<int> PaymentRunContext::LinhasDoLote(const QString& modalidade, const QString& finalidadeDoc)
{
    TQuery& itens = F.Q_Arquivo;
    if (!m_linhasPorLote) {
        m_linhasPorLote.emplace();
        TField& modalidadeItem = itens.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"));
        TField& finalidadeItem = itens.FieldByName(QStringLiteral("FINALIDADE_DOC"));
        for (itens.First(); !itens.Eof(); itens.Next())
            (*m_linhasPorLote)[{modalidadeItem.AsString(), finalidadeItem.AsString()}].push_back(itens.RecNo());
    }
    // Empty text binds as null, which "=" matches in no row.
    if (modalidade.isEmpty())
        return {};
    const auto linhas = m_linhasPorLote->find({modalidade, finalidadeDoc});
    return linhas == m_linhasPorLote->end() ? std::vector<int>{} : linhas->second;
}

namespace {

// The rejection report, then the message that nothing was sent, then the
// silent abort: the batch is left as it was.
[[noreturn]] void cancelaEnvio(PaymentRunContext& ctx)
{
    ctx.estado.ErroRemessa = 1;
    try {
        MostraRelatorioLogRemessa(&ctx.F, ctx.F.Q_Pagamento);
    } catch (const std::exception&) {
        // The user still learns that nothing was sent.
    }
    MessageDlg(QStringLiteral("Envio do arquivo cancelado !"), mtInformation, {mbOK});
    Abort();
}

// The amount the file carries of the current item, in the cents it is
// written in: 0,001 is written 0,00, and an amount the type cannot hold
// would reach the file as another.
void verificaValor(PaymentRunContext& ctx, const TField& valorBruto)
{
    Currency valor;
    try {
        valor = valorBruto.AsCurrency();
    } catch (const EConvertError& e) {
        ctx.Rejeita(QStringLiteral("O valor do pagamento não é um valor válido: ") + e.Message());
        return;
    }
    // A file carries no sign: a payment of 0 or less would reach the bank
    // as some other amount, or as none.
    if (valor.cents() <= 0)
        ctx.Rejeita(QStringLiteral("O valor do pagamento deve ser maior que zero!"));
}

// The settled titles among those the batch's title items (TIPO 'D') pay, read
// before the pass a thousand keys to a statement: a statement and a read lock
// for each item would cost the pass more than all its checks.
std::set<double> titulosLiquidados(const PaymentRunContext& ctx, TQuery& itens)
{
    TField& tipo = itens.FieldByName(QStringLiteral("TIPO"));
    std::set<double> pagos;
    std::vector<QVariant> chaves;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const double titulo = itens.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();
        if (tipo.AsString() == QStringLiteral("D") && pagos.insert(titulo).second)
            chaves.emplace_back(titulo);
    }
    std::set<double> liquidados;
    TQuery liquidado(QStringLiteral("Data_Base"));
    LeComChaves(liquidado,
                ctx.ComMarca(QStringLiteral("select sequencial_titulo_pagar, codigo_fornecedor\n"
                                            "  from zelva_fin.titulo_pagar\n"
                                            "  where data_baixa is not null\n"
                                            "    and sequencial_titulo_pagar in (")),
                chaves, [&liquidados](TQuery& q) {
                    liquidados.insert(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat());
                });
    return liquidados;
}

// The checks of a title item (TIPO 'D') every writer makes: not settled, and
// the supplier's document when the installation validates documents.
void verificaTitulo(PaymentRunContext& ctx, const std::set<double>& liquidados, TQuery& fornecedor,
                    std::map<double, QString>& tiposPessoa, bool checaDocumento)
{
    TQuery& itens = ctx.F.Q_Arquivo;
    if (liquidados.count(itens.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat()) != 0)
        ctx.Rejeita(QStringLiteral("Título já está liquidado!"));
    if (!checaDocumento)
        return;
    const double codigo = itens.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
    auto tipo = tiposPessoa.find(codigo);
    if (tipo == tiposPessoa.end()) {
        fornecedor.Close();
        fornecedor.ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
        fornecedor.Open();
        tipo = tiposPessoa.emplace(codigo, fornecedor.FieldByName(QStringLiteral("tipo_pessoa")).AsString()).first;
        fornecedor.Close();
    }
    // Logged as stored, punctuation included, so the user finds it.
    const QString documento = itens.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString();
    if (tipo->second == QStringLiteral("F")) {
        ctx.S.CheckCPF1.CPF = documento;
        if (!ctx.S.CheckCPF1.Valid())
            ctx.Rejeita(QStringLiteral("CPF ") + documento + QStringLiteral(" está inválido!"));
    } else {
        ctx.S.CheckCGC1.CGC = documento;
        if (!ctx.S.CheckCGC1.Valid())
            ctx.Rejeita(QStringLiteral("CNPJ ") + documento + QStringLiteral(" está inválido!"));
    }
}

// What the whole file needs, logged without an item: the company's CNPJ,
// which every header carries and the bank checks.
void verificaEmpresa(PaymentRunContext& ctx)
{
    TQuery& parametro = ctx.F.Q_Parametro;
    if (!parametro.Active() || parametro.IsEmpty())
        return;
    const QString cnpj = parametro.FieldByName(QStringLiteral("CNPJ_EMPRESA")).AsString();
    if (ApenasNumeros(cnpj).isEmpty()) {
        GravaLogRemessa(QStringLiteral("O CNPJ da empresa não está preenchido no cadastro da empresa!"), 0, 0);
        return;
    }
    ctx.S.CheckCGC1.CGC = cnpj;
    if (!ctx.S.CheckCGC1.Valid())
        GravaLogRemessa(QStringLiteral("O CNPJ da empresa ") + cnpj
                            + QStringLiteral(" está inválido no cadastro da empresa!"),
                        0, 0);
}

}  // namespace

// Validation: every failing check of every item is logged, nothing stops
// early; then any row of the log, whichever run wrote it, refuses the run.
// False when an empty batch of a writer that writes nothing for one ends
// the run here.
bool ValidaLote(PaymentRunContext& ctx)
{
    const PaymentWriter& writer = ctx.writer;
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    if (writer.emptiesLogFirst) {
        TQuery apaga(QStringLiteral("Data_Base"));
        apaga.SQL.Add(ctx.ComMarca(QStringLiteral("DELETE ZELVA_FIN.LOG_REMESSA_PAGFOR")));
        apaga.ExecSQL();
    }

    TQuery& itens = F.Q_Arquivo;
    itens.Close();
    itens.SQL.Clear();
    itens.SQL.SetText(F.SQLArquivo);
    itens.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetAsFloat(F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsFloat());
    itens.ParamByName(QStringLiteral("DATA_PAGAMENTO"))
        .SetAsDateTime(F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime());
    itens.Open();
    ctx.estado.ErroRemessa = 0;
    // A dialog the host reuses still holds the last run's counts; the writers
    // that add to them would otherwise count two runs.
    ctx.estado.QuantidadeRegistrosDetalhe = 0;
    S.ValorTotalArquivo = {};
    S.ValorTotalPagamento = {};
    S.QuantidadeRegistrosControle = 0;
    S.QuantidadeRegistros = 0;

    if (writer.emptyBatch == PaymentWriter::NothingAtAll && itens.IsEmpty())
        return false;

    const bool checaDocumento = validaDocumento();
    const std::set<double> liquidados = titulosLiquidados(ctx, itens);
    TQuery fornecedor(QStringLiteral("Data_Base"));
    fornecedor.SQL.Add(ctx.ComMarca(QStringLiteral("select tipo_pessoa from zelva_mat.fornecedor")));
    fornecedor.SQL.Add(QStringLiteral(" where codigo_fornecedor = :codigo"));
    // A batch pays few suppliers many times; their kind does not change
    // during the pass.
    std::map<double, QString> tiposPessoa;

    // Found once for the pass: the items keep their columns while it reads them.
    const TField& tipo = itens.FieldByName(QStringLiteral("TIPO"));
    const TField& modalidade = itens.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"));
    const TField& valorBruto = itens.FieldByName(QStringLiteral("VALOR_BRUTO"));
    const TField* finalidadeDoc =
        writer.refusesEmptyFinalidadeDoc ? &itens.FieldByName(QStringLiteral("FINALIDADE_DOC")) : nullptr;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (tipo.AsString() == QStringLiteral("D")) {
            verificaTitulo(ctx, liquidados, fornecedor, tiposPessoa, checaDocumento);
            if (writer.checkTitleItem)
                writer.checkTitleItem(ctx);
        }
        if (modalidade.AsString().trimmed().isEmpty())
            ctx.Rejeita(writer.missingModalityText);
        verificaValor(ctx, valorBruto);
        if (finalidadeDoc && finalidadeDoc->AsString().trimmed().isEmpty())
            ctx.Rejeita(QStringLiteral("Finalidade do pagamento (FINALIDADE_DOC) não preenchida: "
                                       "o item ficaria fora do arquivo!"));
        for (const QString& rejeicao : remessa::RejeicoesDigitosFebraban(ctx.item))
            ctx.Rejeita(rejeicao);
        if (writer.checkEveryItem)
            writer.checkEveryItem(ctx);
    }

    if (writer.emptyBatch == PaymentWriter::WritesLayout && itens.IsEmpty())
        GravaLogRemessa(QStringLiteral("O lote de pagamento não tem itens: não há o que enviar ao banco!"), 0, 0);
    verificaEmpresa(ctx);

    TQuery log(QStringLiteral("Data_Base"));
    log.SQL.Add(ctx.ComMarca(QStringLiteral("select * from zelva_fin.log_remessa_pagfor")));
    log.Open();
    if (!log.IsEmpty())
        cancelaEnvio(ctx);
    return true;
}

// The file's name, PGddmmnn in the remittance folder, or another the user
// types while one of that name exists. Ends with the silent abort when the
// folder is not set and when the user cancels.
void NomeiaArquivo(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    F.Q_Remessa.Close();
    F.Q_Remessa.ParamByName(QStringLiteral("data"))
        .SetAsDateTime(F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime());
    F.Q_Remessa.Open();
    ctx.m_remessa = F.Q_Remessa.FieldByName(QStringLiteral("remessa")).AsString();

    // Today's day and month on the server's clock, the one the records'
    // dates of writing come from, while the number counts the files of the
    // batch's payment date.
    const QDate hoje = toQDate(ctx.DataServidor());
    ctx.m_nomeArquivoPuro = QStringLiteral("PG") + QStringLiteral("%1").arg(hoje.day(), 2, 10, QChar(u'0'))
                            + QStringLiteral("%1").arg(hoje.month(), 2, 10, QChar(u'0'))
                            + remessa::CompletaZerosEsquerdaSemAparar(ctx.m_remessa, 2);

    QString diretorio;
    if (F.Q_Parametro.Active() && !F.Q_Parametro.IsEmpty())
        diretorio = F.Q_Parametro.FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).AsString();
    if (diretorio.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"), mtError, {mbOK});
        Abort();
    }
    // Joined as stored: the directory carries its own closing separator.
    ctx.m_caminho = diretorio + ctx.m_nomeArquivoPuro + ctx.writer.extension;

    // The test runs on the path that is really created.
    while (QFileInfo::exists(caminhoCriado(ctx.m_caminho))) {
        MessageDlg(QStringLiteral("O arquivo ") + ctx.m_caminho
                       + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"),
                   mtWarning, {mbOK});
        ctx.S.OpenDialog1.FileName = ctx.m_caminho;
        if (!ctx.S.OpenDialog1.Execute())
            Abort();
        // A name typed alone belongs in the remittance folder, where the
        // bank's program takes the files from, not in the current one.
        ctx.m_caminho = ctx.S.OpenDialog1.FileName;
        if (QFileInfo(ctx.m_caminho).isRelative())
            ctx.m_caminho = diretorio + ctx.m_caminho;
        ctx.m_nomeArquivoPuro = nomePuro(ctx.m_caminho);
    }
}

// The records, held in memory and checked before any file exists. False
// when the check refused them (it showed its own messages). A record that
// refuses what an item gives it (a number longer than its field, an amount
// the type cannot hold) refuses the run as a rejected item does, naming it.
bool GravaArquivo(PaymentRunContext& ctx)
{
    RemittanceState& estado = ctx.estado;
    estado.ArquivoRemessa.Assign(caminhoCriado(ctx.m_caminho));
    estado.ArquivoRemessa.Rewrite();
    try {
        if (ctx.writer.writeRecords)
            ctx.writer.writeRecords(ctx);
    } catch (const layout::ELayoutError& e) {
        estado.ArquivoRemessa.Discard();
        GravaLogRemessa(e.Message(), 0, 0);
        cancelaEnvio(ctx);
    } catch (const EConvertError& e) {
        // The field names itself; the item is the one being written.
        estado.ArquivoRemessa.Discard();
        ctx.Rejeita(remessa::NomeItem(ctx.item) + QStringLiteral(": ") + e.Message());
        cancelaEnvio(ctx);
    } catch (...) {
        estado.ArquivoRemessa.Discard();
        throw;
    }
    ValidaArquivoRemessa(ctx.S, ctx.F);
    if (estado.ErroRemessa != 0) {
        estado.ArquivoRemessa.Discard();
        return false;
    }
    return true;
}

// The counter, the name and the state in one transaction with the file
// taking its name: the batch is never sent under no name, nor named and
// left unsent, nor marked sent while its file failed to reach the disk.
void MarcaEnviado(PaymentRunContext& ctx, double sequencialPagamento)
{
    TQuery contador(QStringLiteral("Data_Base"));
    contador.SQL.Add(ctx.ComMarca(QStringLiteral("UPDATE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO")));
    contador.SQL.Add(QStringLiteral("   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 "));
    if (ctx.writer.advancesOnlyBatchAccount) {
        contador.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL"));
        contador.ParamByName(QStringLiteral("SEQUENCIAL"))
            .SetAsFloat(ctx.F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat());
    }
    TQuery enviado(QStringLiteral("Data_Base"));
    enviado.SQL.Add(ctx.ComMarca(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO")));
    enviado.SQL.Add(QStringLiteral("   SET NOME_ARQUIVO = :nome_arquivo_puro, SITUACAO = 'E' "));
    enviado.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"));
    enviado.ParamByName(QStringLiteral("nome_arquivo_puro")).SetAsString(ctx.m_nomeArquivoPuro);
    enviado.ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(sequencialPagamento);
    // Inside a transaction the caller holds open, the two go with it.
    TOwnTransaction marca(contador.Database());
    contador.ExecSQL();
    enviado.ExecSQL();
    ctx.estado.ArquivoRemessa.Close();
    marca.Commit();
}

void ExecutaPagamentoEletronico(const PaymentWriter& writer, TF_Enviar_Pagamento_Banco& F,
                                TF_Enviar_Pagamento_Banco_Senha& S)
{
    PaymentRunContext ctx(writer, F, S);
    const double sequencialPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsFloat();
    ReservaLote reserva(ctx, sequencialPagamento);
    if (!ValidaLote(ctx))
        return;
    NomeiaArquivo(ctx);
    if (writer.emptyBatch == PaymentWriter::NamesOnly && F.Q_Arquivo.IsEmpty())
        return;
    if (!GravaArquivo(ctx))
        return;
    MarcaEnviado(ctx, sequencialPagamento);
    reserva.Enviado();
    MessageDlg(QStringLiteral("Arquivo ") + ctx.m_caminho + writer.finalMessageEnd, mtInformation, {mbOK});
}

void ExecutaPagamentoEletronico(const char* rotina, const PaymentWriter& writer, TF_Enviar_Pagamento_Banco* F,
                                TF_Enviar_Pagamento_Banco_Senha* S)
{
    if (F == nullptr || S == nullptr)
        throw Exception(QString::fromLatin1(rotina)
                        + QStringLiteral(": o formulário de envio de pagamentos e o seu diálogo "
                                         "não foram informados."));
    ExecutaPagamentoEletronico(writer, *F, *S);
}

std::function<void(PaymentRunContext&)> RejeitaCada(VerificacaoItem verifica)
{
    return [verifica](PaymentRunContext& ctx) {
        for (const QString& rejeicao : verifica(ctx.item))
            ctx.Rejeita(rejeicao);
    };
}

std::function<void(PaymentRunContext&)> RejeitaCada(VerificacaoItemConta verifica)
{
    return [verifica](PaymentRunContext& ctx) {
        TQuery& Q_Parametro = ctx.F.Q_Parametro;
        const bool temParametro = Q_Parametro.Active() && !Q_Parametro.IsEmpty();
        const remessa::CamposMapa semParametro;
        const remessa::FonteCampos& conta =
            temParametro ? static_cast<const remessa::FonteCampos&>(ctx.parametro) : semParametro;
        for (const QString& rejeicao : verifica(ctx.item, conta))
            ctx.Rejeita(rejeicao);
    };
}

}  // namespace zelva
