#pragma once

#include <QString>

#include "platform/database/Strings.h"

namespace zelva::integracao {

// The post of a product reclassification to the integration platform's web
// hooks (API "MorvenixWebhooks", resource "Reclassificacao"): the document
// and its items are read on the host session (alias "Data_Base"), so they
// see the caller's uncommitted work, and posted by a web-hook connector
// whose call log stays whatever the caller's transaction does.
class TReclassificacao {
public:
    TReclassificacao();
    explicit TReclassificacao(const TStrings& parametros);

    // Posts the document of the kind ("FAT": the loading list of that
    // number undone from its invoicing) with the operation letter's word
    // ("D": "delete"), always as a POST. "OK" when the resource is not
    // enabled or there is nothing to send; otherwise what the connector
    // answered (with jsonRetorno "N", "OK" for an accepted document) or the
    // text of the failure. Only a connector that cannot open its session
    // raises.
    QString Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao,
                                 const QString& tipoReclassificacao, const QString& jsonRetorno);

private:
    TStrings m_parametros;
};

}  // namespace zelva::integracao
