#pragma once

#include <QString>

namespace zelva {

// The open-file dialog component: Execute asks the user through the dialogs
// service for a file, proposing FileName; true when one was chosen, which is
// then in FileName (with DefaultExt added when it was typed without an
// extension). A cancel leaves FileName as it was.
class TOpenDialog {
public:
    QString FileName;
    QString DefaultExt;
    QString Filter;
    QString Title;

    bool Execute();
};

}  // namespace zelva
