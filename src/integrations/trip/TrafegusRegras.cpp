/*
 * Builds the JSON bodies sent to the trip services and the text forms of streets, moments and
 * numbers that go into them. The writer appends to one string and keeps a stack with a flag per
 * open object or list; openings and values pass through one step that puts the comma, the line
 * break and the name in front. Opens and closes must pair up, and the text is complete only after
 * the last close.
 */
#include "integrations/trip/TrafegusRegras.h"

#include <algorithm>

#include <QTimeZone>

namespace zelva::integracao {

namespace {

// A JSON string as Qt's writer makes it: quotes, backslashes and control
// characters escaped, everything else as it stands.
void acrescentaTexto(QString& saida, const QString& texto)
{
    saida += QLatin1Char('"');
    // Most texts need no escape and go in whole.
    const bool simples = std::none_of(texto.cbegin(), texto.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('\\');
    });
    if (simples) {
        saida += texto;
        saida += QLatin1Char('"');
        return;
    }
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'"': saida += QLatin1String("\\\""); break;
        case u'\\': saida += QLatin1String("\\\\"); break;
        case u'\b': saida += QLatin1String("\\b"); break;
        case u'\f': saida += QLatin1String("\\f"); break;
        case u'\n': saida += QLatin1String("\\n"); break;
        case u'\r': saida += QLatin1String("\\r"); break;
        case u'\t': saida += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                saida += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                saida += c;
        }
    }
    saida += QLatin1Char('"');
}

}  // namespace

void EscritorJson::quebra()
{
    if (!m_indentado)
        return;
    m_texto += QLatin1Char('\n');
    // The indent follows the number of open levels, so a closing method drops its level first and
    // its bracket lines up with the line that opened it.
    m_texto.resize(m_texto.size() + qsizetype(m_niveis.size()) * 2, QLatin1Char(' '));
}

void EscritorJson::membro(const QString& nome)
{
    // The level's flag decides the comma: the first member finds it false and sets it, the later
    // ones find it true. The outermost value has no level and gets neither comma nor line break.
    if (!m_niveis.empty()) {
        if (m_niveis.back())
            m_texto += QLatin1Char(',');
        m_niveis.back() = true;
        quebra();
    }
    if (!nome.isEmpty()) {
        acrescentaTexto(m_texto, nome);
        m_texto += m_indentado ? QLatin1String(": ") : QLatin1String(":");
    }
}

void EscritorJson::abreObjeto(const QString& nome)
{
    membro(nome);
    m_texto += QLatin1Char('{');
    // Pushed after membro, because the comma and the flag belong to the enclosing level.
    m_niveis.push_back(false);
}

void EscritorJson::fechaObjeto()
{
    // Needs an open level, since back() on an empty stack is undefined. An object without members
    // closes as "{}" even when indented.
    const bool cheio = m_niveis.back();
    m_niveis.pop_back();
    if (cheio)
        quebra();
    m_texto += QLatin1Char('}');
}

void EscritorJson::abreLista(const QString& nome)
{
    membro(nome);
    m_texto += QLatin1Char('[');
    m_niveis.push_back(false);
}

void EscritorJson::fechaLista()
{
    const bool cheia = m_niveis.back();
    m_niveis.pop_back();
    if (cheia)
        quebra();
    m_texto += QLatin1Char(']');
}

void EscritorJson::valor(const QString& nome, const QString& texto)
{
    membro(nome);
    acrescentaTexto(m_texto, texto);
}

void EscritorJson::literal(const QString& nome, const QString& texto)
{
    // The text goes in without quotes or escapes, so it must already be valid JSON.
    membro(nome);
    m_texto += texto;
}

QString EnderecoLocal(const QString& endereco, const QString& numero)
{
    QString rua = endereco.trimmed();
    const QString n = numero.trimmed();
    // A street of 60 characters with the number 123 is cut to 49, then 46, and the whole makes 50.
    // A street of 48 also loses three and the whole makes 49.
    if (rua.size() + 1 + n.size() > 50) {
        rua = rua.left(49);
        rua.chop(n.size());
    }
    return rua + QLatin1Char(',') + n;
}

QString DataIso8601(const QDateTime& momento)
{
    const int offset = momento.offsetFromUtc();
    QString texto = momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (offset == 0)
        return texto + QLatin1Char('Z');
    // The sign is written apart, so the division works on a positive count: -10800 seconds are 180
    // minutes, written "-03:00".
    const int minutos = qAbs(offset) / 60;
    return texto + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
           + QStringLiteral("%1:%2")
                 .arg(minutos / 60, 2, 10, QLatin1Char('0'))
                 .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QString ComPonto(QString valor)
{
    // Only the first comma is changed: "7500,5" becomes "7500.5", and a text without one comes
    // back as it was.
    const qsizetype virgula = valor.indexOf(QLatin1Char(','));
    if (virgula >= 0)
        valor[virgula] = QLatin1Char('.');
    return valor;
}

QString CorpoCadastro(const QString& lista, const std::vector<std::pair<QString, QString>>& campos)
{
    EscritorJson objeto;
    objeto.abreObjeto();
    for (const auto& [nome, texto] : campos)
        objeto.valor(nome, texto);
    objeto.fechaObjeto();
    // The list's name is put in without escaping, so it must hold no quote or backslash; the
    // fields have gone through the writer.
    return QStringLiteral("{\"") + lista + QStringLiteral("\":[") + objeto.texto() + QStringLiteral("]}");
}

}  // namespace zelva::integracao
