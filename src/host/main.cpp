/*
 * Runs one host command: parses the arguments, prepares the platform for the command, then starts
 * Qt and returns the job's result as the exit code.
 */
#include <cstdio>

#include <QApplication>
#include <QStringList>
#include <QTextStream>

#include "host/CommandLine.h"
#include "host/Jobs.h"
#include "platform/ui/QtTranslations.h"

int main(int argc, char** argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    zelva::host::ParsedCommandLine line;
    // A bad command line ends here with code 1, before QApplication is created.
    try {
        line = zelva::host::parseCommandLine(arguments);
        zelva::host::preparePlatform(*line.command);
    } catch (const std::exception& e) {
        err << "Erro: " << QString::fromUtf8(e.what()) << "\n(zelva-host --help mostra o uso)\n";
        return 1;
    }
    QApplication app(argc, argv);
    zelva::installQtTranslations(app);
    return zelva::host::runJob(line, out, err);
}
