#pragma once

#include <memory>

#include <QString>

#include "platform/database/Connection.h"

namespace zelva::embedded {

// The embedded database's session locks: a write lock on one byte of the
// file beside the database ("<file>-locks"), the byte named by a stable hash
// of the lock's name. The lock belongs to the open file description it was
// taken on (an OFD lock), so two sessions of one process are told apart as
// two of different processes are, and the kernel lets it go when the
// session closes it or its process ends, however it ends. Null when another
// session holds it.
[[nodiscard]] std::unique_ptr<db::SessionLock> trySessionLock(const QString& databaseFile, const QString& name);

}  // namespace zelva::embedded
