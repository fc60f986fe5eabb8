#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

namespace zelva {

// The translation dispatcher the screens' translation components follow:
// its active language (1-based: 1 Portuguese, 2 Spanish, 3 English for the
// library's dispatcher) switches every screen that names it.
//
// Dispatchers register by object name while they live, so that a program
// sharing this platform library (the host) can read the language that the
// extension library's dispatcher "siLangDispatcher_Main" took in DBSync.
class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TsiLangDispatcher(const QString& name, const QStringList& langNames, QObject* parent = nullptr);
    ~TsiLangDispatcher() override;

    [[nodiscard]] const QStringList& LangNames() const { return m_langNames; }
    [[nodiscard]] int ActiveLanguage() const { return m_active; }
    // A number outside 1..LangNames().size() names no language and is
    // ignored: the active language stays as it was.
    void SetActiveLanguage(int language);
    // The active language's name ("Portuguese").
    [[nodiscard]] QString ActiveLanguageName() const;

    // The living dispatcher of that object name, or nullptr.
    [[nodiscard]] static TsiLangDispatcher* Find(const QString& name);

signals:
    void languageChanged(int language);

private:
    QStringList m_langNames;
    int m_active = 1;
};

// The component pack's localizer: the texts of grids, editors and dialogs in
// the languages an ini file defines, one [section] per language with
// name=text lines. Inactive, the components show their built-in texts.
class TcxLocalizer {
public:
    // Reads the languages and their texts, in the order the file defines
    // them; an unreadable or malformed file raises, naming file and line.
    void LoadFromFile(const QString& fileName);

    [[nodiscard]] QStringList Languages() const;
    [[nodiscard]] int LanguageCount() const { return int(m_languages.size()); }
    // 0-based index into Languages(); -1 before anything is loaded.
    [[nodiscard]] int LanguageIndex() const { return m_languageIndex; }
    void SetLanguageIndex(int index);

    bool Active = false;

    // The text of the selected language, or the given built-in text when the
    // localizer is inactive or the language has none.
    [[nodiscard]] QString Translate(const QString& name, const QString& builtIn) const;

private:
    struct Language {
        QString name;
        std::vector<std::pair<QString, QString>> texts;
    };
    std::vector<Language> m_languages;
    int m_languageIndex = -1;
};

// A form's translation table: named texts, one per language of the
// dispatcher it names, in the dispatcher's order. It reads the dispatcher's
// active language at each call, so a language switched after the form was
// built is the one its messages take.
class TsiLang {
public:
    explicit TsiLang(QString name, QString dispatcherName = QStringLiteral("siLangDispatcher_Main"));

    [[nodiscard]] const QString& Name() const { return m_name; }
    // The texts of one name, first language first; a name given again is
    // replaced.
    void AddString(const QString& name, const QStringList& texts);
    // The text in the active language; the first language's when the
    // dispatcher is gone, names a language the table lacks or the text is
    // empty; empty for a name the table does not hold.
    [[nodiscard]] QString GetTextOrDefault(const QString& name) const;

private:
    QString m_name;
    QString m_dispatcherName;
    std::vector<std::pair<QString, QStringList>> m_strings;
};

}  // namespace zelva
