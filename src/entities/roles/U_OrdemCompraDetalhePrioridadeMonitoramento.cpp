/*
 * Asks for the rural property, the priority and an observation of a monitoring request, and
 * records whether the user confirmed. The properties offered are those listed in ZELVA.CLAUSULA_IN
 * under key 26, so the caller has to fill that list before FormShow and may empty it afterwards.
 * Once the dialog closes, vConfirmaSolicitacao tells whether the request was confirmed, and
 * Prioridade and Observacao give its values. PrioridadeDemonstracao goes through this sequence for
 * an existing request.
 */
#include "entities/roles/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kPrioridadeMonitoramento{
    .name = "F_OrdemCompraDetalhePrioridadeMonitoramento",
    .caption = "Prioridade Solicitação Monitoramento",
    .datasets = {{.name = "Q_Propriedade",
                  .sql = "SELECT /*PRG#3398*/ P.ID_PROPRIEDADE_RURAL, P.DESCRICAO \"Descrição\", P.CEP \"Cep\",\n"
                         "       P.ENDERECO || ' ' || P.NUMERO \"Endereço\", P.TELEFONE \"Telefone\"\n"
                         "  FROM ZELVA_PEC.PROPRIEDADE_RURAL P\n"
                         " WHERE P.ID_PROPRIEDADE_RURAL IN (SELECT C.NUMERO FROM ZELVA.CLAUSULA_IN C WHERE C.CHAVE = 26)\n"
                         " ORDER BY P.DESCRICAO"}},
    .dataSources = {{.name = "DS_Propriedade", .dataset = "Q_Propriedade"}},
    .controls = {{.name = "pnlDados", .kind = Kind::Panel, .row = 0},
                 {.name = "pnlPropriedade", .kind = Kind::Panel, .parent = "pnlDados", .row = 0, .flat = true},
                 {.name = "lcbPropriedade", .kind = Kind::LookupComboBox, .parent = "pnlPropriedade", .row = 0,
                  .caption = "Propriedade Rural"},
                 {.name = "rgPrioridade", .kind = Kind::RadioGroup, .parent = "pnlDados", .row = 1,
                  .caption = "Prioridade da Consulta", .items = "Normal;Urgente", .values = "0;1"},
                 {.kind = Kind::Label, .parent = "pnlDados", .row = 2, .caption = "Observação"},
                 {.name = "pnlObservacao", .kind = Kind::Panel, .parent = "pnlDados", .row = 3, .flat = true}},
};
// clang-format on

}  // namespace

// The button and the memo are created in the initialiser list because the form declaration does
// not hold them. SetPrioridade comes after Build, which creates the radio group it uses.
TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* parent)
    : TF_Single_Form5(parent),
      btnSolicitar(criaBotao(ToolBar1, "btnSolicitar", QStringLiteral("&Solicitar"), QStringLiteral("Solicitar"),
                             QSize(65, 26), B_Sair)),
      mmObservacao(new QPlainTextEdit(this))
{
    forms::FormBuilder(kPrioridadeMonitoramento)
        .Build(*this, {ZELVA_MEMBER(Q_Propriedade), ZELVA_MEMBER(DS_Propriedade), ZELVA_MEMBER(pnlDados),
                       ZELVA_MEMBER(pnlPropriedade), ZELVA_MEMBER(lcbPropriedade), ZELVA_MEMBER(rgPrioridade),
                       ZELVA_MEMBER(pnlObservacao)});
    // The observation is free text of the request, no column's: a plain memo.
    if (!pnlObservacao->layout())
        new QVBoxLayout(pnlObservacao);
    // Zero margins let the memo fill the panel, whether its layout was there already or has just
    // been made.
    pnlObservacao->layout()->setContentsMargins(0, 0, 0, 0);
    pnlObservacao->layout()->addWidget(mmObservacao);
    B_Sair->setText(QStringLiteral("&Cancelar"));
    B_Sair->setToolTip(QStringLiteral("Cancelar"));
    lcbPropriedade->SetListSource(&DS_Propriedade);
    lcbPropriedade->SetKeyField(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    // The list field must match the quoted column alias in Q_Propriedade, accents and capitals
    // included.
    lcbPropriedade->SetListField(QStringLiteral("Descrição"));
    ConnectHandler(btnSolicitar, &QToolButton::clicked, this, [this] { btnSolicitarClick(); });
    setDesignSize(QSize(430, 300));
    // Normal is chosen at construction. FormShow below clears the observation but sets no priority
    // of its own.
    SetPrioridade(0);
}

QString TF_OrdemCompraDetalhePrioridadeMonitoramento::Prioridade() const
{
    // Item 1 is "Urgente" in the declaration and gives "1". Any other index, including that of a
    // group with nothing chosen, gives "0".
    return rgPrioridade->ItemIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::SetPrioridade(int item)
{
    // An index for which the group returns no button leaves the choice as it was.
    if (QAbstractButton* b = rgPrioridade->Button(item))
        b->setChecked(true);
}

// Returns the text untrimmed, line breaks included. It has to be read before the next FormShow,
// which clears the memo.
QString TF_OrdemCompraDetalhePrioridadeMonitoramento::Observacao() const { return mmObservacao->toPlainText(); }

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow()
{
    TF_Single_Form5::FormShow();
    // Reset on showing, so that a dialog shown again does not report an earlier confirmation.
    vConfirmaSolicitacao = false;
    OrganizaBotoesBarra(ToolBar1);
    mmObservacao->clear();
    Q_Propriedade.Close();
    Q_Propriedade.Open();
    // The first property by description is preselected, and the panel appears when there is a real
    // choice. With one property it is chosen and the panel stays hidden; with three the panel
    // shows and the first is selected; with none nothing is selected and the panel is hidden.
    if (!Q_Propriedade.IsEmpty())
        lcbPropriedade->setCurrentIndex(0);
    pnlPropriedade->setVisible(Q_Propriedade.RecordCount() > 1);
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick()
{
    // Set before close, so the flag is in place when the caller gets control back.
    vConfirmaSolicitacao = true;
    close();
}

// The dialog as a purchase order opens it for the property of a request,
// listed under key 26 while the dialog reads the list.
namespace {

std::unique_ptr<QDialog> PrioridadeDemonstracao(double solicitacao)
{
    const QVariant propriedade =
        PegaValorCampo(QStringLiteral("ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO"), QStringLiteral("ID_PROPRIEDADE_RURAL"),
                       QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"), QString(), solicitacao);
    // The 'f' format with no decimals prints the code in full: 1234567 would otherwise come out as
    // 1.23457e+06.
    if (propriedade.isNull() || !propriedade.isValid())
        throw Exception(QStringLiteral("Solicitação de monitoramento ") + QString::number(solicitacao, 'f', 0)
                        + QStringLiteral(" não encontrada"));
    // The property must be under key 26 before FormShow opens Q_Propriedade, and the row is
    // removed once the list has been read.
    TQuery lista;
    lista.SQL.Add(QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (26, :NUMERO)"));
    lista.ParamByName(QStringLiteral("NUMERO")).SetValue(propriedade);
    lista.ExecSQL();
    auto d = std::make_unique<TF_OrdemCompraDetalhePrioridadeMonitoramento>();
    d->FormShow();
    // Without Clear the DELETE would be appended to the INSERT text. The DELETE takes all rows
    // under key 26.
    lista.SQL.Clear();
    lista.SQL.Add(QStringLiteral("DELETE FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 26"));
    lista.ExecSQL();
    return d;
}

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_OrdemCompraDetalhePrioridadeMonitoramento,
             {.caption = "Prioridade Solicitação Monitoramento",
              .openedBy = "o botão de monitoramento da propriedade rural, para uma nova solicitação",
              .record = "o código de uma solicitação de monitoramento, cuja propriedade a tela lista; sem ele, 2"},
             [](const QString& registro) {
                 return zelva::PrioridadeDemonstracao(registro.isEmpty() ? 2 : registro.toDouble());
             })
