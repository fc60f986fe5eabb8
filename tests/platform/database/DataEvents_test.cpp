/*
 * Pins down what a query tells its observers, data links and hooks, and in which order. Each
 * notice is written as short text into a list, and a test compares the joined list with one
 * expected string, so a missing, extra or swapped event fails alike. Recorder listens on the query
 * itself; RecordingLink listens through a TDataSource, and so also hears joining, leaving and
 * disabling. Tests empty the lists after their setup, so that the comparison covers just the step
 * under test. Rows in the events count from 0, while RecNo counts from 1.
 */
#include "platform/database/DataEvents.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

// Many expected strings rest on these three rows: appending gives row 3, the last row is row 2,
// and CD 1 is row 0.
const char* const kContas =
    "CREATE TABLE ZELVA.CONTA_T (CD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10));\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (1, 'Ana');\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (2, 'Bia');\n"
    "INSERT INTO ZELVA.CONTA_T VALUES (3, 'Caio');\n";

// The result is also compared with the first word of a recorded text, so a name must not contain a
// space.
QString eventName(TDataEvent kind)
{
    switch (kind) {
    case TDataEvent::Opened: return QStringLiteral("Opened");
    case TDataEvent::Closed: return QStringLiteral("Closed");
    case TDataEvent::Reset: return QStringLiteral("Reset");
    case TDataEvent::RowsInserted: return QStringLiteral("RowsInserted");
    case TDataEvent::RowsRemoved: return QStringLiteral("RowsRemoved");
    case TDataEvent::RowChanged: return QStringLiteral("RowChanged");
    case TDataEvent::Scrolled: return QStringLiteral("Scrolled");
    case TDataEvent::FieldChanged: return QStringLiteral("FieldChanged");
    case TDataEvent::StateChanged: return QStringLiteral("StateChanged");
    case TDataEvent::UpdateRecord: return QStringLiteral("UpdateRecord");
    case TDataEvent::CheckBrowse: return QStringLiteral("CheckBrowse");
    case TDataEvent::LayoutChanged: return QStringLiteral("LayoutChanged");
    }
    // Reached only by a value outside the enumerators above; the switch has no default.
    return QStringLiteral("?");
}

// "Scrolled 1", "FieldChanged 0 NOME", "CheckBrowse 0 closing": what an event says.
QString describe(TQuery& q, const TDataSetEvent& e)
{
    QString text = eventName(e.kind);
    // Closed is written without a row, as there is no current row once the query is closed.
    if (e.kind != TDataEvent::Closed)
        text += QLatin1Char(' ') + QString::number(e.row);
    if (e.field)
        text += QLatin1Char(' ') + e.field->FieldName();
    if (e.closing)
        text += QStringLiteral(" closing");
    // Read from the query when the event arrives, so it is the state already entered:
    // "StateChanged 0 2" is row 0 gone into edit, 1 is back to browsing, 3 is a new row.
    if (e.kind == TDataEvent::StateChanged)
        text += QLatin1Char(' ') + QString::number(int(q.State()));
    return text;
}

// Writes down every event; a hook runs on each, for the observers that act.
class Recorder : public TDataSetObserver {
public:
    void dataSetEvent(TQuery& q, const TDataSetEvent& e) override
    {
        // Noted before the hook runs, so an event stays in the list even if the hook throws, and
        // whatever the hook sets off comes after it.
        seen << describe(q, e);
        if (onEvent)
            onEvent(q, e);
    }
    void dataSetDestroyed(TQuery&) override { seen << QStringLiteral("Destroyed"); }
    // Empties the list as it reads it, so a second call right after gives an empty text. Each
    // expectation therefore sees just what came since the last take.
    QString take()
    {
        const QString text = seen.join(QStringLiteral(", "));
        seen.clear();
        return text;
    }
    // Public because hookAll adds the names of the query's hooks to the same list, which puts
    // hooks and events in one order.
    QStringList seen;
    std::function<void(TQuery&, const TDataSetEvent&)> onEvent;
};

// A control on a data source, writing down what the link is told.
class RecordingLink : public TDataLink {
public:
    RecordingLink() = default;
    // Takes the set of kinds the link wants to hear; 0 asks for none.
    explicit RecordingLink(TDataEvents told) : TDataLink(told) {}
    using TDataLink::SetSteady;
    QStringList seen;
    // Set once and never reset, so one check at the end of a test covers each Closed heard before
    // it.
    bool activeWhenClosed = false;  // a link told Closed must find itself inactive
    std::function<void(const TDataSetEvent&)> onEvent;

protected:
    void dataEvent(const TDataSetEvent& e) override
    {
        // Shorter than describe: no field name, closing mark or state. "StateChanged 1" here means
        // row 1, not state 1.
        seen << eventName(e.kind) + (e.kind == TDataEvent::Closed ? QString() : QLatin1Char(' ') + QString::number(e.row));
        if (e.kind == TDataEvent::Closed && Active())
            activeWhenClosed = true;
        if (onEvent)
            onEvent(e);
    }
};

// An open query over three rows, with cached updates, watched from the start.
struct DataEventsFixture {
    DataEventsFixture() : db(QString::fromUtf8(kContas))
    {
        // The handle has to be set before the query opens, as the query reaches the table through
        // this database.
        database.SetHandle(&db.connection());
        Q_Conta.SQL.Add(QStringLiteral("SELECT CD, NOME FROM ZELVA.CONTA_T ORDER BY CD"));
        Q_Conta.CachedUpdates = true;
        // Watched before Open, so the opening is recorded too; the list is then cleared, and a
        // test starts on row 0 with nothing noted.
        Q_Conta.AddObserver(&recorder);
        Q_Conta.Open();
        recorder.seen.clear();
    }
    // The recorder is declared after the query and so is destroyed first. Taking it off here,
    // while both still live, keeps the query from telling an observer that is gone.
    ~DataEventsFixture() { Q_Conta.RemoveObserver(&recorder); }

    // The order of these members matters: the query is built on the database, which uses the
    // connection of db, and destruction runs the other way round.
    TestDatabase db;
    TDatabase database;
    TQuery Q_Conta{database};
    Recorder recorder;
};

// opening, closing, moving

TEST(DataEvents, OpenCloseAndReopen)
{
    DataEventsFixture f;
    f.Q_Conta.Close();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("CheckBrowse 0 closing, Closed"));
    f.Q_Conta.Close();
    EXPECT_EQ(f.recorder.take(), QString()) << "closing a closed query tells nothing";
    f.Q_Conta.Open();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("Opened 0")) << "Opened stands for the first row made current";

    // Nothing is taken between the close and the open, so the one expected string covers both. A
    // result without rows opens with current row -1.
    f.Q_Conta.Close();
    f.Q_Conta.SQL.Clear();
    f.Q_Conta.SQL.Add(QStringLiteral("SELECT CD FROM ZELVA.CONTA_T WHERE CD < 0"));
    f.Q_Conta.Open();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("CheckBrowse 0 closing, Closed, Opened -1"));
    f.Q_Conta.ExecSQL();
    EXPECT_EQ(f.recorder.take(), QString()) << "running the text again leaves the rows read";
}

// A move tells CheckBrowse with the row being left, then Scrolled with the row reached:
// SetRecNo(3) from RecNo 1 gives "CheckBrowse 0, Scrolled 2". A move that ends on the same row
// tells neither.
TEST(DataEvents, EveryMoveToAnotherRow)
{
    struct Case {
        const char* name;
        int from;  // RecNo
        std::function<void(TQuery&)> move;
        const char* events;
        int recNo;
    } cases[] = {
        {"Next", 1, [](TQuery& q) { q.Next(); }, "CheckBrowse 0, Scrolled 1", 2},
        {"Next at the last row", 3, [](TQuery& q) { q.Next(); }, "", 3},
        {"Prior", 3, [](TQuery& q) { q.Prior(); }, "CheckBrowse 2, Scrolled 1", 2},
        {"Prior at the first row", 1, [](TQuery& q) { q.Prior(); }, "", 1},
        {"First", 3, [](TQuery& q) { q.First(); }, "CheckBrowse 2, Scrolled 0", 1},
        {"First on the first row", 1, [](TQuery& q) { q.First(); }, "", 1},
        {"Last", 1, [](TQuery& q) { q.Last(); }, "CheckBrowse 0, Scrolled 2", 3},
        {"SetRecNo", 1, [](TQuery& q) { q.SetRecNo(3); }, "CheckBrowse 0, Scrolled 2", 3},
        {"SetRecNo out of range", 1, [](TQuery& q) { q.SetRecNo(9); }, "", 1},
        {"Locate elsewhere", 1, [](TQuery& q) { q.Locate(QStringLiteral("NOME"), {QStringLiteral("Bia")}); },
         "CheckBrowse 0, Scrolled 1", 2},
        {"Locate here", 2, [](TQuery& q) { q.Locate(QStringLiteral("NOME"), {QStringLiteral("Bia")}); }, "", 2},
        {"Locate nothing", 2, [](TQuery& q) { q.Locate(QStringLiteral("NOME"), {QStringLiteral("Zeca")}); }, "", 2},
    };
    for (const Case& c : cases) {
        // A new database and query for each case, so no case depends on where the one before it
        // stopped.
        DataEventsFixture f;
        // Going to the starting row is a move with events of its own, hence the clearing right
        // after it.
        f.Q_Conta.SetRecNo(c.from);
        f.recorder.seen.clear();
        c.move(f.Q_Conta);
        EXPECT_EQ(f.recorder.take(), QString::fromLatin1(c.events)) << c.name;
        EXPECT_EQ(f.Q_Conta.RecNo(), c.recNo) << c.name;
    }
}

// editing

TEST(DataEvents, EditingARow)
{
    struct Case {
        const char* name;
        std::function<void(TQuery&)> action;
        const char* events;
    } cases[] = {
        {"Edit, set, Post",
         [](TQuery& q) {
             // UpdateRecord comes first in the post, then RowChanged, and the return to browsing
             // last: an observer told of the changed row still finds the query in edit.
             q.Edit();
             q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Alice"));
             q.Post();
         },
         "StateChanged 0 2, FieldChanged 0 NOME, UpdateRecord 0, RowChanged 0, StateChanged 0 1"},
        {"Edit, Cancel",
         [](TQuery& q) {
             // No UpdateRecord here, since typed text is being thrown away. RowChanged is still
             // told, because a control has to show the values read again.
             q.Edit();
             q.Cancel();
         },
         "StateChanged 0 2, RowChanged 0, StateChanged 0 1"},
        {"Insert, Cancel",
         [](TQuery& q) {
             // Insert puts the new row at the current index, here 1, and pushes the old one down.
             // Cancel removes index 1 again, so the row pushed down is current once more.
             q.Next();
             q.Insert();
             q.Cancel();
         },
         "CheckBrowse 0, Scrolled 1, CheckBrowse 1, RowsInserted 1, StateChanged 1 3, RowsRemoved 1, StateChanged 1 1"},
        {"Append, set, Post",
         [](TQuery& q) {
             // Append ignores the current row: with three rows the new one gets index 3, and
             // CheckBrowse still names row 0, the one left.
             q.Append();
             q.FieldByName(QStringLiteral("CD")).SetAsInteger(4);
             q.Post();
         },
         "CheckBrowse 0, RowsInserted 3, StateChanged 3 3, FieldChanged 3 CD, UpdateRecord 3, RowChanged 3, StateChanged 3 1"},
        {"an edited row left by a move is posted",
         [](TQuery& q) {
             // The post happens between CheckBrowse and Scrolled, so the row is written before the
             // query stands on the next one.
             q.Edit();
             q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Alice"));
             q.Next();
         },
         "StateChanged 0 2, FieldChanged 0 NOME, CheckBrowse 0, UpdateRecord 0, RowChanged 0, StateChanged 0 1, Scrolled 1"},
        {"an untouched new row left by a move is dropped",
         [](TQuery& q) {
             // Nothing was set in the new row, so leaving it drops it instead of posting it.
             // UpdateRecord is asked first, as a control may still hold text. With row 3 gone the
             // query stands on row 2 for a moment, hence "StateChanged 2 1" before "Scrolled 0".
             q.Append();
             q.First();
         },
         "CheckBrowse 0, RowsInserted 3, StateChanged 3 3, CheckBrowse 3, UpdateRecord 3, RowsRemoved 3, StateChanged 2 1, "
         "Scrolled 0"},
        {"Delete",
         [](TQuery& q) {
             // The row after the deleted one moves up into index 1, so the current index stays and
             // no Scrolled follows.
             q.Next();
             q.Delete();
         },
         "CheckBrowse 0, Scrolled 1, CheckBrowse 1, RowsRemoved 1"},
        {"Delete of a row in edit",
         [](TQuery& q) {
             // The edit is given up, not posted: no UpdateRecord is told, and the state returns to
             // browsing after the row is removed.
             q.Edit();
             q.Delete();
         },
         "StateChanged 0 2, CheckBrowse 0, RowsRemoved 0, StateChanged 0 1"},
        {"CancelUpdates",
         [](TQuery& q) {
             // The deletion lives in the cache, so it can be undone. The restored rows are told as
             // one Reset, not as a RowsInserted.
             q.Delete();
             q.CancelUpdates();
         },
         "CheckBrowse 0, RowsRemoved 0, Reset 0"},
        {"CancelUpdates with nothing pending", [](TQuery& q) { q.CancelUpdates(); }, ""},
    };
    for (const Case& c : cases) {
        DataEventsFixture f;
        c.action(f.Q_Conta);
        EXPECT_EQ(f.recorder.take(), QString::fromLatin1(c.events)) << c.name;
    }
}

// UpdateRecord is the last chance for a control to write its text into the field before the query
// decides whether the row was modified.
TEST(DataEvents, UpdateRecordLetsAControlHandOverWhatWasTyped)
{
    DataEventsFixture f;
    // Setting the field tells FieldChanged, which enters this hook again; the check of the kind
    // keeps that from setting the field once more.
    f.recorder.onEvent = [](TQuery& q, const TDataSetEvent& e) {
        if (e.kind == TDataEvent::UpdateRecord)
            q.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Digitado"));
    };
    // BeforePost runs after UpdateRecord, so a screen's own checks see the text just handed over.
    f.Q_Conta.BeforePost = [](TQuery& q) { EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Digitado")); };
    // The test sets no field itself. Without the hook the row would be unmodified, and Next would
    // have nothing to post.
    f.Q_Conta.Edit();
    f.Q_Conta.Next();  // the typed text makes the row modified, so it is posted, not dropped
    f.Q_Conta.First();
    EXPECT_EQ(f.Q_Conta.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Digitado"));
    // With cached updates the post goes to the cache, so a pending update shows that the row was
    // posted.
    EXPECT_TRUE(f.Q_Conta.UpdatesPending());
}

// CheckBrowse is told before anything changes, so an exception from an observer stops the action
// and leaves row, state and typed values as they were.
TEST(DataEvents, ACheckBrowseThatRaisesKeepsTheRow)
{
    DataEventsFixture f;
    // Edit from browsing tells no CheckBrowse, so the setup below passes although the hook is
    // already in place. The fixture takes the recorder off before the query is destroyed, so the
    // throw cannot come from there.
    f.recorder.onEvent = [](TQuery&, const TDataSetEvent& e) {
        if (e.kind == TDataEvent::CheckBrowse)
            throw EDatabaseError(QStringLiteral("Fique"));
    };
    f.Q_Conta.Edit();
    f.Q_Conta.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Alice"));
    struct Case {
        const char* name;
        std::function<void(TQuery&)> action;
    } cases[] = {
        {"Next", [](TQuery& q) { q.Next(); }},
        {"Last", [](TQuery& q) { q.Last(); }},
        {"Locate", [](TQuery& q) { q.Locate(QStringLiteral("CD"), {3}); }},
        {"Append", [](TQuery& q) { q.Append(); }},
        {"Delete", [](TQuery& q) { q.Delete(); }},
        {"Close", [](TQuery& q) { q.Close(); }},
    };
    // The cases share one query on purpose: each must leave row 1 in edit with its text, or the
    // next would start from something else.
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { c.action(f.Q_Conta); }), QStringLiteral("Fique")) << c.name;
        EXPECT_EQ(f.Q_Conta.RecNo(), 1) << c.name;
        EXPECT_EQ(f.Q_Conta.State(), dsEdit) << c.name << ": what was typed is still there";
        EXPECT_EQ(f.Q_Conta.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Alice")) << c.name;
    }
}

// the screens' own hooks, among the events

// Every hook of the query writes its name into the recorder's list.
void hookAll(TQuery& q, Recorder& r)
{
    // The inner function copies the pointer to the name, not the text, so the names passed have to
    // be string literals or live as long.
    const auto hook = [&r](const char* name) { return [&r, name](TQuery&) { r.seen << QString::fromLatin1(name); }; };
    q.BeforeOpen = hook("BeforeOpen");
    q.AfterOpen = hook("AfterOpen");
    q.BeforeClose = hook("BeforeClose");
    q.AfterClose = hook("AfterClose");
    q.BeforeScroll = hook("BeforeScroll");
    q.AfterScroll = hook("AfterScroll");
    q.BeforeInsert = hook("BeforeInsert");
    q.OnNewRecord = hook("OnNewRecord");
    q.AfterInsert = hook("AfterInsert");
    q.BeforeEdit = hook("BeforeEdit");
    q.AfterEdit = hook("AfterEdit");
    q.BeforePost = hook("BeforePost");
    q.AfterPost = hook("AfterPost");
    q.BeforeCancel = hook("BeforeCancel");
    q.AfterCancel = hook("AfterCancel");
    q.BeforeDelete = hook("BeforeDelete");
    q.AfterDelete = hook("AfterDelete");
}

// Hooks and events share one list here, so the strings also fix their order among each other: a
// Before hook runs ahead of the events of its action, an After hook behind them.
TEST(DataSetHooks, RunInTheOriginalsOrder)
{
    struct Case {
        const char* name;
        std::function<void(TQuery&)> action;
        const char* calls;
    } cases[] = {
        {"Close, Open",
         [](TQuery& q) {
             // Opening makes the first row current, so AfterScroll ends the list, although no
             // BeforeScroll and no Scrolled was told.
             q.Close();
             q.Open();
         },
         "BeforeClose, CheckBrowse 0 closing, Closed, AfterClose, BeforeOpen, Opened 0, AfterOpen, AfterScroll"},
        {"Next", [](TQuery& q) { q.Next(); }, "BeforeScroll, CheckBrowse 0, Scrolled 1, AfterScroll"},
        {"Prior on the first row", [](TQuery& q) { q.Prior(); }, ""},
        {"Edit, Post",
         [](TQuery& q) {
             // Fields counts from 0, so Fields(1) is NOME, as "FieldChanged 0 NOME" shows.
             q.Edit();
             q.Fields(1).SetAsString(QStringLiteral("Alice"));
             q.Post();
         },
         "BeforeEdit, StateChanged 0 2, AfterEdit, FieldChanged 0 NOME, UpdateRecord 0, BeforePost, RowChanged 0, "
         "StateChanged 0 1, AfterPost"},
        {"Edit, Cancel",
         [](TQuery& q) {
             // BeforeCancel runs while the row is still in edit with its values; AfterCancel finds
             // the query browsing.
             q.Edit();
             q.Cancel();
         },
         "BeforeEdit, StateChanged 0 2, AfterEdit, BeforeCancel, RowChanged 0, StateChanged 0 1, AfterCancel"},
        {"Append, Cancel",
         [](TQuery& q) {
             // Going to a new row and back counts as two moves, each with its own BeforeScroll and
             // AfterScroll. OnNewRecord comes after the change to state 3, when the row is already
             // there to be filled, and before AfterInsert.
             q.Append();
             q.Cancel();
         },
         "BeforeInsert, BeforeScroll, CheckBrowse 0, RowsInserted 3, StateChanged 3 3, OnNewRecord, AfterInsert, "
         "AfterScroll, BeforeCancel, BeforeScroll, RowsRemoved 3, StateChanged 2 1, AfterCancel, AfterScroll"},
        {"Delete", [](TQuery& q) { q.Delete(); },
         "BeforeDelete, BeforeScroll, CheckBrowse 0, RowsRemoved 0, AfterDelete, AfterScroll"},
    };
    for (const Case& c : cases) {
        DataEventsFixture f;
        // The hooks are set after the fixture has opened the query, so the first opening leaves no
        // names in the list.
        hookAll(f.Q_Conta, f.recorder);
        c.action(f.Q_Conta);
        EXPECT_EQ(f.recorder.take(), QString::fromLatin1(c.calls)) << c.name;
    }

    // A new row left untouched is dropped inside the move that leaves it. Its cancel hooks run,
    // but the pair of scroll hooks appears once, around the whole.
    DataEventsFixture f;
    hookAll(f.Q_Conta, f.recorder);
    f.Q_Conta.Append();
    f.recorder.seen.clear();
    f.Q_Conta.First();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("BeforeScroll, CheckBrowse 3, UpdateRecord 3, BeforeCancel, RowsRemoved 3, "
                                                "StateChanged 2 1, AfterCancel, Scrolled 0, AfterScroll"))
        << "the dropped row is no move of its own";
    f.Q_Conta.Close();
    f.Q_Conta.SQL.Clear();
    f.Q_Conta.SQL.Add(QStringLiteral("SELECT CD FROM ZELVA.CONTA_T WHERE CD < 0"));
    // Cleared after the close, with the hooks still set, so the text below holds the opening
    // alone.
    f.recorder.seen.clear();
    f.Q_Conta.Open();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("BeforeOpen, Opened -1, AfterOpen")) << "no row to scroll to";
}

// A Before hook runs ahead of the change and of the observers, so its exception leaves state, row
// and row count untouched and no event behind.
TEST(DataSetHooks, ABeforeHookThatRaisesStopsTheAction)
{
    const auto refuse = [](TQuery&) { throw EAbort(); };
    // Arming is kept apart from the action so that its own events can be cleared before the action
    // is tried.
    struct Case {
        const char* name;
        std::function<void(TQuery&)> arm;
        std::function<void(TQuery&)> action;
        TDataSetState state;
        int recNo;
        int records;
    } cases[] = {
        {"BeforeClose", [&](TQuery& q) { q.BeforeClose = refuse; }, [](TQuery& q) { q.Close(); }, dsBrowse, 1, 3},
        {"BeforeScroll", [&](TQuery& q) { q.BeforeScroll = refuse; }, [](TQuery& q) { q.Last(); }, dsBrowse, 1, 3},
        {"BeforeInsert", [&](TQuery& q) { q.BeforeInsert = refuse; }, [](TQuery& q) { q.Append(); }, dsBrowse, 1, 3},
        {"BeforeEdit", [&](TQuery& q) { q.BeforeEdit = refuse; }, [](TQuery& q) { q.Edit(); }, dsBrowse, 1, 3},
        {"BeforeDelete", [&](TQuery& q) { q.BeforeDelete = refuse; }, [](TQuery& q) { q.Delete(); }, dsBrowse, 1, 3},
        {"BeforeCancel",
         [&](TQuery& q) {
             // Cancel needs a row in edit, so the edit is part of the setup. The refused cancel
             // must leave dsEdit, where the other cases stay in dsBrowse.
             q.Edit();
             q.BeforeCancel = refuse;
         },
         [](TQuery& q) { q.Cancel(); }, dsEdit, 1, 3},
    };
    for (const Case& c : cases) {
        DataEventsFixture f;
        c.arm(f.Q_Conta);
        f.recorder.seen.clear();
        EXPECT_THROW(c.action(f.Q_Conta), EAbort) << c.name;
        EXPECT_EQ(f.Q_Conta.State(), c.state) << c.name;
        EXPECT_EQ(f.Q_Conta.RecNo(), c.recNo) << c.name;
        EXPECT_EQ(f.Q_Conta.RecordCount(), c.records) << c.name;
        EXPECT_EQ(f.recorder.take(), QString()) << c.name << ": observers heard of nothing";
    }

    // Opening needs a closed query and has no current row to compare, so it stands outside the
    // table.
    DataEventsFixture f;
    f.Q_Conta.Close();
    f.Q_Conta.BeforeOpen = refuse;
    EXPECT_THROW(f.Q_Conta.Open(), EAbort);
    EXPECT_FALSE(f.Q_Conta.Active());
}

// observers that come and go

TEST(DataEvents, AnObserverMayLeaveWhileBeingTold)
{
    // Observers are told in the order they were added, so the fixture's recorder hears an event
    // before the one added here.
    DataEventsFixture f;
    Recorder other;
    Recorder late;
    f.Q_Conta.AddObserver(&other);
    // Runs once, at CheckBrowse 0, since it takes its own recorder off. The fixture removes that
    // recorder again at its end, so removing an observer that is not there has to be harmless.
    f.recorder.onEvent = [&](TQuery& q, const TDataSetEvent&) {
        q.RemoveObserver(&f.recorder);
        q.RemoveObserver(&other);
        q.AddObserver(&late);
    };
    f.Q_Conta.Next();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("CheckBrowse 0"));
    EXPECT_EQ(other.take(), QString()) << "removed before its turn";
    EXPECT_EQ(late.take(), QStringLiteral("Scrolled 1")) << "added meanwhile: from the next event on";
    f.Q_Conta.Next();
    EXPECT_EQ(f.recorder.take(), QString());
    EXPECT_EQ(late.take(), QStringLiteral("CheckBrowse 1, Scrolled 2"));
    // This observer is declared after the fixture and is destroyed before it, so it has to leave
    // the query first.
    f.Q_Conta.RemoveObserver(&late);
}

// While controls are disabled, events that only describe a change are held back, but CheckBrowse
// and UpdateRecord still go out, because observers act on those by refusing or by handing over
// text.
TEST(DataEvents, DisabledControlsHearOneResetAtTheEnd)
{
    DataEventsFixture f;
    // The calls are counted: two disables need two enables, and the first enable below tells
    // nothing.
    f.Q_Conta.DisableControls();
    f.Q_Conta.DisableControls();
    f.Q_Conta.Next();
    f.Q_Conta.Edit();
    f.Q_Conta.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Beatriz"));
    EXPECT_EQ(f.recorder.take(), QStringLiteral("CheckBrowse 0")) << "a row left may still be refused";
    f.Q_Conta.Post();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("UpdateRecord 1")) << "a control still hands over what was typed";
    f.Q_Conta.EnableControls();
    EXPECT_TRUE(f.Q_Conta.ControlsDisabled());
    EXPECT_EQ(f.recorder.take(), QString());
    // One Reset stands for the move, the edit and the post, and carries the row the query is on
    // now, row 1 after Next.
    f.Q_Conta.EnableControls();
    EXPECT_FALSE(f.Q_Conta.ControlsDisabled());
    EXPECT_EQ(f.recorder.take(), QStringLiteral("Reset 1"));

    // A query reopened meanwhile has new fields: told as such.
    f.Q_Conta.DisableControls();
    // A Reset would not do after a reopening, since an observer may still hold fields of the
    // closed query. Closed followed by Opened makes it fetch them anew.
    f.Q_Conta.Close();
    f.Q_Conta.Open();
    f.Q_Conta.Edit();
    // Drops whatever was told while disabled, so that the next text shows what EnableControls
    // itself tells.
    f.recorder.seen.clear();
    f.Q_Conta.EnableControls();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("Closed, Opened 0"));
    f.Q_Conta.Cancel();
    f.Q_Conta.DisableControls();
    // Left closed this time, so enabling tells Closed with no Opened after it.
    f.Q_Conta.Close();
    f.recorder.seen.clear();
    f.Q_Conta.EnableControls();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("Closed"));
    f.Q_Conta.EnableControls();  // one too many: nothing
    EXPECT_EQ(f.recorder.take(), QString());
}

// To its links, a data source switched off looks like a closed query, though the query itself
// stays open and can go on moving.
TEST(DataEvents, ADisabledDataSourceTellsNothing)
{
    DataEventsFixture f;
    TDataSource DS_Conta(&f.Q_Conta);
    RecordingLink control;
    control.SetDataSource(&DS_Conta);
    EXPECT_EQ(control.seen.join(QStringLiteral(", ")), QStringLiteral("Opened 0")) << "joining an open query";
    control.seen.clear();
    // Counted from after the joining, so the one change expected below is the one that
    // SetEnabled(false) causes.
    int changes = 0;
    DS_Conta.OnDataChange = [&changes](TDataSource&, TField*) { ++changes; };

    DS_Conta.SetEnabled(false);
    EXPECT_EQ(DS_Conta.State(), dsInactive);
    EXPECT_FALSE(control.Active());
    // These steps reach neither the link nor the handler. Their effect shows when the source is
    // enabled again: Opened then names row 1, not 0.
    f.Q_Conta.Next();
    f.Q_Conta.Edit();
    f.Q_Conta.Cancel();
    EXPECT_EQ(control.seen.join(QStringLiteral(", ")), QStringLiteral("Closed"));
    EXPECT_EQ(changes, 1) << "only its own going inactive";
    DS_Conta.SetEnabled(true);
    EXPECT_EQ(control.seen.join(QStringLiteral(", ")), QStringLiteral("Closed, Opened 1"));
    control.SetDataSource(nullptr);
    EXPECT_EQ(control.seen.join(QStringLiteral(", ")), QStringLiteral("Closed, Opened 1, Closed"));
    EXPECT_FALSE(control.activeWhenClosed);

    control.SetDataSource(&DS_Conta);
    TQuery other(f.database);
    other.SQL.Add(QStringLiteral("SELECT 1 X FROM DUAL"));
    other.Open();
    // The link has to be inactive at the Closed for the old query, even though the new one is
    // already open.
    DS_Conta.SetDataSet(&other);  // Closed for the old query, Opened for the new
    EXPECT_FALSE(control.activeWhenClosed);
}

// A link that asks for some kinds hears those as a link told everything
// does, in the same order, joining and leaving included; one that leaves
// while another is told hears nothing more of any kind.
TEST(DataEvents, ALinkIsToldOnlyTheKindsItAsksFor)
{
    DataEventsFixture f;
    TDataSource DS_Conta(&f.Q_Conta);
    // Closed and Opened are among the kinds asked for, so joining and leaving are part of the
    // comparison.
    const TDataEvents rowKinds = dataEvents({TDataEvent::Opened, TDataEvent::Closed, TDataEvent::RowChanged});
    RecordingLink everything;
    RecordingLink rows(rowKinds);
    RecordingLink none(0);
    RecordingLink states(dataEvents({TDataEvent::StateChanged}));
    // This link joins first and is told first, so its hook can take another link off before that
    // link's turn.
    for (RecordingLink* link : {&everything, &rows, &none, &states})
        link->SetDataSource(&DS_Conta);
    // FieldChanged falls between the StateChanged of Edit and that of Post, so the link removed
    // here hears the first and misses the second.
    everything.onEvent = [&](const TDataSetEvent& e) {
        if (e.kind == TDataEvent::FieldChanged)
            states.SetDataSource(nullptr);
    };

    f.Q_Conta.Next();
    f.Q_Conta.Edit();
    f.Q_Conta.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Bea"));
    f.Q_Conta.Post();
    f.Q_Conta.Close();
    f.Q_Conta.Open();
    rows.SetDataSource(nullptr);

    // What the partial link should hear is worked out from the full link's list: the texts whose
    // first word is one of the three kinds, in their order.
    QStringList expected;
    for (const QString& seen : everything.seen)
        for (const TDataEvent kind : {TDataEvent::Opened, TDataEvent::Closed, TDataEvent::RowChanged})
            if (seen.section(QLatin1Char(' '), 0, 0) == eventName(kind))
                expected << seen;
    // The partial link alone left the data source, so its closing Closed is missing from the full
    // link's list.
    expected << QStringLiteral("Closed");
    EXPECT_EQ(rows.seen.join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
    // The fixed text is checked as well, so the test does not rest on the filtered list alone.
    EXPECT_EQ(rows.seen.join(QStringLiteral(", ")), QStringLiteral("Opened 0, RowChanged 1, Closed, Opened 0, Closed"));
    EXPECT_EQ(none.seen, QStringList());
    EXPECT_EQ(states.seen.join(QStringLiteral(", ")), QStringLiteral("StateChanged 1"))
        << "gone at the field's change, it hears no StateChanged of the post";
}

TEST(DataEvents, TheQueryGoesBeforeItsDataSource)
{
    TestDatabase db(QString::fromUtf8(kContas));
    TDatabase database;
    database.SetHandle(&db.connection());
    TDataSource DS_Conta;
    RecordingLink control;
    // Joining a source that has no query yet tells nothing; the first Opened comes from SetDataSet
    // below.
    control.SetDataSource(&DS_Conta);
    {
        // The inner scope destroys an open query while the source still points at it. The source
        // must drop the pointer and tell its link Closed.
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT CD FROM ZELVA.CONTA_T"));
        q.Open();
        DS_Conta.SetDataSet(&q);
    }
    EXPECT_EQ(DS_Conta.DataSet(), nullptr);
    EXPECT_EQ(DS_Conta.State(), dsInactive);
    EXPECT_EQ(control.seen.join(QStringLiteral(", ")), QStringLiteral("Opened 0, Closed"));
    EXPECT_EQ(control.DataSet(), nullptr);
}

TEST(DataEvents, TheDataSourceGoesBeforeItsQuery)
{
    DataEventsFixture f;
    // Kept by pointer so that it outlives its data source and can be destroyed at a chosen moment,
    // after the source is gone.
    auto control = std::make_unique<RecordingLink>();
    {
        TDataSource DS_Conta(&f.Q_Conta);
        control->SetDataSource(&DS_Conta);
        // A second source on the same query, without links. It is destroyed before the first, so
        // the query has to let go of one source and keep the other.
        TDataSource other(&f.Q_Conta);
    }
    EXPECT_EQ(control->DataSource(), nullptr);
    EXPECT_EQ(control->seen.join(QStringLiteral(", ")), QStringLiteral("Opened 0, Closed"));
    f.Q_Conta.Next();  // no data source left to tell
    f.Q_Conta.Close();
    // The link no longer has a source here, so its destruction must not try to leave one.
    control.reset();
    EXPECT_EQ(f.recorder.take(), QStringLiteral("CheckBrowse 0, Scrolled 1, CheckBrowse 1 closing, Closed"));
}

// A reopening tells its observers whether the current row came again as
// it was: the same fields, formats and values as the row it closed on.
TEST(DataEvents, AReopeningTellsWhetherTheRowCameAgainUnchanged)
{
    // Writes through the connection, past the query, whose rows keep the old values until it is
    // reopened.
    const auto run = [](DataEventsFixture& f, const char* sql) {
        f.db.connection().runScript(QString::fromLatin1(sql) + QStringLiteral(";\n"));
    };
    // The function given runs after the close and before the opening, which is where the SQL text
    // or a mask can be changed as part of the same reopening.
    const auto reopen = [](DataEventsFixture& f, std::function<void()> between = {}) {
        f.Q_Conta.Reopen(std::move(between));
    };
    // Returns a function instead of reopening at once, so that a case can name it directly in the
    // table. It keeps just the pointer to the text, which is a literal in each case.
    const auto sql = [](const char* text) {
        return [text](DataEventsFixture& f) {
            f.Q_Conta.Reopen([&] { f.Q_Conta.SQL.SetText(QString::fromLatin1(text)); });
        };
    };
    const struct {
        const char* change;
        std::function<void(DataEventsFixture&)> reopens;
        bool unchanged;
    } cases[] = {
        {"nothing", [&](DataEventsFixture& f) { reopen(f); }, true},
        {"another row first", sql("SELECT CD, NOME FROM ZELVA.CONTA_T ORDER BY CD DESC"), false},
        {"the row changed in the table",
         [&](DataEventsFixture& f) {
             run(f, "UPDATE ZELVA.CONTA_T SET NOME = 'Aninha' WHERE CD = 1");
             reopen(f);
         },
         false},
        {"a value made null",
         [&](DataEventsFixture& f) {
             run(f, "UPDATE ZELVA.CONTA_T SET NOME = NULL WHERE CD = 1");
             reopen(f);
         },
         false},
        {"a text of the same length",
         [&](DataEventsFixture& f) {
             // 'Ena' is as long as 'Ana', so a comparison of lengths would miss the change.
             run(f, "UPDATE ZELVA.CONTA_T SET NOME = 'Ena' WHERE CD = 1");
             reopen(f);
         },
         false},
        {"the same values under other names", sql("SELECT CD, NOME AS APELIDO FROM ZELVA.CONTA_T ORDER BY CD"), false},
        {"the same values in a number of another kind", sql("SELECT CD + 0.0 CD, NOME FROM ZELVA.CONTA_T ORDER BY CD"),
         false},
        {"a mask set while open",
         [&](DataEventsFixture& f) {
             // The value is still 1, but it would be shown differently, so a changed format counts
             // as a changed row.
             f.Q_Conta.SetDisplayFormat(QStringLiteral("CD"), QStringLiteral("000"));
             reopen(f);
         },
         false},
        {"a mask set in between",
         [&](DataEventsFixture& f) {
             reopen(f, [&] { f.Q_Conta.SetDisplayFormat(QStringLiteral("CD"), QStringLiteral("000")); });
         },
         false},
        {"the same mask again",
         [&](DataEventsFixture& f) {
             // No mask was set before, so setting an empty one changes nothing.
             f.Q_Conta.SetDisplayFormat(QStringLiteral("CD"), QString());
             reopen(f);
         },
         true},
        {"a value typed and not posted",
         [&](DataEventsFixture& f) {
             // The row closes showing Alice, while the table still holds Ana, so what comes back
             // is not what the observers last saw.
             f.Q_Conta.Edit();
             f.Q_Conta.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Alice"));
             reopen(f);
         },
         false},
        {"a field of its own",
         [&](DataEventsFixture& f) {
             // DOBRO is worked out by the query, 2 for the row with CD 1, and is not read from the
             // table. Adding it makes the reopening count as changed.
             f.Q_Conta.OnCalcFields = [](TQuery& q) {
                 q.FieldByName(QStringLiteral("DOBRO"))
                     .SetAsInteger(2 * q.FieldByName(QStringLiteral("CD")).AsInteger());
             };
             (void)f.Q_Conta.AddCalculatedField(QStringLiteral("DOBRO"), TFieldType::Integer, 0);
             reopen(f);
         },
         false},
        {"no row, then none again",
         [&](DataEventsFixture& f) {
             // This first reopening runs at once and goes from a row to none, which counts as
             // changed. The second goes from none to none, and its answer is the one kept.
             sql("SELECT CD, NOME FROM ZELVA.CONTA_T WHERE CD < 0")(f);
             f.recorder.seen.clear();
             reopen(f);
         },
         true},
        {"a row, then none", sql("SELECT CD, NOME FROM ZELVA.CONTA_T WHERE CD < 0"), false},
        {"closed and opened apart",
         [](DataEventsFixture& f) {
             // The same row comes back, yet it is not reported as unchanged: the comparison
             // belongs to Reopen, not to a separate Close and Open.
             f.Q_Conta.Close();
             f.Q_Conta.Open();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        DataEventsFixture f;
        // Guards the cases that expect false: without it, a reopening that told no Opened at all
        // would pass them.
        bool told = false;
        bool unchanged = false;
        f.recorder.onEvent = [&](TQuery&, const TDataSetEvent& e) {
            if (e.kind == TDataEvent::Opened) {
                told = true;
                // Overwritten at each Opened, so with two reopenings in a case the last one
                // counts.
                unchanged = e.unchanged;
            }
        };
        c.reopens(f);
        EXPECT_TRUE(told);
        EXPECT_EQ(unchanged, c.unchanged);
    }
}

// An unchanged row reaches only the links not steady, in the order they
// came, and the data source's own handlers as any open does; a link that
// an earlier link's show unsettles is told in its turn, one that a later
// link's show unsettles at the next row.
TEST(DataEvents, AnUnchangedRowReachesTheLinksNotSteadyInTheirOrder)
{
    DataEventsFixture f;
    TDataSource DS_Conta(&f.Q_Conta);
    // Links are told in the order they join, so the numbers 1 to 4 in the texts below are also
    // their turns.
    RecordingLink first, second, third, fourth;
    std::vector<RecordingLink*> links{&first, &second, &third, &fourth};
    for (RecordingLink* link : links)
        link->SetDataSource(&DS_Conta);
    int changes = 0;
    DS_Conta.OnDataChange = [&changes](TDataSource&, TField*) { ++changes; };
    // The links told the open; each is told the reopening's close.
    const auto told = [&] {
        QStringList names;
        for (std::size_t i = 0; i < links.size(); ++i) {
            // Looks for row 0 only, which fits here because the query always reopens on its first
            // row.
            if (links[i]->seen.contains(QStringLiteral("Opened 0")))
                names << QString::number(i + 1);
            links[i]->seen.clear();
        }
        // The counter is reset along with the lists, so a test has to check it before calling
        // this.
        changes = 0;
        return names.join(QLatin1Char(' '));
    };
    (void)told();
    f.Q_Conta.Reopen();
    EXPECT_EQ(told(), QStringLiteral("1 2 3 4")) << "each starts unsteady";

    // With all four steady, an unchanged row tells none of them Opened.
    for (RecordingLink* link : links)
        link->SetSteady(true);
    f.Q_Conta.Reopen();
    EXPECT_EQ(told(), QString());
    second.SetSteady(false);
    f.Q_Conta.Reopen();
    // The data source's own handler runs once for the reopening, whatever the number of steady
    // links.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(told(), QStringLiteral("2"));
    f.Q_Conta.Reopen();
    EXPECT_EQ(told(), QStringLiteral("2")) << "unsteady until it says otherwise";

    // At the second link's turn the first has already been passed over, so it waits for the next
    // reopening; the fourth is still to come and is told in this one. The second becomes steady
    // itself, but has already been told, which gives "2 3 4".
    second.onEvent = [&](const TDataSetEvent& e) {
        if (e.kind != TDataEvent::Opened)
            return;
        first.SetSteady(false);
        fourth.SetSteady(false);
        second.SetSteady(true);
    };
    third.SetSteady(false);
    f.Q_Conta.Reopen();
    EXPECT_EQ(told(), QStringLiteral("2 3 4"));
    // The hook has to go before the links are settled, or another Opened at the second link would
    // unsettle them again. The first stays unsteady, so it alone is told next.
    second.onEvent = nullptr;
    for (RecordingLink* link : {&third, &fourth})
        link->SetSteady(true);
    f.Q_Conta.Reopen();
    EXPECT_EQ(told(), QStringLiteral("1"));

    first.SetSteady(true);
    f.Q_Conta.Reopen();
    EXPECT_EQ(told(), QString());
    // In descending order the first row is CD 3 instead of CD 1, so being steady no longer spares
    // a link.
    f.Q_Conta.Reopen(
        [&] { f.Q_Conta.SQL.SetText(QStringLiteral("SELECT CD, NOME FROM ZELVA.CONTA_T ORDER BY CD DESC")); });
    EXPECT_EQ(told(), QStringLiteral("1 2 3 4")) << "a changed row reaches every link";
}

// A link that leaves, or another data source, starts unsteady again; one
// that leaves while an unchanged row is being told hears nothing more.
TEST(DataEvents, ALinkThatLeavesIsUnsteadyWhereverItGoes)
{
    DataEventsFixture f;
    TDataSource DS_Conta(&f.Q_Conta);
    TDataSource DS_Outra(&f.Q_Conta);
    RecordingLink moving, leaving, staying;
    for (RecordingLink* link : {&moving, &leaving, &staying}) {
        link->SetDataSource(&DS_Conta);
        // Set after joining, since a link starts unsteady at each data source it joins.
        link->SetSteady(true);
    }
    // Unsteady again, so that this link, the first in order, is told the unchanged row and its
    // hook can act.
    moving.SetSteady(false);
    moving.onEvent = [&](const TDataSetEvent& e) {
        if (e.kind != TDataEvent::Opened)
            return;
        // Takes away a link whose turn is still to come, and then moves the link being told, both
        // while the data source is going through its links.
        leaving.SetDataSource(nullptr);
        moving.SetDataSource(&DS_Outra);
    };
    // Unsteady too, so it would have been told Opened had it stayed; its missing Opened comes from
    // leaving, not from being steady.
    leaving.SetSteady(false);
    for (RecordingLink* link : {&moving, &leaving, &staying})
        link->seen.clear();
    f.Q_Conta.Reopen();
    // The Closed comes from leaving the data source, not from the reopening: the steady link that
    // stays hears CheckBrowse and no Closed.
    EXPECT_EQ(leaving.seen.join(QStringLiteral(", ")), QStringLiteral("CheckBrowse 0, Closed"))
        << "gone before its turn";
    EXPECT_EQ(moving.DataSource(), &DS_Outra);
    EXPECT_EQ(staying.seen.join(QStringLiteral(", ")), QStringLiteral("CheckBrowse 0"));
    moving.onEvent = nullptr;
    moving.seen.clear();
    f.Q_Conta.Reopen();
    // The row is unchanged, but the link has not been set steady at its new source, so it is told
    // Opened again.
    EXPECT_EQ(moving.seen.join(QStringLiteral(", ")), QStringLiteral("CheckBrowse 0, Opened 0"));
}

}  // namespace
