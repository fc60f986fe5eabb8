/*
 * Puts e-mail notifications and their attachments into database tables and keeps the entities'
 * address registry up to date, all on the "Data_Base" connection. GravaNotificacoes handles a
 * list: for each entry it draws an id, picks the attachments, fills in the text variables and
 * writes the rows in a transaction of its own. InsereNotificacao goes through the same two insert
 * helpers but leaves both the wording and the transaction to its caller. gravarEmailsEntidade and
 * ReincluiNotificacao work apart from that path, on the registry and on rows already queued.
 */
#include "frame/NotificationQueue.h"

#include <QFile>
#include <QStringList>

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// Looks the connection up by name on each call and turns a missing one into an exception, so
// callers get a reference they need not check.
TDatabase& baseDeDados()
{
    TDatabase* database = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!database)
        throw EDatabaseError(QStringLiteral("Banco de dados \"Data_Base\" não encontrado"));
    return *database;
}

// The attachments that go to this recipient: those of all recipients and
// those of its own entity.
std::vector<const TAnexo*> anexosDoDestinatario(const TNotificacoes& n)
{
    // Without an entity the notification's key stands in for its id; a key that is not a number
    // converts to 0 and then matches just the attachments meant for everyone. For entity 7,
    // attachments marked 0, 7 and 9 give the first two, in list order. The result borrows the
    // pointers of ListaAnexos and owns nothing.
    const double entidade = n.Entidade ? n.Entidade->idEntidade.toDouble() : n.chave.toDouble();
    std::vector<const TAnexo*> anexos;
    for (const TAnexo* anexo : n.ListaAnexos)
        if (anexo->idEntidade == 0 || anexo->idEntidade == entidade)
            anexos.push_back(anexo);
    return anexos;
}

// The file is read whole into memory at the moment of the insert, so it must still exist at its
// path by then. A file that cannot be opened raises, which makes the attachment insert fail like a
// database error.
QByteArray conteudo(const TAnexo& anexo)
{
    QFile file(anexo.caminhoArquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o anexo ") + anexo.caminhoArquivo + QStringLiteral(": ")
                        + file.errorString());
    return file.readAll();
}

// Subject and message come as arguments instead of being read from n, because one caller replaces
// variables in them first and the other passes them as they are.
void insereNotificacao(TDatabase& db, double id, const TNotificacoes& n, const QString& assunto, const QString& mensagem)
{
    TQuery q(db);
    q.SQL.Add(QStringLiteral("INSERT INTO ZELVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,"));
    q.SQL.Add(QStringLiteral("       USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA,"));
    q.SQL.Add(QStringLiteral("       CHAVE, CODIGO_EMPRESA)"));
    // The database supplies the creation date and user, so they follow the server's clock and the
    // connected session, not the local machine.
    q.SQL.Add(QStringLiteral("VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE, TRIM(USER), 'E', :REMETENTE,"));
    q.SQL.Add(QStringLiteral("       :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)"));
    q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
    q.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetValue(n.idProcesso);
    q.ParamByName(QStringLiteral("REMETENTE")).SetAsString(n.remetente.toString());
    q.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(n.destinatario.toString());
    q.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
    q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(n.tabela.toString());
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(n.chave.toString());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(n.codigoEmpresa);
    q.ExecSQL();
}

void insereAnexo(TDatabase& db, double id, const TAnexo& anexo)
{
    TQuery q(db);
    q.SQL.Add(QStringLiteral("INSERT INTO ZELVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"));
    q.SQL.Add(QStringLiteral("VALUES (ZELVA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"));
    q.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
    q.ParamByName(QStringLiteral("ANEXO")).SetValue(conteudo(anexo));
    q.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(anexo.nomeArquivo);
    q.ExecSQL();
}

}  // namespace

// The texts are stored without replacing variables, so they must be final. The notification row is
// written first: if a later attachment raises, that row is still pending in the transaction and
// the caller has to roll it back.
void InsereNotificacao(double idNotificacao, const TNotificacoes& notificacao, const std::vector<const TAnexo*>& anexos)
{
    TDatabase& db = baseDeDados();
    insereNotificacao(db, idNotificacao, notificacao, notificacao.assunto.toString(), notificacao.mensagem.toString());
    for (const TAnexo* anexo : anexos)
        insereAnexo(db, idNotificacao, *anexo);
}

ResultadoNotificacao GravaNotificacoes(const std::vector<std::unique_ptr<TNotificacoes>>& lista)
{
    TDatabase& db = baseDeDados();
    ResultadoNotificacao resultado;
    for (const auto& n : lista) {
        // Drawn outside the try blocks: an error here leaves the function without a result, while
        // the notifications of earlier turns stay committed.
        const double id = PegaProximoSequencial(QStringLiteral("ZELVA.SQ_NOTIFICACAO"));
        const std::vector<const TAnexo*> anexos = anexosDoDestinatario(*n);
        std::vector<TTag> tags;
        if (n->Entidade) {
            // The tag must be set before ListaTags is copied below, or the text would miss the
            // names. Files a.pdf and b.xml give "a.pdf; b.xml"; no attachments give an empty
            // value. The entity itself is changed and keeps this value after the run.
            if (TTag* listaAnexo = n->Entidade->tag(QStringLiteral("<LISTA_ANEXO>"))) {
                QStringList nomes;
                for (const TAnexo* anexo : anexos)
                    nomes << anexo->nomeArquivo;
                listaAnexo->valor = nomes.join(QStringLiteral("; "));
            }
            tags = n->Entidade->ListaTags;
        }
        // A failure is told once its transaction is rolled back: no other
        // session waits while the user reads it.
        QString falha;
        {
            TTransaction transacao(db);
            try {
                insereNotificacao(db, id, *n, SubstituiVariavelMensagem(tags, n->assunto.toString()),
                                  SubstituiVariavelMensagem(tags, n->mensagem.toString()));
            } catch (const Exception& e) {
                falha = QStringLiteral("Erro ao gerar Notificação. Erro: ") + e.Message();
            }
            try {
                // falha also serves as the state of the run so far: once the notification insert
                // has failed, attachments are skipped and the first message is kept.
                if (falha.isEmpty())
                    for (const TAnexo* anexo : anexos)
                        insereAnexo(db, id, *anexo);
            } catch (const Exception& e) {
                falha = QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + e.Message();
            }
            if (falha.isEmpty())
                transacao.Commit();
        }
        if (!falha.isEmpty()) {
            MessageDlg(falha, mtError, {mbOK});
            ++resultado.falhas;
            continue;
        }
        // Each entry ends in exactly one of the two counters, so on return geradas plus falhas
        // equals the size of the list, and chavesGeradas holds geradas keys.
        ++resultado.geradas;
        resultado.chavesGeradas.push_back(n->chave);
    }
    return resultado;
}

void gravarEmailsEntidade(const std::vector<std::unique_ptr<TNotificacoes>>& lista)
{
    TDatabase& db = baseDeDados();
    for (const auto& n : lista) {
        // Line breaks are deleted, not turned into separators, so only ";" divides addresses.
        // "A;", a line break and "B" become "A;B;", which splits into A, B and an empty part that
        // is skipped below.
        QString texto = n->destinatario.toString().trimmed() + QLatin1Char(';');
        texto.remove(QLatin1Char('\r'));
        texto.remove(QLatin1Char('\n'));
        const QString tipo = tipoEmailProcesso(n->idProcesso.toDouble());
        for (const QString& parte : texto.split(QLatin1Char(';'))) {
            const QString email = parte.trimmed();
            if (email.isEmpty())
                continue;
            // The try covers a single address, so one that fails does not keep the following ones
            // from being recorded.
            try {
                TQuery existe(db);
                existe.SQL.Add(QStringLiteral("SELECT 1 FROM ZELVA_VEN.ENTIDADE_EMAIL"));
                existe.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = :TIPO_MAIL"));
                // Case is ignored on both sides, so "A;a" in one list adds a single row: the
                // second finds the first. The kind is part of the match, so an address may be
                // stored once per kind.
                existe.SQL.Add(QStringLiteral("   AND LOWER(EMAIL) = LOWER(:EMAIL)"));
                existe.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(n->chave);
                existe.ParamByName(QStringLiteral("TIPO_MAIL")).SetAsString(tipo);
                existe.ParamByName(QStringLiteral("EMAIL")).SetAsString(email);
                existe.Open();
                if (!existe.IsEmpty())
                    continue;
                TQuery insere(db);
                insere.SQL.Add(QStringLiteral("BEGIN"));
                insere.SQL.Add(QStringLiteral("  INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)"));
                insere.SQL.Add(QStringLiteral("  VALUES (ZELVA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, LOWER(:EMAIL), :TIPO_MAIL);"));
                // This commits whatever the session has pending, not just this row; a caller with
                // an open transaction on the connection would have its own work committed too.
                insere.SQL.Add(QStringLiteral("  COMMIT;"));
                insere.SQL.Add(QStringLiteral("END;"));
                insere.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(n->chave);
                insere.ParamByName(QStringLiteral("EMAIL")).SetAsString(email);
                insere.ParamByName(QStringLiteral("TIPO_MAIL")).SetAsString(tipo);
                insere.ExecSQL();
            } catch (const Exception&) {
                // The registry of addresses is a convenience for the next
                // notification; the one being sent does not depend on it.
            }
        }
    }
}

void ReincluiNotificacao(const QVariant& idNotificacao)
{
    TQuery reinclui(QStringLiteral("Data_Base"));
    reinclui.SQL.Add(QStringLiteral("UPDATE ZELVA.NOTIFICACAO SET TENTATIVA = 0, NOTIFICACAO_EXPIRADA = 0"));
    // A notification with a sending date, or an unknown id, matches no row and is left alone
    // without an error.
    reinclui.SQL.Add(QStringLiteral(" WHERE ID_NOTIFICACAO = :ID_NOTIFICACAO AND DATA_ENVIO IS NULL"));
    reinclui.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetValue(idNotificacao);
    reinclui.ExecSQL();
}

}  // namespace zelva
