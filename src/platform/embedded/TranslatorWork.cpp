/*
 * Holds an SQL statement as tokens with an edit beside each one, so that a rewrite changes neither
 * the source text nor the token numbers. The constructor tokenizes, numbers the tokens that are
 * neither space nor comment, and pairs parentheses and CASE ... END; the free functions then ask
 * by those numbers what a token is. Changes go into the edits through replace, blank, prepend and
 * append, and show only in isBlanked, textOf and output. text, nameOf and isPunct go on reading
 * the source, so a blanked token still answers as what was written there.
 */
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

// Words that end an operand: an expression never runs across them.
bool isBoundaryWord(QStringView u)
{
    // NULL is not in the list, so isOperandToken takes it as an operand; NULLS, as in NULLS FIRST,
    // ends one. Words are compared exactly and must come in upper case.
    return anyOf(u, {u"SELECT", u"FROM",     u"WHERE",   u"AND",       u"OR",     u"NOT",      u"AS",     u"THEN",
                     u"ELSE",   u"END",      u"WHEN",    u"CASE",      u"IN",     u"LIKE",     u"BETWEEN", u"IS",
                     u"ORDER",  u"GROUP",    u"BY",      u"HAVING",    u"SET",    u"VALUES",   u"INTO",   u"ON",
                     u"USING",  u"UNION",    u"INTERSECT", u"MINUS",   u"EXCEPT", u"ESCAPE",   u"ASC",    u"DESC",
                     u"NULLS",  u"DISTINCT", u"ALL",     u"ANY",       u"SOME",   u"EXISTS",   u"JOIN",   u"LEFT",
                     u"RIGHT",  u"INNER",    u"OUTER",   u"FULL",      u"CROSS",  u"WITH",     u"FOR",    u"LIMIT",
                     u"DEFAULT", u"OVER",    u"PARTITION", u"UNIQUE"});
}

// A quoted name is an operand whatever it spells: "FROM" in quotes is a column, the bare word a
// boundary.
bool isOperandToken(const Work& w, int i)
{
    switch (w.kind(i)) {
    case TokenKind::QuotedName:
    case TokenKind::Number:
    case TokenKind::String:
    case TokenKind::Bind:
        return true;
    case TokenKind::Identifier:
        return !isBoundaryWord(w.up(i));
    default:
        return false;
    }
}

bool endsOperand(const Work& w, int i)
{
    if (i < 0)
        return false;
    // An END counts only when the constructor paired it with a CASE, whose value it completes; the
    // END of a block has no match and closes no operand.
    return w.isPunct(i, u')') || w.isOp(i, u"(+)") || (w.is(i, u"END") && w.match(i) >= 0) || isOperandToken(w, i);
}

bool isSign(const Work& w, int i)
{
    // Unary and binary signs look alike here; endsOperand on the token before tells them apart,
    // true in "a - 1" and false in "(-1)".
    return w.isPunct(i, u'+') || w.isPunct(i, u'-');
}

// Index of the last token before any closing ';' or '/', or -1 when nothing else is there.
int lastToken(const Work& w)
{
    int last = w.size() - 1;
    while (last >= 0 && (w.isPunct(last, u';') || w.isPunct(last, u'/')))
        --last;
    return last;
}

// Splits a parenthesis at its own commas into first and last token of each item. For "(a, f(b,
// c))" with open = 0 the inner '(' at 4 jumps to its match at 8, so its comma is not seen and the
// items are {1,1} and {3,8}. Empty items are left out: "()" gives none.
std::vector<std::pair<int, int>> parenItems(const Work& w, int open)
{
    std::vector<std::pair<int, int>> items;
    const int close = w.match(open);
    int first = open + 1;
    for (int i = first; i <= close; ++i) {
        if (w.isPunct(i, u'(') && i < close) {
            i = w.match(i);
        } else if (i == close || w.isPunct(i, u',')) {
            if (i > first)
                items.emplace_back(first, i - 1);
            first = i + 1;
        }
    }
    return items;
}

QString columnNaming(const QString& owner, const QString& table, const QString& column)
{
    const auto literal = [](const QString& text) {
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    };
    // Begins with a comma because it continues an argument list: ZELVA, T and NOME give ",
    // 'ZELVA', 'T', 'NOME'", and an empty owner gives an unquoted NULL.
    return QStringLiteral(", ") + (owner.isEmpty() ? QStringLiteral("NULL") : literal(owner)) + QStringLiteral(", ")
           + literal(table) + QStringLiteral(", ") + literal(column);
}

// A chain that is neither one name nor two sets only end; sqliteName then stays empty.
TableRef tableAt(const Work& w, int i)
{
    TableRef t;
    t.end = w.chainEnd(i);
    if (t.end == i + 2) {
        t.owner = w.nameOf(i);
        t.table = w.nameOf(t.end);
        t.sqliteName = tableNameFor(t.owner, t.table);
    } else if (t.end == i) {
        // A quoted "ZELVA.T", as a trigger's body names its target, is the
        // table itself; a bare name is one without schema.
        t.sqliteName = w.nameOf(i);
        const qsizetype dot = t.sqliteName.indexOf(u'.');
        t.owner = dot < 0 ? QString() : t.sqliteName.left(dot);
        t.table = dot < 0 ? t.sqliteName : t.sqliteName.mid(dot + 1);
    }
    return t;
}

// The result points into the caller's vector, so it lasts no longer than that vector, nor past a
// change that moves its elements.
const TableColumn* columnNamed(const std::vector<TableColumn>& columns, const QString& name)
{
    for (const TableColumn& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void unsupported(const QString& construct)
{
    throw EDatabaseError(QStringLiteral("Construção Oracle não suportada pelo banco embarcado: ") + construct);
}

void incomplete(const QString& missing)
{
    throw EDatabaseError(QStringLiteral("Comando SQL incompleto: falta ") + missing);
}

void nestedTooDeep()
{
    throw EDatabaseError(QStringLiteral("Comando SQL aninhado demais: o banco embarcado aceita até ")
                         + QString::number(kMaxNesting) + QStringLiteral(" níveis de parênteses, CASE e blocos"));
}

// The whole name becomes one identifier, dot included: ZELVA.T gives "ZELVA.T", a single table
// name to SQLite and not a schema and a table.
QString quoteName(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// The source is kept as a view, so the caller's text must outlive this object. m_edit runs
// parallel to all tokens, while m_up, m_depth and m_match run parallel to the significant ones in
// m_sig.
Work::Work(QStringView sql, const Catalog& cat) : catalog(cat), m_src(sql), m_all(db::tokenize(sql))
{
    m_sig.reserve(m_all.size());
    m_edit.resize(m_all.size());
    const auto isName = [this](std::size_t k) {
        return k < m_all.size() && (m_all[k].kind == TokenKind::Identifier || m_all[k].kind == TokenKind::QuotedName);
    };
    for (std::size_t k = 0; k < m_all.size(); ++k) {
        if (m_all[k].kind == TokenKind::Space || m_all[k].kind == TokenKind::Comment)
            continue;
        // "NAME@LINK", written together: the link belongs to the name.
        const bool link = m_all[k].kind == TokenKind::Operator && m_all[k].length == 1 && m_src[m_all[k].begin] == u'@'
                          && !m_sig.empty() && std::size_t(m_sig.back()) == k - 1 && isName(k - 1)
                          && k + 1 < m_all.size() && m_all[k + 1].kind == TokenKind::Identifier;
        if (link) {
            // The link is filed under its name's token, and '@' and the link never enter m_sig: in
            // "T@MASTER X" the token after T is X. Both are marked replaced with no text, so they
            // vanish from the output.
            const int name = int(m_sig.size()) - 1;
            m_links[name] = m_src.mid(m_all[k + 1].begin, m_all[k + 1].length).toString().toUpper();
            m_linkEnds[name] = k + 1;
            for (const std::size_t blanked : {k, k + 1})
                m_edit[blanked].replaced = true;
            ++k;
            continue;
        }
        m_sig.push_back(int(k));
    }
    m_up.resize(m_sig.size());
    m_depth.assign(m_sig.size(), 0);
    m_match.assign(m_sig.size(), -1);
    std::vector<int> parens, cases;
    for (int i = 0; i < size(); ++i) {
        // Only unquoted words get an upper-case form, so a quoted "CASE" or "END" does not take
        // part in the pairing below.
        if (kind(i) == TokenKind::Identifier)
            m_up[std::size_t(i)] = text(i).toString().toUpper();
        m_depth[std::size_t(i)] = int(parens.size());
        if (isPunct(i, u'(') || m_up[std::size_t(i)] == u"CASE") {
            if (parens.size() + cases.size() >= std::size_t(kMaxNesting))
                nestedTooDeep();
        }
        if (isPunct(i, u'(')) {
            parens.push_back(i);
        } else if (isPunct(i, u')')) {
            if (parens.empty())
                throw EDatabaseError(QStringLiteral("Parênteses não balanceados no comando SQL"));
            const int open = parens.back();
            parens.pop_back();
            // The pop comes first, so that ')' has the depth of its '(' and only what lies between
            // them is one deeper.
            m_depth[std::size_t(i)] = int(parens.size());
            m_match[std::size_t(i)] = open;
            m_match[std::size_t(open)] = i;
        } else if (m_up[std::size_t(i)] == u"CASE") {
            cases.push_back(i);
        } else if (m_up[std::size_t(i)] == u"END" && !cases.empty() && m_depth[std::size_t(cases.back())] == int(parens.size())) {
            // The depth test in the condition keeps an END from pairing with a CASE opened at
            // another parenthesis level.
            m_match[std::size_t(i)] = cases.back();
            m_match[std::size_t(cases.back())] = i;
            cases.pop_back();
        }
    }
    if (!parens.empty())
        throw EDatabaseError(QStringLiteral("Parênteses não balanceados no comando SQL"));
}

QStringList Work::linksUsed() const
{
    QStringList links;
    for (const auto& [token, link] : m_links)
        if (!links.contains(link))
            links << link;
    return links;
}

QStringView Work::text(int i) const
{
    if (!has(i))
        return {};
    const auto& t = m_all[std::size_t(m_sig[std::size_t(i)])];
    return m_src.mid(t.begin, t.length);
}

QString Work::nameOf(int i) const
{
    if (!has(i))
        return {};
    if (kind(i) == TokenKind::QuotedName) {
        QString s = text(i).mid(1, text(i).size() - 2).toString();
        s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return s;
    }
    return up(i);
}

bool Work::isPunct(int i, QChar c) const
{
    if (!has(i))
        return false;
    const auto& t = m_all[std::size_t(m_sig[std::size_t(i)])];
    // The kind is checked with the character, so a parenthesis or comma inside a string or quoted
    // name never matches.
    return t.length == 1 && (t.kind == TokenKind::Punct || t.kind == TokenKind::Operator) && m_src[t.begin] == c;
}

bool Work::isOp(int i, QStringView op) const
{
    return has(i) && kind(i) == TokenKind::Operator && text(i) == op;
}

// Turns a significant index into one of m_all, which m_edit shares. An index past the end means
// the statement stopped early and raises the error for an incomplete command.
std::size_t Work::editable(int i) const
{
    if (!has(i))
        incomplete(QStringLiteral("o resto do comando"));
    return std::size_t(m_sig[std::size_t(i)]);
}

void Work::replace(int i, const QString& text)
{
    auto& e = m_edit[editable(i)];
    e.text = text;
    e.replaced = true;
}

// Spaces and comments between i and j go too, the comments unless kept. Resetting the edit also
// drops text prepended or appended earlier, so anything to be put around the range must be added
// after this call.
void Work::blank(int i, int j, bool keepComments)
{
    if (j < i)
        return;
    const std::size_t last = editable(j);
    for (std::size_t k = editable(i); k <= last; ++k) {
        if (keepComments && m_all[k].kind == TokenKind::Comment)
            continue;
        auto& e = m_edit[k];
        e = Edit{};
        e.replaced = true;
    }
}

void Work::blankSpaceBefore(int i)
{
    for (int k = int(editable(i)) - 1; k >= 0 && m_all[std::size_t(k)].kind == TokenKind::Space; --k) {
        auto& e = m_edit[std::size_t(k)];
        e = Edit{};
        e.replaced = true;
    }
}

// Later calls go outside earlier ones, as they do in append: wrapping x first in "f(" and ")" and
// then in "g(" and ")" gives g(f(x)).
void Work::prepend(int i, const QString& text)
{
    auto& e = m_edit[editable(i)];
    e.pre.prepend(text);
}

void Work::append(int i, const QString& text)
{
    m_edit[editable(i)].post += text;
}

bool Work::isBlanked(int i) const
{
    if (!has(i))
        return false;
    const auto& e = m_edit[std::size_t(m_sig[std::size_t(i)])];
    // Text prepended or appended does not count: a blanked token may still put something in the
    // output.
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

// Gives the range as edited so far, so text that is to be moved must be taken before its tokens
// are blanked.
QString Work::textOf(int i, int j) const
{
    QString out;
    if (j < i)
        return out;
    const std::size_t last = editable(j);
    for (std::size_t k = editable(i); k <= last; ++k)
        appendToken(out, k);
    return out;
}

QString Work::output() const
{
    QString out;
    out.reserve(m_src.size() + 32);
    // Runs over all tokens, not just the significant ones, so untouched spaces and comments come
    // out as written.
    for (std::size_t k = 0; k < m_all.size(); ++k)
        appendToken(out, k);
    return out;
}

}  // namespace zelva::embedded::detail
