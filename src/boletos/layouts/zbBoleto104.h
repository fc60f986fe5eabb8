#pragma once

#include "boletos/layouts/zbBoleto5.h"

namespace zelva::boletos {

// Bank 104's boleto: one logo over the bank's name in each part, no CIP,
// its own captions and columns, the digitable line also on the payer's
// receipt and the bank's service lines under it.
class TBoleto104 : public TBoleto {
public:
    TBoleto104();
};

}  // namespace zelva::boletos
