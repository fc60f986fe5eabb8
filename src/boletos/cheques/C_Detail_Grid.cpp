/*
 * Edits, inserts or shows a row of a dataset that the caller owns. Prepara stores a pointer to it
 * and the operation letter, the first activation after FormShow puts the dataset into the matching
 * state, and the buttons post or cancel it. The dataset has to outlive the showing, since closing
 * the dialog still uses the pointer.
 */
#include "boletos/cheques/C_Detail_Grid.h"

#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detail_Grid::TF_Detail_Grid(QWidget* parent)
    : TFilterBase(parent, "F_Detail_Grid", QSize(400, 160), "B_OK", "B_Cancela", QSize(76, 25)), B_OK(m_ok),
      B_Cancela(m_cancela)
{
    setWindowTitle(QStringLiteral("Inserir o nome"));
    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ConnectHandler(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

void TF_Detail_Grid::Prepara(TQuery& dataset, QChar operacao)
{
    MainTable = &dataset;
    operation = operacao;
}

void TF_Detail_Grid::mostra(TQuery& dataset, QChar operacao)
{
    Prepara(dataset, operacao);
    (void)ShowModal(*this);
}

void TF_Detail_Grid::NovoRegistro(TQuery& dataset) { mostra(dataset, u'N'); }
void TF_Detail_Grid::AlteraRegistro(TQuery& dataset) { mostra(dataset, u'A'); }
void TF_Detail_Grid::ConsultaRegistro(TQuery& dataset) { mostra(dataset, u'C'); }

void TF_Detail_Grid::FormShow()
{
    m_ativado = false;
    press_ok = false;
}

void TF_Detail_Grid::FormActivate()
{
    // Activation can come again while the dialog is open, when the window regains focus; without
    // this flag Edit or Insert would run a second time on a row being typed.
    if (m_ativado)
        return;
    m_ativado = true;
    press_ok = false;
    if (!MainTable) {
        reject();
        throw Exception(QStringLiteral("Procedimento inválido de ativação do formulário."));
    }
    if (operation == u'A') {
        MainTable->Edit();
    } else if (operation == u'C') {
        for (QWidget* w : findChildren<QWidget*>())
            if (w != B_OK && w->focusPolicy() != Qt::NoFocus)
                w->setEnabled(false);
        B_OK->setEnabled(true);
        return;
    } else if (operation == u'N') {
        MainTable->Insert();
    }
    if (FirstTabField)
        FirstTabField->setFocus();
}

void TF_Detail_Grid::B_OKClick()
{
    // Set before Post and kept by Cancela, so after one saved new row PressOk still answers true
    // when the dialog is then cancelled.
    press_ok = true;
    if (!MainTable) {
        close();
        return;
    }
    if (operation == u'C') {
        close();
        return;
    }
    MainTable->Post();
    if (operation == u'A') {
        close();
        return;
    }
    // A new row: the next one at once, the dialog staying open.
    MainTable->Insert();
    if (FirstTabField)
        FirstTabField->setFocus();
}

void TF_Detail_Grid::cancelaAlteracoes()
{
    // The Cancela button and FormClose both come here; the state check makes a second call do
    // nothing. After a saved new row it drops just the unsaved one that B_OKClick opened next.
    if (MainTable && MainTable->Active() && MainTable->State() != dsBrowse)
        MainTable->Cancel();
}

void TF_Detail_Grid::B_CancelaClick()
{
    cancelaAlteracoes();
    close();
}

void TF_Detail_Grid::FormClose(TCloseAction& Action)
{
    cancelaAlteracoes();
    Action = caHide;
}

void TF_Detail_Grid::FormKeyPress(QObject*, QChar& Key) { RegraEnter(this, Key, exemptMemo); }

}  // namespace zelva

ZELVA_SCREEN(TF_Detail_Grid, {.caption = "Inserir o nome", .openedBy = "TF_Impressao_Cheque_Modifica_Pevrona"},
             [] { return std::make_unique<zelva::TF_Detail_Grid>(); })
