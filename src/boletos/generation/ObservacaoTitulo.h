#pragma once

#include <memory>
#include <optional>

#include <QHash>
#include <QString>
#include <QStringList>

#include "boletos/observation/ObservacaoBoleto.h"
#include "platform/database/Query.h"

namespace zelva::boletos {

struct CamposObservacao;

// The values a title's boleto observation takes: the columns of the title
// row that the row holds, and the look-ups of its note, order and codes
// that the text asks for (a look-up that fails leaves its placeholders).
// The statements stay prepared between titles.
class TConsultaObservacaoTitulo {
public:
    TConsultaObservacaoTitulo();
    [[nodiscard]] ValoresObservacao Valores(TQuery& titulo, const QString& texto);

private:
    TQuery m_nota;
    TQuery m_pedido;
    TQuery m_codigos;
};

// The same values for every row of one open titles dataset, as a run over
// all of them asks: the title's columns found once, and each look-up a text
// asks for read for every row at once, in one statement, the first time a
// text asks for it (a failing statement leaves its placeholders on every
// row). The dataset stays open, on the same rows, while this lives.
class TConsultaObservacaoTitulos {
public:
    explicit TConsultaObservacaoTitulos(TQuery& titulos);
    ~TConsultaObservacaoTitulos();
    TConsultaObservacaoTitulos(const TConsultaObservacaoTitulos&) = delete;
    TConsultaObservacaoTitulos& operator=(const TConsultaObservacaoTitulos&) = delete;

    // Of the dataset's current row.
    [[nodiscard]] ValoresObservacao Valores(const QString& texto);

private:
    // A look-up's first row per title key; nothing where its statement failed.
    using Lidas = std::optional<QHash<double, QStringList>>;
    const Lidas& lidas(int consulta);
    TQuery& m_titulos;
    std::unique_ptr<CamposObservacao> m_campos;
    std::optional<Lidas> m_lidas[3];
};

}  // namespace zelva::boletos
