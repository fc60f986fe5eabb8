#pragma once

#include "frame/forms/C_Print_Form.h"
#include "platform/database/Query.h"

class QGroupBox;

namespace zelva {

class LookupButton;
class TDBEdit;
class TF_NotasEntrada;

// The one-note report's dialog ("Nota de Entrada"): the browser's current
// note and its company, and the company its goods go to, typed or
// searched; then the report previewed or printed.
class TF_RelNotasEntradaUnica : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_RelNotasEntradaUnica(TF_NotasEntrada& notas, QWidget* parent = nullptr);

    TF_NotasEntrada& Notas;
    TQuery BuscaEmpresa;

    TDBEdit* NotaEntradaID;
    QGroupBox* GroupEmpresa;
    TDBEdit* EmpresaOrigemID;
    TDBEdit* EmpresaOrigemRazaoSocial;
    TDBEdit* EmpresaDestinoID;
    LookupButton* BtnPesquisaEmpresaDestino;
    TDBEdit* EmpresaDestinoRazaoSocial;

    void FormShow() override;
    void BtnPesquisaEmpresaDestinoClick();
    void EmpresaDestinoIDExit(QObject* Sender);
    // Bound to both buttons: the preview's previews, the print button's
    // asks the printer and prints.
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override { B_VisualizaClick(Sender); }

    [[nodiscard]] bool EmpresaDestinoValida() const { return EmpresaDestinoOK; }

private:
    bool EmpresaDestinoOK = false;
};

}  // namespace zelva
