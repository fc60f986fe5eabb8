/*
 * Appends JSON text to one string, while a stack of flags, one per open object or list, decides
 * where commas go. Names, values and opening brackets pass through valor() first, which writes the
 * comma when one is due. The caller keeps the structure right: a name before each member's value
 * and a closing call for each opening one.
 */
#include "boletos/registration/mapping/EscritaJson.h"

#include <algorithm>

namespace zelva::boletos {
namespace {

void escape(QString& saida, char16_t c)
{
    saida += QStringLiteral("\\u%1").arg(unsigned(c), 4, 16, QLatin1Char('0'));
}

bool precisaEscape(char16_t c) { return c < 0x20 || c == u'"' || c == u'\\'; }

void textoJson(QString& saida, const QString& valor)
{
    saida += u'"';
    // Text with nothing to escape, as most is, goes in at once.
    const auto fim = valor.cend();
    const auto primeiro = std::find_if(valor.cbegin(), fim, [](QChar q) { return precisaEscape(q.unicode()); });
    saida += QStringView(valor.cbegin(), primeiro);
    for (auto it = primeiro; it != fim; ++it) {
        const QChar q = *it;
        const char16_t c = q.unicode();
        switch (c) {
        case u'"': saida += QStringLiteral("\\\""); break;
        case u'\\': saida += QStringLiteral("\\\\"); break;
        case u'\n': saida += QStringLiteral("\\n"); break;
        case u'\r': saida += QStringLiteral("\\r"); break;
        case u'\t': saida += QStringLiteral("\\t"); break;
        default:
            if (c < 0x20)
                escape(saida, c);
            else
                saida += q;
        }
    }
    saida += u'"';
}

}  // namespace

// Runs before anything is written at the current level. In {"a":1,"b":2} the name "a" finds the
// level empty and clears its flag, 1 follows a name and gets no comma, and "b" finds the flag
// cleared and gets one.
void TEscritaJson::valor()
{
    if (m_depoisDoNome) {
        m_depoisDoNome = false;
        return;
    }
    if (!m_vazio.empty()) {
        if (!m_vazio.back())
            m_texto += u',';
        m_vazio.back() = false;
    }
}

void TEscritaJson::abre(char16_t c)
{
    if (m_texto.isEmpty())
        m_texto.reserve(2048);  // a boleto of the service's layout
    // Comes before the push, so that the comma and the cleared flag belong to the enclosing level.
    valor();
    m_texto += c;
    m_vazio.push_back(true);
}

void TEscritaJson::fecha(char16_t c)
{
    m_texto += c;
    // Needs a level still open, since pop_back on an empty vector is undefined.
    m_vazio.pop_back();
}

void TEscritaJson::Nome(const QString& nome)
{
    valor();
    textoJson(m_texto, nome);
    m_texto += u':';
    m_depoisDoNome = true;
}

void TEscritaJson::Texto(const QString& v)
{
    valor();
    textoJson(m_texto, v);
}

void TEscritaJson::Inteiro(qint64 v)
{
    valor();
    m_texto += QString::number(v);
}

void TEscritaJson::Booleano(bool v)
{
    valor();
    m_texto += v ? QStringLiteral("true") : QStringLiteral("false");
}

void TEscritaJson::Nulo()
{
    valor();
    m_texto += QStringLiteral("null");
}

void TEscritaJson::Json(const QString& json)
{
    valor();
    m_texto += json;
}

// Works on finished JSON, where characters past ASCII stand only inside strings. One beyond U+FFFF
// becomes two escapes, one per surrogate.
QString JsonEmAscii(const QString& json)
{
    QString saida;
    saida.reserve(json.size() + json.size() / 8);
    for (const QChar q : json)
        if (q.unicode() < 0x80)
            saida += q;
        else
            escape(saida, q.unicode());
    return saida;
}

}  // namespace zelva::boletos
