/*
 * Turns a query's current row into an ordered JSON object, choosing each member's form by its
 * column's type, without moving the query.
 */
#include "integrations/connectors/LinhaJson.h"

#include "platform/core/DateTime.h"
#include "platform/database/Query.h"

namespace zelva::integracao {

JsonOrdenado LinhaJson(TQuery& query)
{
    JsonOrdenado objeto = JsonOrdenado::objeto();
    for (int i = 0; i < query.FieldCount(); ++i) {
        const TField& campo = query.Fields(i);
        const QString nome = campo.FieldName().toLower();
        // Tested before the type, so an empty number or date column never reaches a conversion.
        if (campo.IsNull()) {
            objeto.adiciona(nome, JsonOrdenado::nulo());
            continue;
        }
        switch (campo.DataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
            // numero() raises if the decimal's text is not in JSON form, and the whole row then
            // fails.
            objeto.adiciona(nome, JsonOrdenado::numero(campo.AsDecimal().normalized().toString()));
            break;
        case db::FieldType::DateTime:
            objeto.adiciona(nome, toQDateTime(campo.AsDateTime()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            break;
        default: objeto.adiciona(nome, campo.AsString()); break;
        }
    }
    return objeto;
}

}  // namespace zelva::integracao
