#include "platform/ui/EditMask.h"

#include <QHash>
#include <QStringList>
#include <QLineEdit>

namespace zelva {

// A grid paints its cells again at every scroll: each value is masked once,
// by the edit itself, and remembered, up to a long list's values (a couple
// of megabytes), after which the memory starts again.
struct TEditMask::Probe {
    static constexpr qsizetype kRemembered = 16384;
    QLineEdit edit;
    QHash<QString, QString> shown;
};

TEditMask::TEditMask(const QString& mask) : m_mask(mask)
{
    if (mask.isEmpty())
        return;
    m_probe = std::make_shared<Probe>();
    m_probe->edit.setInputMask(mask);
    m_emptyText = m_probe->edit.text();
}

QString TEditMask::Shown(const QString& value) const
{
    if (!m_probe || value.isEmpty())
        return value;
    if (const auto known = m_probe->shown.constFind(value); known != m_probe->shown.cend())
        return *known;
    if (m_probe->shown.size() >= Probe::kRemembered)
        m_probe->shown.clear();
    m_probe->edit.setText(value);
    return *m_probe->shown.insert(value, m_probe->edit.displayText());
}

QString TEditMask::Typed(const QString& text) const { return m_probe && text == m_emptyText ? QString() : text; }

QString TEditMask::TypedWithoutLiterals(const QString& shown) const
{
    if (!m_probe)
        return shown;
    const QString desenho = m_mask.section(u';', 0, 0);
    const QString branco = m_mask.section(u';', 1, 1).left(1);
    const QChar vazio = branco.isEmpty() ? QChar(u' ') : branco.front();
    static const QString lugares = QStringLiteral("AaNnXx90DdHhBb#");
    QString typed;
    qsizetype at = 0;  // the place in the shown text
    for (qsizetype i = 0; i < desenho.size() && at < shown.size(); ++i) {
        const QChar c = desenho[i];
        if (c == u'<' || c == u'>' || c == u'!')
            continue;  // case switches take no place
        if (c == u'\\') {
            ++i;  // the literal after it
            ++at;
            continue;
        }
        if (lugares.contains(c) && shown[at] != vazio)
            typed += shown[at];
        ++at;
    }
    return typed;
}

bool MascaraGuardaLiterais(const QString& mascara) { return mascara.section(u';', 1, 1).trimmed() != u"0"; }

QString MascaraEdicao(const QString& mascara)
{
    if (mascara.trimmed().isEmpty())
        return {};
    const QStringList partes = mascara.split(u';');
    const QString desenho = partes.value(0);
    const QString branco = partes.size() > 2 && !partes[2].isEmpty() ? partes[2].left(1) : QStringLiteral("_");
    // Characters that are not mask characters in the original but are in
    // the edit's notation must be escaped there.
    static const QString especiaisQt = QStringLiteral("AaNnXx9DdHhBb#!");
    QString saida;
    for (qsizetype i = 0; i < desenho.size(); ++i) {
        const QChar c = desenho[i];
        if (c == u'\\' && i + 1 < desenho.size()) {
            const QChar literal = desenho[++i];
            saida += u'\\';
            saida += literal;
            continue;
        }
        switch (c.unicode()) {
        case u'0': saida += u'9'; break;  // digit
        case u'9': saida += u'0'; break;  // optional digit
        case u'L': saida += u'A'; break;  // letter
        case u'l': saida += u'a'; break;  // optional letter
        case u'A': saida += u'N'; break;  // letter or digit
        case u'a': saida += u'n'; break;
        case u'C': saida += u'X'; break;  // any character
        case u'c': saida += u'x'; break;
        case u'>':
        case u'<': saida += c; break;
        default:
            if (especiaisQt.contains(c))
                saida += u'\\';
            saida += c;
        }
    }
    return saida + u';' + branco;
}

}  // namespace zelva
