#pragma once

#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QToolBar;
class QToolButton;

namespace zelva {

// The outsourced worker ("TR"), a row of the employee table.
class TF_Entidade2_Terceiro : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Terceiro(QWidget* parent = nullptr);

protected:
    void gravaLinhaPapel() override;
};

// The form of a role (the customer's own, TF_Entidade2_Cliente, the
// worker above or the role's own unit's); the employee's goes through the per-company list first.
[[nodiscard]] std::unique_ptr<TForm> CriaFormularioPapel(TPapel papel);

}  // namespace zelva
