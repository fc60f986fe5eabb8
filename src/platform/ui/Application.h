#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Dialogs.h"

namespace zelva {

// The library's own application object, distinct from the host's
// QApplication: it owns the library's global forms and the modeless forms
// the launcher leaves open, and it decides where an exception that no
// handler caught goes.
//
// The library creates the one instance of the process at load; the handler
// guard below finds it through Current().
class TApplication : public QObject {
    Q_OBJECT
public:
    TApplication();
    ~TApplication() override;  // frees every object it still owns

    [[nodiscard]] static TApplication* Current();

    // Where unhandled exceptions go (the error dialog after DBSync).
    // Empty: the default handling below.
    std::function<void(const std::exception&)> OnException;

    // EAbort is silent; otherwise OnException when set, else the message
    // through the dialogs service under ".:: Erro ::.".
    void HandleException(const std::exception& e);

    // Creates an object owned by this application: a top-level form (no
    // widget parent, so it is a window of its own) or any other QObject.
    // The caller may delete it earlier; what is left ends with this object.
    template <class T, class... Args>
    T* CreateForm(Args&&... args)
    {
        T* object = new T(std::forward<Args>(args)...);
        Own(object);
        return object;
    }
    void Own(QObject* object);

    TModalResult MessageBox(const QString& text, const QString& caption, int flags = MB_OK)
    {
        return zelva::MessageBox(text, caption, flags);
    }

private:
    std::vector<QPointer<QObject>> m_owned;
};

// Runs handler code so that an exception goes to the application
// object (or, with none, to the default handling) instead of unwinding
// through Qt's event loop.
void RunGuarded(const std::function<void()>& work) noexcept;

// Connects a widget's signal to a handler method named as the system names
// it (B_GravaClick); the handler may take fewer arguments than the signal.
// Exceptions thrown in the handler go through RunGuarded.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...))
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        RunGuarded([&] { (receiver->*handler)(std::forward<Args>(args)...); });
    });
}

// The same for a handler written in place; it takes no arguments.
template <class Sender, class Signal, class Functor,
          class = std::enable_if_t<std::is_invocable_v<Functor&>>>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, QObject* context, Functor handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)]() mutable {
        RunGuarded([&] { handler(); });
    });
}

}  // namespace zelva
