#include "frame/forms/DetailGridRules.h"

#include <algorithm>

#include <QAction>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include "frame/Recusa.h"
#include "frame/search/PesquisaSql.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// Parts that Qt makes inside its widgets (a tab bar's scroll buttons, a
// tool bar's own actions) are no components of the form.
bool isComponent(const QObject* object)
{
    const QString name = object->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("_q_")))
        return false;
    return !qobject_cast<const QTabBar*>(object->parent());
}

template <class Work>
void rollingBack(TDatabase& database, bool own, Work undo)
{
    if (own && database.InTransaction()) {
        try {
            database.Rollback();
        } catch (...) {
            // The failure that brought us here is the one to report.
        }
    }
    try {
        undo();
    } catch (...) {
    }
}

}  // namespace

TDireitosUsuario LeDireitosUsuario()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT NVL(zelva.pkg_zelva.get_NO_INSERT,0) NO_INSERT, NVL(zelva.pkg_zelva.get_NO_UPDATE,0) "
                             "NO_UPDATE, NVL(zelva.pkg_zelva.get_NO_DELETE,0) NO_DELETE from DUAL"));
    q.Open();
    TDireitosUsuario direitos;
    direitos.NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    direitos.NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    direitos.NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return direitos;
}

int gravaEstadosSomenteLeitura(QWidget* form, const QObject* botaoSair, const QObject* itemSair,
                               TSavedObjects& SavedObjects)
{
    int count = 0;
    for (QObject* component : form->findChildren<QObject*>()) {
        if (!isComponent(component))
            continue;
        const QMetaObject* kind = component->metaObject();
        TSavedObject saved;
        saved.SavedObject = component;
        saved.SavedClass = QString::fromLatin1(kind->className());
        if (kind == &QToolButton::staticMetaObject && component != botaoSair) {
            auto* button = static_cast<QToolButton*>(component);
            saved.Enabled = button->isEnabled();
            button->setEnabled(false);
        } else if (kind == &QAction::staticMetaObject && component != itemSair) {
            auto* item = static_cast<QAction*>(component);
            saved.Enabled = item->isEnabled();
            item->setEnabled(false);
        } else if (kind == &TDBGrid::staticMetaObject) {
            auto* grid = static_cast<TDBGrid*>(component);
            saved.Enabled = grid->isEnabled();
            saved.ReadOnly = grid->ReadOnly();
            grid->SetReadOnly(true);
        } else {
            continue;
        }
        SavedObjects.push_back(std::move(saved));
        ++count;
    }
    return count;
}

void restauraEstados(const TSavedObjects& SavedObjects, int SavedObjectsCount)
{
    const int last = std::min(SavedObjectsCount, int(SavedObjects.size()));
    for (int i = 1; i < last; ++i) {
        const TSavedObject& saved = SavedObjects[std::size_t(i)];
        QObject* component = saved.SavedObject.data();
        if (!component)
            continue;
        if (auto* grid = qobject_cast<TDBGrid*>(component))
            grid->SetReadOnly(saved.ReadOnly);
        else if (auto* button = qobject_cast<QToolButton*>(component))
            button->setEnabled(saved.Enabled);
        else if (auto* item = qobject_cast<QAction*>(component))
            item->setEnabled(saved.Enabled);
    }
}

// A cached row is posted, or deleted, before the transaction begins: the
// checks that run then may ask or tell the user something, and no other
// session may wait meanwhile. A row written as it is posted is posted
// inside, with the rest of the save.
void gravaRegistro(TQuery& table, const std::function<void(int)>& onCommit, const std::function<void()>& altera)
{
    if (table.CachedUpdates)
        table.Post();
    TDatabase& database = table.Database();
    const bool own = !database.InTransaction();
    if (own)
        database.StartTransaction();
    try {
        table.Post();
        table.ApplyUpdates();
        if (onCommit)
            onCommit(0);
        if (own)
            database.Commit();
    } catch (const ERecusa& recusa) {
        rollingBack(database, own, altera);
        if (!own)
            throw;  // the caller's transaction is still open: its owner tells it
        DizRecusa(recusa);
    } catch (...) {
        rollingBack(database, own, altera);
        throw;
    }
    table.CommitUpdates();
}

void excluiRegistroAtual(TQuery& table, const std::function<void(int)>& onCommit)
{
    const bool cached = table.CachedUpdates;
    if (cached)
        table.Delete();
    TDatabase& database = table.Database();
    const bool own = !database.InTransaction();
    if (own)
        database.StartTransaction();
    try {
        if (!cached)
            table.Delete();
        table.ApplyUpdates();
        if (onCommit)
            onCommit(1);
        if (own)
            database.Commit();
    } catch (const ERecusa& recusa) {
        rollingBack(database, own, [&] { table.CancelUpdates(); });
        if (!own)
            throw;
        DizRecusa(recusa);
    } catch (...) {
        rollingBack(database, own, [&] { table.CancelUpdates(); });
        throw;
    }
    table.CommitUpdates();
}

void ordenaPorCampo(TQuery& query, const QString& fieldName)
{
    // A name that cannot be one quoted name leaves the text as it was.
    (void)ColunaEntreAspas(fieldName);
    int marker = -1;
    for (int i = query.SQL.Count() - 1; i >= 0; --i)
        if (query.SQL[i].contains(QLatin1String(kClausulaOrderBy))) {
            marker = i;
            break;
        }
    // A text with no order part of its own (or only a marker on its first
    // line) gets both markers; the order part then goes after them.
    if (marker <= 0) {
        query.SQL.Add(QString::fromUtf8(kClausulaWhere));
        query.SQL.Add(QString::fromUtf8(kClausulaOrderBy));
    }
    OrdenaPorMarcador(query.SQL, fieldName);
    query.Close();
    query.Open();
}

}  // namespace zelva
