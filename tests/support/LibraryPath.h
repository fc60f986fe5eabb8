#pragma once

#include <QString>

namespace zelva::test {

// The library as the build leaves it, which the host's tests load.
inline const QString kLibrary = QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so");

}  // namespace zelva::test
