#pragma once

#include <vector>

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

// What the gerar-boletos command asked for: the receivable titles, the
// run's operation ("I" print, "N" send, "V" preview) and whether boletos
// recorded before are made again.
struct GerarBoletosPedido {
    std::vector<int> titulos;
    QString operacao = QStringLiteral("I");
    bool regerar = false;
};

// gerar-boletos --titulos K,K [--operacao I|N|V] [--regerar]
[[nodiscard]] GerarBoletosPedido parseGerarBoletos(CommandArguments& arguments);
// Runs the library's boleto run on the titles (ex_gerar_boletos) and shows
// each title's nosso número, digitable line and newest boleto row, how many
// rows the run wrote, and the merged PDF, whose path is printed instead of
// opening it.
[[nodiscard]] int runGerarBoletos(const GerarBoletosPedido& pedido, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
