#include "entities/registry/ControlesEntidade.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/ui/DataChoices.h"

namespace zelva {

QLabel* criaRotulo(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QToolButton* criaBotaoPesquisa(QWidget* parent, const char* name, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(hint);
    return b;
}

TDBCheckBox* criaMarca(QWidget* parent, const char* name, TDataSource* source, const char* field, const QString& text)
{
    auto* c = criaCampo<TDBCheckBox>(parent, name, source, field);
    c->setText(text);
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
}

QHBoxLayout* criaLinha(std::initializer_list<QWidget*> widgets, bool estica)
{
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    for (QWidget* w : widgets)
        h->addWidget(w);
    if (estica)
        h->addStretch(1);
    return h;
}

}  // namespace zelva
