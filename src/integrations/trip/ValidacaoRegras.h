#pragma once

#include <vector>

#include <QString>

namespace zelva::integracao {

// What the checks before an operation read: the company's layout and
// parameters, the operation pressed, the list's monitoring status and its
// orders' route ids and points.
struct EntradaValidacao {
    QString layout{};
    QString botao{};  // actionButton: "Envia", "Resolve", "Cancela", ...
    int status = 0;
    bool apiPathfind = false;
    bool apiRavex = false;
    bool apiTrafegus = false;
    bool codigoPgr = false;
    // The first order found without a route id; empty when all have one.
    QString pedidoSemRota{};
    bool algumPontoRota = false;
    QString romaneio{};  // the list's number as the lines write it
};

// A failed check: the stage (vRecurso), the detail (vIdentificador) and the
// red line.
struct FalhaValidacao {
    QString etapa{};
    QString detalhe{};
    QString linha{};
};

// Every check that fails, in the order of the rules; empty when the
// operation may go on.
[[nodiscard]] std::vector<FalhaValidacao> ValidaParametrizacao(const EntradaValidacao& entrada);

// A loading-list number in its shortest decimal form ("5001", "12.5").
[[nodiscard]] QString NumeroRomaneio(double numero);

}  // namespace zelva::integracao
