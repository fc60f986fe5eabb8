// The dataset layer against the same work written straight on sqlite3: a
// 10,000-row select, the same rows of a wide query (120 columns, a third of
// them read from each row, as a bank file's writer reads its items), a
// 10,000-row insert in one transaction, 100,000 amounts summed and
// compared in Oracle's decimal arithmetic beside the same on integer cents,
// and 100,000 rows of three amounts and a unit value of 7 places read as
// decimals at their columns' scales beside the same units read as integers.
// Prints the ratios.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"

#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kRows = 10000;
constexpr int kAmounts = 100000;
constexpr int kWideColumns = 120;
constexpr int kWideReadEvery = 3;

// The wide table's columns come in fours: a name, an amount, a date and a
// short code that is null on odd rows.
enum class WideKind { Name, Amount, Date, Code };
WideKind wideKind(int column) { return WideKind(column % 4); }

std::string wideTable()
{
    std::string sql = "CREATE TABLE ZELVA_FIN.LARGA_BENCH (ID NUMBER(9) PRIMARY KEY";
    for (int c = 0; c < kWideColumns; ++c) {
        static const char* const types[] = {"VARCHAR2(40)", "NUMBER(15,2)", "DATE", "VARCHAR2(10)"};
        sql += ", C" + std::to_string(c) + " " + types[int(wideKind(c))];
    }
    return sql + ");\n";
}

void fillWideTable(sqlite3* raw)
{
    std::string sql = "INSERT INTO \"ZELVA_FIN.LARGA_BENCH\" VALUES (?";
    for (int c = 0; c < kWideColumns; ++c)
        sql += ", ?";
    sql += ")";
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr);
    for (int i = 1; i <= kRows; ++i) {
        sqlite3_bind_int64(stmt, 1, i);
        for (int c = 0; c < kWideColumns; ++c) {
            const int at = c + 2;
            switch (wideKind(c)) {
            case WideKind::Name: {
                const std::string name = "Fornecedor " + std::to_string(i) + " coluna " + std::to_string(c);
                sqlite3_bind_text(stmt, at, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
                break;
            }
            case WideKind::Amount: sqlite3_bind_double(stmt, at, i * 1.25 + c); break;
            case WideKind::Date: sqlite3_bind_double(stmt, at, 45000 + (i + c) % 365); break;
            case WideKind::Code:
                if (i % 2 == 0)
                    sqlite3_bind_text(stmt, at, std::to_string(100000 + i).c_str() + 1, 5, SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(stmt, at);
                break;
            }
        }
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
}

struct Row {
    qint64 id;
    QString nome;
    double valor;
    double venc;
    QString obs;
};

// One database for the whole run: the select reads TITULO_BENCH, the insert
// fills INSERT_BENCH, emptied between runs outside the timing.
struct BenchDatabase {
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    std::unique_ptr<TDatabase> database;
    sqlite3* raw = nullptr;

    BenchDatabase()
    {
        file = dir.filePath(QStringLiteral("bench.db"));
        const QString script = dir.filePath(QStringLiteral("bench.sql"));
        QFile out(script);
        out.open(QIODevice::WriteOnly);
        out.write(
            "CREATE TABLE ZELVA_FIN.TITULO_BENCH (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(60), VALOR NUMBER(15,2),"
            " VENC DATE, OBS VARCHAR2(100));\n"
            "CREATE TABLE ZELVA_FIN.INSERT_BENCH (ID NUMBER(9), NOME VARCHAR2(60), VALOR NUMBER(15,2),"
            " VENC DATE, OBS VARCHAR2(100));\n"
            "CREATE TABLE ZELVA_FIN.SOMA_BENCH (ID NUMBER(9) PRIMARY KEY, VALOR NUMBER(15,2), VALOR_PAGO NUMBER(15,2),"
            " VALOR_CENTAVOS NUMBER(17), PAGO_CENTAVOS NUMBER(17));\n"
            "CREATE TABLE ZELVA_FIN.DECIMAL_BENCH (ID NUMBER(9) PRIMARY KEY, VALOR NUMBER(15,2), DESCONTO NUMBER(15,2),"
            " FRETE NUMBER(15,2), VALOR_UNITARIO NUMBER(15,7), VALOR_UN NUMBER(17), DESCONTO_UN NUMBER(17),"
            " FRETE_UN NUMBER(17), VALOR_UNITARIO_UN NUMBER(17));\n");
        out.write(wideTable().c_str());
        out.close();
        embedded::EmbeddedConnection::create(file, {script}, QStringLiteral("bench"));
        connection = embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("bench"));
        database = std::make_unique<TDatabase>(QStringLiteral("Bench_Base"));
        database->SetHandle(connection.get());
        TTransaction tx(*database);
        TQuery q(*database);
        q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_BENCH (ID, NOME, VALOR, VENC, OBS) VALUES (:ID, :NOME, :VALOR, :VENC, :OBS)"));
        for (int i = 1; i <= kRows; ++i) {
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            q.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Fornecedor ") + QString::number(i));
            q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(i * 1.25);
            q.ParamByName(QStringLiteral("VENC")).SetAsDateTime(45000 + i % 365);
            q.ParamByName(QStringLiteral("OBS")).SetAsString(i % 10 ? QStringLiteral("obs ") + QString::number(i) : QString());
            q.ExecSQL();
        }
        TQuery amounts(*database);
        amounts.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.SOMA_BENCH (ID, VALOR, VALOR_PAGO, VALOR_CENTAVOS, PAGO_CENTAVOS)"
                                       " VALUES (:ID, :VALOR, :PAGO, :VALOR_CENTAVOS, :PAGO_CENTAVOS)"));
        for (int i = 1; i <= kAmounts; ++i) {
            const qint64 cents = 1000 + (qint64(i) * 7919) % 1000000;
            const qint64 paid = i % 3 ? cents : cents / 3;
            amounts.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            amounts.ParamByName(QStringLiteral("VALOR")).SetAsCurrency(Currency::fromCents(cents));
            amounts.ParamByName(QStringLiteral("PAGO")).SetAsCurrency(Currency::fromCents(paid));
            amounts.ParamByName(QStringLiteral("VALOR_CENTAVOS")).SetAsInteger(cents);
            amounts.ParamByName(QStringLiteral("PAGO_CENTAVOS")).SetAsInteger(paid);
            amounts.ExecSQL();
            if (cents > paid) {
                openCents += cents - paid;
                ++openTitles;
            }
        }
        tx.Commit();
        raw = connection->handle();
        fillWideTable(raw);
        fillDecimalTable();
    }

    // The decimals and, beside them, their units as integers.
    void fillDecimalTable()
    {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO \"ZELVA_FIN.DECIMAL_BENCH\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &stmt,
                           nullptr);
        for (int i = 1; i <= kAmounts; ++i) {
            const qint64 units[] = {1000 + (qint64(i) * 7919) % 1000000, (qint64(i) * 31) % 100000,
                                    (qint64(i) * 17) % 5000, (qint64(i) * 104729) % 100000000000};
            const int scales[] = {2, 2, 2, 7};
            sqlite3_bind_int64(stmt, 1, i);
            for (int c = 0; c < 4; ++c) {
                sqlite3_bind_double(stmt, 2 + c, Decimal::fromUnits(units[c], scales[c]).toDouble());
                sqlite3_bind_int64(stmt, 6 + c, units[c]);
                decimalUnits += units[c];
            }
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }

    // What the sums must give, from the cents themselves.
    qint64 openCents = 0;
    qint64 openTitles = 0;
    // The units of every decimal of DECIMAL_BENCH, summed.
    qint64 decimalUnits = 0;

    void emptyInsertTable() const { sqlite3_exec(raw, "DELETE FROM \"ZELVA_FIN.INSERT_BENCH\"", nullptr, nullptr, nullptr); }
};

BenchDatabase& bench()
{
    static BenchDatabase db;
    return db;
}

QString text(sqlite3_stmt* stmt, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

void BM_Select_TQuery(benchmark::State& state)
{
    BenchDatabase& db = bench();
    TQuery q(*db.database);
    q.SQL.Add(QStringLiteral("SELECT ID, NOME, VALOR, VENC, OBS FROM ZELVA_FIN.TITULO_BENCH WHERE ID > :ID ORDER BY ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(0);
    for (auto _ : state) {
        q.Close();
        q.Open();
        TField& id = q.FieldByName(QStringLiteral("ID"));
        TField& nome = q.FieldByName(QStringLiteral("NOME"));
        TField& valor = q.FieldByName(QStringLiteral("VALOR"));
        TField& venc = q.FieldByName(QStringLiteral("VENC"));
        TField& obs = q.FieldByName(QStringLiteral("OBS"));
        std::vector<Row> rows;
        rows.reserve(kRows);
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back(Row{id.AsLargeInt(), nome.AsString(), valor.AsFloat(), venc.AsDateTime(), obs.AsString()});
        benchmark::DoNotOptimize(rows.data());
        if (rows.size() != std::size_t(kRows))
            state.SkipWithError("wrong row count");
    }
}

void BM_Select_Sqlite(benchmark::State& state)
{
    BenchDatabase& db = bench();
    const char* sql = "SELECT ID, NOME, VALOR, VENC, OBS FROM \"ZELVA_FIN.TITULO_BENCH\" WHERE ID > ?1 ORDER BY ID";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db.raw, sql, -1, &stmt, nullptr);
        sqlite3_bind_int64(stmt, 1, 0);
        std::vector<Row> rows;
        rows.reserve(kRows);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back(Row{sqlite3_column_int64(stmt, 0), text(stmt, 1), sqlite3_column_double(stmt, 2),
                               sqlite3_column_double(stmt, 3), text(stmt, 4)});
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows.data());
        if (rows.size() != std::size_t(kRows))
            state.SkipWithError("wrong row count");
    }
}

// Per row, each field read adds its text's length, or its value's units.
void BM_Wide_TQuery(benchmark::State& state)
{
    BenchDatabase& db = bench();
    TQuery q(*db.database);
    q.SQL.Add(QStringLiteral("SELECT * FROM ZELVA_FIN.LARGA_BENCH ORDER BY ID"));
    for (auto _ : state) {
        q.Close();
        q.Open();
        std::vector<TField*> fields;
        for (int c = 0; c < kWideColumns; c += kWideReadEvery)
            fields.push_back(&q.FieldByName(QStringLiteral("C") + QString::number(c)));
        qint64 sum = 0;
        int rows = 0;
        for (q.First(); !q.Eof(); q.Next(), ++rows)
            for (std::size_t f = 0; f < fields.size(); ++f) {
                switch (wideKind(int(f) * kWideReadEvery)) {
                case WideKind::Name:
                case WideKind::Code: sum += fields[f]->AsString().size(); break;
                case WideKind::Amount: sum += fields[f]->AsCurrency().raw(); break;
                case WideKind::Date: sum += qint64(fields[f]->AsDateTime()); break;
                }
            }
        benchmark::DoNotOptimize(sum);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
}

void BM_Wide_Sqlite(benchmark::State& state)
{
    BenchDatabase& db = bench();
    const char* sql = "SELECT * FROM \"ZELVA_FIN.LARGA_BENCH\" ORDER BY ID";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db.raw, sql, -1, &stmt, nullptr);
        qint64 sum = 0;
        int rows = 0;
        for (; sqlite3_step(stmt) == SQLITE_ROW; ++rows)
            for (int c = 0; c < kWideColumns; c += kWideReadEvery) {
                switch (wideKind(c)) {
                case WideKind::Name:
                case WideKind::Code: sum += text(stmt, c + 1).size(); break;
                case WideKind::Amount: sum += Currency::fromDouble(sqlite3_column_double(stmt, c + 1)).raw(); break;
                case WideKind::Date: sum += sqlite3_column_int64(stmt, c + 1); break;
                }
            }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
}

void BM_Insert_TQuery(benchmark::State& state)
{
    BenchDatabase& db = bench();
    TQuery q(*db.database);
    q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.INSERT_BENCH (ID, NOME, VALOR, VENC, OBS) VALUES (:ID, :NOME, :VALOR, :VENC, :OBS)"));
    for (auto _ : state) {
        TTransaction tx(*db.database);
        for (int i = 1; i <= kRows; ++i) {
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            q.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Fornecedor ") + QString::number(i));
            q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(i * 1.25);
            q.ParamByName(QStringLiteral("VENC")).SetAsDateTime(45000 + i % 365);
            q.ParamByName(QStringLiteral("OBS")).SetAsString(QStringLiteral("obs ") + QString::number(i));
            q.ExecSQL();
        }
        tx.Commit();
        state.PauseTiming();
        db.emptyInsertTable();
        state.ResumeTiming();
    }
}

void bindText(sqlite3_stmt* stmt, int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void BM_Insert_Sqlite(benchmark::State& state)
{
    BenchDatabase& db = bench();
    const char* sql = "INSERT INTO \"ZELVA_FIN.INSERT_BENCH\" (ID, NOME, VALOR, VENC, OBS) VALUES (?1, ?2, ?3, ?4, ?5)";
    for (auto _ : state) {
        sqlite3_exec(db.raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db.raw, sql, -1, &stmt, nullptr);
        for (int i = 1; i <= kRows; ++i) {
            sqlite3_bind_int64(stmt, 1, i);
            bindText(stmt, 2, QStringLiteral("Fornecedor ") + QString::number(i));
            sqlite3_bind_double(stmt, 3, i * 1.25);
            sqlite3_bind_double(stmt, 4, 45000 + i % 365);
            bindText(stmt, 5, QStringLiteral("obs ") + QString::number(i));
            if (sqlite3_step(stmt) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db.raw, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        db.emptyInsertTable();
        state.ResumeTiming();
    }
}

// What is still open of each title, summed and compared with zero: the
// subtraction and the sum on the decimals the amounts stand for.
void BM_Sum_TQuery(benchmark::State& state)
{
    BenchDatabase& db = bench();
    TQuery q(*db.database);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) TITULOS, SUM(VALOR - VALOR_PAGO) ABERTO FROM ZELVA_FIN.SOMA_BENCH"
                             " WHERE VALOR - VALOR_PAGO > 0"));
    for (auto _ : state) {
        q.Close();
        q.Open();
        const Currency open = q.FieldByName(QStringLiteral("ABERTO")).AsCurrency();
        if (open != Currency::fromCents(db.openCents) || q.FieldByName(QStringLiteral("TITULOS")).AsLargeInt() != db.openTitles)
            state.SkipWithError("wrong sum");
    }
}

// The floor: the same on integer cents, straight on sqlite3.
void BM_Sum_SqliteCents(benchmark::State& state)
{
    BenchDatabase& db = bench();
    const char* sql = "SELECT COUNT(*), SUM(VALOR_CENTAVOS - PAGO_CENTAVOS) FROM \"ZELVA_FIN.SOMA_BENCH\""
                      " WHERE VALOR_CENTAVOS - PAGO_CENTAVOS > 0";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db.raw, sql, -1, &stmt, nullptr);
        if (sqlite3_step(stmt) != SQLITE_ROW || sqlite3_column_int64(stmt, 0) != db.openTitles
            || sqlite3_column_int64(stmt, 1) != db.openCents)
            state.SkipWithError("wrong sum");
        sqlite3_finalize(stmt);
    }
}

// Each row's three amounts and unit value read at their columns' scales,
// their units summed.
void BM_Decimals_TQuery(benchmark::State& state)
{
    BenchDatabase& db = bench();
    TQuery q(*db.database);
    q.SQL.Add(QStringLiteral("SELECT VALOR, DESCONTO, FRETE, VALOR_UNITARIO FROM ZELVA_FIN.DECIMAL_BENCH ORDER BY ID"));
    for (auto _ : state) {
        q.Close();
        q.Open();
        TField* fields[] = {&q.FieldByName(QStringLiteral("VALOR")), &q.FieldByName(QStringLiteral("DESCONTO")),
                            &q.FieldByName(QStringLiteral("FRETE")), &q.FieldByName(QStringLiteral("VALOR_UNITARIO"))};
        qint64 sum = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (TField* f : fields)
                sum += f->AsDecimal().units();
        if (sum != db.decimalUnits)
            state.SkipWithError("wrong sum");
    }
}

// The floor: the same units kept as integers, read straight from sqlite3.
void BM_Decimals_SqliteIntegers(benchmark::State& state)
{
    BenchDatabase& db = bench();
    const char* sql =
        "SELECT VALOR_UN, DESCONTO_UN, FRETE_UN, VALOR_UNITARIO_UN FROM \"ZELVA_FIN.DECIMAL_BENCH\" ORDER BY ID";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db.raw, sql, -1, &stmt, nullptr);
        qint64 sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < 4; ++c)
                sum += sqlite3_column_int64(stmt, c);
        sqlite3_finalize(stmt);
        if (sum != db.decimalUnits)
            state.SkipWithError("wrong sum");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Each run and its floor take turns, round after round, so a slow
    // moment of the machine falls on both: one after the other, the select
    // was a quick run against a slow floor as often as the other way round.
    bench::RegisterInTurns({{"BM_Select_TQuery", BM_Select_TQuery},
                            {"BM_Select_Sqlite", BM_Select_Sqlite},
                            {"BM_Wide_TQuery", BM_Wide_TQuery},
                            {"BM_Wide_Sqlite", BM_Wide_Sqlite},
                            {"BM_Insert_TQuery", BM_Insert_TQuery},
                            {"BM_Insert_Sqlite", BM_Insert_Sqlite},
                            {"BM_Sum_TQuery", BM_Sum_TQuery},
                            {"BM_Sum_SqliteCents", BM_Sum_SqliteCents},
                            {"BM_Decimals_TQuery", BM_Decimals_TQuery},
                            {"BM_Decimals_SqliteIntegers", BM_Decimals_SqliteIntegers}},
                           5);
    return bench::RunWithRatios(argc, argv,
                                {{"select / sqlite3", "BM_Select_TQuery", "BM_Select_Sqlite"},
                                 {"wide select / sqlite3", "BM_Wide_TQuery", "BM_Wide_Sqlite"},
                                 {"insert / sqlite3", "BM_Insert_TQuery", "BM_Insert_Sqlite"},
                                 {"sum and compare / cents", "BM_Sum_TQuery", "BM_Sum_SqliteCents"},
                                 {"decimals by their scale / integers", "BM_Decimals_TQuery",
                                  "BM_Decimals_SqliteIntegers"}});
}
