/*
 * Calls the SMP service over SOAP 1.1 and turns its answers into typed objects. Each soapFields
 * override declares one message type's namespace and members. The port's public methods choose an
 * operation name, an argument name and an answer type, then hand over to chama, which writes the
 * envelope, shows a masked copy to the client's hook, posts the request and fills the answer.
 * ObtemServicoISMP is the way in: it settles the address and guarantees the client component that
 * chama dereferences.
 */
#include "integrations/trip/ApisulLogProd.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/net/NetLog.h"
#include "platform/net/SoapDocument.h"

namespace zelva::apisul {

// Members are declared in ordinal order, capitals before lower case, which is the default order of
// data contracts. A new member belongs at its sorted place, not at the end.
void RastreadorModeloIntegracao::soapFields(net::SoapFields& f)
{
    // The base call sets the kModelo namespace, so it has to precede the fields.
    BaseModeloIntegracao::soapFields(f);
    f.field(ZELVA_SOAP(EmitenteCNPJ));
    f.field(ZELVA_SOAP(EquipamentoMovel));
    f.field(ZELVA_SOAP(IdFabricante));
    f.field(ZELVA_SOAP(IdRastreador));
    f.field(ZELVA_SOAP(IdTipoComunicacao));
    f.field(ZELVA_SOAP(Numero));
}

void VeiculoModeloIntegracao::soapFields(net::SoapFields& f)
{
    BaseModeloIntegracao::soapFields(f);
    f.field(ZELVA_SOAP(ANTT));
    // ANTT stands before Altura because "N" sorts before "l" in ordinal order; a case-blind sort
    // would swap them.
    f.field(ZELVA_SOAP(Altura));
    f.field(ZELVA_SOAP(AnoFabricacao));
    f.field(ZELVA_SOAP(AnoModelo));
    f.field(ZELVA_SOAP(Autonomo));
    f.field(ZELVA_SOAP(Capacidade));
    f.field(ZELVA_SOAP(Chassi));
    f.field(ZELVA_SOAP(Emblemado));
    f.field(ZELVA_SOAP(EmitenteCNPJ));
    f.field(ZELVA_SOAP(Frota));
    f.field(ZELVA_SOAP(IdCor));
    f.field(ZELVA_SOAP(IdPerfil));
    f.field(ZELVA_SOAP(IdTipoClassificacao));
    f.field(ZELVA_SOAP(IdTipoCombustivel));
    f.field(ZELVA_SOAP(IdTipoFaturamento));
    f.field(ZELVA_SOAP(IdVeiculo));
    f.field(ZELVA_SOAP(Largura));
    f.field(ZELVA_SOAP(Marca));
    f.field(ZELVA_SOAP(Modelo));
    f.field(ZELVA_SOAP(Observacao));
    f.field(ZELVA_SOAP(Placa));
    f.field(ZELVA_SOAP(Profundidade));
    // A list also needs the type name of its items, the same text that the item's soapTypeName
    // returns.
    f.field(ZELVA_SOAP(Rastreadores), "RastreadorModeloIntegracao");
    f.field(ZELVA_SOAP(Renavam));
    f.field(ZELVA_SOAP(TipoVeiculo));
    f.field(ZELVA_SOAP(VelocidadeMedia));
}

void MotoristaModeloIntegracao::soapFields(net::SoapFields& f)
{
    BaseModeloIntegracao::soapFields(f);
    f.field(ZELVA_SOAP(Ativo));
    f.field(ZELVA_SOAP(DataInclusao));
    f.field(ZELVA_SOAP(IdMotorista));
    f.field(ZELVA_SOAP(IdPais));
    f.field(ZELVA_SOAP(IdTipoDocumento));
    f.field(ZELVA_SOAP(IdTipoMotorista));
    f.field(ZELVA_SOAP(Nome));
    f.field(ZELVA_SOAP(NumeroDocumento));
    f.field(ZELVA_SOAP(Sobrenome));
}

void SMPPontoCargaModeloIntegracao::soapFields(net::SoapFields& f)
{
    BaseModeloIntegracao::soapFields(f);
    f.field(ZELVA_SOAP(CNPJRemetente));
    f.field(ZELVA_SOAP(IdEmitente));
    f.field(ZELVA_SOAP(IdProjeto));
    f.field(ZELVA_SOAP(IdSMPPonto));
    f.field(ZELVA_SOAP(IdTipoCarga));
    f.field(ZELVA_SOAP(Projeto));
    f.field(ZELVA_SOAP(TipoCarga));
    f.field(ZELVA_SOAP(ValorCarga));
}

void Coordenada::soapFields(net::SoapFields& f)
{
    // Coordenada derives from SoapMessage directly, so it sets the namespace that the model types
    // get from their base.
    f.ns(kModelo);
    f.field(ZELVA_SOAP(Latitude));
    f.field(ZELVA_SOAP(Longitude));
}

// Creates the nested list at once, since soapFields dereferences it without a check. The
// constructor is defined here because the list's item type is complete only after the class body.
SMPPontoDocumentoSMPModeloIntegracao::SMPPontoDocumentoSMPModeloIntegracao()
    : ListDocumentoSMP(std::make_unique<Lista<SMPPontoDocumentoSMPModeloIntegracao>>())
{}

// Defaulted here so that the list is destroyed where its type is complete. Declaring a destructor
// removes the implicit move and the unique_ptr rules out the copy, so a document can be neither
// copied nor moved.
SMPPontoDocumentoSMPModeloIntegracao::~SMPPontoDocumentoSMPModeloIntegracao() = default;

void SMPPontoDocumentoSMPModeloIntegracao::soapFields(net::SoapFields& f)
{
    BaseModeloIntegracao::soapFields(f);
    f.field(ZELVA_SOAP(Documento));
    f.field(ZELVA_SOAP(IdTipoDocumentoSMP));
    // The member is a pointer, so its name and the list it points to are passed separately instead
    // of through the macro. It must not be null here.
    f.field("ListDocumentoSMP", *ListDocumentoSMP, "SMPPontoDocumentoSMPModeloIntegracao");
    f.field(ZELVA_SOAP(Valor));
}

void SMPPontoModeloIntegracao::soapFields(net::SoapFields& f)
{
    BaseModeloIntegracao::soapFields(f);
    f.field(ZELVA_SOAP(Apelido));
    f.field(ZELVA_SOAP(ApelidoRota));
    f.field(ZELVA_SOAP(CEP));
    f.field(ZELVA_SOAP(CNPJ));
    f.field(ZELVA_SOAP(Cargas), "SMPPontoCargaModeloIntegracao");
    f.field(ZELVA_SOAP(Cidade));
    f.field(ZELVA_SOAP(CodigoIBGECidade));
    f.field(ZELVA_SOAP(Coordenadas), "Coordenada");
    f.field(ZELVA_SOAP(Documentos), "SMPPontoDocumentoSMPModeloIntegracao");
    f.field(ZELVA_SOAP(Endereco));
    f.field(ZELVA_SOAP(Estado));
    f.field(ZELVA_SOAP(IdPontoGeografico));
    f.field(ZELVA_SOAP(IdSMPPonto));
    f.field(ZELVA_SOAP(IdTipoPontoSMP));
    f.field(ZELVA_SOAP(Identificador));
    f.field(ZELVA_SOAP(JanelaFinal));
    f.field(ZELVA_SOAP(JanelaInicial));
    f.field(ZELVA_SOAP(NomeRota));
    f.field(ZELVA_SOAP(Pais));
    f.field(ZELVA_SOAP(PrevisaoChegada));
    f.field(ZELVA_SOAP(Raio));
    f.field(ZELVA_SOAP(Telefone));
    f.field(ZELVA_SOAP(TempoPermanencia));
}

// The lists make this the root of a tree: points bring their cargo, coordinates and documents, and
// vehicles bring their own trackers, apart from the trackers declared on the trip itself.
void SMPModeloIntegracao::soapFields(net::SoapFields& f)
{
    BaseModeloIntegracao::soapFields(f);
    f.field(ZELVA_SOAP(AnoSMP));
    f.field(ZELVA_SOAP(CNPJEmbarcador));
    f.field(ZELVA_SOAP(CNPJTransportadora));
    f.field(ZELVA_SOAP(DataInicioViagem));
    f.field(ZELVA_SOAP(DocumentoControle));
    f.field(ZELVA_SOAP(IdEmitenteEmbarcador));
    f.field(ZELVA_SOAP(IdEmitenteTransportadora));
    f.field(ZELVA_SOAP(IdRota));
    f.field(ZELVA_SOAP(IdSMP));
    f.field(ZELVA_SOAP(IdTipoOperacao));
    f.field(ZELVA_SOAP(Manifesto));
    f.field(ZELVA_SOAP(Motoristas), "MotoristaModeloIntegracao");
    f.field(ZELVA_SOAP(NomeRota));
    f.field(ZELVA_SOAP(NomeSolicitante));
    f.field(ZELVA_SOAP(NumeroSMP));
    f.field(ZELVA_SOAP(Observacao));
    f.field(ZELVA_SOAP(Pontos), "SMPPontoModeloIntegracao");
    f.field(ZELVA_SOAP(Rastreadores), "RastreadorModeloIntegracao");
    f.field(ZELVA_SOAP(Status));
    f.field(ZELVA_SOAP(Veiculos), "VeiculoModeloIntegracao");
}

void BuscaSMPModeloIntegracao::soapFields(net::SoapFields& f)
{
    // Request types live in kChamada, not kModelo, which is why they do not derive from
    // BaseModeloIntegracao.
    f.ns(kChamada);
    f.field(ZELVA_SOAP(AnoSMP));
    f.field(ZELVA_SOAP(IdSMP));
    f.field(ZELVA_SOAP(NumeroSMP));
}

// A cancel names the trip by year and number alone; unlike the query, it has no IdSMP.
void CancelaSMPModeloIntegracao::soapFields(net::SoapFields& f)
{
    f.ns(kChamada);
    f.field(ZELVA_SOAP(AnoSMP));
    f.field(ZELVA_SOAP(NumeroSMP));
}

void RetornoMensagem::soapFields(net::SoapFields& f)
{
    f.ns(kRetornoModelo);
    f.field(ZELVA_SOAP(Codigo));
    f.field(ZELVA_SOAP(Mensagem));
}

void RetornoModelo::soapFields(net::SoapFields& f)
{
    f.ns(kRetornoModelo);
    f.field(ZELVA_SOAP(MensagensErro), "RetornoMensagem");
    f.field(ZELVA_SOAP(TransacaoOk));
}

void RetornoMensagemModelo::soapFields(net::SoapFields& f)
{
    // Inherited fields come first, as data contracts order them. These two lists share the base's
    // namespace, so no further ns call is needed.
    RetornoModelo::soapFields(f);
    f.field(ZELVA_SOAP(MensagensAviso), "RetornoMensagem");
    f.field(ZELVA_SOAP(MensagensSucesso), "RetornoMensagem");
}

void RetornoInsereSMP::soapFields(net::SoapFields& f)
{
    RetornoMensagemModelo::soapFields(f);
    // Has to follow the base call, which sets kRetornoModelo for the inherited fields. Placed
    // before it, this namespace would be replaced before the type's own fields are declared.
    f.ns(kRetornoIntegracao);
    f.field(ZELVA_SOAP(AnoSMP));
    f.field(ZELVA_SOAP(IdSMP));
    f.field(ZELVA_SOAP(NumeroSMP));
}

void RetornoBuscaSMP::soapFields(net::SoapFields& f)
{
    RetornoModelo::soapFields(f);
    f.ns(kRetornoIntegracao);
    f.field(ZELVA_SOAP(SMP));
}

void RetornoCancelaSMP::soapFields(net::SoapFields& f)
{
    RetornoModelo::soapFields(f);
    f.ns(kRetornoIntegracao);
    f.field(ZELVA_SOAP(SMPCancelada));
}

// The values are listed in the order of the struct's members. Only base_url has no default: it may
// come back empty, and ObtemServicoISMP raises if it then needs it.
EnderecoSMP EnderecoSMP::fromSettings()
{
    const QString secao = QStringLiteral("apisul");
    return {
        Settings::value(secao, QStringLiteral("base_url")).trimmed(),
        Settings::value(secao, QStringLiteral("target_namespace"), QStringLiteral("http://tempuri.org/")),
        Settings::value(secao, QStringLiteral("contract_base"), QStringLiteral("http://schemas.datacontract.org/"))};
}

QString EnderecoSMP::endpoint() const
{
    QString b = base;
    // Drops every trailing slash so that the path is joined by exactly one: "host/api//" gives
    // "host/api/ApisulLog.Integracao.SMP.svc". An empty base ends the loop at once and yields the
    // path alone.
    while (b.endsWith(u'/'))
        b.chop(1);
    return b + QStringLiteral("/ApisulLog.Integracao.SMP.svc");
}

QString EnderecoSMP::descricao() const { return endpoint() + QStringLiteral("?singleWsdl"); }

net::SoapBinding EnderecoSMP::binding() const { return {targetNamespace, contractBase, net::SoapWriteRule::SetOnly}; }

// The client must not be null, because chama dereferences it unchecked. It is shared, so a hook or
// settings put on it later apply to the next call.
ISMP::ISMP(EnderecoSMP endereco, QString url, std::shared_ptr<net::THTTPRIO> cliente)
    : m_endereco(std::move(endereco)), m_url(std::move(url)), m_cliente(std::move(cliente))
{}

// Only builds text and sends nothing, so chama can run it twice for one call. The token is taken
// as text so that a mask can stand in for the number.
QByteArray ISMP::envelope(const char* operation, QStringView token,
                          const std::function<void(net::SoapCall&)>& argumentos) const
{
    const net::SoapBinding binding = m_endereco.binding();
    net::SoapCall chamada(binding, operation);
    chamada.argument("token", token);
    // An empty function means the token is the only argument; invoking it would throw
    // std::bad_function_call.
    if (argumentos)
        argumentos(chamada);
    return net::soapDocumentEnvelope(net::SoapVersion::Soap11, nullptr, chamada.body());
}

// Runs one operation from request to typed answer. Failures leave as exceptions, so a returned
// pointer is never null. The template can stay in this file because only the methods below
// instantiate it.
template <typename R>
std::unique_ptr<R> ISMP::chama(const char* operation, std::int32_t token,
                               const std::function<void(net::SoapCall&)>& argumentos)
{
    const QString nome = QString::fromUtf8(operation);
    // The action is joined without adding a slash, so a configured target namespace must end in
    // one, as the default does: InsereSMP then gives an action ending in "/ISMP/InsereSMP".
    const net::SoapService servico{.url = m_url,
                                   .action = m_endereco.targetNamespace + QStringLiteral("ISMP/") + nome,
                                   .version = net::SoapVersion::Soap11,
                                   .requestCharset = "UTF-8",
                                   .answerCharset = {},
                                   .name = QStringLiteral("Apisul SMP")};
    // This is the envelope that is sent. The hook below gets a second one, so argumentos runs
    // twice when a hook is set and must produce the same arguments each time.
    const QByteArray pedido = envelope(operation, QString::number(token), argumentos);
    // The caller's token identifies it to the service: no copy holds it.
    if (m_cliente->OnBeforeExecute)
        m_cliente->OnBeforeExecute(envelope(operation, QString::fromLatin1(net::Masking::kMask), argumentos));
    // Settings on the component win; otherwise the "apisul" section is looked up for each call.
    net::HttpClient http(m_cliente->settings ? *m_cliente->settings
                                             : net::ClientSettings::fromSettings(QStringLiteral("apisul")));
    const net::SoapDocumentReply resposta(http.send(net::soapDocumentRequest(servico, pedido)), servico);
    // The body of an InsereSMP answer must be InsereSMPResponse. The local name is compared, so
    // the namespace prefix does not matter.
    if (resposta.body().localName() != nome + QStringLiteral("Response"))
        throw Exception(QStringLiteral("A resposta de %1 não é a da operação %2: %3")
                            .arg(servico.name, nome, resposta.body().localName()));
    auto resultado = std::make_unique<R>();
    // Only the fields that R declares in soapFields can be filled.
    net::readSoapMessage(net::soapResult(resposta.body(), operation), *resultado);
    return resultado;
}

namespace {

// The function keeps both pointers, not copies. That holds because chama finishes before the
// calling method returns, while the literal name and the caller's message still exist.
template <typename M>
std::function<void(net::SoapCall&)> argumentoSmp(const char* nome, const M* m)
{
    return [nome, m](net::SoapCall& c) { c.argument(nome, m); };
}

}  // namespace

// The two literals are names of the service's contract and go on the wire, so they cannot follow a
// rename in C++. The answer's AnoSMP and NumeroSMP are the pair a later CancelaSMP takes.
std::unique_ptr<RetornoInsereSMP> ISMP::InsereSMP(std::int32_t token, const SMPModeloIntegracao* smp)
{
    return chama<RetornoInsereSMP>("InsereSMP", token, argumentoSmp("smp", smp));
}

std::unique_ptr<RetornoBuscaSMP> ISMP::BuscaSMP(std::int32_t token, const BuscaSMPModeloIntegracao* busca)
{
    return chama<RetornoBuscaSMP>("BuscaSMP", token, argumentoSmp("buscaSMPModeloIntegracao", busca));
}

std::unique_ptr<RetornoBuscaListaSMP> ISMP::BuscaListaSMP(std::int32_t token)
{
    // The braces make an empty function, which envelope skips.
    return chama<RetornoBuscaListaSMP>("BuscaListaSMP", token, {});
}

std::unique_ptr<RetornoCancelaSMP> ISMP::CancelaSMP(std::int32_t token, const CancelaSMPModeloIntegracao* cancela)
{
    return chama<RetornoCancelaSMP>("CancelaSMP", token, argumentoSmp("cancelaSMPModeloIntegracao", cancela));
}

std::unique_ptr<RetornoInserePontoSMP> ISMP::InserePontoSMP(std::int32_t token,
                                                            const Lista<SMPPontoModeloIntegracao>& pontos,
                                                            std::int64_t idSMP)
{
    // Two arguments need their own function. The points are captured by reference, which is enough
    // because the request is complete before this method returns.
    return chama<RetornoInserePontoSMP>("InserePontoSMP", token, [&pontos, idSMP](net::SoapCall& c) {
        c.argument("listPontoSMP", pontos, "SMPPontoModeloIntegracao");
        c.argument("idSMP", idSMP);
    });
}

// From this operation on, the request and answer types declare a namespace but no fields, so the
// caller's data is not written and the answer's content is not read.
std::unique_ptr<RetornoFinalizaSMP> ISMP::FinalizaSMP(std::int32_t token, const FinalizaSMPModeloIntegracao* m)
{
    return chama<RetornoFinalizaSMP>("FinalizaSMP", token, argumentoSmp("finalizaSMPModeloIntegracao", m));
}

std::unique_ptr<RetornoBuscaTiposCarga> ISMP::BuscaTiposCarga(std::int32_t token,
                                                              const BuscaTiposCargaModeloIntegracao* m)
{
    return chama<RetornoBuscaTiposCarga>("BuscaTiposCarga", token, argumentoSmp("buscaTiposCargaModeloIntegracao", m));
}

std::unique_ptr<RetornoBuscaTipoCarga> ISMP::BuscaTipoCarga(std::int32_t token, const BuscaTipoCargaModeloIntegracao* m)
{
    return chama<RetornoBuscaTipoCarga>("BuscaTipoCarga", token, argumentoSmp("buscaTipoCargaModeloIntegracao", m));
}

std::unique_ptr<RetornoBuscaSMPPlanoViagem> ISMP::BuscaSMPPlanoViagem(std::int32_t token,
                                                                      const BuscaSMPPlanoViagemModeloIntegracao* m)
{
    // The argument name lacks the type's suffix here, and the next two operations also use names
    // that differ from their types; each is written out, not derived.
    return chama<RetornoBuscaSMPPlanoViagem>("BuscaSMPPlanoViagem", token, argumentoSmp("buscaSMPPlanoViagem", m));
}

std::unique_ptr<RetornoAtualizaPreSMPCarregamento> ISMP::AtualizaPreSMPCarregamento(
    std::int32_t token, const PreSMPCarregamentoModeloIntegracao* m)
{
    return chama<RetornoAtualizaPreSMPCarregamento>("AtualizaPreSMPCarregamento", token,
                                                    argumentoSmp("preSMPModeloIntegracao", m));
}

std::unique_ptr<RetornoReprogramaSMP> ISMP::ReprogramaSMP(std::int32_t token, const ReprogramaSMPModeloIntegracao* m)
{
    return chama<RetornoReprogramaSMP>("ReprogramaSMP", token, argumentoSmp("reprogramacaoModeloIntegracao", m));
}

std::unique_ptr<RetornoInserePreSMP> ISMP::InserePreSMP(std::int32_t token, const PreSMPModeloIntegracao* preSMP)
{
    return chama<RetornoInserePreSMP>("InserePreSMP", token, argumentoSmp("preSMP", preSMP));
}

// A given address wins over the configured base, but the namespaces still come from the settings.
std::unique_ptr<ISMP> ObtemServicoISMP(bool usaDescricao, const QString& endereco,
                                       std::shared_ptr<net::THTTPRIO> HTTPRIO)
{
    EnderecoSMP smp = EnderecoSMP::fromSettings();
    QString url = endereco;
    if (url.isEmpty()) {
        // Checked only when no address was given, so a caller that passes one needs no base_url.
        if (smp.base.isEmpty())
            throw Exception(
                QStringLiteral("O endereço do serviço SMP da Apisul não está configurado ([apisul] base_url)."));
        // With a base of "host/api", the description ends in ".svc?singleWsdl" and the cut below
        // removes the query, so both choices post to the same address. The description itself is
        // not fetched here.
        url = usaDescricao ? smp.descricao() : smp.endpoint();
    }
    // The description names the port at the endpoint beside it.
    if (usaDescricao)
        url = url.section(u'?', 0, 0);
    // Keeps the port from ever holding a null client.
    if (!HTTPRIO)
        HTTPRIO = std::make_shared<net::THTTPRIO>();
    // Moving smp is possible only now, after the address has been derived from it.
    return std::make_unique<ISMP>(std::move(smp), std::move(url), std::move(HTTPRIO));
}

}  // namespace zelva::apisul
