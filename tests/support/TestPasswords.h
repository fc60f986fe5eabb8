#pragma once

#include <QByteArray>

#include "platform/embedded/PasswordHash.h"

namespace zelva::test {

// The test programs log in at nearly every test: their hashes take the
// fewest iterations a setting may name, as production's would cost a short
// test more than its own work. A count set from outside (production's, to
// see what a test costs with it) stands.
inline void lowerPasswordIterations()
{
    if (!qEnvironmentVariableIsSet("ZELVA_DATABASE_PASSWORD_ITERATIONS"))
        qputenv("ZELVA_DATABASE_PASSWORD_ITERATIONS", QByteArray::number(embedded::kLeastPasswordIterations));
}

}  // namespace zelva::test
