#pragma once

#include <QString>
#include <QToolButton>

#include "frame/filters/C_FiltroGlobal2.h"
#include "platform/database/Query.h"

namespace zelva::test {

// A criterion typed into the filter's grid as a user types it: a new row,
// its field, operator and values, then posted.
inline void criterio(TF_FiltroGlobal2& filtro, const QString& campo, const QString& operador, const QString& valor1,
                     const QString& valor2 = QString())
{
    filtro.NavInsert->click();
    TQuery& q = filtro.Q_Criterio;
    q.FieldByName(QStringLiteral("CAMPO")).SetAsString(campo);
    q.FieldByName(QStringLiteral("OPERADOR")).SetAsString(operador);
    q.FieldByName(QStringLiteral("VALOR1")).SetAsString(valor1);
    q.FieldByName(QStringLiteral("VALOR2")).SetAsString(valor2);
    q.Post();
}

}  // namespace zelva::test
