#pragma once

#include "frame/forms/C_Consult_Form5.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zelva {

class TF_Print_Form5;
class TQuery;
class TQuickRep;

// Asks for a file and a format and exports: "Excel" writes the query to a
// spreadsheet, "PDF" the report to a PDF file (".pdf" added to the path).
// The caller gives the query, the report and the number of columns, shows
// it modally and frees it.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);

    QLabel* Label1;  // "Caminho"
    QLineEdit* caminho;
    QToolButton* b_arquivo;
    QLabel* Label2;  // "Formato"
    QComboBox* cxComboFormaExportar;

    TQuery* Q_Registro = nullptr;
    TQuickRep* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;
    // The print form the export runs on, made with this dialog.
    TF_Print_Form5* F_Print_Form5;

    void FormShow() override;
    // The save dialog; the chosen file goes into caminho.
    void b_arquivoClick();
    // "S&alvar": exports in the chosen format.
    void B_LocalizaClick() override;
};

}  // namespace zelva
