#pragma once

#include <string>
#include <vector>

#include "bankfiles/records/FonteCampos.h"

namespace zelva {
class TField;
class TQuery;
}  // namespace zelva

namespace zelva::remessa {

// The current row of a query, read when asked: the builders see the row the
// query stands on at that moment. A column named in the code is found once
// while the query keeps its fields, however many rows are read.
class CamposQuery : public FonteCampos {
public:
    explicit CamposQuery(TQuery& query) : m_query(query) {}
    [[nodiscard]] QString Texto(const QString& campo) const override;
    [[nodiscard]] Currency Valor(const QString& campo) const override;
    [[nodiscard]] double Numero(const QString& campo) const override;
    [[nodiscard]] TDateTime Data(const QString& campo) const override;
    [[nodiscard]] bool Nulo(const QString& campo) const override;
    [[nodiscard]] QString Texto(const char* campo) const override;
    [[nodiscard]] Currency Valor(const char* campo) const override;
    [[nodiscard]] double Numero(const char* campo) const override;
    [[nodiscard]] TDateTime Data(const char* campo) const override;
    [[nodiscard]] bool Nulo(const char* campo) const override;

private:
    [[nodiscard]] TField& campoDe(const char* campo) const;

    TQuery& m_query;
    struct Conhecido {
        const char* endereco = nullptr;  // none: a free slot
        std::string nome;
        TField* campo = nullptr;
    };
    // By the name's address, for the fields of m_versao: an open table (a
    // power of two of slots, never more than half used), a writer reading
    // dozens of columns on each of thousands of rows.
    mutable std::vector<Conhecido> m_campos = std::vector<Conhecido>(64);
    mutable std::size_t m_usados = 0;
    mutable quint64 m_versao = 0;
};

}  // namespace zelva::remessa
