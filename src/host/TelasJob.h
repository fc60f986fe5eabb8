#pragma once

#include <vector>

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {

// The table of the screens as given, one a line: the class name, the
// window's title and, where the registration says, what opens it and the
// key of the demo record abrir and screenshot may choose.
[[nodiscard]] QString formataTelas(const std::vector<RegisteredScreen>& telas);

// telas: the screens the library (--lib, else the one beside the program)
// registers as it loads, in name order. No session is opened: the screens
// are only named, not built.
[[nodiscard]] int runTelas(const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
