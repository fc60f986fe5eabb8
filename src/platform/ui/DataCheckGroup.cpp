/*
 * Keeps a row of check boxes in step with a field that stores the checked indexes as text. The
 * buttons' ids are the item indexes: showField parses the text and sets the marks, and writeField
 * joins the checked ids again. Only a user's click emits idClicked, so marks set while showing the
 * field are not taken for an edit.
 */
#include "platform/ui/DataCheckGroup.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>

#include "platform/database/Query.h"
#include "platform/ui/ChoiceButtons.h"

namespace zelva {

// Sorted as numbers before they become text: 10 and 2 give "2;10".
QString IndicesMarcados(const QList<int>& indices)
{
    QList<int> ordenados = indices;
    std::sort(ordenados.begin(), ordenados.end());
    QStringList partes;
    for (int i : ordenados)
        partes << QString::number(i);
    return partes.join(u';');
}

// With a count of 5, "3; 1;x;1;9" gives 1 and 3: "x" is no number, the second 1 is a duplicate and
// 9 is out of range.
QList<int> LeIndicesMarcados(const QString& valor, int count)
{
    QList<int> indices;
    for (const QString& parte : valor.split(u';', Qt::SkipEmptyParts)) {
        bool numero = false;
        const int i = parte.trimmed().toInt(&numero);
        if (numero && i >= 0 && i < count && !indices.contains(i))
            indices << i;
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

TDBCheckGroup::TDBCheckGroup(QWidget* parent) : QGroupBox(parent), TDataControl(this)
{
    m_buttons.setExclusive(false);
    // makeChoiceButtons adds to the owner's layout, so one must exist before SetItems runs.
    new QHBoxLayout(this);
    connect(&m_buttons, &QButtonGroup::idClicked, this, [this] { userChanged(); });
}

void TDBCheckGroup::SetItems(const QStringList& items)
{
    m_items = items;
    makeChoiceButtons<QCheckBox>(m_buttons, *this, items);
    // The new boxes start unchecked, so the field has to be shown again.
    showField(Field());
}

QList<int> TDBCheckGroup::Checked() const
{
    QList<int> indices;
    for (int i = 0; i < m_items.size(); ++i)
        if (m_buttons.button(i)->isChecked())
            indices << i;
    return indices;
}

void TDBCheckGroup::showField(const TField* field)
{
    const QList<int> marcados =
        field && !field->IsNull() ? LeIndicesMarcados(field->AsString(), int(m_items.size())) : QList<int>();
    for (int i = 0; i < m_items.size(); ++i)
        m_buttons.button(i)->setChecked(marcados.contains(i));
}

void TDBCheckGroup::writeField(TField& field) { field.SetAsString(IndicesMarcados(Checked())); }

// The focus sits on the boxes: the group is left when it goes to a control
// outside it.
bool TDBCheckGroup::eventFilter(QObject* watched, QEvent* event)
{
    // When this event arrives the application already names the new focus widget; null means none
    // has the focus, which counts as leaving.
    if (event->type() == QEvent::FocusOut) {
        QWidget* next = QApplication::focusWidget();
        if (!next || !isAncestorOf(next))
            exited(*static_cast<QFocusEvent*>(event));
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace zelva
