#pragma once

#include <QString>
#include <QVariant>

namespace zelva {

// The names of the account classification types (D, R, C, A, P).
[[nodiscard]] QString DescricaoTipoClassificacao(const QString& tipo);

// The warning of a synthetic account whose type differs from the one the
// accounting parameters set for the analytic accounts of the role, named
// as the parameters' tab names it ("Cliente", "Fornecedor").
[[nodiscard]] QString MensagemTipoClassificacao(const QString& tipoInformado, const QString& tipoParametrizado,
                                                const QString& papel = QStringLiteral("Cliente"));

// A number typed in the Brazilian way ("1.234" is 1234) as the key the
// account tables compare with their text numbers: a whole number when it is
// one, 0 when the text is no number.
[[nodiscard]] QVariant NumeroDaConta(const QString& texto);

}  // namespace zelva
