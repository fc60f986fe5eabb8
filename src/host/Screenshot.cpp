#include "host/Screenshot.h"

#include <QDialog>
#include <QLayout>
#include <QPixmap>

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
    // Laid out as it would open, without ever being shown on a screen.
    form.ensurePolished();
    if (form.layout())
        form.layout()->activate();
    form.adjustSize();
    if (!form.grab().save(m_pngFile, "PNG"))
        throw Exception(QStringLiteral("não foi possível gravar a imagem ") + m_pngFile);
    m_saved = true;
    m_formName = request.formName;
    return mrCancel;
}

}  // namespace zelva::host
