#include "host/JanelaJob.h"

#include <QApplication>

#include "host/LoadedHost.h"
#include "host/MainWindow.h"

namespace zelva::host {

int runJanela(const CommonOptions& common, QTextStream& out)
{
    LoadedHost host(common, out);
    out.flush();
    int code = 0;
    {
        MainWindow window(host.session, host.library);
        window.show();
        // Headless there is no one to close it: shown and built is the run.
        if (QApplication::platformName() != QLatin1String("offscreen"))
            code = QApplication::exec();
    }
    host.library.LibExit();
    return code;
}

}  // namespace zelva::host
