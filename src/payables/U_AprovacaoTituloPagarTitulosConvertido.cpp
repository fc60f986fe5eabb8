/*
 * Lists the titles that were turned into one destination title by a conversion and opens the
 * purchase note of the selected row. The constructor only prepares the query and its grid. Whoever
 * creates the dialog binds the destination key and opens the query, after which the row events
 * keep the note button in step with the cursor.
 */
#include "payables/U_AprovacaoTituloPagarTitulosConvertido.h"

#include <QToolBar>
#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/GradeConsulta.h"
#include "payables/PortasCompras.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_AprovacaoTituloPagarTitulosConvertido::TF_AprovacaoTituloPagarTitulosConvertido(QWidget* parent)
    : TF_Single_Form(parent),
      B_NotaFiscal(criaBotao(ToolBar1, "B_NotaFiscal", QStringLiteral("&Nota Fiscal"), QStringLiteral("Nota fiscal do título"),
                             QSize(92, 26), B_Sair))
{
    setObjectName(QStringLiteral("F_AprovacaoTituloPagarTitulosConvertido"));
    setWindowTitle(QStringLiteral("Aprovação Financeiro - Títulos Origem"));
    setDesignSize(QSize(900, 320));
    Q_TItulos.Owner = this;
    // DISTINCT shows a source title once even if several conversion rows link it to the same
    // destination. The (+) joins keep a title in the list when its kind, supplier or note is
    // missing, and NVL turns a missing note key into 0, the value the button test relies on.
    Q_TItulos.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT DISTINCT T.CODIGO_EMPRESA, T.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, T.NUMERO_TITULO,\n"
        "       T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.CNPJ_CPF CNPJ, T.DATA_VENCIMENTO,\n"
        "       NVL(T.SEQUENCIAL_NOTA_ENTRADA, 0) SEQUENCIAL_NOTA_ENTRADA, T.VALOR, N.CODIGO_EMPRESA CODIGO_EMPRESA_NOTA,\n"
        "       N.DATA_LIVRO DATA_LIVRO_NOTA\n"
        "  FROM ZELVA_FIN.ITEM_CONVERSAO_PAGAR IC, ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.ESPECIE_TITULO E,\n"
        "       ZELVA_MAT.FORNECEDOR F, ZELVA_MAT.NOTA_ENTRADA N\n"
        " WHERE IC.SEQUENCIAL_TITULO_DESTINO = :sequencial_titulo_pagar\n"
        "   AND T.SEQUENCIAL_TITULO_PAGAR = IC.SEQUENCIAL_TITULO_ORIGEM\n"
        "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
        "   AND N.SEQUENCIAL_NOTA_ENTRADA(+) = T.SEQUENCIAL_NOTA_ENTRADA"));
    Q_TItulos.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("##,###,##0.00"));
    Q_TItulos.AfterScroll = [this](TQuery&) { Q_TItulosAfterScroll(); };
    // Opening runs the same handler as scrolling, so the button is already right for the first
    // row, or for an empty result, before the user moves.
    Q_TItulos.AfterOpen = [this](TQuery&) { Q_TItulosAfterScroll(); };
    cxGrid1DBTableView1 = CriaGradeConsulta(*this, Q_TItulos, "cxGrid1DBTableView1",
                                            {{"CODIGO_EMPRESA", "Empresa", 60},
                                             {"CODIGO_ESPECIE", "Espécie", 60},
                                             {"NUMERO_TITULO", "Número Título", 100},
                                             {"SEQUENCIAL_TITULO_PAGAR", "Chave", 60},
                                             {"CODIGO_FORNECEDOR", "Favorecido", 70},
                                             {"RAZAO_SOCIAL", "Razão Social", 220},
                                             {"CNPJ", "CNPJ", 130},
                                             {"DATA_VENCIMENTO", "Vencimento", 80},
                                             {"VALOR", "Valor", 90}});
    ConnectHandler(B_NotaFiscal, &QToolButton::clicked, this, [this] { B_NotaFiscalClick(); });
}

void TF_AprovacaoTituloPagarTitulosConvertido::Q_TItulosAfterScroll()
{
    // The order of the tests matters: the field is read only once the query is known to be open
    // and to have a row. A title without a note carries 0, and 0 > 0 leaves the button disabled.
    B_NotaFiscal->setEnabled(Q_TItulos.Active() && !Q_TItulos.IsEmpty()
                             && Q_TItulos.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat() > 0);
}

void TF_AprovacaoTituloPagarTitulosConvertido::B_NotaFiscalClick()
{
    // Company and book date come from the joined note, not from the title. Nothing is checked
    // here: the handler relies on the button being enabled only on a row with a note key.
    MostraNotaEntradaAprovacao(Q_TItulos.FieldByName(QStringLiteral("CODIGO_EMPRESA_NOTA")).AsInteger(),
                               Q_TItulos.FieldByName(QStringLiteral("DATA_LIVRO_NOTA")).AsDateTime(),
                               Q_TItulos.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
}

}  // namespace zelva

ZELVA_SCREEN(TF_AprovacaoTituloPagarTitulosConvertido,
             {.caption = "Aprovação Financeiro - Títulos Origem", .openedBy = "o botão Nota Fiscal da aprovação financeira, num título convertido"},
             [] {
                 auto dialogo = std::make_unique<zelva::TF_AprovacaoTituloPagarTitulosConvertido>();
                 // The key has to be bound before Open, because the constructor leaves the
                 // parameter unset.
                 dialogo->Q_TItulos.ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetAsInteger(2009);
                 dialogo->Q_TItulos.Open();
                 return dialogo;
             })
