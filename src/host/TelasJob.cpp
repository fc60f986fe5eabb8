/*
 * Prints the screens found in the registry once the library is loaded, laying them out with the
 * table formatter of the sql job.
 */
#include "host/TelasJob.h"

#include "host/LibraryLoader.h"
#include "host/LoadedHost.h"
#include "host/SqlJob.h"

namespace zelva::host {

QString formataTelas(const std::vector<RegisteredScreen>& telas)
{
    std::vector<QStringList> linhas;
    // A tela with a record gets it after its opener, as in "X (--registro: Y)"; without one the
    // opener stands alone, with no empty parentheses.
    for (const RegisteredScreen& tela : telas)
        linhas.push_back({tela.name, tela.caption.trimmed(),
                          tela.record.isEmpty() ? tela.openedBy
                                                : tela.openedBy + QStringLiteral(" (--registro: ") + tela.record + u')'});
    return formatTable({{QStringLiteral("Tela")}, {QStringLiteral("Título")}, {QStringLiteral("Aberta por")}}, linhas);
}

int runTelas(const CommonOptions& common, QTextStream& out)
{
    // The library's screens are registered while it is loaded.
    const LibraryLoader library(libraryPath(common));
    out << formataTelas(ScreenRegistry::instance().screens());
    return 0;
}

}  // namespace zelva::host
