#pragma once

#include "frame/forms/C_DetailGrid2.h"

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBRadioGroup;
class TF_Unidade_Medida;

// One unit of measure of the list: its code ("Sigla", upper case), its
// description, whether quantities are whole or decimal, and its CT-e unit.
class TF_Unidade_Medida_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Unidade_Medida_Detalhe(TF_Unidade_Medida& lista, QWidget* parent = nullptr);

    TF_Unidade_Medida& Lista;
    TDBEdit* edtSigla;
    TDBEdit* edtDescricao;
    TDBRadioGroup* rgFator;
    TDBEdit* edtUnidadeCte;
    LookupButton* b_UnidadeCte;

    void FormShow() override;
    void b_UnidadeCteClick();
    void edtUnidadeCteExit(QObject* Sender);
};

}  // namespace zelva
