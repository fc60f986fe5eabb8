#pragma once

#include <QString>
#include <vector>

#include <QStringList>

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

// The state blocks switched on by "Abertos", "Liquidados" and "Vencidos".
[[nodiscard]] QStringList BlocosEstado(bool aberto, bool liquidado, bool vencido);

// The search fields of the list, in the order of its combo (index n is
// block "CRITERIO-" + n with two digits), and the parameter each binds.
struct CampoPesquisa {
    const char* caption;
    const char* parametro;
    enum Tipo { Texto, Numero, Data } tipo;
};
[[nodiscard]] const std::vector<CampoPesquisa>& CamposPesquisaTituloPagar();
[[nodiscard]] QString BlocoPesquisa(int campo);

// The operators offered for a field: comparisons only for numbers and dates.
[[nodiscard]] QStringList OperadoresPesquisa(int campo);
// What replaces "=" in the search block's lines for an operator.
[[nodiscard]] QString OperadorSql(const QString& operador);

enum class CasoPesquisa { Maiusculas, Minusculas, Identico };
// The typed text in the chosen case, trimmed, with the wildcards of the
// operator ("Contendo" on both sides, "Iniciado" after, "Finalizado" before).
[[nodiscard]] QString TextoPesquisa(const QString& texto, CasoPesquisa caso, const QString& operador);

}  // namespace zelva
