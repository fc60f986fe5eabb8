#include "host/HelpJob.h"

#include <memory>

#include "host/LibraryLoader.h"
#include "host/LoadedHost.h"

namespace zelva::host {

int runHelp(const CommonOptions& common, QTextStream& out)
{
    std::unique_ptr<LibraryLoader> library;
    try {
        library = std::make_unique<LibraryLoader>(libraryPath(common));
    } catch (const std::exception&) {
        // The help is wanted most when the installation is not right.
    }
    out << usageText(library != nullptr);
    return 0;
}

}  // namespace zelva::host
