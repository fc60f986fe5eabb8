#pragma once

#include "frame/Door.h"

class QWidget;

namespace zelva {

// What the CT-e documents printout needs of the fiscal-document manager that
// opened it: the freight letters and the trip fuelling of the manager's own
// selection of CT-e, which the manager prints with its own reports and
// messages. The managers, above this area, open the door (frame/Door.h).
class PortaImpressaoCte : public Door<PortaImpressaoCte> {
public:
    // The manager is the printout's owner. Printing false previews; true
    // prints with no print dialog.
    virtual void imprimeCartaFrete(QWidget* gerenciador, bool imprimindo) const = 0;
    virtual void previewAbastecimentoViagem(QWidget* gerenciador, bool imprimindo) const = 0;

protected:
    ~PortaImpressaoCte() = default;
};

}  // namespace zelva
