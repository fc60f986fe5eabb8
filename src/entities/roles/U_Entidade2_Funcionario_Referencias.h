#pragma once

#include "frame/forms/C_DetailGrid5.h"

namespace zelva {

class TDataSource;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;

// One personal or commercial reference of an outsourced worker, edited on
// the worker form's own list (its dsReferencias): the base form's "&Grava"
// posts the row, writes it and commits.
class TF_Entidade2_Funcionario_Referencias : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario_Referencias(TDataSource& referencias, QWidget* parent = nullptr);
    ~TF_Entidade2_Funcionario_Referencias() override;

    TDBText* dbtCodigo;
    TDBEdit* dbeNome;
    TDBRadioGroup* rgReferencia;
    TDBEdit* dbeFone1;
    TDBEdit* dbeFone2;
    TDBMemo* dbmObservacao;
};

extern TF_Entidade2_Funcionario_Referencias* F_Entidade2_Funcionario_Referencias;

}  // namespace zelva
