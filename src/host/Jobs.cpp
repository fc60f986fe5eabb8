#include "host/Jobs.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "host/BoletoJob.h"
#include "host/HandOver.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "host/MainWindow.h"
#include "host/RemessaJob.h"
#include "host/RetornoJob.h"
#include "host/Screenshot.h"
#include "host/SessionReport.h"
#include "host/SqlJob.h"

namespace zelva::host {
namespace {

bool hasDisplaySetting()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
           || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

QString libraryPath(const HostOptions& options)
{
    return checkedLibraryPath(options.library.value_or(defaultLibraryPath()));
}

void reportCreation(const HostSession& session, QTextStream& out)
{
    if (session.created())
        out << "Banco de dados criado: " << session.settings().databaseFile << '\n';
}

// The host's part of every job that needs the library: session, load, hand
// over, DBSync, commit, and a word when the database had to be built. The
// password row is deleted by DBSync before the commit, so it never reaches
// the file.
struct LoadedHost {
    HostSession session;
    ExtensionLibrary library;

    LoadedHost(const HostOptions& options, QTextStream& out) : LoadedHost(options, resolveSessionSettings(options), out)
    {
    }

private:
    LoadedHost(const HostOptions& options, const SessionSettings& settings, QTextStream& out)
        : LoadedHost(options, settings, readLoginPassword(settings.user), out)
    {
    }

    LoadedHost(const HostOptions& options, const SessionSettings& settings, const QString& password, QTextStream& out)
        : session(settings, password), library(libraryPath(options))
    {
        HandOver handOver(session.database(), {settings.user, settings.databaseFile, password, options.language,
                                               settings.empresa});
        library.DBSync(session.connection());
        handOver.Commit();
        reportCreation(session, out);
    }
};

// The terminal answers the run's dialogs; a file name it asks for comes
// from the standard input.
template <typename Run>
int onTerminal(QTextStream& out, Run&& run)
{
    QTextStream in(stdin);
    TerminalResponder responder(in, out);
    const DialogResponderScope scope(responder);
    return run();
}

int mainJob(const HostOptions& options, QTextStream& out)
{
    LoadedHost host(options, out);
    out << formatAdoptedSession(readAdoptedSession(host.session.database()));
    host.library.LibExit();
    return 0;
}

int sqlJob(const HostOptions& options, QTextStream& out)
{
    const SessionSettings settings = resolveSessionSettings(options);
    HostSession session(settings, readLoginPassword(settings.user));
    reportCreation(session, out);
    out << runSqlStatement(session.database(), options.statement);
    return 0;
}

bool anyWindowShown()
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

int abrirJob(const HostOptions& options, QTextStream& out)
{
    LoadedHost host(options, out);
    // Before the export, which may write its own lines to the terminal.
    out.flush();
    host.library.openForm(options.exportName, options.modal);
    // A modeless form lives on after the export returns; the host waits for
    // it as the ERP would. Headless, nobody could close it.
    if (!options.modal && anyWindowShown() && QApplication::platformName() != QLatin1String("offscreen"))
        QApplication::exec();
    host.library.LibExit();
    return 0;
}

int screenshotJob(const HostOptions& options, QTextStream& out)
{
    LoadedHost host(options, out);
    out.flush();
    FormGrabber grabber(options.pngFile);
    {
        const DialogResponderScope scope(grabber);
        host.library.openForm(options.exportName, true);
    }
    for (const QString& message : grabber.messages())
        out << "Mensagem: " << message << '\n';
    host.library.LibExit();
    if (!grabber.saved())
        throw Exception(options.exportName + QStringLiteral(": nenhum formulário foi mostrado"));
    out << "Imagem de " << grabber.formName() << " gravada em " << options.pngFile << '\n';
    return 0;
}

int janelaJob(const HostOptions& options, QTextStream& out)
{
    LoadedHost host(options, out);
    out.flush();
    int code = 0;
    {
        MainWindow window(host.session, host.library);
        window.show();
        code = QApplication::exec();
    }
    host.library.LibExit();
    return code;
}

int remessaJob(const HostOptions& options, QTextStream& out)
{
    const QString exportName = exportRemessa(options.remessaBanco);
    LoadedHost host(options, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t, std::intptr_t>(exportName);
    const int code = onTerminal(out, [&] {
        return executaRemessa({options.remessaBanco, options.remessaLote, options.remessaDiretorio}, exportacao, out);
    });
    host.library.LibExit();
    return code;
}

int retornoJob(const HostOptions& options, QTextStream& out)
{
    const QString exportName = exportRetorno(options.retornoBanco);
    LoadedHost host(options, out);
    const auto exportacao = host.library.exportFunction<std::intptr_t>(exportName);
    const int code = onTerminal(out, [&] {
        return executaRetorno(options.retornoBanco, options.retornoArquivo, exportacao, host.session.database(), out);
    });
    host.library.LibExit();
    return code;
}

int boletoJob(const HostOptions& options, QTextStream& out)
{
    out << demonstracaoBoleto(libraryPath(options), options.boleto);
    return 0;
}

}  // namespace

void preparePlatform(Job job)
{
    // Qt wants a private runtime folder and warns on every run of a console
    // session that has none; give it the one it would pick, quietly.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
        if (QDir().mkpath(runtime)
            && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    if (hasDisplaySetting())
        return;
    if (job == Job::Janela)
        throw UsageError(QStringLiteral("janela: não há tela (defina DISPLAY ou WAYLAND_DISPLAY)"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runJob(const HostOptions& options, QTextStream& out, QTextStream& err)
{
    int code = 1;
    try {
        switch (options.job) {
        case Job::Help:
            out << usageText();
            code = 0;
            break;
        case Job::Main:
            code = mainJob(options, out);
            break;
        case Job::Sql:
            code = sqlJob(options, out);
            break;
        case Job::Abrir:
            code = abrirJob(options, out);
            break;
        case Job::Janela:
            code = janelaJob(options, out);
            break;
        case Job::Boleto:
            code = boletoJob(options, out);
            break;
        case Job::Screenshot:
            code = screenshotJob(options, out);
            break;
        case Job::Remessa:
            code = remessaJob(options, out);
            break;
        case Job::Retorno:
            code = retornoJob(options, out);
            break;
        }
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
