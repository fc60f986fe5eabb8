#pragma once

#include <functional>

#include <QString>

#include "edoc/common/LogManager.h"
#include "platform/database/Query.h"
#include "platform/net/NetLog.h"

namespace zelva::edoc {

// What the insurer's endorsement service answered for one CT-e.
enum class TTipoRetorno {
    trAverbado = 0,              // endorsed
    trErroAverbacao = 1,         // refused
    trTeste = 2,                 // accepted in test
    trNaoUtilizaWebService = 3,  // the insurer takes no endorsements at the service
    trNaoPossuiSeguradora = 4,   // the CT-e has no insurer
};

struct TXMLAverbacao {
    QString XML;  // the raw answer
    QString NumDoc;
    QString SerieDoc;
    QString FilialDoc;
    QString CNPJEmissor;
    QString DataAverbacao;       // "dd/mm/aaaa"
    QString HoraAverbacao;       // "hh:mm:ss"
    QString ProtocoloAverbacao;  // the endorsement number
    QString CodigoErro;
    QString ValorEnviado;
    QString ValorEsperado;
    QString Limite;
    QString DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trNaoPossuiSeguradora;
};

// The installation's account at the insurers' endorsement service
// ([averbacao] usuario, senha); every text of an answer passes through
// mascarar before it is logged or stored.
struct CredenciaisAverbacao {
    QString usuario;
    QString senha;

    [[nodiscard]] static CredenciaisAverbacao dasConfiguracoes();
    [[nodiscard]] net::Masking mascaras() const;
};

// The endorsement client: reads the CT-e's XML (its cancellation XML for
// a cancellation) and its insurer, and sends it to the insurer's service.
class TClienteAverbacao {
public:
    virtual ~TClienteAverbacao() = default;
    virtual void AverbarCTe(bool cancelamento, TXMLAverbacao& retorno, double idCte) = 0;
};

// The installation's client: answers for a CT-e without an insurer or
// whose insurer takes no endorsements at the service; the service itself
// is not reachable from here, which the run reports as the CT-e's error.
class TClienteAverbacaoSeguradora : public TClienteAverbacao {
public:
    void AverbarCTe(bool cancelamento, TXMLAverbacao& retorno, double idCte) override;
};

// The endorsement of CT-e after a send, a resolve and a cancellation, and
// from the "Averbar Seguro" buttons: which CT-e go to the insurer, what
// CTE_SEGURO keeps of each answer, and how the endorsement numbers reach
// the trip orders and the manifests that carry the CT-e.
class TAverbacaoSeguro {
public:
    // Q_CTeSelecionado: the CT-e tab's selection of the CT-e under key 1
    // of ZELVA.CLAUSULA_IN (ID_CTE, SITUACAO, NUMERO_DOCUMENTO).
    TAverbacaoSeguro(TLogManager& log, TClienteAverbacao& cliente, TQuery& Q_CTeSelecionado,
                     CredenciaisAverbacao credenciais = CredenciaisAverbacao::dasConfiguracoes());

    // The CT-e service's status, asked before a run that follows a send.
    std::function<void()> consultarStatusCTe;
    // Ticks the run's CT-e again in their grid.
    std::function<void(TQuery&)> remarcarSelecaoCTe;
    std::function<void()> limparLog;

    void btnAverbarSeguroClick(bool semControle, TQuery& selecao);
    void gerenciaAverbacaoSeguro(TQuery& query, bool status);
    // The cancelled CT-e whose endorsement's cancellation is pending and
    // whose insurer sends pending ones within its days.
    TQuery& selecionarCTeAverbacaoPendente();
    void averbarSeguroDocumentos(TQuery& query);
    // One CT-e's answer, written in one transaction.
    void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double idCte);

private:
    TLogManager& m_log;
    TClienteAverbacao& m_cliente;
    TQuery& m_selecionado;
    net::Masking m_mascaras;
};

}  // namespace zelva::edoc
