#pragma once

#include <QString>

namespace zelva {

// Makes a folder for this user alone (mkdir, mode 0700), or takes the one
// at the path when it is this user's own folder, which it leaves at 0700.
// Anything else there (a symbolic link, a file, another user's folder) is
// refused with an Exception that begins with `what` ("Pasta de execução"):
// a link planted there would have the program write into its target, and a
// folder others can read would show them what the program keeps there.
void preparePrivateFolder(const QString& path, const QString& what);

}  // namespace zelva
