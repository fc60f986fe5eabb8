#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"
#include "edoc/server/Tx2NFe.h"

namespace zelva {
class TQuery;
}

// The NF-e's road over the document server: the notes of a selection put in
// processing, built as TX2 and sent as one lot, the lot's answers read back
// by access key and applied to each note; a note left in processing settled
// by "Resolve"; its e-mail and its XML. The manager screen runs it over its
// selection query (notes with ID_NOTA_FISCAL, CHAVE_ACESSO,
// NUMERO_DOCUMENTO, FORMA_EMISSAO, TIPO_DOCUMENTO, SITUACAO); it needs no
// widget.
namespace zelva::edoc {

// What the screen's emission-mode controls say; the modes' own handling
// comes with them. Normal (1) until then.
struct ModoNFe {
    TFormaEmissao forma{1, QStringLiteral("Normal"), QString()};
    QString motivoContingencia;
};

// The most notes one send or one resolve takes: the authority's lot holds
// 50, and a resolve asks the server two or three times per note while the
// user waits.
constexpr int kMaximoNotasSelecao = 50;

class TEnvioNFe {
public:
    TEnvioNFe(TConexaoManager& conexao, TLogManager& log);

    // The mode the notes of normal emission are sent in, read when asked.
    std::function<ModoNFe()> lerModoNFe = [] { return ModoNFe{}; };
    // What the TX2 builder takes from the screen.
    ContextoTx2NFe contextoTx2;
    // The purchase-order page: entry and return notes go one kind at a time.
    bool paginaOrdemCompra = false;

    // The checks before sending ("E") or resolving ("R") the selection, each
    // refusal told as a warning; false when one refused.
    [[nodiscard]] bool validarSelecaoEnvioNFe(TQuery& selecao, const QString& operacao);

    void EnviarLoteNFe(TQuery& selecao, TRetornoManager& retorno);
    void TransmitirNFe(const QString& id, const QString& chave, TRetornoManager& retorno);
    void atualizarSituacaoNFe(const TRetornoManager& retorno, bool reenviarEPEC);
    void gravarXmlNFe(const TRetornoManager& retorno);
    void descartarNFe(const QString& chave);
    [[nodiscard]] TRetornoManager consultarNFePorChave(const QString& chave, double id);
    // The note's cancellation the authority answered: its XML of the
    // cancellation and the note written "C", in replication mode. A note
    // settled by a resolve or an answer also gets the database's
    // cancellation here; the cancellation road has run it already, in the
    // transaction of its request.
    void setarSituacaoNFeCancelada(double id, const QString& chave, const QString& protocolo, const QString& data,
                                   bool cancelarNoBanco = true);

    // Every note of the selection settled: with a key asked of the server,
    // without one back in typing. Errors of one note are logged and the
    // next goes on.
    void resolverNotas(TQuery& selecao);
    void resolverNFe(double id, const QString& chave, TRetornoManager& retorno);

    // The note's XML and PDF to each invoicing address ("FA") of the
    // addressee.
    void enviarEmailNFe(const QString& chave, const QString& destinatario, const QString& numero, double idEntidade);
    // The note's XML into the folder, named by its key; an NFS-e's by its
    // number, downloaded from the address the server answers.
    void exportarXmlDocumento(const QString& chave, const QString& pasta, double id, bool nfse);

    // "NumeroAutomatico" of the server's mode for the kind ("NFE", "NFCE",
    // "MDFE", "CTE"); empty for another kind, without asking.
    [[nodiscard]] QString verificarNumeracaoAutomatica(const QString& tipo);

    // The answer as the log shows it.
    void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& tipo);

private:
    void aplicarLinhasLote(TQuery& selecao, const QStringList& linhas, const QString& modo, TRetornoManager& retorno);
    [[nodiscard]] QString buscarXMLCancelamentoNFe(const QString& chave);

    TConexaoManager& m_conexao;
    TLogManager& m_log;
};

// One e-mail request's form for one of the addressee's billing addresses.
using CamposEmail = std::function<QList<std::pair<QString, QString>>(const QString& email)>;

// One e-mail request of a document posted to `caminho` of the server, each
// value of the form encoded, with its steps in the log; the server's
// answer, once it passed the exception test.
QString postarEmailDocumento(TConexaoManager& conexao, TLogManager& log, const QString& caminho,
                             const QList<std::pair<QString, QString>>& campos);

// How the log names the document after its number: the line of an
// addressee without addresses, and the line of each address mailed.
struct RotulosEmail {
    QString semEmail = QStringLiteral(", nota :");
    QString enviado = QStringLiteral("! Nota: ");
};

// The document's e-mail posted to `caminho` of the server once for each
// billing address ("FA") of entity `idEntidade`, each value of the form
// encoded; without any address the log says `semEmail` with the addressee
// and the number.
void enviarEmailsFaturamento(TConexaoManager& conexao, TLogManager& log, double idEntidade, const QString& caminho,
                             const QString& semEmail, const QString& destinatario, const QString& numero,
                             const CamposEmail& campos, const RotulosEmail& rotulos = {});

// A document's file exported from the server, written whole or not at all.
void gravarArquivoDocumento(const QString& caminho, const QByteArray& conteudo);

}  // namespace zelva::edoc
