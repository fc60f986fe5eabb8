#pragma once

#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// The main window, with the library's menus, until the person closes it.
[[nodiscard]] int runJanela(const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
