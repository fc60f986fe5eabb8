#pragma once

#include <QString>

#include "frame/forms/C_Form5.h"

class QPushButton;

namespace zelva {

class TDBEdit;
class TDBRadioGroup;

// Asks the kind of file (the notes' XML or their DANFE as PDF) and the
// folder the NF-e files of the notes the browser listed under key 25 of
// ZELVA.CLAUSULA_IN are exported to; it stays open after an export.
class TF_ExportarDocumentos : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ExportarDocumentos(QWidget* parent = nullptr);

    TDBRadioGroup* rgTipoArquivo;
    TDBEdit* edtCaminho;
    QPushButton* btnPesquisa;
    QPushButton* btnExportar;

    int vQtdRegistros = 0;
    int vCodigoEmpresa = 0;
    QString vCaminhoRTM;

    // Keeps the notes' number, their company and the DANFE template, then
    // shows the dialog modally.
    void pCarregarParametros(int pQtdRegistros, int pCodigoEmpresa, const QString& pCaminhoRTM);

    void FormShow() override;
    void btnPesquisaClick();
    // A folder is needed, and it must exist: an empty one would put the
    // files wherever the program happens to run.
    void btnExportarClick();
};

}  // namespace zelva
