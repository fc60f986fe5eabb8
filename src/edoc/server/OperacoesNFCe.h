#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"
#include "edoc/server/EnvioNFCe.h"

class QComboBox;

// What a point of sale asks of the document server around a coupon's send
// (TEnvioNFCe): the server's account of the company and point of sale, the
// consumer-note service's status, a coupon queried, resolved, re-sent,
// cancelled, discarded, printed, previewed, mailed and its authorised XML
// fetched, and number ranges voided. Every step goes to the caller's tape
// and to the coupon's log, as the send's do.
namespace zelva::edoc {

class TModosPDV;

// The point of sale's parameters of the document server (its account, the
// contingency reasons, its printer and printing form) of a company and one
// of its points of sale; point of sale 0 takes the company's first.
struct ParametrosNFCe {
    QString cnpj;  // the company's CNPJ, digits only
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;
    QString delimitador;
    QString serieScan;
    QString motivosContingencia;
    QString impressorasEdoc;
    QString nfceImpressora;
    // "E" the server prints, "L" a PDF link printed here, "P" the server's
    // print manager.
    QString formaImpressao;
    QString serieNota;
    QString serieNFe;
    QString contingenciaForma;
    int tipoEmissaoContingencia = 9;
    QString contingenciaMotivo;
};

// Read on the point of sale's connection (tcDBE), or from the ERP's
// e-document parameters (tcBDE); none when the company has no row.
[[nodiscard]] std::optional<ParametrosNFCe> LerParametrosNFCe(double empresa, double sequencialPDV,
                                                              TTipoConexao tipoConexao);

class TOperacoesNFCe {
public:
    // Installs itself as the send's discard and first print.
    TOperacoesNFCe(TConexaoManager& conexao, TEnvioNFCe& envio, TModosPDV& modos);

    // The server's account of the company and point of sale, for the
    // origin given. A parameter missing raises its error; a company
    // without parameters changes nothing.
    void setarParametrosEDocNFCe(double empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    // The company's contingency reasons into the combo, none chosen.
    void CarregarMotivosContingenciaNFCe(QComboBox& Combo);
    [[nodiscard]] QStringList motivosContingencia();
    // The server answers the consumer-note mode without an exception.
    [[nodiscard]] bool verificarManagerAtivoNFCe();

    // The send (TEnvioNFCe::EnviarNFCe), the discard of a refused coupon
    // and the first print of an issued one on the same tape.
    bool EnviarNFCe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    [[nodiscard]] TStatusNFCe ConsultarStatusNFCe(TFitaNFCe* mmFita);
    [[nodiscard]] TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TFitaNFCe* mmFita,
                                                TTipoEnvioNFCe TipoEnvio);
    // The server's resolve answer (without accents); a coupon the server
    // failed to resolve is discarded there and back in typing.
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, TFitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio);
    // The coupon brought in line with the authority, or sent again when the
    // server never saw it; true when it may be regarded as issued.
    bool ReenviarNFCe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    // An authorised coupon cancelled in one transaction: marked cancelled
    // before the server is asked, rolled back unless the authority
    // confirms. A coupon of a closed cash is refused.
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TFitaNFCe* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, TFitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio);
    // The range voided; with MostrarExcecao an exception, a rejection or
    // the authority's "102" is raised with the authority's text.
    [[nodiscard]] TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                                 const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    // TipoImpressao "I" the first print after authorisation, "R" a
    // reprint; the answer of the request made, if any.
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    void ImprimirNFCe(const QString& chave_acesso, TFitaNFCe* mmFita);
    void PreviewNFCe(const QString& chave_acesso, TFitaNFCe* mmFita);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TFitaNFCe* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    // The authorised XML into the temporary folder, shown on request.
    void RecuperarXMLNFCe(const QString& chave_acesso, TFitaNFCe* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);

    TTipoConexao FtipoConexao = tcDBE;
    // The shell's "open" and "print" of a file fetched: the desktop's.
    std::function<bool(const QString&)> abrirArquivo;
    std::function<bool(const QString&)> imprimirArquivo;

private:
    void log(const QString& texto, TFitaNFCe* fita, double idCupom, CorLog cor = CorLog::Preto);
    [[nodiscard]] const ParametrosNFCe& parametros();
    [[nodiscard]] QString base() const;
    [[nodiscard]] TRetornoManager consultar(const QString& chave, TTipoEnvioNFCe tipo, double idCupom);
    void gravarProtocoloCancelamentoCupom(double idCupom, const QString& protocolo);
    void setarSituacaoNFCeNaoTransmitida(double idCupom);
    // The PDF of the link the server answered, into the temporary folder.
    [[nodiscard]] QString baixarPdf(const QString& link, const QString& chave);

    TConexaoManager& m_conexao;
    TEnvioNFCe& m_envio;
    TModosPDV& m_modos;
    std::optional<ParametrosNFCe> m_parametros;
    double m_empresa = 0;
    double m_pdv = 0;
    // The tape of the operation running, for the discard the send's answer
    // asks for.
    TFitaNFCe* m_fita = nullptr;
};

}  // namespace zelva::edoc
