#pragma once

#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QToolBar;
class QToolButton;

namespace zelva {

class TF_Entidade2_AssessorPecuario : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_AssessorPecuario(QWidget* parent = nullptr);

protected:
    void gravaLinhaPapel() override;
};

class TF_Entidade2_Cooperado : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cooperado(QWidget* parent = nullptr);

protected:
    void gravaLinhaPapel() override;
};

// The form of a role (the customer's own, TF_Entidade2_Cliente, or one of
// the forms above); the employee's goes through the per-company list first.
[[nodiscard]] std::unique_ptr<TForm> CriaFormularioPapel(TPapel papel);

}  // namespace zelva
