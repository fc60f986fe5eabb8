/*
 * Compares what the suppliers offered for one material of a purchase process, in a grid with the
 * current offer's terms below it. The query joins two sources with UNION ALL, the process's
 * proposals and its quotations, and gives both the same columns. FormShow takes the process from
 * the approval screen's current order and the material from its current item, then opens the
 * query, so those rows have to be in place before the screen is shown. The end of the code builds
 * the same screen for a demonstration, on an approval screen of its own that must live as long as
 * the quotation does.
 */
#include "purchasing/orders/U_Cotacao_Novo.h"

#include <QGroupBox>

#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Novo.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// The supplier's code filled with zeros to the longest code, then its name.
#define ZELVA_COTACAO_FORNECEDOR                                                                                   \
    "       LPAD(TO_CHAR(F.CODIGO_FORNECEDOR), (SELECT MAX(LENGTH(TO_CHAR(X.CODIGO_FORNECEDOR)))\n"                \
    "                                             FROM ZELVA_MAT.FORNECEDOR X), '0') || ' - ' || F.RAZAO_SOCIAL\n" \
    "         CODIGO_NOME_FORNECEDOR,\n"                                                                           \
    "       SUBSTR(M.CODIGO_MATERIAL || ' - ' || M.NOME, 1, 100) CODIGO_NOME_MATERIAL,\n"                          \
    "       F.NOME_FANTASIA, F.NOME_VENDEDOR, F.CIDADE, F.UF, F.FONE\n"

// clang-format off
const forms::FormDeclaration kCotacao{
    .name = "F_Cotacao_Novo",
    .caption = "Cotação",
    .datasets = {{.name = "Q_Proposta",
                  .sql = "SELECT /*PRG#1936*/ P.ANO_PROCESSO, P.NUMERO_PROCESSO, P.CODIGO_MATERIAL, P.QUANTIDADE,\n"
                         "       P.QUANTIDADE_COMPRA, P.VALOR_UNITARIO, P.VENCEDOR, P.JUSTIFICATIVA, P.CODIGO_FORNECEDOR,\n"
                         "       P.PRAZO_ENTREGA, P.VALOR_FRETE, P.TIPO_FRETE, P.PERCENTUAL_IPI, P.CREDITO_ICMS, P.DEBITO_ICMS,\n"
                         "       P.VALOR_PRESENTE, P.VALOR_PRESENTE_INTEGRAL, P.ENCARGOS_FINANCEIRO, P.MARCA, P.CODIGO_USUARIO,\n"
                         "       P.TRANSPORTADORA, P.SEQUENCIAL_PROPOSTA_COMPRA,\n"
                         "       SUBSTR(ZELVA_MAT.CONCATENA_PAGAMENTO_COMPRA(:Ano, :Numero, P.CODIGO_FORNECEDOR), 1, 100) FORMA_PAGAMENTO,\n"
                         ZELVA_COTACAO_FORNECEDOR
                         "  FROM ZELVA_MAT.PROPOSTA_COMPRA P, ZELVA_MAT.FORNECEDOR F, ZELVA_MAT.MATERIAL M\n"
                         " WHERE F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                         "   AND P.ANO_PROCESSO = :Ano AND P.NUMERO_PROCESSO = :Numero AND P.CODIGO_MATERIAL = :Material\n"
                         "   AND P.VALOR_UNITARIO <> 0\n"
                         "UNION ALL\n"
                         "SELECT C.ANO_PROCESSO, C.NUMERO_PROCESSO, CM.CODIGO_MATERIAL, CM.QUANTIDADE, CM.QUANTIDADE_COMPRA,\n"
                         "       CM.VALOR_UNITARIO, CM.VENCEDOR, CM.JUSTIFICATIVA, CF.CODIGO_FORNECEDOR, CF.PRAZO_ENTREGA,\n"
                         "       CF.VALOR_FRETE, CF.TIPO_FRETE, 0, 0, 0, 0, 0, 0, '', '', '', C.ID_COTACAO_COMPRA,\n"
                         "       SUBSTR(NVL(ZELVA_MAT.PKG_COTACAO_COMPRA_PAGAMENTO.CONCATENA_PAGAMENTO(CF.ID_COTACAO_COMPRA_FORNECEDOR),\n"
                         "                  ZELVA_MAT.PKG_CONDICAO_PAGAMENTO_COMPRA.CONCATENA_PAGAMENTO(CF.ID_CONDICAO_PAGAMENTO_COMPRA)),\n"
                         "              1, 100),\n"
                         ZELVA_COTACAO_FORNECEDOR
                         "  FROM ZELVA_MAT.COTACAO_COMPRA C, ZELVA_MAT.COTACAO_COMPRA_FORNECEDOR CF,\n"
                         "       ZELVA_MAT.COTACAO_COMPRA_MATERIAL CM, ZELVA_MAT.FORNECEDOR F, ZELVA_MAT.MATERIAL M\n"
                         " WHERE CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA\n"
                         "   AND CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR\n"
                         "   AND F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR AND M.CODIGO_MATERIAL = CM.CODIGO_MATERIAL\n"
                         "   AND C.ANO_PROCESSO = :Ano AND C.NUMERO_PROCESSO = :Numero AND CM.CODIGO_MATERIAL = :Material\n"
                         "   AND CM.VALOR_UNITARIO <> 0\n"
                         " ORDER BY VENCEDOR DESC",
                  .params = "Ano;Numero;Material"}},
    .dataSources = {{.name = "DS_Proposta", .dataset = "Q_Proposta"}},
    .controls = {
        {.name = "DBText1", .kind = Kind::Text, .row = 0, .dataSource = "DS_Proposta", .field = "CODIGO_NOME_MATERIAL",
         .caption = "Material"},
        {.name = "DBCtrlGrid1", .kind = Kind::Grid, .row = 1, .dataSource = "DS_Proposta", .height = 160,
         .readOnly = forms::ReadOnlyRule::Always},
        {.name = "GroupProposta", .kind = Kind::GroupBox, .row = 2, .caption = " Proposta ", .grid = true},
        {.name = "DBText2", .kind = Kind::Text, .parent = "GroupProposta", .row = 0, .column = 1, .dataSource = "DS_Proposta",
         .field = "CODIGO_NOME_FORNECEDOR", .caption = "Fornecedor", .columnSpan = 3},
        {.name = "DBText3", .kind = Kind::Text, .parent = "GroupProposta", .row = 1, .column = 1, .dataSource = "DS_Proposta",
         .field = "MARCA", .caption = "Marca"},
        {.name = "DBText4", .kind = Kind::Text, .parent = "GroupProposta", .row = 1, .column = 3, .dataSource = "DS_Proposta",
         .field = "PRAZO_ENTREGA", .caption = "Prazo de Entrega"},
        {.name = "DBText5", .kind = Kind::Text, .parent = "GroupProposta", .row = 2, .column = 1, .dataSource = "DS_Proposta",
         .field = "NOME_FANTASIA", .caption = "Nome Fantasia"},
        {.name = "DBText6", .kind = Kind::Text, .parent = "GroupProposta", .row = 2, .column = 3, .dataSource = "DS_Proposta",
         .field = "NOME_VENDEDOR", .caption = "Nome Vendedor"},
        {.name = "DBText7", .kind = Kind::Text, .parent = "GroupProposta", .row = 3, .column = 1, .dataSource = "DS_Proposta",
         .field = "CIDADE", .caption = "Cidade"},
        {.name = "DBText8", .kind = Kind::Text, .parent = "GroupProposta", .row = 3, .column = 3, .dataSource = "DS_Proposta",
         .field = "UF", .caption = "UF"},
        {.name = "DBText9", .kind = Kind::Text, .parent = "GroupProposta", .row = 4, .column = 1, .dataSource = "DS_Proposta",
         .field = "FONE", .caption = "Fone"},
        {.name = "DBText10", .kind = Kind::Text, .parent = "GroupProposta", .row = 4, .column = 3, .dataSource = "DS_Proposta",
         .field = "VALOR_FRETE", .caption = "Valor do Frete", .alignRight = true},
        {.name = "DBText11", .kind = Kind::Text, .parent = "GroupProposta", .row = 5, .column = 1, .dataSource = "DS_Proposta",
         .field = "PERCENTUAL_IPI", .caption = "Percentual IPI", .alignRight = true},
        {.name = "DBMemo1", .kind = Kind::Memo, .parent = "GroupProposta", .row = 6, .column = 1, .dataSource = "DS_Proposta",
         .field = "JUSTIFICATIVA", .caption = "Justificativa", .height = 40, .readOnly = forms::ReadOnlyRule::Always,
         .columnSpan = 3},
        {.name = "DBMemo2", .kind = Kind::Memo, .parent = "GroupProposta", .row = 7, .column = 1, .dataSource = "DS_Proposta",
         .field = "FORMA_PAGAMENTO", .caption = "Forma de Pagamento", .height = 40, .readOnly = forms::ReadOnlyRule::Always,
         .columnSpan = 3}},
    .columns = {{.grid = "DBCtrlGrid1", .field = "VENCEDOR", .caption = "Vencedor", .width = 64, .checkValues = "1;0"},
                {.grid = "DBCtrlGrid1", .field = "CODIGO_NOME_FORNECEDOR", .caption = "Fornecedor", .width = 210},
                {.grid = "DBCtrlGrid1", .field = "QUANTIDADE", .caption = "Quantidade", .width = 90},
                {.grid = "DBCtrlGrid1", .field = "VALOR_UNITARIO", .caption = "Valor Unitário", .width = 100},
                {.grid = "DBCtrlGrid1", .field = "PRAZO_ENTREGA", .caption = "Prazo de Entrega", .width = 100},
                {.grid = "DBCtrlGrid1", .field = "VALOR_FRETE", .caption = "Valor do Frete", .width = 100}},
    .handlers = {{.control = "Q_Proposta", .event = Event::AfterOpen, .handler = "Q_PropostaAfterOpen"}},
};
// clang-format on

}  // namespace

// The approval screen is kept by reference and read again at each FormShow, so it has to outlive
// this one. It is separate from the parent, which may be null.
TF_Cotacao_Novo::TF_Cotacao_Novo(TF_Aprovar_Compra_Detalhes_Novo& aprovacao, QWidget* parent)
    : TF_Single_Form(parent), m_aprovacao(aprovacao)
{
    // Build comes before any opening of Q_Proposta: it fills the control pointers and ties the
    // AfterOpen handler that formats the numbers.
    forms::FormBuilder(kCotacao).Build(
        *this, {ZELVA_MEMBER(Q_Proposta), ZELVA_MEMBER(DS_Proposta), ZELVA_MEMBER(DBText1), ZELVA_MEMBER(DBCtrlGrid1),
                ZELVA_MEMBER(GroupProposta), ZELVA_MEMBER(DBText2), ZELVA_MEMBER(DBText3), ZELVA_MEMBER(DBText4),
                ZELVA_MEMBER(DBText5), ZELVA_MEMBER(DBText6), ZELVA_MEMBER(DBText7), ZELVA_MEMBER(DBText8),
                ZELVA_MEMBER(DBText9), ZELVA_MEMBER(DBText10), ZELVA_MEMBER(DBText11), ZELVA_MEMBER(DBMemo1),
                ZELVA_MEMBER(DBMemo2), ZELVA_MEMBER(Q_PropostaAfterOpen)});
    setDesignSize(QSize(760, 560));
}

void TF_Cotacao_Novo::FormShow()
{
    TF_Single_Form::FormShow();
    // These are the approval screen's own datasets, not copies. Only their current rows are read
    // here, and neither cursor is moved, so the approver returns to the same order and item.
    TQuery& ordem = m_aprovacao.Q_Ordem_Compra;
    TQuery& item = m_aprovacao.Q_Item_Compra;
    // Closing first lets the screen be shown again for another item: the parameters change on a
    // closed query and Open reads the new rows.
    Q_Proposta.Close();
    // The search goes by the purchase process, whose year and number are fields of the order apart
    // from the order's own. Offers of suppliers who did not get this order are therefore listed
    // too. An order has to be current in the list at this point.
    Q_Proposta.ParamByName(QStringLiteral("Ano"))
        .SetAsInteger(ordem.FieldByName(QStringLiteral("ANO_PROCESSO")).AsInteger());
    Q_Proposta.ParamByName(QStringLiteral("Numero"))
        .SetAsInteger(ordem.FieldByName(QStringLiteral("NUMERO_PROCESSO")).AsInteger());
    // Active is asked first, so the material is read only from an open item list that has a row.
    // Otherwise 0 is sent, and here 0 does not mean every material: the query compares it for
    // equality, so only offers for a material with code 0 would be found.
    Q_Proposta.ParamByName(QStringLiteral("Material"))
        .SetAsInteger(item.Active() && !item.IsEmpty() ? item.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsInteger()
                                                       : 0);
    // Both halves of the union use the same three values. Each drops offers whose unit price is 0,
    // and a null price fails the same test, so a supplier listed without a price does not appear.
    // The quotations' half gives a constant 0 for PERCENTUAL_IPI, which is what the terms show for
    // those rows.
    Q_Proposta.Open();
}

void TF_Cotacao_Novo::Q_PropostaAfterOpen(TQuery& DataSet)
{
    // These names must match columns of the query, which takes its column names from the first
    // half of the union. The zeros in the pattern keep their digits even when the value has none,
    // so 0.5 is shown with a leading zero and two decimals.
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_FRETE", "PERCENTUAL_IPI"})
        DataSet.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("###,###,##0.00"));
}

namespace {

// The quotation of the order given as "ano/número" among the pending ones
// of every company, on its first item.
class CotacaoDemonstracao final : private std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo>, public TF_Cotacao_Novo {
public:
    // Bases are built in the order they are declared and destroyed in reverse, so the pointer
    // holds the approval screen before TF_Cotacao_Novo takes its reference and lets it go only
    // afterwards; a data member would come too late. The parameter is already empty after the
    // move, hence **this: the first star gives this object, the second the screen its pointer base
    // owns. The class has no Q_OBJECT, which would need the QObject base to come first.
    explicit CotacaoDemonstracao(std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo> aprovacao)
        : std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo>(std::move(aprovacao)), TF_Cotacao_Novo(**this)
    {}
};

// Builds an approval screen, places it on the wanted order and hands it to the quotation. The
// result is returned as a QDialog, whose virtual destructor also frees the approval screen owned
// by the derived class. When the order is refused, the exception frees the approval screen at
// once.
std::unique_ptr<QDialog> cotacaoDemonstracao(const QString& registro)
{
    const QString ordem = registro.isEmpty() ? QStringLiteral("2026/81") : registro;
    const QStringList partes = ordem.split(u'/');
    auto aprovacao = std::make_unique<TF_Aprovar_Compra_Detalhes_Novo>();
    // Company 0 stands for every company, in the box and in the list alike, so the order is
    // searched for whatever company it belongs to.
    aprovacao->EscolheEmpresa(0);
    aprovacao->CarregaOrdens(0);
    // The count is tested first, so partes[1] is read only when it exists: \"2026/81\" gives two
    // parts, \"2026\" one and \"2026/81/1\" three, and the last two are refused. Text that is not
    // a number becomes 0 and is then searched for as such. Locate does more than test: it leaves
    // the list on the order, and that is the row FormShow reads.
    if (partes.size() != 2
        || !aprovacao->Q_Ordem_Compra.Locate(QStringLiteral("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA"),
                                             {partes[0].toInt(), partes[1].toInt()}))
        throw Exception(QStringLiteral("TF_Cotacao_Novo abre a cotação de uma ordem pendente, \"ano/número\": ") + ordem
                        + QStringLiteral(" não está entre as ordens pendentes."));
    auto cotacao = std::make_unique<CotacaoDemonstracao>(std::move(aprovacao));
    // The quotation is filled here, while the list stands on the order just located. Showing it
    // once more only repeats the search, as FormShow closes the query first.
    cotacao->FormShow();
    return cotacao;
}

}  // namespace

}  // namespace zelva

// The quotation cannot be made from nothing, since its constructor needs an approval screen; the
// record typed goes to the function above, which supplies one.
ZELVA_SCREEN(TF_Cotacao_Novo,
             {.caption = "Cotação",
              .openedBy = "Exibir &Cotação da aprovação de compra (TF_Aprovar_Compra_Detalhes_Novo)",
              .record = "uma ordem de compra pendente, \"ano/número\" (sem ela: 2026/81, com propostas e cotações)"},
             [](const QString& ordem) { return zelva::cotacaoDemonstracao(ordem); })
