#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

#include "platform/ui/DataControl.h"

namespace zelva {

// The component pack's check group with its "cvfIndices" value: the
// indexes (0-based) of the checked items, ascending, joined by ';'
// ("1;3;5"); empty (null) with none checked. Other modules read the column
// in that form.
[[nodiscard]] QString IndicesMarcados(const QList<int>& indices);
// The indexes such a value names, ascending; what is no index of the
// items (0 to count - 1) is left out.
[[nodiscard]] QList<int> LeIndicesMarcados(const QString& valor, int count);

// The data-aware check group: a check box per item of Items, in a row,
// showing and writing the field in the "cvfIndices" form.
class TDBCheckGroup : public QGroupBox, public TDataControl {
    Q_OBJECT
public:
    explicit TDBCheckGroup(QWidget* parent = nullptr);

    [[nodiscard]] const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);
    [[nodiscard]] QAbstractButton* Button(int index) const { return m_buttons.button(index); }
    [[nodiscard]] QList<int> Checked() const;

    [[nodiscard]] bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool readOnly) override { m_readOnly = readOnly; }

protected:
    void showField(const TField* field) override;
    void writeField(TField& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_items;
    QButtonGroup m_buttons;
    bool m_readOnly = false;
};

}  // namespace zelva
