#pragma once

#include <QString>

#include "platform/database/DataSource.h"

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

}  // namespace zelva
