#pragma once

#include <functional>

#include "entities/roles/C_Entidade2_Funcionario_Registro.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;

namespace zelva {

class LookupButton;
class TDBEdit;

// An employee the supervisor approves for (ZELVA_RH.FUNCIONARIO_SUBORDINADO),
// written at once. A subordinate must work in the supervisor's company: the
// list joins on it, so one of another company would be saved and never seen.
class TF_Entidade2_Funcionario_Subordinado : public TF_Entidade2_Funcionario_Registro {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario_Subordinado(QWidget* parent = nullptr);

    TQuery qrySubordinado;
    TUpdateSQL usqlSubordinado;
    TDataSource dsSubordinado;
    TDBEdit* dbeSubordinado;
    LookupButton* btnSubordinado;
    QLabel* lblSubordinado;

    std::function<void(int sequencial)> AtualizaLista;

    void PreparaDetalhe(int CFunc, bool Insere);
    void FormShow() override;
    void qrySubordinadoNewRecord(TQuery& DataSet);
    void qrySubordinadoBeforePost(TQuery& DataSet);
    void dbeSubordinadoExit();

protected:
    bool GravaDados() override;
    void novoRegistro() override { PreparaDetalhe(m_funcionario, true); }

private:
    [[nodiscard]] QVariant empresaDoSupervisor() const;
    int m_funcionario = 0;
};

}  // namespace zelva
