/*
 * Prints the adopted session, then calls LibExit; if printing throws, the library object's
 * destructor calls it instead.
 */
#include "host/MainJob.h"

#include "host/LoadedHost.h"
#include "host/SessionReport.h"

namespace zelva::host {

int runMain(const CommonOptions& common, QTextStream& out)
{
    LoadedHost host(common, out);
    out << formatAdoptedSession(readAdoptedSession(host.session.database()));
    host.library.LibExit();
    return 0;
}

}  // namespace zelva::host
