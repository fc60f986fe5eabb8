/*
 * Adds the consultation buttons to the inherited tool bar and re-sorts a grid's query when a
 * column title is clicked. Sorting is done by the database: the ORDER BY in the SQL text is
 * changed and the query run again, so the grid itself holds no order.
 */
#include "frame/forms/C_Consult_Form5.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "frame/search/C_PesquisaBase.h"
#include "frame/search/PesquisaSql.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    const QSize size(65, 26);
    ToolButton1 = ToolBar1->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    B_Localiza = criaBotao(ToolBar1, "B_Localiza", QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"), size);
    b_detalhe = criaBotao(ToolBar1, "b_detalhe", QStringLiteral("&Detalhes"),
                          QStringLiteral("Exibir detalhes do item selecionado"), size);
    b_imprime = criaBotao(ToolBar1, "b_imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir os dados da consulta"),
                          size);
    b_grafico = criaBotao(ToolBar1, "b_grafico", QStringLiteral("&Gráfico"), QStringLiteral("Exibir o gráfico da consulta"),
                          size);
    mostraBotao(ToolBar1, b_grafico, false);
    // The lambda makes a virtual call, so a click runs the derived screen's override where there
    // is one.
    ConnectHandler(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
}

void TF_Consult_Form5::B_LocalizaClick() { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(TGridViewColumn& Column)
{
    TQuery* query = Column.Grid() ? Column.Grid()->DataSet() : nullptr;
    // A column outside a grid, or a grid with no query behind it, has nothing to order.
    if (!query)
        return;
    const Ampulheta ampulheta;
    // The new text is prepared on a copy while the query is still open; if OrdenaConsulta throws,
    // the list stays as it was.
    TStrings sql = query->SQL;
    OrdenaConsulta(sql, Column.BoundFieldName());
    query->Close();
    query->SQL = sql;
    query->Open();
}

}  // namespace zelva

// The consultation frame with nothing of a derived screen on it.
ZELVA_SCREEN(TF_Consult_Form5, {.caption = "<Inserir um Título>"},
             [] { return std::make_unique<zelva::TF_Consult_Form5>(); })
