#pragma once

#include "boletos/layouts/zbBoleto5.h"

namespace zelva::boletos {

// Bank 021's boleto: the bank's logo alone in each header, and the ASBACE
// key under the instructions.
class TBoleto021 : public TBoleto {
public:
    TBoleto021();
};

}  // namespace zelva::boletos
