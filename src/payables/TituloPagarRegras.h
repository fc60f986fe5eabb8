#pragma once

#include <QString>
#include <vector>

#include <QStringList>

#include "frame/text/CriteriosPesquisa.h"

// What the payable-title list decides without a widget or a database: its
// statement, the optional blocks of its state filter and search, and the
// search text as it is bound.
namespace zelva {

// The list statement ("/*PRG #4043*/") with every optional block off. Its
// parameters: :HOJE, :USUARIO, :EMPRESA, :CHAVE, :ABERTO, :LIQUIDADO,
// :VENCIDO, :RETORNO_PAGFOR and, in the blocks, one per search field.
[[nodiscard]] QString SqlTituloPagar();

// Every optional block of the statement, to be switched off before each open.
[[nodiscard]] QStringList BlocosTituloPagar();

// The search fields of the list, in the order of its combo (index n is
// block BlocoPesquisa(n)), and the parameter each binds.
[[nodiscard]] const std::vector<CampoPesquisa>& CamposPesquisaTituloPagar();

// The operators offered for a field: comparisons only for numbers and dates.
[[nodiscard]] QStringList OperadoresPesquisa(int campo);

}  // namespace zelva
