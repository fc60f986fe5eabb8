#pragma once

#include "boletos/layouts/zbBoleto5.h"

namespace zelva::boletos {

// Bank 399's boleto of unregistered collection, in the older words of
// assignor (Cedente) and drawee (Sacado): a parcel box beside the due
// date, no CIP, and a payer's receipt of its own.
class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro();
};

}  // namespace zelva::boletos
