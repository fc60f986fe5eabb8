/*
 * Creates the small pieces the registry's forms are put together from: labels, check boxes, tab
 * pages, list buttons and the layouts that hold them. Widgets are created with a parent and given
 * an object name; the layouts come back without one, so the caller must install them in a widget
 * or another layout, which then takes them over. Object names pass through fromLatin1, so they
 * should stay plain ASCII.
 */
#include <QFormLayout>
#include "entities/registry/ControlesEntidade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/DataChoices.h"
#include "platform/ui/Grid.h"

namespace zelva {

QLabel* criaRotulo(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

TDBCheckBox* criaMarca(QWidget* parent, const char* name, TDataSource* source, const char* field, const QString& text)
{
    // The values are set before the box is bound: a list already open shows
    // its row at once, and must compare it with these, not the defaults.
    auto* c = new TDBCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(text);
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->SetDataSource(source);
    c->SetDataField(QString::fromLatin1(field));
    return c;
}

QFormLayout* criaCampos()
{
    auto* campos = new QFormLayout;
    campos->setContentsMargins(12, 10, 12, 10);
    campos->setHorizontalSpacing(10);
    return campos;
}

QHBoxLayout* criaLinha(std::initializer_list<QWidget*> widgets, bool estica)
{
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    for (QWidget* w : widgets)
        h->addWidget(w);
    // The stretch takes the spare width, so the widgets keep together at the start; with estica
    // false they share it.
    if (estica)
        h->addStretch(1);
    return h;
}

QWidget* criaPagina(QTabWidget* abas, const char* name, const QString& caption)
{
    auto* p = new QWidget(abas);
    p->setObjectName(QString::fromLatin1(name));
    abas->addTab(p, caption);
    return p;
}

QToolButton* criaBotaoLista(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(80);
    return b;
}

QHBoxLayout* criaListaComBotoes(QWidget* lista, std::initializer_list<QWidget*> botoes)
{
    auto* h = new QHBoxLayout;
    // The list has stretch 1 and the button column 0, so extra width goes to the list alone.
    h->addWidget(lista, 1);
    auto* v = new QVBoxLayout;
    for (QWidget* b : botoes)
        v->addWidget(b);
    v->addStretch(1);
    h->addLayout(v);
    return h;
}

}  // namespace zelva
