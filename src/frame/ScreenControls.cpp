/*
 * Switches screen controls between editable and locked, colours them, and helps forms with focus,
 * toolbar layout, change detection and colour names. The switching routines take children from
 * childControls and sort them with kindOf, which reads kControlClasses first and looks for radio
 * groups and containers after that. HabilitaComponentes and HabilitaEdicaoControles both recurse
 * through containers but treat some kinds differently; the second passes its edits to
 * HabilitaEdicaoControle, which acts on the exact classes marked in the table. No state is kept
 * here: whether a control is locked lives in the widget itself.
 */
#include "frame/ScreenControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

QColor menuColour()
{
    return QApplication::palette("QMenu").color(QPalette::Window);
}

QColor btnFaceColour() { return QApplication::palette().color(QPalette::Button); }

// Screens set their controls' colours on every show: a colour the control
// already has set is left alone, since a new palette repolishes it.
void setBackground(QWidget* w, const QColor& colour)
{
    // A colour merely inherited does not count as set: without the attribute test, a control that
    // happens to match its parent now would change with the parent later.
    if (w->testAttribute(Qt::WA_SetPalette) && w->palette().color(QPalette::Base) == colour)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

// Screens that switch controls several times in one show, by rules that
// contradict each other, repolish them only the first time.
void setStateBackgrounds(QWidget* w, const QColor& enabled, const QColor& disabled)
{
    // The three groups are compared by name, since a lookup without a group answers for the
    // widget's present state alone.
    const QPalette& current = w->palette();
    if (w->testAttribute(Qt::WA_SetPalette) && current.color(QPalette::Active, QPalette::Base) == enabled
        && current.color(QPalette::Inactive, QPalette::Base) == enabled
        && current.color(QPalette::Disabled, QPalette::Base) == disabled)
        return;
    QPalette p = current;
    p.setColor(QPalette::Active, QPalette::Base, enabled);
    p.setColor(QPalette::Inactive, QPalette::Base, enabled);
    p.setColor(QPalette::Disabled, QPalette::Base, disabled);
    w->setPalette(p);
}

void LiberaControle(QWidget* w, bool livre)
{
    // Disabled rather than read-only, so unlike after HabilitaEdicaoControle the text of a locked
    // control can be neither focused nor copied.
    w->setEnabled(livre);
    setBackground(w, livre ? QColor(Qt::white) : btnFaceColour());
}

namespace {

// The original's control classes and the Qt widget drawn for each. The
// first row whose class the widget is (or derives from) decides, so the
// more derived classes come first. HabilitaEdicaoControle switches only a
// widget of exactly the class of a row marked so.
struct ControlClass {
    const QMetaObject* widget;
    ControlKind kind;
    bool switchedExactly;
    const char* original;
};

// A class with no row falls through to the radio group and container tests of kindOf. Views and
// text edits need their rows because they are also QFrames and would otherwise be taken for
// containers and searched.
const ControlClass kControlClasses[] = {
    {&TcxDBCalcEdit::staticMetaObject, ControlKind::CalcEdit, true, "TcxDBCalcEdit"},
    {&TcxDBCurrencyEdit::staticMetaObject, ControlKind::CurrencyEdit, false, "TcxDBCurrencyEdit"},
    {&AmountEdit::staticMetaObject, ControlKind::CurrencyEdit, true, "the kit's amount edit"},
    {&DateEdit::staticMetaObject, ControlKind::DateEdit, true, "the kit's date edit, data-aware or not"},
    {&TDBTimeEdit::staticMetaObject, ControlKind::DateEdit, true, "pack's data-aware time edit"},
    {&TDBMaskEdit::staticMetaObject, ControlKind::Edit, false, "TDBMaskEdit"},
    {&TDBEdit::staticMetaObject, ControlKind::Edit, true, "TDBEdit"},
    {&QLineEdit::staticMetaObject, ControlKind::Edit, true, "TEdit, TMaskEdit"},
    {&TDBMemo::staticMetaObject, ControlKind::Memo, true, "TDBMemo"},
    {&QPlainTextEdit::staticMetaObject, ControlKind::Memo, true, "TMemo, pack's data-aware memo"},
    {&QTextEdit::staticMetaObject, ControlKind::Memo, true, "TMemo, pack's data-aware memo"},
    {&QPushButton::staticMetaObject, ControlKind::Button, false, "TButton, TBitBtn"},
    {&QToolButton::staticMetaObject, ControlKind::SpeedButton, false, "TSpeedButton"},
    {&TDBCheckBox::staticMetaObject, ControlKind::CheckBox, false, "TDBCheckBox"},
    {&QCheckBox::staticMetaObject, ControlKind::CheckBox, false, "TCheckBox, pack's data-aware check box"},
    {&TDBRadioGroup::staticMetaObject, ControlKind::RadioGroup, false, "TDBRadioGroup"},
    {&TDBComboBox::staticMetaObject, ControlKind::ComboBox, true, "TDBComboBox"},
    {&TDBLookupComboBox::staticMetaObject, ControlKind::LookupCombo, true, "TDBLookupComboBox"},
    {&QComboBox::staticMetaObject, ControlKind::LookupCombo, true, "TComboBox, switched as a look-up combo box"},
    {&QDateTimeEdit::staticMetaObject, ControlKind::DateEdit, true, "pack's date edit"},
    {&QDoubleSpinBox::staticMetaObject, ControlKind::CurrencyEdit, true, "pack's currency and calculator edits"},
    {&TcxDBSpinEdit::staticMetaObject, ControlKind::SpinEdit, false, "TcxDBSpinEdit"},
    {&QSpinBox::staticMetaObject, ControlKind::SpinEdit, false, "pack's spin edit"},
    {&QAbstractItemView::staticMetaObject, ControlKind::Grid, false, "pack's grids"},
};

// A box counts when its direct child widgets are radio buttons without exception; layouts are not
// widgets and do not disturb it. One label among them, or no child at all, makes it an ordinary
// container.
bool isRadioGroup(const QGroupBox* box)
{
    const auto children = box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    bool radios = false;
    for (const QWidget* child : children) {
        if (!qobject_cast<const QRadioButton*>(child))
            return false;
        radios = true;
    }
    return radios;
}

// A plain panel is recognised by comparing meta-objects, so a QWidget subclass with its own
// Q_OBJECT is no container unless it derives from one of the classes listed. Labels are excluded
// by hand because QLabel is a QFrame.
bool isContainer(const QWidget* w)
{
    // A composite Qt control (a spin box's line edit, a view's scroll bars)
    // is a mapped kind and never reaches here; these are the widgets a form
    // lays its controls on.
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(w)
           || (qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w)) || qobject_cast<const QTabWidget*>(w)
           || qobject_cast<const QToolBar*>(w) || qobject_cast<const QDialog*>(w);
}

// The child controls in their order; Qt's own parts of a widget ("qt_...")
// are not the form's.
QList<QWidget*> childControls(const QWidget* parent)
{
    QList<QWidget*> out;
    // A tab control's pages sit in Qt's own stack, not among its children.
    if (const auto* tabs = qobject_cast<const QTabWidget*>(parent)) {
        for (int i = 0; i < tabs->count(); ++i)
            out.append(tabs->widget(i));
        return out;
    }
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.append(w);
    return out;
}

// The one class HabilitaEdicaoControle accepts must be exactly a row of the
// table: a widget of a class derived from it is not switched.
bool isExactEditClass(const QWidget* w)
{
    // Tests for equality where kindOf asks inherits: a QLineEdit subclass with its own meta-object
    // and no row is of kind Edit, yet gets false here.
    for (const ControlClass& c : kControlClasses)
        if (w->metaObject() == c.widget)
            return c.switchedExactly;
    return false;
}

void setReadOnly(QWidget* w, bool readOnly)
{
    // The data-aware interface is tried first, since such a control may also be one of the Qt
    // classes below and must then go through its own SetReadOnly. A widget that fits no branch is
    // left as it is.
    if (auto* control = dynamic_cast<TDataControl*>(w))
        control->SetReadOnly(readOnly);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(readOnly);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(readOnly);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(readOnly);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(readOnly);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        SetComboReadOnly(*c, readOnly);
}

}  // namespace

ControlKind kindOf(const QWidget* widget)
{
    if (!widget)
        return ControlKind::Other;
    // By meta-object, not by class name: screens ask it of every control at each show.
    for (const ControlClass& c : kControlClasses)
        if (widget->metaObject()->inherits(c.widget))
            return c.kind;
    // Asked before isContainer, which accepts any QGroupBox and would hide the radio group.
    if (auto* box = qobject_cast<const QGroupBox*>(widget); box && isRadioGroup(box))
        return ControlKind::RadioGroup;
    return isContainer(widget) ? ControlKind::Container : ControlKind::Other;
}

bool controlReadOnly(const QWidget* widget)
{
    // Tests in the same order as setReadOnly, so that what one sets the other reads back.
    if (auto* control = dynamic_cast<const TDataControl*>(widget))
        return control->ReadOnly();
    if (auto* e = qobject_cast<const QLineEdit*>(widget))
        return e->isReadOnly();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(widget))
        return m->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(widget))
        return t->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(widget))
        return s->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(widget))
        return ComboReadOnly(*c);
    return false;
}

void HabilitaComponentes(QWidget* container, bool enabled)
{
    if (!container)
        return;
    for (QWidget* child : childControls(container)) {
        const ControlKind kind = kindOf(child);
        // Containers are not disabled themselves; their controls are switched one by one. A plain
        // radio group is entered too, but its QRadioButtons are of kind Other, so it is the
        // setEnabled on the box below that greys them.
        if ((kind == ControlKind::Container || kind == ControlKind::RadioGroup) && !childControls(child).isEmpty())
            HabilitaComponentes(child, enabled);
        // There is no default branch: a new ControlKind needs a decision here. TDBComboBox and
        // TcxDBCalcEdit keep their state.
        switch (kind) {
        case ControlKind::Edit: setReadOnly(child, !enabled); break;
        case ControlKind::Memo:
        case ControlKind::Button:
        case ControlKind::SpeedButton:
        case ControlKind::RadioGroup:
        case ControlKind::CheckBox:
        case ControlKind::DateEdit:
        case ControlKind::LookupCombo:
        case ControlKind::CurrencyEdit:
        case ControlKind::SpinEdit:
        case ControlKind::Grid: child->setEnabled(enabled); break;
        case ControlKind::ComboBox:
        case ControlKind::CalcEdit:
        case ControlKind::Container:
        case ControlKind::Other: break;
        }
    }
}

void HabilitaEdicaoControles(QWidget* container, int mode)
{
    if (!container)
        return;
    for (QWidget* child : childControls(container)) {
        switch (kindOf(child)) {
        case ControlKind::Container:
            if (childControls(child).size() > 1)
                HabilitaEdicaoControles(child, mode);
            break;
        case ControlKind::Edit:
        case ControlKind::Memo:
        case ControlKind::DateEdit:
        case ControlKind::LookupCombo:
        case ControlKind::ComboBox:
        case ControlKind::CalcEdit:
        // The mode is passed on to a routine where any non-zero value means editable, while the
        // buttons below ask for exactly 1: with mode 2 the edits would open and the buttons be
        // disabled.
        case ControlKind::CurrencyEdit: HabilitaEdicaoControle(child, mode); break;
        case ControlKind::Button:
        case ControlKind::SpeedButton:
        case ControlKind::RadioGroup:
        case ControlKind::CheckBox: child->setEnabled(mode == 1); break;
        case ControlKind::SpinEdit:
        case ControlKind::Grid:
        case ControlKind::Other: break;
        }
    }
}

void HabilitaEdicaoControle(QWidget* control, int editable)
{
    if (!control || !isExactEditClass(control))
        return;
    const bool memo = kindOf(control) == ControlKind::Memo;
    if (editable != 0) {
        // Unlocking also enables, because the control may have been disabled elsewhere, by
        // HabilitaComponentes for one. Without this a writable, white control could still refuse
        // input.
        control->setEnabled(true);
        setReadOnly(control, false);
        control->setFocusPolicy(Qt::StrongFocus);
        setBackground(control, Qt::white);
    } else {
        setReadOnly(control, true);
        setBackground(control, menuColour());
        // A read-only memo is still scrolled and copied from, so it keeps
        // its place in the tab order.
        control->setFocusPolicy(memo ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void HabilitaEdicaoCampo(QWidget* control, bool editable)
{
    HabilitaEdicaoControle(control, editable ? 1 : 0);
}

void AtalhoPesquisa(QWidget* edit, QAbstractButton* botao) { OpensOnF3(edit, botao); }

void FocaControle(QWidget* control)
{
    if (!control)
        return;
    // The path from just below the window down to the control, outermost first, so that outer tab
    // pages open before the inner ones they contain.
    QList<QWidget*> chain;
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : chain) {
        // A tab page's parent is the tab widget's stack.
        if (QWidget* stack = w->parentWidget(); stack && qobject_cast<QStackedWidget*>(stack))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        // Tested after the page is switched, as a control on a hidden page is not visible to its
        // window. Each focusable widget on the path takes the focus in turn and the last one keeps
        // it: the control itself, or an ancestor when the control cannot take it.
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(w->window()))
            w->setFocus();
    }
}

void OrganizaBotoesBarra(QWidget* bar)
{
    if (!bar)
        return;
    const QList<QWidget*> controls = childControls(bar);
    int left = 0;
    // For each position the first control with that Tag is placed and the search ends, so tags
    // should be distinct and below the number of controls. Widgets 80, 60 and 40 wide with tags 0,
    // 1 and 2 land at 0, 80 and 140; with the second hidden, the third lands at 80.
    for (int tag = 0; tag < controls.size(); ++tag) {
        for (QWidget* c : controls) {
            if (c->property("Tag").toInt() != tag)
                continue;
            // isHidden, unlike a test of isVisible, lets the layout also work before the bar
            // itself is on screen.
            if (!c->isHidden()) {
                c->move(left, c->y());
                left += c->width();
            }
            break;
        }
    }
}

bool VerificaDadosAlterados(TQuery* query)
{
    if (!query || !query->Active() || query->IsEmpty())
        return false;
    // The rule depends on the state. An edited row compares each field with its old value as text,
    // so 10 changed to 12 and back to 10 is no change. An inserted row has nothing to compare
    // with, so a filled field counts, even one filled by a default. Blobs go by their modified
    // flag in either state.
    const TDataSetState state = query->State();
    for (int i = 0; i < query->FieldCount(); ++i) {
        TField& f = query->Fields(i);
        if (f.IsBlob()) {
            if (f.Modified())
                return true;
        } else if (state == dsEdit) {
            if (f.AsString() != f.OldAsString())
                return true;
        } else if (state == dsInsert) {
            if (!f.IsNull())
                return true;
        }
    }
    return false;
}

bool VerificaPermissaoAcao(const QString&, const QString&)
{
    return true;
}

QColor StringToColor(const QString& nome)
{
    struct Cor {
        const char* nome;
        int r, g, b;
    };
    static constexpr Cor cores[] = {
        {"clBlack", 0, 0, 0},        {"clMaroon", 128, 0, 0},    {"clGreen", 0, 128, 0},  {"clOlive", 128, 128, 0},
        {"clNavy", 0, 0, 128},       {"clPurple", 128, 0, 128},  {"clTeal", 0, 128, 128}, {"clGray", 128, 128, 128},
        {"clSilver", 192, 192, 192}, {"clRed", 255, 0, 0},       {"clLime", 0, 255, 0},   {"clYellow", 255, 255, 0},
        {"clBlue", 0, 0, 255},       {"clFuchsia", 255, 0, 255}, {"clAqua", 0, 255, 255}, {"clWhite", 255, 255, 255},
    };
    const QString texto = nome.trimmed();
    for (const Cor& c : cores)
        if (texto.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return QColor(c.r, c.g, c.b);
    if (texto.startsWith(u'$')) {
        bool ok = false;
        // The lowest byte is red, the opposite of a web colour: "$FF8000" gives red 0, green 128
        // and blue 255.
        const uint valor = texto.mid(1).toUInt(&ok, 16);
        // Nine characters are the sign and eight digits. A fourth, highest byte is accepted and
        // dropped, so "$00FF8000" is the same colour as "$FF8000".
        if (ok && texto.size() <= 9)
            return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
    }
    return QColor();
}

void AvisaTelaNaoDisponivel(const QString& descricao)
{
    MessageBox(QStringLiteral("Atenção! ") + descricao + QStringLiteral(" ainda não está disponível nesta versão."),
               QString::fromUtf8(kCaptionOpcaoNaoDisponivel), MB_ICONINFORMATION);
}

}  // namespace zelva
