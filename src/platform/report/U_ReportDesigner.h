#pragma once

#include <functional>

#include <QByteArray>
#include <QDialog>
#include <QString>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace zelva {

class TQuery;

// A report whose template is being designed: its text (ReportTemplate.h),
// the name the template is kept under, the printer it goes to, and whether
// the design changed it.
struct DesignedReport {
    QByteArray Template;
    QString DatabaseName;
    QString PrinterName;
    bool Modified = false;
    // The queries the template's pipelines print, by the pipelines' names;
    // nullptr for a name there is none of.
    std::function<TQuery*(const QString& name)> Pipelines;
};

// The designer of a report template: the template's text to edit, the
// preview of what it prints over its pipelines, a copy of it saved to a
// file, and its closing question,
// which the owner answers (OnClose: CanClose false keeps it open).
class TF_ReportDesigner : public QDialog {
    Q_OBJECT
public:
    explicit TF_ReportDesigner(DesignedReport& report, QWidget* parent = nullptr);

    DesignedReport& Report;
    QLabel* L_Modelo;
    QPlainTextEdit* Editor;
    QToolButton* B_Visualiza;
    QToolButton* B_SalvarArquivo;
    QToolButton* B_Fechar;
    std::function<void(TF_ReportDesigner& Sender, bool& CanClose)> OnClose;

    // The text as edited into the report, and its preview in the viewer;
    // a text the template reader refuses is shown with its line.
    void B_VisualizaClick();
    // The text written to a file the user chooses, whole or not at all.
    void B_SalvarArquivoClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

}  // namespace zelva
