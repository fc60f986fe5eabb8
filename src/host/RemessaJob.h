#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva {
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
}

namespace zelva::host {

// The library's export that writes the bank's file, the bank as typed on
// the command line (cnab240): ex_gera_pagamento_eletronico_<bank>. Raises
// UsageError naming the registered writers when the library has none of
// that name.
[[nodiscard]] QString exportRemessa(const QString& banco);

// The export as the host calls it (ExtensionLibrary::exportFunction, which
// copies its failures): the address of its form variable, and its dialog.
using ExportRemessa = std::function<void(std::intptr_t form, std::intptr_t senha)>;

// The folder the writer is to use for the form's batch: the one given,
// which must exist, else the account's stored one, created when missing;
// made absolute (a relative folder is under the current one); the open
// parameter row takes it in memory only. Gives the folder; an empty stored
// folder is left for the writer to refuse.
QString preparaPastaRemessa(TF_Enviar_Pagamento_Banco& form, const std::optional<QString>& diretorio);

// Runs the writer on the form's current batch with a new dialog, as the
// host's send button does: empties the rejection log first; the silent
// abort of a run ends here; any other failure of the writer goes on.
void enviaRemessa(TF_Enviar_Pagamento_Banco& form, const ExportRemessa& exportacao);

// What the remessa command asked for.
struct RemessaPedido {
    QString banco;
    int lote = 0;
    std::optional<QString> diretorio;  // --dir: the folder for this run only
};

// remessa <bank> --lote N [--dir D]
[[nodiscard]] RemessaPedido parseRemessa(CommandArguments& arguments);
// Loads the library, checks the bank among its writers, and runs the
// writer on the batch with the terminal answering (executaRemessa).
[[nodiscard]] int runRemessa(const RemessaPedido& pedido, const CommonOptions& common, QTextStream& out);

// The host's part of a remessa on the session the library adopted (alias
// "Data_Base"): opens the sending form on batch N, which must await sending
// (situation 'A') and be of an account whose bank and layout the bank's
// registered writer takes; with a folder given, the open parameter row
// takes it in memory only (the account's stored folder is left alone) and
// must exist; a relative folder is under the current one, and the stored
// folder is created when missing. Then the rejection log is emptied and the writer runs with the
// form and a new dialog, its messages answered by the responder in charge.
// Prints where the file went; 0 when the batch was marked sent, 2 when the
// run stopped without marking it (rejected items, a cancelled file choice, a
// failed check). Database, usage and library failures raise.
[[nodiscard]] int executaRemessa(const RemessaPedido& pedido, const ExportRemessa& exportacao, QTextStream& out);

}  // namespace zelva::host
