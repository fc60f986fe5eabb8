#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "platform/core/DateTime.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"

namespace zelva {

class TDatabase;

enum class tMetodo { POST = 0, GET = 1, PUT = 2 };

// One row of the call log, as an operation fills it.
struct TResultado {
    bool result = false;
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagemRetorno;
    QString situacaoIntegracao;
    QString chave;
    QString situacao;
};

struct TAutenticacao {
    QString status;
    QString smessage;
    QString token;
    QString jsonEnviado;
    QString jsonRetorno;
};

struct TPecuarista {
    QString idPecuarista;
    QString status;
};

struct TArquivo {
    QString idArquivo;
    QString url;
    QString status;
};

struct TPropriedade {
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo;
    QString status;
    QString jsonEnvio;
    QString jsonRetorno;
};

struct TNFe {
    QString idNFe;
    QString status;
};

struct TGTA {
    QString idGTA;
    QString status;
};

struct TVinculo {
    QString idVinculo;
    QString status;
};

// A monitoring request and its result; a date the service did not send
// is 0.
struct TMonitoramento {
    QString idSolicitacao;
    TDateTime data_solicitacao = 0;
    QString observacoes;
    QString parecer;
    QString status_solicitacao;
    QString status_solicitacao_descricao;
    TDateTime data_conclusao = 0;
    QString status_compra;
    QString status_servico;
    QString status_monitoramento;
    QString status_monitoramento_descricao;
    QString smessage;
    QString monitoramento;
    QString bioma;
    QString latitude;
    QString longitude;
    QString coordenadas_alteradas;
    QString tipo_monitoramento;
    TDateTime data_monitoramento = 0;
    QString analista;
    QString anotacoes;
    QString status;
    QString latitudeDecimal;
    QString longitudeDecimal;
    QString id_smba;
    QString nao_teve_comercializacao;
    TDateTime data_cadastro_partida = 0;
    QString user_alteracao_partida;
    QString blockChainHash;
    QString analise_cartografica_complemento;
    QString analise_cartografica_parecer;
    QString pdf;
};

// The log query of the integrations' data module: an anonymous block that
// writes one row of ZELVA_MAT.INTEGRACAO_LOG through
// ZELVA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG and commits nothing.
class TDMMorvenixAPI {
public:
    explicit TDMMorvenixAPI(TDatabase& database);
    TQuery Q_InsereLog;
};

// The client of the geo-monitoring service (the API row named SMGEO of
// ZELVA_MAT.INTEGRACAO_API with its resources): ranchers, properties, their
// links, files, NF-e and GTA, and the monitoring of a property. JSON over
// HTTPS through the platform's client, verified against the system's
// authorities; the time-outs are the settings' ([smgeo] timeout,
// connect_timeout, else [net]). The login password is a setting ([smgeo]
// senha), never a column; it and every token stay out of the log rows and
// the net log. Every call writes one row of the call log in the caller's
// transaction.
class tNicePlanetAPI {
public:
    // What carries one exchange; the platform's HTTP client unless a test
    // or a bench gives another.
    using Transporte = std::function<net::HttpResponse(const net::HttpRequest&)>;

    explicit tNicePlanetAPI(TDatabase& dataBase, Transporte transporte = {});
    ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI&) = delete;
    tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

    TAutenticacao autenticacao(const QString& chave, const QString& prefixo);
    TPecuarista listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado);
    TPropriedade listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                   const QString& tokenMonitoramento);
    TPecuarista listarPecuaristaOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);

    // A new monitoring request when idSolicitacao is empty, else the state
    // and result of that request. Never raises: a failure comes back in
    // status_servico and smessage (and as a warning when exibirMensagem).
    TMonitoramento obterMonitoramento(const QString& car, const QString& unidade_origem,
                                      const QString& id_ordem_compra_gado, const QString& idSolicitacao,
                                      bool exibirMensagem, const QString& prioridade, const QString& observacao,
                                      const QString& id_propriedade_rural);

    TPecuarista inserirPecuarista(const QString& idPecuarista, const QString& jsonEnvio, QString& jsonRetorno);
    TPecuarista alterarPecuarista(const QString& idPecuarista, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TPropriedade inserirPropriedade(const QString& idPropriedade, const QString& jsonEnvio, QString& jsonRetorno);
    TPropriedade alterarPropriedade(const QString& idPropriedade, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TVinculo inserirVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno);
    TVinculo alterarVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe inserirNFe(const QString& idNFe, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe alterarNFe(const QString& idNFE, const QString& jsonEnvio, QString& jsonRetorno);
    TGTA inserirGTA(const QString& idGTA, const QString& jsonEnvio, QString& jsonRetorno);

    // What the insert and alter family returns before each member takes
    // its own fields.
    struct TCadastro {
        QString id;
        QString url;
        QString status;
    };
    struct OperacaoCadastro;

private:
    void CarregaDadosApi(double id);
    // Raises naming the resource when it is not set up.
    void CarregaRecurso(const QString& nome);
    QString ExecutaRequisicao(const QString& endereco, const QString& json, tMetodo metodo, const QString& token);
    QString EnviaArquivo(const QString& endereco, const QString& json, tMetodo metodo, const QString& token);
    QString troca(const net::HttpRequest& pedido);
    void GravaLogIntegracao(const QString& chave, const QString& identificador, const TResultado& resultado);
    TCadastro cadastro(const OperacaoCadastro& operacao, const QString& chave, const QString& jsonEnvio,
                       QString& jsonRetorno);

    TDatabase& FDataBase;
    Transporte m_transporte;
    std::unique_ptr<TDMMorvenixAPI> m_dm;
    QString FHost;
    QString FUsuario;
    QString FSenha;
    QString FDominio;
    QString FServicoHost;
    double FServicoIdRecurso = 0;
    TQuery QBuscaRecurso;
    // The password and every token met: masked in what is logged.
    net::Masking m_segredos;
};

}  // namespace zelva
