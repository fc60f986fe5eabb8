/*
 * Hands the path to the shared private-folder routine, with a Portuguese label.
 */
#include "host/RuntimeFolder.h"

#include "platform/core/PrivateFolder.h"

namespace zelva::host {

void prepareRuntimeFolder(const QString& path) { preparePrivateFolder(path, QStringLiteral("Pasta de execução")); }

}  // namespace zelva::host
