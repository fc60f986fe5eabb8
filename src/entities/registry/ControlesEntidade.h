#pragma once

#include <initializer_list>

#include <QString>

#include "platform/database/DataSource.h"

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace zelva {

// A data-aware control of the registry's forms, named and bound to its
// field in one step.
template <typename Controle>
Controle* criaCampo(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* c = new Controle(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataSource(source);
    c->SetDataField(QString::fromLatin1(field));
    return c;
}

class TDBCheckBox;

QLabel* criaRotulo(QWidget* parent, const char* name, const QString& text);
// The "..." button beside a code that opens its search.
QToolButton* criaBotaoPesquisa(QWidget* parent, const char* name, const QString& hint);
// A check box on a 1/0 column.
TDBCheckBox* criaMarca(QWidget* parent, const char* name, TDataSource* source, const char* field, const QString& text);
// The widgets side by side, stretched at the end unless told otherwise.
QHBoxLayout* criaLinha(std::initializer_list<QWidget*> widgets, bool estica = true);

}  // namespace zelva
