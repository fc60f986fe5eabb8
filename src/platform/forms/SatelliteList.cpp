/*
 * Wires a child list to its parent record by wrapping two hooks of the list's query. The new-row
 * hook fills the row's own key from a sequence and its link to the record through recordKey; the
 * before-delete hook asks for confirmation. A hook the query already had is captured first and
 * called last, so install after the screen has set its own.
 */
#include "platform/forms/SatelliteList.h"

#include <functional>

#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/database/Sequence.h"
#include "platform/ui/Dialogs.h"

namespace zelva::forms {

namespace {

// The record's key as the record holds it; NULL while it has no row.
QVariant recordKey(TQuery& list, TDataSource* master, const QString& column)
{
    if (!master)
        return list.ParamByName(column).Bound().value;
    TQuery* record = master->DataSet();
    // A record still being inserted counts as empty but already has field values, so its key can
    // be read.
    if (!record || !record->Active() || (record->IsEmpty() && record->State() != dsInsert))
        return {};
    return record->FieldByName(column).Value();
}

}  // namespace

void InstallSatellite(const SatelliteDeclaration& satellite, TQuery& list, TDataSource* master)
{
    const QString key = QString::fromUtf8(satellite.key);
    const QString sequence = QString::fromUtf8(satellite.sequence);
    const QString masterKey = QString::fromUtf8(satellite.masterKey);
    // "order_id=id" links the list's order_id to the record's id; without "=", one name serves
    // both sides.
    const qsizetype equals = masterKey.indexOf(QLatin1Char('='));
    const QString listColumn = equals < 0 ? masterKey : masterKey.left(equals);
    const QString recordColumn = equals < 0 ? masterKey : masterKey.mid(equals + 1);
    if (!key.isEmpty() || !masterKey.isEmpty()) {
        std::function<void(TQuery&)> own = list.OnNewRecord;
        // The strings are captured by value, but master as a bare pointer: it must live as long as
        // the hook can run.
        list.OnNewRecord = [=](TQuery& q) {
            if (!key.isEmpty())
                q.FieldByName(key).SetAsFloat(NextSequenceValue(q.Database(), sequence));
            if (!masterKey.isEmpty())
                q.FieldByName(listColumn).SetValue(recordKey(q, master, recordColumn));
            if (own)
                own(q);
        };
    }
    if (*satellite.confirmDelete) {
        const QString question = QString::fromUtf8(satellite.confirmDelete);
        const QString field = QString::fromUtf8(satellite.confirmField);
        std::function<void(TQuery&)> own = list.BeforeDelete;
        list.BeforeDelete = [=](TQuery& q) {
            // The trimmed field value fills the question's %1, so " 12 " is shown as 12.
            const QString text = field.isEmpty() ? question : question.arg(q.FieldByName(field).AsString().trimmed());
            if (MessageBox(text, QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != mrYes)
                Abort();
            if (own)
                own(q);
        };
    }
}

}  // namespace zelva::forms
