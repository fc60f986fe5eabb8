#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "payables/SessaoPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace zelva::test {

// The title list on the demo titles as DEMO sees them on 17/12/2026, with
// the dialogs answered by the test.
class SessaoTitulosPagar : public SessaoPagar {
protected:
    void SetUp() override
    {
        SessaoPagar::SetUp();
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        lista.reset();
        SessaoPagar::TearDown();
    }

    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// The list shown, and the title editor it opens the way the user opens it:
// the title found among the open, settled and overdue ones.
class EditorTitulosPagar : public SessaoTitulosPagar {
protected:
    void SetUp() override
    {
        SessaoTitulosPagar::SetUp();
        lista->show();
        lista->FormShow();
    }

    TF_Titulo_Pagar_Detalhe& editor() { return *lista->F_Titulo_Pagar_Detalhe; }
    void vaiPara(int chave)
    {
        lista->CheckBox2->setChecked(true);
        lista->CheckBox3->setChecked(true);
        lista->B_PesquisaClick();
        ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {chave}));
    }
};

// Types into a box of a screen the way the user does: its window active,
// the box focused and its text selected.
inline void digita(QLineEdit* caixa, const QString& texto)
{
    if (!caixa->window()->isActiveWindow())
        QApplication::setActiveWindow(caixa->window());
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClicks(caixa, texto);
}

}  // namespace zelva::test
