// The header editor's side of a customer return's items: "Modifica" opens
// the returned item's dialog by its name on the editor's own list, and a
// changed item refreshes the note from its return.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "frame/DatabaseRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaItensDevolucao.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva {

// The popup menu and the grid share one action, so both ways in end in
// b_modifica_item_devolucaoClick.
void TF_NotasEntradaDetalhe::criaMenuDevolucao()
{
    PopupMenuDevolucao = new QMenu(DBGrid_Devolucao);
    ModificaDevolucao =
        criaItemMenu(PopupMenuDevolucao, nullptr, "ModificaDevolucao", QStringLiteral("&Modifica"), atalhosEnter());
    connect(ModificaDevolucao, &QAction::triggered, this, [this] { b_modifica_item_devolucaoClick(); });
    DBGrid_Devolucao->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_Devolucao, &QWidget::customContextMenuRequested, PopupMenuDevolucao,
            [this](const QPoint& p) { PopupMenuDevolucao->popup(DBGrid_Devolucao->mapToGlobal(p)); });
    // By default Qt fires a shortcut across the whole window; this context limits the action's
    // keys to the grid and its children.
    ModificaDevolucao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid_Devolucao->addAction(ModificaDevolucao);
    // The payables' approval only looks at the note: its return items are
    // not changed from there.
    Q_Item_Devolucao.AfterOpen = [this](TQuery& itens) {
        // Worked out again at each opening of the list. Button and action switch together because
        // the handler tests only the button.
        const bool livre = !itens.IsEmpty() && !aprovacao();
        b_modifica_item_devolucao->setEnabled(livre);
        ModificaDevolucao->setEnabled(livre);
    };
}

void TF_NotasEntradaDetalhe::b_modifica_item_devolucaoClick()
{
    if (!b_modifica_item_devolucao->isEnabled() || !Q_Item_Devolucao.Active() || Q_Item_Devolucao.IsEmpty())
        return;
    {
        // The inner block destroys the dialog before the note is refreshed. The cast is to a
        // reference, so a registered dialog of another type raises std::bad_cast instead of giving
        // a null pointer.
        const std::unique_ptr<QDialog> dialogo =
            ScreenRegistry::instance().build(QStringLiteral("TF_NotasEntradaDetalheItemDevolucao"));
        dynamic_cast<TDetailGridForm&>(*dialogo).AlteraRegistro(Q_Item_Devolucao);
    }
    CalculaValores();
}

void TF_NotasEntradaDetalhe::CalculaValores()
{
    TQuery& notas = Notas.Q_Nota_Entrada;
    const RefrescoDevolucao refresco{
        .gravaCabecalho = [this] { Grava(); },
        .reabreCabecalho =
            [&notas](const QVariant& sequencial) {
                // Reopening loses the cursor's place, so the note is looked up again by its own
                // key.
                notas.Close();
                notas.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
                notas.Open();
                (void)notas.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {sequencial});
            },
        .reabreTributacao =
            [this] {
                // The parameters are read from the header when the callback runs, so they belong
                // to the row it stands on at that moment.
                ReabreTributacao();
                ReabreQuery(Q_Outra_Tributacao,
                            {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value()},
                             {QStringLiteral("FRETE"), cabecalho("EH_FRETE").AsInteger()},
                             {QStringLiteral("CODIGO_PAIS"), codigoPaisEmpresa()}});
            },
    };
    // The qualifier is needed: unqualified, the name would find this member, which takes no
    // arguments.
    zelva::CalculaValores(notas, refresco);
}

}  // namespace zelva
