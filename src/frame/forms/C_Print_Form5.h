#pragma once

#include "frame/forms/C_Print_Form.h"

namespace zelva {

class TQuery;
class TQuickRep;

// The later print dialog: the preview and print protocol of TF_Print_Form
// (the guarded B_Visualiza and B_Imprime), and the operations its derived
// screens call to preview a report in TF_Preview, export a query to a
// spreadsheet or a report to PDF, and open a finished spreadsheet with the
// desktop's program. B_Exportar and B_Envia are hidden; a derived screen
// shows and binds them.
class TF_Print_Form5 : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QAction* ToolButton1;

    // Free for the derived screens.
    TQuery* MainTable = nullptr;
    TQuickRep* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // The report in the viewer, freed after, also when it fails.
    void Preview(QObject* Sender, TQuickRep& Report);
    // The first NumeroTotalColunas fields (all with 0) of every row into a
    // new workbook at caminho, after asking to replace a file that is there;
    // text fields stay text. Tells the success.
    void exportar_excel(TQuery& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Every field into the workbook's sheet "Relatório", then offers to
    // open it. Any failure is told in the system's message and ends here.
    void exportar_excel2(TQuery& Q_Registro, const QString& caminho);
    // The report as a PDF at caminho, after asking to replace a file that
    // is there.
    void exportar_pdf(TQuickRep& ppRelatorio, const QString& caminho);
    // The export dialog TF_RelatorioExportar on the query and the report
    // (either may be absent: its format then cannot be chosen).
    void exportar_relatorio(TQuery* Q_Registro, TQuickRep* ppRelatorio, int NumeroTotalColunas);
    // Opens the spreadsheet with the desktop's program for it; warns when
    // there is none.
    void AbrePlanilha(const QString& arquivo);

    // Does nothing: the print right is not asked again.
    void FormShow() override {}
    void ToolButton6Click() { B_SairClick(); }
    // Enter stays in grids and memos.
    void FormKeyPress(QObject* Sender, QChar& Key) override;

private:
    // Whether the file may be written: absent, or the user agreed to
    // replace it.
    [[nodiscard]] static bool podeGravar(const QString& caminho);
};

}  // namespace zelva
