#pragma once

#include <functional>
#include <initializer_list>

#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/database/Query.h"

// The registry's role forms keep many small lists beside their main row,
// each a statement and, where the list is edited in place, an update object
// that writes it row by row as the list posts or deletes.
namespace zelva {

inline void defineLista(TQuery& q, QObject* owner, std::initializer_list<const char*> linhas)
{
    q.Owner = owner;
    for (const char* l : linhas)
        q.SQL.Add(QString::fromUtf8(l));
}

inline void gravaListaPorLinha(TQuery& q, TUpdateSQL& upd, const char* insere, const char* modifica, const char* exclui)
{
    upd.InsertSQL.Add(QString::fromUtf8(insere));
    upd.ModifySQL.Add(QString::fromUtf8(modifica));
    upd.DeleteSQL.Add(QString::fromUtf8(exclui));
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
}

// A row posted or deleted in a list edited in place is written at once,
// inside the form's transaction.
inline void gravaJa(TQuery& q)
{
    q.ApplyUpdates();
    q.CommitUpdates();
}

// The list's current row is being changed or added.
inline bool linhaEmEdicao(const TQuery& q) { return q.State() == dsEdit || q.State() == dsInsert; }

// A value a look-up found goes into its field; none found clears it.
inline void defineCampo(TQuery& q, const char* campo, const QVariant& valor)
{
    TField& f = q.FieldByName(QString::fromLatin1(campo));
    if (valor.isValid() && !valor.isNull())
        f.SetValue(valor);
    else
        f.Clear();
}

// After a change of a list that failed: the row given up and the list
// opened again by the caller's own means, so that it shows what the
// database holds.
inline void voltaAoBanco(TQuery& lista, const std::function<void(TQuery&)>& abre)
{
    if (linhaEmEdicao(lista))
        lista.Cancel();
    lista.CancelUpdates();
    abre(lista);
}

}  // namespace zelva
