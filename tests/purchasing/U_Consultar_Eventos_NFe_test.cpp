/*
 * Drives the NF-e events window through a fetch, the storing of new events and the export of their
 * XML, then reads the outcome back from the database and the disk. The fixture points the
 * companies' parameters at a local HTTPS server. A test queues a reply there, or in the recording
 * kit, before calling localiza, which shows the window and presses its fetch button. Replies,
 * expected forms and expected messages must be in place before that call, because the whole fetch
 * runs inside it. The export test opens the window's queries itself and fetches nothing.
 */
#include "purchasing/U_Consultar_Eventos_NFe.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "edoc/kit/KitGravador.h"
#include "platform/core/Errors.h"
#include "platform/shell/FileOpener.h"
#include "purchasing/EventosNFe.h"
#include "purchasing/SessaoNotas.h"
#include "support/EnvScope.h"
#include "support/FakeDocumentServer.h"
#include "support/RecordingNetLog.h"

namespace zelva::test {
namespace {

// The key of the note whose ID_NOTA_FISCAL is 9301. Its digits 7 to 20, 11222333000181, are the
// cnpj expected in company 1's cookie, and the tests also look for it in the request path, the
// kit's call and the exported file's name.
const QString kChave9301 = QStringLiteral("35261211222333000181550010000045011123456783");

// The NF-e events of the demo's NF-e 9301 (company 1, by the document
// server) and of an NF-e of company 2, fetched from the tests' document
// server over HTTPS.
class ConsultarEventos : public SessaoNotas {
protected:
    // The INSERT goes to the base class, whose script runs while the database is built, before the
    // server member exists. It gives company 2 an NF-e of its own, 9402.
    ConsultarEventos()
        : SessaoNotas(QStringLiteral(
            "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA,"
            " CHAVE_ACESSO, EMITENTE, TIPO_DOCUMENTO, FORMA_EMISSAO)"
            " VALUES (9402, 98500, '3', 'A', 2, '43261244555666000181550030000985001777777773', 0, 1, 1);\n"))
    {
        // The port is known only once servidor is built, so this waits for the constructor's body.
        // The UPDATE has no WHERE: both companies' parameters lead to the same server, and their
        // accounts are what tells them apart. It is committed before SetUp opens DEMO's session.
        run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = %1;\nCOMMIT;\n")
                .arg(servidor.porta()));
    }

    // The form on the NF-e, "&Localizar" pressed while it is shown (the
    // message given the one it shows), then whatever the test does there.
    void localiza(double id, const QString& mensagem = QString(),
                  const std::function<void(TF_Consultar_Eventos_NFe&)>& depois = {})
    {
        // The handler is queued now and runs later, when ConsultaEventosNFe shows the form. The
        // lambda keeps its own copy of depois for that moment.
        responder.expectForm(QStringLiteral("F_Consultar_Eventos_NFe"), [depois](QDialog& d) {
            auto& form = static_cast<TF_Consultar_Eventos_NFe&>(d);
            EXPECT_TRUE(form.B_Imprime->isEnabled());
            try {
                // A fetch that stops ends in EAbort. Catching it here lets the checks below run
                // after refused fetches as well as good ones.
                form.B_ImprimeClick();
            } catch (const EAbort&) {
            }
            // This holds after a refusal too, so another fetch needs another call of localiza,
            // which builds a new form.
            EXPECT_FALSE(form.B_Imprime->isEnabled()) << "one fetch a show";
            if (depois)
                depois(form);
            return mrOk;
        });
        // Queued after the form because the message comes up while the form is already open. With
        // an empty text no message is expected at all.
        if (!mensagem.isEmpty())
            responder.expectMessage(mensagem);
        TF_Consultar_Eventos_NFe form;
        form.ConsultaEventosNFe(id);
    }
    QStringList eventos(int id)
    {
        // Each event becomes one line joined by bars, in the order of its ID, so tests can index
        // the newest rows at the end. A null handle joins as nothing, which is why the kit's
        // events start with a bar.
        return values(
            QStringLiteral("SELECT HANDLE_EDOC || '|' || TO_CHAR(DATA_HORA, 'DD/MM/YYYY HH24:MI:SS') || '|' || TIPO"
                           " || '|' || PROTOCOLO || '|' || SITUACAO || '|' || MOTIVO"
                           "  FROM ZELVA_NFE.NOTA_FISCAL_EVENTOS WHERE ID_NOTA_FISCAL = %1"
                           " ORDER BY ID_NOTA_FISCAL_EVENTOS")
                .arg(id));
    }
    QStringList values(const QString& sql) { return firstColumn(tdb.connection(), sql); }
    // The XML kept with the event of the condition.
    QByteArray xml(const QString& condicao)
    {
        // Reads through DEMO's session and takes the first row alone; no row gives an empty array.
        // The condition is pasted in as it stands, so a text value must bring its own quotes, as
        // PROTOCOLO does in the kit's test.
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("SELECT XML FROM ZELVA_NFE.NOTA_FISCAL_EVENTOS WHERE ") + condicao);
        q.Open();
        return q.IsEmpty() ? QByteArray() : q.Fields(0).AsBytes();
    }

    FakeDocumentServer servidor;
    // Names the local server's certificate to the network code, since the fetch goes over HTTPS to
    // 127.0.0.1.
    EnvScope ca{"ZELVA_NET_CA_FILE", FakeHttpServer::certificateFile().toLocal8Bit()};
    RecordingNetLog log;
};

// The server's events of the key: the request as the server expects it,
// the account's password in no log line; each new event stored by its
// handle, a second fetch storing nothing.
TEST_F(ConsultarEventos, TheServersEventsAreStoredOnceByTheirHandle)
{
    // One event a line, its fields parted by bars and its XML last, inside CDATA; the blank line
    // between must be passed over. 880102 is already in the demo data and 880103 is new, so a
    // single row should be added.
    const QByteArray resposta =
        "880102|2026-12-16 10:41:02|Carta de Correção|135260000045102|135|Evento registrado e vinculado a "
        "NF-e|<![CDATA[<a/>]]>\r\n"
        "\r\n"
        "880103|2026-12-17 09:12:30|Carta de Correção|135260000045230|135|Evento registrado e vinculado a NF-e|"
        "<![CDATA[<procEventoNFe versao=\"1.00\"><evento/></procEventoNFe>]]>\r\n";
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), resposta);
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), resposta);
    localiza(9301, QString(), [](TF_Consultar_Eventos_NFe& form) {
        // The port is cut from the URL under test and put back into the expected text, so this
        // checks the scheme and the host, not the port.
        EXPECT_EQ(form.ServerURL, QStringLiteral("https://127.0.0.1:%1").arg(form.ServerURL.section(u':', -1)));
        // Two events of the demo plus 880103 make three, which the grid shows before the form
        // closes.
        EXPECT_EQ(form.Q_Eventos.RecordCount(), 3) << "the grid read again";
    });
    const QStringList depois = eventos(9301);
    // 880102 appears once, with its time of day. The row stored by this fetch carries midnight,
    // although the reply gives 09:12:30 for it.
    EXPECT_EQ(depois,
              QStringList({"880101|16/12/2026 08:16:44|Autorização|135260000045011|100|Autorizado o uso da NF-e",
                           "880102|16/12/2026 10:41:02|Carta de Correção|135260000045102|135|Evento registrado e "
                           "vinculado a NF-e",
                           "880103|17/12/2026 00:00:00|Carta de Correção|135260000045230|135|Evento registrado e "
                           "vinculado a NF-e"}));
    // The CDATA wrapper is gone: what is kept is the XML inside it, byte for byte.
    EXPECT_EQ(xml(QStringLiteral("HANDLE_EDOC = 880103")),
              QByteArray("<procEventoNFe versao=\"1.00\"><evento/></procEventoNFe>"));

    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 1U);
    EXPECT_EQ(pedidos[0].metodo, "GET");
    EXPECT_EQ(pedidos[0].alvo, CaminhoConsultaEventos(kChave9301).toUtf8());
    EXPECT_EQ(pedidos[0].cookie, "ManagerAPIWeb=cnpj=11222333000181&grupo=matriz&usuario=demo&senha=demo-edoc;");
    EXPECT_EQ(pedidos[0].cabecalho("Accept"), "*/*");
    EXPECT_EQ(pedidos[0].cabecalho("Content-Language"), "pt-br");
    EXPECT_EQ(pedidos[0].cabecalho("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // One request leaves one log line. Both the password and the start of the cookie are looked
    // for, so a cookie logged with its password masked would fail as well.
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_FALSE(log.lines[0].contains(QStringLiteral("demo-edoc"))) << log.lines[0].toStdString();
    EXPECT_FALSE(log.lines[0].contains(QStringLiteral("ManagerAPIWeb=cnpj"))) << log.lines[0].toStdString();
    EXPECT_EQ(eventos(9301), depois) << "fetched twice, stored once";
}

// Fixed fault: the user's current company's server and account answered
// for every NF-e. The NF-e's own company's do ("m" is no kit's code here).
TEST_F(ConsultarEventos, TheNfesCompanysServerAnswersForIt)
{
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                      "880901|2026-12-18 08:00:00|Cancelamento|135260000098500|135|Cancelamento homologado|<x/>\r\n");
    localiza(9402);
    ASSERT_EQ(servidor.pedidos().size(), 1U);
    // Both companies share the server, so the cookie is the proof: cnpj, group and password must
    // all be those of company 2.
    EXPECT_EQ(servidor.pedidos()[0].cookie,
              "ManagerAPIWeb=cnpj=44555666000181&grupo=serra&usuario=demo&senha=demo-edoc-2;");
    EXPECT_EQ(eventos(9402),
              QStringList({"880901|18/12/2026 00:00:00|Cancelamento|135260000098500|135|Cancelamento homologado"}));
}

// The server's exception, an answer with no events and a setting missing
// stop the fetch with their message.
TEST_F(ConsultarEventos, TheServersRefusalsStopTheFetch)
{
    const QByteArray excecao = "EXCEPTION|EspdManException|Chave inexistente";
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), excecao);
    // The reply is shown whole between quotes, its EXCEPTION prefix included.
    localiza(9301, QStringLiteral("Ocorreu um erro ao executar consulta: \"") + QString::fromUtf8(excecao) + u'"');
    servidor.responde(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), "Nenhum registro encontrado");
    localiza(9301, QStringLiteral("Nenhum registro encontrado."));
    // Clears the group of company 2 alone, hence the fetch of 9402 that follows.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET EDOC_GRUPO = NULL WHERE CODIGO_EMPRESA = 2;\nCOMMIT;\n"));
    localiza(9402, QStringLiteral("Atenção! Grupo não configurado!"));
    // The first two fetches each reached the server; the third stopped at the missing setting.
    EXPECT_EQ(servidor.pedidos().size(), 2U) << "no request without the group";
    // Still the demo's two events: neither refusal of 9301 stored a row.
    EXPECT_EQ(eventos(9301).size(), 2);
}

// The authority's events through the component kit, for a company whose
// transport is "N": one row per event of the reply, its whole text kept
// with each; the authority's 656 and a kit that is not there yet are
// errors of the fetch.
TEST_F(ConsultarEventos, TheKitsEventsAreReadAndStoredOnceByTheirProtocol)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET MENSAGEIRO = 'N' WHERE CODIGO_EMPRESA = 1;\nCOMMIT;\n"));
    // This fetch must come before the factory is installed below, as it expects the message given
    // when there is no kit.
    localiza(9301, QStringLiteral("Erro ao executar consulta:O componente fiscal ainda não está disponível nesta "
                                  "versão: a NF-e não pode ser consultada por ele."));

    edoc::KitGravador kit;
    const edoc::FabricaComponenteKitScope fabrica(kit.fabrica());
    // Three events, of which the first has protocol 135260000045102, the one 880102 already holds.
    // It is skipped although the reply has no handle, so two rows join the demo's two. The 100 at
    // the top is the status of the query; each row takes the 135 of its own event.
    const QString resposta = QStringLiteral(
        "<retConsSitNFe versao=\"4.00\"><cStat>100</cStat>"
        "<procEventoNFe><retEvento><infEvento><tpEvento>110110</tpEvento><cStat>135</cStat><xMotivo>Evento "
        "registrado</xMotivo>"
        "<nProt>135260000045102</nProt><dhRegEvento>2026-12-16T10:41:02-03:00</dhRegEvento></infEvento></retEvento></"
        "procEventoNFe>"
        "<procEventoNFe><retEvento><infEvento><tpEvento>110111</tpEvento><cStat>135</cStat><xMotivo>Cancelamento "
        "homologado</xMotivo>"
        "<nProt>135260000045400</nProt><dhRegEvento>2026-12-18T15:00:00-03:00</dhRegEvento></infEvento></retEvento></"
        "procEventoNFe>"
        "<procEventoNFe><retEvento><infEvento><tpEvento>110112</tpEvento><cStat>135</cStat><xMotivo>Encerramento "
        "registrado</xMotivo>"
        "<nProt>135260000045500</nProt><dhRegEvento>2026-12-19T07:30:10-03:00</dhRegEvento></infEvento></retEvento></"
        "procEventoNFe>"
        "</retConsSitNFe>");
    kit.respostasConsulta = {resposta};
    localiza(9301);
    EXPECT_TRUE(kit.chamadas.contains(QStringLiteral("NFe.ConsultarNF(") + kChave9301 + u')'))
        << kit.chamadas.join(u'\n').toStdString();
    const QStringList guardados = eventos(9301);
    ASSERT_EQ(guardados.size(), 4) << guardados.join(u'\n').toStdString();
    // The type is worked out from tpEvento, here 110111, and the time is kept as written before
    // the -03:00 offset, unlike the midnight of the document server's rows.
    EXPECT_EQ(guardados[2],
              QStringLiteral("|18/12/2026 15:00:00|Cancelamento|135260000045400|135|Cancelamento homologado"));
    EXPECT_EQ(guardados[3],
              QStringLiteral("|19/12/2026 07:30:10|Encerramento|135260000045500|135|Encerramento registrado"));
    // Each row keeps the complete reply, not just its own procEventoNFe.
    EXPECT_EQ(xml(QStringLiteral("PROTOCOLO = '135260000045500'")), resposta.toUtf8());
    localiza(9301);
    EXPECT_EQ(eventos(9301), guardados) << "fetched twice, stored once";

    kit.respostasConsulta = {
        QStringLiteral("<retConsSitNFe><cStat>656</cStat><xMotivo>Consumo Indevido</xMotivo></retConsSitNFe>")};
    localiza(9301, QStringLiteral("Erro ao executar consulta:656 - Consumo Indevido"));
    // A 100 with no procEventoNFe in it is a good answer with nothing to store, and ends with the
    // same message as the document server's empty answer.
    kit.respostasConsulta = {QStringLiteral("<retConsSitNFe><cStat>100</cStat></retConsSitNFe>")};
    localiza(9301, QStringLiteral("Nenhum registro encontrado."));
}

// The marked events' XML saved into the folder chosen, by names that stay
// in it, then the folder opened when the user wants; an event without XML
// is left out, and nothing marked asks nothing.
TEST_F(ConsultarEventos, TheMarkedEventsXmlIsSavedIntoTheFolder)
{
    {
        TQuery q(QStringLiteral("Data_Base"));
        // The slash in the type is there for the file name: left as it is, it would read as a
        // subfolder.
        q.SQL.Add(
            QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL_EVENTOS SET XML = :XML, TIPO = 'Carta de Correção/1'"
                           " WHERE HANDLE_EDOC = 880102"));
        q.ParamByName(QStringLiteral("XML")).SetValue(QByteArray("<procEventoNFe>cce</procEventoNFe>"));
        q.ExecSQL();
    }
    QTemporaryDir pasta;
    RecordingFileOpener abertas;
    const FileOpenerScope opener(abertas);
    TF_Consultar_Eventos_NFe form;
    // The form is not shown here, so the test binds the key and opens both queries that the export
    // works from.
    form.Q_NFe.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(9301);
    form.Q_NFe.Open();
    form.Q_Eventos.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(9301);
    form.Q_Eventos.Open();

    // With nothing marked the folder is still asked for, but no file is written and no question
    // about opening it is expected.
    responder.expectFileDialog(QDir::homePath(), pasta.path());
    form.B_ExportarClick();
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());

    form.b_SelecionarTodosClick();
    responder.expectFileDialog(QDir::homePath(), pasta.path());
    responder.expectMessage(QStringLiteral("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?"), mrYes);
    form.B_ExportarClick();
    const QStringList salvos = QDir(pasta.path()).entryList(QDir::Files);
    // Both events are marked, yet one file comes out: 880101 has no XML to save.
    ASSERT_EQ(salvos.size(), 1) << salvos.join(u'\n').toStdString();
    // The slash has become an underscore, Correção/1 giving Correção_1. The rest of the name is
    // left unchecked.
    EXPECT_TRUE(salvos[0].startsWith(kChave9301 + QStringLiteral("_Carta de Correção_1_"))) << salvos[0].toStdString();
    QFile xml(QDir(pasta.path()).filePath(salvos[0]));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<procEventoNFe>cce</procEventoNFe>"));
    EXPECT_EQ(abertas.opened, QStringList({QDir(pasta.path()).absolutePath()}));

    const auto marcas = [&form] {
        QStringList m;
        for (int i = 0; i < form.Q_Eventos.RecordCount(); ++i)
            m << form.Q_Eventos.RowText(i, form.Q_Eventos.FieldByName(QStringLiteral("check")).Index());
        return m.join(u',');
    };
    // Exporting leaves the marks as they were.
    EXPECT_EQ(marcas(), QStringLiteral("1,1"));
    // Unmarking the first row gives 0,1, which inverts to 1,0. Starting from mixed marks is what
    // tells inverting apart from marking or unmarking them all.
    form.Q_Eventos.First();
    form.Q_Eventos.Edit();
    form.Q_Eventos.FieldByName(QStringLiteral("check")).SetAsInteger(0);
    form.Q_Eventos.Post();
    form.b_InverterSelecaoClick();
    EXPECT_EQ(marcas(), QStringLiteral("1,0"));
    form.b_DesmarcarTodosClick();
    EXPECT_EQ(marcas(), QStringLiteral("0,0"));
}

}  // namespace
}  // namespace zelva::test
