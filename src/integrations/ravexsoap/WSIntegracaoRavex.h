/*
 * Gives the program typed access to the Ravex service: message structs that know their own wire
 * fields, and a proxy with one method per operation. A trip is built as a tree, deliveries inside
 * it, invoices inside those and items innermost, and goes to the proxy as one pointer. The usual
 * path is to obtain a proxy from ObtemServicoSiviraFull, call an operation with the account's
 * login and password, and look at the Id of the Retorno that comes back. ServicoRavex supplies the
 * address and namespace the proxy is made with.
 */
#pragma once

#include <cstdint>
#include <memory>

#include <QDateTime>
#include <QString>

#include "platform/net/SoapMessage.h"

// The client of Ravex's trip-monitoring service over SOAP 1.1: the
// interface of its 27 operations (of which the trip send and cancel call
// ImportarViagem and CancelarViagem), its messages, and the proxy. Every
// message is in the service's namespace; texts and lists go on the wire
// when set, numbers and flags always.
//
// Each XML type is one class here, named as the type; the service's pairs
// of a class ending in 2 and one of the type's own name are one and the
// same on the wire.
namespace zelva::ravex {

// Wrapper for a single value of a message. It goes hand in hand with soapFields, where the member
// has to be registered as well.
template <typename T>
using Campo = net::SoapField<T>;
// Wrapper for repeated messages. The element type is named in the declaration, which is why the
// structs below run from the innermost, Item, to the outermost, Viagem.
template <typename T>
using Lista = net::SoapList<T>;

// A message of the service: its fields in the service's namespace.
struct MensagemRavex : net::SoapMessage {
    // A struct with fields of its own overrides this and must call it first, or its fields are
    // registered without the namespace being set. A struct without fields uses it as it is.
    void soapFields(net::SoapFields& f) override { f.ns(""); }
};

// Innermost level of a trip, held by NotaFiscal::Itens. Totals and unit values are separate
// members and nothing here derives one from the other, so whoever fills the item must keep them
// consistent.
struct Item : MensagemRavex {
    // Eight bits without sign: the highest number it can hold is 255, and a 256th item counted
    // from 1 does not fit. The sequences of invoices and deliveries have 16 bits.
    Campo<std::uint8_t> Sequencia;
    Campo<QString> Codigo;
    Campo<QString> Descricao;
    Campo<QString> Unidade;
    Campo<Decimal> Quantidade;
    Campo<Decimal> ValorUnitario;
    Campo<Decimal> PesoUnitario;
    Campo<Decimal> PesoTotalBruto;
    Campo<Decimal> PesoTotalLiquido;
    Campo<Decimal> PesoLiquidoUnitario;
    Campo<Decimal> CubagemUnitaria;
    Campo<QString> Lote;
    // This date and the next are the only members of an item registered as nillable.
    Campo<QDateTime> ValidoAte;
    Campo<QDateTime> FabricadoEm;
    Campo<std::int32_t> DiasValidade;
    [[nodiscard]] const char* soapTypeName() const override { return "Item"; }
    // Lists the members above for the SOAP layer; extend it together with them.
    void soapFields(net::SoapFields& f) override;
};

// One invoice of a delivery. The people linked to it are given as flat groups of texts, not as
// nested messages, so there is no list of contacts to fill.
struct NotaFiscal : MensagemRavex {
    // Signed 16 bits, so 32767 is the highest number.
    Campo<std::int16_t> Sequencia;
    Campo<QString> Numero;
    // A number, unlike Numero just above: a series written "001" is held as 1, while an invoice
    // number given as "001" keeps its zeros.
    Campo<std::int32_t> Serie;
    Campo<QString> TipoOperacao;
    Campo<QString> Referencia;
    Campo<QDateTime> EstimativaInicio;
    Campo<QDateTime> EstimativaFim;
    // This and the next three are nillable, so leaving one without a value is not the same as
    // setting it to 0.
    Campo<Decimal> Peso;
    Campo<Decimal> PesoLiquido;
    Campo<Decimal> Cubagem;
    Campo<Decimal> Valor;
    Campo<QString> Observacoes;
    Campo<QString> CodigoVendedor;
    Campo<QString> CodigoPromotor;
    Campo<QString> CodigoSupervisor;
    Campo<QString> CodigoGerente;
    // The identifiers of people are texts here, whereas those in Viagem, such as IdCliente, are
    // 32-bit numbers.
    Campo<QString> IdVendedor;
    Campo<QString> NomeVendedor;
    Campo<QString> FoneVendedor;
    Campo<QString> EmailVendedor;
    Campo<QString> NomeSupervisor;
    Campo<QString> FoneSupervisor;
    Campo<QString> EmailSupervisor;
    Campo<QString> IdPromotor;
    Campo<QString> NomePromotor;
    Campo<QString> FonePromotor;
    Campo<QString> EmailPromotor;
    Campo<QString> IdGerente;
    Campo<QString> NomeGerente;
    Campo<QString> FoneGerente;
    Campo<QString> EmailGerente;
    // Filled by the caller before the send; the list goes on the wire only when set.
    Lista<Item> Itens;
    Campo<std::int32_t> DivisaoEmpresarial;
    Campo<QString> NumeroOrdem;
    Campo<std::int32_t> QtdCaixas;
    Campo<bool> OrdemEspecial;
    // Holds at most 2147483647, and digits only. An order number with letters or leading zeros
    // fits NumeroOrdem, which is a text.
    Campo<std::int32_t> NumeroPedido;
    [[nodiscard]] const char* soapTypeName() const override { return "NotaFiscal"; }
    void soapFields(net::SoapFields& f) override;
};

// One stop of the trip, with the invoices delivered there. Its weight, volume and value are
// members in their own right and are not summed from the invoices by this code.
struct Entrega : MensagemRavex {
    Campo<std::int16_t> Sequencia;
    Campo<QString> Codigo;
    Campo<QString> Referencia;
    // Decimal rather than floating point, so a coordinate keeps the decimal digits it is given
    // instead of the nearest binary fraction.
    Campo<Decimal> Latitude;
    Campo<Decimal> Longitude;
    Campo<QDateTime> EstimativaInicio;
    Campo<QDateTime> EstimativaFim;
    Campo<Decimal> Peso;
    Campo<Decimal> Cubagem;
    Campo<Decimal> Valor;
    Campo<QString> Endereco;
    Campo<QString> Bairro;
    Campo<QString> Cidade;
    Campo<QString> TipoCliente;
    // Links the stop to its invoices; they travel inside the delivery and have no reference back
    // to it.
    Lista<NotaFiscal> NotasFiscais;
    Campo<std::int32_t> QtdCaixas;
    Campo<std::int32_t> TempoEntrega;
    // The four receiving limits are plain texts, not times: the type checks neither their format
    // nor that a start comes before its end.
    Campo<QString> IniRecebManha;
    Campo<QString> FimRecebManha;
    Campo<QString> IniRecebTarde;
    Campo<QString> FimRecebTarde;
    [[nodiscard]] const char* soapTypeName() const override { return "Entrega"; }
    void soapFields(net::SoapFields& f) override;
};

// The trip: the argument of ImportarViagem (and of ImportarViagemFaturada).
struct Viagem : MensagemRavex {
    // The sender's own name for the trip. CancelarViagem takes an Identificador as well, beside
    // the Id that the service gave.
    Campo<QString> Identificador;
    Campo<QDateTime> EstimativaInicio;
    Campo<QDateTime> EstimativaFim;
    // The Id members are numbers and go on the wire even when nobody set them, unlike the texts
    // around them.
    Campo<std::int32_t> IdCliente;
    Campo<std::int32_t> IdEmbarcador;
    Campo<std::int32_t> IdUnidade;
    Campo<QString> CNPJUnidade;
    Campo<std::int32_t> IdCooperativa;
    Campo<std::int32_t> IdTransportadora;
    Campo<QString> CodigoOrigem;
    Campo<QString> Origem;
    Campo<QString> CodigoDestino;
    Campo<QString> Destino;
    // Whole numbers only, negative ones included: a limit of 2.5 cannot be expressed.
    Campo<std::int32_t> TemperaturaMinima;
    Campo<std::int32_t> TemperaturaMaxima;
    Campo<QString> Produto;
    Campo<QString> Observacoes;
    Campo<QString> Motorista;
    Campo<QString> Placa;
    Campo<QString> FoneMotorista;
    Campo<QString> Tipo;
    // Set by the caller like the rest; nothing here adds up the deliveries. The three amounts are
    // nillable.
    Campo<Decimal> Peso;
    Campo<Decimal> Valor;
    Campo<Decimal> Cubagem;
    // A 32-bit number despite its yes-or-no name, while PossuiOrdemEspecial further down is a real
    // bool.
    Campo<std::int32_t> ViagemPrioritaria;
    // Holds the rest of the tree. Ownership and copying follow net::SoapList, the same as for the
    // two inner lists.
    Lista<Entrega> Entregas;
    Campo<QString> NumeroOrdemCarregamento;
    Campo<std::int32_t> QtdCaixas;
    Campo<bool> PossuiOrdemEspecial;
    Campo<QDateTime> InicioCarregamento;
    Campo<QDateTime> FimCarregamento;
    Campo<QDateTime> InicioPreFrio;
    [[nodiscard]] const char* soapTypeName() const override { return "Viagem"; }
    void soapFields(net::SoapFields& f) override;
};

// The answer of Autenticar, of the Importar operations and of the two
// cancellations: an Id above 0 is accepted (for ImportarViagem the trip's
// Id, which a later CancelarViagem names).
struct Retorno : MensagemRavex {
    // Has the same 32-bit type as the IdViagem parameter of the cancellations, so it can be stored
    // and passed back without loss.
    Campo<std::int32_t> Id;
    // The service's text, worth keeping for a refusal too: a refusal that comes as a normal answer
    // raises nothing, so Id and this text are how the caller learns of it.
    Campo<QString> Mensagem;
    Campo<QString> Identificador;
    [[nodiscard]] const char* soapTypeName() const override { return "Retorno"; }
    void soapFields(net::SoapFields& f) override;
};

// The types of the operations the program does not call: their names.
#define ZELVA_RAVEX_TIPO(Nome)                                                    \
    struct Nome : MensagemRavex {                                                 \
        [[nodiscard]] const char* soapTypeName() const override { return #Nome; } \
    }
// The macro turns the name into the text soapTypeName returns, so type and wire name cannot drift
// apart. A type made this way registers no fields of its own; giving it content means writing it
// out as a struct with a soapFields, like Retorno.
ZELVA_RAVEX_TIPO(sgrAdicionarProgramacaoResult);
ZELVA_RAVEX_TIPO(sgrCancelaProgramacaoResult);
ZELVA_RAVEX_TIPO(sgrEditarProgramacaoResult);
ZELVA_RAVEX_TIPO(sgrRetornaReservasClienteResult);
ZELVA_RAVEX_TIPO(sgrRetornaReservasCliente);
ZELVA_RAVEX_TIPO(ReturnDataset);
ZELVA_RAVEX_TIPO(Table1);
ZELVA_RAVEX_TIPO(programacao);
ZELVA_RAVEX_TIPO(DestinatarioProgramacao);
ZELVA_RAVEX_TIPO(Anomalia);
ZELVA_RAVEX_TIPO(ItemAnomalia);
ZELVA_RAVEX_TIPO(CoordenadaRoteiro);
ZELVA_RAVEX_TIPO(RoteiroViagem);
ZELVA_RAVEX_TIPO(Indicadores);
ZELVA_RAVEX_TIPO(ViagemPlanejada);
ZELVA_RAVEX_TIPO(EntregaPlanejada);
ZELVA_RAVEX_TIPO(StatusVeiculo);
ZELVA_RAVEX_TIPO(NotaEntregue);
ZELVA_RAVEX_TIPO(Pessoa);
ZELVA_RAVEX_TIPO(Motorista);
ZELVA_RAVEX_TIPO(Cliente);
ZELVA_RAVEX_TIPO(Transportadora);
ZELVA_RAVEX_TIPO(Produto);
ZELVA_RAVEX_TIPO(RetornoDevolucao);
ZELVA_RAVEX_TIPO(ItemDevolucao);
// The ArrayOf types are results as a whole: a query returns one such object, not a C++ container
// of the elements.
ZELVA_RAVEX_TIPO(ArrayOfRetornoDevolucao);
ZELVA_RAVEX_TIPO(ArrayOfAnomalia);
ZELVA_RAVEX_TIPO(ArrayOfNotaEntregue);
ZELVA_RAVEX_TIPO(ArrayOfIndicadores);
#undef ZELVA_RAVEX_TIPO

// The installation's settings of the service ([ravex]): the service's
// namespace, fixed by its contract (the address of its "/sivirafull/Service.asmx";
// empty: the address the call goes to, as the record copies name it), and
// the default endpoint and description addresses.
struct ServicoRavex {
    // Must stay ahead of url, because fromSettings fills the two by position.
    QString ns;
    // May be empty; ObtemServicoSiviraFull then needs an address from its caller.
    QString url;
    [[nodiscard]] static ServicoRavex fromSettings();
    // The namespace of a call to this address.
    [[nodiscard]] QString namespaceDe(const QString& endereco) const;
};

// The SOAP port of the service. A transport failure, an HTTP error or a
// SOAP fault raises with its text.
class SiviraFullWebServiceSoap {
public:
    // Takes over the strings and shares the component, which must not be null.
    // ObtemServicoSiviraFull is the way to get one with the settings applied.
    SiviraFullWebServiceSoap(QString url, QString ns, std::shared_ptr<net::THTTPRIO> cliente);

    using Texto = const QString&;
    // The message pointer is used during the call and not kept, so the caller remains its owner
    // and may release it afterwards. The same holds for the other operations that take a message.
    [[nodiscard]] std::unique_ptr<sgrAdicionarProgramacaoResult> sgrImportarProgramacao(Texto Login, Texto Senha,
                                                                                        Texto CNPJUnidade,
                                                                                        std::int32_t IdUnidade,
                                                                                        const programacao* prog);
    [[nodiscard]] std::unique_ptr<sgrAdicionarProgramacaoResult> sgrAdicionarProgramacao(Texto Login, Texto Senha,
                                                                                         Texto CNPJUnidade,
                                                                                         std::int32_t IdUnidade,
                                                                                         const programacao* prog);
    [[nodiscard]] std::unique_ptr<sgrCancelaProgramacaoResult> sgrCancelaProgramacao(
        Texto Login, Texto Senha, Texto CNPJUnidade, std::int32_t IdUnidade, Texto cdProgramacao,
        Texto cdMotivoCancelaProg, Texto dsDetalhamentoCancela, Texto dsEmail);
    [[nodiscard]] std::unique_ptr<sgrEditarProgramacaoResult> sgrEditarProgramacao(Texto Login, Texto Senha,
                                                                                   Texto CNPJUnidade,
                                                                                   std::int32_t IdUnidade,
                                                                                   const programacao* prog);
    [[nodiscard]] std::unique_ptr<sgrRetornaReservasClienteResult> sgrRetornaReservasCliente(Texto Login, Texto Senha,
                                                                                             Texto CNPJUnidade,
                                                                                             std::int32_t IdUnidade,
                                                                                             const QDateTime& dtInicial,
                                                                                             const QDateTime& dtFinal);
    // The result has to be looked at: a rejected account may come back as an ordinary Retorno
    // instead of an exception.
    [[nodiscard]] std::unique_ptr<Retorno> Autenticar(Texto Login, Texto Senha);
    // Blocks until the answer has been read. If it raises after the request left, the caller
    // cannot conclude that the service did not register the trip.
    [[nodiscard]] std::unique_ptr<Retorno> ImportarViagem(Texto Login, Texto Senha, const Viagem* viagem);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarVendedor(Texto Login, Texto Senha, const Pessoa* Vendedor);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarGerente(Texto Login, Texto Senha, const Pessoa* Gerente);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarSupervisor(Texto Login, Texto Senha, const Pessoa* Supervisor);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarPromotor(Texto Login, Texto Senha, const Pessoa* Promotor);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarMotorista(Texto Login, Texto Senha, const ravex::Motorista* m);
    // Returns nothing, so an exception is the only sign that the entry was not accepted.
    void GravarLog(Texto Login, Texto Senha, Texto Texto_, Texto Arquivo);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarCliente(Texto Login, Texto Senha, const ravex::Cliente* c);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarTransportadora(Texto Login, Texto Senha,
                                                                  const ravex::Transportadora* t);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarProduto(Texto Login, Texto Senha, const ravex::Produto* p);
    // Both flags are sent as given; there is no way to leave one open from here.
    [[nodiscard]] std::unique_ptr<ArrayOfRetornoDevolucao> RetornarViagemDevolucao(Texto Login, Texto Senha,
                                                                                   Texto CNPJEmissor,
                                                                                   bool viagemFechadas,
                                                                                   bool viagensCanceladas,
                                                                                   std::int32_t periodoHoras);
    // IdViagem is the Id from the Retorno of the earlier ImportarViagem. Three texts in a row
    // follow it, so the compiler will not notice if two are exchanged.
    [[nodiscard]] std::unique_ptr<Retorno> CancelarViagem(Texto Login, Texto Senha, std::int32_t IdViagem,
                                                          Texto Identificador, Texto Cnpj, Texto Anomalia_);
    [[nodiscard]] std::unique_ptr<ArrayOfIndicadores> ConsultaIndicadores(Texto Login, Texto Senha,
                                                                          std::int32_t IdUnidade, Texto TipoRetorno,
                                                                          Texto CNPJTransportadora,
                                                                          const QDateTime& InicioPeriodo,
                                                                          const QDateTime& FimPeriodo);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarRoteiroViagem(Texto Login, Texto Senha,
                                                                 const RoteiroViagem* Roteiro);
    [[nodiscard]] std::unique_ptr<ArrayOfAnomalia> RetornarAnomalias(Texto Login, Texto Senha, Texto CNPJEmissor,
                                                                     bool viagemFechadas, bool viagensCanceladas,
                                                                     std::int32_t periodoHoras);
    // Takes one flag less than RetornarAnomalias, which leaves the cancelled trips out of the
    // arguments.
    [[nodiscard]] std::unique_ptr<ArrayOfNotaEntregue> RetornarNFsEntregues(Texto Login, Texto Senha, Texto CNPJEmissor,
                                                                            bool viagemFechadas,
                                                                            std::int32_t periodoHoras);
    [[nodiscard]] std::unique_ptr<StatusVeiculo> RetornarStatusVeiculo(Texto Login, Texto Senha, Texto Placa);
    [[nodiscard]] std::unique_ptr<StatusVeiculo> ConsultarPlacaDisponivel(Texto Login, Texto Senha, Texto Placa);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarViagemFaturada(Texto Login, Texto Senha, const Viagem* viagem);
    [[nodiscard]] std::unique_ptr<Retorno> ImportarViagemPlanejada(Texto Login, Texto Senha,
                                                                   const ravex::ViagemPlanejada* viagem);
    [[nodiscard]] std::unique_ptr<Retorno> CancelarViagemPlanejada(Texto Login, Texto Senha, std::int32_t IdViagem,
                                                                   Texto Identificador, Texto Anomalia_);

    // The body of an operation's request as the port writes it.
    [[nodiscard]] xml::XmlDocument corpo(const char* operacao,
                                         const std::function<void(net::SoapCall&)>& argumentos) const;

private:
    // Private and defined in the source file, so a new operation has to be implemented there as
    // well.
    template <typename R>
    std::unique_ptr<R> chama(const char* operacao, const std::function<void(net::SoapCall&)>& argumentos);

    // The endpoint as it is called, with its query if it had one and no description was asked for.
    QString m_url;
    // Used twice per call, in the body and as the start of the SOAPAction, which therefore agree.
    QString m_ns;
    // Shared with whoever gave it; its hook and settings are read afresh in each call.
    std::shared_ptr<net::THTTPRIO> m_cliente;
};

// The two interfaces of the service's HTTP bindings, every argument a text;
// declared, and answered by no port of this program.
class SiviraFullWebServiceHttpGet {
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~SiviraFullWebServiceHttpGet() = default;
    using Texto = const QString&;
    // Eight texts, as in the SOAP operation, but with the unit's number in text form too. The
    // operations that take a message object do not appear in this interface.
    virtual std::unique_ptr<sgrCancelaProgramacaoResult> sgrCancelaProgramacao(Texto, Texto, Texto, Texto, Texto, Texto,
                                                                               Texto, Texto) = 0;
    virtual std::unique_ptr<sgrRetornaReservasClienteResult> sgrRetornaReservasCliente(Texto, Texto, Texto, Texto,
                                                                                       Texto, Texto) = 0;
    virtual std::unique_ptr<Retorno> Autenticar(Texto, Texto) = 0;
    virtual void GravarLog(Texto, Texto, Texto, Texto) = 0;
    virtual std::unique_ptr<ArrayOfRetornoDevolucao> RetornarViagemDevolucao(Texto, Texto, Texto, Texto, Texto,
                                                                             Texto) = 0;
    // Numbers and flags are texts here, so IdViagem would be passed as "123" and not as 123.
    virtual std::unique_ptr<Retorno> CancelarViagem(Texto, Texto, Texto, Texto, Texto, Texto) = 0;
    virtual std::unique_ptr<ArrayOfAnomalia> RetornarAnomalias(Texto, Texto, Texto, Texto, Texto, Texto) = 0;
    virtual std::unique_ptr<ArrayOfNotaEntregue> RetornarNFsEntregues(Texto, Texto, Texto, Texto, Texto) = 0;
    virtual std::unique_ptr<StatusVeiculo> RetornarStatusVeiculo(Texto, Texto, Texto) = 0;
    virtual std::unique_ptr<StatusVeiculo> ConsultarPlacaDisponivel(Texto, Texto, Texto) = 0;
    virtual std::unique_ptr<Retorno> CancelarViagemPlanejada(Texto, Texto, Texto, Texto, Texto) = 0;
};

// Adds nothing to its base and stays abstract: the two bindings offer the same operations, and the
// separate type only tells them apart.
class SiviraFullWebServiceHttpPost : public SiviraFullWebServiceHttpGet {};

// A proxy of the SOAP port: at the address given (with usaDescricao, the
// endpoint the description at that address names, the same path), else at
// the installation's; the client component given, or one of the
// installation's settings. Raises when no address is known.
[[nodiscard]] std::unique_ptr<SiviraFullWebServiceSoap> ObtemServicoSiviraFull(bool usaDescricao,
                                                                               const QString& endereco,
                                                                               std::shared_ptr<net::THTTPRIO> HTTPRIO);

}  // namespace zelva::ravex
