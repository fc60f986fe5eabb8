#pragma once

#include "frame/Door.h"

class QWidget;

namespace zelva {

// What the payables' screens need of the receivable-title editor, which the
// receivables build and open this door onto.
class PortaTituloReceberConsulta : public Door<PortaTituloReceberConsulta> {
public:
    // See MostraTituloReceberConsulta.
    virtual void Mostra(int empresa, double chave, QWidget* dono) const = 0;

protected:
    ~PortaTituloReceberConsulta() = default;
};

// A receivable title shown read-only in the receivable-title editor, as the
// payables' screens look at one: the receivable list made (unshown) on the
// title alone, its editor with every control off but its exit, no new,
// save or installment, the origin fixed; the list's "Altera" opens it.
// Company 0 looks in every company. Without the receivables loaded the
// user hears that the screen is not there.
void MostraTituloReceberConsulta(int empresa, double chave, QWidget* dono);

}  // namespace zelva
