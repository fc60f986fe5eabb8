#pragma once

class QWidget;

namespace zelva {

// A receivable title shown read-only in the receivable-title editor, as the
// payables' screens look at one: the receivable list made (unshown) on the
// title alone, its editor with every control off but its exit, no new,
// save or installment, the origin fixed; the list's "Altera" opens it.
// Company 0 looks in every company.
void MostraTituloReceberConsulta(int empresa, double chave, QWidget* dono);

}  // namespace zelva
