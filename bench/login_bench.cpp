// A login as a user that exists, with the right password and a wrong one,
// and as one that does not: the three must take the same time, so a guess
// learns nothing from the clock.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/embedded/EmbeddedConnection.h"

using namespace zelva;

namespace {

struct LoginDatabase {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("login.db"));
    LoginDatabase()
    {
        const QString script = dir.filePath(QStringLiteral("login.sql"));
        QFile out(script);
        out.open(QIODevice::WriteOnly);
        out.write("CREATE USER DEMO IDENTIFIED BY demo;\n");
        out.close();
        embedded::EmbeddedConnection::create(file, {script}, QStringLiteral("bench"));
    }
};

LoginDatabase& database()
{
    static LoginDatabase db;
    return db;
}

void login(benchmark::State& state, const char* user, const char* password)
{
    const QString file = database().file;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(embedded::EmbeddedConnection::open(file, QString::fromLatin1(user), QString::fromLatin1(password)));
        } catch (const EDatabaseError&) {
        }
    }
}

}  // namespace

BENCHMARK_CAPTURE(login, known_user, "DEMO", "demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(login, wrong_password, "DEMO", "errada")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(login, unknown_user, "NINGUEM", "demo")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
