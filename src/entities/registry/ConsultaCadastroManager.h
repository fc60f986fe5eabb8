#pragma once

#include <QString>

#include "entities/registry/RespostaCadastro.h"

namespace zelva {

namespace net {
class HttpClient;
}

// How long the e-document server may take to answer a registry look-up.
inline constexpr int kTempoConsultaCadastroMs = 12000;

// Asks the state tax authority's taxpayer registry about a CNPJ in a
// state, for the current company of the session (ZELVA_FIS.EMPRESA with its
// ZELVA_NFE.PARAMETROS): from the answers of the last day kept in
// ZELVA.CACHE_CADASTRO, else through the company's e-document server
// ("/ManagerAPIWeb/nfe/conscad", basic authentication with the company's
// account, whose password reaches no log). A new answer with a status and
// at most 4000 characters is kept for the next day, the rows older than the
// day before yesterday going at the same time. The fiscal component kit
// (MENSAGEIRO "N") is not available on this platform.
//
// Never raises: whatever fails leaves the status and situation empty and
// its text as the reason.
void ConsultaCadastroManager(const QString& CNPJ, const QString& UF, TXMLCadastro& resposta, net::HttpClient& http);

// The name of the city of an IBGE code in a state, from ZELVA_FIN.CIDADE.
[[nodiscard]] QString CidadeDoMunicipio(const QString& codigoMunicipio, const QString& uf);

}  // namespace zelva
