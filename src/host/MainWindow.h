#pragma once

#include <QMainWindow>
#include <QString>

class QMenu;
class QPlainTextEdit;

namespace zelva {
struct ExportEntry;
}

namespace zelva::host {

class ExtensionLibrary;
class HostSession;

// The host's main window: menus grouped as a person looks for them, which
// reach every export the library registered and every registered screen;
// the session the library adopted, and the result of the last reading.
//
// Cadastros and Financeiro (Pagamentos, Retornos, Boletos, Duplicatas) hold
// the form exports by the menu they registered, the payment writers through
// the sending form, the return readers through the return form, the boleto
// demonstration and the printouts; Telas lists every screen by caption.
// Each action's objectName is the export's name, or the screen's class name
// under Telas.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(HostSession& session, ExtensionLibrary& library, QWidget* parent = nullptr);

    void openForm(const QString& exportName);
    // The sending form: its button runs the writer of that key on the chosen
    // batch; with no key, the batch's bank's own writer, else the generic one
    // of its layout.
    void enviaPagamento(const QString& gerador = QString());
    // The return form on the bank's reader: the person picks the file and
    // reads it; the form's grid and the result view show the rows.
    void processaRetorno(const QString& banco);
    // A printout export. The host has no title dataset, print component or
    // invoice form yet: it hands over empty ones.
    void imprime(const ExportEntry& impressao);
    // A registered screen, modally.
    void abreTela(const QString& name);
    void showSession();

private:
    // The menu of a path ("Financeiro/Pagamentos"), made when missing.
    QMenu* menu(const QString& path);
    // Runs an action's work; a failure is shown, a silent abort ends it.
    template <typename Work>
    void executa(Work&& work);

    HostSession& m_session;
    ExtensionLibrary& m_library;
    QPlainTextEdit* m_sessionText;
    QPlainTextEdit* m_resultText;
};

}  // namespace zelva::host
