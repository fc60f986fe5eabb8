/*
 * Reads a registration reply by plain text search rather than an XML parser. The reply is first
 * tested for exception markers; otherwise its infCad elements are cut out and each is turned into
 * a record, with entities decoded in names and address texts. One path reads the first element
 * along with the reply's status and reason, another picks the registration that best suits the
 * client. The remaining functions judge or summarise a record already read.
 */
#include "entities/registry/RespostaCadastro.h"

#include <QHash>

#include "frame/text/TextRoutines.h"

namespace zelva {
namespace {

// The named entities the registry uses: the markup's own and the letters of
// Portuguese.
const QHash<QString, QChar>& entidadesNomeadas()
{
    static const QHash<QString, QChar> nomes = [] {
        QHash<QString, QChar> h{{QStringLiteral("amp"), u'&'},  {QStringLiteral("lt"), u'<'},
                                {QStringLiteral("gt"), u'>'},   {QStringLiteral("quot"), u'"'},
                                {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xA0)},
                                {QStringLiteral("ordm"), QChar(0xBA)}, {QStringLiteral("ordf"), QChar(0xAA)}};
        const struct {
            const char* nome;
            char16_t minuscula;
        } letras[] = {{"aacute", u'á'}, {"eacute", u'é'}, {"iacute", u'í'}, {"oacute", u'ó'}, {"uacute", u'ú'},
                      {"agrave", u'à'}, {"acirc", u'â'},  {"ecirc", u'ê'},  {"ocirc", u'ô'},  {"atilde", u'ã'},
                      {"otilde", u'õ'}, {"ccedil", u'ç'}, {"uuml", u'ü'}};
        for (const auto& l : letras) {
            const QString nome = QString::fromLatin1(l.nome);
            h.insert(nome, QChar(l.minuscula));
            // The capital form differs in its first letter only: "ccedil" gives ç and "Ccedil"
            // gives Ç. Look-ups are case-sensitive, so both need their own entry.
            h.insert(nome.left(1).toUpper() + nome.mid(1), QChar(l.minuscula).toUpper());
        }
        return h;
    }();
    return nomes;
}

}  // namespace

QString NomeDocumento(TTipoDocumentoConsulta tipo)
{
    switch (tipo) {
    case tdIE: return QStringLiteral("IE");
    case tdCPF: return QStringLiteral("CPF");
    case tdCNPJ: break;
    }
    return QStringLiteral("CNPJ");
}

QString GetValueTag(const QString& sTag, const QString& sXML)
{
    const QString abre = u'<' + sTag + u'>';
    const qsizetype inicio = sXML.indexOf(abre);
    const qsizetype fim = sXML.indexOf(QStringLiteral("</") + sTag + u'>');
    // Both tags are searched from the start, so a closing tag that stands before the opening one
    // gives an empty result instead of a negative length. In "<UF>SP</UF>" the opening is at 0
    // with size 4 and the closing at 6, which yields the 2 characters from position 4. A tag with
    // attributes is not matched.
    if (inicio < 0 || fim < 0 || fim < inicio + abre.size())
        return {};
    return sXML.mid(inicio + abre.size(), fim - inicio - abre.size());
}

bool FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }

QString DecodificaEntidades(const QString& texto)
{
    QString saida;
    saida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const qsizetype fim = texto[i] == u'&' ? texto.indexOf(u';', i + 1) : -1;
        // A semicolon more than 10 places on belongs to ordinary text, so the ampersand is copied
        // as it is; this leaves names of up to 9 characters.
        if (fim < 0 || fim - i > 10) {
            saida.append(texto[i]);
            continue;
        }
        const QString nome = texto.mid(i + 1, fim - i - 1);
        bool ok = false;
        uint codigo = 0;
        if (nome.startsWith(QStringLiteral("#x")) || nome.startsWith(QStringLiteral("#X")))
            codigo = nome.mid(2).toUInt(&ok, 16);
        else if (nome.startsWith(u'#'))
            codigo = nome.mid(1).toUInt(&ok, 10);
        if (ok && codigo > 0 && codigo <= 0x10FFFF) {
            saida.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&codigo), 1));
        } else if (const auto achado = entidadesNomeadas().constFind(nome); achado != entidadesNomeadas().constEnd()) {
            saida.append(*achado);
        } else {
            // For an unknown name only the ampersand is copied here, and the loop goes on with the
            // characters after it.
            saida.append(texto[i]);
            continue;
        }
        // Jumps to the semicolon, which the loop's increment then passes. Decoded output is not
        // read again: "&amp;lt;" becomes "&lt;", not "<".
        i = fim;
    }
    return saida;
}

bool RespostaComExcecao(const QString& resposta)
{
    return FindString(QStringLiteral("EXCEPTION"), resposta) || FindString(QStringLiteral("EspdManNFeException"), resposta);
}

QString TextoExcecao(const QString& resposta)
{
    QString texto = resposta;
    // The longer marker must go first: removing "EXCEPTION" without regard to case would otherwise
    // leave "EspdManNFe" behind. "EspdManNFeException|Falha;" comes out as "Falha".
    for (const char* marca : {"EspdManNFeException", "EXCEPTION", "|", ";"})
        texto.remove(QString::fromLatin1(marca), Qt::CaseInsensitive);
    return texto;
}

QStringList ElementosInfCad(const QString& resposta)
{
    QStringList elementos;
    const QString abre = QStringLiteral("<infCad>");
    const QString fecha = QStringLiteral("</infCad>");
    qsizetype de = 0;
    while (true) {
        const qsizetype inicio = resposta.indexOf(abre, de);
        if (inicio < 0)
            break;
        // An element with no closing tag ends the scan; those already collected are kept.
        const qsizetype fim = resposta.indexOf(fecha, inicio);
        if (fim < 0)
            break;
        elementos << resposta.mid(inicio + abre.size(), fim - inicio - abre.size());
        de = fim + fecha.size();
    }
    return elementos;
}

TXMLCadastro LeInfCad(const QString& elemento, const CidadePorMunicipio& cidade)
{
    const auto tag = [&elemento](const char* nome) { return GetValueTag(QString::fromLatin1(nome), elemento); };
    const auto texto = [&tag](const char* nome) { return DecodificaEntidades(tag(nome)); };
    TXMLCadastro c;
    c.SituacaoCadastro = tag("cSit");
    c.Nome = texto("xNome");
    c.Fantasia = texto("xFant");
    c.CNPJ = tag("CNPJ");
    c.IE = tag("IE");
    c.UF = tag("UF");
    c.RegimeApuracao = tag("xRegApur");
    c.CNAE = tag("CNAE");
    // With no address block the address fields keep their defaults.
    if (!FindString(QStringLiteral("<ender>"), elemento))
        return c;
    const QString ender = tag("ender");
    const auto doEndereco = [&ender](const char* nome) { return GetValueTag(QString::fromLatin1(nome), ender); };
    c.Endereco = DecodificaEntidades(doEndereco("xLgr"));
    const QString complemento = DecodificaEntidades(doEndereco("xCpl"));
    if (!complemento.isEmpty())
        c.Endereco += QStringLiteral(", ") + complemento;
    c.Numero = doEndereco("nro");
    c.Bairro = DecodificaEntidades(doEndereco("xBairro"));
    if (FindString(QStringLiteral("<xMun>"), ender))
        c.Cidade = DecodificaEntidades(doEndereco("xMun"));
    // The city's name may be missing or just "-"; the municipality code then goes to the caller's
    // look-up, if one was given. It also takes the UF, which therefore has to be read earlier.
    if ((c.Cidade.isEmpty() || c.Cidade == u"-") && FindString(QStringLiteral("<cMun>"), ender) && cidade)
        c.Cidade = cidade(doEndereco("cMun"), c.UF);
    c.CEP = SomenteNumeros(doEndereco("CEP"));
    return c;
}

TXMLCadastro LeRespostaCadastro(const QString& resposta, const CidadePorMunicipio& cidade)
{
    TXMLCadastro c;
    if (RespostaComExcecao(resposta)) {
        c.MotivoRetorno = TextoExcecao(resposta);
    } else {
        const QStringList elementos = ElementosInfCad(resposta);
        if (!elementos.isEmpty())
            c = LeInfCad(elementos.first(), cidade);
        // Set after the record is read, because the assignment above replaces the whole object.
        c.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), resposta);
        c.MotivoRetorno = DecodificaEntidades(GetValueTag(QStringLiteral("xMotivo"), resposta));
    }
    c.XML = resposta;
    return c;
}

// Zero means active: "1" gives 0, while any other status, an empty one included, gives 1.
int RespostaSituacao(const TXMLCadastro& cadastro) { return cadastro.SituacaoCadastro == u"1" ? 0 : 1; }

std::optional<TXMLCadastro> EscolheInscricao(const QString& resposta, const QString& ieCliente,
                                             const CidadePorMunicipio& cidade)
{
    const QStringList elementos = ElementosInfCad(resposta);
    if (elementos.isEmpty())
        return std::nullopt;
    std::vector<TXMLCadastro> inscricoes;
    for (const QString& e : elementos)
        inscricoes.push_back(LeInfCad(e, cidade));
    // A match on digits wins whatever its status, so "123.456" finds "123456". A client number
    // without digits skips this step, or it would match a registration whose own IE is empty.
    const QString doCliente = SomenteNumeros(ieCliente);
    if (!doCliente.isEmpty())
        for (const TXMLCadastro& c : inscricoes)
            if (SomenteNumeros(c.IE) == doCliente)
                return c;
    for (const TXMLCadastro& c : inscricoes)
        if (RespostaSituacao(c) == 0)
            return c;
    // With no match and no active registration the last one is returned; the list cannot be empty
    // here. Records from this function carry no return status, reason or raw XML.
    return inscricoes.back();
}

QString ResumoCadastro(const TXMLCadastro& c)
{
    // Holds pointers into `c`, so no text is copied until a line is built; the order here is the
    // order of the lines, and empty values leave no line.
    const std::pair<const char*, const QString*> campos[] = {
        {"Nome: ", &c.Nome},       {"Fantasia: ", &c.Fantasia}, {"I.E.: ", &c.IE},
        {"Endereço: ", &c.Endereco}, {"Número: ", &c.Numero},   {"Bairro: ", &c.Bairro},
        {"Cidade: ", &c.Cidade},   {"UF: ", &c.UF},             {"CEP: ", &c.CEP}};
    QStringList linhas;
    for (const auto& [rotulo, valor] : campos)
        if (!valor->isEmpty())
            linhas << QString::fromUtf8(rotulo) + *valor;
    return linhas.join(u'\n');
}

bool OptanteSimples(const TXMLCadastro& c)
{
    // Only status "0" rules the record out, so an empty status still counts here, unlike in
    // RespostaSituacao.
    return c.RegimeApuracao.toUpper().contains(QStringLiteral("SIMPLES")) && c.SituacaoCadastro != u"0";
}

}  // namespace zelva
