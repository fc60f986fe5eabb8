#pragma once

#include <cstdint>
#include <functional>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva {
class TDatabase;
class TF_Processar_Retorno;
}  // namespace zelva

namespace zelva::host {

// The library's reader of the bank's return, the bank as typed on the
// command line: ex_processar_retorno_<bank>. Raises UsageError naming the
// registered readers when the library has none of that name.
[[nodiscard]] QString exportRetorno(const QString& banco);

// The export as the host calls it (ExtensionLibrary::exportFunction, which
// copies its failures): the address of its form variable.
using ExportRetorno = std::function<void(std::intptr_t form)>;

// What the host shows after a reading: the confirmation kind, the button,
// and each result row (its filled columns) with the texts of its occurrence
// codes from ZELVA_FIN.OCORRENCIA_RETORNO of the row's bank, read on the
// host's database.
[[nodiscard]] QString formataRetorno(TF_Processar_Retorno& form, TDatabase& database);

// Runs the reader on the form, as the host's read button does: false when
// the reader stopped the reading silently after its message (a remittance
// given as a return); other failures raise.
[[nodiscard]] bool leRetorno(TF_Processar_Retorno& form, const ExportRetorno& exportacao);

// The host's part of a retorno: its return form with the file (made
// absolute) and the bank, the reader run on it, then the report above.
// Messages go to the responder in charge. 0 when the reading ended, 2 when
// the reader stopped it silently after its message (a remittance given as a
// return); other failures raise.
[[nodiscard]] int executaRetorno(const QString& banco, const QString& arquivo, const ExportRetorno& exportacao,
                                 TDatabase& database, QTextStream& out);

// What the retorno command asked for.
struct RetornoPedido {
    QString banco;
    QString arquivo;
};

// retorno <bank> FILE
[[nodiscard]] RetornoPedido parseRetorno(CommandArguments& arguments);
// Loads the library, checks the bank among its readers, and reads the file
// with the terminal answering (executaRetorno).
[[nodiscard]] int runRetorno(const RetornoPedido& pedido, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
