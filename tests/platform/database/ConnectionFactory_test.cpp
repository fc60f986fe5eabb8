#include "platform/database/ConnectionFactory.h"

#include <gtest/gtest.h>

#include "support/ErrorText.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

using test::errorOf;
using test::kNoError;
using test::TestDatabase;

// The engine comes from the setting database/engine, by the name its unit
// registered; the driver the database object names only has to be one the
// system knows.
TEST(OpenConnection, EngineBySetting)
{
    TestDatabase db;
    struct Case {
        const char* engine;  // nullptr: the setting is absent
        const char* driver;
        const char* error;   // nullptr: the session opens as the owner
    } cases[] = {
        {nullptr, "ORACLE", nullptr},
        {" Embedded ", "sqlite", nullptr},
        {"embedded", "", nullptr},
        {"oracle", "ORACLE", "O driver de banco de dados QOCI não está instalado nesta máquina."},
        {"sybase", "ORACLE", "Motor de banco de dados desconhecido na configuração (database/engine): sybase"},
        {"", "ORACLE", "Motor de banco de dados desconhecido na configuração (database/engine): "},
        {nullptr, "MSSQL", "Driver de banco de dados não suportado: MSSQL"},
    };
    TStrings params;
    params.Add(QStringLiteral("SERVER NAME=") + db.file());
    params.Add(QStringLiteral("USER NAME=zelva"));
    params.Add(QStringLiteral("PASSWORD=") + QLatin1String(TestDatabase::kOwnerPassword));
    for (const Case& c : cases) {
        if (c.engine)
            qputenv("ZELVA_DATABASE_ENGINE", c.engine);
        else
            qunsetenv("ZELVA_DATABASE_ENGINE");
        QString user;
        const QString error = errorOf([&] { user = db::openConnection(QString::fromLatin1(c.driver), params)->userName(); });
        qunsetenv("ZELVA_DATABASE_ENGINE");
        const std::string trace = std::string(c.engine ? c.engine : "(sem configuração)") + " / " + c.driver;
        EXPECT_EQ(error, c.error ? QString::fromUtf8(c.error) : kNoError) << trace;
        if (!c.error) {
            EXPECT_EQ(user, QStringLiteral("ZELVA")) << trace;
        }
    }
}

}  // namespace
}  // namespace zelva
