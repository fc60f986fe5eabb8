/*
 * Records a call to an outside service and moves the resource's pointer. The log routine finds the
 * resource, settles the situation and message, inserts the row and then has the pointer routine
 * update the resource on the same database, all under one transaction. The pointer routine can
 * also be called alone, with a last message to store.
 */
#include "integrations/settings/IntegracaoLog.h"

#include "frame/DatabaseRoutines.h"
#include "platform/core/CallLogText.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva::integracao {

double Sequence(const QString& nome) { return PegaProximoSequencial(nome); }

// The text stops at whole seconds, on a 24-hour clock.
QString TextoPonteiro(double momento) { return toQDateTime(momento).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

void GravaLogIntegracao(const ChamadaLog& chamada, const QString& layout, const QString& vMsgRetorno)
{
    double idRecurso = chamada.idRecurso;
    // A caller that passes the key skips this query; otherwise the API's key and the resource name
    // must find the row.
    if (idRecurso == 0) {
        TQuery recurso;
        recurso.SQL.Add(
            QStringLiteral("SELECT R.ID_INTEGRACAO_RECURSO\n"
                           "  FROM ZELVA_MAT.INTEGRACAO_RECURSO R\n"
                           " WHERE R.ID_INTEGRACAO_API = :ID_INTEGRACAO_API\n"
                           "   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)"));
        recurso.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsFloat(chamada.idApi);
        recurso.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(chamada.recurso);
        recurso.Open();
        // Leaves before the transaction starts, so neither a row nor a pointer change results.
        if (recurso.IsEmpty())
            return;
        idRecurso = recurso.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
    }

    // A situation given by the caller wins and the status is then not looked at.
    const SituacaoLog situacao = chamada.situacao ? *chamada.situacao : SituacaoIntegracao(chamada.status);
    const QString retorno = CortaRetornoLog(chamada.retorno);
    // Read once, so the pointer and a row without its own moment carry the same time. A given
    // moment changes the row only; the pointer still gets this one.
    const TDateTime agora = Now();

    TQuery insere;
    // The row, its key and the pointer land together: one commit, not three.
    TOwnTransaction transacao(insere.Database());
    insere.SQL.Add(QStringLiteral(
        "INSERT INTO ZELVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
        "IDENTIFICADOR,\n"
        "       CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
        "VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,\n"
        "        :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)"));
    insere.ParamByName(QStringLiteral("ID_INTEGRACAO_LOG"))
        .SetAsFloat(Sequence(QStringLiteral("ZELVA_MAT.SQ_INTEGRACAO_LOG")));
    insere.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetAsFloat(idRecurso);
    insere.ParamByName(QStringLiteral("TIMESTAMP_LOG")).SetAsDateTime(chamada.momento.value_or(agora));
    // With the operation word, "123" on an inclusion is stored as "123 INCLUSÃO".
    insere.ParamByName(QStringLiteral("IDENTIFICADOR"))
        .SetAsString(chamada.comOperacao ? IdentificadorLog(chamada.identificador, chamada.operacao)
                                         : chamada.identificador);
    insere.ParamByName(QStringLiteral("CHAVE")).SetAsString(chamada.chave);
    insere.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao.situacao);
    insere.ParamByName(QStringLiteral("JSON_ENVIO")).SetAsString(chamada.jsonEnvio);
    insere.ParamByName(QStringLiteral("JSON_RETORNO")).SetAsString(retorno);
    // The caller's message comes first, then the result word for layout "T", then the reply
    // already cut above. The first two are not cut here.
    insere.ParamByName(QStringLiteral("MENSAGEM_RETORNO"))
        .SetAsString(chamada.mensagem               ? *chamada.mensagem
                     : layout == QLatin1String("T") ? vMsgRetorno
                                                    : retorno);
    insere.ParamByName(QStringLiteral("RESOLVE_INTEGRACAO")).SetAsInteger(situacao.resolve);
    insere.ExecSQL();

    // The route fetch moves its pointer only after a whole import, so a
    // failed fetch is asked again over the same window: under any case of
    // its name, as the button's handler logs it by the resource row's.
    if (chamada.recurso.compare(QLatin1String("obterRotas"), Qt::CaseInsensitive) != 0) {
        // Passing the insert's database keeps the update in this transaction. With no message
        // given, the stored last message stays as it was.
        MovePonteiroRecurso(idRecurso, agora, std::nullopt, &insere.Database());
    }
    // An exception in any step above skips this commit, so the row is not committed without its
    // pointer change.
    transacao.Commit();
}

void MovePonteiroRecurso(double idRecurso, double momento, const std::optional<QString>& ultimaMensagem,
                         TDatabase* banco)
{
    // The optional lets the query be built in place on either the given database or the default
    // one.
    std::optional<TQuery> consulta;
    if (banco)
        consulta.emplace(*banco);
    else
        consulta.emplace();
    TQuery& ponteiro = *consulta;
    ponteiro.SQL.Add(QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO"));
    // The column is added under the same condition that binds its parameter below; the two tests
    // must stay alike, or the statement and its parameters no longer match.
    if (ultimaMensagem)
        ponteiro.SQL.Add(QStringLiteral(", ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM"));
    ponteiro.SQL.Add(QStringLiteral(" WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO"));
    ponteiro.ParamByName(QStringLiteral("PONTEIRO")).SetAsString(TextoPonteiro(momento));
    if (ultimaMensagem)
        ponteiro.ParamByName(QStringLiteral("ULTIMA_MENSAGEM")).SetAsString(*ultimaMensagem);
    ponteiro.ParamByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).SetAsFloat(idRecurso);
    ponteiro.ExecSQL();
}

}  // namespace zelva::integracao
