#pragma once

#include <vector>

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// What the duplicata-padrao command asked for: the outgoing notes whose
// standard duplicatas print, and the PDF they go to.
struct DuplicataPadraoPedido {
    std::vector<int> notas;
    QString arquivo;
};

// duplicata-padrao --notas K,K.. FILE
[[nodiscard]] DuplicataPadraoPedido parseDuplicataPadrao(CommandArguments& arguments);
// Loads the library and has its export ex_duplicata_padrao write the
// duplicatas of the notes (a page per title of a company the user may work
// with) to the file; says how many pages went there, or that the notes had
// none to print (and no file was written).
[[nodiscard]] int runDuplicataPadrao(const DuplicataPadraoPedido& pedido, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
