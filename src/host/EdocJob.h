#pragma once

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// What the edoc command asked for: its subcommand and that one's words.
// Subcommands: tx2 <kind> <id> <file>; pdv <operation> <coupon>.
struct EdocPedido {
    QString subcomando;
    QString tipo;
    QString id;
    QString arquivo;
    // pdv <operação> <cupom> [--fita f.txt]: the operation, the coupon in
    // id and the tape's file.
    QString operacao;
    QString fita;
};

// edoc tx2 nfe|nfse|nfce|cte|mdfe <id> <arquivo>, edoc pdv enviar <cupom> [--fita f]
[[nodiscard]] EdocPedido parseEdoc(CommandArguments& arguments);
// Loads the library and has its export ex_edoc_tx2 write the document's
// TX2 to the file, saying how many lines went there; or, playing the point
// of sale, has ex_edoc_pdv run the operation on the coupon, saying whether
// it was issued.
[[nodiscard]] int runEdoc(const EdocPedido& pedido, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
