/*
 * Fills one dialog from four queries that hang on two keys, a receivable title and an order. The
 * constructor sets up the SQL and the controls but opens nothing, so the caller can still set
 * titulo_historico and its keys before FormShow. FormShow settles the title, opens Q_Detalhes on
 * it, takes the order from that row or from the caller, and then opens the other three queries.
 * The click handlers lead on to the title and the order, and titulo_historico decides whether the
 * first goes through the approval screen.
 */
#include "payables/U_AprovacaoTituloPagarDetalhe.h"

#include <utility>

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "payables/GradeConsulta.h"
#include "payables/PortasCompras.h"
#include "payables/TituloReceberConsulta.h"
#include "payables/U_AprovacaoTituloPagar.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

const QString kFormatoValor = QStringLiteral("##,###,##0.00");

// The label belongs to dono through Qt's parent relation, so no code here deletes it. The names
// pass through fromLatin1 and must stay plain ASCII.
TDBText* campoDetalhe(QWidget* dono, const char* nome, TDataSource& fonte, const char* campo)
{
    auto* texto = new TDBText(dono);
    texto->setObjectName(QString::fromLatin1(nome));
    texto->SetDataSource(&fonte);
    texto->SetDataField(QString::fromLatin1(campo));
    return texto;
}

}  // namespace

// The data sources take the addresses of queries declared before them in the class, so those
// queries already exist here. The three tab pages start without a parent; PageControl1 becomes
// their owner when addTab receives them further down.
TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(QWidget* parent)
    : TF_Consult_Form(parent),
      DS_Detalhes(&Q_Detalhes),
      DS_ContaCorrente(&Q_ContaCorrente),
      PageControl1(new QTabWidget(this)),
      TabInstrucoes(new QWidget),
      TabItensDevolvidos(new QWidget),
      TabContaCorrente(new QWidget),
      TtuloReceber1(new QAction(QStringLiteral("&Título Receber"), this))
{
    setObjectName(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes da Devolução"));
    setDesignSize(QSize(860, 440));
    b_detalhe->setText(QStringLiteral("&Título Receber"));
    b_detalhe->setFixedWidth(104);
    b_detalhe->setToolTip(QStringLiteral("Título a receber da instrução"));
    b_imprime->setText(QStringLiteral("&Pedido"));
    b_imprime->setToolTip(QStringLiteral("Pedido da devolução"));
    TtuloReceber1->setObjectName(QStringLiteral("TtuloReceber1"));
    PopupMenu3->addAction(TtuloReceber1);

    Q_Detalhes.Owner = this;
    // The outer join keeps a title that has no related order: it still gives a row, with a null
    // SEQUENCIAL_PEDIDO. AGENTE prefers the order's representative and falls back to the title's
    // when the order is missing or names none; code 42 reads "00000042 - " and the name.
    // NOTA_SAIDA joins the distinct note numbers, sorted as text, so 1000 comes before 999, and
    // keeps the first 100 characters.
    Q_Detalhes.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, R.SEQUENCIAL_PEDIDO,\n"
        "       (SELECT LPAD(TO_CHAR(A.CODIGO_REPRESENTANTE), 8, '0') || ' - ' || A.RAZAO_SOCIAL\n"
        "          FROM ZELVA_FIN.REPRESENTANTE A\n"
        "         WHERE A.CODIGO_REPRESENTANTE = NVL((SELECT P.CODIGO_REPRESENTANTE FROM ZELVA_VEN.PEDIDO P\n"
        "                                               WHERE P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO),\n"
        "                                             T.CODIGO_REPRESENTANTE)) AGENTE,\n"
        "       (SELECT SUBSTR(LISTAGG(DISTINCT TO_CHAR(N.NOTA_SAIDA), ', ') WITHIN GROUP (ORDER BY TO_CHAR(N.NOTA_SAIDA)), 1, 100)\n"
        "          FROM ZELVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO) NOTA_SAIDA\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
        "   AND R.SEQUENCIAL_TITULO_RECEBER(+) = T.SEQUENCIAL_TITULO_RECEBER"));
    Q_Instrucao.Owner = this;
    // The join to INSTRUCAO_COBRANCA is an inner one, so an instruction whose code is not in that
    // table is not listed. The sequence number settles the order of instructions with the same
    // date.
    Q_Instrucao.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT I.SEQUENCIAL_INSTRUCAO_RECEBER, I.DATA_INSTRUCAO, I.USUARIO_CRIACAO USERNAME, C.DESCRICAO,\n"
        "       I.COMPLEMENTO, I.NUMERO_REMESSA, I.DATA_REMESSA, I.DATA_RETORNO, SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO\n"
        "  FROM ZELVA_FIN.INSTRUCAO_TITULO I, ZELVA_FIN.INSTRUCAO_COBRANCA C\n"
        " WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
        "   AND C.CODIGO_INSTRUCAO = I.CODIGO_INSTRUCAO\n"
        " ORDER BY I.DATA_INSTRUCAO, I.SEQUENCIAL_INSTRUCAO_RECEBER"));
    // The commission taken back on an item: its current-account rows of a
    // kind that takes back, or of no kind.
    Q_Comissao.Owner = this;
    // Only items with a non-zero DESCONTO are listed; a null one counts as zero and drops out. A
    // null returned quantity gives a total of 0, while 3 returned at 2.50 give 7.50. The inner NVL
    // turns a missing kind, or a kind without an operation, into 'D', which puts its value into
    // DESCONTO_COMISSAO. Items without a material or a reason stay in through the outer joins, and
    // a TIPO_DEVOLUCAO outside the four codes shows as null.
    Q_Comissao.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT I.SEQUENCIAL_ITEM_PEDIDO, M.CODIGO_MATERIAL || ' - ' || M.DESCRICAO PRODUTO,\n"
        "       I.QUANTIDADE_DEVOLVIDA, I.DESCONTO, NVL(I.QUANTIDADE_DEVOLVIDA, 0) * I.DESCONTO TOTAL_DESCONTO,\n"
        "       MD.DESCRICAO MOTIVO,\n"
        "       NVL((SELECT SUM(C.VALOR) FROM ZELVA_FIN.CONTA_CORRENTE_AGENTE C\n"
        "             WHERE C.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
        "               AND NVL((SELECT E.OPERACAO FROM ZELVA_FIN.ESPECIE_COMISSAO E\n"
        "                         WHERE E.ID_ESPECIE_COMISSAO = C.ID_ESPECIE_COMISSAO), 'D') = 'D'), 0) DESCONTO_COMISSAO,\n"
        "       DECODE(I.TIPO_DEVOLUCAO, 'D', 'Devolução', 'B', 'Bonificação', 'Q', 'Quebra de Peso', 'R', 'Refaturamento')\n"
        "         TIPO_DEVOLUCAO\n"
        "  FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_MAT.MATERIAL M, ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA MD\n"
        " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
        "   AND NVL(I.DESCONTO, 0) <> 0\n"
        "   AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL\n"
        "   AND MD.ID_MOTIVO_DEVOLUCAO_VENDA(+) = I.ID_MOTIVO_DEVOLUCAO_VENDA\n"
        " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"));
    // The order's totals over all its rows, on every row: the base and the
    // commission credited, and what was taken back.
    Q_ContaCorrente.Owner = this;
    // Repeating the totals on each row lets the three labels under the grid read them from
    // whichever row is current, without a query of their own. Credits and take-backs are not
    // netted: rows of type 'C' with VALOR 100 and 50 and one of type 'D' with 30 give
    // VALOR_COMISSAO 150 and EXTORNO_COMISSAO 30.
    Q_ContaCorrente.SQL.SetText(QStringLiteral(
        "/*PRG# 3454*/ SELECT C.ID_CONTA_CORRENTE_AGENTE, C.DATA_LANCAMENTO, C.TIPO, C.HISTORICO, C.VALOR_BASE, C.VALOR,\n"
        "       (SELECT NVL(SUM(X.VALOR_BASE), 0) FROM ZELVA_FIN.CONTA_CORRENTE_AGENTE X\n"
        "         WHERE X.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND X.TIPO <> 'D') VALOR_PEDIDO,\n"
        "       (SELECT NVL(SUM(X.VALOR), 0) FROM ZELVA_FIN.CONTA_CORRENTE_AGENTE X\n"
        "         WHERE X.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND X.TIPO <> 'D') VALOR_COMISSAO,\n"
        "       (SELECT NVL(SUM(X.VALOR), 0) FROM ZELVA_FIN.CONTA_CORRENTE_AGENTE X\n"
        "         WHERE X.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND X.TIPO = 'D') EXTORNO_COMISSAO\n"
        "  FROM ZELVA_FIN.CONTA_CORRENTE_AGENTE C\n"
        " WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido AND C.TIPO IN ('D', 'C')\n"
        " ORDER BY C.DATA_LANCAMENTO, C.ID_CONTA_CORRENTE_AGENTE"));
    for (const char* campo : {"DESCONTO", "TOTAL_DESCONTO", "DESCONTO_COMISSAO"})
        Q_Comissao.SetDisplayFormat(QString::fromLatin1(campo), kFormatoValor);
    for (const char* campo : {"VALOR_BASE", "VALOR", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"})
        Q_ContaCorrente.SetDisplayFormat(QString::fromLatin1(campo), kFormatoValor);

    DBTextPedido = campoDetalhe(this, "DBTextPedido", DS_Detalhes, "SEQUENCIAL_PEDIDO");
    DBTextNotaSaida = campoDetalhe(this, "DBTextNotaSaida", DS_Detalhes, "NOTA_SAIDA");
    DBTextTitulo = campoDetalhe(this, "DBTextTitulo", DS_Detalhes, "NUMERO_TITULO");
    DBTextAgente = campoDetalhe(this, "DBTextAgente", DS_Detalhes, "AGENTE");
    auto* cabecalho = new QFormLayout;
    cabecalho->setContentsMargins(8, 6, 8, 6);
    cabecalho->setHorizontalSpacing(12);
    cabecalho->addRow(QStringLiteral("Pedido"), DBTextPedido);
    cabecalho->addRow(QStringLiteral("Nota Fiscal"), DBTextNotaSaida);
    cabecalho->addRow(QStringLiteral("Título"), DBTextTitulo);
    cabecalho->addRow(QStringLiteral("Agente"), DBTextAgente);
    // QLayout itself has no addLayout, hence the cast. It is unchecked and relies on the base form
    // having installed a QVBoxLayout. Adding the header before PageControl1 puts it above the
    // tabs.
    static_cast<QVBoxLayout*>(layout())->addLayout(cabecalho);

    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabInstrucoes->setObjectName(QStringLiteral("TabInstrucoes"));
    TabItensDevolvidos->setObjectName(QStringLiteral("TabItensDevolvidos"));
    TabContaCorrente->setObjectName(QStringLiteral("TabContaCorrente"));
    PageControl1->addTab(TabInstrucoes, QStringLiteral("Instruções"));
    PageControl1->addTab(TabItensDevolvidos, QStringLiteral("Itens Devolvidos"));
    PageControl1->addTab(TabContaCorrente, QStringLiteral("Conta Corrente"));
    layout()->addWidget(PageControl1);
    cxGridInstrucao = CriaGradeConsulta(*TabInstrucoes, Q_Instrucao, "cxGridInstrucao",
                                        {{"DATA_INSTRUCAO", "Data", 80},
                                         {"USERNAME", "Usuário", 90},
                                         {"DESCRICAO", "Descrição", 200},
                                         {"COMPLEMENTO", "Complemento", 120},
                                         {"OBSERVACAO", "Observação", 300}});
    cxGridComissao = CriaGradeConsulta(*TabItensDevolvidos, Q_Comissao, "cxGridComissao",
                                       {{"PRODUTO", "Produto", 220},
                                        {"QUANTIDADE_DEVOLVIDA", "Qtd Devolvida", 90},
                                        {"DESCONTO", "Desconto", 80},
                                        {"TOTAL_DESCONTO", "Total Desconto", 100},
                                        {"MOTIVO", "Motivo", 160},
                                        {"DESCONTO_COMISSAO", "Desc. Comissão", 100},
                                        {"TIPO_DEVOLUCAO", "Tipo", 100}});
    cxGridContaCorrente = CriaGradeConsulta(*TabContaCorrente, Q_ContaCorrente, "cxGridContaCorrente",
                                            {{"DATA_LANCAMENTO", "Data", 80},
                                             {"TIPO", "Tipo", 40},
                                             {"HISTORICO", "Histórico", 300},
                                             {"VALOR_BASE", "Valor Base", 100},
                                             {"VALOR", "Valor", 100}});
    DBTextValorPedido = campoDetalhe(TabContaCorrente, "DBTextValorPedido", DS_ContaCorrente, "VALOR_PEDIDO");
    DBTextValorComissao = campoDetalhe(TabContaCorrente, "DBTextValorComissao", DS_ContaCorrente, "VALOR_COMISSAO");
    DBTextExtornoComissao = campoDetalhe(TabContaCorrente, "DBTextExtornoComissao", DS_ContaCorrente, "EXTORNO_COMISSAO");
    auto* totais = new QHBoxLayout;
    // These captions need fromUtf8 because of their accents, unlike the ASCII object names.
    for (const auto& [caption, valor] : {std::pair{"Total Valor Base", DBTextValorPedido}, std::pair{"Comissão", DBTextValorComissao},
                                         std::pair{"Extorno Comissão", DBTextExtornoComissao}}) {
        totais->addWidget(new QLabel(QString::fromUtf8(caption), TabContaCorrente));
        totais->addWidget(valor);
        totais->addSpacing(16);
    }
    totais->addStretch();
    // This constructor gives the tab no layout itself, so the line counts on CriaGradeConsulta
    // having put a QVBoxLayout there and must stay after that call. The totals then come below the
    // grid.
    static_cast<QVBoxLayout*>(TabContaCorrente->layout())->addLayout(totais);

    ConnectHandler(b_detalhe, &QToolButton::clicked, this, [this] { b_detalheClick(); });
    ConnectHandler(TtuloReceber1, &QAction::triggered, this, [this] { b_detalheClick(); });
    ConnectHandler(b_imprime, &QToolButton::clicked, this, [this] { b_imprimeClick(); });
}

// The parent goes first, so a dialog opened by one approval screen reads that very instance and
// not the global one. Without such a parent the global pointer is returned, which may be null;
// both callers test for it.
TF_AprovacaoTituloPagar* TF_AprovacaoTituloPagarDetalhe::aprovacao() const
{
    if (auto* dono = qobject_cast<TF_AprovacaoTituloPagar*>(parentWidget()))
        return dono;
    return F_AprovacaoTituloPagar;
}

void TF_AprovacaoTituloPagarDetalhe::FormShow()
{
    TF_Consult_Form::FormShow();
    QVariant titulo = sequencial_titulo_receber;
    // With no approval screen, a closed list or an empty one, the title stays null. A comparison
    // with null matches nothing in SQL, so the dialog then opens with empty queries instead of
    // failing on a missing row.
    if (!titulo_historico) {
        TF_AprovacaoTituloPagar* tela = aprovacao();
        titulo = tela && tela->Q_Titulo.Active() && !tela->Q_Titulo.IsEmpty()
                     ? tela->Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()
                     : QVariant();
    }
    Q_Detalhes.Close();
    Q_Detalhes.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetValue(titulo);
    Q_Detalhes.Open();
    // Needs Q_Detalhes open, since the order normally comes from its row. With titulo_historico
    // the caller's order wins for the items and the current account, while the header labels go on
    // showing what Q_Detalhes found for the title.
    const QVariant pedido =
        titulo_historico ? QVariant(sequencial_pedido) : Q_Detalhes.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    Q_Instrucao.Close();
    // Both branches give the same title, as Q_Detalhes selects by it. The fallback matters when
    // that query finds no row: the instructions are still looked up by the title asked for.
    Q_Instrucao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .SetValue(Q_Detalhes.IsEmpty() ? titulo : Q_Detalhes.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    Q_Instrucao.Open();
    for (TQuery* q : {&Q_Comissao, &Q_ContaCorrente}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
        q->Open();
    }
    PageControl1->setCurrentWidget(TabInstrucoes);
    // With titulo_historico the dialog was opened from the order entry, the very place this button
    // leads to.
    b_imprime->setEnabled(!titulo_historico);
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick()
{
    // On the approval road the screen opens the title itself, and without a screen the click does
    // nothing. Otherwise the caller's title is shown for the current company.
    if (!titulo_historico) {
        if (TF_AprovacaoTituloPagar* tela = aprovacao())
            tela->ChamaTelaTituloReceber();
        return;
    }
    MostraTituloReceberConsulta(PegaEmpresa(), sequencial_titulo_receber, this);
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick()
{
    // The order is read from Q_Detalhes and not from sequencial_pedido, which is only filled by a
    // caller that sets titulo_historico, and then the button is disabled.
    if (Q_Detalhes.Active() && !Q_Detalhes.IsEmpty())
        MostraPedidoDevolucao(Q_Detalhes.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
}

}  // namespace zelva

ZELVA_SCREEN(TF_AprovacaoTituloPagarDetalhe,
             {.caption = "Detalhes da Devolução",
              .openedBy = "a porta Detalhes Instrução da aprovação financeira e o botão Devolução da digitação do pedido"},
             [] {
                 // As the order entry opens it: demo title 4001 of order 9361.
                 auto dialogo = std::make_unique<zelva::TF_AprovacaoTituloPagarDetalhe>();
                 // The three fields have to be set before FormShow, which copies them into the
                 // query parameters: 4001 goes to the details and the instructions, 9361 to the
                 // items and the current account. The flag also spares the demo an open approval
                 // screen.
                 dialogo->titulo_historico = true;
                 dialogo->sequencial_titulo_receber = 4001;
                 dialogo->sequencial_pedido = 9361;
                 dialogo->FormShow();
                 return dialogo;
             })
