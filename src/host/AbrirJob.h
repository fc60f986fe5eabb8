#pragma once

#include <memory>
#include <optional>

#include <QDialog>
#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

class ExtensionLibrary;

// abrir <name> [--modal] [--registro KEY]: a screen registered under its
// class name (TF_<Name>) or a form export of the library (ex_...); the key
// chooses the demo record of a screen that offers the choice.
struct AbrirArgs {
    QString name;
    bool modal = false;
    std::optional<QString> registro;
};
[[nodiscard]] AbrirArgs parseAbrir(CommandArguments& arguments);

// Opens a registered screen or a form export by name. A screen is built by
// its registration and shown through the dialogs service; a modeless one is
// given back, for the caller to keep while it is shown (it is code of the
// library: it must go before the library does). An unknown TF_ name raises
// Exception naming the registered screens; any other name goes to the
// library's form exports, which name theirs. A record chosen for anything
// but a screen that offers the choice raises Exception.
[[nodiscard]] std::unique_ptr<QDialog> abrePorNome(ExtensionLibrary& library, const QString& name, bool modal,
                                                   const std::optional<QString>& registro = std::nullopt);

// Opens it on the loaded library; a modeless form keeps the host running
// until it is closed, as the ERP would, except headless, where nobody
// could close it.
[[nodiscard]] int runAbrir(const AbrirArgs& abrir, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
