#pragma once

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/server/ConexaoManager.h"

namespace zelva {
class TQuery;
}

// What the manager's "Exporta XML" and "Reenvia Email" do with one selected
// NF-e or CT-e, without the screen: which selections they take, the CT-e's
// XML saved from the server, and the CT-e's e-mail to its addressee. Only a
// document the authority has answered for (authorised or cancelled) has an
// XML to export or to mail.
namespace zelva::edoc {

enum class DocumentoExportado { NFe, CTe };

// The refusal of a selection (NUMERO_DOCUMENTO, SITUACAO) as its warning
// says it: the numbers of the rows neither authorised nor cancelled, or an
// empty selection; empty text when the selection may go.
[[nodiscard]] QString recusaExportacaoXml(TQuery& selecao, DocumentoExportado tipo);
[[nodiscard]] QString recusaReenvioEmail(TQuery& selecao, DocumentoExportado tipo);

// Whom a CT-e's e-mail goes to, by the part that takes the service
// (TOMADOR_PAPEL): 0 the sender, 1 the shipper, 2 the receiver, 3 the
// addressee, 4 another taker. Any other part names nobody (entity 0).
struct DestinatarioEmailCTe {
    double idEntidade = 0;
    QString nome;
};
[[nodiscard]] DestinatarioEmailCTe destinatarioEmailCTe(TQuery& cte);

// The CT-e's XML as the server keeps it, for the company's group and CNPJ,
// saved in `pasta` named by its key.
void exportarXMLCTe(TConexaoManager& conexao, TLogManager& log, const QString& grupo, const QString& cnpj,
                    const QString& chave, const QString& pasta);

// The CT-e's XML and PDF mailed by the server to each invoicing address
// ("FA") of the entity; without any, the log says so in red and nothing is
// sent. A failure stops at that address and reaches the caller.
void enviarEmailCTe(TConexaoManager& conexao, TLogManager& log, const QString& chave, const QString& nome,
                    const QString& numero, double idEntidade);

}  // namespace zelva::edoc
