#pragma once

#include <memory>

#include <QString>

#include "purchasing/NotasEntradaItemIcms.h"

// The differential-rate routines of purchase-note items over the database:
// the method chosen for an item by ranked rules, the fiscal classification's
// exception and the supplier's setting, and the stored functions that give
// its base and value. Their statements are prepared once and run again for
// every item.
namespace zelva {

class TQuery;

// What the method of an item is chosen by.
struct ChaveFormaDifal {
    QString situacaoTributaria, ufOrigem, ufDestino;
    double fornecedor = 0, material = 0, categoria = 0, natureza = 0, enquadramento = 0;
    double idClassificacaoFiscal = 0, cfop = 0;
    double dataEntrada = 0;
};

// An item's differential rate as it is recomputed: the base given (the ICMS
// base), the rates, the box of a typed base and the results.
struct ItemDiferencial {
    double valorMercadoria = 0, baseCalculoIcms = 0;
    double diferencialAliquota = 0, aliquotaEstadoOrigem = 0, aliquotaIcmsInterno = 0;
    bool baseLiberada = false;
    double baseDiferencialAliquota = 0, valorDiferencialAliquota = 0;
    QString formaCalculoDifal;
};

class DifalBanco final : public RotinasDifal {
public:
    DifalBanco();
    ~DifalBanco();

    // 'U' when neither a rule, nor the exception, nor the supplier gives
    // one; the supplier's empty method stays empty.
    [[nodiscard]] QString PegaFormaCalculoDifal(const ChaveFormaDifal& chave);
    // The absolute difference of the two rates, taken in the database.
    [[nodiscard]] double Diferencial(double aliquotaIcms, double aliquotaOrigem) override;
    [[nodiscard]] double Base(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                              double aliquotaInterno, double liberaBase, double baseDigitada) override;
    [[nodiscard]] double Valor(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                               double aliquotaInterno, double base) override;
    void CalculaBaseEValorDifal(const QString& forma, double& valor, double& base, double valorMercadoria,
                                double diferencialAliquota, double aliquotaEstadoOrigem, double aliquotaIcmsInterno,
                                double liberaBase, double baseDiferencialAliquota);

    // The item's method chosen anew, and its base and value recomputed from
    // the ICMS base unless the item is monophasic or has no goods value.
    void CalculaDiferencialAliquotaItem(const ChaveFormaDifal& chave, ItemDiferencial& item, bool monofasico);

private:
    std::unique_ptr<TQuery> m_config, m_forma, m_diferencial, m_base, m_valor;
};

}  // namespace zelva
