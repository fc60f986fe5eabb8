#pragma once

#include <utility>

#include <QList>
#include <QString>
#include <QVariant>

#include "edoc/server/RetornoServidor.h"
#include "platform/net/HttpClient.h"

// The manager's connection to the document server: its address, the
// account's cookie, the answers' delimiter, the requests of the server's
// paths and the reading of their answers. One per manager screen, used by
// one operation at a time.
namespace zelva::edoc {

class TConexaoManager {
public:
    // `titulo` is the caption of the error box of a failed set-up (the
    // screen's).
    explicit TConexaoManager(QString titulo = QStringLiteral("Gerenciador eDoc"));

    // The company's server from its settings: address (HTTPS unless the
    // installation's [edoc] esquema says otherwise), the cookie of the
    // account with the CNPJ given (the company's when Null) and the
    // delimiter. A setting missing is shown in an error box and the
    // connection is left with no address, cookie or previous host, so
    // nothing of another company is sent anywhere.
    void ConfigurarConexaoManager(const QVariant& cnpj, double empresa);
    // The account given: each of host, port, group, user, password and
    // delimiter must be filled (else the error naming the first missing
    // one is raised and nothing changes); the password is masked in every
    // log.
    void definirConta(const QString& cnpj, const QString& host, const QString& porta, const QString& grupo,
                      const QString& usuario, const QString& senha, const QString& delimitador);
    // No address, cookie or previous host left: nothing of the account set
    // up before is sent anywhere.
    void esquecerConta();

    [[nodiscard]] const QString& ServerURL() const { return m_serverUrl; }
    [[nodiscard]] const QString& delimitador() const { return m_delimitador; }
    [[nodiscard]] net::HttpClient& http() { return m_http; }

    // The page answers are read for.
    PaginaEdoc pagina = PaginaEdoc::NFe;

    // A GET of the address: the base address and a path with its query, or
    // a path alone, which goes to the host of the previous request. The
    // answer's text; a transport failure or an HTTP error status raises.
    [[nodiscard]] QString get(const QString& endereco);
    // A form post: name=value pairs joined by "&", the values as given
    // (a caller encodes those the server decodes, CodificaURL).
    [[nodiscard]] QString postForm(const QString& endereco, const QList<std::pair<QString, QString>>& campos);

    void validaException(const QString& retorno) const { edoc::validaException(retorno, m_delimitador); }
    [[nodiscard]] static bool validaExceptionSemRetornarExcecao(const QString& retorno)
    {
        return edoc::validaExceptionSemRetornarExcecao(retorno);
    }

    // One answer line of the page, with the situation names of the
    // database.
    [[nodiscard]] TRetornoManager LerRetornoManager(const QString& linha, double id) const;
    // A document's answer for the send run: read from the line, or from the
    // server by key when `consultar` is set, then a contingency answer of
    // the emission mode (FS-DA, CONTINGENCIA, DPEC, EPEC) is taken as in
    // processing. A failure leaves `retorno` with what was set before it
    // and is raised again under "Atenção! O Manager eDoc encontrou
    // problemas com esta NFe! Verifique! ".
    void TratarRetornoManager(double id, const QString& chave, const QString& linha, const QString& modo, bool consultar,
                              TRetornoManager& retorno);

    // The NF-e's requests.
    // Posts the lot's TX2 (arquivo, percent-encoded) and checks the answer.
    QString enviarLoteNFe(const QString& texto);
    // The answers of a lot, one line per note.
    [[nodiscard]] QStringList consultarLoteNFe(qint64 lote);
    [[nodiscard]] TRetornoManager consultarNFePorChave(const QString& chave, double id);
    // Whether the DANFE prints the taxable unit: "1" when a note listed in
    // ZELVA.CLAUSULA_IN under key 1 has an item whose unit differs from its
    // taxable unit (or for the installation HULDANE), told to the host of
    // the previous request.
    void configurarImpressaoUnidadeTributada();

    // A correction letter (event 110110) of the note: the form lines
    // DOCUMENTO=CCE, chavenota, dhEvento, orgao, SeqEvento, correcao, lote
    // and fuso, then arquivo with all of them percent-encoded. The
    // server's answer line.
    struct EventoCCe {
        QString chave;
        QString dhEvento;  // yyyy-mm-ddThh:nn:ss
        QString orgao;
        int sequencia = 1;
        QString correcao;
        QString fuso;
    };
    QString enviarCCE(const EventoCCe& evento);

private:
    [[nodiscard]] QString enderecoCompleto(const QString& endereco) const;
    QString troca(net::HttpRequest pedido);

    QString m_titulo;
    QString m_serverUrl;
    QString m_delimitador;
    QString m_hostAnterior;
    net::HttpClient m_http;
    DescricaoSituacao m_descricao;
};

}  // namespace zelva::edoc
