/*
 * Opens the host's database session, creating the database from SQL scripts if its file is
 * missing. Settings come from the command line, then the environment, then defaults. A new
 * database is built under a temporary name, given its application role password and its master,
 * and then renamed into place. The session object then logs in, enables the role where it applies
 * and sets the company.
 */
#include "host/HostSession.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/Settings.h"
#include "platform/database/Query.h"
#include "platform/database/SessionRights.h"

namespace zelva::host {
namespace {

QString fromEnvironment(const char* name)
{
    return qEnvironmentVariable(name);
}

QStringList sqlFilesIn(const QString& dir)
{
    QStringList files;
    const QDir folder(dir);
    // Scripts run in name order, compared as text: "10_b.sql" comes before "2_a.sql", so numbers
    // need leading zeros. Subfolders are not entered, which keeps the demo/master scripts out of
    // the demo list.
    const QStringList names = folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        files.append(folder.absoluteFilePath(name));
    return files;
}

void execute(db::Connection& session, const QString& sql)
{
    session.prepare(sql)->execute();
}

// The password reaches ALTER ROLE, which takes no bind (see
// applicationRolePassword for the words it may be). Only the users the
// scripts or the installation granted the role to have it.
void setApplicationRolePassword(const QString& file, const QString& ownerPassword, const QString& rolePassword)
{
    auto owner = embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), ownerPassword);
    execute(*owner, QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY ") + rolePassword);
}

// A file made for another db/schema is rebuilt only when the installation
// names that very file for it ([database] rebuild_stale; scripts/demo names
// its own copy), so no other database is ever removed.
bool rebuildsWhenStale(const QString& file)
{
    const QString named = Settings::value(QStringLiteral("database"), QStringLiteral("rebuild_stale"));
    if (named.isEmpty())
        return false;
    // Canonical paths resolve links and relative parts, so two spellings of one file match. A file
    // that does not exist gives an empty path, and the test for that keeps two missing files from
    // counting as the same.
    const QString canonical = QFileInfo(named).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(file).canonicalFilePath();
}

// The journal files go first: left beside the new file, SQLite would apply
// the old database's pages to it.
void removeDatabase(const QString& file)
{
    // The empty suffix, the database itself, comes last. Files that are not there are skipped, so
    // calling this with nothing to remove is fine.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        const QString path = file + QLatin1String(suffix);
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw Exception(QStringLiteral("Não foi possível remover o banco de dados desatualizado ") + path);
    }
}

}  // namespace

SessionSettings resolveSessionSettings(const CommonOptions& options)
{
    SessionSettings settings;
    // An option that was given wins over ZELVA_DB even when empty, and an empty result falls to
    // the default: an empty database option leads to data/zelva.db, not to the environment's file.
    // The user below is settled the same way.
    QString file = options.database.value_or(fromEnvironment("ZELVA_DB"));
    if (file.isEmpty())
        file = QStringLiteral("data/zelva.db");
    settings.databaseFile = QFileInfo(file).absoluteFilePath();

    QString scripts = options.scripts.value_or(QString());
    if (scripts.isEmpty())
        scripts = QStringLiteral(ZELVA_SOURCE_DIR "/db");
    settings.scriptsDir = QFileInfo(scripts).absoluteFilePath();

    QString user = options.user.value_or(fromEnvironment("ZELVA_USER"));
    if (user.isEmpty())
        user = QStringLiteral("DEMO");
    // The constructor compares this name with "ZELVA", so "zelva" has to be recognised as the
    // owner too.
    settings.user = user.toUpper();
    settings.empresa = options.empresa;
    return settings;
}

QStringList creationScripts(const QString& scriptsDir)
{
    const QDir dir(scriptsDir);
    if (!dir.exists(QStringLiteral("schema")))
        throw Exception(QStringLiteral("Pasta de scripts sem schema/: ") + dir.absolutePath());
    QStringList files = sqlFilesIn(dir.filePath(QStringLiteral("schema")));
    if (files.isEmpty())
        throw Exception(QStringLiteral("Nenhum script .sql em ") + dir.filePath(QStringLiteral("schema")));
    // The demo scripts come after the schema they fill, and having none is allowed, unlike the
    // schema's.
    files += sqlFilesIn(dir.filePath(QStringLiteral("demo")));
    return files;
}

void createDatabase(const QString& file, const QString& scriptsDir, const QString& ownerPassword)
{
    const QStringList scripts = creationScripts(scriptsDir);
    const QFileInfo target(file);
    if (!QDir().mkpath(target.absolutePath()))
        throw Exception(QStringLiteral("Não foi possível criar a pasta ") + target.absolutePath());
    // Built under a temporary name beside the target, so that a half-made
    // database is never taken for a whole one; its master goes with it.
    const QString building = target.absoluteFilePath() + QStringLiteral(".criando");
    QString master;
    // Undoes whatever was made so far. master stays empty until createMasterDatabase has returned
    // a path, so a master this call did not create is left alone.
    const auto discard = [&] {
        QFile::remove(building);
        if (!master.isEmpty())
            removeDatabase(master);
        forgetApplicationRolePassword(target.absoluteFilePath());
    };
    // A run cut short may have left its half-made file under this name.
    QFile::remove(building);
    try {
        embedded::EmbeddedConnection::create(building, scripts, ownerPassword);
        // The role password is filed under the final path, not the temporary one, because that is
        // the path the session later looks it up by. This is why discard has to forget it for the
        // target.
        setApplicationRolePassword(building, ownerPassword, newApplicationRolePassword(target.absoluteFilePath()));
        master = createMasterDatabase(file, scriptsDir, ownerPassword);
    } catch (...) {
        discard();
        throw;
    }
    // QFile::rename does not overwrite, so the target must not exist by now; the constructor calls
    // this function after finding no file there.
    if (!QFile::rename(building, target.absoluteFilePath())) {
        discard();
        throw Exception(QStringLiteral("Não foi possível gravar o banco de dados em ") + target.absoluteFilePath());
    }
}

QString createMasterDatabase(const QString& file, const QString& scriptsDir, const QString& ownerPassword)
{
    const QStringList demo = sqlFilesIn(QDir(scriptsDir).filePath(QStringLiteral("demo/master")));
    const bool named = !Settings::value(QStringLiteral("database"), QStringLiteral("master")).trimmed().isEmpty();
    // Without demo scripts for it, or when the settings name a master, none is made here. The
    // empty result tells the caller that there is nothing to take back.
    if (demo.isEmpty() || named)
        return {};
    const QString master = embedded::EmbeddedConnection::masterDatabaseFor(QFileInfo(file).absoluteFilePath());
    removeDatabase(master);
    try {
        embedded::EmbeddedConnection::create(
            master, sqlFilesIn(QDir(scriptsDir).filePath(QStringLiteral("schema"))) + demo, ownerPassword);
    } catch (...) {
        removeDatabase(master);
        throw;
    }
    return master;
}

QString ownerPassword()
{
    return Settings::value(QStringLiteral("database"), QStringLiteral("owner_password"), QStringLiteral("zelva"));
}

QString readLoginPassword(const QString& user)
{
    // Being set is what counts: an empty ZELVA_PASSWORD is taken as an empty password and no
    // prompt appears.
    if (qEnvironmentVariableIsSet("ZELVA_PASSWORD"))
        return qEnvironmentVariable("ZELVA_PASSWORD");

    // The terminal is opened directly, so the prompt works with standard input and output
    // redirected and does not mix with the command's output.
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        throw Exception(QStringLiteral("Senha de ") + user
                        + QStringLiteral(" não informada: defina ZELVA_PASSWORD ou execute num terminal."));
    termios saved{};
    const bool isTerminal = ::tcgetattr(tty, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        // Echo goes off so that the password is not shown, while ECHONL still prints the final
        // newline and moves the cursor to the next line. The saved settings are put back after
        // reading, or the shell would be left without echo.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    const QByteArray prompt = (QStringLiteral("Senha de ") + user + QStringLiteral(": ")).toUtf8();
    [[maybe_unused]] const auto written = ::write(tty, prompt.constData(), size_t(prompt.size()));
    QByteArray line;
    char c = 0;
    // Ends at the newline, at end of input or on a read error; in the last two cases what was
    // typed so far is taken as the password.
    while (::read(tty, &c, 1) == 1 && c != '\n')
        line.append(c);
    if (isTerminal)
        ::tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    if (line.endsWith('\r'))
        line.chop(1);
    const QString password = QString::fromUtf8(line);
    line.fill('\0');
    return password;
}

HostSession::HostSession(const SessionSettings& settings, const QString& password, Rights rights)
    : m_settings(settings), m_database(QString::fromLatin1(kAlias))
{
    // Removal comes before the existence test, so a stale file is recreated by the step that
    // handles a missing one. The schema is examined last, and just for a file the settings allow
    // to be rebuilt.
    if (QFileInfo::exists(m_settings.databaseFile) && rebuildsWhenStale(m_settings.databaseFile)
        && !embedded::EmbeddedConnection::hasCurrentSchema(m_settings.databaseFile))
        removeDatabase(m_settings.databaseFile);
    if (!QFileInfo::exists(m_settings.databaseFile)) {
        createDatabase(m_settings.databaseFile, m_settings.scriptsDir, ownerPassword());
        m_created = true;
    }
    m_connection = embedded::EmbeddedConnection::open(m_settings.databaseFile, m_settings.user, password);
    // m_database borrows the raw connection, while m_connection keeps owning it.
    m_database.SetHandle(m_connection.get());
    // As the ERP host does right after its login: the application's role,
    // for a user granted it. The owner needs none.
    if (rights == Rights::Application && m_settings.user != QLatin1String("ZELVA"))
        enableApplicationRole(m_database, m_settings.databaseFile);

    // Then the session's company.
    TQuery setEmpresa(m_database);
    setEmpresa.SQL.Add(QStringLiteral("BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;"));
    setEmpresa.ParamByName(QStringLiteral("empresa")).SetAsInteger(m_settings.empresa);
    setEmpresa.ExecSQL();
}

HostSession::~HostSession()
{
    // Members are destroyed after this body, so the borrowed handle is dropped while the
    // connection is still open.
    m_database.SetHandle(nullptr);
}

}  // namespace zelva::host
