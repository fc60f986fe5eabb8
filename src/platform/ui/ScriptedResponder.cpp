/*
 * Plays the user's part in tests by answering dialog requests from a script. The expect calls
 * append to one queue, and answer() compares each request with the front of it, taking the entry
 * off on a match and noting a problem otherwise. What was noted and what is left in the queue
 * together decide verify() and make up the text of problems(). The destructor logs that text if
 * nobody called verify() since the last request.
 */
#include "platform/ui/ScriptedResponder.h"

#include <QDialog>
#include <QtGlobal>

#include "platform/database/Database.h"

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
    // The two leading flags are form and file; both false stands for a message.
    m_expected.push_back({false, false, text, caption, answer, {}, {}, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::expectMessage(const QString& text, MessageAction action, const QString& caption)
{
    // With an action set, answer() returns the action's result and mrNone goes unread.
    m_expected.push_back({false, false, text, caption, mrNone, {}, {}, std::move(action)});
    return *this;
}

ScriptedResponder& ScriptedResponder::expectForm(const QString& formName, TModalResult answer)
{
    m_expected.push_back({true, false, formName, QString(), answer, {}, {}, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::expectForm(const QString& formName, FormAction action)
{
    m_expected.push_back({true, false, formName, QString(), mrNone, std::move(action), {}, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::expectFileDialog(const QString& proposed, const std::optional<QString>& chosen)
{
    // The answer follows from the path: mrOk when one is given, mrCancel for nullopt.
    m_expected.push_back({false, true, proposed, QString(), chosen ? mrOk : mrCancel, {}, chosen, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::allowOpenTransaction()
{
    m_allowOpenTransaction = true;
    return *this;
}

QString ScriptedResponder::describe(const DialogRequest& request)
{
    switch (request.kind) {
    case DialogRequest::ModalForm: return QStringLiteral("formulário modal \"%1\"").arg(request.formName);
    case DialogRequest::ModelessForm: return QStringLiteral("formulário \"%1\"").arg(request.formName);
    case DialogRequest::FileChoice: return QStringLiteral("escolha de arquivo \"%1\"").arg(request.fileName);
    case DialogRequest::Message: break;
    }
    return QStringLiteral("mensagem \"%1\" (título \"%2\")").arg(request.text, request.caption);
}

TModalResult ScriptedResponder::answer(const DialogRequest& request)
{
    // The kept copy drops both pointers, as their targets may not outlive the call; the request
    // itself still has them for the steps below.
    DialogRequest record = request;
    record.form = nullptr;
    record.chosenFile = nullptr;
    m_requests.push_back(record);
    // A verdict given before this request no longer covers it, so the destructor may report again.
    m_verified = false;
    // Every other session would wait for the user to read it.
    const TDatabase* open = m_allowOpenTransaction ? nullptr : TDatabase::OneInTransaction();
    // Noted, but not the end of the call: the request is still matched and can use up its
    // expectation.
    if (open)
        m_unexpected.append(QStringLiteral("transação aberta em \"%1\" durante: ").arg(open->DatabaseName())
                            + describe(request));

    const bool isFile = request.kind == DialogRequest::FileChoice;
    // Modal and modeless forms count alike, so expectForm() matches either.
    const bool isForm = request.kind != DialogRequest::Message && !isFile;
    const QString key = isFile ? request.fileName : isForm ? request.formName : request.text;
    // Only the front entry is compared, and an expectation without a caption accepts any caption.
    const bool matches = !m_expected.empty() && m_expected.front().form == isForm && m_expected.front().file == isFile
                         && m_expected.front().key == key
                         && (m_expected.front().caption.isEmpty() || m_expected.front().caption == request.caption);
    if (!matches) {
        m_unexpected.append(QStringLiteral("inesperado: ") + describe(request)
                            + (m_expected.empty() ? QString()
                                                  : QStringLiteral("; esperado: ") + m_expected.front().key));
        // The front entry stays queued. With A and B expected, a B coming first is cancelled, and
        // A then B can still match afterwards.
        return mrCancel;
    }
    // Taken off the queue before any action runs: an action that opens another dialog comes back
    // into answer(), which must then meet the next expectation.
    Expectation expected = std::move(m_expected.front());
    m_expected.pop_front();
    if (isFile) {
        if (expected.chosen && request.chosenFile)
            *request.chosenFile = *expected.chosen;
        return expected.answer;
    }
    if (!isForm)
        return expected.whileShown ? expected.whileShown() : expected.answer;

    QDialog& form = *request.form;
    form.show();
    // A modeless form stays shown after the call, and the result of its action is dropped in
    // favour of mrNone.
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
    // Set even when the verdict is false: the caller has it now, so the destructor stays quiet.
    m_verified = true;
    return m_unexpected.isEmpty() && m_expected.empty();
}

QString ScriptedResponder::problems() const
{
    QStringList lines = m_unexpected;
    for (const Expectation& e : m_expected)
        lines.append(QStringLiteral("não apareceu: ")
                     + (e.form   ? QStringLiteral("formulário ")
                        : e.file ? QStringLiteral("escolha de arquivo ")
                                 : QStringLiteral("mensagem "))
                     + QLatin1Char('"') + e.key + QLatin1Char('"'));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zelva
