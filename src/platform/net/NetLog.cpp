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

const char* const kAlwaysSecret[] = {"token-sh", "authorization", "proxy-authorization", "cookie", "set-cookie"};

// Query parameters whose value is a credential by their name.
bool secretParameter(const QString& name)
{
    const QString n = name.toLower();
    for (const char* word : {"senha", "password", "passwd", "pwd", "token", "secret", "segredo", "chave", "key"})
        if (n.contains(QLatin1String(word)))
            return true;
    return false;
}

}  // namespace

NetLogScope::NetLogScope(NetLogSink& sink) : m_previous(g_sink) { g_sink = &sink; }

NetLogScope::~NetLogScope() { g_sink = m_previous; }

void writeNetLog(const QString& line)
{
    if (g_sink) {
        g_sink->write(line);
        return;
    }
    const QString file = Settings::value(QStringLiteral("net"), QStringLiteral("log"));
    if (!file.isEmpty()) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            f.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + ' ' + line.toUtf8() + '\n');
            return;
        }
    }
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
    if (text.size() >= 3 && !m_secrets.contains(text))
        m_secrets << text;
    // Longest first, so a secret that holds another is masked whole.
    std::sort(m_secrets.begin(), m_secrets.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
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

bool Masking::isSecretHeader(const QByteArray& name) const { return m_secretHeaders.contains(name.trimmed().toLower()); }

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
        QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        for (auto& [name, value] : items)
            if (secretParameter(name))
                value = QString::fromLatin1(kMask);
        query.setQueryItems(items);
        u.setQuery(query);
    }
    return text(u.toString(QUrl::PrettyDecoded));
}

QString Masking::text(QString t) const
{
    for (const QString& secret : m_secrets)
        t.replace(secret, QString::fromLatin1(kMask));
    return t;
}

}  // namespace zelva::net
