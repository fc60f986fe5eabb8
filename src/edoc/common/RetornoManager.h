#pragma once

#include <vector>

#include <QString>
#include <QStringList>

// The answer records both fiscal-document managers share: whatever the
// document server or the component kit says about a document comes into a
// TRetornoManager, so the situation setters, the progress log and the
// screens read one shape. Text fields are empty when not set.
namespace zelva::edoc {

struct TRetornoManager {
    double id_documento = 0;  // the note, CT-e or MDF-e the answer belongs to
    QString recibo;           // lot receipt (nRec)
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;     // key position 35
    QString modeloDocumento;  // key positions 21-22
    QString codigoRetorno;    // cStat
    QString descricaoRetorno; // xMotivo
    QString situacao;         // the situation letter, or the server's text before it is mapped
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao;
    QString dataCancelamento;  // dd/mm/yyyy hh:nn:ss
    QString dataAutorizacao;   // dd/mm/yyyy hh:nn:ss
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;  // an NF-e issued under EPEC contingency
    QStringList XML;    // the reply, a line each
};

using TArrayRetornoSefaz = std::vector<TRetornoManager>;

// The answer to a lot's receipt query: one entry per note of the lot.
struct TRetornoRecibo {
    QString nRec;
    QString cStat;
    QString xMotivo;
    QString cUF;  // never filled: the reply does not carry it
    QString dhRecbto;
    TArrayRetornoSefaz protNFe;
};

struct TRecEvento {
    QString evento;  // the event type's name
    QString codigoEvento;
    QString protocolo;
    QString situacao;
    QString retorno;
    QString data;
};
using TAEventos = std::vector<TRecEvento>;

struct TRetEventos {
    TAEventos Eventos;
    QStringList Xml;
};

// The authority's emission types: 1 Normal, 3 SCAN, 4 EPEC, 5 FS-DA,
// 6 SVC-AN, 7 SVC-RS, 8 SVC-SP.
struct TFormaEmissao {
    short codigo = 1;
    QString descricao;
    QString MotivoContingencia;
};

struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    int Modo = 0;
};

// Who drives a consumer-note send, which connection the point-of-sale
// routines use, and what a coupon is sent as.
enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };
enum TTipoConexao { tcBDE, tcDBE };
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

}  // namespace zelva::edoc
