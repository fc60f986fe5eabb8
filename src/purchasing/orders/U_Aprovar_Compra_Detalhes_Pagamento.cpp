/*
 * Lists how the supplier of one purchase order is paid, one grid row for each payment with its
 * share. The table declares the query, the grid and the handler, and the constructor ties them to
 * the members of the same names without opening the query. Q_Pagamento therefore has to be given
 * the order's year and number and then opened from outside, after which the handler formats the
 * share. Payments are found through the order's process and supplier, so two orders that share
 * both show the same rows.
 */
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Pagamento.h"

#include "platform/forms/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kPagamento{
    .name = "F_Aprovar_Compra_Detalhes_Pagamento",
    .caption = "Formas Pagamento",
    .datasets = {{.name = "Q_Pagamento",
                  .sql = "SELECT /*PRG#1937*/ P.CODIGO_FORMA_PAGAMENTO,\n"
                         "       DECODE(P.DATA_PAGAMENTO, NULL, FP.DESCRICAO, TO_CHAR(P.DATA_PAGAMENTO, 'DD/MM/YYYY')) DESCRICAO,\n"
                         "       P.PERCENTUAL_PAGAMENTO\n"
                         "  FROM ZELVA_MAT.PAGAMENTO_COMPRA P, ZELVA_MAT.FORMA_PAGAMENTO FP, ZELVA_MAT.ORDEM_COMPRA OC\n"
                         " WHERE FP.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO\n"
                         "   AND P.ANO_PROCESSO = OC.ANO_PROCESSO AND P.NUMERO_PROCESSO = OC.NUMERO_PROCESSO\n"
                         "   AND P.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
                         "   AND OC.ANO_ORDEM_COMPRA = :ano_ordem AND OC.NUMERO_ORDEM_COMPRA = :numero_ordem\n"
                         " ORDER BY P.DATA_PAGAMENTO, P.SEQUENCIAL_PAGAMENTO_COMPRA",
                  .params = "ano_ordem;numero_ordem"}},
    .dataSources = {{.name = "DS_Pagamento", .dataset = "Q_Pagamento"}},
    .controls = {{.name = "DBGrid1", .kind = Kind::Grid, .row = 0, .dataSource = "DS_Pagamento",
                  .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {{.grid = "DBGrid1", .field = "CODIGO_FORMA_PAGAMENTO", .caption = "Forma Pagamento", .width = 100},
                {.grid = "DBGrid1", .field = "DESCRICAO", .caption = "Descrição", .width = 220},
                {.grid = "DBGrid1", .field = "PERCENTUAL_PAGAMENTO", .caption = "Percentual", .width = 90}},
    .handlers = {{.control = "Q_Pagamento", .event = Event::AfterOpen, .handler = "Q_PagamentoAfterOpen"}},
};
// clang-format on

}  // namespace

TF_Aprovar_Compra_Detalhes_Pagamento::TF_Aprovar_Compra_Detalhes_Pagamento(QWidget* parent) : TF_Single_Form(parent)
{
    // A payment with a date shows that date in DESCRICAO, one without it the description of its
    // form of payment. Oracle sorts null dates last in ascending order, so the undated payments
    // follow the dated ones.
    forms::FormBuilder(kPagamento)
        .Build(*this, {ZELVA_MEMBER(Q_Pagamento), ZELVA_MEMBER(DS_Pagamento), ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(Q_PagamentoAfterOpen)});
    setDesignSize(QSize(460, 260));
}

void TF_Aprovar_Compra_Detalhes_Pagamento::Q_PagamentoAfterOpen(TQuery& DataSet)
{
    // The format is set after the opening, when the query's fields are there to take it, and
    // changes only how the share is displayed, not the value read.
    DataSet.SetDisplayFormat(QStringLiteral("PERCENTUAL_PAGAMENTO"), QStringLiteral(",0.00 %"));
}

}  // namespace zelva

// The payments of the demo's order 2026/81: a form of payment and a date.
ZELVA_SCREEN(TF_Aprovar_Compra_Detalhes_Pagamento,
             {.caption = "Formas Pagamento",
              .openedBy = "&Formas Pagamento da aprovação de compra (TF_Aprovar_Compra_Detalhes_Novo)"},
             [] {
                 auto pagamento = std::make_unique<zelva::TF_Aprovar_Compra_Detalhes_Pagamento>();
                 // Both parameters go in before Open, since the query reaches the payments only
                 // through the order they name.
                 pagamento->Q_Pagamento.ParamByName(QStringLiteral("ano_ordem")).SetAsInteger(2026);
                 pagamento->Q_Pagamento.ParamByName(QStringLiteral("numero_ordem")).SetAsInteger(81);
                 pagamento->Q_Pagamento.Open();
                 return pagamento;
             })
