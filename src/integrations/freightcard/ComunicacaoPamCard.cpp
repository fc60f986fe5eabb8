/*
 * Calls the freight card web service: a context and a list of field and value pairs go out as a
 * SOAP "execute" request, and the pairs of the answer come back with a result code. getPamCard
 * runs the whole path: it reads the settings, has ParesEnviados turn fields into keys and
 * EnvelopeExecute write the XML, sends it, and hands status and body to LeRespostaExecute. That
 * one walks the tags with LeitorTags and turns to a general XML reader only for a fault. The key
 * and context tables are indexed by the enums' numbers, so their order must follow the enums.
 * Nothing is kept between calls.
 */
#include "integrations/freightcard/ComunicacaoPamCard.h"

#include <array>
#include <cctype>
#include <cstring>

#include <QXmlStreamReader>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Soap.h"
#include "platform/sign/Certificate.h"

namespace zelva::cartaofrete {

namespace {

// clang-format off
constexpr std::array<const char*, kQuantidadeCampos> kChaves{
    // 0
    "viagem.contratante.documento.numero",
    "viagem.unidade.documento.tipo",
    "viagem.unidade.documento.numero",
    "viagem.cartao.numero",
    "viagem.favorecido.documento.numero",
    "viagem.favorecido.documento.tipo",
    "viagem.favorecido2.documento.numero",
    "viagem.favorecido2.documento.tipo",
    "viagem.obter.cartao",
    "viagem.obter.conta",
    // 10
    "viagem.favorecido.documento.qtde",
    "viagem.favorecido.documento1.tipo",
    "viagem.favorecido.documento1.numero",
    "viagem.favorecido.documento2.tipo",
    "viagem.favorecido.documento2.numero",
    "viagem.veiculo.qtde",
    "viagem.veiculo1.placa",
    "viagem.veiculo2.placa",
    "viagem.veiculo3.placa",
    "viagem.veiculo4.placa",
    // 20
    "viagem.cartao.numero",
    "viagem.cartao.numero.controle",
    "viagem.cartao.portador.documento.tipo",
    "viagem.cartao.portador.documento.numero",
    "viagem.cartao.portador.rg",
    "viagem.cartao.portador.uf.rg",
    "viagem.cartao.portador.rg.emissor.id",
    "viagem.cartao.portador.rg.emissao.data",
    "viagem.cartao.portador.rntrc",
    "viagem.cartao.portador.nome",
    // 30
    "viagem.cartao.portador.data.nascimento",
    "viagem.cartao.portador.nacionalidade.id",
    "viagem.cartao.portador.naturalidade.ibge",
    "viagem.cartao.portador.sexo",
    "viagem.cartao.portador.endereco.logradouro",
    "viagem.cartao.portador.endereco.numero",
    "viagem.cartao.portador.endereco.complemento",
    "viagem.cartao.portador.endereco.bairro",
    "viagem.cartao.portador.endereco.cidade",
    "viagem.cartao.portador.endereco.uf",
    // 40
    "viagem.cartao.portador.endereco.pais",
    "viagem.cartao.portador.endereco.cep",
    "viagem.cartao.portador.endereco.propriedade.tipo.id",
    "viagem.cartao.portador.endereco.reside.desde",
    "viagem.cartao.portador.telefone.ddd",
    "viagem.cartao.portador.telefone.numero",
    "viagem.cartao.portador.celular.operadora.id",
    "viagem.cartao.portador.celular.ddd",
    "viagem.cartao.portador.celular.numero",
    "viagem.cartao.portador.email",
    // 50
    "viagem.cartao.empresa.nome",
    "viagem.cartao.empresa.cnpj",
    "viagem.cartao.empresa.rntrc",
    "viagem.favorecido.qtde",
    "viagem.favorecido1.tipo",
    "viagem.favorecido1.nome",
    "viagem.favorecido1.data.nascimento",
    "viagem.favorecido1.endereco.logradouro",
    "viagem.favorecido1.endereco.numero",
    "viagem.favorecido1.endereco.bairro",
    // 60
    "viagem.favorecido1.endereco.complemento",
    "viagem.favorecido1.endereco.cep",
    "viagem.favorecido1.telefone.ddd",
    "viagem.favorecido1.telefone.numero",
    "viagem.favorecido1.meio.pagamento",
    "viagem.favorecido1.cartao.numero",
    "viagem.favorecido1.empresa.nome",
    "viagem.favorecido1.empresa.cnpj",
    "viagem.favorecido1.empresa.rntrc",
    "viagem.favorecido1.documento1.tipo",
    // 70
    "viagem.favorecido1.documento.qtde",
    "viagem.favorecido1.documento1.numero",
    "viagem.contrato.numero",
    "viagem.id.cliente",
    "viagem.data.partida",
    "viagem.data.termino",
    "viagem.veiculo1.rntrc",
    "viagem.veiculo2.rntrc",
    "viagem.veiculo3.rntrc",
    "viagem.veiculo4.rntrc",
    // 80
    "viagem.distancia.km",
    "viagem.carga.tipo",
    "viagem.carga.natureza",
    "viagem.carga.peso",
    "viagem.carga.perfil.id",
    "viagem.documento.qtde",
    "viagem.documento1.tipo",
    "viagem.documento1.numero",
    "viagem.documento1.serie",
    "viagem.documento1.quantidade",
    // 90
    "viagem.documento1.especie",
    "viagem.documento1.cubagem",
    "viagem.documento1.natureza",
    "viagem.documento1.peso",
    "viagem.documento1.mercadoria.valor",
    "viagem.documento1.pessoafiscal.qtde",
    "viagem.documento1.pessoafiscal1.tipo",
    "viagem.documento1.pessoafiscal1.documento.tipo",
    "viagem.documento1.pessoafiscal1.documento.numero",
    "viagem.documento1.pessoafiscal1.nome",
    // 100
    "viagem.documento1.pessoafiscal1.endereco.logradouro",
    "viagem.documento1.pessoafiscal1.endereco.numero",
    "viagem.documento1.pessoafiscal1.endereco.complemento",
    "viagem.documento1.pessoafiscal1.endereco.bairro",
    "viagem.documento1.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento1.pessoafiscal1.endereco.cep",
    "viagem.documento2.tipo",
    "viagem.documento2.numero",
    "viagem.documento2.serie",
    "viagem.documento2.quantidade",
    // 110
    "viagem.documento2.especie",
    "viagem.documento2.cubagem",
    "viagem.documento2.natureza",
    "viagem.documento2.peso",
    "viagem.documento2.mercadoria.valor",
    "viagem.documento2.pessoafiscal.qtde",
    "viagem.documento2.pessoafiscal1.tipo",
    "viagem.documento2.pessoafiscal1.documento.tipo",
    "viagem.documento2.pessoafiscal1.documento.numero",
    "viagem.documento2.pessoafiscal1.nome",
    // 120
    "viagem.documento2.pessoafiscal1.endereco.logradouro",
    "viagem.documento2.pessoafiscal1.endereco.numero",
    "viagem.documento2.pessoafiscal1.endereco.complemento",
    "viagem.documento2.pessoafiscal1.endereco.bairro",
    "viagem.documento2.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento2.pessoafiscal1.endereco.cep",
    "viagem.documento2.pessoafiscal2.tipo",
    "viagem.documento2.pessoafiscal2.documento.tipo",
    "viagem.documento2.pessoafiscal2.documento.numero",
    "viagem.documento2.pessoafiscal2.nome",
    // 130
    "viagem.documento2.pessoafiscal2.endereco.logradouro",
    "viagem.documento2.pessoafiscal2.endereco.numero",
    "viagem.documento2.pessoafiscal2.endereco.complemento",
    "viagem.documento2.pessoafiscal2.endereco.bairro",
    "viagem.documento2.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento2.pessoafiscal2.endereco.cep",
    "viagem.documento3.tipo",
    "viagem.documento3.numero",
    "viagem.documento3.serie",
    "viagem.documento3.quantidade",
    // 140
    "viagem.documento3.especie",
    "viagem.documento3.cubagem",
    "viagem.documento3.natureza",
    "viagem.documento3.peso",
    "viagem.documento3.mercadoria.valor",
    "viagem.documento3.pessoafiscal.qtde",
    "viagem.documento3.pessoafiscal1.tipo",
    "viagem.documento3.pessoafiscal1.documento.tipo",
    "viagem.documento3.pessoafiscal1.documento.numero",
    "viagem.documento3.pessoafiscal1.nome",
    // 150
    "viagem.documento3.pessoafiscal1.endereco.logradouro",
    "viagem.documento3.pessoafiscal1.endereco.numero",
    "viagem.documento3.pessoafiscal1.endereco.complemento",
    "viagem.documento3.pessoafiscal1.endereco.bairro",
    "viagem.documento3.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento3.pessoafiscal1.endereco.cep",
    "viagem.documento3.pessoafiscal2.tipo",
    "viagem.documento3.pessoafiscal2.documento.tipo",
    "viagem.documento3.pessoafiscal2.documento.numero",
    "viagem.documento3.pessoafiscal2.nome",
    // 160
    "viagem.documento3.pessoafiscal2.endereco.logradouro",
    "viagem.documento3.pessoafiscal2.endereco.numero",
    "viagem.documento3.pessoafiscal2.endereco.complemento",
    "viagem.documento3.pessoafiscal2.endereco.bairro",
    "viagem.documento3.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento3.pessoafiscal2.endereco.cep",
    "viagem.documento4.tipo",
    "viagem.documento4.numero",
    "viagem.documento4.serie",
    "viagem.documento4.quantidade",
    // 170
    "viagem.documento4.especie",
    "viagem.documento4.cubagem",
    "viagem.documento4.natureza",
    "viagem.documento4.peso",
    "viagem.documento4.mercadoria.valor",
    "viagem.documento4.pessoafiscal.qtde",
    "viagem.documento4.pessoafiscal1.tipo",
    "viagem.documento4.pessoafiscal1.documento.tipo",
    "viagem.documento4.pessoafiscal1.documento.numero",
    "viagem.documento4.pessoafiscal1.nome",
    // 180
    "viagem.documento4.pessoafiscal1.endereco.logradouro",
    "viagem.documento4.pessoafiscal1.endereco.numero",
    "viagem.documento4.pessoafiscal1.endereco.complemento",
    "viagem.documento4.pessoafiscal1.endereco.bairro",
    "viagem.documento4.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento4.pessoafiscal1.endereco.cep",
    "viagem.documento4.pessoafiscal2.tipo",
    "viagem.documento4.pessoafiscal2.documento.tipo",
    "viagem.documento4.pessoafiscal2.documento.numero",
    "viagem.documento4.pessoafiscal2.nome",
    // 190
    "viagem.documento4.pessoafiscal2.endereco.logradouro",
    "viagem.documento4.pessoafiscal2.endereco.numero",
    "viagem.documento4.pessoafiscal2.endereco.complemento",
    "viagem.documento4.pessoafiscal2.endereco.bairro",
    "viagem.documento4.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento4.pessoafiscal2.endereco.cep",
    "viagem.rota.id",
    "viagem.rota.nome",
    "viagem.origem.cidade.ibge",
    "viagem.origem.cidade.latitude",
    // 200
    "viagem.origem.cidade.longitude",
    "viagem.origem.cidade.cep",
    "viagem.destino.cidade.ibge",
    "viagem.destino.cidade.latitude",
    "viagem.destino.cidade.longitude",
    "viagem.destino.cidade.cep",
    "viagem.ponto.qtde",
    "viagem.ponto1.pais.nome",
    "viagem.obter.uf",
    "viagem.veiculo.categoria",
    // 210
    "viagem.pedagio.cartao.numero",
    "viagem.pedagio.idavolta",
    "viagem.pedagio.obter.praca",
    "viagem.pedagio.roteirizar",
    "viagem.pedagio.solucao.id",
    "viagem.posto.qtde",
    "viagem.posto1.documento.numero",
    "viagem.frete.valor.bruto",
    "viagem.frete.item.qtde",
    "viagem.frete.item1.tipo",
    // 220
    "viagem.frete.item1.tarifa.quantidade",
    "viagem.frete.item1.valor",
    "viagem.parcela.qtde",
    "viagem.parcela1.data",
    "viagem.parcela1.efetivacao.tipo",
    "viagem.parcela1.favorecido.id",
    "viagem.parcela1.numero.cliente",
    "viagem.parcela1.status.id",
    "viagem.parcela1.tipo",
    "viagem.parcela1.valor",
    // 230
    "viagem.carga.valorunitario",
    "viagem.diferencafrete.credito",
    "viagem.diferencafrete.debito",
    "viagem.diferencafrete.tarifamotorista",
    "viagem.comprovacao.observacao",
    "viagem.frete.item2.tipo",
    "viagem.frete.item2.tarifa.quantidade",
    "viagem.frete.item2.valor",
    "viagem.documento1.pessoafiscal2.tipo",
    "viagem.documento1.pessoafiscal2.documento.tipo",
    // 240
    "viagem.documento1.pessoafiscal2.documento.numero",
    "viagem.documento1.pessoafiscal2.nome",
    "viagem.documento1.pessoafiscal2.endereco.logradouro",
    "viagem.documento1.pessoafiscal2.endereco.numero",
    "viagem.documento1.pessoafiscal2.endereco.complemento",
    "viagem.documento1.pessoafiscal2.endereco.bairro",
    "viagem.documento1.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento1.pessoafiscal2.endereco.cep",
    "viagem.parcela1.subtipo",
    "viagem.parcela2.data",
    // 250
    "viagem.parcela2.efetivacao.tipo",
    "viagem.parcela2.favorecido.id",
    "viagem.parcela2.numero.cliente",
    "viagem.parcela2.status.id",
    "viagem.parcela2.tipo",
    "viagem.parcela2.valor",
    "viagem.parcela2.subtipo",
    "viagem.pedagio.tag.emissor.id",
    "viagem.veiculo.altodesempenho.indicador",
    "viagem.carga.destinacaocomercial.indicador",
    // 260
    "viagem.retorno.frete.indicador",
    "viagem.retorno.cep",
    "viagem.retorno.distancia.km",
    "viagem.ciot.emissor.cliente.documento.tipo",
    "viagem.ciot.emissor.cliente.documento.numero",
    "viagem.ciot.emissor.cliente.nome",
    "viagem.ciot.emissor.cliente.rntrc",
    "viagem.contratacao.tipo",
    "viagem.pedagio.roteirizar.tipo",
    "viagem.id",
    // 270
    "viagem.antt.ciot.numero",
    "viagem.antt.cancelamento.motivo",
    "viagem.frete.item%s.tipo",
    "viagem.frete.item%s.valor",
};
// clang-format on

constexpr const char* kContextos[] = {"FindCard",   "FindFavored",         "FindRNTRC",
                                      "FindFleet",  "InsertCardFreight",   "InsertFreightContract",
                                      "CancelTrip", "CloseFreightContract"};

// The settings section for the address, path, namespace and certificate, and for the HTTP client's
// own settings.
const QString kSecao = QStringLiteral("pamcard");

// The holder's documents and birth date stay out of the call log.
bool sigiloso(TFields field)
{
    return field == fCartaoPortadorDocNum || field == fCartaoPortadorRg || field == fCartaoPortadorDataNasc;
}

// Appends the text as UTF-8 with the five XML special characters escaped. Looking at single bytes
// is enough, as the bytes of a multibyte UTF-8 character are never ASCII. Plain runs are copied in
// one piece: for "R&D" the '&' at 1 writes "R" and "&amp;", and the "D" is left for the last line.
void escreveTexto(QByteArray& saida, const QString& texto)
{
    const QByteArray bytes = texto.toUtf8();
    // Start of the run not yet written; everything before it is already in saida.
    qsizetype feito = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char* troca = nullptr;
        switch (bytes[i]) {
        case '&': troca = "&amp;"; break;
        case '<': troca = "&lt;"; break;
        case '>': troca = "&gt;"; break;
        case '"': troca = "&quot;"; break;
        case '\'': troca = "&apos;"; break;
        // This continue belongs to the for loop: an ordinary byte stays in the pending run and
        // skips the copying below.
        default: continue;
        }
        saida += QByteArrayView(bytes.constData() + feito, i - feito);
        saida += troca;
        feito = i + 1;
    }
    // The rest after the last escaped character, which is the whole text when there was none.
    saida += QByteArrayView(bytes.constData() + feito, bytes.size() - feito);
}

// Only the text is escaped; nome is written as it stands, so it must be a valid element name.
void escreveElemento(QByteArray& saida, const char* nome, const QString& texto)
{
    saida += '<';
    saida += nome;
    saida += '>';
    escreveTexto(saida, texto);
    saida += "</";
    saida += nome;
    saida += '>';
}

// The text of the element the reader stands on, its children's texts
// together.
QString textoElemento(QXmlStreamReader& xml) { return xml.readElementText(QXmlStreamReader::IncludeChildElements); }

// A fault of either SOAP version: its code and its text.
[[noreturn]] void leFalha(const QByteArray& body)
{
    // The body is read again from its start, since the tag scanner has already moved past the
    // Fault tag. xml.name() is the local name, so any prefix matches. In SOAP 1.2 the code and
    // reason stand in child elements, which is why the children's text is included. If the XML
    // breaks off, atEnd() turns true and the fault is raised with what was found so far.
    QXmlStreamReader xml(body);
    QString codigo;
    QString texto;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto nome = xml.name();
        if (nome == u"faultcode" || nome == u"Code")
            codigo = textoElemento(xml).trimmed();
        else if (nome == u"faultstring" || nome == u"Reason")
            texto = textoElemento(xml).trimmed();
    }
    throw net::SoapFault(codigo, texto);
}

// The answer is read by a scanner of its tags rather than a general XML
// reader: a call's answer carries some hundred pairs and is read on the
// user's thread. It knows what the answer's text can hold: the XML
// declaration, comments, CDATA, the five entities and character references.
class LeitorTags {
public:
    // Holds a reference to the text, not a copy: the byte array must outlive the reader and the
    // tags it returned.
    explicit LeitorTags(const QByteArray& texto) : m_texto(texto), m_fim(texto.size()) {}

    // Vazia is an element closed in its own tag, such as <value/>: it has no end tag, so texto()
    // must not be called after it. Fim means that no '<' is left; it is also what a default Tag
    // holds.
    enum class Tipo { Abre, Fecha, Vazia, Fim };
    struct Tag {
        Tipo tipo = Tipo::Fim;
        QByteArrayView nome;  // local, without the prefix
    };

    // The next element tag; what stands before it is skipped.
    Tag proxima()
    {
        while (true) {
            // The search starts at m_pos, so text between tags is passed over without being
            // decoded or checked.
            const qsizetype abre = m_texto.indexOf('<', m_pos);
            if (abre < 0)
                return {};
            m_pos = abre + 1;
            if (pulaEspecial())
                continue;
            const bool fecha = m_pos < m_fim && m_texto[m_pos] == '/';
            if (fecha)
                ++m_pos;
            // No '>' after a '<' means the answer was cut off within a tag, which is an error and
            // not the end.
            const qsizetype fimTag = m_texto.indexOf('>', m_pos);
            if (fimTag < 0)
                throw invalida();
            // The name ends at a space, a '/' or the '>', which drops attributes. For <ns2:fields
            // id="1"> it reads "ns2:fields", and cutting after the last ':' leaves "fields".
            qsizetype fimNome = m_pos;
            while (fimNome < fimTag && !std::isspace(static_cast<unsigned char>(m_texto[fimNome]))
                   && m_texto[fimNome] != '/')
                ++fimNome;
            QByteArrayView nome(m_texto.constData() + m_pos, fimNome - m_pos);
            if (const qsizetype dois = nome.lastIndexOf(':'); dois >= 0)
                nome = nome.sliced(dois + 1);
            // fimTag - 1 is always a valid position, since at least the '<' stands before the '>'.
            const bool vazia = !fecha && m_texto[fimTag - 1] == '/';
            // Just past the '>', which is where texto() expects to start when the tag was an
            // opening one.
            m_pos = fimTag + 1;
            if (nome.isEmpty())
                throw invalida();
            return {fecha ? Tipo::Fecha : vazia ? Tipo::Vazia : Tipo::Abre, nome};
        }
    }

    // The text up to the end tag of the element just opened.
    QString texto()
    {
        // Most values are plain text right before their end tag.
        const qsizetype proximo = m_texto.indexOf('<', m_pos);
        // The short way holds only if the next tag is an end tag and the text has no '&'.
        // Otherwise m_pos is still untouched and the loop below reads the same text from its
        // start. An empty element, <value></value>, takes this way and gives an empty string.
        if (proximo > 0 && proximo + 1 < m_fim && m_texto[proximo + 1] == '/') {
            const QByteArrayView simples(m_texto.constData() + m_pos, proximo - m_pos);
            if (!simples.contains('&')) {
                const qsizetype fimTag = m_texto.indexOf('>', proximo);
                if (fimTag < 0)
                    throw invalida();
                m_pos = fimTag + 1;
                return QString::fromUtf8(simples);
            }
        }
        // The pieces are gathered as bytes and converted once at the end, so a multibyte character
        // is never converted in halves. "A&amp;B<![CDATA[<C>]]>" gathers "A&B" and then "<C>",
        // giving "A&B<C>".
        QByteArray bruto;
        while (true) {
            const qsizetype abre = m_texto.indexOf('<', m_pos);
            if (abre < 0)
                throw invalida();
            decodifica(bruto, QByteArrayView(m_texto.constData() + m_pos, abre - m_pos));
            // CDATA must be tested before pulaEspecial, which would take its "<!" for a
            // declaration, skip to the first '>' and lose the text.
            if (m_texto.sliced(abre).startsWith("<![CDATA[")) {
                const qsizetype fim = m_texto.indexOf("]]>", abre);
                if (fim < 0)
                    throw invalida();
                // 9 is the length of "<![CDATA[". The content is copied as it stands, since
                // references are not decoded inside CDATA.
                bruto += QByteArrayView(m_texto.constData() + abre + 9, fim - abre - 9);
                m_pos = fim + 3;
                continue;
            }
            m_pos = abre + 1;
            // A comment within a value is dropped and the text on both sides is joined:
            // "1<!--x-->2" reads "12".
            if (pulaEspecial())
                continue;
            // Only an end tag may follow here, so texto() fits elements that hold text alone; a
            // child element makes the answer invalid.
            if (m_pos >= m_fim || m_texto[m_pos] != '/')
                throw invalida();
            const qsizetype fimTag = m_texto.indexOf('>', m_pos);
            if (fimTag < 0)
                throw invalida();
            m_pos = fimTag + 1;
            return QString::fromUtf8(bruto);
        }
    }

    // Returns the exception and leaves the throw to the caller. It is static so that code without
    // a reader at hand can raise the same message.
    [[nodiscard]] static Exception invalida()
    {
        return Exception(QStringLiteral("A resposta do serviço de cartão frete não é um XML válido."));
    }

private:
    // Declarations, comments and processing instructions, at m_pos just past
    // the '<'.
    bool pulaEspecial()
    {
        // Returns false with m_pos unmoved when an ordinary tag follows, so the caller can go on
        // reading its name from there.
        const QByteArrayView resto(m_texto.constData() + m_pos, m_fim - m_pos);
        const char* fim = nullptr;
        // "!--" must come before "!", which matches it too: a comment such as <!-- a > b --> would
        // otherwise end at its first '>'.
        if (resto.startsWith("!--"))
            fim = "-->";
        else if (resto.startsWith("?"))
            fim = "?>";
        else if (resto.startsWith("!"))
            fim = ">";
        if (!fim)
            return false;
        // One that is never closed makes the answer invalid rather than ending it.
        const qsizetype achou = m_texto.indexOf(fim, m_pos);
        if (achou < 0)
            throw invalida();
        m_pos = achou + qsizetype(std::strlen(fim));
        return true;
    }

    // Appends the text with its references replaced; i is the start of what is still to be copied.
    // For "a&lt;b" the '&' is at 1 and the ';' at 4: "a" and '<' are appended, i becomes 5 and the
    // "b" follows as the rest. A '&' without a ';' after it is an error.
    static void decodifica(QByteArray& saida, QByteArrayView texto)
    {
        qsizetype i = 0;
        while (i < texto.size()) {
            const qsizetype amp = texto.indexOf('&', i);
            if (amp < 0) {
                saida += texto.sliced(i);
                return;
            }
            saida += texto.sliced(i, amp - i);
            const qsizetype pv = texto.indexOf(';', amp);
            if (pv < 0)
                throw invalida();
            const QByteArrayView ref = texto.sliced(amp + 1, pv - amp - 1);
            if (ref == "lt")
                saida += '<';
            else if (ref == "gt")
                saida += '>';
            else if (ref == "amp")
                saida += '&';
            else if (ref == "quot")
                saida += '"';
            else if (ref == "apos")
                saida += '\'';
            else if (ref.startsWith('#')) {
                // The number is a Unicode code point, hexadecimal after "#x" and decimal
                // otherwise: "&#xE9;" and "&#233;" both mean U+00E9. It is appended as UTF-8,
                // since the buffer is converted from UTF-8 at the end.
                bool ok = false;
                const uint codigo =
                    ref.startsWith("#x") ? ref.sliced(2).toUInt(&ok, 16) : ref.sliced(1).toUInt(&ok, 10);
                if (!ok)
                    throw invalida();
                const char32_t c = codigo;
                saida += QString::fromUcs4(&c, 1).toUtf8();
            } else {
                // Without a DTD, XML knows only the five names above, so another one, such as
                // "&nbsp;", is an error.
                throw invalida();
            }
            i = pv + 1;
        }
    }

    const QByteArray& m_texto;
    const qsizetype m_fim;
    // The only state that moves: the first byte not yet read. proxima() and texto() share it, so
    // each goes on where the other stopped.
    qsizetype m_pos = 0;
};

// Reads one pair, called just after its <fields> tag was returned. Key and value may come in
// either order, and other elements inside are skipped. A missing or self-closed one leaves its
// string empty; of a repeated one the last counts.
TRecResposta leCampo(LeitorTags& leitor)
{
    TRecResposta par;
    while (true) {
        const LeitorTags::Tag tag = leitor.proxima();
        // The text ended before </fields>, so the pair is incomplete and the answer is refused.
        if (tag.tipo == LeitorTags::Tipo::Fim)
            throw LeitorTags::invalida();
        if (tag.tipo == LeitorTags::Tipo::Fecha && tag.nome == "fields")
            return par;
        if (tag.tipo != LeitorTags::Tipo::Abre)
            continue;
        if (tag.nome == "key")
            par.codigo = leitor.texto();
        else if (tag.nome == "value")
            par.valor = leitor.texto();
    }
}

}  // namespace

// Each pair is preceded by a carriage return, so a text that is not empty also begins with one; an
// answer without pairs gives an empty text.
QString TReturnPamCard::toString() const
{
    QString texto;
    for (const TRecResposta& par : retorno)
        texto += QLatin1Char('\r') + par.codigo + QStringLiteral(" - ") + par.valor;
    return texto;
}

// The key under which the answer describes its status. Only the card search has one here; for
// other contexts the string is null.
QString TReturnPamCard::status(TContext context)
{
    return context == TContext::cFinCard ? QStringLiteral("viagem.cartao.status.descricao") : QString();
}

// Swaps commas and points in a single pass, as two replacements in a row would turn the characters
// just changed back again: "1.234,56" becomes "1,234.56".
QString TReturnPamCard::TrocaVirgPPto(const QString& Valor)
{
    QString texto = Valor;
    for (QChar& c : texto) {
        if (c == u',')
            c = u'.';
        else if (c == u'.')
            c = u',';
    }
    return texto;
}

// Turns the fields into the service's keys, keeping their order. The freight item fields have a
// "%s" in their key, which takes the item's number. The number goes up at each type, so an item's
// filled type must come before its value: type, value, type, value gives item1.tipo, item1.valor,
// item2.tipo, item2.valor.
std::vector<ParEnviado> ParesEnviados(const ARFields& keys)
{
    std::vector<ParEnviado> pares;
    pares.reserve(keys.size());
    int item = 0;
    for (const RFields& par : keys) {
        // A field without a value is not sent at all, so callers may pass fields they have not
        // filled.
        if (par.value.isEmpty())
            continue;
        QString chave = TTComunicacaoPamCard::fieldsTitle(par.field);
        if (par.field == fFreteItemTipo)
            ++item;
        if (par.field == fFreteItemTipo || par.field == fFreteItemValor)
            chave.replace(QStringLiteral("%s"), QString::number(item));
        pares.push_back({chave, par.value});
    }
    return pares;
}

// Writes the SOAP 1.1 request by hand: execute holds one arg0, with the context first and then a
// "fields" element for each pair. Only execute carries the ws prefix; the elements inside it
// belong to no namespace.
QByteArray EnvelopeExecute(const QString& ns, const QString& context, const std::vector<ParEnviado>& pares)
{
    QByteArray saida;
    // An estimate that saves reallocations; a longer request simply grows the buffer.
    saida.reserve(400 + int(pares.size()) * 90);
    saida +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ws=\"";
    // The namespace lands inside a quoted attribute, which is why escreveTexto has to escape
    // quotes as well.
    escreveTexto(saida, ns);
    saida += "\"><soapenv:Header/><soapenv:Body><ws:execute><arg0>";
    escreveElemento(saida, "context", context);
    for (const ParEnviado& par : pares) {
        saida += "<fields>";
        escreveElemento(saida, "key", par.key);
        escreveElemento(saida, "value", par.value);
        saida += "</fields>";
    }
    saida += "</arg0></ws:execute></soapenv:Body></soapenv:Envelope>";
    return saida;
}

// Reads the pairs of the first "return" element. A fault is raised first, whatever the HTTP
// status, because SOAP 1.1 sends faults with status 500 and their text says more than the number.
// Next comes an answer without an envelope, such as a proxy's HTML page or an empty body, and last
// a status outside 200 to 299.
TReturnPamCard LeRespostaExecute(int status, const QByteArray& body)
{
    LeitorTags leitor(body);
    TReturnPamCard resposta;
    bool envelope = false;
    bool lido = false;
    while (!lido) {
        const LeitorTags::Tag tag = leitor.proxima();
        if (tag.tipo == LeitorTags::Tipo::Fim)
            break;
        // End tags and self-closed ones are passed over, so a <return/> leaves the answer without
        // pairs.
        if (tag.tipo != LeitorTags::Tipo::Abre)
            continue;
        if (tag.nome == "Envelope") {
            envelope = true;
        } else if (tag.nome == "Fault") {
            // Does not return: it raises the fault.
            leFalha(body);
        } else if (envelope && tag.nome == "return") {
            // Takes the pairs up to </return>. leCampo consumes each one to its </fields>, so this
            // loop sees only what stands between pairs.
            while (true) {
                const LeitorTags::Tag item = leitor.proxima();
                if (item.tipo == LeitorTags::Tipo::Fim)
                    throw LeitorTags::invalida();
                if (item.tipo == LeitorTags::Tipo::Fecha && item.nome == "return")
                    break;
                if (item.tipo == LeitorTags::Tipo::Abre && item.nome == "fields")
                    resposta.retorno.push_back(leCampo(leitor));
            }
            // Ends the outer loop, so whatever follows the first "return" is not read.
            lido = true;
        }
    }
    if (!envelope)
        throw Exception(
            QStringLiteral("O serviço de cartão frete respondeu HTTP %1 sem um envelope SOAP.").arg(status));
    if (status < 200 || status >= 300)
        throw Exception(QStringLiteral("O serviço de cartão frete respondeu HTTP %1.").arg(status));
    // The first pair's value is the result code, whatever its key: " 0 " reads 0, while an empty,
    // non-numeric or too large one raises with the value as it came. Without pairs codigoResultado
    // keeps its initial value.
    if (!resposta.retorno.empty()) {
        bool inteiro = false;
        resposta.codigoResultado = resposta.retorno.front().valor.trimmed().toInt(&inteiro);
        if (!inteiro)
            throw Exception(
                QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(resposta.retorno.front().valor));
    }
    return resposta;
}

// The sent fields as readable text. Unlike ParesEnviados it keeps the empty ones and leaves the
// "%s" of the item keys as it is. A confidential field shows "***" only when it is filled, so the
// text still tells whether it had a value.
QString TextoEnvio(const ARFields& keys)
{
    QString texto;
    for (const RFields& par : keys)
        texto += TTComunicacaoPamCard::fieldsTitle(par.field) + QStringLiteral(" = ")
                 + (sigiloso(par.field) && !par.value.isEmpty() ? QStringLiteral("***") : par.value)
                 + QLatin1Char('\r');
    return texto;
}

// Only the URL is required; the path and the namespace have defaults.
EnderecoPamCard EnderecoPamCard::fromSettings()
{
    const QString url = Settings::value(kSecao, QStringLiteral("url")).trimmed();
    if (url.isEmpty())
        throw Exception(QStringLiteral("O endereço do serviço de cartão frete não está configurado ([pamcard] url)."));
    QString caminho =
        Settings::value(kSecao, QStringLiteral("path"), QStringLiteral("/sistemapamcard/services/WSTransacional"));
    if (!caminho.startsWith(u'/'))
        caminho.prepend(u'/');
    // The slashes at the end of the URL are removed and the path is given one at its start, so the
    // two join with exactly one however they were configured.
    QString base = url;
    while (base.endsWith(u'/'))
        base.chop(1);
    return {base + caminho,
            Settings::value(kSecao, QStringLiteral("namespace"), QStringLiteral("http://webservice.pamcard/"))};
}

// The enum's number is the index into kContextos, so a context added to TContext needs its name at
// the same position there.
QString TTComunicacaoPamCard::contextTitle(TContext context)
{
    return QString::fromLatin1(kContextos[static_cast<int>(context)]);
}

QString TTComunicacaoPamCard::fieldsTitle(TFields field)
{
    // The range is checked first because operator[] of std::array does not check it. Field 0 gives
    // "viagem.contratante.documento.numero". Fields 3 and 20 share the key "viagem.cartao.numero",
    // so a key does not lead back to a single field.
    const int i = static_cast<int>(field);
    if (i < 0 || i >= kQuantidadeCampos)
        throw Exception(QStringLiteral("Campo %1 desconhecido do serviço de cartão frete.").arg(i));
    return QString::fromLatin1(kChaves[std::size_t(i)]);
}

// The fields a context asks for. The card search takes the first four: the contractor's document
// number, the unit's document type and number, and the card number. Other contexts get an empty
// list.
AFields TTComunicacaoPamCard::getFields(TContext context)
{
    if (context == TContext::cFinCard)
        return {TFields(0), TFields(1), TFields(2), TFields(3)};
    return {};
}

TReturnPamCard TTComunicacaoPamCard::getPamCard(TContext context, const ARFields& keys) const
{
    const EnderecoPamCard endereco = EnderecoPamCard::fromSettings();
    net::ClientSettings ajustes = net::ClientSettings::fromSettings(kSecao);
    const QString certificado = Settings::value(kSecao, QStringLiteral("certificado"));
    // The certificate must be in ajustes before the client is built from them. Its password is
    // read only when a certificate is configured.
    if (!certificado.isEmpty())
        ajustes.clientCertificate =
            sign::Certificate::load(certificado, Settings::value(kSecao, QStringLiteral("senha")));
    net::HttpClient cliente(ajustes);
    const QByteArray envelope = EnvelopeExecute(endereco.ns, contextTitle(context), ParesEnviados(keys));
    const net::HttpResponse resposta = cliente.send(net::soapRequest(endereco.url, QString(), envelope));
    // The status is not judged here but passed on with the body, so that a fault sent with an
    // error status is still read.
    return LeRespostaExecute(resposta.status, resposta.body);
}

}  // namespace zelva::cartaofrete
