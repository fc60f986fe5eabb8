/*
 * Configures the shared TDetailGridForm with this editor's button size, hints and shortcuts, and
 * adapts its delete, save and show steps.
 */
#include "frame/forms/C_DetailGrid2.h"

namespace zelva {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent)
    : TDetailGridForm(parent, "F_DetailGrid2",
                      {QSize(67, 26), QStringLiteral("Grava e insere um novo registro"),
                       QStringLiteral("Grava e fecha a tela"), QStringLiteral("Fechar a tela"),
                       atalhosEnter(Qt::AltModifier), false, false, false}),
      siLang_F_DetailGrid2(QStringLiteral("siLang_F_DetailGrid2"))
{
    addTexts(siLang_F_DetailGrid2);
    FormCreate();
}

void TF_DetailGrid2::FormCreate()
{
    TDetailGridForm::FormCreate();
    SavedObjectsCount = 0;
}

// Asks each time; mrNone is only the starting Retorno, which the user's answer replaces.
void TF_DetailGrid2::ExcluiRegistro(TQuery& MTable) { excluiComPergunta(MTable, true, mrNone); }

void TF_DetailGrid2::Novo() { TDetailGridForm::Novo(); }

void TF_DetailGrid2::Grava()
{
    if (!MainTable)
        return;
    // Must come before the save: the exit handler of the edit still in focus may change the row
    // about to be written.
    ExecutaOnExit();
    TDetailGridForm::Grava();
}

void TF_DetailGrid2::FormShow()
{
    try {
        TDetailGridForm::FormShow();
    } catch (...) {
        // A control that cannot take the focus now leaves it where it is.
    }
}

}  // namespace zelva
