#pragma once

#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "frame/text/CriteriosPesquisa.h"
#include "platform/core/DateTime.h"

// What the receivable-title list decides without a widget or a database:
// its statement with the optional blocks of its state filter and search,
// the search fields, the comparison each block is written with, the search
// text of "Boleto Gerado", the ordering by the grid's sorted columns and
// the colour a title is drawn in.
namespace zelva {

// The list statement ("/*PRG #4049*/") with every optional block off: the
// title joined to its companies, budget item and species, and by outer join
// to everything it names; wrapped as the inner query TITULO_RECEBER under
// an outer SELECT * that ends in the line "/*ORDENACAO*/". Parameters:
// :HOJE, :USUARIO, :EMPRESA, :CHAVE, :ABERTO, :LIQUIDADO, :VENCIDO and one
// per search field. One row per title.
[[nodiscard]] QString SqlTituloReceber();

// Every optional block of the statement, to be switched off before each open.
[[nodiscard]] QStringList BlocosTituloReceber();

// The 22 search fields in the order of the field combo; field n is block
// BlocoPesquisa(n). The last one, the due-date period, binds DATA_INICIAL
// and DATA_FINAL and offers only "Entre".
[[nodiscard]] const std::vector<CampoPesquisa>& CamposPesquisaTituloReceber();
inline constexpr int kCampoChave = 1;
inline constexpr int kCampoBoletoGerado = 20;
inline constexpr int kCampoPeriodo = 21;

// The operators of a field: "Entre" for the period, else as its kind.
[[nodiscard]] QStringList OperadoresCampoTituloReceber(int campo);

// The comparison of the field's block, written "==" in the statement,
// becomes the operator's (OperadorSql): only the active block of that
// field changes.
[[nodiscard]] QString MontaCondicaoPesquisa(const QString& sql, int campo, const QString& operador);

// "Boleto Gerado" is searched as the list shows it: "sim" in any case is
// "Sim", "não" or "nao" in any case "Não"; any other text stays.
[[nodiscard]] QString NormalizaBoletoGerado(const QString& texto);

// A sorted grid column: its field and whether it sorts descending.
struct ColunaOrdenada {
    QString campo;
    bool descendente = false;
};
// The grid's sorted columns in sort order: "FIELD ASC" or "FIELD DESC ",
// joined by ",".
[[nodiscard]] QString OrdenacaoCxGrid(const std::vector<ColunaOrdenada>& colunas);

// The statement ordered by the list: a text whose "/*ORDENACAO*/" line an
// earlier ordering replaced loses its last ORDER BY and what follows and
// gets the line back; a non-empty ordering then takes the line's place as
// " ORDER BY " + ordering + two blanks.
[[nodiscard]] QString AplicaOrdenacao(const QString& sql, const QString& ordenacao);

// The text colour of a title in the list: black once settled; an open one
// red when it fell due before `hoje`, blue when it falls due today or later
// or has no due date.
[[nodiscard]] QColor CorTituloReceber(bool liquidado, const QVariant& vencimento, TDateTime hoje);

}  // namespace zelva
