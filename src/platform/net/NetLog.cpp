/*
 * Writes the net log's lines and masks what must not appear in them. A Masking starts from the
 * fixed and configured header names, takes on the secrets of an exchange, then returns headers,
 * addresses and texts fit to show. Since it masks by plain replacement, addSecret stores a secret
 * in its encoded forms too. writeNetLog masks nothing itself: callers hand it finished lines.
 */
#include "platform/net/NetLog.h"

#include <algorithm>

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QUrl>
#include <QUrlQuery>

#include "platform/core/Settings.h"

namespace zelva::net {
namespace {

Q_LOGGING_CATEGORY(netCategory, "zelva.net")

NetLogSink* g_sink = nullptr;

// Entries must be in lower case, because isSecretHeader lowers the name it looks up.
const char* const kAlwaysSecret[] = {"token-sh", "authorization", "proxy-authorization", "cookie", "set-cookie"};

// Query parameters whose value is a credential by their name.
bool secretParameter(const QString& name)
{
    // A match anywhere in the name is enough: "access_token" and "apiKey" are hidden, and so is
    // "monkey", which errs on the side of hiding.
    const QString n = name.toLower();
    for (const char* word : {"senha", "password", "passwd", "pwd", "token", "secret", "segredo", "chave", "key"})
        if (n.contains(QLatin1String(word)))
            return true;
    return false;
}

// A JSON string's body as a writer escapes the text: the quote, the
// backslash and the controls always; "/" too when slashEscaped; everything
// past ASCII as "\u" escapes (hex in the case given) when asciiOnly.
QString jsonEscaped(const QString& text, bool slashEscaped, bool asciiOnly, bool upperHex)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += QLatin1String("\\\""); continue;
        case u'\\': out += QLatin1String("\\\\"); continue;
        case u'\b': out += QLatin1String("\\b"); continue;
        case u'\f': out += QLatin1String("\\f"); continue;
        case u'\n': out += QLatin1String("\\n"); continue;
        case u'\r': out += QLatin1String("\\r"); continue;
        case u'\t': out += QLatin1String("\\t"); continue;
        case u'/': out += slashEscaped ? QStringLiteral("\\/") : QStringLiteral("/"); continue;
        default: break;
        }
        if (u < 0x20 || (asciiOnly && u > 0x7e)) {
            QString hex = QString::number(u, 16).rightJustified(4, u'0');
            out += QStringLiteral("\\u") + (upperHex ? hex.toUpper() : hex);
        } else {
            out += c;
        }
    }
    return out;
}

// The text as an XML text or attribute value carries it.
QString xmlEscaped(const QString& text)
{
    QString out = text;
    // The ampersand goes first; later, it would escape the one in "&lt;" again.
    out.replace(u'&', QLatin1String("&amp;"));
    out.replace(u'<', QLatin1String("&lt;"));
    out.replace(u'>', QLatin1String("&gt;"));
    return out;
}

// Every form a secret takes on the wire, the text itself first.
QStringList wireForms(const QString& text)
{
    QStringList forms{text};
    // "a b/c" gives "a%20b%2Fc" here, then "a%20b%2fc" in lower case and "a+b%2Fc" as a form sends
    // it.
    const QString percent = QString::fromLatin1(QUrl::toPercentEncoding(text));
    forms << percent;
    QString lower = percent;
    // Lowers just the two digits after a percent sign, so the secret's own capitals stay as they
    // are.
    for (qsizetype i = lower.indexOf(u'%'); i >= 0 && i + 2 < lower.size(); i = lower.indexOf(u'%', i + 1))
        lower.replace(i + 1, 2, lower.mid(i + 1, 2).toLower());
    forms << lower;
    forms << QString(percent).replace(QLatin1String("%20"), QLatin1String("+"));
    const QString xml = xmlEscaped(text);
    // Both forms are kept because a writer may leave quotes as they are in element text but escape
    // them in an attribute.
    forms << xml << QString(xml).replace(u'"', QLatin1String("&quot;")).replace(u'\'', QLatin1String("&apos;"));
    for (const bool slash : {false, true})
        for (const bool ascii : {false, true})
            for (const bool upper : {false, true})
                forms << jsonEscaped(text, slash, ascii, upper);
    // A secret of plain letters such as "abc" looks the same in all forms and shrinks to one
    // entry.
    forms.removeDuplicates();
    return forms;
}

}  // namespace

// Scopes nest: each remembers the sink it replaced, so they must end in reverse order, and the
// sink must outlive its scope.
NetLogScope::NetLogScope(NetLogSink& sink) : m_previous(g_sink) { g_sink = &sink; }

NetLogScope::~NetLogScope() { g_sink = m_previous; }

void writeNetLog(const QString& line)
{
    // A sink replaces both the file and Qt's log, and gets the line without a time.
    if (g_sink) {
        g_sink->write(line);
        return;
    }
    const QString file = Settings::value(QStringLiteral("net"), QStringLiteral("log"));
    if (!file.isEmpty()) {
        QFile f(file);
        // The file is opened for each line; if that fails, the line goes on to Qt's log instead of
        // being lost.
        if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            f.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + ' ' + line.toUtf8() + '\n');
            return;
        }
    }
    // The line is passed as an argument because a percent sign in a format string would be
    // interpreted.
    qCInfo(netCategory, "%s", qUtf8Printable(line));
}

Masking::Masking()
{
    for (const char* name : kAlwaysSecret)
        m_secretHeaders << QByteArray(name);
    const QString configured = Settings::value(QStringLiteral("net"), QStringLiteral("secret_headers"));
    for (const QString& name : configured.split(u',', Qt::SkipEmptyParts))
        addSecretHeader(name.trimmed().toUtf8());
}

void Masking::addSecret(const QString& text)
{
    // Short texts would mask half of every line; a credential is longer.
    if (text.size() < 3)
        return;
    for (const QString& form : wireForms(text))
        if (!m_secrets.contains(form))
            m_secrets << form;
    // Longest first, so a secret that holds another is masked whole.
    std::sort(m_secrets.begin(), m_secrets.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

void Masking::addBasicCredentials(const QString& user, const QString& password)
{
    addSecret(password);
    // The encoded pair does not show the password as such, so it needs an entry of its own.
    // Without a password there is nothing to hide.
    if (!password.isEmpty())
        addSecret(QString::fromLatin1((user + u':' + password).toUtf8().toBase64()));
}

void Masking::addSecrets(const QStringList& texts)
{
    for (const QString& t : texts)
        addSecret(t);
}

void Masking::addSecretHeader(const QByteArray& name)
{
    const QByteArray lower = name.trimmed().toLower();
    if (!lower.isEmpty() && !m_secretHeaders.contains(lower))
        m_secretHeaders << lower;
}

bool Masking::isSecretHeader(const QByteArray& name) const
{
    return m_secretHeaders.contains(name.trimmed().toLower());
}

// A secret header loses its whole value; in others, just the known secrets inside the value are
// replaced.
QString Masking::header(const QByteArray& name, const QByteArray& value) const
{
    const QString shown = isSecretHeader(name) ? QString::fromLatin1(kMask) : text(QString::fromUtf8(value));
    return QString::fromUtf8(name) + QStringLiteral(": ") + shown;
}

QString Masking::url(const QString& address) const
{
    QUrl u(address);
    if (!u.isValid())
        return text(address);
    if (!u.password().isEmpty())
        u.setPassword(QString::fromLatin1(kMask));
    if (u.hasQuery()) {
        QUrlQuery query(u);
        // Names are compared decoded, so an encoded letter in a parameter's name does not hide it
        // from secretParameter.
        QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        for (auto& [name, value] : items)
            if (secretParameter(name))
                value = QString::fromLatin1(kMask);
        query.setQueryItems(items);
        u.setQuery(query);
    }
    // The last pass over the whole address catches known secrets in the path or under harmless
    // parameter names.
    return text(u.toString(QUrl::PrettyDecoded));
}

QString Masking::text(QString t) const
{
    // Relies on the order addSecret keeps: with "abc" replaced before "abcd", the "d" would stay
    // in view.
    for (const QString& secret : m_secrets)
        t.replace(secret, QString::fromLatin1(kMask));
    return t;
}

}  // namespace zelva::net
