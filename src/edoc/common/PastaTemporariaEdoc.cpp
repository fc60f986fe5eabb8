/*
 * Gives each system user a separate folder, such as zelva-edoc-1000 for user id 1000, and has it
 * prepared before any caller gets the path.
 */
#include "edoc/common/PastaTemporariaEdoc.h"

#include <unistd.h>

#include <QDir>

#include "platform/core/PrivateFolder.h"

namespace zelva::edoc {

QString PegaDiretorioTemporarioEdoc()
{
    const QString pasta = QDir::tempPath() + QStringLiteral("/zelva-edoc-") + QString::number(::getuid());
    preparePrivateFolder(pasta, QStringLiteral("Pasta temporária dos documentos eletrônicos"));
    return pasta + u'/';
}

}  // namespace zelva::edoc
