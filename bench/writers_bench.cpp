// Eight sessions writing one database file at once for a minute (or the
// seconds ZELVA_WRITERS_SECONDS gives): the rows written, and the failures,
// which must be none, with the file whole at the end.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/ManyWriters.h"

using namespace zelva;

namespace {

// Gives the first row of the check, which is "ok" for a sound file. If the statement cannot be
// prepared, stepping the null handle yields no row and the empty result also counts as a failure
// for the caller.
QString integrity(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    QString value;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

void EightWriters(benchmark::State& state)
{
    // A value that is not an integer reads as 0, which puts the deadline at the start.
    const int seconds = qEnvironmentVariableIsSet("ZELVA_WRITERS_SECONDS") ? qEnvironmentVariableIntValue("ZELVA_WRITERS_SECONDS") : 60;
    for (auto _ : state) {
        // Creating the schema script and the database is kept out of the measured time.
        state.PauseTiming();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("writers.db"));
        const QString script = dir.filePath(QStringLiteral("writers.sql"));
        QFile out(script);
        out.open(QIODevice::WriteOnly);
        out.write(test::kManyWritersSchema);
        // Closed before the script is used, so its buffered text is on disk.
        out.close();
        embedded::EmbeddedConnection::create(file, {script}, QStringLiteral("bench"));
        state.ResumeTiming();

        // One deadline shared by all the writers, whichever of them asks.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        const test::WritersOutcome outcome = test::writeAtOnce(file, QStringLiteral("ZELVA"), QStringLiteral("bench"), 8,
                                                               [&](int) { return std::chrono::steady_clock::now() < end; });

        state.PauseTiming();
        auto owner = embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("bench"));
        // Counted through a newly opened connection, to compare what the file holds with what the
        // writers reported.
        const qint64 stored = test::detail::runOne(*owner, QStringLiteral("SELECT COUNT(*) FROM ZELVA.CARGA")).toLongLong();
        state.counters["rows"] = double(outcome.rows);
        state.counters["failures"] = double(outcome.failures);
        QString error;
        // Only the first problem found is reported: failures, then lost rows, then a damaged file.
        if (outcome.failures > 0)
            error = QString::number(outcome.failures) + QStringLiteral(" falha(s) em ") + QString::number(outcome.rows)
                    + QStringLiteral(" linhas; a primeira: ") + outcome.firstFailure;
        else if (stored != outcome.rows)
            error = QStringLiteral("linhas perdidas: ") + QString::number(outcome.rows - stored);
        else if (integrity(owner->handle()) != QStringLiteral("ok"))
            error = QStringLiteral("integrity_check falhou");
        if (!error.isEmpty()) {
            state.SkipWithError(error.toUtf8().constData());
            // SkipWithError does not leave the loop by itself.
            break;
        }
        state.ResumeTiming();
    }
}

}  // namespace

// One iteration already lasts the whole period, so the library must not repeat it; wall time is
// what the deadline limits.
BENCHMARK(EightWriters)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
