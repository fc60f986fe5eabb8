#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "platform/database/Connection.h"
#include "platform/embedded/SessionState.h"

struct sqlite3;

namespace zelva::embedded {

struct Catalog;

// A session on the embedded database: one SQLite file standing in for the
// Oracle instance, with its users, schemas, sequences and the stand-ins of
// the stored packages. Statements are the system's Oracle text.
class EmbeddedConnection : public db::Connection {
public:
    // Logs in: the password is checked against the user's salted hash, in
    // the same time whether the user exists or not, and the roles granted
    // without a password come into force (see SessionAccess.h). A file made
    // for another db/schema is refused (see SchemaFingerprint.h).
    [[nodiscard]] static std::unique_ptr<EmbeddedConnection> open(const QString& file, const QString& user,
                                                                  const QString& password);
    // Builds a new database file from the dictionary and the given scripts
    // (run in order as the owner ZELVA, whose password is given). The file
    // appears only when every script has run, marked as made for the schema
    // of this build, readable by its owner alone and in WAL mode: callers
    // run db/schema's scripts first.
    static void create(const QString& file, const QStringList& scriptFiles, const QString& ownerPassword);
    // Whether an existing file was made for the schema of this build.
    [[nodiscard]] static bool hasCurrentSchema(const QString& file);

    ~EmbeddedConnection() override;

    [[nodiscard]] std::unique_ptr<db::Statement> prepare(const QString& sql) override;
    void startTransaction() override;
    void startReadTransaction() override;
    void commit() override;
    void rollback() override;
    [[nodiscard]] bool inTransaction() const override;
    [[nodiscard]] QString userName() const override;
    [[nodiscard]] std::optional<bool> holds(const QString& privilege, const QString& object) const override;
    // A lock on a byte of a file beside the database (see SessionLocks.h).
    [[nodiscard]] std::optional<std::unique_ptr<db::SessionLock>> tryLock(const QString& name) override;
    // Deferred, a commit is in the WAL without waiting for the disk; a
    // session inside a transaction when it asks keeps waiting.
    void deferDurability(bool defer) override;
    void makeDurable() override;

    // Runs every statement of a script text (see splitScript).
    void runScript(const QString& script);

    // The database link "@link" of the session's statements: another
    // database file made for this schema, attached under the link's name
    // (a word of letters, digits and '_'), whose tables, sequences and
    // routines the statements reach as TABELA@LINK, SEQ.NEXTVAL@LINK and
    // PKG.PROC@LINK. The session keeps its user and grants there. Outside a
    // transaction only. open() attaches the master database of the
    // installation as MASTER when its file is there (see masterDatabaseFor).
    void attachLink(const QString& link, const QString& file);
    // The file the link MASTER reaches from the database file: the setting
    // [database] master, else the file beside it named with "-master"
    // before its extension (data/zelva.db: data/zelva-master.db).
    [[nodiscard]] static QString masterDatabaseFor(const QString& file);

    [[nodiscard]] SessionState& state();
    [[nodiscard]] const QString& file() const;
    [[nodiscard]] sqlite3* handle() const;
    // What the session's translations know of its database (tables' columns
    // and unique keys).
    [[nodiscard]] const Catalog& catalog() const;
    // A statement's SQLite text as this session runs it, translated with its
    // catalog.
    [[nodiscard]] QString translated(const QString& oracleSql) const;

    struct Impl;

private:
    explicit EmbeddedConnection(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace zelva::embedded
