#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "platform/net/SoapMessage.h"

// The client of Apisul's trip-risk service, whose unit of work is an SMP: a
// trip registration naming the shipper and the carrier, the start, the
// vehicles with their trackers, the drivers and the route's points with
// their cargo. A SOAP 1.1 service (service "SMP", port
// "BasicHttpBinding_ISMP") of document/literal messages in the wrapped style.
//
// Each XML type is one class here, named as the type; the service's pairs
// of a declaring class and a class of the same type that adds nothing are
// one and the same on the wire.
namespace zelva::apisul {

// The paths, after the service's base of data contracts, of the namespaces
// its types live in.
inline constexpr const char* kModelo = "2004/07/ApisulLog.Integracao.Modelo";
inline constexpr const char* kChamada = "2004/07/ApisulLog.Integracao.Modelo.Chamada";
inline constexpr const char* kRetornoIntegracao = "2004/07/ApisulLog.Integracao.Modelo.Retorno";
inline constexpr const char* kRetornoModelo = "2004/07/ApisulLog.Modelo.Retorno";
inline constexpr const char* kFiltroPlanoViagem = "2004/07/ApisulLog.Modelo.Filtro.SMPPlanoViagem";
inline constexpr const char* kPreSMP = "2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP";
inline constexpr const char* kRetornoNegocio = "2004/07/ApisulLog.Negocio.Integracao.Modelo.Retorno";

template <typename T>
using Campo = net::SoapField<T>;
template <typename T>
using Lista = net::SoapList<T>;
template <typename T>
using Aninhado = net::SoapNested<T>;

// A type the program neither fills nor reads: its name and namespace.
template <const char* const* Path>
struct SoapTipoSemCampos : net::SoapMessage {
    void soapFields(net::SoapFields& f) override { f.ns(*Path); }
};

#define ZELVA_APISUL_TIPO(Nome, Caminho)                                          \
    struct Nome : SoapTipoSemCampos<&Caminho> {                                   \
        [[nodiscard]] const char* soapTypeName() const override { return #Nome; } \
    }

// The base of the service's model types: no fields of its own.
struct BaseModeloIntegracao : net::SoapMessage {
    void soapFields(net::SoapFields& f) override { f.ns(kModelo); }
};

struct RastreadorModeloIntegracao : BaseModeloIntegracao {
    Campo<QString> EmitenteCNPJ;
    Campo<bool> EquipamentoMovel;
    Campo<std::int32_t> IdFabricante;
    Campo<std::int32_t> IdRastreador;
    Campo<std::uint8_t> IdTipoComunicacao;
    Campo<QString> Numero;
    [[nodiscard]] const char* soapTypeName() const override { return "RastreadorModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

struct VeiculoModeloIntegracao : BaseModeloIntegracao {
    Campo<QString> ANTT;
    Campo<std::int32_t> Altura;
    Campo<std::int16_t> AnoFabricacao;
    Campo<std::int16_t> AnoModelo;
    Campo<bool> Autonomo;
    Campo<std::int32_t> Capacidade;
    Campo<QString> Chassi;
    Campo<bool> Emblemado;
    Campo<QString> EmitenteCNPJ;
    Campo<QString> Frota;
    Campo<std::int16_t> IdCor;
    Campo<std::int16_t> IdPerfil;
    Campo<std::int16_t> IdTipoClassificacao;
    Campo<std::int16_t> IdTipoCombustivel;
    Campo<std::uint8_t> IdTipoFaturamento;
    Campo<std::int32_t> IdVeiculo;
    Campo<std::int32_t> Largura;
    Campo<QString> Marca;
    Campo<QString> Modelo;
    Campo<QString> Observacao;
    Campo<QString> Placa;
    Campo<std::int32_t> Profundidade;
    Lista<RastreadorModeloIntegracao> Rastreadores;
    Campo<QString> Renavam;
    Campo<QString> TipoVeiculo;
    Campo<std::int16_t> VelocidadeMedia;
    [[nodiscard]] const char* soapTypeName() const override { return "VeiculoModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

struct MotoristaModeloIntegracao : BaseModeloIntegracao {
    Campo<bool> Ativo;
    Campo<QDateTime> DataInclusao;
    Campo<std::int32_t> IdMotorista;
    Campo<std::int32_t> IdPais;
    Campo<std::int16_t> IdTipoDocumento;
    Campo<std::int16_t> IdTipoMotorista;
    Campo<QString> Nome;
    Campo<QString> NumeroDocumento;
    Campo<QString> Sobrenome;
    [[nodiscard]] const char* soapTypeName() const override { return "MotoristaModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

struct SMPPontoCargaModeloIntegracao : BaseModeloIntegracao {
    Campo<QString> CNPJRemetente;
    Campo<std::int32_t> IdEmitente;
    Campo<std::int32_t> IdProjeto;
    Campo<std::int64_t> IdSMPPonto;
    Campo<std::int32_t> IdTipoCarga;
    Campo<QString> Projeto;
    Campo<QString> TipoCarga;
    Campo<Decimal> ValorCarga;
    [[nodiscard]] const char* soapTypeName() const override { return "SMPPontoCargaModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

struct Coordenada : net::SoapMessage {
    Campo<double> Latitude;
    Campo<double> Longitude;
    [[nodiscard]] const char* soapTypeName() const override { return "Coordenada"; }
    void soapFields(net::SoapFields& f) override;
};

struct SMPPontoDocumentoSMPModeloIntegracao : BaseModeloIntegracao {
    SMPPontoDocumentoSMPModeloIntegracao();
    ~SMPPontoDocumentoSMPModeloIntegracao() override;
    Campo<QString> Documento;
    Campo<std::uint8_t> IdTipoDocumentoSMP;
    // Documents inside a document: held apart, the class being incomplete
    // where it names itself.
    std::unique_ptr<Lista<SMPPontoDocumentoSMPModeloIntegracao>> ListDocumentoSMP;
    Campo<Decimal> Valor;
    [[nodiscard]] const char* soapTypeName() const override { return "SMPPontoDocumentoSMPModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

struct SMPPontoModeloIntegracao : BaseModeloIntegracao {
    Campo<QString> Apelido;
    Campo<QString> ApelidoRota;
    Campo<QString> CEP;
    Campo<QString> CNPJ;
    Lista<SMPPontoCargaModeloIntegracao> Cargas;
    Campo<QString> Cidade;
    Campo<std::int32_t> CodigoIBGECidade;
    Lista<Coordenada> Coordenadas;
    Lista<SMPPontoDocumentoSMPModeloIntegracao> Documentos;
    Campo<QString> Endereco;
    Campo<QString> Estado;
    Campo<std::int32_t> IdPontoGeografico;
    Campo<std::int64_t> IdSMPPonto;
    Campo<std::uint8_t> IdTipoPontoSMP;
    Campo<QString> Identificador;
    Campo<QDateTime> JanelaFinal;
    Campo<QDateTime> JanelaInicial;
    Campo<QString> NomeRota;
    Campo<QString> Pais;
    Campo<QDateTime> PrevisaoChegada;
    Campo<std::int32_t> Raio;
    Campo<QString> Telefone;
    Campo<std::int32_t> TempoPermanencia;
    [[nodiscard]] const char* soapTypeName() const override { return "SMPPontoModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

// The trip registration.
struct SMPModeloIntegracao : BaseModeloIntegracao {
    Campo<std::int16_t> AnoSMP;
    Campo<QString> CNPJEmbarcador;
    Campo<QString> CNPJTransportadora;
    Campo<QDateTime> DataInicioViagem;
    Campo<QString> DocumentoControle;
    Campo<std::int32_t> IdEmitenteEmbarcador;
    Campo<std::int32_t> IdEmitenteTransportadora;
    Campo<std::int32_t> IdRota;
    Campo<std::int64_t> IdSMP;
    Campo<std::int16_t> IdTipoOperacao;
    Campo<QString> Manifesto;
    Lista<MotoristaModeloIntegracao> Motoristas;
    Campo<QString> NomeRota;
    Campo<QString> NomeSolicitante;
    Campo<std::int32_t> NumeroSMP;
    Campo<QString> Observacao;
    Lista<SMPPontoModeloIntegracao> Pontos;
    Lista<RastreadorModeloIntegracao> Rastreadores;
    Campo<QString> Status;
    Lista<VeiculoModeloIntegracao> Veiculos;
    [[nodiscard]] const char* soapTypeName() const override { return "SMPModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

struct SMPPontoReprogramacaoModeloIntegracao : SMPPontoModeloIntegracao {
    [[nodiscard]] const char* soapTypeName() const override { return "SMPPontoReprogramacaoModeloIntegracao"; }
};

// The requests of the query and of the cancel.
struct BuscaSMPModeloIntegracao : net::SoapMessage {
    Campo<std::int16_t> AnoSMP;
    Campo<std::int64_t> IdSMP;
    Campo<std::int32_t> NumeroSMP;
    [[nodiscard]] const char* soapTypeName() const override { return "BuscaSMPModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

struct CancelaSMPModeloIntegracao : net::SoapMessage {
    Campo<std::int16_t> AnoSMP;
    Campo<std::int32_t> NumeroSMP;
    [[nodiscard]] const char* soapTypeName() const override { return "CancelaSMPModeloIntegracao"; }
    void soapFields(net::SoapFields& f) override;
};

// The answers.
struct RetornoMensagem : net::SoapMessage {
    Campo<std::int32_t> Codigo;
    Campo<QString> Mensagem;
    [[nodiscard]] const char* soapTypeName() const override { return "RetornoMensagem"; }
    void soapFields(net::SoapFields& f) override;
};

struct RetornoModelo : net::SoapMessage {
    Lista<RetornoMensagem> MensagensErro;
    Campo<bool> TransacaoOk;
    [[nodiscard]] const char* soapTypeName() const override { return "RetornoModelo"; }
    void soapFields(net::SoapFields& f) override;
};

struct RetornoMensagemModelo : RetornoModelo {
    Lista<RetornoMensagem> MensagensAviso;
    Lista<RetornoMensagem> MensagensSucesso;
    [[nodiscard]] const char* soapTypeName() const override { return "RetornoMensagemModelo"; }
    void soapFields(net::SoapFields& f) override;
};

struct RetornoInsereSMP : RetornoMensagemModelo {
    Campo<std::int16_t> AnoSMP;
    Campo<std::int64_t> IdSMP;
    Campo<std::int32_t> NumeroSMP;
    [[nodiscard]] const char* soapTypeName() const override { return "RetornoInsereSMP"; }
    void soapFields(net::SoapFields& f) override;
};

struct RetornoBuscaSMP : RetornoModelo {
    Aninhado<SMPModeloIntegracao> SMP;
    [[nodiscard]] const char* soapTypeName() const override { return "RetornoBuscaSMP"; }
    void soapFields(net::SoapFields& f) override;
};

struct RetornoCancelaSMP : RetornoModelo {
    Campo<bool> SMPCancelada;
    [[nodiscard]] const char* soapTypeName() const override { return "RetornoCancelaSMP"; }
    void soapFields(net::SoapFields& f) override;
};

// The types of the operations the program does not call.
ZELVA_APISUL_TIPO(ReprogramaSMPModeloIntegracao, kModelo);
ZELVA_APISUL_TIPO(PreSMPCarregamentoModeloIntegracao, kModelo);
ZELVA_APISUL_TIPO(SMPPlanoViagemModeloIntegracao, kModelo);
ZELVA_APISUL_TIPO(SMPPlanoViagemPontoInteresseModeloIntegracao, kModelo);
ZELVA_APISUL_TIPO(SMPResumidaModeloIntegracao, kModelo);
ZELVA_APISUL_TIPO(TipoCargaModeloIntegracao, kModelo);
ZELVA_APISUL_TIPO(FinalizaSMPModeloIntegracao, kChamada);
ZELVA_APISUL_TIPO(BuscaTiposCargaModeloIntegracao, kChamada);
ZELVA_APISUL_TIPO(BuscaTipoCargaModeloIntegracao, kChamada);
ZELVA_APISUL_TIPO(BuscaSMPPlanoViagemModeloIntegracao, kChamada);
ZELVA_APISUL_TIPO(FiltroBuscaSMPPlanoViagem, kFiltroPlanoViagem);
ZELVA_APISUL_TIPO(PreSMPModeloIntegracao, kPreSMP);
ZELVA_APISUL_TIPO(PreSMPVeiculoModeloIntegracao, kPreSMP);
ZELVA_APISUL_TIPO(PreSMPMotoristaModeloIntegracao, kPreSMP);
ZELVA_APISUL_TIPO(PreSMPRastreadorModeloIntegracao, kPreSMP);
ZELVA_APISUL_TIPO(PreSMPPontoModeloIntegracao, kPreSMP);
ZELVA_APISUL_TIPO(PreSMPPontoCargaModeloIntegracao, kPreSMP);
ZELVA_APISUL_TIPO(RetornoBuscaListaSMP, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoInserePontoSMP, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoFinalizaSMP, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoBuscaTiposCarga, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoBuscaTipoCarga, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoBuscaSMPPlanoViagem, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoAtualizaPreSMPCarregamento, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoReprogramaSMP, kRetornoIntegracao);
ZELVA_APISUL_TIPO(RetornoInserePreSMP, kRetornoNegocio);

#undef ZELVA_APISUL_TIPO

// Where the service is and how its contract names things: settings of the
// installation ([apisul] base_url, the service's address before its path;
// target_namespace and contract_base, fixed by the service's contract).
struct EnderecoSMP {
    QString base;
    QString targetNamespace;
    QString contractBase;
    [[nodiscard]] static EnderecoSMP fromSettings();
    // The service's address: the base with "/ApisulLog.Integracao.SMP.svc".
    [[nodiscard]] QString endpoint() const;
    // Its description: the endpoint with "?singleWsdl".
    [[nodiscard]] QString descricao() const;
    [[nodiscard]] net::SoapBinding binding() const;
};

// The service's port: each operation takes the caller's token first. A
// transport failure, an HTTP error or a SOAP fault raises with its text; an
// answer whose TransacaoOk is false is an answer like any other.
class ISMP {
public:
    ISMP(EnderecoSMP endereco, QString url, std::shared_ptr<net::THTTPRIO> cliente);

    [[nodiscard]] std::unique_ptr<RetornoInsereSMP> InsereSMP(std::int32_t token, const SMPModeloIntegracao* smp);
    [[nodiscard]] std::unique_ptr<RetornoBuscaSMP> BuscaSMP(std::int32_t token,
                                                            const BuscaSMPModeloIntegracao* buscaSMPModeloIntegracao);
    [[nodiscard]] std::unique_ptr<RetornoBuscaListaSMP> BuscaListaSMP(std::int32_t token);
    [[nodiscard]] std::unique_ptr<RetornoCancelaSMP> CancelaSMP(
        std::int32_t token, const CancelaSMPModeloIntegracao* cancelaSMPModeloIntegracao);
    [[nodiscard]] std::unique_ptr<RetornoInserePontoSMP> InserePontoSMP(
        std::int32_t token, const Lista<SMPPontoModeloIntegracao>& listPontoSMP, std::int64_t idSMP);
    [[nodiscard]] std::unique_ptr<RetornoFinalizaSMP> FinalizaSMP(
        std::int32_t token, const FinalizaSMPModeloIntegracao* finalizaSMPModeloIntegracao);
    [[nodiscard]] std::unique_ptr<RetornoBuscaTiposCarga> BuscaTiposCarga(
        std::int32_t token, const BuscaTiposCargaModeloIntegracao* buscaTiposCargaModeloIntegracao);
    [[nodiscard]] std::unique_ptr<RetornoBuscaTipoCarga> BuscaTipoCarga(
        std::int32_t token, const BuscaTipoCargaModeloIntegracao* buscaTipoCargaModeloIntegracao);
    [[nodiscard]] std::unique_ptr<RetornoBuscaSMPPlanoViagem> BuscaSMPPlanoViagem(
        std::int32_t token, const BuscaSMPPlanoViagemModeloIntegracao* buscaSMPPlanoViagem);
    [[nodiscard]] std::unique_ptr<RetornoAtualizaPreSMPCarregamento> AtualizaPreSMPCarregamento(
        std::int32_t token, const PreSMPCarregamentoModeloIntegracao* preSMPModeloIntegracao);
    [[nodiscard]] std::unique_ptr<RetornoReprogramaSMP> ReprogramaSMP(
        std::int32_t token, const ReprogramaSMPModeloIntegracao* reprogramacaoModeloIntegracao);
    [[nodiscard]] std::unique_ptr<RetornoInserePreSMP> InserePreSMP(std::int32_t token,
                                                                    const PreSMPModeloIntegracao* preSMP);

    // The request of an operation as it goes on the wire, the token as
    // given (the hook's copy is written with it masked).
    [[nodiscard]] QByteArray envelope(const char* operation, QStringView token,
                                      const std::function<void(net::SoapCall&)>& argumentos) const;

private:
    template <typename R>
    std::unique_ptr<R> chama(const char* operation, std::int32_t token,
                             const std::function<void(net::SoapCall&)>& argumentos);

    EnderecoSMP m_endereco;
    QString m_url;
    std::shared_ptr<net::THTTPRIO> m_cliente;
};

// A port of the service: bound through its description when usaDescricao
// is set (to the address the description names: the endpoint at the same
// path), else to the endpoint; an empty address takes the installation's.
// The client component given is used, or one of the installation's
// settings is made. Raises when the installation names no address.
[[nodiscard]] std::unique_ptr<ISMP> ObtemServicoISMP(bool usaDescricao, const QString& endereco,
                                                     std::shared_ptr<net::THTTPRIO> HTTPRIO);

}  // namespace zelva::apisul
