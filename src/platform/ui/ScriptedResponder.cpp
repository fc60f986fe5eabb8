#include "platform/ui/ScriptedResponder.h"

#include <QDialog>
#include <QtGlobal>

namespace zelva {

ScriptedResponder::~ScriptedResponder()
{
    // A test that never asked still hears about what went wrong.
    if (!m_verified && (!m_unexpected.isEmpty() || !m_expected.empty()))
        qCritical("ScriptedResponder: %s", qUtf8Printable(problems()));
}

ScriptedResponder& ScriptedResponder::expectMessage(const QString& text, TModalResult answer,
                                                    const QString& caption)
{
    m_expected.push_back({false, text, caption, answer, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::expectForm(const QString& formName, TModalResult answer)
{
    m_expected.push_back({true, formName, QString(), answer, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::expectForm(const QString& formName, FormAction action)
{
    m_expected.push_back({true, formName, QString(), mrNone, std::move(action)});
    return *this;
}

QString ScriptedResponder::describe(const DialogRequest& request)
{
    switch (request.kind) {
    case DialogRequest::ModalForm: return QStringLiteral("formulário modal \"%1\"").arg(request.formName);
    case DialogRequest::ModelessForm: return QStringLiteral("formulário \"%1\"").arg(request.formName);
    case DialogRequest::Message: break;
    }
    return QStringLiteral("mensagem \"%1\" (título \"%2\")").arg(request.text, request.caption);
}

TModalResult ScriptedResponder::answer(const DialogRequest& request)
{
    DialogRequest record = request;
    record.form = nullptr;
    m_requests.push_back(record);
    m_verified = false;

    const bool isForm = request.kind != DialogRequest::Message;
    const bool matches = !m_expected.empty() && m_expected.front().form == isForm
                         && m_expected.front().key == (isForm ? request.formName : request.text)
                         && (m_expected.front().caption.isEmpty() || m_expected.front().caption == request.caption);
    if (!matches) {
        m_unexpected.append(QStringLiteral("inesperado: ") + describe(request)
                            + (m_expected.empty() ? QString()
                                                  : QStringLiteral("; esperado: ") + m_expected.front().key));
        return mrCancel;
    }
    Expectation expected = std::move(m_expected.front());
    m_expected.pop_front();
    if (!isForm)
        return expected.answer;

    QDialog& form = *request.form;
    form.show();
    if (request.kind == DialogRequest::ModelessForm) {
        if (expected.action)
            expected.action(form);
        return mrNone;
    }
    const TModalResult result = expected.action ? expected.action(form) : expected.answer;
    form.hide();
    return result;
}

bool ScriptedResponder::verify() const
{
    m_verified = true;
    return m_unexpected.isEmpty() && m_expected.empty();
}

QString ScriptedResponder::problems() const
{
    QStringList lines = m_unexpected;
    for (const Expectation& e : m_expected)
        lines.append(QStringLiteral("não apareceu: ") + (e.form ? QStringLiteral("formulário ") : QStringLiteral("mensagem "))
                     + QLatin1Char('"') + e.key + QLatin1Char('"'));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zelva
