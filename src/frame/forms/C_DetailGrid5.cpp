/*
 * Configures the shared TDetailGridForm for the later editor and exposes its delete and ordering
 * helpers. The texts are added before setTranslation hands the translator to the base, and
 * FormCreate runs last, on a form that is fully set up.
 */
#include "frame/forms/C_DetailGrid5.h"

#include "frame/search/C_PesquisaBase.h"
#include "platform/ui/Grid.h"

namespace zelva {

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TDetailGridForm(parent, "F_DetailGrid5",
                      {QSize(70, 26), QStringLiteral("Gravar e inserir um registro"),
                       QStringLiteral("Gravar e fechar a tela"), QStringLiteral("Fechar a janela"),
                       atalhosEnter(), true, true, true}),
      Template_Separator1(m_separator1),
      Template_Separator2(m_separator2),
      siLang_F_DetailGrid5(QStringLiteral("siLang_F_DetailGrid5"))
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    addTexts(siLang_F_DetailGrid5);
    setTranslation(&siLang_F_DetailGrid5);
    FormCreate();
}

void TF_DetailGrid5::FormCreate()
{
    TDetailGridForm::FormCreate();
    // Read after the base FormCreate, so a focus set there is the one kept; it is null when no
    // control of the form has been given the focus.
    FirstTabField = focusWidget();
}

TModalResult TF_DetailGrid5::ExcluiRegistro(TQuery& MTable, bool Pergunta, TModalResult Retorno)
{
    return excluiComPergunta(MTable, Pergunta, Retorno);
}

void TF_DetailGrid5::CliqueTitulo(TGridViewColumn& Column)
{
    TGridView* grid = Column.Grid();
    if (!grid || !grid->DataSet())
        return;
    const Ampulheta ampulheta;
    ordenaPorCampo(*grid->DataSet(), Column.BoundFieldName());
}

}  // namespace zelva
