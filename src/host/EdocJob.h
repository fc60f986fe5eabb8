#pragma once

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// What the edoc command asked for: its subcommand and that one's words.
// Subcommands: tx2 <kind> <id> <file>.
struct EdocPedido {
    QString subcomando;
    QString tipo;
    QString id;
    QString arquivo;
};

// edoc tx2 nfe|cte <id> <arquivo>
[[nodiscard]] EdocPedido parseEdoc(CommandArguments& arguments);
// Loads the library and has its export ex_edoc_tx2 write the document's
// TX2 to the file; says how many lines went there.
[[nodiscard]] int runEdoc(const EdocPedido& pedido, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
