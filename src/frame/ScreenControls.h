#pragma once

#include <QColor>
#include <QString>

class QAbstractButton;
class QWidget;

namespace zelva {

class TQuery;

// What a widget is to the control-state routines. The screens were written
// against the original's control classes; this port draws them with Qt
// widgets, and kindOf() is the one place that says which is which: the
// data-aware controls are classes of their own, the plain ones Qt's.
enum class ControlKind {
    Container,     // panels, frames, group boxes of check boxes, tab widgets: searched
    Edit,          // edits: QLineEdit, TDBEdit, TDBMaskEdit
    Memo,          // memos: QPlainTextEdit, QTextEdit, TDBMemo
    Button,        // QPushButton
    SpeedButton,   // QToolButton
    RadioGroup,    // TDBRadioGroup, a QGroupBox holding radio buttons only
    CheckBox,      // QCheckBox, TDBCheckBox
    LookupCombo,   // look-up combo boxes: TDBLookupComboBox, a plain QComboBox
    ComboBox,      // the data-aware combo box TDBComboBox
    DateEdit,      // date and time edits: the kit's (data-aware or not), TDBTimeEdit, QDateTimeEdit
    CurrencyEdit,  // currency edits: TcxDBCurrencyEdit, a plain QDoubleSpinBox
    CalcEdit,      // the calculator edit TcxDBCalcEdit
    SpinEdit,      // QSpinBox, TcxDBSpinEdit
    Grid,          // QAbstractItemView (QTableView and kin)
    Other          // anything else: left alone
};

[[nodiscard]] ControlKind kindOf(const QWidget* widget);
// A colour as the system's tables name it: "clBlue", "clRed" ... or
// "$BBGGRR" (blue, green, red); an invalid colour for any other text.
[[nodiscard]] QColor StringToColor(const QString& nome);
// The background of a control that cannot be edited, as the system paints it.
[[nodiscard]] QColor menuColour();
// The background of a control locked by its screen's rules (clBtnFace).
[[nodiscard]] QColor btnFaceColour();
// The control's background (where its text is typed).
void setBackground(QWidget* w, const QColor& colour);
// The control's background in each state, `enabled` while it is and
// `disabled` while not: enabling or disabling it then needs no new palette.
void setStateBackgrounds(QWidget* w, const QColor& enabled, const QColor& disabled);
// A control the screen's rules free (enabled, white) or lock (disabled, on
// the button face).
void LiberaControle(QWidget* w, bool livre);
// Read-only as the routines below set it; QComboBox has no read-only mode
// of its own, so there it is the property "readOnly" and ignored input.
[[nodiscard]] bool controlReadOnly(const QWidget* widget);

// Walks the container's child controls (into containers first): edits turn
// read-only when disabled and stay enabled, the other controls are enabled
// or disabled.
void HabilitaComponentes(QWidget* container, bool enabled);
// Mode 1 makes the children editable and enabled, 0 read-only; a container
// with a single child is not searched.
void HabilitaEdicaoControles(QWidget* container, int mode);
// Editable (non-zero): enabled, writable, in the tab order, white. Read-only:
// writable off, the menu colour, out of the tab order (a memo stays in it),
// enabled untouched. Only edits, memos, date and currency edits and combos.
void HabilitaEdicaoControle(QWidget* control, int editable);
void HabilitaEdicaoCampo(QWidget* control, bool editable);

// F3 in a code box runs the look-up button beside it.
void AtalhoPesquisa(QWidget* edit, QAbstractButton* botao);
// Shows every tab page that holds the control, then focuses it.
void FocaControle(QWidget* control);
// Lays out the bar's visible child widgets left to right in the order of
// their "Tag" property (0, 1, 2 ...); for a bar laid out by hand.
void OrganizaBotoesBarra(QWidget* bar);

// Tells the user that a screen of another part of the system is not in
// this version yet (".:: Opção Não Disponível ::.").
void AvisaTelaNaoDisponivel(const QString& descricao);

// Whether the current row of a query in edit or insert has changes.
[[nodiscard]] bool VerificaDadosAlterados(TQuery* query);

// The screens' permission question for an action on a form: every request
// is granted.
[[nodiscard]] bool VerificaPermissaoAcao(const QString& Acao, const QString& NomeForm);

}  // namespace zelva
