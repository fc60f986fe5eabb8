/*
 * Shows the divergences recorded for one incoming note in a grid that cannot be edited. A constant
 * declaration describes the query, its data source, the grid and the columns; the constructor has
 * the form builder tie these to the form's members, then sets colours and size. Abre binds the
 * note's key and opens the query, after which the model takes each row's text colour from the
 * static colour method. The screen registration turns the typed key into a number, calls Abre and
 * returns the form.
 */
#include "purchasing/U_Consulta_Divergencia_Detalhe.h"

#include <QPalette>

#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kDivergencias{
    .name = "F_Consulta_Divergencia_Detalhe",
    .caption = "Detalhes Divergências",
    .datasets = {{.name = "Q_Compra",
                  .sql = "SELECT /*PRG#6775*/ D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B\n"
                         "  FROM ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
                         " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                         " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA",
                  .params = "SEQUENCIAL_NOTA_ENTRADA"}},
    .dataSources = {{.name = "DS_Compra", .dataset = "Q_Compra"}},
    .controls = {{.name = "grdDivergencias", .kind = Kind::Grid, .row = 0, .dataSource = "DS_Compra",
                  .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {{.grid = "grdDivergencias", .field = "TIPO", .caption = "Tipo", .width = 40},
                {.grid = "grdDivergencias", .field = "OCORRENCIA", .caption = "Ocorrência", .width = 420},
                {.grid = "grdDivergencias", .field = "VALOR_A", .caption = "Valor A", .width = 90},
                {.grid = "grdDivergencias", .field = "VALOR_B", .caption = "Valor B", .width = 90}},
};
// clang-format on

}  // namespace

TF_Consulta_Divergencia_Detalhe::TF_Consulta_Divergencia_Detalhe(QWidget* parent) : TF_Single_Form(parent)
{
    // Build must run first: grdDivergencias is used right below and gets its value here.
    forms::FormBuilder(kDivergencias)
        .Build(*this, {ZELVA_MEMBER(Q_Compra), ZELVA_MEMBER(DS_Compra), ZELVA_MEMBER(grdDivergencias)});
    // The hook captures nothing, since the colour method is static and gets the query as an
    // argument.
    grdDivergencias->Model()->RowTextColor = [](TQuery& dados, int linha) {
        return grdDivergenciasDBTableView1CustomDrawCell(dados, linha);
    };
    // The focused row: white on the dark blue 6A240A (blue, green, red).
    QPalette selecao = grdDivergencias->palette();
    // Set on a copy of the grid's own palette, so the other colours stay as they were.
    selecao.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    grdDivergencias->setPalette(selecao);
    setDesignSize(QSize(700, 320));
}

void TF_Consulta_Divergencia_Detalhe::Abre(qint64 sequencialNota)
{
    // Closed before binding, so a second call with another note runs the query afresh. The key
    // travels as a double, which is exact for whole numbers up to 2^53.
    Q_Compra.Close();
    Q_Compra.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(static_cast<double>(sequencialNota));
    Q_Compra.Open();
}

void TF_Consulta_Divergencia_Detalhe::FormShow()
{
    TF_Single_Form::FormShow();
    grdDivergencias->setFocus();
}

QColor TF_Consulta_Divergencia_Detalhe::grdDivergenciasDBTableView1CustomDrawCell(TQuery& dados, int linha)
{
    // Reads the text of row linha, which need not be the current record. Without a TIPO column the
    // row is simply black; "O" gives red, while "o" or "OP" gives black.
    const TField* tipo = dados.FindField(QStringLiteral("TIPO"));
    if (tipo && dados.RowText(linha, tipo->Index()) == u"O")
        return QColor(Qt::red);
    return QColor(Qt::black);
}

}  // namespace zelva

// The divergences of a demo note (the key: its SEQUENCIAL_NOTA_ENTRADA).
ZELVA_SCREEN(
    TF_Consulta_Divergencia_Detalhe,
    {.caption = "Detalhes Divergências",
     .openedBy = "aba Conferência do detalhe da nota de entrada (TF_NotasEntradaDetalhe)",
     .record = "o SEQUENCIAL_NOTA_ENTRADA da nota; sem ele, a nota 6001 da demonstração"},
    [](const QString& registro) {
        // toLongLong alone sets this flag. With an empty key it stays false although 6001 is used,
        // which is why the check below tests for emptiness again. "12x" leaves it false and throws
        // before any form is built.
        bool numero = false;
        const qint64 nota = registro.isEmpty() ? 6001 : registro.toLongLong(&numero);
        if (!registro.isEmpty() && !numero)
            throw zelva::Exception(
                QStringLiteral("\"%1\" não é o SEQUENCIAL_NOTA_ENTRADA de uma nota de entrada.").arg(registro));
        auto form = std::make_unique<zelva::TF_Consulta_Divergencia_Detalhe>();
        form->Abre(nota);
        return form;
    })
