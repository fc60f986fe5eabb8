#include "host/Jobs.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "host/RuntimeFolder.h"

namespace zelva::host {
namespace {

bool hasDisplaySetting()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
           || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

}  // namespace

void preparePlatform(const Command& command)
{
    // Qt wants a private runtime folder and warns on every run of a console
    // session that has none; give it the one it would pick, quietly.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
        prepareRuntimeFolder(runtime);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    if (hasDisplaySetting())
        return;
    if (command.needsDisplay)
        throw UsageError(command.name() + QStringLiteral(": não há tela (defina DISPLAY ou WAYLAND_DISPLAY)"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runJob(const ParsedCommandLine& line, QTextStream& out, QTextStream& err)
{
    int code = 1;
    try {
        code = line.command->run(line.arguments, line.common, out);
    } catch (const std::exception& e) {
        out.flush();
        err << "Erro: " << QString::fromUtf8(e.what()) << '\n';
        code = 1;
    }
    out.flush();
    err.flush();
    return code;
}

}  // namespace zelva::host
