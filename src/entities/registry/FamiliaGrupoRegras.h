#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace zelva {

class TQuery;

// What the roles' family-and-group dialogs share, each over a table of its
// own: the names beside the codes, the group search held back until there
// is a family, and the save that tells a pair the role has already.

// The family's name; null for no code or no such family.
[[nodiscard]] QVariant NomeFamilia(const QVariant& familia);
// The name of the group within the family; null when the family has no
// such group.
[[nodiscard]] QVariant NomeGrupo(const QVariant& grupo, const QVariant& familia);
// Without a family, tells so and puts the focus on its edit.
[[nodiscard]] bool FamiliaParaPesquisarGrupo(QWidget& edtFamilia, const QString& familia);
// Writes the dialog's cached row. A write refused by the role's unique
// constraint tells `duplicado`; any other refusal tells `outroErro`, or the
// server's own text when it is empty. Either ends in a silent abort.
void GravaFamiliaGrupo(TQuery& linha, const QString& restricao, const QString& duplicado,
                       const QString& outroErro = QString());

}  // namespace zelva
