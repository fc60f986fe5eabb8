#include "platform/embedded/TranslatorWork.h"

#include "platform/core/Errors.h"

namespace zelva::embedded::detail {

bool anyOf(QStringView word, std::initializer_list<QStringView> list)
{
    for (const auto& w : list)
        if (word == w)
            return true;
    return false;
}


void unsupported(const QString& construct)
{
    throw EDatabaseError(QStringLiteral("Construção Oracle não suportada pelo banco embarcado: ") + construct);
}

QString quoteName(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

Work::Work(QStringView sql, const Catalog& cat) : catalog(cat), m_src(sql), m_all(db::tokenize(sql))
{
    m_sig.reserve(m_all.size());
    for (std::size_t k = 0; k < m_all.size(); ++k)
        if (m_all[k].kind != TokenKind::Space && m_all[k].kind != TokenKind::Comment)
            m_sig.push_back(int(k));
    m_edit.resize(m_all.size());
    m_up.resize(m_sig.size());
    m_depth.assign(m_sig.size(), 0);
    m_match.assign(m_sig.size(), -1);
    std::vector<int> parens, cases;
    for (int i = 0; i < size(); ++i) {
        if (kind(i) == TokenKind::Identifier)
            m_up[std::size_t(i)] = text(i).toString().toUpper();
        m_depth[std::size_t(i)] = int(parens.size());
        if (isPunct(i, u'(')) {
            parens.push_back(i);
        } else if (isPunct(i, u')')) {
            if (parens.empty())
                throw EDatabaseError(QStringLiteral("Parênteses não balanceados no comando SQL"));
            const int open = parens.back();
            parens.pop_back();
            m_depth[std::size_t(i)] = int(parens.size());
            m_match[std::size_t(i)] = open;
            m_match[std::size_t(open)] = i;
        } else if (m_up[std::size_t(i)] == u"CASE") {
            cases.push_back(i);
        } else if (m_up[std::size_t(i)] == u"END" && !cases.empty() && m_depth[std::size_t(cases.back())] == int(parens.size())) {
            m_match[std::size_t(i)] = cases.back();
            m_match[std::size_t(cases.back())] = i;
            cases.pop_back();
        }
    }
    if (!parens.empty())
        throw EDatabaseError(QStringLiteral("Parênteses não balanceados no comando SQL"));
}

QStringView Work::text(int i) const
{
    const auto& t = m_all[std::size_t(m_sig[std::size_t(i)])];
    return m_src.mid(t.begin, t.length);
}

QString Work::nameOf(int i) const
{
    if (kind(i) == TokenKind::QuotedName) {
        QString s = text(i).mid(1, text(i).size() - 2).toString();
        s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return s;
    }
    return up(i);
}

bool Work::isPunct(int i, QChar c) const
{
    if (i < 0 || i >= size())
        return false;
    const auto& t = m_all[std::size_t(m_sig[std::size_t(i)])];
    return t.length == 1 && (t.kind == TokenKind::Punct || t.kind == TokenKind::Operator) && m_src[t.begin] == c;
}

bool Work::isOp(int i, QStringView op) const
{
    return i >= 0 && i < size() && kind(i) == TokenKind::Operator && text(i) == op;
}

void Work::replace(int i, const QString& text)
{
    auto& e = m_edit[std::size_t(m_sig[std::size_t(i)])];
    e.text = text;
    e.replaced = true;
}

void Work::blank(int i, int j, bool keepComments)
{
    for (int k = m_sig[std::size_t(i)]; k <= m_sig[std::size_t(j)]; ++k) {
        if (keepComments && m_all[std::size_t(k)].kind == TokenKind::Comment)
            continue;
        auto& e = m_edit[std::size_t(k)];
        e = Edit{};
        e.replaced = true;
    }
}

void Work::blankSpaceBefore(int i)
{
    for (int k = m_sig[std::size_t(i)] - 1; k >= 0 && m_all[std::size_t(k)].kind == TokenKind::Space; --k) {
        auto& e = m_edit[std::size_t(k)];
        e = Edit{};
        e.replaced = true;
    }
}

void Work::prepend(int i, const QString& text)
{
    auto& e = m_edit[std::size_t(m_sig[std::size_t(i)])];
    e.pre.prepend(text);
}

void Work::append(int i, const QString& text)
{
    m_edit[std::size_t(m_sig[std::size_t(i)])].post += text;
}

bool Work::isBlanked(int i) const
{
    const auto& e = m_edit[std::size_t(m_sig[std::size_t(i)])];
    return e.replaced && e.text.isEmpty();
}

void Work::appendToken(QString& out, std::size_t k) const
{
    const auto& e = m_edit[k];
    out += e.pre;
    if (e.replaced)
        out += e.text;
    else
        out += m_src.mid(m_all[k].begin, m_all[k].length);
    out += e.post;
}

QString Work::textOf(int i, int j) const
{
    QString out;
    for (int k = m_sig[std::size_t(i)]; k <= m_sig[std::size_t(j)]; ++k)
        appendToken(out, std::size_t(k));
    return out;
}

QString Work::output() const
{
    QString out;
    out.reserve(m_src.size() + 32);
    for (std::size_t k = 0; k < m_all.size(); ++k)
        appendToken(out, k);
    return out;
}

}  // namespace zelva::embedded::detail
