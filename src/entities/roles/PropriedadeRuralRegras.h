#pragma once

#include <QString>

namespace zelva::propriedade {

// The caption of a property's producer registration: outside Brazil the
// installation's own name for it when it has one; else "Inscrição
// Produtor", or "Inscrição Estadual" for a natural person whose rancher
// has a CNPJ.
[[nodiscard]] QString RotuloInscricaoProdutor(int codigoPais, const QString& nomenclatura, const QString& tipoEntidade,
                                              int possuiCnpj);

// Only Pará keeps the ADEPARA number.
[[nodiscard]] bool ExibeNumeroAdepara(const QString& uf);

// What posting a distance row does with its two distances.
enum class DistanciaInformada {
    Completa,  // both given: it is saved
    Vazia,     // neither: the row is dropped without a word
    Parcial,   // one alone: refused
};
[[nodiscard]] DistanciaInformada VerificaDistancia(bool temAsfalto, bool temTerra);

// The newest request is still being answered (state 0 or 1, empty as 0):
// the button reads it instead of asking for a new one.
[[nodiscard]] bool SolicitacaoPendente(bool temSolicitacao, const QString& situacao);

// "Solicitar Monitoramento" with no request or once the newest has its
// monitoring id; "Consultar Monitoramento" while it waits for one.
[[nodiscard]] QString HintMonitoramento(bool temSolicitacao, const QString& idMonitoramento);

}  // namespace zelva::propriedade
