/*
 * Finds the entity key behind one fixed code and prepares the entity detail on it, throwing when
 * the look-up yields null.
 */
#include "entities/roles/DemonstracaoRepresentante.h"

#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"

namespace zelva {

AgenteDemonstracao::AgenteDemonstracao()
{
    const QVariant id =
        PegaValorConsulta(QStringLiteral("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 7101"));
    if (id.isNull())
        throw Exception(QStringLiteral("O agente 7101 da demonstração não está cadastrado."));
    F_Entidade2_Detalhe->PreparaDetalhe(int(id.toDouble()), false);
}

}  // namespace zelva
