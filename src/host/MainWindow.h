#pragma once

#include <QMainWindow>

class QPlainTextEdit;

namespace zelva::host {

class ExtensionLibrary;
class HostSession;

// The host's main window: a menu item per form export the library
// registered, and the session the library adopted.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(HostSession& session, ExtensionLibrary& library, QWidget* parent = nullptr);

    void openForm(const QString& exportName);
    // The sending form: its button runs the writer of the chosen batch's bank.
    void enviaPagamento();
    void showSession();

private:
    HostSession& m_session;
    ExtensionLibrary& m_library;
    QPlainTextEdit* m_sessionText;
};

}  // namespace zelva::host
