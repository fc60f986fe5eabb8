#include "host/Screenshot.h"

#include <QDialog>
#include <QLayout>
#include <QPixmap>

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
    if (m_saved || !request.form)
        return mrCancel;
    QDialog& form = *request.form;
    // Laid out as it would open, without ever being shown on a screen: a
    // form given a size keeps it, as show() would leave it.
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
