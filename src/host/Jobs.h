#pragma once

#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// Chooses the window system before the application object exists: the
// command-line jobs run headless when there is no display; a command that
// needs one (the window) says so.
void preparePlatform(const Command& command);

// Runs the command the line asked for and gives the exit code. Every
// failure, the library's exports included, is printed as "Erro: ..." on
// err and gives 1. Needs the application object.
[[nodiscard]] int runJob(const ParsedCommandLine& line, QTextStream& out, QTextStream& err);

}  // namespace zelva::host
