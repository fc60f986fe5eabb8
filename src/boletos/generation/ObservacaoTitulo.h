#pragma once

#include <QString>

#include "boletos/observation/ObservacaoBoleto.h"
#include "platform/database/Query.h"

namespace zelva::boletos {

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

}  // namespace zelva::boletos
