#pragma once

#include <QString>

class QWidget;

namespace zelva {

// The caption a control shows under, as a user reads the screen, without
// accelerator marks or a closing colon: the name it was given for those who
// cannot see the screen (a control with no label of its own); else the text
// of a check box or the title of a group box it is; else a label that names
// it as its buddy; else, in its layout, its row's label (a form layout), the
// label just before it (a row or column of controls) or left of or above it
// (a grid), looking out from the innermost layout that holds it; else,
// placed by hand, the nearest label on its line to its left. A label that
// shows a field's value is no caption. Empty when none.
[[nodiscard]] QString captionOf(const QWidget* control);

}  // namespace zelva
