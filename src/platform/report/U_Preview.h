#pragma once

#include <QDialog>

#include "platform/report/ReportPages.h"
#include "platform/report/ReportViewer.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace zelva {

class TQuickRep;

// The report viewer of every printout: the prepared pages in the viewer
// control, with the tool bar (exit, print, save as PDF), page navigation, a
// page edit that also takes the keyboard's scrolling, and the zoom list.
// Shown maximised and modally through the dialogs service (form name
// "F_Preview"); the caller makes it, calls Execute and frees it.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    // Made on pages already prepared (SetPages), as a screen's registration
    // or a caller that shows it later has them.
    explicit TF_Preview(PreparedReport pages, QWidget* parent = nullptr);

    // Prepares the report, shows its pages and returns once the user
    // closed the window. A report that fails to prepare raises before
    // anything is shown.
    void Execute(TQuickRep& Report);
    // The same for pages already prepared.
    void Execute(PreparedReport pages);
    // The pages in the viewer, from the first, without showing the form
    // (what Execute shows; the host's screenshot grabs it unshown).
    void SetPages(PreparedReport pages);

    [[nodiscard]] const PreparedReport& Pages() const { return ppViewer1->Pages(); }

    TReportViewer* ppViewer1;
    QFrame* Panel1;
    QLabel* L_Status;
    QToolBar* ToolBar1;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QToolButton* B_SalvaPdf;
    QToolButton* SpeedButton3;  // first page
    QToolButton* SpeedButton4;  // previous page
    QToolButton* SpeedButton5;  // next page
    QToolButton* SpeedButton6;  // last page
    QLineEdit* NumEdit1;        // the page
    QComboBox* AdrockComboBox1;  // the zoom
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* N1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* N3;
    QAction* Sair1;
    // The pages have been put in the viewer since the form was shown.
    bool Executed = false;
    // How the pages are sized when the form shows: to the view's width, or
    // whole in the window as the boletos show.
    TZoomSetting InitialZoom = zsPageWidth;

    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void SpeedButton3Click() { ppViewer1->FirstPage(); }
    void SpeedButton4Click() { ppViewer1->PriorPage(); }
    void SpeedButton5Click() { ppViewer1->NextPage(); }
    void SpeedButton6Click() { ppViewer1->LastPage(); }
    void B_ImprimeClick();
    void B_SairClick();
    // Asks for the file through the dialogs service, then SalvaPdf.
    void B_SalvaPdfClick();
    void SalvaPdf(const QString& path);
    void Imprime1Click() { B_ImprimeClick(); }
    void Sair1Click() { B_SairClick(); }
    void Irparapgina1Click();
    void Zoom1Click();
    void AdrockComboBox1Change();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelva
