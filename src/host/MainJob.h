#pragma once

#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// The line without a command: hands the session over and shows what the
// library adopted (its parameters with the password masked, the language,
// the company, the server's date).
[[nodiscard]] int runMain(const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
