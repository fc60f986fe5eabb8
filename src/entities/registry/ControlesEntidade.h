#pragma once

#include <initializer_list>
#include <tuple>

#include <QString>

#include "platform/database/DataSource.h"

class QHBoxLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

class QFormLayout;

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
class TDBGrid;

QLabel* criaRotulo(QWidget* parent, const char* name, const QString& text);
// The captions and fields of a dialog, one row each, the captions clear of
// their fields.
QFormLayout* criaCampos();
// A check box on a 1/0 column.
TDBCheckBox* criaMarca(QWidget* parent, const char* name, TDataSource* source, const char* field, const QString& text);
// The widgets side by side, stretched at the end unless told otherwise.
QHBoxLayout* criaLinha(std::initializer_list<QWidget*> widgets, bool estica = true);


// The satellite lists of the role forms: a tab page, a list button and the
// list (a read-only grid, criaGrade of the grid layer) with its buttons in a
// column at its right.
QWidget* criaPagina(QTabWidget* abas, const char* name, const QString& caption);
QToolButton* criaBotaoLista(QWidget* parent, const char* name, const QString& caption);
QHBoxLayout* criaListaComBotoes(QWidget* lista, std::initializer_list<QWidget*> botoes);

}  // namespace zelva
