/*
 * Opens the screen or form export named on the abrir command line. runAbrir loads the host, picks
 * how dialogs are answered and hands the name to abrePorNome, which chooses between the screen
 * registry and the library's exports. On the offscreen platform with no responder installed, a
 * HeadlessResponder answers for the length of that call; otherwise the event loop runs while a
 * modeless window is visible.
 */
#include "host/AbrirJob.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include "host/LoadedHost.h"
#include "host/TerminalResponder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {
namespace {

// The list includes hidden widgets, so each is tested for visibility. abrePorNome returns nullptr
// for a form export, so a visible window is the only common sign that there is something to wait
// for.
bool anyWindowShown()
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

// Headless no one can close a window: forms are shown as on a display, a
// modal one then taken as confirmed and the messages answered on the
// terminal, as in the jobs.
class HeadlessResponder : public DialogResponder {
public:
    HeadlessResponder(DialogResponder& shows, QTextStream& in, QTextStream& out) : m_shows(shows), m_terminal(in, out)
    {
    }
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind == DialogRequest::ModelessForm)
            return m_shows.answer(request);
        if (request.kind == DialogRequest::ModalForm && request.form) {
            request.form->show();
            // No event loop runs here, so the pending show and paint events are processed by hand
            // before the terminal answers.
            QApplication::processEvents();
        }
        return m_terminal.answer(request);
    }

private:
    DialogResponder& m_shows;
    TerminalResponder m_terminal;
};

}  // namespace

AbrirArgs parseAbrir(CommandArguments& arguments)
{
    if (arguments.positional.size() != 1)
        throw UsageError(QStringLiteral("abrir: dê o nome de uma exportação ou tela, por exemplo "
                                        "ex_aprovacaotitulopagar ou TF_Erro"));
    return {arguments.positional.takeFirst(), arguments.option(QStringLiteral("--modal")).has_value(),
            arguments.option(QStringLiteral("--registro"))};
}

std::unique_ptr<QDialog> abrePorNome(ExtensionLibrary& library, const QString& name, bool modal,
                                     const std::optional<QString>& registro)
{
    const ScreenRegistry& screens = ScreenRegistry::instance();
    // A registered name wins whatever its prefix; an unregistered TF_ name also goes on to build.
    if (!screens.contains(name) && !name.startsWith(QLatin1String("TF_"))) {
        if (registro)
            throw UsageError(QStringLiteral("--registro escolhe os dados de uma tela (TF_...), não de ") + name);
        library.openForm(name, modal);
        return nullptr;
    }
    std::unique_ptr<QDialog> form;
    const QByteArray screen = name.toLatin1();
    callExport(screen.constData(), [&] { form = screens.build(name, registro); });
    if (!modal) {
        Show(*form);
        return form;
    }
    (void)ShowModal(*form);
    return nullptr;
}

int runAbrir(const AbrirArgs& abrir, const CommonOptions& common, QTextStream& out)
{
    LoadedHost host(common, out);
    // Before the export, which may write its own lines to the terminal.
    out.flush();
    const bool headless = QApplication::platformName() == QLatin1String("offscreen");
    if (headless && !DialogResponderInstalled()) {
        QTextStream in(stdin);
        // The current responder is taken before the scope below names this one, so modeless forms
        // reach the earlier responder.
        HeadlessResponder responder(CurrentDialogResponder(), in, out);
        const DialogResponderScope scope(responder);
        (void)abrePorNome(host.library, abrir.name, abrir.modal, abrir.registro);
    } else {
        // Held in this block so that the form is destroyed before LibExit below.
        const std::unique_ptr<QDialog> modeless = abrePorNome(host.library, abrir.name, abrir.modal, abrir.registro);
        if (!abrir.modal && anyWindowShown() && !headless)
            QApplication::exec();
    }
    host.library.LibExit();
    return 0;
}

}  // namespace zelva::host
