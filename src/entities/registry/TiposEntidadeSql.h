#pragma once

#include "platform/database/Query.h"

namespace zelva {

// The role-type ids in one row: a column per role (named as
// TPapelInfo::coluna, "Cliente", "Assessor", ...) holding the
// ID_TIPO_ENTIDADE of the type whose code is the parameter
// :CODIGO_TIPO_<COLUNA>, and with comSituacao its "Situacao_<coluna>", the
// type's ATIVADO flag. The parameters get the roles' own codes; a code of
// 0 matches no type, and then the select has no row.
void DefineConsultaTiposEntidade(TQuery& q, bool comSituacao);

}  // namespace zelva
