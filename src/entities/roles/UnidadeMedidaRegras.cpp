/*
 * Builds the refusal shown when a CT-e unit is already linked elsewhere, quoting the other unit as
 * code, dash and description, such as "KG-Quilograma".
 */
#include "entities/roles/UnidadeMedidaRegras.h"

namespace zelva {

QString MensagemVinculoCte(const QString& codigoOutra, const QString& descricaoOutra)
{
    return QStringLiteral("Operação Não Permitida! A Unidade de Medida \"") + codigoOutra + u'-' + descricaoOutra
           + QStringLiteral(
               "\" já está vinculada a esta Unidade de Medida CTe.\r\nSomente é permitido vincular a Unidade de "
               "Medida de CTe a apenas uma Unidade de Medida!");
}

}  // namespace zelva
