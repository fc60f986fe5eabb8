#pragma once

#include <QString>

namespace zelva {

// The CNPJ validator component: set CGC, then read Valid.
class TCheckCGC {
public:
    QString CGC;
    [[nodiscard]] bool Valid() const;
};

// The CPF validator component: set CPF, then read Valid.
class TCheckCPF {
public:
    QString CPF;
    [[nodiscard]] bool Valid() const;
};

}  // namespace zelva
