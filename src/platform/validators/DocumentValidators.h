#pragma once

#include <QString>

namespace zelva {

// The CNPJ validator component: set CGC, then read Valid. Dots, dashes,
// slashes and blanks are ignored; what remains must be 14 characters whose
// two check digits are right. The first twelve may be letters (the
// alphanumeric CNPJ, whose characters count as their code minus '0'); the
// check digits are always digits. Fourteen equal characters are refused.
class TCheckCGC {
public:
    QString CGC;
    [[nodiscard]] bool Valid() const;
};

// The CPF validator component: set CPF, then read Valid. Punctuation as for
// the CNPJ; what remains must be 11 digits with both check digits right and
// not all equal.
class TCheckCPF {
public:
    QString CPF;
    [[nodiscard]] bool Valid() const;
};

// A PIS/PASEP number: punctuation ignored, 11 digits whose last is the
// mod-11 check digit of the first ten (weights 3 2 9 8 7 6 5 4 3 2; a
// remainder of 0 or 1 gives 0). Eleven zeros are no number.
[[nodiscard]] bool PisPasepValido(const QString& numero);

}  // namespace zelva
