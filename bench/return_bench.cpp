// Reading a CNAB 240 return of 100,000 payment records (or the number given
// by --records=N) into the host's result dataset, against the floor of the
// same work every reader must do: the file's lines read and each detail's
// item looked up, straight through sqlite3 with the look-up translated once,
// in one read transaction as the reader takes it. The two take turns; prints
// the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "bankfiles/return/ReturnFrame.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"

#include "QueryPlan.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// The file's details. A CNAB 240 trailer counts at most 999,999 records,
// the headers and trailers among them: 999,995 details is the largest file.
constexpr int kMostRecords = 999995;
int recordCount = 100000;

QString registro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, u' ');
    for (const auto& [posicao, texto] : campos)
        l.replace(posicao - 1, texto.size(), texto);
    return l;
}

QString n(qint64 v, int w) { return QString::number(v).rightJustified(w, u'0'); }

struct BenchReturn {
    QTemporaryDir dir;
    QString file;
    QString returnFile;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    std::unique_ptr<TDatabase> database;

    BenchReturn()
    {
        file = dir.filePath(QStringLiteral("bench.db"));
        const QString script = dir.filePath(QStringLiteral("bench.sql"));
        QFile out(script);
        out.open(QIODevice::WriteOnly);
        out.write("CREATE TABLE ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO NUMBER(10) NOT NULL PRIMARY KEY,"
                  " SEQUENCIAL_PAGAMENTO NUMBER(10) NOT NULL, SEQUENCIAL_TITULO_PAGAR NUMBER(10) NOT NULL,"
                  " ID_TITULO_PAGAR_MODALIDADE NUMBER(10) NOT NULL, RETORNO VARCHAR2(2), DATA_RETORNO DATE,"
                  " OBSERVACAO_RETORNO VARCHAR2(400));\n");
        out.close();
        embedded::EmbeddedConnection::create(file, {script}, QStringLiteral("bench"));
        connection = embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("bench"));
        database = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        database->SetHandle(connection.get());
        {
            TTransaction tx(*database);
            TQuery q(*database);
            q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                                     " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                                     " VALUES (:ITEM, 1, :TITULO, :MODALIDADE)"));
            for (int i = 1; i <= recordCount; ++i) {
                q.ParamByName(QStringLiteral("ITEM")).SetAsInteger(i);
                q.ParamByName(QStringLiteral("TITULO")).SetAsInteger(500000 + i);
                q.ParamByName(QStringLiteral("MODALIDADE")).SetAsInteger(700000 + i);
                q.ExecSQL();
            }
            tx.Commit();
        }
        returnFile = dir.filePath(QStringLiteral("bench.ret"));
        QFile ret(returnFile);
        ret.open(QIODevice::WriteOnly);
        const auto write = [&ret](const QString& l) { ret.write(l.toLatin1() + "\r\n"); };
        write(registro({{1, "237"}, {4, "0000"}, {8, "0"}, {143, "2"}}));
        write(registro({{1, "237"}, {4, "0001"}, {8, "1"}, {12, "01"}}));
        for (int i = 1; i <= recordCount; ++i)
            write(registro({{1, "237"}, {4, "0001"}, {8, "3"}, {9, n(i, 5)}, {14, "A"}, {21, "341"}, {24, "01234"},
                            {29, "5"}, {30, n(100000 + i, 12)}, {42, "7"}, {44, "FORNECEDOR " + QString::number(i)},
                            {74, n(i, 20)}, {94, "10032025"}, {120, n(i * 7, 15)}, {155, "10032025"},
                            {163, n(i * 7, 15)}, {231, i % 10 ? "00" : "AG"}}));
        // The trailers count what the reader reads: the lote's header,
        // details and trailer; the file's lote and every record.
        write(registro({{1, "237"}, {4, "0001"}, {8, "5"}, {18, n(recordCount + 2, 6)}}));
        write(registro({{1, "237"}, {4, "9999"}, {8, "9"}, {18, n(1, 6)}, {24, n(recordCount + 4, 6)}}));
    }
};

BenchReturn& bench()
{
    static BenchReturn b;
    return b;
}

void BM_ReadReturn(benchmark::State& state)
{
    BenchReturn& b = bench();
    TF_Processar_Retorno form;
    form.Edit2->setText(b.returnFile);
    for (auto _ : state) {
        TF_Processar_Retorno* variable = &form;
        retorno::ProcessarRetornoCNAB240(variable);
        if (form.Q_Retorno.RecordCount() != recordCount)
            state.SkipWithError("not every record was matched");
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}

// The floor: the file read and split in lines, and every detail's item
// looked up through sqlite3 by the statement the readers run, nothing kept.
// The look-ups run in one read transaction, so the file's read lock is
// taken once, as the reader takes it.
void BM_FloorOneRead(benchmark::State& state)
{
    BenchReturn& b = bench();
    const QByteArray sql =
        bench::Translated(QStringLiteral("select sequencial_titulo_pagar, id_titulo_pagar_modalidade"
                                         "  from ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"
                                         " where SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"
                                         "   and (retorno <> 'O' or retorno is null)"));
    sqlite3* db = b.connection->handle();
    bench::PrintPlan(db, "the item's look-up", sql);
    for (auto _ : state) {
        QFile in(b.returnFile);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        int found = 0;
        std::int64_t sum = 0;
        for (qsizetype start = 0; start < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            const char* line = bytes.constData() + start;
            const qsizetype size = end - start;
            start = end + 1;
            if (size < 93 || line[7] != '3')
                continue;
            sqlite3_bind_int64(stmt, 1, QByteArray::fromRawData(line + 73, 20).toLongLong());
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                ++found;
                sum += sqlite3_column_int64(stmt, 0) + sqlite3_column_int64(stmt, 1);
            }
            sqlite3_reset(stmt);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        if (found != recordCount)
            state.SkipWithError("not every record was found");
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Ours, taken out before Google Benchmark reads the rest.
    constexpr std::string_view kRecordsArgument = "--records=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kRecordsArgument.data(), kRecordsArgument.size()) == 0) {
            recordCount = std::atoi(argv[i] + kRecordsArgument.size());
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    if (recordCount < 1 || recordCount > kMostRecords) {
        std::fprintf(stderr, "--records: from 1 to %d\n", kMostRecords);
        return 1;
    }
    QApplication app(argc, argv);
    bench::RegisterInTurns({{"BM_ReadReturn", BM_ReadReturn}, {"BM_FloorOneRead", BM_FloorOneRead}});
    return bench::RunWithRatios(argc, argv, {{"return reading / one read", "BM_ReadReturn", "BM_FloorOneRead"}});
}
