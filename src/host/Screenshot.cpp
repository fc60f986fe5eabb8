#include "host/Screenshot.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QPixmap>
#include <QScopeGuard>

#include "host/AbrirJob.h"
#include "host/LoadedHost.h"
#include "platform/core/Errors.h"

namespace zelva::host {

TModalResult FormGrabber::answer(const DialogRequest& request)
{
    if (request.kind == DialogRequest::Message) {
        m_messages.append(request.text);
        return mrOk;
    }
    // A form that its own showing opens (a warning form, a look-up) is not
    // the one asked for: it is answered, never taken.
    if (m_saved || m_showing || !request.form)
        return mrCancel;
    QDialog& form = *request.form;
    m_showing = true;
    const auto done = qScopeGuard([this] { m_showing = false; });
    // Shown as the user would see it, but never put on a screen: its show
    // handler runs (a list loads its rows, a tab gets checked) before the
    // picture is taken.
    const bool offScreen = form.testAttribute(Qt::WA_DontShowOnScreen);
    form.setAttribute(Qt::WA_DontShowOnScreen, true);
    form.show();
    QCoreApplication::sendPostedEvents();
    const auto hide = qScopeGuard([&] {
        form.hide();
        form.setAttribute(Qt::WA_DontShowOnScreen, offScreen);
    });
    // Laid out as it opens: a form given a size keeps it, as show() would
    // leave it.
    form.ensurePolished();
    if (form.layout())
        form.layout()->activate();
    if (form.testAttribute(Qt::WA_Resized))
        form.resize(form.size().expandedTo(form.minimumSizeHint()));
    else
        form.adjustSize();
    if (!form.grab().save(m_pngFile, "PNG"))
        throw Exception(QStringLiteral("não foi possível gravar a imagem ") + m_pngFile);
    m_saved = true;
    m_formName = request.formName;
    return mrCancel;
}

ScreenshotArgs parseScreenshot(CommandArguments& arguments)
{
    if (arguments.positional.size() != 2)
        throw UsageError(QStringLiteral("screenshot: dê a exportação ou tela e o arquivo PNG, por exemplo "
                                        "screenshot ex_aprovacaotitulopagar tela.png"));
    ScreenshotArgs screenshot;
    screenshot.name = arguments.positional.takeFirst();
    screenshot.pngFile = arguments.positional.takeFirst();
    screenshot.registro = arguments.option(QStringLiteral("--registro"));
    return screenshot;
}

int runScreenshot(const ScreenshotArgs& screenshot, const CommonOptions& common, QTextStream& out)
{
    LoadedHost host(common, out);
    out.flush();
    FormGrabber grabber(screenshot.pngFile);
    {
        const DialogResponderScope scope(grabber);
        (void)abrePorNome(host.library, screenshot.name, true, screenshot.registro);
    }
    for (const QString& message : grabber.messages())
        out << "Mensagem: " << message << '\n';
    host.library.LibExit();
    if (!grabber.saved())
        throw Exception(screenshot.name + QStringLiteral(": nenhum formulário foi mostrado"));
    out << "Imagem de " << grabber.formName() << " gravada em " << screenshot.pngFile << '\n';
    return 0;
}

}  // namespace zelva::host
