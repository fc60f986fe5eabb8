/*
 * Catches what handler code throws before it can unwind into Qt's event loop, and turns it into a
 * message for the user. RunGuarded runs the work and passes a failure to the current application
 * object, whose HandleException chooses between silence, the OnException route and the plain
 * message box. The first TApplication constructed becomes the current one, and on its end it
 * deletes the objects it still owns.
 */
#include "platform/ui/Application.h"

#include <QtGlobal>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

TApplication* g_current = nullptr;

void showError(const std::exception& e)
{
    MessageBox(QString::fromUtf8(e.what()), QString::fromUtf8(kCaptionErro), MB_OK | MB_ICONERROR);
}

}  // namespace

TApplication::TApplication()
{
    setObjectName(QStringLiteral("Application"));
    if (!g_current)
        g_current = this;
}

// A QPointer turns null when its object dies, so one already freed, by its caller or by a newer
// form's destructor, is deleted as null, which does nothing.
TApplication::~TApplication()
{
    // Newest first: a form created later may refer to an older object.
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it)
        delete it->data();
    m_owned.clear();
    if (g_current == this)
        g_current = nullptr;
}

TApplication* TApplication::Current()
{
    return g_current;
}

void TApplication::Own(QObject* object)
{
    // Entries of dead objects are dropped on each call, or the list would grow with every form
    // opened and closed.
    std::erase_if(m_owned, [](const QPointer<QObject>& p) { return p.isNull(); });
    m_owned.emplace_back(object);
}

void TApplication::HandleException(const std::exception& e)
{
    if (dynamic_cast<const EAbort*>(&e))
        return;
    if (!OnException) {
        showError(e);
        return;
    }
    try {
        OnException(e);
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        // The route itself failed (the error dialog's own query, say): the
        // user still gets to see the first failure.
        showError(e);
    }
}

void RunGuarded(const std::function<void()>& work) noexcept
{
    try {
        try {
            work();
        } catch (const std::exception& e) {
            if (TApplication* app = TApplication::Current())
                app->HandleException(e);
            else if (!dynamic_cast<const EAbort*>(&e))
                showError(e);
        } catch (...) {
            const Exception unknown(QStringLiteral("Erro desconhecido."));
            if (TApplication* app = TApplication::Current())
                app->HandleException(unknown);
            else
                showError(unknown);
        }
    } catch (const std::exception& e) {
        // Last resort: the function is noexcept, so an exception leaving it, from the message box
        // say, would end the process.
        qCritical("Falha ao mostrar um erro: %s", e.what());
    } catch (...) {
        qCritical("Falha ao mostrar um erro.");
    }
}

}  // namespace zelva
