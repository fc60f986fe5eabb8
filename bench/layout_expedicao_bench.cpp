// A customer's expedition file in CSV of 5,000 boxes by 10 masked columns
// (numbers, dates, times, widths and fixed texts shaped by their formats),
// against writing the same rows of the same query unformatted: what any
// writer of the file must do.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "DemoDatabase.h"
#include "RatioReporter.h"
#include "edoc/server/LayoutExpedicao.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

// Only scales the items-per-second figure. The seed adds 4,997 rows by its own literal, so a new
// size has to be changed in both places.
constexpr int kCaixas = 5000;
constexpr double kLayoutCsv = 10316;

// Members are destroyed in reverse order: the field query goes first, then the database and the
// connection, and the temporary folder is removed last.
struct BenchLayout {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery campos;
    QString sql;

    BenchLayout()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        const char* caixas =
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 4997)"
            " INSERT INTO \"ZELVA_VEN.EXPEDICAO_LEITURA_NOTA\""
            " SELECT 20000 + I, ID_NOTA_FISCAL, 1000 + I, CODIGO_PRODUTO, DESCRICAO_PRODUTO, LOTE || I,"
            "        PESO_LIQUIDO + I / 1000.0, PESO_BRUTO, DATA_PRODUCAO, DATA_VALIDADE, DATA_LEITURA + I / 86400.0"
            "   FROM N, \"ZELVA_VEN.EXPEDICAO_LEITURA_NOTA\" WHERE ID_EXPEDICAO_LEITURA_NOTA = 10301;"
            "INSERT INTO \"ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS\" VALUES (1031610, 10316, 'PESO_BRUTO', '9999,999', 10);";
        sqlite3_exec(connection->handle(), caixas, nullptr, nullptr, nullptr);
        // Opened after the seed, which adds a PESO_BRUTO field to this same layout.
        edoc::abrirCamposLayout(campos, kLayoutCsv);
        QString campoAtual;
        sql = edoc::sqlDadosLayout(campos, campoAtual);
    }

    // Takes a query fresh from its constructor, since Add appends to the text already there.
    void abrir(TQuery& dados) const
    {
        dados.SQL.Add(sql);
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(10301);
        dados.Open();
    }
};

BenchLayout& bench()
{
    // Built on the first call and shared, so the seeding runs once and outside both timed loops.
    static BenchLayout b;
    return b;
}

void BM_ArquivoCsvMascarado(benchmark::State& state)
{
    BenchLayout& b = bench();
    const QString arquivo = b.dir.filePath(QStringLiteral("EXPEDICAO_NF30301.csv"));
    for (auto _ : state) {
        TQuery dados;
        // Opening the query is timed here and in the floor, so its cost weighs on both sides of
        // the ratio.
        b.abrir(dados);
        QString campoAtual;
        edoc::gravarArquivoCsv(dados, kLayoutCsv, arquivo, campoAtual);
    }
    state.SetItemsProcessed(state.iterations() * kCaixas);
}
BENCHMARK(BM_ArquivoCsvMascarado)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_ArquivoCsvFloor(benchmark::State& state)
{
    BenchLayout& b = bench();
    const QString arquivo = b.dir.filePath(QStringLiteral("floor.csv"));
    for (auto _ : state) {
        TQuery dados;
        b.abrir(dados);
        QString texto;
        for (; !dados.Eof(); dados.Next()) {
            for (int n = 0; n < dados.FieldCount(); ++n) {
                texto += dados.Fields(n).AsString();
                // Ten columns give nine semicolons and one line break.
                texto += n + 1 < dados.FieldCount() ? u';' : u'\n';
            }
        }
        // Declared inside the loop, so closing the file is timed as well.
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(texto.toUtf8());
    }
    state.SetItemsProcessed(state.iterations() * kCaixas);
}
BENCHMARK(BM_ArquivoCsvFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
}  // namespace zelva

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The two names must match the registered benchmark functions, the measured one before its
    // floor.
    return zelva::bench::RunWithRatios(
        argc, argv,
        {{"5,000-row CSV layout file / the rows unformatted", "BM_ArquivoCsvMascarado", "BM_ArquivoCsvFloor"}});
}
