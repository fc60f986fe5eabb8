#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "frame/Door.h"
#include "platform/database/Query.h"

namespace zelva {

// A query of the document-server manager as another screen copies it: its
// statement and, in order, each parameter's name and type.
struct ConsultaGerenciador {
    QString sql;
    std::vector<std::pair<QString, TFieldType>> parametros;
};

// What the pre-printed forms need of the document-server manager (above
// this area, frame/Door.h): the statements of its invoice header and item
// queries, whose fields the invoice layouts print, and the current row of
// its selected notes, whose city and company the certificates print.
class PortaGerenciadorEdoc : public Door<PortaGerenciadorEdoc> {
public:
    // Q_NotaFiscal (with ID_LAYOUT_NOTA_FISCAL and desc_categoria) and
    // Q_ItemNota.
    [[nodiscard]] virtual ConsultaGerenciador Q_NotaFiscal() const = 0;
    [[nodiscard]] virtual ConsultaGerenciador Q_ItemNota() const = 0;
    // A field of Q_NFeSelecionada's current row (CIDADE, NOME_EMPRESA);
    // empty when no note is selected.
    [[nodiscard]] virtual QString NFeSelecionada(const QString& campo) const = 0;

protected:
    ~PortaGerenciadorEdoc() = default;
};

}  // namespace zelva
