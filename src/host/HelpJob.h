#pragma once

#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// The help. When the library (--lib, else the one beside the program)
// loads, it names the banks and screens the library has; else it leaves
// them out.
[[nodiscard]] int runHelp(const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
