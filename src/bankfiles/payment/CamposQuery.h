#pragma once

#include "bankfiles/records/FonteCampos.h"

namespace zelva {
class TQuery;
}

namespace zelva::remessa {

// The current row of a query, read when asked: the builders see the row the
// query stands on at that moment.
class CamposQuery : public FonteCampos {
public:
    explicit CamposQuery(TQuery& query) : m_query(query) {}
    [[nodiscard]] QString Texto(const QString& campo) const override;
    [[nodiscard]] Currency Valor(const QString& campo) const override;
    [[nodiscard]] double Numero(const QString& campo) const override;
    [[nodiscard]] TDateTime Data(const QString& campo) const override;
    [[nodiscard]] bool Nulo(const QString& campo) const override;

private:
    TQuery& m_query;
};

}  // namespace zelva::remessa
