#pragma once

// The pieces the customer form's tab sheets are built of: rows of captions
// and controls, pages, list buttons, read-only grids, descriptions and code
// edits, so that every tab reads alike.
#include <initializer_list>
#include <tuple>

#include <QGridLayout>
#include <QMenu>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ControlesEntidade.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva::abas {


// Rows of caption and controls, one below the other.
class Formulario {
public:
    explicit Formulario(QWidget* pagina) : m_pagina(pagina), m_grade(new QGridLayout)
    {
        m_grade->setHorizontalSpacing(8);
        m_grade->setVerticalSpacing(4);
    }
    void linha(QLabel* rotulo, std::initializer_list<QWidget*> controles)
    {
        m_grade->addWidget(rotulo, m_linha, 0);
        m_grade->addLayout(criaLinha(controles), m_linha++, 1);
    }
    void linha(const QString& rotulo, std::initializer_list<QWidget*> controles)
    {
        linha(new QLabel(rotulo, m_pagina), controles);
    }
    void inteira(QWidget* controle) { m_grade->addWidget(controle, m_linha++, 0, 1, 2); }
    void inteira(QLayout* controles) { m_grade->addLayout(controles, m_linha++, 0, 1, 2); }
    // Ends the rows, so that they stay at the top.
    QGridLayout* fim()
    {
        m_grade->setRowStretch(m_linha, 1);
        m_grade->setColumnStretch(1, 1);
        return m_grade;
    }

private:
    QWidget* m_pagina;
    QGridLayout* m_grade;
    int m_linha = 0;
};

inline QWidget* pagina(QTabWidget* abas, const char* name, const QString& caption)
{
    return criaPagina(abas, name, caption);
}
inline QToolButton* botaoLista(QWidget* parent, const char* name, const QString& caption)
{
    return criaBotaoLista(parent, name, caption);
}
inline TDBGrid* grade(QWidget* parent, const char* name, TDataSource* source,
                      std::initializer_list<std::tuple<const char*, const char*, int>> colunas)
{
    return criaGrade(parent, name, source, colunas);
}
// A list with its buttons in a column at its right.
inline QHBoxLayout* listaComBotoes(QWidget* lista, std::initializer_list<QWidget*> botoes)
{
    return criaListaComBotoes(lista, botoes);
}

inline TDBText* texto(QWidget* parent, const char* name, TDataSource* source, const char* field, int largura = 260)
{
    auto* t = criaCampo<TDBText>(parent, name, source, field);
    t->setMinimumWidth(largura);
    return t;
}

inline TDBEdit* codigo(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* e = criaCampo<TDBEdit>(parent, name, source, field);
    e->setMaximumWidth(80);
    return e;
}

// The pop-up menu (Adiciona, Modifica, Exclui) and the double click of a
// list: each clicks its button while that button is enabled, so the
// read-only form leaves them all without effect. The items' short cuts,
// when given, act in the list.
inline void ligaLista(TDBGrid* lista, QToolButton* adiciona, QToolButton* modifica, QToolButton* exclui,
               std::initializer_list<const char*> nomes = {"Adiciona", "Modifica", "Exclui"},
               std::initializer_list<QList<QKeySequence>> atalhos = {})
{
    auto* menu = new QMenu(lista);
    const char* const* nome = nomes.begin();
    const QList<QKeySequence>* atalho = atalhos.size() == 3 ? atalhos.begin() : nullptr;
    for (QToolButton* botao : {adiciona, modifica, exclui}) {
        const char* objeto = *nome++;
        const QList<QKeySequence> teclas = atalho ? *atalho++ : QList<QKeySequence>();
        if (!botao)
            continue;
        QAction* item = criaItemMenu(menu, nullptr, objeto, botao->text(), teclas);
        if (!teclas.isEmpty())
            lista->addAction(item);
        ConnectHandler(item, &QAction::triggered, lista, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }
    definePopupMenu(lista, menu);
    lista->OnDblClick = [modifica] {
        if (modifica && modifica->isEnabled())
            modifica->click();
    };
}

}  // namespace zelva::abas
