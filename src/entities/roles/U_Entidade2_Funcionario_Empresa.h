#pragma once

#include <functional>

class QLabel;

#include "entities/roles/C_Entidade2_Funcionario_Registro.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBText;

// A company an employee or outsourced worker may work in as a user
// (ZELVA_RH.FUNCIONARIO_EMPRESA), written at once; the same company twice
// is refused with "Esta empresa já está cadastrada.".
class TF_Entidade2_Funcionario_Empresa : public TF_Entidade2_Funcionario_Registro {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario_Empresa(QWidget* parent = nullptr);

    TQuery qryEmpresa;
    TUpdateSQL usqlEmpresa;
    TDataSource dsEmpresa;
    TDBEdit* dbeEmpresa;
    LookupButton* btnEmpresa;
    QLabel* lblEmpresa;

    std::function<void(int sequencial)> AtualizaLista;

    void PreparaDetalhe(int CFunc, int CSeq, bool Insere);
    void qryEmpresaNewRecord(TQuery& DataSet);
    void dbeEmpresaExit();

protected:
    bool GravaDados() override;
    void novoRegistro() override { PreparaDetalhe(m_funcionario, -1, true); }

private:
    int m_funcionario = 0;
};

}  // namespace zelva
