/*
 * Sets up a trip screen test from end to end: a demo database, one loopback HTTP server and a
 * stateful fake service that answers it. SetUp points three service rows at that server under the
 * prefixes /rx/, /pf/ and /ws/, so a request's path tells which service it was meant for, and
 * RavexFalso answers them all. A test opens the form with tela(), presses a button, then reads the
 * traffic through pedidos() and the stored result through idsRavex(), valor() or tudoGuardado(). A
 * test bends single answers by setting ravex.desvio before the press.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

// The trip screen on the demo database against fake Ravex, PathFind and
// Trafegus services on 127.0.0.1.
namespace zelva::test {

using Request = test::FakeHttpServer::Request;
using Reply = test::FakeHttpServer::Reply;

// RavexFalso issues this text and then demands it back, so a call that drops or alters the token
// gets the 401.
inline constexpr const char* kToken = "rvx-token-segredo";

inline Reply json(int status, const QByteArray& corpo)
{
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = corpo};
}

// The id is spliced in without quotes, so it has to be valid JSON already: dados("7001") yields
// {"success": true, "data": 7001}, a number.
inline Reply dados(const QByteArray& id) { return json(200, R"({"success": true, "data": )" + id + "}"); }

// Keeps the order of the requests, so a whole conversation can be compared with one list of
// "METHOD /path" entries.
inline QStringList alvos(const std::vector<Request>& pedidos)
{
    QStringList lista;
    for (const auto& p : pedidos)
        lista << QString::fromUtf8(p.method + ' ' + p.target);
    return lista;
}

// Ravex as a first "Envia" of list 5003 meets it: it knows neither the
// trip nor its deliveries, and gives every record it takes the next id of
// its kind. Every call but the token's must carry the bearer token.
class RavexFalso {
public:
    Reply responde(const Request& r)
    {
        const QByteArray alvo = r.method + ' ' + r.target;
        // Comes before the bearer check, because the caller has no token to show yet.
        if (alvo == "POST /rx/token")
            return json(200, QByteArray(R"({"access_token":")") + kToken + R"(","token_type":"bearer"})");
        if (r.header("Authorization") != QByteArray("Bearer ") + kToken)
            return json(401, R"({"success": false, "message": "token"})");
        // Runs after the token call and the bearer check, so an override sees neither of those
        // cases. Returning nullopt falls through to the standard answers below.
        if (desvio)
            if (auto resposta = desvio(r))
                return *resposta;
        // A record that is not there is HTTP 200 with success false, so the caller has to read the
        // body to tell it from a hit.
        if (r.method == "GET")
            return json(200, R"({"success": false, "message": "não encontrado"})");
        if (alvo == "POST /rx/viagens-faturadas")
            return dados("7001");
        // Anchored at both ends because the paths nest: without the final $ the delivery pattern
        // would also match the posts of notes and items.
        static const QRegularExpression entrega(QStringLiteral("^POST /rx/viagens-faturadas/\\d+/entregas$"));
        static const QRegularExpression nota(
            QStringLiteral("^POST /rx/viagens-faturadas/\\d+/entregas/\\d+/notas-fiscais$"));
        static const QRegularExpression item(
            QStringLiteral("^POST /rx/viagens-faturadas/\\d+/entregas/\\d+/notas-fiscais/\\d+/itens$"));
        const QString texto = QString::fromUtf8(alvo);
        // The counter goes up first, so the first delivery is 7101, the first note 7201 and the
        // first item 7301. The ids of the three kinds stay apart up to 100 records of a kind.
        if (entrega.match(texto).hasMatch())
            return dados(QByteArray::number(7100 + ++entregas));
        if (nota.match(texto).hasMatch())
            return dados(QByteArray::number(7200 + ++notas));
        if (item.match(texto).hasMatch())
            return dados(QByteArray::number(7300 + ++itens));
        if (alvo.startsWith("PUT /rx/viagens-faturadas/"))
            return json(200, R"({"success": true, "data": "cancelada"})");
        return json(404, R"({"success": false, "message": "recurso desconhecido"})");
    }

    std::function<std::optional<Reply>(const Request&)> desvio;
    std::atomic<int> entregas = 0;
    std::atomic<int> notas = 0;
    std::atomic<int> itens = 0;
};

class TelaMonitoramento : public ::testing::Test {
protected:
    // The handle goes in first, since the updates that follow run through it.
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6303", servidor.url("/rx/"));
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6302", servidor.url("/pf/"));
        executa("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6301", servidor.url("/ws/"));
        servidor.respondWith([this](const Request& r) { return ravex.responde(r); });
    }
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const char* sql, const QString& url = QString())
    {
        TQuery q;
        q.SQL.Add(QString::fromUtf8(sql));
        // Null when the statement has no :URL, which lets the same helper run statements with and
        // without an address.
        if (TParam* p = q.FindParam(QStringLiteral("URL")))
            p->SetAsString(url);
        q.ExecSQL();
    }

    // Company and list have to be set before FormShow, which loads the screen from them.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(int empresa = 4, double romaneio = 5003)
    {
        auto t = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        t->vCodigoEmpresa = empresa;
        t->vSequencialRomaneio = romaneio;
        t->FormShow();
        return t;
    }

    std::string valor(const char* sql) { return tdb.value(QString::fromUtf8(sql)).toStdString(); }
    std::string valor(const QString& sql) { return tdb.value(sql).toStdString(); }

    // The requests of the press, the token's left out.
    std::vector<Request> pedidos()
    {
        std::vector<Request> lista;
        for (const Request& r : servidor.requests())
            if (r.target != "/rx/token" && r.target != "/pf/auth/token")
                lista.push_back(r);
        return lista;
    }

    // The ids of list 5003's four layers as they stand.
    std::string idsRavex()
    {
        // Reads as trip|deliveries|notes|items, with '-' for an id not yet set; two unsent notes
        // give "-,-". The NVL is needed because LISTAGG skips nulls, which would hide which record
        // lacks its id, and the ORDER BY keeps the text stable.
        return valor(
            "SELECT NVL(TO_CHAR(R.ID_VIAGEM_MONITORAMENTO), '-') || '|' ||"
            " (SELECT LISTAGG(NVL(TO_CHAR(P.ID_ENTREGA_MONITORAMENTO), '-'), ',') WITHIN GROUP (ORDER BY "
            "P.SEQUENCIAL_PEDIDO)"
            "    FROM ZELVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = 5003) || '|' ||"
            " (SELECT LISTAGG(NVL(TO_CHAR(N.ID_INTEGRACAO_MONITORAMENTO), '-'), ',') WITHIN GROUP (ORDER BY "
            "N.ID_NOTA_FISCAL)"
            "    FROM ZELVA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL IN (500301, 500302)) || '|' ||"
            " (SELECT LISTAGG(NVL(TO_CHAR(I.ID_INTEGRACAO_MONITORAMENTO), '-'), ',') WITHIN GROUP (ORDER BY "
            "I.ID_ITEM_NOTA)"
            "    FROM ZELVA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL IN (500301, 500302))"
            "  FROM ZELVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = 5003");
    }

    // What the screen and the call log hold of the presses.
    QString tudoGuardado(const TF_IntegracaoMonitoramentoViagens& t)
    {
        // Joined into one text so that a single contains() can show a secret absent everywhere.
        // The line breaks keep a match from spanning two fields.
        QString texto = t.memoRetorno->toPlainText() + u'\n' + t.vJsonRetorno + u'\n' + t.vJsonEnvio;
        TQuery q;
        q.SQL.Add(QStringLiteral(
            "SELECT IDENTIFICADOR, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO FROM ZELVA_MAT.INTEGRACAO_LOG"));
        q.Open();
        for (; !q.Eof(); q.Next())
            for (int c = 0; c < 4; ++c)
                texto += u'\n' + q.Fields(c).AsString();
        return texto;
    }

    // Declared first, hence destroyed last: database holds a pointer to the connection that lives
    // in here.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    test::FakeHttpServer servidor;
    RavexFalso ravex;
    test::EnvScope codigo{"ZELVA_TRAFEGUS_APP_CODE", "123"};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    test::RecordingNetLog netLog;
    // Freezes the clock at 09:30, so that times and token ages come out the same on each run.
    WorkstationClockScope relogio{EncodeDate(2026, 12, 15) + EncodeTime(9, 30, 0)};
};

}  // namespace zelva::test
