#pragma once

#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// Chooses the window system before the application object exists: the
// command-line jobs run headless when there is no display; the window
// needs one and says so.
void preparePlatform(Job job);

// Runs the job the command line asked for and gives the exit code. Every
// failure, the library's exports included, is printed as "Erro: ..." on
// err and gives 1. Needs the application object.
[[nodiscard]] int runJob(const HostOptions& options, QTextStream& out, QTextStream& err);

}  // namespace zelva::host
