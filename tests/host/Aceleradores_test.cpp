#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "host/DemoLibrary.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {
namespace {

// Takes every short-cut event of the application before its receiver does,
// so that pressing a key runs no handler: it only tells who would have got
// it, and whether Qt found the key ambiguous.
class ShortcutCatcher : public QObject {
public:
    ShortcutCatcher() { qApp->installEventFilter(this); }
    ~ShortcutCatcher() override { qApp->removeEventFilter(this); }
    struct Caught {
        QPointer<QObject> receiver;
        bool ambiguous;
    };
    std::vector<Caught> caught;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        caught.push_back({watched, static_cast<QShortcutEvent*>(event)->isAmbiguous()});
        return true;
    }
};

// One accelerator a user sees on the screen as it stands: the key, what
// shows it, and the object Qt must hand the key to.
struct Accelerator {
    QKeySequence key;
    QString shownBy;
    QObject* receiver;
};

QString describe(const QObject* object)
{
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(object))
        text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(object))
        text = l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(object))
        text = g->title();
    else if (const auto* a = qobject_cast<const QAction*>(object))
        text = a->text();
    return QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName() + QStringLiteral(" \"")
           + text + u'"';
}

bool shown(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled();
}

std::vector<Accelerator> acceleratorsShown(QWidget& form)
{
    std::vector<Accelerator> found;
    const auto add = [&](const QString& text, const QString& what, QObject* receiver) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            found.push_back({key, what, receiver});
    };
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (shown(b))
            add(b->text(), describe(b), b);
    for (QLabel* l : form.findChildren<QLabel*>())
        if (shown(l) && l->buddy() && l->textFormat() != Qt::RichText)
            add(l->text(), describe(l), l);
    for (QGroupBox* g : form.findChildren<QGroupBox*>())
        if (shown(g))
            add(g->title(), describe(g), g);
    for (QTabBar* t : form.findChildren<QTabBar*>())
        if (shown(t))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i))
                    add(t->tabText(i), describe(t) + QStringLiteral(" tab \"") + t->tabText(i) + u'"', t);
    // The items whose short cuts hold for the whole window, save those whose
    // key a control shows as its underlined letter: that one takes it.
    const std::size_t letters = found.size();
    const auto shownAsLetter = [&](const QKeySequence& key) {
        return std::any_of(found.begin(), found.begin() + std::ptrdiff_t(letters),
                           [&](const Accelerator& a) { return a.key == key; });
    };
    std::vector<QWidget*> owners{&form};
    for (QWidget* w : form.findChildren<QWidget*>())
        owners.push_back(w);
    for (QWidget* owner : owners) {
        if (owner != &form && !owner->isVisible())
            continue;
        for (QAction* a : owner->actions())
            if (a->isEnabled() && a->isVisible() && a->shortcutContext() == Qt::WindowShortcut)
                for (const QKeySequence& key : a->shortcuts())
                    if (!shownAsLetter(key))
                        found.push_back({key, describe(a) + QStringLiteral(" (") + key.toString() + u')', a});
    }
    return found;
}

// Presses a key as the user does, on the control that has the focus, and
// tells who got it.
std::vector<ShortcutCatcher::Caught> press(QWidget& form, const QKeySequence& key)
{
    ShortcutCatcher catcher;
    QWidget* focused = QApplication::focusWidget();
    QTest::keySequence(focused && focused->window() == &form ? focused : &form, key);
    return catcher.caught;
}

void expectReached(const std::vector<ShortcutCatcher::Caught>& caught, const QObject* receiver, const QString& where,
                   const QKeySequence& key, const QString& shownBy)
{
    QStringList got;
    for (const auto& c : caught)
        got << (c.receiver ? describe(c.receiver) : QStringLiteral("?")) + (c.ambiguous ? QStringLiteral(" (ambíguo)") : QString());
    const bool right = caught.size() == 1 && caught.front().receiver == receiver && !caught.front().ambiguous;
    EXPECT_TRUE(right) << where.toStdString() << ": " << key.toString().toStdString() << " of " << shownBy.toStdString()
                       << " reached [" << got.join(", ").toStdString() << "]";
}

// Presses each accelerator shown, with the focus on no control, and checks
// that the key reaches what shows it, and it alone; then, with the focus in
// each control that has short cuts of its own (a list's Ins), that its keys
// reach its items before the window's.
void pressEach(QWidget& form, const QString& where)
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    for (const Accelerator& a : acceleratorsShown(form))
        expectReached(press(form, a.key), a.receiver, where, a.key, a.shownBy);

    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!shown(control) || control->focusPolicy() == Qt::NoFocus)
            continue;
        std::vector<QAction*> own;
        for (QAction* item : control->actions())
            if (item->isEnabled() && item->shortcutContext() == Qt::WidgetWithChildrenShortcut && !item->shortcuts().isEmpty())
                own.push_back(item);
        if (own.empty())
            continue;
        control->setFocus(Qt::OtherFocusReason);
        for (QAction* item : own)
            for (const QKeySequence& key : item->shortcuts())
                expectReached(press(form, key), item, where + QStringLiteral(", em ") + control->objectName(), key,
                              describe(item));
        control->clearFocus();
    }
}

// On the company whose demo rows every screen opens with.
class Aceleradores : public DemoLibrary {
protected:
    Aceleradores() : DemoLibrary(1) {}
};

// Every screen as it opens, and on each page of its tabs: each underlined
// letter and each short cut of the window does what it shows, none is dead
// and none is given twice.
TEST_F(Aceleradores, EveryAcceleratorOfEveryScreenReachesWhatShowsIt)
{
    AnswersEverything responder;
    DialogResponderScope scope(responder);
    for (const RegisteredScreen& screen : ScreenRegistry::instance().screens()) {
        const std::unique_ptr<QDialog> form = ScreenRegistry::instance().build(screen.name);
        form->show();
        QCoreApplication::processEvents();
        // A screen the user may not use says so and closes as it opens.
        if (!form->isVisible())
            continue;
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) {
            ADD_FAILURE() << screen.name.toStdString() << ": never became the active window";
            continue;
        }
        pressEach(*form, screen.name);
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                pressEach(*form, screen.name + QStringLiteral(", aba \"") + tabs->tabText(i) + u'"');
            }
            tabs->setCurrentIndex(current);
        }
        form->hide();
    }
}

}  // namespace
}  // namespace zelva::host
