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

// The host's main window: the module menus of the ERP, which reach every
// export the library registered and every screen a user starts from; the
// session the library adopted, and the result of the last reading.
//
// Cadastros, Financeiro (Contas a Pagar, Contas a Receber, Cobrança e
// Boletos, Movimento Bancário, Remessas e Retornos) and the modules still to
// come hold the screens at the menu place their registration gives and the
// form exports at the menu they registered, the payment writers through the
// sending form, the return readers through the return form and the
// printouts; Telas opens the searchable list of every registered screen.
// Each action's objectName is the screen's class name or the export's name.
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
    // The list of every registered screen; the one chosen opens.
    void procuraTela();
    void showSession();

private:
    // The menu of a path ("Financeiro/Contas a Pagar"), made when missing.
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
