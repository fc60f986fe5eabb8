/*
 * Turns calls on the Ravex service into SOAP 1.1 requests and reads the answers into message
 * objects. ObtemServicoSiviraFull settles the address, the namespace and the HTTP component and
 * hands them to the proxy. An operation packs its arguments into a closure, Login and Senha in
 * front, and passes it with its own name to chama, the one place that builds the envelope, sends
 * it, checks the answer and fills the result. The soapFields methods tell the SOAP layer which
 * members of a message go on the wire. Between calls the proxy holds only its address, namespace
 * and component.
 */
#include "integrations/ravexsoap/WSIntegracaoRavex.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/net/SoapDocument.h"

namespace zelva::ravex {

// Fields are registered in the order the struct declares them. A SOAP schema normally describes a
// type as a sequence, so moving a line here changes the message. No wire name is given besides the
// member's identifier, so renaming a member also touches the contract.
void Item::soapFields(net::SoapFields& f)
{
    // The base sets the namespace for the fields that follow, so it has to run before the first of
    // them.
    MensagemRavex::soapFields(f);
    f.field(ZELVA_SOAP(Sequencia));
    f.field(ZELVA_SOAP(Codigo));
    f.field(ZELVA_SOAP(Descricao));
    f.field(ZELVA_SOAP(Unidade));
    f.field(ZELVA_SOAP(Quantidade));
    f.field(ZELVA_SOAP(ValorUnitario));
    f.field(ZELVA_SOAP(PesoUnitario));
    f.field(ZELVA_SOAP(PesoTotalBruto));
    f.field(ZELVA_SOAP(PesoTotalLiquido));
    f.field(ZELVA_SOAP(PesoLiquidoUnitario));
    f.field(ZELVA_SOAP(CubagemUnitaria));
    f.field(ZELVA_SOAP(Lote));
    // Nil is XML's way of saying that an element has no value. The two dates are registered with
    // it, while the numbers of an item are not, so an absent date can be told from a real one.
    f.field(ZELVA_SOAP(ValidoAte), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(FabricadoEm), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(DiasValidade));
}

// A member added to the struct but not registered here is unknown to the SOAP layer; the two lists
// have to be kept in step by hand.
void NotaFiscal::soapFields(net::SoapFields& f)
{
    MensagemRavex::soapFields(f);
    f.field(ZELVA_SOAP(Sequencia));
    f.field(ZELVA_SOAP(Numero));
    f.field(ZELVA_SOAP(Serie));
    f.field(ZELVA_SOAP(TipoOperacao));
    f.field(ZELVA_SOAP(Referencia));
    f.field(ZELVA_SOAP(EstimativaInicio));
    f.field(ZELVA_SOAP(EstimativaFim));
    // With nil, an unknown weight, volume or value differs from one that is 0. The two estimates
    // just above have no such option.
    f.field(ZELVA_SOAP(Peso), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(PesoLiquido), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Cubagem), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Valor), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Observacoes));
    f.field(ZELVA_SOAP(CodigoVendedor));
    f.field(ZELVA_SOAP(CodigoPromotor));
    f.field(ZELVA_SOAP(CodigoSupervisor));
    f.field(ZELVA_SOAP(CodigoGerente));
    f.field(ZELVA_SOAP(IdVendedor));
    f.field(ZELVA_SOAP(NomeVendedor));
    f.field(ZELVA_SOAP(FoneVendedor));
    f.field(ZELVA_SOAP(EmailVendedor));
    f.field(ZELVA_SOAP(NomeSupervisor));
    f.field(ZELVA_SOAP(FoneSupervisor));
    f.field(ZELVA_SOAP(EmailSupervisor));
    f.field(ZELVA_SOAP(IdPromotor));
    f.field(ZELVA_SOAP(NomePromotor));
    f.field(ZELVA_SOAP(FonePromotor));
    f.field(ZELVA_SOAP(EmailPromotor));
    f.field(ZELVA_SOAP(IdGerente));
    f.field(ZELVA_SOAP(NomeGerente));
    f.field(ZELVA_SOAP(FoneGerente));
    f.field(ZELVA_SOAP(EmailGerente));
    // The items sit between the contact fields and the order fields, not at the end. What an item
    // contributes is decided by Item::soapFields, so a change there reaches the invoices too.
    f.field(ZELVA_SOAP(Itens));
    f.field(ZELVA_SOAP(DivisaoEmpresarial));
    f.field(ZELVA_SOAP(NumeroOrdem));
    f.field(ZELVA_SOAP(QtdCaixas));
    f.field(ZELVA_SOAP(OrdemEspecial));
    f.field(ZELVA_SOAP(NumeroPedido));
}

// Middle level of the trip: its list of invoices brings in NotaFiscal::soapFields, which in turn
// brings in that of Item.
void Entrega::soapFields(net::SoapFields& f)
{
    MensagemRavex::soapFields(f);
    f.field(ZELVA_SOAP(Sequencia));
    f.field(ZELVA_SOAP(Codigo));
    f.field(ZELVA_SOAP(Referencia));
    // Latitude 0 and longitude 0 are a real point on the map, so a delivery without a known
    // position needs nil rather than zeros.
    f.field(ZELVA_SOAP(Latitude), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Longitude), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(EstimativaInicio));
    f.field(ZELVA_SOAP(EstimativaFim));
    f.field(ZELVA_SOAP(Peso), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Cubagem), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Valor), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Endereco));
    f.field(ZELVA_SOAP(Bairro));
    f.field(ZELVA_SOAP(Cidade));
    f.field(ZELVA_SOAP(TipoCliente));
    f.field(ZELVA_SOAP(NotasFiscais));
    f.field(ZELVA_SOAP(QtdCaixas));
    f.field(ZELVA_SOAP(TempoEntrega));
    f.field(ZELVA_SOAP(IniRecebManha));
    f.field(ZELVA_SOAP(FimRecebManha));
    f.field(ZELVA_SOAP(IniRecebTarde));
    f.field(ZELVA_SOAP(FimRecebTarde));
}

// Root of the message tree sent by ImportarViagem and ImportarViagemFaturada; both send this same
// field list, so a change made for one alters the other.
void Viagem::soapFields(net::SoapFields& f)
{
    MensagemRavex::soapFields(f);
    f.field(ZELVA_SOAP(Identificador));
    f.field(ZELVA_SOAP(EstimativaInicio));
    f.field(ZELVA_SOAP(EstimativaFim));
    f.field(ZELVA_SOAP(IdCliente));
    f.field(ZELVA_SOAP(IdEmbarcador));
    f.field(ZELVA_SOAP(IdUnidade));
    f.field(ZELVA_SOAP(CNPJUnidade));
    f.field(ZELVA_SOAP(IdCooperativa));
    f.field(ZELVA_SOAP(IdTransportadora));
    f.field(ZELVA_SOAP(CodigoOrigem));
    f.field(ZELVA_SOAP(Origem));
    f.field(ZELVA_SOAP(CodigoDestino));
    f.field(ZELVA_SOAP(Destino));
    f.field(ZELVA_SOAP(TemperaturaMinima));
    f.field(ZELVA_SOAP(TemperaturaMaxima));
    f.field(ZELVA_SOAP(Produto));
    f.field(ZELVA_SOAP(Observacoes));
    f.field(ZELVA_SOAP(Motorista));
    f.field(ZELVA_SOAP(Placa));
    f.field(ZELVA_SOAP(FoneMotorista));
    f.field(ZELVA_SOAP(Tipo));
    f.field(ZELVA_SOAP(Peso), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Valor), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(Cubagem), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(ViagemPrioritaria));
    // The deliveries stand before the loading fields; through them the whole tree of invoices and
    // items hangs on this one line.
    f.field(ZELVA_SOAP(Entregas));
    f.field(ZELVA_SOAP(NumeroOrdemCarregamento));
    f.field(ZELVA_SOAP(QtdCaixas));
    f.field(ZELVA_SOAP(PossuiOrdemEspecial));
    // These three times may be nil, for instance when loading has not started. EstimativaInicio
    // and EstimativaFim at the top are registered without that option.
    f.field(ZELVA_SOAP(InicioCarregamento), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(FimCarregamento), net::SoapNil::Yes);
    f.field(ZELVA_SOAP(InicioPreFrio), net::SoapNil::Yes);
}

// Used on the way in: chama hands a fresh Retorno to readSoapMessage, and these three
// registrations link the answer's elements to its members.
void Retorno::soapFields(net::SoapFields& f)
{
    MensagemRavex::soapFields(f);
    f.field(ZELVA_SOAP(Id));
    f.field(ZELVA_SOAP(Mensagem));
    f.field(ZELVA_SOAP(Identificador));
}

// Reads the settings at each call and keeps no copy here, so a proxy made later works with what
// the settings hold by then. A proxy already made keeps the strings it was given.
ServicoRavex ServicoRavex::fromSettings()
{
    // The values fill the struct by position, namespace first and address second. Both are
    // QString, so swapping the members or these two lines would still compile and exchange them.
    // Trimming matters because the emptiness tests elsewhere would take a lone blank for a value.
    return {Settings::value(QStringLiteral("ravex"), QStringLiteral("namespace")).trimmed(),
            Settings::value(QStringLiteral("ravex"), QStringLiteral("url")).trimmed()};
}

// Falls back to the address without its query when no namespace is configured.
QString ServicoRavex::namespaceDe(const QString& endereco) const
{
    // Takes the part before the first question mark: "Service.asmx?WSDL" gives "Service.asmx", and
    // an address without one comes back whole. A configured namespace wins whatever the address
    // is.
    return ns.isEmpty() ? endereco.section(u'?', 0, 0) : ns;
}

// The component must not be null, since chama reads it without a test; ObtemServicoSiviraFull
// makes one when its caller has none. Address and namespace are stored as they come, so any
// trimming or cutting has to be done before.
SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(QString url, QString ns, std::shared_ptr<net::THTTPRIO> cliente)
    : m_url(std::move(url)), m_ns(std::move(ns)), m_cliente(std::move(cliente))
{}

// Builds the request's body without sending anything. chama uses it for the real request, so a
// caller that wants the body alone gets what the port would write for the same arguments.
xml::XmlDocument SiviraFullWebServiceSoap::corpo(const char* operacao,
                                                 const std::function<void(net::SoapCall&)>& argumentos) const
{
    // The write rule is what leaves unset texts and lists out of the request; another rule would
    // change the content of the messages without any change to their soapFields.
    const net::SoapBinding binding{m_ns, QString(), net::SoapWriteRule::TextAndListsWhenSet};
    net::SoapCall chamada(binding, operacao);
    // The closure runs right here, before corpo returns. That is why closures may hold plain
    // pointers to the caller's messages.
    argumentos(chamada);
    return chamada.body();
}

// Common path of the operations; R is the type the answer is read into. The template is defined in
// this file only, so it can be used just by code that follows it here. The pointer returned is not
// null, because a failure leaves by exception.
template <typename R>
std::unique_ptr<R> SiviraFullWebServiceSoap::chama(const char* operacao,
                                                   const std::function<void(net::SoapCall&)>& argumentos)
{
    const QString nome = QString::fromUtf8(operacao);
    // The SOAPAction is namespace, slash, operation. The slash is added only where the namespace
    // does not end in one: "urn:x" and "urn:x/" both give "urn:x/CancelarViagem". Without the test
    // the second would carry two slashes.
    const net::SoapService servico{.url = m_url,
                                   .action = m_ns + (m_ns.endsWith(u'/') ? QString() : QStringLiteral("/")) + nome,
                                   .version = net::SoapVersion::Soap11,
                                   .requestCharset = "UTF-8",
                                   .answerCharset = {},
                                   .name = QStringLiteral("Ravex")};
    // The envelope is built in full before any connection is attempted, so an error while writing
    // the arguments means that nothing was sent.
    const QByteArray pedido = net::soapDocumentEnvelope(net::SoapVersion::Soap11, nullptr, corpo(operacao, argumentos));
    // The hook gets the same bytes that go into the request below, account included, and runs
    // before the send. If it raises, the request is not sent.
    if (m_cliente->OnBeforeExecute)
        m_cliente->OnBeforeExecute(pedido);
    // Settings carried by the component come before those of the "ravex" section, which are read
    // anew for a call that needs them. The HTTP client lives for this one call.
    net::HttpClient http(m_cliente->settings ? *m_cliente->settings
                                             : net::ClientSettings::fromSettings(QStringLiteral("ravex")));
    const net::SoapDocumentReply resposta(http.send(net::soapDocumentRequest(servico, pedido)), servico);
    // An answer to CancelarViagem must have the element CancelarViagemResponse. The local name is
    // compared, so the prefix the server picks does not matter. Without this test an unrelated
    // body could be read as a result.
    if (resposta.body().localName() != nome + QStringLiteral("Response"))
        throw Exception(QStringLiteral("A resposta de %1 não é a da operação %2: %3")
                            .arg(servico.name, nome, resposta.body().localName()));
    // R starts with its default values and the next line fills it, so a member whose element the
    // answer lacks has nothing to overwrite it.
    auto resultado = std::make_unique<R>();
    net::readSoapMessage(net::soapResult(resposta.body(), operacao), *resultado);
    return resultado;
}

namespace {

using Argumentos = std::function<void(net::SoapCall&)>;

// The answer of an operation that gives nothing back.
struct SemResultado : MensagemRavex {
    [[nodiscard]] const char* soapTypeName() const override { return "SemResultado"; }
};

// Puts the account in front of an operation's own arguments. The texts and the inner closure are
// captured by value, so the result does not depend on the parameters of this function, which are
// gone when it runs.
Argumentos conta(const QString& login, const QString& senha, const Argumentos& resto = {})
{
    return [login, senha, resto](net::SoapCall& c) {
        c.argument("Login", login);
        c.argument("Senha", senha);
        // Autenticar passes no further arguments, which leaves resto empty; calling an empty
        // std::function would raise std::bad_function_call.
        if (resto)
            resto(c);
    };
}

// The arguments of the programming operations after the account: the unit
// and the programming.
Argumentos unidade(const QString& cnpj, std::int32_t id, const programacao* prog)
{
    // The programming is captured as a pointer, not copied: the object must live until the
    // operation returns. The unit's text is copied.
    return [cnpj, id, prog](net::SoapCall& c) {
        c.argument("CNPJUnidade", cnpj);
        c.argument("IdUnidade", std::int64_t(id));
        c.argument("programacao", prog);
    };
}

// Wraps the single message argument that most Importar operations take. The pointer keeps its own
// type M, and both it and the name must outlive the call; the callers here pass string literals as
// names.
template <typename M>
Argumentos argumentoRavex(const char* nome, const M* m)
{
    return [nome, m](net::SoapCall& c) { c.argument(nome, m); };
}

// Arguments shared by the queries over a period. A flag given as std::nullopt is left out of the
// request, while false is still an explicit value and is written.
Argumentos periodo(const QString& cnpj, std::optional<bool> fechadas, std::optional<bool> canceladas,
                   std::int32_t horas)
{
    // Capturing by copy also copies the text behind the reference cnpj, not just the reference.
    return [=](net::SoapCall& c) {
        c.argument("CNPJEmissor", cnpj);
        if (fechadas)
            c.argument("viagemFechadas", *fechadas);
        // Left out for RetornarNFsEntregues, which passes std::nullopt. The two names differ in
        // number, viagemFechadas and viagensCanceladas, and are written as they stand.
        if (canceladas)
            c.argument("viagensCanceladas", *canceladas);
        c.argument("periodoHoras", std::int64_t(horas));
    };
}

}  // namespace

// Answers with the same type as sgrAdicionarProgramacao, although the response element is still
// checked against this operation's own name.
std::unique_ptr<sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrImportarProgramacao(
    Texto Login, Texto Senha, Texto CNPJUnidade, std::int32_t IdUnidade, const programacao* prog)
{
    return chama<sgrAdicionarProgramacaoResult>("sgrImportarProgramacao",
                                                conta(Login, Senha, unidade(CNPJUnidade, IdUnidade, prog)));
}

std::unique_ptr<sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrAdicionarProgramacao(
    Texto Login, Texto Senha, Texto CNPJUnidade, std::int32_t IdUnidade, const programacao* prog)
{
    return chama<sgrAdicionarProgramacaoResult>("sgrAdicionarProgramacao",
                                                conta(Login, Senha, unidade(CNPJUnidade, IdUnidade, prog)));
}

std::unique_ptr<sgrCancelaProgramacaoResult> SiviraFullWebServiceSoap::sgrCancelaProgramacao(
    Texto Login, Texto Senha, Texto CNPJUnidade, std::int32_t IdUnidade, Texto cdProgramacao, Texto cdMotivoCancelaProg,
    Texto dsDetalhamentoCancela, Texto dsEmail)
{
    // The names in quotes are the ones that reach the service; those of the C++ parameters do not
    // count. The order of the lines is the order of the arguments in the request.
    return chama<sgrCancelaProgramacaoResult>("sgrCancelaProgramacao", conta(Login, Senha, [=](net::SoapCall& c) {
                                                  c.argument("CNPJUnidade", CNPJUnidade);
                                                  c.argument("IdUnidade", std::int64_t(IdUnidade));
                                                  c.argument("cdProgramacao", cdProgramacao);
                                                  c.argument("cdMotivoCancelaProg", cdMotivoCancelaProg);
                                                  c.argument("dsDetalhamentoCancela", dsDetalhamentoCancela);
                                                  c.argument("dsEmail", dsEmail);
                                              }));
}

std::unique_ptr<sgrEditarProgramacaoResult> SiviraFullWebServiceSoap::sgrEditarProgramacao(Texto Login, Texto Senha,
                                                                                           Texto CNPJUnidade,
                                                                                           std::int32_t IdUnidade,
                                                                                           const programacao* prog)
{
    return chama<sgrEditarProgramacaoResult>("sgrEditarProgramacao",
                                             conta(Login, Senha, unidade(CNPJUnidade, IdUnidade, prog)));
}

std::unique_ptr<sgrRetornaReservasClienteResult> SiviraFullWebServiceSoap::sgrRetornaReservasCliente(
    Texto Login, Texto Senha, Texto CNPJUnidade, std::int32_t IdUnidade, const QDateTime& dtInicial,
    const QDateTime& dtFinal)
{
    // The two dates are handed on as given: nothing here orders them, changes their time zone or
    // checks that they are valid.
    return chama<sgrRetornaReservasClienteResult>("sgrRetornaReservasCliente",
                                                  conta(Login, Senha, [=](net::SoapCall& c) {
                                                      c.argument("CNPJUnidade", CNPJUnidade);
                                                      c.argument("IdUnidade", std::int64_t(IdUnidade));
                                                      c.argument("dtInicial", dtInicial);
                                                      c.argument("dtFinal", dtFinal);
                                                  }));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::Autenticar(Texto Login, Texto Senha)
{
    // The account alone makes up the request, so this is the one operation that leaves out the
    // second closure of conta.
    return chama<Retorno>("Autenticar", conta(Login, Senha));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarViagem(Texto Login, Texto Senha, const Viagem* viagem)
{
    // The argument's element is Viagem, the name of its type, and not the lower-case name of the
    // parameter.
    return chama<Retorno>("ImportarViagem", conta(Login, Senha, argumentoRavex("Viagem", viagem)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarVendedor(Texto Login, Texto Senha, const Pessoa* p)
{
    return chama<Retorno>("ImportarVendedor", conta(Login, Senha, argumentoRavex("Vendedor", p)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarGerente(Texto Login, Texto Senha, const Pessoa* p)
{
    return chama<Retorno>("ImportarGerente", conta(Login, Senha, argumentoRavex("Gerente", p)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarSupervisor(Texto Login, Texto Senha, const Pessoa* p)
{
    return chama<Retorno>("ImportarSupervisor", conta(Login, Senha, argumentoRavex("Supervisor", p)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarPromotor(Texto Login, Texto Senha, const Pessoa* p)
{
    return chama<Retorno>("ImportarPromotor", conta(Login, Senha, argumentoRavex("Promotor", p)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarMotorista(Texto Login, Texto Senha,
                                                                     const ravex::Motorista* m)
{
    return chama<Retorno>("ImportarMotorista", conta(Login, Senha, argumentoRavex("Motorista", m)));
}

// The parameter Texto_ has an underscore because Texto is the class's alias for its text
// parameters; on the wire it is Texto again.
void SiviraFullWebServiceSoap::GravarLog(Texto Login, Texto Senha, Texto Texto_, Texto Arquivo)
{
    // An operation of no result: its response element is all it answers.
    (void)chama<SemResultado>("GravarLog", conta(Login, Senha, [=](net::SoapCall& c) {
                                  c.argument("Texto", Texto_);
                                  c.argument("Arquivo", Arquivo);
                              }));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarCliente(Texto Login, Texto Senha, const ravex::Cliente* c)
{
    return chama<Retorno>("ImportarCliente", conta(Login, Senha, argumentoRavex("Cliente", c)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarTransportadora(Texto Login, Texto Senha,
                                                                          const ravex::Transportadora* t)
{
    return chama<Retorno>("ImportarTransportadora", conta(Login, Senha, argumentoRavex("Transportadora", t)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarProduto(Texto Login, Texto Senha, const ravex::Produto* p)
{
    return chama<Retorno>("ImportarProduto", conta(Login, Senha, argumentoRavex("Produto", p)));
}

std::unique_ptr<ArrayOfRetornoDevolucao> SiviraFullWebServiceSoap::RetornarViagemDevolucao(
    Texto Login, Texto Senha, Texto CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, std::int32_t periodoHoras)
{
    // Both flags are plain bool here, so both are written even when false.
    return chama<ArrayOfRetornoDevolucao>(
        "RetornarViagemDevolucao",
        conta(Login, Senha, periodo(CNPJEmissor, viagemFechadas, viagensCanceladas, periodoHoras)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::CancelarViagem(Texto Login, Texto Senha, std::int32_t IdViagem,
                                                                  Texto Identificador, Texto Cnpj, Texto Anomalia_)
{
    // The trip is named twice, by the service's Id and by the sender's Identificador. Anomalia is
    // a plain text in this operation, not the message type of that name.
    return chama<Retorno>("CancelarViagem", conta(Login, Senha, [=](net::SoapCall& c) {
                              c.argument("IdViagem", std::int64_t(IdViagem));
                              c.argument("Identificador", Identificador);
                              c.argument("Cnpj", Cnpj);
                              c.argument("Anomalia", Anomalia_);
                          }));
}

std::unique_ptr<ArrayOfIndicadores> SiviraFullWebServiceSoap::ConsultaIndicadores(
    Texto Login, Texto Senha, std::int32_t IdUnidade, Texto TipoRetorno, Texto CNPJTransportadora,
    const QDateTime& InicioPeriodo, const QDateTime& FimPeriodo)
{
    return chama<ArrayOfIndicadores>("ConsultaIndicadores", conta(Login, Senha, [=](net::SoapCall& c) {
                                         c.argument("IdUnidade", std::int64_t(IdUnidade));
                                         c.argument("TipoRetorno", TipoRetorno);
                                         c.argument("CNPJTransportadora", CNPJTransportadora);
                                         c.argument("InicioPeriodo", InicioPeriodo);
                                         c.argument("FimPeriodo", FimPeriodo);
                                     }));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarRoteiroViagem(Texto Login, Texto Senha,
                                                                         const RoteiroViagem* Roteiro)
{
    return chama<Retorno>("ImportarRoteiroViagem", conta(Login, Senha, argumentoRavex("Roteiro", Roteiro)));
}

std::unique_ptr<ArrayOfAnomalia> SiviraFullWebServiceSoap::RetornarAnomalias(Texto Login, Texto Senha,
                                                                             Texto CNPJEmissor, bool viagemFechadas,
                                                                             bool viagensCanceladas,
                                                                             std::int32_t periodoHoras)
{
    return chama<ArrayOfAnomalia>(
        "RetornarAnomalias",
        conta(Login, Senha, periodo(CNPJEmissor, viagemFechadas, viagensCanceladas, periodoHoras)));
}

std::unique_ptr<ArrayOfNotaEntregue> SiviraFullWebServiceSoap::RetornarNFsEntregues(Texto Login, Texto Senha,
                                                                                    Texto CNPJEmissor,
                                                                                    bool viagemFechadas,
                                                                                    std::int32_t periodoHoras)
{
    // The std::nullopt keeps viagensCanceladas out of the request, as this operation has no such
    // argument.
    return chama<ArrayOfNotaEntregue>(
        "RetornarNFsEntregues", conta(Login, Senha, periodo(CNPJEmissor, viagemFechadas, std::nullopt, periodoHoras)));
}

std::unique_ptr<StatusVeiculo> SiviraFullWebServiceSoap::RetornarStatusVeiculo(Texto Login, Texto Senha, Texto Placa)
{
    return chama<StatusVeiculo>("RetornarStatusVeiculo",
                                conta(Login, Senha, [Placa](net::SoapCall& c) { c.argument("Placa", Placa); }));
}

std::unique_ptr<StatusVeiculo> SiviraFullWebServiceSoap::ConsultarPlacaDisponivel(Texto Login, Texto Senha, Texto Placa)
{
    return chama<StatusVeiculo>("ConsultarPlacaDisponivel",
                                conta(Login, Senha, [Placa](net::SoapCall& c) { c.argument("Placa", Placa); }));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarViagemFaturada(Texto Login, Texto Senha,
                                                                          const Viagem* viagem)
{
    // Sends the same message under the same element name as ImportarViagem; only the operation
    // name, and with it the SOAPAction and the expected response, differs.
    return chama<Retorno>("ImportarViagemFaturada", conta(Login, Senha, argumentoRavex("Viagem", viagem)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::ImportarViagemPlanejada(Texto Login, Texto Senha,
                                                                           const ravex::ViagemPlanejada* viagem)
{
    return chama<Retorno>("ImportarViagemPlanejada", conta(Login, Senha, argumentoRavex("ViagemPlanejada", viagem)));
}

std::unique_ptr<Retorno> SiviraFullWebServiceSoap::CancelarViagemPlanejada(Texto Login, Texto Senha,
                                                                           std::int32_t IdViagem, Texto Identificador,
                                                                           Texto Anomalia_)
{
    // Differs from CancelarViagem in its arguments too: there is no Cnpj here.
    return chama<Retorno>("CancelarViagemPlanejada", conta(Login, Senha, [=](net::SoapCall& c) {
                              c.argument("IdViagem", std::int64_t(IdViagem));
                              c.argument("Identificador", Identificador);
                              c.argument("Anomalia", Anomalia_);
                          }));
}

// Address, namespace and component are all settled here, so the proxy it returns is ready to be
// called. No connection is made yet; a wrong address shows at the first operation.
std::unique_ptr<SiviraFullWebServiceSoap> ObtemServicoSiviraFull(bool usaDescricao, const QString& endereco,
                                                                 std::shared_ptr<net::THTTPRIO> HTTPRIO)
{
    // Needed even when the caller gives an address, because the namespace may still come from the
    // settings.
    const ServicoRavex servico = ServicoRavex::fromSettings();
    // The caller's address wins over the configured one. Only when both are empty does the next
    // test raise.
    QString url = endereco.isEmpty() ? servico.url : endereco;
    if (url.isEmpty())
        throw Exception(QStringLiteral("O endereço do serviço da Ravex não está configurado ([ravex] url)."));
    // The description ("?WSDL") names the port at its own path.
    if (usaDescricao)
        url = url.section(u'?', 0, 0);
    // A component given by the caller stays shared with it, so a hook set on it later is seen by
    // the calls that follow.
    if (!HTTPRIO)
        HTTPRIO = std::make_shared<net::THTTPRIO>();
    // Worked out in a line of its own, before url is moved away: the order in which a call's
    // arguments are evaluated is not fixed. It uses the final address, so with no namespace
    // configured the two agree up to a question mark.
    const QString ns = servico.namespaceDe(url);
    return std::make_unique<SiviraFullWebServiceSoap>(std::move(url), ns, std::move(HTTPRIO));
}

}  // namespace zelva::ravex
