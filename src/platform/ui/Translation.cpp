/*
 * Supplies the texts of the active language, by two separate routes. A TsiLang table looks up its
 * dispatcher by object name at each call and picks the text at that dispatcher's active language.
 * TcxLocalizer follows no dispatcher: it reads its languages from a file and keeps its own index
 * and on/off switch. Both fall back to another text when the wanted one is missing.
 */
#include "platform/ui/Translation.h"

#include <algorithm>

#include <QFile>
#include <QStringDecoder>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// A local static exists from its first use, so a dispatcher that is itself a static object can
// register whatever the initialization order, and the list outlives it at exit.
std::vector<TsiLangDispatcher*>& registry()
{
    static std::vector<TsiLangDispatcher*> dispatchers;
    return dispatchers;
}

// The component pack's files come from Windows tools: UTF-8 when they are,
// else the ANSI code page, whose letters Latin-1 reads the same.
QString decodeText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error too, instead of being held
    // for a next chunk.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // A byte order mark left in front would keep the first line from being recognized as a section
    // or a remark.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

}  // namespace

TsiLangDispatcher::TsiLangDispatcher(const QString& name, const QStringList& langNames, QObject* parent)
    : QObject(parent), m_langNames(langNames)
{
    setObjectName(name);
    registry().push_back(this);
}

TsiLangDispatcher::~TsiLangDispatcher()
{
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TsiLangDispatcher::SetActiveLanguage(int language)
{
    // Setting the language already active also ends here, so listeners get no signal without a
    // change.
    if (language < 1 || language > m_langNames.size() || language == m_active)
        return;
    // Stored before the signal, so that a slot asking ActiveLanguage() reads the new number.
    m_active = language;
    emit languageChanged(language);
}

QString TsiLangDispatcher::ActiveLanguageName() const
{
    return m_active >= 1 && m_active <= m_langNames.size() ? m_langNames.at(m_active - 1) : QString();
}

TsiLangDispatcher* TsiLangDispatcher::Find(const QString& name)
{
    const auto& all = registry();
    // The newest first: a dispatcher created again after an unload wins.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->objectName() == name)
            return *it;
    return nullptr;
}

void TcxLocalizer::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo de traduções \"%1\": %2")
                            .arg(fileName, file.errorString()));
    const QStringList lines = decodeText(file.readAll()).split(QLatin1Char('\n'));

    // Filled apart from m_languages: a malformed line throws and leaves the earlier languages and
    // selection untouched.
    std::vector<Language> languages;
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the carriage return that splitting at the line feed leaves.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const auto malformed = [&] {
            return Exception(QStringLiteral("Arquivo de traduções \"%1\", linha %2: \"%3\" não é seção nem texto")
                                 .arg(fileName)
                                 .arg(i + 1)
                                 .arg(line));
        };
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                throw malformed();
            languages.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Covers a line without "=" (-1), one with an empty name (0) and a text before the first
        // section. The first "=" splits, so a=b=c names a with the text b=c.
        if (eq <= 0 || languages.empty())
            throw malformed();
        QString value = line.mid(eq + 1).trimmed();
        // One pair of quotes comes off after trimming, so quoted text keeps its outer spaces. The
        // size check keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        languages.back().texts.emplace_back(line.left(eq).trimmed(), value);
    }
    m_languages = std::move(languages);
    // Each successful load selects the first language again, as the old index may not fit the new
    // list.
    m_languageIndex = m_languages.empty() ? -1 : 0;
}

QStringList TcxLocalizer::Languages() const
{
    QStringList names;
    for (const Language& language : m_languages)
        names.append(language.name);
    return names;
}

void TcxLocalizer::SetLanguageIndex(int index)
{
    if (index >= 0 && index < LanguageCount())
        m_languageIndex = index;
}

QString TcxLocalizer::Translate(const QString& name, const QString& builtIn) const
{
    if (!Active || m_languageIndex < 0)
        return builtIn;
    // Names match in any case, and of repeated ones the first in the file wins. An empty text is
    // returned as it is, not replaced by the built-in one.
    for (const auto& [key, text] : m_languages[std::size_t(m_languageIndex)].texts)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return text;
    return builtIn;
}

TsiLang::TsiLang(QString name, QString dispatcherName)
    : m_name(std::move(name)), m_dispatcherName(std::move(dispatcherName))
{
}

void TsiLang::AddString(const QString& name, const QStringList& texts)
{
    for (auto& [key, values] : m_strings)
        if (key == name) {
            values = texts;
            return;
        }
    m_strings.emplace_back(name, texts);
}

QString TsiLang::GetTextOrDefault(const QString& name) const
{
    for (const auto& [key, texts] : m_strings) {
        if (key != name)
            continue;
        // first() below needs at least one text.
        if (texts.isEmpty())
            return QString();
        const TsiLangDispatcher* dispatcher = TsiLangDispatcher::Find(m_dispatcherName);
        // From 1-based language to 0-based index: language 3 gives 2, which a table of two texts
        // lacks, so the first is returned. Without a dispatcher the index is 0, with the same
        // outcome.
        const int index = dispatcher ? dispatcher->ActiveLanguage() - 1 : 0;
        if (index > 0 && index < texts.size() && !texts.at(index).isEmpty())
            return texts.at(index);
        return texts.first();
    }
    return QString();
}

}  // namespace zelva
