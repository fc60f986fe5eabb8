#include "platform/embedded/PackageRegistry.h"

#include <cassert>
#include <cmath>
#include <optional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>

#include <sqlite3.h>

#include "platform/core/Errors.h"

namespace zelva::embedded {

namespace {

// A function's static, so that a registrar running before any other finds it made.
PackageRegistry& registry()
{
    static PackageRegistry routines;
    return routines;
}

}  // namespace

// Hands the table out read-only; writing goes through the reference a registrar passes to its
// function.
const PackageRegistry& PackageRegistry::instance() { return registry(); }

PackageRegistrar::PackageRegistrar(void (*addRoutines)(PackageRegistry& registry)) { addRoutines(registry()); }

void PackageRegistry::add(const QString& qualifiedName, bool isFunction, Routine run)
{
    // Every key is stored in upper case and every lookup converts its argument likewise, so names
    // match whatever their case.
    const QString name = qualifiedName.toUpper();
    const QStringList parts = name.split(QLatin1Char('.'));
    // Three parts mean a routine in a package: A.PKG.F is granted as A.PKG, which also becomes a
    // known package. A.P, with two parts, is granted under its own name.
    const QString granted = parts.size() == 3 ? parts[0] + QLatin1Char('.') + parts[1] : name;
    // Replaces the whole entry, so adding a name again resets its flags and columns.
    m_routines[name] = RoutineDef{name, isFunction, std::move(run), granted};
    if (parts.size() == 3)
        m_packages[granted] = true;
}

// The rows travel to the statement reading them as one JSON text, an array
// of arrays, which the translator's TABLE(...) unfolds with json_each.
void PackageRegistry::addTableFunction(const QString& qualifiedName, const QStringList& columns, TableRoutine run)
{
    // The routine runs to its end before the text is built. Rows (1, 'A') and (2, null) become
    // [[1,"A"],[2,null]], and no rows at all become [].
    add(qualifiedName, true, [run = std::move(run)](RoutineContext& context, const QVariantList& args) {
        QJsonArray rows;
        for (const QVariantList& row : run(context, args)) {
            QJsonArray values;
            for (const QVariant& value : row)
                values.append(value.isNull() ? QJsonValue() : QJsonValue::fromVariant(value));
            rows.append(values);
        }
        return QVariant(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    });
    // Must follow add, whose fresh entry would otherwise wipe the columns.
    m_routines[qualifiedName.toUpper()].tableColumns = columns;
}

QStringList PackageRegistry::tableColumns(const QString& qualifiedName) const
{
    const RoutineDef* def = find(qualifiedName);
    return def ? def->tableColumns : QStringList();
}

void PackageRegistry::runsWithCallerRights(const QString& package)
{
    const QString granted = package.toUpper();
    // Matches on the grant name, so one call marks every routine the package has at that moment;
    // one added later keeps the default.
    for (RoutineDef& routine : m_routines)
        if (routine.grantedAs == granted)
            routine.callerRights = true;
}

void PackageRegistry::cachesResults(const QString& function)
{
    const auto it = m_routines.find(function.toUpper());
    assert(it != m_routines.end());
    it->resultCache = true;
}

void PackageRegistry::ownerOnly(const QString& package)
{
    const QString granted = package.toUpper();
    for (RoutineDef& routine : m_routines)
        if (routine.grantedAs == granted)
            routine.ownerOnly = true;
}

const RoutineDef* PackageRegistry::find(const QString& qualifiedName) const
{
    // The pointer leads into the hash itself, so it holds only while nothing more is added.
    const auto it = m_routines.constFind(qualifiedName.toUpper());
    return it == m_routines.cend() ? nullptr : &it.value();
}

bool PackageRegistry::isPackage(const QString& qualifiedName) const
{
    return m_packages.contains(qualifiedName.toUpper());
}

bool PackageRegistry::isProcedure(const QString& qualifiedName) const
{
    const QString name = qualifiedName.toUpper();
    // One dot means schema and routine, which keeps a package's members (two dots) out. Functions
    // outside a package count too, as isFunction is not consulted.
    return name.count(QLatin1Char('.')) == 1 && m_routines.contains(name);
}

QStringList PackageRegistry::grantables() const
{
    // The set folds a package's routines into a single name, and the sort gives a stable order
    // that the hash does not have.
    QSet<QString> names;
    for (const RoutineDef& routine : m_routines)
        if (!routine.ownerOnly)
            names.insert(routine.grantedAs);
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    return sorted;
}

Catalog PackageRegistry::catalog() const
{
    // The callbacks capture this registry by pointer, so a catalog must not outlive it.
    return Catalog{.isPackage = [this](const QString& name) { return isPackage(name); },
                   .isProcedure = [this](const QString& name) { return isProcedure(name); },
                   .tableColumns = [this](const QString& name) { return tableColumns(name); }};
}

std::vector<QVariantList> RoutineContext::runOracle(const QString& oracleSql, Binds binds, int& changed) const
{
    // Prepared and stepped inside the scope, as run() below, and its
    // statements are kept apart from the session's own: one prepared under
    // the owner's rights never serves a statement of the session's.
    std::optional<SessionAccess::DefinerRights> definer;
    // With caller's rights the optional stays empty and the statement runs under the rights
    // already in force. Otherwise they last until this function leaves, by return or by throw.
    if (!m_callerRights)
        definer.emplace(m_access);
    try {
        return m_statements.runRoutineStatement(oracleSql, binds, changed, m_link);
    } catch (const EDatabaseError& e) {
        // Without a routine name there is no place to report, so the error passes on unchanged.
        // Otherwise the line ends in "A.PKG.F", or "A.PKG.F@MASTER" over a link, and the statement
        // and refusal are carried along.
        if (m_routine.isEmpty())
            throw;
        // As Oracle's error stack tells where in a package it was raised.
        throw EDatabaseError(e.Message() + QStringLiteral("\nORA-06512: em \"") + m_routine
                                 + (m_link.isEmpty() ? QString() : u'@' + m_link) + u'"',
                             e.Statement(), e.Refusal());
    }
}

std::vector<QVariantList> RoutineContext::select(const QString& oracleSql, Binds binds) const
{
    int changed = 0;
    return runOracle(oracleSql, binds, changed);
}

QVariant RoutineContext::value(const QString& oracleSql, Binds binds) const
{
    const std::vector<QVariantList> rows = select(oracleSql, binds);
    // A missing row and a null in the first column look the same to the caller.
    return rows.empty() || rows.front().isEmpty() ? QVariant() : rows.front().front();
}

int RoutineContext::execute(const QString& oracleSql, Binds binds) const
{
    int changed = 0;
    (void)runOracle(oracleSql, binds, changed);
    return changed;
}

std::vector<QVariantList> RoutineContext::run(const char* sqliteSql, const QVariantList& binds) const
{
    // Prepared and stepped inside the scope: SQLite may prepare it anew at
    // a step, and the rights must hold then too.
    std::optional<SessionAccess::DefinerRights> definer;
    if (!m_callerRights)
        definer.emplace(m_access);
    // Called in the throw expression, so the connection's error is read before unwinding gives the
    // statement back.
    const auto failure = [this] { return EDatabaseError(sessionError(m_db, m_access, m_limits)); };
    sqlite3_stmt* stmt = m_statements.takeEngineStatement(sqliteSql);
    // Declared after definer and so destroyed before it: the statement goes back, even after a
    // failure, while the rights it was taken under still hold.
    const auto giveBack = qScopeGuard([&] { m_statements.giveBackEngineStatement(sqliteSql, stmt); });
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& v = binds[i];
        int rc = SQLITE_OK;
        // SQLite numbers its parameters from 1, the list from 0.
        if (v.isNull())
            rc = sqlite3_bind_null(stmt, i + 1);
        else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
        else {
            const QByteArray text = v.toString().toUtf8();
            // SQLite must copy the bytes, since text is gone before the first step.
            rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            throw failure();
    }
    std::vector<QVariantList> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariantList row;
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER: row.append(qint64(sqlite3_column_int64(stmt, c))); break;
            case SQLITE_FLOAT: row.append(sqlite3_column_double(stmt, c)); break;
            case SQLITE_TEXT:
                row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                             sqlite3_column_bytes(stmt, c)));
                break;
            case SQLITE_BLOB:
                row.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)),
                                      sqlite3_column_bytes(stmt, c)));
                break;
            default: row.append(QVariant()); break;
            }
        }
        rows.push_back(std::move(row));
    }
    // The loop ends on anything but a row; only SQLITE_DONE means the result is whole. On an error
    // the rows gathered so far are dropped.
    if (rc != SQLITE_DONE)
        throw failure();
    return rows;
}

QString argText(const QVariantList& args, int index)
{
    if (index >= args.size() || args[index].isNull())
        return {};
    const QVariant& v = args[index];
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // A whole double reads as an integer, 42.0 as "42". Others get 17 significant digits,
        // enough to read back as the same double. A missing or null argument gives empty text.
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    return v.toString();
}

qint64 argInteger(const QVariantList& args, int index, const QString& routine)
{
    const QVariant v = index < args.size() ? args[index] : QVariant();
    bool ok = false;
    qint64 n = 0;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        n = v.toLongLong();
        ok = true;
    } else if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // Below 9e15, which is under 2^53, a double holds each whole number exactly. 3.0 passes;
        // 3.5, NaN and infinities are refused.
        ok = std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15;
        // Converting first would be undefined for a number beyond the 64-bit range.
        if (ok)
            n = qint64(d);
    } else if (!v.isNull()) {
        // Blanks around the digits are allowed: " 42 " gives 42, while "4.0" and empty text fail.
        // A null or missing argument skips every branch and ends in the error below.
        n = v.toString().trimmed().toLongLong(&ok);
    }
    if (!ok)
        throw EDatabaseError(QStringLiteral("ORA-06502: PL/SQL: erro numérico ou de valor em ") + routine + QStringLiteral(": '")
                             + argText(args, index) + QStringLiteral("' não é um número inteiro"));
    return n;
}

}  // namespace zelva::embedded
