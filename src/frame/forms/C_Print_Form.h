#pragma once

#include <functional>
#include <memory>

#include "frame/forms/FormBase.h"

class QAction;
class QFrame;
class QMenu;
class QPrintDialog;
class QPrinter;
class QToolBar;
class QToolButton;

namespace zelva {

// The print dialog: preview and print buttons whose handlers (the derived
// dialog's B_VisualizaClick and B_ImprimeClick) run guarded, so a click while
// a report is being built or printed does nothing and the two buttons
// exclude each other.
class TF_Print_Form : public TForm {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);
    ~TF_Print_Form() override;

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;
    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QAction* ToolButton7;  // divider
    QToolButton* B_Sair;
    // Printer set-up, made at its first use (page numbers allowed).
    QPrintDialog* PrintDialog1 = nullptr;
    QMenu* PopupMenu1;
    QAction* Visualiza1;
    QAction* Imprime1;
    QAction* N1;
    QAction* Sair1;

    // Installs the guard; each constructor of a derived dialog has it.
    void FormCreate();
    // Both buttons enabled, once the print right of the form is asked.
    void FormShow() override;
    // Empty: the derived dialog gives its preview and its printing.
    virtual void B_VisualizaClick(QObject* Sender) {}
    virtual void B_ImprimeClick(QObject* Sender) {}
    // Opens PrintDialog1; a derived dialog binds it to a button of its own.
    void B_ConfiguraClick();
    void B_SairClick();
    void FormKeyPress(QObject* Sender, QChar& Key) override;

    // The guarded runners the two buttons are bound to. A call while one of
    // them runs ends in a silent abort.
    void ExecutaVisualizaFilho(QObject* Sender);
    void ExecutaImprimeFilho(QObject* Sender);
    [[nodiscard]] bool Clicado() const { return BotaoClicado; }

private:
    void executaGuardado(QObject* Sender, const std::function<void(QObject*)>& evento);

    bool BotaoClicado = false;
    std::function<void(QObject* Sender)> EventoVisualizaFilho;
    std::function<void(QObject* Sender)> EventoImprimeFilho;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace zelva
