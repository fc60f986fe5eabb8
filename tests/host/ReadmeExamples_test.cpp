// Every "scripts/demo ..." example of the README, run as a new user would
// run it: the host with the arguments the script passes on, on a copy of
// the demo database the host itself builds, every question of the terminal
// answered with the empty line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

struct Example {
    QString line;  // as the README shows it
    QStringList environment;
    QStringList arguments;
    // The README says the run refuses ("# ... recusa ..." on its line).
    bool refusal = false;
};

// The indented lines that start (after VAR=value assignments) with
// scripts/demo; a comment after " #" is not an argument.
std::vector<Example> readmeExamples()
{
    QFile readme(QStringLiteral(ZELVA_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression example(QStringLiteral(R"(^    ((?:\w+=\S+ +)*)scripts/demo(?: +(.*?))?\s*(?:#\s*(.*))?$)"));
    std::vector<Example> examples;
    QTextStream in(&readme);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QRegularExpressionMatch m = example.match(line);
        if (!m.hasMatch())
            continue;
        examples.push_back({line.trimmed(), m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                            QProcess::splitCommand(m.captured(2)),
                            m.captured(3).contains(QLatin1String("recusa"), Qt::CaseInsensitive)});
    }
    return examples;
}

// A folder of its own for each run: the files it writes land there, a path
// under /tmp becomes one under it, and the README's relative paths to the
// repository's files resolve through a link.
struct ExampleRun {
    Example example;
    QString folder;
    std::unique_ptr<QProcess> process;
    QString output;
};

void copyDatabase(const QString& from, const QString& to)
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral(".funcao")}) {
        if (QFile::exists(from + suffix)) {
            ASSERT_TRUE(QFile::copy(from + suffix, to + suffix)) << (from + suffix).toStdString();
        }
    }
}

void start(ExampleRun& run, const QString& database)
{
    QDir(run.folder).mkpath(QStringLiteral("."));
    QFile::link(QStringLiteral(ZELVA_SOURCE_DIR "/tests"), run.folder + QStringLiteral("/tests"));
    QStringList arguments{QStringLiteral("--db"), database};
    for (QString argument : run.example.arguments) {
        if (argument.startsWith(QLatin1String("/tmp/"))) {
            argument = run.folder + argument.mid(4);
            QDir().mkpath(argument);
        }
        arguments << argument;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ZELVA_DB", "ZELVA_USER", "ZELVA_PASSWORD"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("ZELVA_PASSWORD"), QStringLiteral("demo"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& assignment : run.example.environment)
        environment.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    run.process = std::make_unique<QProcess>();
    run.process->setProcessEnvironment(environment);
    run.process->setWorkingDirectory(run.folder);
    run.process->setProcessChannelMode(QProcess::MergedChannels);
    run.process->start(QStringLiteral(ZELVA_BIN_DIR "/zelva-host"), arguments);
    if (run.process->waitForStarted()) {
        run.process->write("\n\n\n\n");
        run.process->closeWriteChannel();
    }
}

// Waits for the run; its exit code, -1 when it did not end.
int finish(ExampleRun& run)
{
    const bool ended = run.process->waitForFinished(120000);
    run.output = QString::fromUtf8(run.process->readAll());
    if (!ended) {
        run.process->kill();
        run.process->waitForFinished();
        return -1;
    }
    return run.process->exitStatus() == QProcess::NormalExit ? run.process->exitCode() : -1;
}

// A line the user would read as a failure: the host's own error line, or a
// database message that reached the terminal.
QString errorLine(const QString& output)
{
    static const QRegularExpression error(QStringLiteral(R"(^(Erro\b.*|.*\bORA-\d{5}.*|.*\b[Ss][Qq][Ll]ite\b.*)$)"),
                                          QRegularExpression::MultilineOption);
    return error.match(output).captured(0);
}

void expectAsDocumented(const ExampleRun& run, int code)
{
    const std::string context = run.example.line.toStdString() + "\n" + run.output.toStdString();
    if (run.example.refusal) {
        EXPECT_GT(code, 0) << context;
        return;
    }
    EXPECT_EQ(code, 0) << context;
    if (code == 0) {
        EXPECT_EQ(errorLine(run.output).toStdString(), "") << context;
    }
}

TEST(ReadmeExamples, EveryDemoCommandOfTheReadmeRunsAsDocumented)
{
    std::vector<Example> examples = readmeExamples();
    ASSERT_FALSE(examples.empty()) << "no scripts/demo example found in README.md";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());

    // The bare example builds the database, as on a user's first run; the
    // others each run on a copy of it, side by side.
    const QString demo = scratch.filePath(QStringLiteral("zelva.db"));
    const auto bare = std::find_if(examples.begin(), examples.end(),
                                   [](const Example& e) { return e.arguments.isEmpty() && e.environment.isEmpty(); });
    ASSERT_NE(bare, examples.end()) << "README.md shows no bare scripts/demo";
    ExampleRun first{*bare, scratch.filePath(QStringLiteral("0")), {}, {}};
    examples.erase(bare);
    start(first, demo);
    expectAsDocumented(first, finish(first));
    ASSERT_TRUE(QFile::exists(demo)) << first.output.toStdString();

    constexpr std::size_t kAtOnce = 6;
    std::deque<ExampleRun> running;
    std::size_t next = 0;
    while (next < examples.size() || !running.empty()) {
        while (next < examples.size() && running.size() < kAtOnce) {
            ExampleRun& run = running.emplace_back(ExampleRun{examples[next], scratch.filePath(QString::number(next + 1)), {}, {}});
            QDir().mkpath(run.folder);
            const QString database = run.folder + QStringLiteral("/zelva.db");
            copyDatabase(demo, database);
            start(run, database);
            ++next;
        }
        ExampleRun& done = running.front();
        expectAsDocumented(done, finish(done));
        running.pop_front();
    }
}

}  // namespace
