#pragma once

#include <vector>

#include "frame/forms/C_DetailGrid5.h"

namespace zelva {

class TDataSource;
class TDBEdit;

// A rural property of an entity: its address, notary, areas and yield,
// the people who run it and its collection station. Its edits are bound
// to the data source of the list it is opened on, named by the columns of
// ZELVA_AGR.PROPRIEDADE_RURAL ("Código Posto Coleta" by the station's
// code).
class TF_PropriedadeRuralDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralDetalhe(TDataSource& lista, QWidget* parent = nullptr);

    // The edit of each column, in the order shown.
    std::vector<TDBEdit*> Campos;
    [[nodiscard]] TDBEdit* Campo(const QString& coluna) const;
};

}  // namespace zelva
