#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QLabel;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBMaskEdit;
class TF_Entidade2_Cliente;

// One delivery place of the customer ("Local de entrega"): its edits are
// bound to the customer form's list of places (dsLocalEntrega), so the row
// the form's grid added or chose is the one shown and saved. Street,
// district, city and state come from the CEP: with the postal-code service
// for a Brazilian entity, from the installation's own CEP tables otherwise.
class TF_Entidade2_Cliente_Local_Entrega : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Local_Entrega(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBMaskEdit* dbeCEP;
    QToolButton* sbPesquisaCEP;
    TDBEdit* dbeEndereco;
    TDBEdit* DBENUMERO;
    TDBEdit* dbeBairro;
    TDBEdit* dbeCidade;
    TDBMaskEdit* dbeUF;
    TDBEdit* DBEPONTOREFERENCIA;
    TDBEdit* dbeItinerario;
    TDBEdit* dbeTelefone;
    QLabel* Label1;
    TDBMaskEdit* dbeCnpj;
    TDBEdit* dbeRazaoSocial;
    QLabel* Label5;
    TDBEdit* dbeInscricaoEstadual;
    TDBEdit* dbeNumeroMatricula;
    TDBEdit* edtLatitude;
    TDBEdit* edtLongitude;

    void FormShow() override;
    void dbeCEPExit(QObject* Sender);
    void sbPesquisaCEPClick();
    // Street and district may be typed (window colour) or not (menu
    // colour); city and state are never typed here.
    void HabilitaCamposEndereco(bool Habilitar);
    void FormKeyPress(QObject* Sender, QChar& Key) override;

private:
    [[nodiscard]] bool emEdicao() const;
    [[nodiscard]] bool entidadeEstrangeira() const;
    [[nodiscard]] bool usaServico() const;
};

}  // namespace zelva
