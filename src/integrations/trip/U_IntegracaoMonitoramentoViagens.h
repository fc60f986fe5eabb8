#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QString>

#include "integrations/settings/SituacaoIntegracao.h"
#include "platform/core/Decimal.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"

class QFrame;
class QGroupBox;
class QJsonObject;
class QPushButton;

namespace zelva::integracao {
class EscritorJson;
}

namespace zelva::net {
struct THTTPRIO;
}

namespace zelva {

class TDBMemo;
class TDBText;

// Hands one loading list of a company to the trip-monitoring service the
// company's sales parameters choose (layout "P" PathFind, "T" Trafegus,
// "X" Ravex, "A" Apisul) and follows the trip there. The fiscal-document
// managers drive it unshown: they set the company and list, call FormShow
// and btn_EnviaClick and read vViagemFaturada and the log.
class TF_IntegracaoMonitoramentoViagens : public QDialog {
    Q_OBJECT
public:
    explicit TF_IntegracaoMonitoramentoViagens(QWidget* parent = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // Set by the caller before FormShow.
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    // 1 once the last "Envia" registered the trip: the Trafegus trip
    // inserted, or the Apisul SMP stored on the list (or found there).
    int vViagemFaturada = 0;
    int vIdApi = 0;
    int vStatusCode = 0;
    bool vErro = false;
    QString actionButton;
    // What the pressed button's failure handler logs.
    QString vRecurso;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;
    // The Trafegus result word of the last call: "Sucesso" or "Falha".
    QString vMsgRetorno;
    QString accessToken;
    int token = 0;
    double vSequencialPedido = 0;
    double vSequencialItemPedido = 0;
    double vSequencialProduto = 0;
    double vCodigoCliente = 0;
    double vSequencialTipoCliente = 0;
    double vSequencialNota = 0;
    double vSequencialItemNota = 0;
    bool vExisteTransportadora = false;
    QString vIdRota;
    double vidRetornoRoteirizador = 0;
    // Set by the route-order screen for its hidden operations: the vehicle
    // "Envia Carga" registers (the list's own when none is set) and the
    // description of the client type "Envia Pedidos" registers (the
    // registry's own when none is set).
    double vCodigoEquipamento = 0;
    QString vDescricaoTipoCliente;

    TQuery Q_Parametros;
    TQuery Q_Romaneio;
    TDataSource DS_Romaneio;
    TQuery Q_ValidaStatusRomaneio;
    TQuery Q_ValidaRotaIdRomaneio;
    TQuery Q_ValidaRotaMonitoramentoPOI;
    TQuery Q_BuscaAjudanteRomaneio;
    TQuery Q_ParametrosIntegracao;
    TQuery Q_ValidaToken;
    // Ravex: the invoiced trip with its deliveries, notes and items; the
    // order, its client and items, and its weight by product; the vehicle's
    // kind and the vehicle.
    TQuery Q_ViagemFaturada;
    TQuery Q_Entregas;
    TQuery Q_NotasFiscais;
    TQuery Q_ItensNotasFiscais;
    TQuery Q_Pedido;
    TQuery Q_ValidaClienteRavex;
    TQuery Q_ItemPedido;
    TQuery Q_Peso;
    TQuery Q_TipoVeiculo;
    TQuery Q_Veiculo;
    TQuery Q_InserirViagemTrafegus;
    TQuery Q_VeiculoTrafegus;
    TQuery Q_MotoristaTrafegus;
    TQuery Q_OrigemEmpresaTrafegus;
    TQuery Q_LocalEntregaTrafegus;
    TQuery Q_ConhecimentosTrafegus;
    TQuery Q_NFeConhecimentosTrafegus;
    TQuery Q_ConhecimentoUltimaEntregaTrafegus;
    // Apisul: the list with its departure, its transport operation, its
    // plates, its driver and the route's points.
    TQuery Q_RomaneioApisul;
    TQuery Q_TipoOPeracaoApisul;
    TQuery Q_VeiculoApisul;
    TQuery Q_MotoristaApisul;
    TQuery Q_LocalEntregaApisul;
    // The SOAP client component of the SMP send: each request it sends
    // lands in mmRequest, the caller's token masked.
    std::shared_ptr<net::THTTPRIO> HTTPRIO;

    QFrame* pnlCabecalho = nullptr;
    QGroupBox* gbProgresso = nullptr;
    QGroupBox* pnlOperacoes = nullptr;
    TDBText* txtRomaneio = nullptr;
    TDBText* txtCodigoMotorista = nullptr;
    TDBText* txtNomeMotorista = nullptr;
    TDBText* txtPlaca = nullptr;
    TDBMemo* memoRetorno = nullptr;
    TDBMemo* mmRequest = nullptr;
    QPushButton* btn_Envia = nullptr;
    QPushButton* btnCorrige = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnEnviaCarga = nullptr;
    QPushButton* btnEnviaPedidos = nullptr;
    QPushButton* btnProcessaRetorno = nullptr;
    QPushButton* btnCancelaRota = nullptr;
    QPushButton* btnApisulEnvia = nullptr;
    QPushButton* btnApisulBusca = nullptr;
    QPushButton* btnApisulCancela = nullptr;

    void FormShow();
    void btn_EnviaClick();
    void btnCorrigeClick();
    void btnCancelaClick();
    void btnEnviaCargaClick();
    void btnEnviaPedidosClick();
    void btnProcessaRetornoClick();
    void btnCancelaRotaClick();
    void btnApisulEnviaClick();
    void btnApisulBuscaClick();
    void btnApisulCancelaClick();

    void OperacaoEnvia(const QString& layout, double idApi);
    void OperacaoResolve(const QString& layout, double idApi);
    void OperacaoCancela(const QString& layout, double idApi);
    void OperacaoEnviaCarga(const QString& layout, double idApi);
    void OperacaoEnviaPedido(const QString& layout, double idApi);
    void OperacaoRoteirizadorRetorno(const QString& layout, double idApi);
    void OperacaoRoteirizadorCancelaRotas(const QString& layout, double idApi);
    void OperacaoRoteirizadorCancelaPedidos(const QString& layout, double idApi);
    [[nodiscard]] bool ValidaParametrizacao(const QString& layout, double idApi);
    void CarregaDadosRomaneio(double romaneio, int empresa);

    // One line of the log: black progress, red stops and failures, green
    // success, the highlight colour for data already at the service. The
    // credentials of the press are masked in it, as in every call-log row.
    void exibirLog(const QString& texto, const QColor& cor = Qt::black);

    // The REST frame.
    [[nodiscard]] bool Autenticacao(const QString& recurso, double idApi);

    // Trafegus: the registry of vehicle, driver, assistant and carrier, then
    // the trip and its confirmation.
    [[nodiscard]] bool BuscarVeiculoTrafegus(const QString& recurso, double idApi);
    [[nodiscard]] bool EnviarVeiculoTrafegus(const QString& recurso, double idApi);
    [[nodiscard]] bool BuscarMotorista(const QString& recurso, double idApi);
    [[nodiscard]] bool EnviarMotorista(const QString& recurso, double idApi);
    [[nodiscard]] bool BuscarAjudante(const QString& recurso, double idApi);
    [[nodiscard]] bool EnviarAjudante(const QString& recurso, double idApi);
    [[nodiscard]] bool BuscarTransportador(const QString& recurso, double idApi);
    [[nodiscard]] bool EnviarTransportador(const QString& recurso, double idApi);
    [[nodiscard]] bool InserirViagem(const QString& recurso, double idApi);
    [[nodiscard]] bool AtualizarViagem(const QString& recurso, double idApi);
    [[nodiscard]] bool CancelarViagem(const QString& recurso, double idApi);

    // Ravex: the invoiced trip in four layers (trip, deliveries, notes,
    // items), each sent while its Ravex id is empty, and its cancellation.
    [[nodiscard]] bool localizarViagemFaturadaIdentificador(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarViagemFaturada(const QString& recurso, double idApi);
    [[nodiscard]] bool localizarEntrega(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarEntrega(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarNotasFiscais(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarItensNotasFiscais(const QString& recurso, double idApi);
    [[nodiscard]] bool cancelarViagemFaturada(const QString& recurso, double idApi);
    // Ravex's registry of an order: the client's type, state and city, the
    // client, the products, the order and its items.
    [[nodiscard]] bool enviarGrupoReferencia(const QString& recurso, double idApi);
    [[nodiscard]] bool ObterEstado(const QString& recurso, double idApi);
    [[nodiscard]] bool ObterCidade(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarPontoReferencia(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarProdutos(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarPedido(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarItensPedido(const QString& recurso, double idApi);
    // Ravex's registry of a vehicle: its kind, its carrier, the vehicle.
    [[nodiscard]] bool enviarTipoVeiculo(const QString& recurso, double idApi);
    [[nodiscard]] bool localizarTransportadora(const QString& recurso, double idApi);
    [[nodiscard]] bool enviarVeiculoRavex(const QString& recurso, double idApi);
    // The route optimiser: the routes computed since the last import, each
    // a new loading list with its orders, and the cancellation of a return.
    [[nodiscard]] bool obterRotas(const QString& recurso, double idApi);
    [[nodiscard]] bool obterItensRota(const QString& recurso, const QString& placa, double idRetorno, double idApi);
    [[nodiscard]] double GravaInconsistenciaRoteirizador(const QString& placa, int empresa, double romaneio);
    [[nodiscard]] bool ValidaPedidoEmpresa(const QString& placa, int empresa, double pedido, double romaneio);
    [[nodiscard]] bool ValidaPedidoRomaneio(const QString& placa, int empresa, double pedido, double romaneio);
    [[nodiscard]] bool ValidaPedidoCancelado(const QString& placa, int empresa, double pedido, double romaneio);
    [[nodiscard]] bool cancelarRota(const QString& recurso, double idApi);
    [[nodiscard]] bool cancelarPedido(const QString& recurso, double idApi);
    // PathFind: the loading confirmed, the trip's release asked and
    // followed, and the release reverted.
    [[nodiscard]] bool ConfirmarCarregamento(const QString& recurso, double idApi);
    [[nodiscard]] bool LiberarViagem(const QString& recurso, double idApi);
    [[nodiscard]] bool ConsultarLiberacaoViagem(const QString& recurso, double idApi);
    [[nodiscard]] bool ReverterLiberacaoViagem(const QString& recurso, double idApi);
    // The Ravex queries of an operation: "EnviaPedidoRavex" the order and
    // its client, "MonitoramentoRavex" the trip, its deliveries and notes.
    void openQuerys(const QString& finalidade);

    // The company's layout as FormShow read it.
    [[nodiscard]] QString layout() const { return m_layout; }

    // The state's time zone (ZELVA_MAT.ESTADO.FUSO_HORARIO); empty when the
    // state has no row.
    [[nodiscard]] QString ObtemFusoHorarioUF(const QString& uf);

    static const QColor kVermelho;
    static const QColor kVerde;
    static const QColor kAzul;
    [[nodiscard]] static QColor corDestaque();

private:
    // An operation of the trip services: true to go on.
    using Operacao = std::function<bool(const QString& recurso, double idApi)>;
    // The operation by name; one of a service not built here shows that it
    // is not available yet and stops.
    bool executa(const QString& nome, const QString& recurso, double idApi);
    void registraOperacoes();
    void trataFalhaBotao(const std::function<void()>& operacao, bool envia, bool mapeia404);
    void iniciaBotao(const QString& botao);
    // Whether the session holds the rights the button's database writes
    // need (its call-log rows, the rows it updates); a refusal is the red
    // line of the right missing, and nothing goes to the service.
    [[nodiscard]] bool temDireitosDoBotao();
    // The service of the company's layout, as messages name it.
    [[nodiscard]] QString nomeServico() const;

    // The settings stops: an incomplete settings row (or none) and a
    // resource row of another name end the operation with a silent abort,
    // or the second raises its line as an error when told.
    void abreParametros(const QString& operacao, const QString& recurso, double idApi, bool recursoComoErro = false);
    // Whether the settings row open is that resource's of that API.
    [[nodiscard]] bool recursoAberto(const QString& recurso, double idApi);
    struct Resposta {
        int status = 0;
        QString texto;
    };
    // One exchange on a client of its own (nothing of a call carries over to
    // the next), 10 s at most; a reply of 500 or more is raised as an
    // error, and so is a redirect, which is not followed. Trafegus calls carry the basic credentials and the
    // application header, PathFind and Ravex calls the bearer token.
    Resposta envia(const QByteArray& metodo, const QString& endereco, const QByteArray& corpo,
                   const QByteArray& tipoCorpo);
    // The reply as the JSON object every step reads; anything else (a page,
    // a text cut off) is the step's error, naming the service and the status.
    [[nodiscard]] QJsonObject respostaJson(const Resposta& resposta) const;
    // The client's settings and the Trafegus application code, read at the
    // first call of a button's press and kept for its other calls.
    struct Conexao {
        net::ClientSettings ajustes{};
        QByteArray codigoAplicacao{};
    };
    const Conexao& conexao();
    void gravaLog(const QString& recurso, integracao::OperacaoLog operacao, const QString& identificador,
                  const QString& retorno, const QString& jsonEnvio, const QString& chave, int status);
    // The key of the resource's settings row when the row open is that
    // resource's of this API, so the log need not look it up again; else 0.
    [[nodiscard]] double idRecursoAberto(const QString& recurso);
    // A new PathFind or Ravex token, stored and logged; false when none came.
    bool pedeTokenNovo(const QString& recurso);
    [[nodiscard]] QString romaneio() const;
    // The trip insert's body, indented by two blanks, from the trip's
    // queries opened for the list.
    [[nodiscard]] QString textoViagem();
    void abreViagem();
    // A query of the loading list opened again on it: the list's key and,
    // where the query takes it, the company.
    void abreDoRomaneio(TQuery& q, double romaneio, int empresa);
    void abreDoRomaneio(TQuery& q) { abreDoRomaneio(q, vSequencialRomaneio, vCodigoEmpresa); }
    // The settings of the service's resource.
    void abreRecurso(const QString& recurso, double idApi);
    void escreveLocal(integracao::EscritorJson& json, TQuery& local, bool enderecoCompleto);
    // A CT-e of the list with its notes; the places' by client, and the
    // destination's (the first of the list).
    struct Conhecimento {
        struct Nota {
            QString numero;
            QString pedido;
            QString valor;
        };
        QString numero;
        QString valor;
        std::vector<Nota> notas;
    };
    struct Conhecimentos {
        std::map<QString, std::vector<Conhecimento>> porCliente;
        std::vector<Conhecimento> destino;
    };
    [[nodiscard]] Conhecimentos leConhecimentos();
    void escreveConhecimentos(integracao::EscritorJson& json, const std::vector<Conhecimento>& conhecimentos);
    // The Trafegus registry: a search by document that runs its insert when
    // Trafegus lacks the record, and the insert; what tells the four apart
    // is in their descriptions.
    struct Busca;
    struct Inclusao;
    bool buscaCadastro(const Busca& busca, const QString& recurso, double idApi);
    bool incluiCadastro(const Inclusao& inclusao, const QString& recurso, double idApi);
    struct Ajudante {
        QString documento;
        QString nome;
        QString entidade;
    };
    // The list's first assistant, or its second when it has only that one.
    [[nodiscard]] Ajudante ajudante();
    void gravaIdVeiculo(const QString& codigo);
    void gravaIdFuncionario(const QString& entidade, const QString& codigo);
    // Apisul's SMP of the list: sent, queried and cancelled, each pressed by
    // its hidden button for the layout "A".
    bool EnviaApisul(const QString& recurso, double idApi);
    bool BuscaApisul(const QString& recurso, double idApi);
    bool CancelaApisul(const QString& recurso, double idApi);
    void gravaLogApisul(const QString& identificador, const QString& retorno, const QString& envio, int status);
    void atualizaRomaneioApisul(int status, const QString& identidade);

    QString m_layout;
    int m_status = 0;  // the list's monitoring status as the checks read it
    std::optional<net::BasicAuth> m_basic;
    // The credentials read for the press, in every form they take on the
    // wire, kept out of the log lines and the call-log rows.
    net::Masking m_mascara;
    // The last exchange's reply, for the handlers' failure texts.
    Resposta m_ultima;
    std::map<QString, Operacao> m_operacoes;
    std::optional<Conexao> m_conexao;

    // The PathFind and Ravex operations, added by name beside the others.
    void registraOperacoesPathfindRavex();
    // "Envia" of layout "X": the trip, its deliveries, its notes and their
    // items, each layer sent once.
    void enviaViagemRavex(double idApi);
    // The rights the writes of the pressed button of layout "X" need; the
    // engine's refusal of the first one missing.
    void exigeDireitosRavex(const QString& base) const;
    // One Ravex call in the frame: what tells the calls apart is in its
    // description; true to go on.
    struct ChamadaRavex;
    bool chamaRavex(const ChamadaRavex& chamada, const QString& recurso, double idApi);
    bool falhaRavex(const ChamadaRavex& chamada, const QString& enviado, const QString& resposta);
    // The settings stops that show their lines, set vErro and give false,
    // without a silent abort; nothing is sent after them.
    [[nodiscard]] bool parametrosCompletos(const QString& operacao, const QString& recurso, double idApi);
    // The resource's address with its placeholders replaced, each value
    // percent-encoded so that no text of a record can change the path.
    [[nodiscard]] QString enderecoRecurso(const std::vector<std::pair<QString, QString>>& valores);
    // A refusal or failure, logged as a pending call even when the service
    // answered it with a success status.
    void gravaRecusa(const QString& recurso, const QString& identificador, const QString& retorno,
                     const QString& jsonEnvio, const QString& chave, int status);
    void limpaIdsRavex();
    void abreItensNota();
    void abreVeiculo(TQuery& q);
    void gravaIdRavex(const char* sql, const QString& id, double chave);
    // A state's or city's id where the order's state comes from.
    void gravaLugarRavex(const char* coluna, const QString& id);
    // The route optimiser's import of one route; false ends the import.
    bool importaRota(const QJsonObject& rota, double idApi);
    // The list a route becomes, with its return header, written once the
    // route's orders have come: no list is left without them.
    struct RotaImportada {
        double equipamento = 0;
        Decimal km;
    };
    std::optional<RotaImportada> m_rota;
    void insereRomaneioRota(double retorno);
    // The key of the route cancellation's rows: the vehicle "Envia Carga"
    // read, else the one the caller chose.
    [[nodiscard]] QString chaveCancelamentoRota();
    // The list a route of the optimiser became; empty when none.
    [[nodiscard]] QString romaneioDaRota(const QString& rota);
    // PathFind's answer read for its "status"; the call's error otherwise.
    [[nodiscard]] QString statusPathfind(const Resposta& resposta) const;
    void gravaStatusMonitoramento(int status);
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

}  // namespace zelva
