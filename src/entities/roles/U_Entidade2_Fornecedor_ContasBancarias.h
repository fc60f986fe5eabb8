#pragma once

#include "frame/forms/C_DetailGrid5.h"

class QLabel;

namespace zelva {

class LookupButton;
class TDBCheckBox;
class TDBEdit;
class TDBMaskEdit;
class TDBRadioGroup;
class TF_Entidade2_Fornecedor;

// One bank account or PIX key of the supplier, its own or a third party's
// (the payee), edited in the supplier form's account query; the row's
// checks are that form's before-post. Saving commits the open transaction.
class TF_Entidade2_Fornecedor_ContasBancarias : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Entidade2_Fornecedor_ContasBancarias(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent = nullptr);

    TF_Entidade2_Fornecedor& Fornecedor;

    TDBRadioGroup* rgTipoConta;
    TDBRadioGroup* rgAtiva;
    TDBCheckBox* cbTerceiro;
    TDBEdit* edtFavorecido;
    LookupButton* b_Favorecido;
    TDBEdit* edtNome;
    TDBRadioGroup* rgTipoPessoa;
    QLabel* lblDocumento;
    TDBMaskEdit* edtDocumento;
    TDBEdit* edtBanco;
    LookupButton* b_Banco;
    TDBEdit* edtAgencia;
    TDBEdit* edtDigitoAgencia;
    TDBEdit* edtConta;
    TDBEdit* edtDigitoConta;
    TDBRadioGroup* rgTipoChave;
    TDBEdit* edtChavePix;

    void FormShow() override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    // The payee, document mask and account-type rules.
    void AplicaRegraFavorecido();
    void AplicaRegraMascara();
    void AplicaRegraTipoConta();
    void cbTerceiroClick();
    void rgTipoChaveClick();
    void edtFavorecidoExit(QObject* Sender);
    void b_FavorecidoClick();
    void edtBancoExit(QObject* Sender);
    void b_BancoClick();
    void edtChavePixExit(QObject* Sender);

private:
    [[nodiscard]] TQuery& conta() const;
    [[nodiscard]] QString texto(const char* campo);
};

}  // namespace zelva
