#pragma once

#include "frame/forms/C_Print_Form5.h"

namespace zelva {

class TDBCheckBox;

// Asks which receipts of the selected notes to print, the delivery
// receipts, the stub list or both, and whether to see them first. The
// manager reads the two boxes and vVisualiza once the dialog closes with OK.
class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
    Q_OBJECT
    Q_PROPERTY(bool vVisualiza MEMBER vVisualiza)
public:
    explicit TF_eDoc_Impressao_Comprovantes(QWidget* parent = nullptr);

    TDBCheckBox* cbxComprovanteEntrega;
    TDBCheckBox* cbxRelacaoCanhotos;
    bool vVisualiza = false;

    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

private:
    // OK with the preview choice when a box is ticked; otherwise a warning
    // and the dialog stays open.
    void confirma(bool visualiza);
};

}  // namespace zelva
