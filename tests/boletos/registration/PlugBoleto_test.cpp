/*
 * Drives the PlugBoleto client end to end against two fake HTTP servers, one per environment, and
 * a test database. The shared fixture points the client at those servers through environment
 * variables, fixes today at 16/12/2026 and records pauses instead of sleeping. A typical test
 * opens a query of titles, scripts how the fake answers, runs one client operation, and then
 * compares three traces: the requests that arrived, the rows written, and the text shown or
 * raised. Settings and dialog or printer scopes must be in place before the operation runs, since
 * they act through state outside the client. The two address and settings tests need neither
 * server nor database.
 */
#include "boletos/registration/PlugBoleto.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <sqlite3.h>

#include "boletos/registration/MontaJsonPlugBoleto.h"
#include "boletos/registration/PlugBoletoFalso.h"
#include "boletos/registration/ServicosPlugBoleto.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/RecordingNetLog.h"
#include "support/TestDatabase.h"

using namespace zelva;
using namespace zelva::boletos;
using zelva::test::EnvScope;
using zelva::test::PlugBoletoFalso;

namespace {

// The software house's token of the tests' settings.
constexpr char kToken[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// The first argument is a comma-separated list pasted into an IN clause, such as "7701, 7702". The
// second is an SQL expression rather than a value, so a text constant needs its own quotes
// ("'1'"), and the default is the keyword NULL.
QString sqlTitulos(const QString& titulos, const QString& homologada = QStringLiteral("NULL"))
{
    return test::sqlTitulosPlugBoleto(QStringLiteral("T.SEQUENCIAL_TITULO_RECEBER IN (%1)").arg(titulos), homologada);
}

// Member order matters here. The database and the queries come after the connection they use, so
// they are destroyed before it, and the environment scopes come after the names they were built
// from. A test that overrides a setting does so with a local EnvScope, which ends before the
// fixture's own and so gives back the fixture's value.
class PlugBoleto : public ::testing::Test {
protected:
    PlugBoleto()
    {
        database.SetHandle(&tdb.connection());
        // Each environment gets its own server, so a test can show that the other one received
        // nothing. In homologation the print address carries the extra prefix /download, which
        // makes the fetch of a PDF stand out in the request list from the calls to the API on the
        // same server.
        ambiente("API_HOMOLOGACAO", homologacao.servidor.url(QString()));
        ambiente("IMPRESSAO_HOMOLOGACAO", homologacao.servidor.url(QStringLiteral("/download")));
        ambiente("API_PRODUCAO", producao.servidor.url(QString()));
        ambiente("IMPRESSAO_PRODUCAO", producao.servidor.url(QString()));
        // Both CNPJ settings are written with punctuation on purpose: the requests are expected to
        // carry the digits alone, so 12.345.678/0001-95 must arrive as 12345678000195.
        ambiente("CNPJ_SH", "12.345.678/0001-95");
        ambiente("TOKEN_SH", kToken);
        ambiente("CNPJ_CEDENTE", "99.888.777/0001-66");
        // With no time to wait and no interval, a print that never becomes ready ends in an error
        // at once. The test of the repeated fetch sets its own values.
        ambiente("ESPERA_PDF", "0");
        ambiente("INTERVALO_PDF", "0");
        // This is the id that title 7701 already carries in the demo data. Without it the service
        // would not recognise the title, and the tests that expect a lone query would see an
        // inclusion too.
        homologacao.conhece(QStringLiteral("pb7701Hx3Qa"));
        // The fake repeats this text in its error replies. That puts the token where the client
        // copies replies into messages and history rows, so the masking has something to mask.
        homologacao.ecoDoErro = QByteArray("token-sh ") + kToken;
        // Today's date enters the names of the stored PDFs and the certificate's due-date check,
        // so it has to be fixed for the expected texts to hold.
        cliente.Hoje = [] { return EncodeDate(2026, 12, 16); };
        cliente.Espera = [this](int ms) { esperas.push_back(ms); };
        observacao.SQL.Add(QStringLiteral("SELECT OBSERVACAO_BOLETO FROM ZELVA_FIN.CONTA_CORRENTE"));
        observacao.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT"));
        // The observation's account parameter is not set by hand in any test. The data source ties
        // the query to the current row of the titles, so the observation read is that of the
        // account of the title being processed.
        origem.SetDataSet(&titulos);
        observacao.SetDataSource(&origem);
    }

    void ambiente(const char* chave, const QString& valor)
    {
        // The name is kept in the fixture because constData() points into it. When the vector
        // grows it moves the QByteArray handles and not their characters, so pointers handed out
        // earlier stay valid.
        nomes.push_back(QByteArray("ZELVA_PLUGBOLETO_") + chave);
        envs.push_back(std::make_unique<EnvScope>(nomes.back().constData(), valor.toUtf8()));
    }

    void abre(const QString& sql)
    {
        // The query is reused within a test, so the old statement is closed and cleared first.
        // Without Clear the new text would be added after the old one. Opening again also puts the
        // cursor back on the first row.
        titulos.Close();
        titulos.SQL.Clear();
        titulos.SQL.Add(sql);
        titulos.Open();
    }

    // The statement has to bring its own final semicolon, because only a line break and the COMMIT
    // are added. The commit ends the transaction, so the prepared data is also visible to a second
    // session.
    void executa(const QString& sql) { tdb.connection().runScript(sql + QStringLiteral("\nCOMMIT;\n")); }

    QVariant valor(const QString& sql)
    {
        TQuery q(database);
        q.SQL.Add(sql);
        q.Open();
        // A query without rows gives an invalid QVariant, which reads as an empty string. Through
        // toString() a missing row and a NULL column therefore look the same.
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }

    // The history of a title: "resultado|mensagem" per row, oldest first.
    QStringList historico(int titulo)
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT RESULTADO, MENSAGEM FROM ZELVA_FIN.HISTORICO_PLUGBOLETO"));
        q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :T ORDER BY ID_HISTORICO_PLUGBOLETO"));
        q.ParamByName(QStringLiteral("T")).SetAsInteger(titulo);
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString() + u'|' + q.Fields(1).AsString();
        // The list is empty for a title without history, so last() may be called on it only where
        // at least one row is known to exist.
        return linhas;
    }

    // Every text of the history rows, to look for the token in.
    QString historicoInteiro()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT JSON || '|' || JSON_RETORNO || '|' || MENSAGEM FROM ZELVA_FIN.HISTORICO_PLUGBOLETO"));
        q.Open();
        QString tudo;
        for (; !q.Eof(); q.Next())
            tudo += q.Fields(0).AsString() + u'\n';
        return tudo;
    }

    // The stored boletos of a title: "NOME_ARQUIVO|ORIGEM|JUSTIFICATIVA|VALOR_BOLETO".
    QStringList boletosGuardados(int titulo)
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT NOME_ARQUIVO, ORIGEM, JUSTIFICATIVA, VALOR_BOLETO FROM ZELVA_FIN.TITULO_RECEBER_BOLETO"));
        q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :T ORDER BY ID_TITULO_RECEBER_BOLETO"));
        q.ParamByName(QStringLiteral("T")).SetAsInteger(titulo);
        q.Open();
        QStringList linhas;
        // The rows come in the order they were stored, so last() is the newest boleto. A NULL
        // column shows as an empty part: "pb.pdf|||12.50" has neither origin nor justification.
        for (; !q.Eof(); q.Next())
            linhas << QStringList{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                  q.Fields(3).AsString()}
                          .join(u'|');
        return linhas;
    }

    QString idDoTitulo(int titulo)
    {
        return valor(QStringLiteral("SELECT ID_INTEGRACAO_PLUGBOLETO FROM ZELVA_FIN.TITULO_RECEBER WHERE "
                                    "SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(titulo))
            .toString();
    }

    // The log has to be installed before the operation under test. An empty one fails here,
    // because searching no lines for the token would prove nothing. The ASSERT leaves this helper
    // alone, and the calling test goes on after it.
    void semToken(const test::RecordingNetLog& log)
    {
        ASSERT_FALSE(log.lines.isEmpty());
        for (const QString& linha : log.lines)
            EXPECT_FALSE(linha.contains(QLatin1String(kToken))) << linha.toStdString();
        EXPECT_FALSE(historicoInteiro().contains(QLatin1String(kToken)));
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database;
    std::vector<QByteArray> nomes;
    std::vector<std::unique_ptr<EnvScope>> envs;
    PlugBoletoFalso homologacao;
    PlugBoletoFalso producao;
    TQuery titulos{database};
    TDataSource origem;
    TQuery observacao{database};
    TPlugBoleto cliente;
    std::vector<int> esperas;
    QTextEdit mensagens;
};

// The first base address ends in a slash and the others do not, yet the expected results have
// exactly one slash at the join. The print base is used for ProtocoloPDF alone. That address ends
// in a slash because the protocol number follows it, as in .../impressao/lote/PR-77 in the fetch
// tests.
TEST(ServicosPlugBoleto, TheAddressesOfBothEnvironments)
{
    const EnvScope a("ZELVA_PLUGBOLETO_API_PRODUCAO", "https://api.plugboleto.example/");
    const EnvScope b("ZELVA_PLUGBOLETO_IMPRESSAO_PRODUCAO", "https://impressao.plugboleto.example");
    const EnvScope c("ZELVA_PLUGBOLETO_API_HOMOLOGACAO", "https://homologacao.plugboleto.example");
    const EnvScope d("ZELVA_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO", "https://impressao-h.plugboleto.example");
    TServicosPlugBoleto producao;
    producao.Producao = QStringLiteral("1");
    TServicosPlugBoleto homologacao;
    homologacao.Producao = QStringLiteral("0");
    // The methods are held as pointers to members so that one loop can call them on both objects.
    // A null homologation address means that the case is checked for production alone.
    const struct {
        QString (TServicosPlugBoleto::*metodo)() const;
        const char* producao;
        const char* homologacao;
    } casos[] = {
        {&TServicosPlugBoleto::ConsultaBoleto, "https://api.plugboleto.example/api/v1/boletos",
         "https://homologacao.plugboleto.example/api/v1/boletos"},
        {&TServicosPlugBoleto::IncluiServicoBoleto, "https://api.plugboleto.example/api/v1/boletos/lote",
         "https://homologacao.plugboleto.example/api/v1/boletos/lote"},
        {&TServicosPlugBoleto::SolicitandoPDF, "https://api.plugboleto.example/api/v1/boletos/impressao/lote",
         "https://homologacao.plugboleto.example/api/v1/boletos/impressao/lote"},
        {&TServicosPlugBoleto::ProtocoloPDF, "https://impressao.plugboleto.example/api/v1/boletos/impressao/lote/",
         "https://impressao-h.plugboleto.example/api/v1/boletos/impressao/lote/"},
        {&TServicosPlugBoleto::DescartaServicoBoleto, "https://api.plugboleto.example/api/v1/boletos/descarta/lote",
         "https://homologacao.plugboleto.example/api/v1/boletos/descarta/lote"},
        {&TServicosPlugBoleto::GeraArquivoRemessa, "https://api.plugboleto.example/api/v1/remessas/lote", nullptr},
        {&TServicosPlugBoleto::GeraArquivoRemessaAlteracao, "https://api.plugboleto.example/api/v1/boletos/altera/lote", nullptr},
        {&TServicosPlugBoleto::GeraArquivoRemessaBaixa, "https://api.plugboleto.example/api/v1/boletos/baixa/lote", nullptr},
        {&TServicosPlugBoleto::ConsultaRemessaAlteracao, "https://api.plugboleto.example/api/v1/boletos/altera/lote/", nullptr},
        {&TServicosPlugBoleto::ConsultaRemessaBaixa, "https://api.plugboleto.example/api/v1/boletos/baixa/lote/", nullptr},
        {&TServicosPlugBoleto::IncluiContaCorrente, "https://api.plugboleto.example/api/v1/cedentes/contas", nullptr},
        {&TServicosPlugBoleto::AlteraContaCorrente, "https://api.plugboleto.example/api/v1/cedentes/contas/", nullptr},
        {&TServicosPlugBoleto::IncluiConvenioConta, "https://api.plugboleto.example/api/v1/cedentes/contas/convenios", nullptr},
        {&TServicosPlugBoleto::AlteraConvenioConta, "https://api.plugboleto.example/api/v1/cedentes/contas/convenios/", nullptr},
        {&TServicosPlugBoleto::UploadArquivoRetornoRemessa, "https://api.plugboleto.example/api/v1/retornos", nullptr},
        {&TServicosPlugBoleto::ConsultaArquivoRetornoRemessa, "https://api.plugboleto.example/api/v1/retornos/", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.producao);
        EXPECT_EQ((producao.*c.metodo)(), QLatin1String(c.producao));
        // Without this guard a null entry would be compared as an empty text and the case would
        // fail.
        if (c.homologacao) {
            EXPECT_EQ((homologacao.*c.metodo)(), QLatin1String(c.homologacao));
        }
    }
}

TEST(ServicosPlugBoleto, AMissingSettingIsNamed)
{
    TServicosPlugBoleto servicos;
    servicos.Producao = QStringLiteral("1");
    try {
        (void)servicos.ConsultaBoleto();
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The message must name the section and the key, so that whoever installs the program
        // knows which setting to fill in.
        EXPECT_TRUE(e.Message().contains(QLatin1String("[plugboleto] api_producao"))) << e.Message().toStdString();
    }
    EXPECT_THROW((void)ConfiguracaoPlugBoleto::lida(), Exception) << "without the software house's token";
    const EnvScope a("ZELVA_PLUGBOLETO_CNPJ_SH", "12345678000195");
    const EnvScope b("ZELVA_PLUGBOLETO_TOKEN_SH", kToken);
    // The wait is given in seconds and may have a fraction: "2.5" becomes 2500 ms. The interval is
    // not set at this point, so the 500 expected below is its default.
    const EnvScope c("ZELVA_PLUGBOLETO_ESPERA_PDF", "2.5");
    const ConfiguracaoPlugBoleto lida = ConfiguracaoPlugBoleto::lida();
    EXPECT_EQ(lida.esperaPdfMs, 2500);
    EXPECT_EQ(lida.intervaloPdfMs, 500);
    // A value that is not a number is an error and does not fall back on the default of 500 ms.
    const EnvScope d("ZELVA_PLUGBOLETO_INTERVALO_PDF", "meio");
    EXPECT_THROW((void)ConfiguracaoPlugBoleto::lida(), Exception);
}

// The demo's covenant titles: 7701 is known at the service and only asked
// about; 7702 is sent with the service's identification, linked to its id
// with the account's kind of remittance, and logged; the token travels in
// its header alone.
TEST_F(PlugBoleto, TheInclusionLinksTheTitlesAndLogsThem)
{
    // The observation exercises three steps at once: the placeholder becomes the invoice number,
    // the text is split after each sentence, and the accents are dropped. "Referente à NF <numero
    // nota>. Não receber após 30 dias. Obrigado" should thus arrive as three messages, the first
    // being "Referente a NF 17001."
    executa(QStringLiteral("UPDATE ZELVA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = "
                           "'Referente à NF <numero nota>. Não receber após 30 dias. Obrigado' "
                           "WHERE SEQUENCIAL_CONTA_CORRENTE = 7701;"));
    // The history of 7701 is compared with its size before the run rather than with zero, so the
    // test does not depend on how many rows the demo data brings.
    const int antes = historico(7701).size();
    test::RecordingNetLog log;
    abre(sqlTitulos(QStringLiteral("7701, 7702")));
    cliente.incluirBoletosPlugBoleto(titulos, observacao, &mensagens);

    EXPECT_EQ(homologacao.chamadas(), QStringList({"GET /api/v1/boletos?IdIntegracao=pb7701Hx3Qa", "POST /api/v1/boletos/lote"}));
    EXPECT_TRUE(producao.chamadas().isEmpty());
    // The requests are copied into a local, which keeps the reference to the last one, taken
    // below, valid for the rest of the test.
    const auto pedidos = homologacao.servidor.requests();
    for (const auto& pedido : pedidos) {
        EXPECT_EQ(pedido.header("token-sh"), QByteArray(kToken));
        EXPECT_EQ(pedido.header("cnpj-sh"), QByteArray("12345678000195"));
        // The fixture's setting holds another number, 99888777000166. Seeing the company's here
        // shows that the CNPJ of the row takes precedence over the setting.
        EXPECT_EQ(pedido.header("cnpj-cedente"), QByteArray("11222333000181")) << "the company's, in digits";
    }
    const auto& inclusao = pedidos.back();
    EXPECT_EQ(inclusao.header("Content-Type"), QByteArray("application/json"));
    // The cast is needed because char may be signed: a byte such as 0xC3 would then be negative
    // and pass a plain comparison with 0x80.
    for (const char c : inclusao.body)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "the body is plain ASCII, escapes for the rest";
    const QJsonObject boleto = QJsonDocument::fromJson(inclusao.body).array().first().toObject();
    EXPECT_EQ(boleto.value(QLatin1String("TituloNossoNumero")).toString(), QStringLiteral("26077021004"));
    EXPECT_EQ(boleto.value(QLatin1String("SacadoNome")).toString(), QStringLiteral("Mercado Bom Preço Ltda"));
    // The amount travels as Brazilian text, with a point for thousands and a comma for decimals,
    // so 1530.75 becomes "1.530,75". The due date is likewise text, day first.
    EXPECT_EQ(boleto.value(QLatin1String("TituloValor")).toString(), QStringLiteral("1.530,75"));
    EXPECT_EQ(boleto.value(QLatin1String("TituloDataVencimento")).toString(), QStringLiteral("09/02/2027"));
    EXPECT_EQ(boleto.value(QLatin1String("CedenteConvenioNumero")).toString(), QStringLiteral("7701"));
    EXPECT_EQ(boleto.value(QLatin1String("TituloMensagem01")).toString(), QStringLiteral("Referente a NF 17001."));
    EXPECT_EQ(boleto.value(QLatin1String("TituloMensagem02")).toString(), QStringLiteral("Nao receber apos 30 dias."));
    EXPECT_EQ(boleto.value(QLatin1String("TituloMensagem03")).toString(), QStringLiteral("Obrigado"));

    // The fake builds the id of a newly included boleto from "pb" and its nosso número. This value
    // therefore shows that the id came from the reply to this inclusion.
    EXPECT_EQ(idDoTitulo(7702), QStringLiteral("pb26077021004"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO_REMESSA FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7702")),
              QVariant(QStringLiteral("CNAB400")));
    EXPECT_EQ(idDoTitulo(7701), QStringLiteral("pb7701Hx3Qa"));
    EXPECT_EQ(historico(7701).size(), antes) << "a known boleto is not logged";
    EXPECT_EQ(historico(7702), QStringList({"Sucesso|Boleto com título nosso número 26077021004 foi incluído."}));
    EXPECT_EQ(valor(QStringLiteral("SELECT USUARIO FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 7702")),
              QVariant(QStringLiteral("ZELVA")));
    EXPECT_EQ(mensagens.toPlainText(), QStringLiteral("Boleto com título nosso número 26077021004 foi incluído."));
    EXPECT_EQ(mensagens.textColor(), QColor(0, 128, 0));
    semToken(log);
}

// A stored link is not taken as proof that the boleto exists. The title is asked about first, and
// when the service does not know the id it is sent again and the new id replaces the old one, here
// pb7701Hx3Qa by pb26077011001.
TEST_F(PlugBoleto, ATitleLinkedToAnIdTheServiceForgotIsIncludedAgain)
{
    homologacao.esquece();
    abre(sqlTitulos(QStringLiteral("7701")));
    cliente.incluirBoletosPlugBoleto(titulos, observacao, &mensagens);
    EXPECT_EQ(homologacao.chamadas(), QStringList({"GET /api/v1/boletos?IdIntegracao=pb7701Hx3Qa", "POST /api/v1/boletos/lote"}));
    EXPECT_EQ(idDoTitulo(7701), QStringLiteral("pb26077011001"));
    EXPECT_EQ(historico(7701).last(), QStringLiteral("Sucesso|Boleto com título nosso número 26077011001 foi incluído."));
}

// The links and history rows of a run are kept and written together: when
// a title took long, before the next is sent; when titles follow quickly,
// later (here: at the end). A second session looks, as the second title
// arrives at the service, at what the first left written.
TEST_F(PlugBoleto, ALongTitleIsWrittenBeforeTheNextIsSent)
{
    // A second unlinked title is made by copying 7702 under its own nosso número. That number is
    // what the hook below looks for in a request body to recognise the second inclusion.
    executa(QStringLiteral(
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO,\n"
        "       NUMERO_TITULO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_BANCO, ID_ESPECIE_COBRANCA,\n"
        "       NUMERO_TITULO_BANCO)\n"
        "SELECT 7705, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, '017001/3', CODIGO_CLIENTE, DATA_EMISSAO,\n"
        "       DATA_VENCIMENTO, VALOR, CODIGO_BANCO, ID_ESPECIE_COBRANCA, '26077051000'\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7702;"));
    // With 50 ms added at each reading, the first title appears to have taken long, so its link
    // and its one history row must be visible when the second title arrives. With a clock that
    // stands still no time passes, and nothing may be visible yet.
    const struct {
        qint64 passoMs;  // how far the clock goes at each reading
        const char* idVisto;
        int historicoVisto;
    } casos[] = {
        {50, "pb26077021004", 1},
        {0, "", 0},
    };
    // A separate session is needed because the client's own connection would also see what it has
    // not committed.
    const auto outra = tdb.login(QStringLiteral("ZELVA"), QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passoMs);
        // Both titles are unlinked and their history is deleted before each pass. Otherwise the
        // second case would find the ids and rows of the first.
        executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL\n"
                               " WHERE SEQUENCIAL_TITULO_RECEBER IN (7702, 7705);\n"
                               "DELETE FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE SEQUENCIAL_TITULO_RECEBER IN (7702, 7705);"));
        qint64 agora = 0;
        cliente.Relogio = [&] { return agora += c.passoMs; };
        // The starting values "?" and -1 cannot come from the database. If the hook never runs
        // they remain and the test fails, instead of passing the second case, which expects an
        // empty id and a count of 0.
        QString idVisto = QStringLiteral("?");
        int historicoVisto = -1;
        homologacao.aoReceber = [&](const test::FakeHttpServer::Request& r) {
            if (!r.body.contains("26077051000"))
                return;
            // Reads one value through the raw SQLite handle of the second session. A NULL or a
            // missing row gives an empty string. The text is copied into the QString before the
            // statement is finalized, because finalizing frees SQLite's buffer.
            const auto le = [&](const char* sql) {
                sqlite3_stmt* s = nullptr;
                sqlite3_prepare_v2(outra->handle(), sql, -1, &s, nullptr);
                QString v;
                if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
                    v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
                sqlite3_finalize(s);
                return v;
            };
            // The quotes enclose the schema and the table together, since in this database the
            // point is part of the table's name.
            idVisto = le("SELECT ID_INTEGRACAO_PLUGBOLETO FROM \"ZELVA_FIN.TITULO_RECEBER\""
                         " WHERE SEQUENCIAL_TITULO_RECEBER = 7702");
            historicoVisto = le("SELECT COUNT(*) FROM \"ZELVA_FIN.HISTORICO_PLUGBOLETO\""
                                " WHERE SEQUENCIAL_TITULO_RECEBER = 7702")
                                 .toInt();
        };
        abre(sqlTitulos(QStringLiteral("7702, 7705")));
        cliente.incluirBoletosPlugBoleto(titulos, observacao, &mensagens);
        // The hook refers to locals of this pass, so it is removed before they go out of scope.
        homologacao.aoReceber = nullptr;
        EXPECT_EQ(idVisto, QLatin1String(c.idVisto));
        EXPECT_EQ(historicoVisto, c.historicoVisto);
        EXPECT_EQ(idDoTitulo(7702), QStringLiteral("pb26077021004")) << "all written when the run ends";
        EXPECT_EQ(idDoTitulo(7705), QStringLiteral("pb26077051000"));
        EXPECT_EQ(historico(7705).size(), 1);
    }
}

// The refusal and the link go together: the service will not take the number twice, but the title
// still ends up linked to the boleto already held there. The history row says "Erro", although the
// user is shown nothing.
TEST_F(PlugBoleto, ABoletoTheServiceHoldsLinksItsTitleAndLogsTheRefusal)
{
    homologacao.inclui(QStringLiteral("26077021004"), PlugBoletoFalso::Inclusao::JaExiste);
    abre(sqlTitulos(QStringLiteral("7702")));
    cliente.incluirBoletosPlugBoleto(titulos, observacao, &mensagens);
    EXPECT_EQ(idDoTitulo(7702), QStringLiteral("pbExistente26077021004"));
    EXPECT_EQ(historico(7702), QStringList({"Erro|\"TituloNossoNumero\":\"Já existe um boleto com este nosso número\""}))
        << "the reply's escapes read back, braces removed";
    EXPECT_TRUE(mensagens.toPlainText().isEmpty()) << "neither success nor error to show";
    EXPECT_EQ(valor(QStringLiteral("SELECT JSON_RETORNO FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 7702"))
                  .toString()
                  .contains(QStringLiteral("Já existe")),
              true);
}

// Without a message area the refusals of an answer 200 come once, after the
// last title, one line each; statuses 400 and 403 warn at once per title.
TEST_F(PlugBoleto, WithoutAMessageAreaTheRefusalsAreRaisedTogether)
{
    // Every title is unlinked, so 7701 is sent like 7702 and not merely asked about. That is why
    // two calls in all are enough to show that both were sent.
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL;"));
    homologacao.inclui(QStringLiteral("26077011001"), PlugBoletoFalso::Inclusao::Recusada);
    homologacao.inclui(QStringLiteral("26077021004"), PlugBoletoFalso::Inclusao::Recusada);
    abre(sqlTitulos(QStringLiteral("7701, 7702")));
    try {
        cliente.incluirBoletosPlugBoleto(titulos, observacao, nullptr);
        FAIL() << "no error";
    } catch (const Exception& e) {
        // Both titles are refused for the same reason and the line appears twice: equal messages
        // are not merged.
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro:\"SacadoCPFCNPJ\":\"CPF/CNPJ inválido\"\n"
                                              "Ocorreu um erro:\"SacadoCPFCNPJ\":\"CPF/CNPJ inválido\""));
    }
    EXPECT_EQ(homologacao.chamadas().size(), 2) << "both were sent";
    EXPECT_EQ(historico(7702), QStringList({"Erro|\"SacadoCPFCNPJ\":\"CPF/CNPJ inválido\""}));
    EXPECT_TRUE(idDoTitulo(7702).isEmpty());

    homologacao.inclui(QStringLiteral("26077011001"), PlugBoletoFalso::Inclusao::Status400);
    homologacao.inclui(QStringLiteral("26077021004"), PlugBoletoFalso::Inclusao::Status403);
    // The answers to the dialogs are scripted before the run. verify() then reports whether the
    // expected messages were shown, one for the 400 and one for the 403.
    ScriptedResponder respostas;
    respostas.expectMessage(QStringLiteral(" Boleto 26077011001 não Gerado, Verifique os campos Cedente Conta Número, "
                                           "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."))
        .expectMessage(QStringLiteral(" Boleto 26077021004 não Gerado, Número do Banco, Conta e/ou Dígito Verificador "
                                      "Inválidos. "));
    const DialogResponderScope escopo(respostas);
    test::RecordingNetLog log;
    // Unlike the refusals above, these two statuses leave no exception for the end of the run. One
    // thrown here would fail the test.
    cliente.incluirBoletosPlugBoleto(titulos, observacao, nullptr);
    EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    EXPECT_TRUE(historico(7701).last().startsWith(QStringLiteral("Erro|{\"_status\":\"erro\",\"_mensagem\":\"Campos obrigatórios\"")))
        << historico(7701).last().toStdString();
    EXPECT_TRUE(historico(7701).last().contains(QLatin1String("token-sh ****"))) << "the token the service echoed is masked";
    semToken(log);
}

// The wording differs from the dialog's for the same status 403: the message area first says which
// boleto was not included and then gives the reason on a line of its own.
TEST_F(PlugBoleto, WithAMessageAreaTheErrorsComeInRedBeforeTheSuccesses)
{
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL;"));
    homologacao.inclui(QStringLiteral("26077011001"), PlugBoletoFalso::Inclusao::Status403);
    abre(sqlTitulos(QStringLiteral("7701, 7702")));
    cliente.incluirBoletosPlugBoleto(titulos, observacao, &mensagens);
    EXPECT_EQ(mensagens.toPlainText(),
              QStringLiteral("Boleto com título nosso número 26077011001 não foi incluído. \n"
                             "Número do Banco, Conta e/ou Dígito Verificador Inválidos. \n"
                             "Boleto com título nosso número 26077021004 foi incluído."));
    // The colours are looked up in the HTML because textColor() tells the colour at the cursor
    // alone, while both lines have to be checked.
    const QString html = mensagens.toHtml();
    EXPECT_TRUE(html.contains(QLatin1String("color:#ff0000"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QLatin1String("color:#008000")));
}

// With a message area at hand the failure is written there and the call returns normally. The
// title still gets its "Erro" row.
TEST_F(PlugBoleto, AnAnswerThatIsNotTheServicesStopsTheRunAfterLoggingTheTitle)
{
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL;"));
    homologacao.inclui(QStringLiteral("26077011001"), PlugBoletoFalso::Inclusao::Status500);
    abre(sqlTitulos(QStringLiteral("7701")));
    cliente.incluirBoletosPlugBoleto(titulos, observacao, &mensagens);
    EXPECT_TRUE(mensagens.toPlainText().contains(QLatin1String("o PlugBoleto respondeu com o status 500")));
    EXPECT_TRUE(historico(7701).last().startsWith(QLatin1String("Erro|")));
}

// The certificate kept at the service: due today stops the inclusion before
// anything is sent; due in 5 days with 5 days of warning warns and goes
// on; with 4 it goes on silently.
TEST_F(PlugBoleto, TheCertificatesDueDate)
{
    // Counted from 16/12/2026, a certificate due on 21/12/2026 has 5 days left: a notice period of
    // 5 warns, one of 4 does not, and 0 turns the warning off. A notice period of 0 does not lift
    // the refusal of an expired certificate, as the second case shows. Without a due date nothing
    // happens, whatever the notice period.
    const struct {
        const char* vencimento;
        int aviso;
        const char* mensagem;  // the warning, or the error with "!" first
    } casos[] = {
        {"16/12/2026", 5, "!O Certificado está Vencido desde 16/12/2026! É necessário atualizá-lo na Plataforma "
                          "PlugBoleto e também nos Parâmetros de Cobrança! "},
        {"10/12/2026", 0, "!O Certificado está Vencido desde 10/12/2026! É necessário atualizá-lo na Plataforma "
                          "PlugBoleto e também nos Parâmetros de Cobrança! "},
        {"21/12/2026", 5, "Faltam 5 dias para o vencimento do Certificado! É necessário atualizá-lo na Plataforma "
                          "PlugBoleto e também nos Parâmetros de Cobrança antes do vencimento que é 21/12/2026 !"},
        {"21/12/2026", 4, ""},
        {"21/12/2026", 0, ""},
        {nullptr, 30, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vencimento ? c.vencimento : "none");
        abre(QStringLiteral("SELECT %1 certificado_boleto_dias_aviso, %2 certificado_boleto_vencimento FROM DUAL")
                 .arg(c.aviso)
                 .arg(c.vencimento ? QStringLiteral("TO_DATE('%1', 'DD/MM/YYYY')").arg(QLatin1String(c.vencimento))
                                   : QStringLiteral("CAST(NULL AS DATE)")));
        ScriptedResponder respostas;
        const QString mensagem = QString::fromUtf8(c.mensagem);
        if (!mensagem.isEmpty() && !mensagem.startsWith(u'!'))
            respostas.expectMessage(mensagem);
        const DialogResponderScope escopo(respostas);
        if (mensagem.startsWith(u'!')) {
            try {
                cliente.verificarCertificadoPlugBoleto(titulos);
                // ADD_FAILURE records the failure and lets the loop reach the remaining cases,
                // where FAIL would leave the test.
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), mensagem.mid(1));
            }
        } else {
            cliente.verificarCertificadoPlugBoleto(titulos);
        }
        EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    }
    // A missing due-date column is an error, whereas a NULL in that column is accepted silently. A
    // query that forgets the column therefore cannot switch the check off unnoticed.
    abre(QStringLiteral("SELECT 5 certificado_boleto_dias_aviso FROM DUAL"));
    EXPECT_THROW(cliente.verificarCertificadoPlugBoleto(titulos), Exception);

    // The same check is now made through the inclusion itself. It has to come before the first
    // request, so the fake must not have been called at all.
    executa(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS_COBRANCA SET CERTIFICADO_BOLETO_VENCIMENTO = "
                           "TO_DATE('16/12/2026', 'DD/MM/YYYY');"));
    abre(sqlTitulos(QStringLiteral("7702")));
    EXPECT_THROW(cliente.incluirBoletosPlugBoleto(titulos, observacao, &mensagens), Exception);
    EXPECT_TRUE(homologacao.chamadas().isEmpty()) << "nothing was sent";
}

// The text '1' is what selects production. '0', NULL and a query without the column all lead to
// homologation, so a forgotten column cannot send test titles to the real service.
TEST_F(PlugBoleto, TheHomologatedAccountUsesTheProductionEnvironment)
{
    const struct {
        const char* homologada;
        bool producao;
    } casos[] = {{"'1'", true}, {"'0'", false}, {"NULL", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.homologada);
        abre(sqlTitulos(QStringLiteral("7701"), QLatin1String(c.homologada)));
        EXPECT_EQ(TPlugBoleto::ServicosDaLinha(titulos).EmProducao(), c.producao);
    }
    abre(QStringLiteral("SELECT 1 X FROM DUAL"));
    EXPECT_FALSE(TPlugBoleto::ServicosDaLinha(titulos).EmProducao()) << "no such column";

    producao.conhece(QStringLiteral("pb7701Hx3Qa"));
    abre(sqlTitulos(QStringLiteral("7701"), QStringLiteral("'1'")));
    EXPECT_EQ(cliente.consultarSituacaoBoletoPlugBoleto(titulos).situacao, QStringLiteral("EMITIDO"));
    EXPECT_EQ(producao.chamadas(), QStringList({"GET /api/v1/boletos?IdIntegracao=pb7701Hx3Qa"}));
    EXPECT_TRUE(homologacao.chamadas().isEmpty());
}

// The PDF of a linked title is asked for, fetched and kept under
// pb_<today>_<id>.pdf; the receivables' screen adds it to the title's
// boletos, the fiscal documents' replaces them.
TEST_F(PlugBoleto, TheFetchStoresTheRenderedPdf)
{
    homologacao.pdf = test::pdfComTexto(QStringLiteral("PlugBoleto — boleto pb7701Hx3Qa, título 017001/1, R$ 1.530,75"));
    abre(sqlTitulos(QStringLiteral("7701, 7702")));
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                         QStringLiteral("Segunda via"), &mensagens);
    // The linked title takes three steps: a query of its id, the request to print it, and the
    // download under the protocol number from the reply. Title 7702 has no id, so it is passed
    // over without a request.
    EXPECT_EQ(homologacao.chamadas(),
              QStringList({"GET /api/v1/boletos?IdIntegracao=pb7701Hx3Qa", "POST /api/v1/boletos/impressao/lote",
                           "GET /download/api/v1/boletos/impressao/lote/PR-77"}))
        << "7702 has no id yet";
    const QJsonObject pedido = QJsonDocument::fromJson(homologacao.servidor.requests()[1].body).object();
    EXPECT_EQ(pedido, QJsonDocument::fromJson(R"({"TipoImpressao":0,"Boletos":["pb7701Hx3Qa"]})").object());
    // The first row is the demo's own, dated 10-12-2026. The new one is added after it under
    // today's date, with origin M and the justification given by the caller.
    EXPECT_EQ(boletosGuardados(7701), QStringList({"pb_10-12-2026_pb7701Hx3Qa.pdf|A||1530.75",
                                                   "pb_16-12-2026_pb7701Hx3Qa.pdf|M|Segunda via|1530.75"}));
    EXPECT_EQ(historico(7701).last(), QStringLiteral("Sucesso|"));
    EXPECT_TRUE(mensagens.toPlainText().isEmpty());

    // The stored PDF renders.
    const QByteArray guardado = valor(QStringLiteral("SELECT BOLETO_IMPRESSO FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE "
                                                     "NOME_ARQUIVO = 'pb_16-12-2026_pb7701Hx3Qa.pdf'"))
                                    .toByteArray();
    EXPECT_EQ(guardado, homologacao.pdf);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The checks above have run by this point, so a machine without the tool misses the rendering
    // alone.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("pb.pdf")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(guardado);
    arquivo.close();
    ASSERT_EQ(QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                           arquivo.fileName(), pasta.filePath(QStringLiteral("pb"))}),
              0);
    // pdftoppm adds the page number to the prefix it is given, so the single page of "pb" is
    // written as pb-1.png.
    const QImage pagina(pasta.filePath(QStringLiteral("pb-1.png")));
    ASSERT_FALSE(pagina.isNull());
    EXPECT_LT(pagina.width(), pagina.height()) << "an A4 page";
    // Setting this variable to a file name keeps a copy of the rendered page for inspection. The
    // temporary folder is deleted when the test ends.
    const QString copia = qEnvironmentVariable("ZELVA_TEST_KEEP_PNG");
    if (!copia.isEmpty())
        pagina.save(copia);
}

// The screen decides whether PDFs are replaced, added or not stored, and the system decides the
// origin. E-DOC leaves one row in place of the demo's, TITULOS_RECEBER adds a second even though
// the file name is the same, and CONSULTA leaves the two as they are.
TEST_F(PlugBoleto, TheFiscalDocumentsScreenReplacesTheStoredPdfs)
{
    abre(sqlTitulos(QStringLiteral("7701")));
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"),
                                         QStringLiteral("Emissão da NF 17001"), &mensagens);
    EXPECT_EQ(boletosGuardados(7701), QStringList({"pb_16-12-2026_pb7701Hx3Qa.pdf|A|Emissão da NF 17001|1530.75"}));
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("OUTRO"), QStringLiteral("TITULOS_RECEBER"), QString(),
                                         &mensagens);
    EXPECT_EQ(boletosGuardados(7701).last(), QStringLiteral("pb_16-12-2026_pb7701Hx3Qa.pdf|||1530.75"));
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("CONSULTA"), QString(),
                                         &mensagens);
    EXPECT_EQ(boletosGuardados(7701).size(), 2) << "another screen keeps nothing";
}

// Mended: an id the service does not know was logged "Sucesso".
TEST_F(PlugBoleto, AnIdTheServiceDoesNotKnowIsAnErrorAndStoresNothing)
{
    homologacao.esquece();
    abre(sqlTitulos(QStringLiteral("7701")));
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                         QString(), &mensagens);
    EXPECT_EQ(homologacao.chamadas(), QStringList({"GET /api/v1/boletos?IdIntegracao=pb7701Hx3Qa"}));
    EXPECT_EQ(boletosGuardados(7701).size(), 1) << "the demo's own row alone";
    const QString erro = QStringLiteral("O boleto pb7701Hx3Qa do título nosso número 26077011001 não é conhecido pelo "
                                        "PlugBoleto: nenhum PDF foi guardado.");
    EXPECT_EQ(historico(7701).last(), QStringLiteral("Erro|") + erro);
    EXPECT_EQ(mensagens.toPlainText(), erro);

    ScriptedResponder respostas;
    respostas.expectMessage(erro);
    const DialogResponderScope escopo(respostas);
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                         QString(), nullptr);
    EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
}

// Mended: the PDF was fetched once, 100 ms after the request, even while
// the service was still rendering it.
TEST_F(PlugBoleto, WhileTheServiceRendersThePdfItIsAskedForAgain)
{
    abre(sqlTitulos(QStringLiteral("7701")));
    // A print that never comes: nothing is stored, the title's log says why.
    homologacao.imprime(PlugBoletoFalso::Impressao::Pronta, -1);
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                         QString(), &mensagens);
    EXPECT_EQ(boletosGuardados(7701).size(), 1);
    EXPECT_TRUE(historico(7701).last().startsWith(QStringLiteral("Erro|O PlugBoleto não entregou o PDF do boleto pb7701Hx3Qa")))
        << historico(7701).last().toStdString();

    homologacao.imprime(PlugBoletoFalso::Impressao::SemDados);
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                         QString(), &mensagens);
    EXPECT_EQ(historico(7701).last(), QStringLiteral("Erro|Atenção boleto não processado! Objeto _dados não encontrado"));

    // Still rendering twice: asked again after each pause, and kept once it comes.
    const EnvScope espera("ZELVA_PLUGBOLETO_ESPERA_PDF", "60");
    const EnvScope intervalo("ZELVA_PLUGBOLETO_INTERVALO_PDF", "0.25");
    // A new client is built once the new times are set. It needs the fixed date and the recording
    // pause copied over, because both belong to the instance. Without the second it would really
    // sleep between attempts.
    TPlugBoleto outro;
    outro.Hoje = cliente.Hoje;
    outro.Espera = cliente.Espera;
    esperas.clear();
    homologacao.imprime(PlugBoletoFalso::Impressao::Processando, 2);
    // The earlier parts of this test have already downloaded under the same address, so the count
    // before the run is taken off the one after it.
    const int downloads = homologacao.chamadas().count(QStringLiteral("GET /download/api/v1/boletos/impressao/lote/PR-77"));
    outro.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                       QString(), &mensagens);
    // Two answers "still rendering" and then the PDF make three downloads. There is one pause of
    // 250 ms before each, the first included, which is why the list below has three entries and
    // not two.
    EXPECT_EQ(homologacao.chamadas().count(QStringLiteral("GET /download/api/v1/boletos/impressao/lote/PR-77")) - downloads, 3);
    EXPECT_EQ(esperas, std::vector<int>({250, 250, 250}));
    EXPECT_EQ(historico(7701).last(), QStringLiteral("Sucesso|Impressão em processamento"));
    EXPECT_EQ(boletosGuardados(7701).size(), 2);
}

// Mended: the fiscal documents' screen deleted the stored PDFs, a failed
// insert only showed a box, and the log said "Sucesso".
TEST_F(PlugBoleto, AFailedStoreKeepsTheOldPdfs)
{
    // The id goes into the name pb_16-12-2026_<id>.pdf, and 300 characters of it are what makes
    // the insert fail after the service has delivered the PDF normally.
    const QString longo(300, u'x');
    homologacao.conhece(longo);
    // The long id replaces the column in the query alone, so the title's own link in the table is
    // untouched. The replacement looks for the exact text of the column in the statement. Should
    // that text change, the real id would be used and the store would succeed.
    abre(sqlTitulos(QStringLiteral("7701")).replace(QStringLiteral("T.ID_INTEGRACAO_PLUGBOLETO,"),
                                                    QStringLiteral("RPAD('x', 300, 'x') ID_INTEGRACAO_PLUGBOLETO,")));
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString(),
                                         &mensagens);
    EXPECT_EQ(boletosGuardados(7701), QStringList({"pb_10-12-2026_pb7701Hx3Qa.pdf|A||1530.75"})) << "the old row stays";
    EXPECT_TRUE(historico(7701).last().startsWith(QLatin1String("Erro|"))) << historico(7701).last().toStdString();
    EXPECT_FALSE(mensagens.toPlainText().isEmpty());
}

// A boleto in failure is dropped on both sides: the service is told to discard it, and the title
// loses its link, which leaves it free to be sent again. The situation is queried a second time
// before the discard.
TEST_F(PlugBoleto, ABoletoInFailureIsDiscardedAndUnlinked)
{
    homologacao.imprime(PlugBoletoFalso::Impressao::Falha);
    abre(sqlTitulos(QStringLiteral("7701")));
    ScriptedResponder respostas;
    respostas.expectMessage(
        QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
    const DialogResponderScope escopo(respostas);
    cliente.consultarPdfBoletoPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                         QString(), nullptr);
    EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    EXPECT_EQ(homologacao.chamadas(),
              QStringList({"GET /api/v1/boletos?IdIntegracao=pb7701Hx3Qa", "POST /api/v1/boletos/impressao/lote",
                           "GET /api/v1/boletos?idIntegracao=pb7701Hx3Qa", "POST /api/v1/boletos/descarta/lote"}));
    EXPECT_EQ(homologacao.servidor.requests().back().body, QByteArray(R"(["pb7701Hx3Qa"])"));
    EXPECT_FALSE(homologacao.conhecido(QStringLiteral("pb7701Hx3Qa")));
    EXPECT_TRUE(idDoTitulo(7701).isEmpty());
    // This result is written "erro" in lower case, unlike the "Erro" of the other failures. A
    // search of the history by result has to allow for both.
    EXPECT_EQ(historico(7701).last(), QStringLiteral("erro|Boleto em situação de Falha"));
    EXPECT_EQ(valor(QStringLiteral("SELECT JSON_RETORNO FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE ID_HISTORICO_PLUGBOLETO = "
                                   "(SELECT MAX(ID_HISTORICO_PLUGBOLETO) FROM ZELVA_FIN.HISTORICO_PLUGBOLETO)"))
                  .toString(),
              QString());
    EXPECT_EQ(boletosGuardados(7701).size(), 1);
}

// The merged print of several titles goes to this user's private folder
// when the caller names none, and is printed or opened.
TEST_F(PlugBoleto, TheMergedPrintGoesToThePrivateFolder)
{
    QTemporaryDir raiz;
    // The folder does not exist beforehand, so the client has to create it, and neither the group
    // nor others may read it.
    const QString privada = raiz.filePath(QStringLiteral("boletos"));
    const EnvScope pasta("ZELVA_BOLETOS_PASTA_PDF", privada.toUtf8());
    homologacao.conhece(QStringLiteral("pb26077021004"));
    // The second title is linked by hand, so that there are two ids to merge into one print.
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = 'pb26077021004' "
                           "WHERE SEQUENCIAL_TITULO_RECEBER = 7702;"));
    abre(sqlTitulos(QStringLiteral("7701, 7702")));
    // The recording printer, like the recording opener below, takes the place of the real one for
    // as long as its scope lives. The file is noted and not sent to a device.
    RecordingFilePrinter impressora;
    const FilePrinterScope escopo(impressora);
    const QString arquivo = cliente.solicitarImpressaoBoletosPlugBoleto(titulos, QStringLiteral("Print"), QString(), &mensagens);
    EXPECT_EQ(arquivo, QDir(privada).filePath(QStringLiteral("MORVENIXPlugBoleto.pdf")));
    EXPECT_EQ(QFileInfo(privada).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), homologacao.pdf);
    EXPECT_EQ(impressora.printed, QStringList({arquivo}));
    // Several titles cost no more requests than one: the ids are joined by a comma in a single
    // query and go together in a single print request.
    EXPECT_EQ(homologacao.chamadas(),
              QStringList({"GET /api/v1/boletos?IdIntegracao=pb7701Hx3Qa,pb26077021004",
                           "POST /api/v1/boletos/impressao/lote", "GET /download/api/v1/boletos/impressao/lote/PR-77"}));
    EXPECT_EQ(QJsonDocument::fromJson(homologacao.servidor.requests()[1].body).object().value(QLatin1String("Boletos")),
              QJsonValue(QJsonArray{"pb7701Hx3Qa", "pb26077021004"}));

    QTemporaryDir escolhida;
    RecordingFileOpener abridor;
    const FileOpenerScope escopoAbridor(abridor);
    // "Open" hands the file to the opener instead of the printer, and a folder named by the caller
    // is used in place of the private one.
    const QString aberto = cliente.solicitarImpressaoBoletosPlugBoleto(titulos, QStringLiteral("Open"), escolhida.path(), nullptr);
    EXPECT_EQ(abridor.opened, QStringList({aberto}));
    EXPECT_EQ(QFileInfo(aberto).dir().path(), QDir(escolhida.path()).path());
}

// Statuses 400, 401, 403 and 404 warn and end the caller's action; mended:
// any other ended the operation without a word.
TEST_F(PlugBoleto, TheMergedPrintsErrorStatuses)
{
    QTemporaryDir pasta;
    abre(sqlTitulos(QStringLiteral("7701")));
    // For these statuses the user has already seen the message when EAbort is thrown. The
    // exception just ends the caller's action, so a second message would be one too many.
    for (const int status : {400, 401, 403, 404}) {
        SCOPED_TRACE(status);
        homologacao.recusaImpressao(status, "recusado");
        ScriptedResponder respostas;
        respostas.expectMessage(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "));
        const DialogResponderScope escopo(respostas);
        EXPECT_THROW((void)cliente.solicitarImpressaoBoletosPlugBoleto(titulos, QStringLiteral("Open"), pasta.path(), nullptr),
                     EAbort);
        EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    }
    homologacao.recusaImpressao(502, "servidor fora");
    try {
        (void)cliente.solicitarImpressaoBoletosPlugBoleto(titulos, QStringLiteral("Open"), pasta.path(), nullptr);
        FAIL() << "no error";
    } catch (const EAbort&) {
        FAIL() << "silent";
    } catch (const Exception& e) {
        const QString m = e.Message();
        EXPECT_TRUE(m.startsWith(QStringLiteral("O PlugBoleto respondeu 502 ao pedido de impressão dos boletos: "))) << m.toStdString();
        EXPECT_TRUE(m.contains(QLatin1String("servidor fora")));
        EXPECT_TRUE(m.contains(QLatin1String("token-sh ****"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QLatin1String(kToken)));
    }
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath(QStringLiteral("MORVENIXPlugBoleto.pdf"))));
}

// The service is reached over HTTPS alone, its certificate verified.
TEST_F(PlugBoleto, TheServiceIsReachedOverVerifiedHttpsAlone)
{
    // Skipped
    abre(sqlTitulos(QStringLiteral("7701")));
    {
        const EnvScope base("ZELVA_PLUGBOLETO_API_HOMOLOGACAO", "http://plugboleto.example");
        try {
            (void)cliente.consultarSituacaoBoletoPlugBoleto(titulos);
            FAIL() << "no error";
        } catch (const net::NetError& e) {
            EXPECT_EQ(e.kind(), net::NetError::Refused);
        }
    }
    PlugBoletoFalso seguro(test::FakeHttpServer::Tls::On);
    seguro.conhece(QStringLiteral("pb7701Hx3Qa"));
    const EnvScope base("ZELVA_PLUGBOLETO_API_HOMOLOGACAO", seguro.servidor.url(QString()).toUtf8());
    try {
        (void)cliente.consultarSituacaoBoletoPlugBoleto(titulos);
        FAIL() << "an unknown authority was trusted";
    } catch (const net::NetError& e) {
        EXPECT_EQ(e.kind(), net::NetError::Tls);
    }
    const EnvScope ca("ZELVA_PLUGBOLETO_CA_FILE", test::FakeHttpServer::certificateFile().toUtf8());
    EXPECT_EQ(cliente.consultarSituacaoBoletoPlugBoleto(titulos).id_integracao, QStringLiteral("pb7701Hx3Qa"));
    EXPECT_EQ(seguro.servidor.requests().back().header("token-sh"), QByteArray(kToken));
}

TEST_F(PlugBoleto, TheAssignorsCnpjFallsBackOnTheSetting)
{
    abre(QStringLiteral("SELECT 'pb7701Hx3Qa' ID_INTEGRACAO_PLUGBOLETO FROM DUAL"));
    (void)cliente.consultarSituacaoBoletoPlugBoleto(titulos);
    EXPECT_EQ(homologacao.servidor.requests().back().header("cnpj-cedente"), QByteArray("99888777000166"));
    const EnvScope semPadrao("ZELVA_PLUGBOLETO_CNPJ_CEDENTE", "");
    TPlugBoleto outro;
    EXPECT_THROW((void)outro.criarHttpPlugBoleto(titulos), Exception);
}

TEST_F(PlugBoleto, TheStoredBoletosOriginFollowsTheSystem)
{
    const struct {
        const char* sistema;
        const char* esperado;
    } casos[] = {
        {"FINANCEIRO", "pb.pdf|M|Motivo|12.50"},
        {"GESTAO_VENDAS", "pb.pdf|A|Motivo|12.50"},
        {"OUTRO", "pb.pdf|||12.50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sistema);
        executa(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 7702;"));
        TDadosBoleto dados;
        dados.sequencialTitulo = 7702;
        dados.valorBoleto = Currency::fromCents(1250);
        dados.nomeArquivo = QStringLiteral("pb.pdf");
        dados.arquivoBoleto = QByteArray("%PDF-1.4 x");
        cliente.gravarBoletoImpressoPlugBoleto(dados, QLatin1String(c.sistema), QStringLiteral("Motivo"));
        EXPECT_EQ(boletosGuardados(7702), QStringList({QString::fromLatin1(c.esperado)}));
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT USUARIO_CRIACAO FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 7702")),
              QVariant(QStringLiteral("ZELVA")));
}

TEST_F(PlugBoleto, TheLogNeverFailsTheOperation)
{
    tLogBoleto log;
    log.sequencial_ttulo_receber = 7702;
    log.json_envio = QStringLiteral("[{}]");
    log.json_retorno = QStringLiteral("token-sh: ") + QLatin1String(kToken);
    log.resultado = QStringLiteral("Sucesso");
    cliente.registrarLogPlugBoleto(log);
    EXPECT_EQ(valor(QStringLiteral("SELECT JSON_RETORNO FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 7702")),
              QVariant(QStringLiteral("token-sh: ****")));
    executa(QStringLiteral("DROP TABLE ZELVA_FIN.HISTORICO_PLUGBOLETO;"));
    EXPECT_NO_THROW(cliente.registrarLogPlugBoleto(log));
}

TEST_F(PlugBoleto, TheMessageAreaTakesBoldColouredLines)
{
    TPlugBoleto::escreverMensagemPlugBoleto(&mensagens, QStringLiteral("um"), Qt::red);
    TPlugBoleto::escreverMensagemPlugBoleto(&mensagens, QStringLiteral("dois"), QColor(0, 128, 0));
    TPlugBoleto::escreverMensagemPlugBoleto(nullptr, QStringLiteral("nenhum"), Qt::red);
    EXPECT_EQ(mensagens.toPlainText(), QStringLiteral("um\ndois"));
    EXPECT_EQ(mensagens.fontWeight(), QFont::Bold);
}

// The JSON of the titles: a boleto per row, each with its observation's
// messages, and the print request of the current row.
TEST_F(PlugBoleto, TheJsonOfTheTitles)
{
    executa(QStringLiteral("UPDATE ZELVA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = "
                           "'Pedido <numero pedido>. Cliente <codigo cliente>/<codigo agente>. Multa R$ <valor_multa>.' "
                           "WHERE SEQUENCIAL_CONTA_CORRENTE = 7701;"));
    abre(sqlTitulos(QStringLiteral("7701, 7702")));
    const QJsonArray boletos =
        QJsonDocument::fromJson(montarJsonBoletoPlugBoleto(titulos, ListaTituloPlugBoleto(), observacao).toUtf8()).array();
    ASSERT_EQ(boletos.size(), 2);
    EXPECT_TRUE(titulos.Eof()) << "left after its last row";
    const QJsonObject primeiro = boletos.first().toObject();
    EXPECT_EQ(primeiro.value(QLatin1String("TituloNumeroDocumento")).toString(), QStringLiteral("017001/1"));
    EXPECT_EQ(primeiro.value(QLatin1String("SacadoTelefone")).toString(), QString()) << "no such column: empty";
    EXPECT_EQ(primeiro.value(QLatin1String("TituloValorDescontoTaxa")).toString(), QStringLiteral("15,3"));
    EXPECT_EQ(primeiro.value(QLatin1String("TituloDataDesconto")).toString(), QStringLiteral("05/01/2027"));
    // The order's number and the title's codes are looked up (this title
    // has no order: empty); the row has no fine to give.
    EXPECT_EQ(primeiro.value(QLatin1String("TituloMensagem01")).toString(), QStringLiteral("Pedido ."));
    EXPECT_EQ(primeiro.value(QLatin1String("TituloMensagem02")).toString(), QStringLiteral("Cliente 7701/."));
    EXPECT_EQ(primeiro.value(QLatin1String("TituloMensagem03")).toString(), QStringLiteral("Multa R$ <valor_multa>."));
    titulos.First();
    EXPECT_EQ(montarJsonImpressaoPlugBoleto(titulos, ListaImpressaoPlugBoleto(), {"pb1", "22"}),
              QStringLiteral(R"({"TipoImpressao":0,"Boletos":["pb1",22]})"));
}

}  // namespace
