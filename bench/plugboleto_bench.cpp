// The boleto-registration client over 1,000 unlinked titles of the demo's
// covenant, each on a note whose number its observation names: the JSON of
// their boletos alone, against a walk reading every column of the same
// rows, and against its physical floor (the columns it uses read from the
// same rows, each title's note read by its key through sqlite3, the same
// JSON text written once); and the whole include run (JSON, one POST per title to the
// recording fake on 127.0.0.1, the title linked to the service's id, the
// history row) against the fake's own time, the same bodies posted by a
// bare client with the same headers. Prints run / floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextEdit>

#include <sqlite3.h>

#include "boletos/registration/MontaJsonPlugBoleto.h"
#include "boletos/registration/PlugBoleto.h"
#include "boletos/registration/PlugBoletoFalso.h"
#include "boletos/registration/mapping/DeDadosParaJSON.h"
#include "boletos/registration/mapping/EscritaJson.h"
#include "boletos/registration/mapping/FMXUtils.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"

#include "DemoDatabase.h"
#include "KeyStatement.h"
#include "QueryPlan.h"
#include "RatioReporter.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

constexpr int kTitulos = 1000;
constexpr int kPrimeiro = 100001;

// Title 7702 of the demo (unlinked, on note 7001) copied kTitulos times,
// each with a nosso número of its own and on the same note.
QString titulosCopiados()
{
    QString script;
    for (int i = 0; i < kTitulos; ++i) {
        const int seq = kPrimeiro + i;
        script += QStringLiteral(
                      "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,\n"
                      "       SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO,\n"
                      "       DATA_VENCIMENTO_ORIGINAL, VALOR, MORA_DIARIA, CODIGO_BANCO, ID_ESPECIE_COBRANCA,\n"
                      "       NUMERO_TITULO_BANCO)\n"
                      "SELECT %1, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, '%2', CODIGO_CLIENTE, DATA_EMISSAO,\n"
                      "       DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR + %3, MORA_DIARIA, CODIGO_BANCO,\n"
                      "       ID_ESPECIE_COBRANCA, '%4'\n"
                      "  FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7702;\n"
                      "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,\n"
                      "       SEQUENCIAL_NOTA_SAIDA) VALUES (%1, 7001);\n")
                      .arg(seq)
                      .arg(QStringLiteral("B%1/1").arg(seq))
                      .arg(i % 100)
                      .arg(QStringLiteral("27%1").arg(seq, 9, 10, QLatin1Char('0')));
    }
    script += QStringLiteral(
        "UPDATE ZELVA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO =\n"
        "       'Referente à NF <numero nota>. Não receber após 30 dias. Obrigado'\n"
        " WHERE SEQUENCIAL_CONTA_CORRENTE = 7701;\n"
        "COMMIT;\n");
    return script;
}

class NoLog : public net::NetLogSink {
public:
    void write(const QString&) override {}
};

// The demo database with the copies, the fake service and the client's
// settings pointing at it, the title and observation datasets.
struct Banco {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database;
    NoLog semLog;
    std::unique_ptr<net::NetLogScope> log;
    test::PlugBoletoFalso servico;
    TQuery titulos{database};
    TDataSource origem;
    TQuery observacao{database};

    Banco()
    {
        connection = bench::BaseDemo(dir);
        connection->runScript(titulosCopiados());
        database.SetHandle(connection.get());
        log = std::make_unique<net::NetLogScope>(semLog);

        qputenv("ZELVA_PLUGBOLETO_API_HOMOLOGACAO", servico.servidor.url(QString()).toUtf8());
        qputenv("ZELVA_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO", servico.servidor.url(QStringLiteral("/download")).toUtf8());
        qputenv("ZELVA_PLUGBOLETO_CNPJ_SH", "12.345.678/0001-95");
        qputenv("ZELVA_PLUGBOLETO_TOKEN_SH", "0f1e2d3c4b5a69788796a5b4c3d2e1f0");

        observacao.SQL.Add(QStringLiteral("SELECT OBSERVACAO_BOLETO FROM ZELVA_FIN.CONTA_CORRENTE"));
        observacao.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT"));
        origem.SetDataSet(&titulos);
        observacao.SetDataSource(&origem);
        titulos.SQL.Add(test::sqlTitulosPlugBoleto(
            QStringLiteral("T.SEQUENCIAL_TITULO_RECEBER BETWEEN %1 AND %2").arg(kPrimeiro).arg(kPrimeiro + kTitulos - 1)));
        titulos.Open();
        if (titulos.RecordCount() != kTitulos)
            throw Exception(QStringLiteral("a cópia dos títulos não deu %1 linhas").arg(kTitulos));
    }

    // The copies unlinked and without history, read again.
    void desvincula()
    {
        connection->runScript(QStringLiteral(
            "UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL, TIPO_REMESSA = NULL\n"
            " WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 100001 AND 101000;\n"
            "DELETE FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 100001 AND 101000;\n"
            "COMMIT;\n"));
        titulos.Close();
        titulos.Open();
    }

    [[nodiscard]] int vinculados()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE ID_INTEGRACAO_PLUGBOLETO IS NOT NULL"));
        q.SQL.Add(QStringLiteral("   AND SEQUENCIAL_TITULO_RECEBER BETWEEN 100001 AND 101000"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

// Made at first use, gone before the application object.
std::unique_ptr<Banco> g_banco;

Banco& banco()
{
    if (!g_banco)
        g_banco = std::make_unique<Banco>();
    return *g_banco;
}

void BM_MontaJson(benchmark::State& state)
{
    Banco& b = banco();
    qsizetype tamanho = 0;
    for (auto _ : state) {
        const QString json = montarJsonBoletoPlugBoleto(b.titulos, ListaTituloPlugBoleto(), b.observacao);
        tamanho = json.size();
        benchmark::DoNotOptimize(tamanho);
    }
    if (tamanho == 0)
        state.SkipWithError("no JSON");
}

// Every column of the same rows read as text, once.
void BM_LeituraFloor(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        qsizetype total = 0;
        for (b.titulos.First(); !b.titulos.Eof(); b.titulos.Next())
            for (int i = 0; i < b.titulos.FieldCount(); ++i)
                total += b.titulos.Fields(i).AsString().size();
        benchmark::DoNotOptimize(total);
    }
}

// A JSON string of the text as it stands: only the quote, the backslash
// and the control characters escaped.
void textoJson(QString& json, QStringView texto)
{
    json += u'"';
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        json += texto.sliced(inicio, i - inicio);
        if (c < 0x20)
            json += QStringLiteral("\\u%1").arg(unsigned(c), 4, 16, QLatin1Char('0'));
        else
            (json += u'\\') += QChar(c);
        inicio = i + 1;
    }
    json += texto.sliced(inicio);
    json += u'"';
}

// The boletos' JSON written straight: per row the layout's members from the
// columns it names (a float with its decimal comma, the amount as
// "1.234,50", the boolean false), then the observation with the title's
// note, read by its key, as its messages.
QString jsonDireto(TQuery& titulos, sqlite3* db)
{
    const TListaDeDadosParaJSON& lista = ListaTituloPlugBoleto();
    bench::ReadTransaction leitura(db);
    bench::KeyStatement conta(db,
                              "SELECT OBSERVACAO_BOLETO FROM \"ZELVA_FIN.CONTA_CORRENTE\""
                              " WHERE SEQUENCIAL_CONTA_CORRENTE = 7701");
    (void)conta.row();
    const QString observacao = QString::fromUtf8(conta.text(0));
    bench::KeyStatement nota(db,
                             "SELECT N.NOTA_SAIDA FROM \"ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER\" R,"
                             " \"ZELVA_MAT.NOTA_SAIDA\" N WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                             " AND R.SEQUENCIAL_TITULO_RECEBER = ?1");
    std::vector<TField*> campos;
    for (const TDeDadosParaJSON& e : lista)
        campos.push_back(e.NomeColunaDataSet.isEmpty() ? nullptr : titulos.FindField(e.NomeColunaDataSet));
    TField* chave = titulos.FindField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    QString json;
    json.reserve(2048 * titulos.RecordCount());
    json += u'[';
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        if (json.size() > 1)
            json += u',';
        json += u'{';
        for (int i = 0; i < lista.Count(); ++i) {
            if (i > 0)
                json += u',';
            textoJson(json, lista[i].NomeColunaAPI);
            json += u':';
            TField* campo = campos[std::size_t(i)];
            if (lista[i].TipoDoCampoJSON == tpBoolean)
                json += QStringLiteral("false");
            else if (!campo || campo->IsNull())
                json += QStringLiteral("\"\"");
            else if (lista[i].TipoDoCampoJSON == tpMoney)
                textoJson(json, FormatNumberMask(campo->AsCurrency(), QStringLiteral("#,##0.00")));
            else if (campo->DataType() == TFieldType::Float)
                textoJson(json, campo->AsString().replace(u'.', u','));
            else
                textoJson(json, campo->AsString().replace(u'\u00C1', u'A'));
        }
        nota.bind(1, chave->AsLargeInt());
        const QString numero = nota.row() ? QString::fromUtf8(nota.text(0)) : QString();
        const QStringList mensagens =
            MensagensBoletoPlugBoleto(QString(observacao).replace(QStringLiteral("<numero nota>"), numero));
        for (int i = 0; i < mensagens.size(); ++i)
            if (!mensagens[i].isEmpty()) {
                ((json += QStringLiteral(",\"TituloMensagem0")) += QChar(u'1' + i)) += QStringLiteral("\":");
                textoJson(json, mensagens[i]);
            }
        json += u'}';
    }
    json += u']';
    return json;
}

// The plans of the note's look-up, of one title and of many at once.
void imprimePlanos(sqlite3* db)
{
    const QString nota = QStringLiteral(
        "SELECT R.SEQUENCIAL_TITULO_RECEBER, N.NOTA_SAIDA\n"
        "  FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_MAT.NOTA_SAIDA N\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n   AND R.SEQUENCIAL_TITULO_RECEBER ");
    bench::PrintPlan(db, "the note of a title", bench::Translated(nota + QStringLiteral("= :t1")));
    bench::PrintPlan(db, "the notes of the titles", bench::Translated(nota + QStringLiteral("IN (:t1, :t2, :t3)")));
}

void BM_JsonFloor(benchmark::State& state)
{
    Banco& b = banco();
    sqlite3* db = b.connection->handle();
    static const bool planos = (imprimePlanos(db), true);
    (void)planos;
    if (jsonDireto(b.titulos, db) != montarJsonBoletoPlugBoleto(b.titulos, ListaTituloPlugBoleto(), b.observacao)) {
        state.SkipWithError("the floor's JSON is not the run's");
        return;
    }
    for (auto _ : state) {
        const QString json = jsonDireto(b.titulos, db);
        benchmark::DoNotOptimize(json.size());
    }
}

void BM_IncluiTitulos(benchmark::State& state)
{
    Banco& b = banco();
    QTextEdit mensagens;
    for (auto _ : state) {
        state.PauseTiming();
        b.desvincula();
        mensagens.clear();
        state.ResumeTiming();
        TPlugBoleto cliente;
        cliente.incluirBoletosPlugBoleto(b.titulos, b.observacao, &mensagens);
    }
    if (b.vinculados() != kTitulos)
        state.SkipWithError("not every title was linked");
}

// The fake's own time: the same bodies posted by a client with the same
// headers, each answer read.
void BM_FakeFloor(benchmark::State& state)
{
    Banco& b = banco();
    b.desvincula();
    std::vector<QByteArray> corpos;
    for (const QString& boleto : objetosBoletoPlugBoleto(b.titulos, ListaTituloPlugBoleto(), b.observacao))
        corpos.push_back(JsonEmAscii(u'[' + boleto + u']').toUtf8());
    b.titulos.First();
    TPlugBoleto cliente;
    const auto http = cliente.criarHttpPlugBoleto(b.titulos);
    const QString url = TPlugBoleto::ServicosDaLinha(b.titulos).IncluiServicoBoleto();
    for (auto _ : state) {
        for (const QByteArray& corpo : corpos) {
            const net::HttpResponse resposta = http->post(url, "application/json", corpo);
            if (resposta.status != 200) {
                state.SkipWithError("the fake refused");
                return;
            }
            benchmark::DoNotOptimize(resposta.body.size());
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Three repetitions, so that a moment of the machine's other load does
    // not make the figure.
    benchmark::RegisterBenchmark("floor/leitura", BM_LeituraFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("floor/json", BM_JsonFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("run/monta_json", BM_MontaJson)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("floor/fake", BM_FakeFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("run/inclui", BM_IncluiTitulos)->Unit(benchmark::kMillisecond)->Repetitions(3);
    const int status = bench::RunWithRatios(argc, argv,
                                            {{"monta json / leitura", "run/monta_json", "floor/leitura"},
                                             {"monta json / json", "run/monta_json", "floor/json"},
                                             {"inclui / fake", "run/inclui", "floor/fake"}});
    g_banco.reset();
    return status;
}
