#pragma once

#include <vector>

#include "platform/forms/FormDeclaration.h"

class QBoxLayout;
class QWidget;
struct QMetaObject;

// The kit as the builder uses it: which class each kind of control is,
// how it is made from its entry, and how a container lays out its rows.
namespace zelva::forms {

[[nodiscard]] const QMetaObject& classOf(Kind kind);
// A control that shows a field and stands after its caption.
[[nodiscard]] bool isField(Kind kind);
[[nodiscard]] bool isDataAware(Kind kind);
[[nodiscard]] bool isButton(Kind kind);
[[nodiscard]] bool isGrid(Kind kind);
[[nodiscard]] bool isContainer(Kind kind);

// The control of the entry's kind under the parent, with its name, texts,
// items, values and size as the entry gives them; not yet bound to data
// nor laid out.
[[nodiscard]] QWidget* makeControl(const ControlDeclaration& declaration, QWidget* parent);

struct LaidControl {
    const ControlDeclaration* declaration;
    QWidget* widget;
};

// Lays the container's controls out in their rows, into the layout given
// (the form's own, which may already hold a tool bar) or a column of the
// container's own, or in the grid of the container's own when it is laid
// as one. The rows of fields under a form's tool bar keep off the window's
// edges.
void layOut(QWidget& container, const std::vector<LaidControl>& controls, QBoxLayout* into, bool grid = false);

}  // namespace zelva::forms
