/*
 * Holds the rules the REST integrations share: HTTP failures turned into user messages, one field
 * picked out of a JSON answer, path markers filled in and a stored token's age judged. Both status
 * functions take their texts from one private table; one raises the text, the other returns it.
 * The field lookup first reads the whole text with a small recursive reader into a tree that keeps
 * the fields in order, then walks that tree depth first. Apart from one constant message, nothing
 * is kept between calls.
 */
#include "integrations/trip/RestRegras.h"

#include <vector>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace zelva::integracao {

namespace {

const QString& urlCadastro()
{
    static const QString texto = QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
    return texto;
}

// An empty result means the status has no message, and both callers test for that: 200 and 500
// give nothing, 422 gives the general text.
QString comunicacao(int status)
{
    if (status == 404 || status == 400)
        return urlCadastro();
    if (status == 403)
        return QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
    if (status == 401)
        return QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    // These are the 4xx codes that the tests above leave over.
    if (status == 402 || (status >= 405 && status <= 499))
        return QStringLiteral("Falha de Comunicação");
    return QString();
}

// A JSON value read keeping its object's fields in the order they came,
// which QJsonObject does not: the first field of a name is the one sent
// first.
struct Valor {
    enum Tipo { Nulo, Texto, Objeto, Lista } tipo = Nulo;
    QString texto;
    std::vector<std::pair<QString, Valor>> campos;
    std::vector<Valor> itens;
};

class Leitor {
public:
    explicit Leitor(const QByteArray& texto) : m_texto(texto) {}

    // Succeeds when one value fills the whole text: after it only blanks may remain, so {"a":1}
    // followed by a letter is refused.
    bool le(Valor& valor)
    {
        if (!valorEm(valor, 0))
            return false;
        espacos();
        return m_pos == m_texto.size();
    }

private:
    // The outermost value is at depth 0; a value nested deeper than this fails the read, which
    // bounds the recursion of valorEm.
    static constexpr int kProfundidade = 256;

    void espacos()
    {
        while (m_pos < m_texto.size()
               && (m_texto[m_pos] == ' ' || m_texto[m_pos] == '\t' || m_texto[m_pos] == '\n' || m_texto[m_pos] == '\r'))
            ++m_pos;
    }
    // Skips blanks and takes c if it comes next. On a miss only the blanks are gone, so the caller
    // can still try another character.
    bool letra(char c)
    {
        espacos();
        if (m_pos < m_texto.size() && m_texto[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool palavra(const char* p)
    {
        const qsizetype n = qsizetype(qstrlen(p));
        if (m_texto.mid(m_pos, n) != p)
            return false;
        m_pos += n;
        return true;
    }
    bool cadeia(QString& saida)
    {
        if (!letra('"'))
            return false;
        QByteArray bruto("\"");
        while (m_pos < m_texto.size() && m_texto[m_pos] != '"') {
            // A backslash takes the next character along with it, so an escaped quote does not end
            // the string.
            if (m_texto[m_pos] == '\\' && m_pos + 1 < m_texto.size())
                bruto.append(m_texto[m_pos++]);
            bruto.append(m_texto[m_pos++]);
        }
        if (m_pos >= m_texto.size())
            return false;
        ++m_pos;
        bruto.append('"');
        // The escapes are read by Qt's own reader, one string at a time.
        const QJsonDocument d = QJsonDocument::fromJson("[" + bruto + "]");
        if (!d.isArray())
            return false;
        saida = d.array().first().toString();
        return true;
    }
    bool valorEm(Valor& valor, int profundidade)
    {
        if (profundidade > kProfundidade)
            return false;
        espacos();
        if (m_pos >= m_texto.size())
            return false;
        const char c = m_texto[m_pos];
        if (c == '{') {
            ++m_pos;
            valor.tipo = Valor::Objeto;
            if (letra('}'))
                return true;
            do {
                QString nome;
                if (!cadeia(nome) || !letra(':'))
                    return false;
                Valor filho;
                if (!valorEm(filho, profundidade + 1))
                    return false;
                valor.campos.emplace_back(nome, std::move(filho));
            } while (letra(','));
            return letra('}');
        }
        if (c == '[') {
            ++m_pos;
            valor.tipo = Valor::Lista;
            if (letra(']'))
                return true;
            do {
                Valor filho;
                if (!valorEm(filho, profundidade + 1))
                    return false;
                valor.itens.push_back(std::move(filho));
            } while (letra(','));
            return letra(']');
        }
        if (c == '"') {
            valor.tipo = Valor::Texto;
            return cadeia(valor.texto);
        }
        // A null keeps its text empty, so procura treats a field holding it like one with an empty
        // string.
        if (palavra("null")) {
            valor.tipo = Valor::Nulo;
            return true;
        }
        // Numbers, true and false are kept as the text they were sent as, so 12.50 stays "12.50".
        // An empty run means no value starts here, and the read fails.
        valor.tipo = Valor::Texto;
        const qsizetype inicio = m_pos;
        while (m_pos < m_texto.size() && QByteArrayView("+-.eE0123456789truefals").contains(m_texto[m_pos]))
            ++m_pos;
        valor.texto = QString::fromLatin1(m_texto.mid(inicio, m_pos - inicio));
        return !valor.texto.isEmpty();
    }

    // Held by reference: the bytes must live as long as the reader.
    const QByteArray& m_texto;
    qsizetype m_pos = 0;
};

// False when the search met what ends it (an empty array, an array whose
// first element is no object).
bool procura(const Valor& objeto, const QString& nome, QString& achado)
{
    // A match ends its own object at once, even with an empty value; the enclosing object then
    // sees achado still empty and goes on. In {"a":{"id":""},"id":"7"} the search for "id" gives
    // 7.
    for (const auto& [campo, valor] : objeto.campos) {
        if (valor.tipo == Valor::Objeto) {
            if (!procura(valor, nome, achado))
                return false;
        } else if (valor.tipo == Valor::Lista) {
            // The false is passed up through each enclosing level, so such an array ends the whole
            // search and not just this branch.
            if (valor.itens.empty() || valor.itens.front().tipo != Valor::Objeto)
                return false;
            if (!procura(valor.itens.front(), nome, achado))
                return false;
        } else if (campo.trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
            achado = valor.texto;
            return true;
        }
        if (!achado.isEmpty())
            return true;
    }
    return true;
}

}  // namespace

// Returns normally for a status without a message, such as 500, so the caller still has to deal
// with that answer.
void TrataErroComunicacao(int status)
{
    const QString mensagem = comunicacao(status);
    if (!mensagem.isEmpty())
        throw Exception(mensagem);
}

QString MensagemStatusEnvio(int status, bool mapeia404)
{
    if (status == 404 && !mapeia404)
        return QString();
    // Only these four codes give a text here; 402 and 405 to 499 come back empty, although
    // TrataErroComunicacao raises the general message for them.
    if (status == 404 || status == 400 || status == 403 || status == 401)
        return comunicacao(status);
    return QString();
}

QString getCamposJsonString(const QString& json, const QString& nome)
{
    // Every character outside ASCII becomes "?" before the text is read.
    QByteArray ascii;
    ascii.reserve(json.size());
    // One byte is written per UTF-16 unit, so a field name with an accent is read with "?" in its
    // place and has to be asked for that way.
    for (const QChar c : json)
        ascii.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    Valor raiz;
    // The text is read to its end before the search, so a broken tail gives an empty result even
    // when the field came earlier.
    if (!Leitor(ascii).le(raiz) || raiz.tipo != Valor::Objeto)
        return QString();
    QString achado;
    if (!procura(raiz, nome, achado))
        return QString();
    return achado;
}

QString TrocaMarcadores(QString endereco, const std::vector<std::pair<QString, QString>>& valores)
{
    // The pairs are applied in order, each to every occurrence, so a name that begins another must
    // come after it: with "id" first, ":idRota" would become the id's value followed by "Rota". A
    // value put in is itself scanned by the later pairs.
    for (const auto& [nome, valor] : valores)
        endereco.replace(QLatin1Char(':') + nome, valor);
    return endereco;
}

bool TokenValido(const QString& token, const QString& ponteiro, double agora)
{
    if (token.trimmed().isEmpty())
        return false;
    const QDateTime momento = QDateTime::fromString(ponteiro.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!momento.isValid())
        return false;
    // The pointer keeps whole seconds; so is now compared.
    QDateTime instante = toQDateTime(agora);
    // Without this cut a token at its last second would fail by milliseconds: for a pointer of
    // 10:00:00, 12:00:00.700 counts as 12:00:00 and still serves, while 12:00:01 does not.
    instante.setTime(QTime(instante.time().hour(), instante.time().minute(), instante.time().second()));
    return instante <= momento.addSecs(120 * 60);
}

bool EhAbortSilencioso(const QString& mensagem)
{
    return mensagem.compare(QStringLiteral("Operation aborted"), Qt::CaseInsensitive) == 0;
}

}  // namespace zelva::integracao
