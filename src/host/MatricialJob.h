#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// What the matricial command asked for: a printout export of the library,
// the titles (boletos, the Vordalina duplicata) or invoices (the Lunquavert
// duplicata) it prints, the first form number of the boletos, and the file
// the pages go to.
struct MatricialPedido {
    QString exportacao;
    std::vector<int> titulos;
    std::vector<int> notas;
    int primeiro = 1;
    QString arquivo;
};

// matricial <export> (--titulos K,K.. [--primeiro N] | --notas K,K..) FILE
[[nodiscard]] MatricialPedido parseMatricial(CommandArguments& arguments);
// Loads the library and runs the printout (executaMatricial).
[[nodiscard]] int runMatricial(const MatricialPedido& pedido, const CommonOptions& common, QTextStream& out);

// The export as the host calls it: the addresses of its variables (the
// dataset and the print component of the boletos, the invoice form of the
// duplicatas; the second is 0 for the duplicatas).
using ExportMatricial = std::function<void(std::intptr_t, std::intptr_t)>;

// The statement of the host's dataset of titles for the boleto printouts:
// the titles listed under key 1 of ZELVA.CLAUSULA_IN, by their key, each
// with the fields the forms print and the first form number (:PRIMEIRO).
[[nodiscard]] QString sqlTitulosBoleto();

// The host's part of the printout on the session the library adopted
// (alias "Data_Base"): lists the keys in ZELVA.CLAUSULA_IN (1 the titles of
// the boletos, 2 those of the Vordalina duplicata, 0 the invoices of the
// Lunquavert duplicata), gives the export the host's objects, its set-up
// confirmed, and sends the pages to the file: the boletos' text pages, the
// Lunquavert file as it is, one file per Vordalina duplicata (FILE, then
// FILE with "-2", "-3" before its suffix). Prints where the pages went and
// the state the titles were left in. Database and library failures raise.
[[nodiscard]] int executaMatricial(const MatricialPedido& pedido, const ExportMatricial& exportacao, QTextStream& out);

}  // namespace zelva::host
