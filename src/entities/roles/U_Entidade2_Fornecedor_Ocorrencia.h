#pragma once

#include "frame/forms/C_DetailGrid2.h"

namespace zelva {

class TDBMemo;
class TF_Entidade2_Fornecedor;

// A dated remark about the supplier ("Fornecedor Ocorrência"), edited in the
// supplier form's occurrence query; saving commits the open transaction. A
// remark dealt with elsewhere (its "Baixado" filled) is shown, not changed.
class TF_Entidade2_Fornecedor_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Ocorrencia(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent = nullptr);

    TF_Entidade2_Fornecedor& Fornecedor;
    TDBMemo* mmHistorico;

    void FormShow() override;
};

}  // namespace zelva
