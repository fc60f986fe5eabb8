#pragma once

#include <functional>
#include <vector>

#include <QPointer>
#include <QString>

class QAction;
class QObject;
class QWidget;

namespace zelva {

class TQuery;

// The user's missing rights (true: the right is missing), as the browse
// and detail forms read them.
struct TDireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// One statement on the alias "Data_Base"; each flag is true exactly when
// its column is 1. Failures travel on.
[[nodiscard]] TDireitosUsuario LeDireitosUsuario();

// One control state recorded by the read-only mode of the detail forms;
// entry 0 keeps the form's show handler.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow;
};
using TSavedObjects = std::vector<TSavedObject>;

// Walks the form's components in their order and records, then locks, each
// tool button (the original's speed buttons) but the exit button, each menu
// item but the exit item, and each plain data-aware grid (made read-only).
// Edits, combo boxes and other buttons are left as they are. Appends to the
// table and gives how many were recorded.
int gravaEstadosSomenteLeitura(QWidget* form, const QObject* botaoSair, const QObject* itemSair,
                               TSavedObjects& SavedObjects);
// Gives each recorded control (entries 1 on) its state back.
void restauraEstados(const TSavedObjects& SavedObjects, int SavedObjectsCount);

// The save of a detail form: post the row, apply the cached updates, run
// the form's own statements (onCommit(0)), all in one transaction; then the
// cache forgets the written row. A failure rolls back, gives the row back to
// edit (altera) and travels on, the cache still pending. A cached row is
// posted before the transaction begins, so the checks of its post may talk
// to the user while no other session waits; onCommit tells the user nothing
// (it raises, and its message is told once the transaction is over).
//
// Only a transaction started here is committed or rolled back here: one the
// caller had open is joined and left to its owner, who then also decides
// what to do with a failed save.
void gravaRegistro(TQuery& table, const std::function<void(int)>& onCommit, const std::function<void()>& altera);
// The delete, likewise (onCommit(1)); a failure brings the row back.
void excluiRegistroAtual(TQuery& table, const std::function<void(int)>& onCommit);

// Title-click ordering of the detail forms' grids: the query's text loses
// its old order part (from its last "/* Clausula ORDER BY */" line, when
// that is not the first line) or, having none, gets the WHERE marker; then
// the order by the field, ascending, and the query opens again. The field
// goes in as a quoted name (ColunaEntreAspas), so no text can become more
// than a name.
void ordenaPorCampo(TQuery& query, const QString& fieldName);

}  // namespace zelva
