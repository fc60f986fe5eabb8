#pragma once

#include <QString>

class QWidget;

namespace zelva {

// Per-user choices of a screen's check boxes, kept in
// ZELVA.PREFERENCIA_USUARIO under a key of the caller's (usually the form's
// name) as an ini text: a section per check box, named as the box, with
// "Checked" = "True" or "False". Both act on every check box at any depth
// under the box, on the alias "Data_Base".
void GravaPreferenciaUsuario(const QString& Chave, QWidget* Grupo);
// A key without a row leaves the boxes as they are. The text is also left
// in the system temporary folder as <key>.INI, overwritten at each load.
void CarregaPreferenciaUsuario(const QString& Chave, QWidget* Grupo);

// The ini text of the check boxes, and its reading back: a value that is no
// Boolean leaves the box as it is.
[[nodiscard]] QByteArray GravaEstadoCheckBoxes(const QWidget* Grupo);
void LeEstadoCheckBoxes(const QByteArray& Ini, QWidget* Grupo);

}  // namespace zelva
