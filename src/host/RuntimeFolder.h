#pragma once

#include <QString>

namespace zelva::host {

// Makes the private runtime folder Qt wants for a session that has none
// (mkdir, mode 0700), or takes the one there when it is this user's own
// folder, which it leaves at 0700. Anything else at the path (a symbolic
// link, a file, another user's folder) is refused with an Exception: a
// link planted there would have the host change and use its target.
void prepareRuntimeFolder(const QString& path);

}  // namespace zelva::host
