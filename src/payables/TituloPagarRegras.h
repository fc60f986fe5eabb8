#pragma once

#include <QString>
#include <optional>
#include <vector>

#include <QStringList>

#include "frame/text/CriteriosPesquisa.h"

// What the payable-title list decides without a widget or a database: its
// statement, the optional blocks of its state filter and search, the search
// text as it is bound, and how a row is drawn.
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

// The text colour of a title's cell. The selected cells of the grid that
// has the focus are white; otherwise an open title (no settlement date) is
// red once its due date is before today and blue until then, and a settled
// one keeps the grid's own colour. Dates are day numbers.
enum class CorTituloPagar { Padrao, Branca, Vermelha, Azul };
[[nodiscard]] CorTituloPagar CorTextoTituloPagar(bool selecionadaComFoco, bool liquidado, std::optional<double> vencimento,
                                                 double hoje);

// The picture of the PagFor column (RETORNO): a title whose electronic
// payment still waits for the bank's return, or one with nothing waiting.
enum class FiguraPagFor { AguardaRetorno, SemRetornoPendente };
[[nodiscard]] FiguraPagFor FiguraRetornoPagFor(int retorno);

}  // namespace zelva
