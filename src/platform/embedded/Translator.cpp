#include "platform/embedded/Translator.h"

#include <QScopeGuard>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/embedded/TranslatorWork.h"

namespace zelva::embedded {

using detail::anyOf;
using detail::incomplete;
using detail::columnNaming;
using detail::kMaxNesting;
using detail::lastToken;
using detail::nestedTooDeep;
using detail::parenItems;
using detail::quoteName;
using detail::unsupported;
using detail::Work;
using db::TokenKind;

namespace {

bool needsQuotes(const Work& w, int i)
{
    return w.kind(i) == TokenKind::Identifier && (w.text(i).contains(u'$') || w.text(i).contains(u'#'));
}

// A name as SQLite must see it: "USER$" needs quotes there, and the quotes
// make it case-sensitive, so it is written in Oracle's upper case.
QString sqliteName(const Work& w, int i)
{
    if (needsQuotes(w, i))
        return quoteName(w.up(i));
    return w.text(i).toString();
}

// The alias a table of a schema gets, so that "BANCO.NOME" resolves.
QString aliasFor(const QString& table)
{
    for (const QChar c : table)
        if (!(c.isLetterOrNumber() || c == u'_'))
            return quoteName(table);
    return table;
}

// What follows a table reference and is not its alias.
bool endsTableRef(const Work& w, int i)
{
    if (i >= w.size())
        return true;
    if (w.kind(i) == TokenKind::QuotedName)
        return false;
    if (w.kind(i) != TokenKind::Identifier)
        return true;
    return anyOf(w.up(i), {u"WHERE", u"ON", u"USING", u"JOIN", u"INNER", u"LEFT", u"RIGHT", u"FULL", u"CROSS",
                           u"NATURAL", u"OUTER", u"SET", u"GROUP", u"ORDER", u"HAVING", u"UNION", u"INTERSECT",
                           u"MINUS", u"EXCEPT", u"CONNECT", u"START", u"FOR", u"VALUES", u"SELECT", u"WITH",
                           u"RETURNING", u"PARTITION", u"SAMPLE", u"LIMIT", u"WINDOW"});
}

enum class Mode { Dml, Ddl };

// The constructs no rewrite here gives Oracle's meaning to.
void rejectUnsupported(const Work& w)
{
    for (int i = 0; i < w.size(); ++i) {
        if (w.kind(i) == TokenKind::Operator) {
            if (w.text(i) == u"@")
                unsupported(QStringLiteral("@ (database link)"));
            if (w.text(i) == u":=")
                unsupported(QStringLiteral(":="));
            continue;
        }
        if (w.kind(i) != TokenKind::Identifier || w.isPunct(i - 1, u'.') || w.isPunct(i + 1, u'.'))
            continue;
        const QString& u = w.up(i);
        if (u == u"CONNECT" && w.is(i + 1, u"BY"))
            unsupported(QStringLiteral("CONNECT BY"));
        if (u == u"START" && w.is(i + 1, u"WITH"))
            unsupported(QStringLiteral("START WITH"));
        if ((u == u"PIVOT" || u == u"UNPIVOT") && w.isPunct(i + 1, u'('))
            unsupported(u);
        if (u == u"KEEP" && w.isPunct(i + 1, u'('))
            unsupported(QStringLiteral("KEEP (DENSE_RANK ...)"));
        if (anyOf(u, {u"PRIOR", u"MERGE", u"RETURNING", u"DECLARE"}))
            unsupported(u);
    }
}

// Oracle's row lock has nothing to do on a connection of its own.
void dropForUpdate(Work& w)
{
    for (int i = 0; i + 1 < w.size(); ++i)
        if (w.depth(i) == 0 && w.is(i, u"FOR") && w.is(i + 1, u"UPDATE")) {
            w.blankSpaceBefore(i);
            w.blank(i, w.size() - 1, true);
            return;
        }
}

void emitCall(Work& w, int first, int last, const QString& routine)
{
    w.blank(first, last);
    if (w.isPunct(last + 1, u'(')) {
        w.replace(first, QStringLiteral("ora_call('") + routine + u'\'');
        w.replace(last + 1, w.isPunct(last + 2, u')') ? QString() : QStringLiteral(", "));
    } else {
        w.replace(first, QStringLiteral("ora_call('") + routine + QStringLiteral("')"));
    }
}

// A name on its own: a pseudo-column, a keyword to rewrite, or a name
// SQLite must see quoted.
void translateWord(Work& w, int i, Mode mode)
{
    const QString& u = w.up(i);
    if (w.isPunct(i + 1, u'(')) {
        return;
    } else if (needsQuotes(w, i)) {
        w.replace(i, sqliteName(w, i));
    } else if (u == u"SYSDATE") {
        w.replace(i, QStringLiteral("ora_sysdate()"));
    } else if (u == u"USER") {
        w.replace(i, QStringLiteral("ora_user()"));
    } else if (u == u"UID") {
        w.replace(i, QStringLiteral("ora_uid()"));
    } else if (u == u"MINUS") {
        w.replace(i, QStringLiteral("EXCEPT"));
    } else if (u == u"DELETE" && mode == Mode::Dml && !w.is(i + 1, u"FROM")) {
        w.append(i, QStringLiteral(" FROM"));
    } else if (u == u"DATE" && i + 1 < w.size() && w.kind(i + 1) == TokenKind::String) {
        // The ANSI date literal is always year-month-day.
        w.replace(i, QStringLiteral("TO_DATE("));
        w.append(i + 1, QStringLiteral(", 'YYYY-MM-DD')"));
        w.blankSpaceBefore(i + 1);
    }
}

// TABLE(pkg.fn(...)) over a table function: the function answers its rows
// as one JSON array of arrays, unfolded here into a subquery whose columns
// bear the function's names. The call inside is translated as any other.
void unfoldTableFunction(Work& w, int i)
{
    const int first = i + 2;
    if (!w.isName(first))
        return;
    const int last = w.chainEnd(first);
    QStringList parts;
    for (int p = first; p <= last; p += 2)
        parts.push_back(w.nameOf(p));
    const QStringList columns =
        w.catalog.tableColumns && parts.size() == 3 ? w.catalog.tableColumns(parts.join(u'.')) : QStringList();
    if (columns.isEmpty())
        unsupported(QStringLiteral("TABLE(") + parts.join(u'.') + QStringLiteral("): não é uma função de tabela"));
    QStringList items;
    for (int c = 0; c < columns.size(); ++c)
        items << QStringLiteral("json_extract(value, '$[%1]') AS ").arg(c) + quoteName(columns[c]);
    w.replace(i, QStringLiteral("(SELECT ") + items.join(QStringLiteral(", ")) + QStringLiteral(" FROM json_each"));
    w.append(w.match(i + 1), QStringLiteral(")"));
}

// Names, binds and the pseudo-columns, token by token.
void translateNames(Work& w, Mode mode, QStringList& binds)
{
    const auto& cat = w.catalog;
    const auto isPackage = [&](const QString& q) { return cat.isPackage && cat.isPackage(q); };
    const auto isProcedure = [&](const QString& q) { return cat.isProcedure && cat.isProcedure(q); };
    for (int i = 0; i < w.size(); ++i) {
        const TokenKind k = w.kind(i);
        if (k == TokenKind::Bind) {
            // SQLite's named parameters are case-sensitive, Oracle's are not.
            const QString name = w.text(i).mid(1).toString().toUpper();
            w.replace(i, u':' + name);
            binds.push_back(name);
            continue;
        }
        if (k == TokenKind::String) {
            if (w.text(i).size() == 2)  // Oracle has no empty text: '' is NULL
                w.replace(i, QStringLiteral("NULL"));
            continue;
        }
        if ((k != TokenKind::Identifier && k != TokenKind::QuotedName) || w.isPunct(i - 1, u'.'))
            continue;
        const int last = w.chainEnd(i);
        // Only what a schema holds is reached over a link.
        if (!w.linkOf(last).isEmpty() && (last == i || !isSchema(w.nameOf(i))))
            unsupported(QStringLiteral("@") + w.linkOf(last) + QStringLiteral(" (link de banco de dados) depois de ")
                        + w.text(i).toString() + QStringLiteral(": só tabelas, sequências e rotinas de um esquema"));
        if (last == i) {
            if (k == TokenKind::Identifier && w.up(i) == u"TABLE" && w.isPunct(i + 1, u'('))
                unfoldTableFunction(w, i);
            else if (k == TokenKind::Identifier)
                translateWord(w, i, mode);
            continue;
        }
        QStringList parts;
        for (int p = i; p <= last; p += 2)
            parts.push_back(w.nameOf(p));
        const bool call = w.isPunct(last + 1, u'(');
        const auto size = parts.size();
        // A quoted part keeps its case in Oracle: "zelva_fin" is no schema
        // of ours, "ZELVA_FIN" is.
        const bool schema = isSchema(parts[0]) && (k == TokenKind::Identifier || parts[0] == parts[0].toUpper());
        // The link the name reaches, written "@LINK" where the engine's
        // routines take the name as text.
        const QString& link = w.linkFor(last);
        const QString overLink = link.isEmpty() ? QString() : u'@' + link;
        if (size > 1 && size <= 3 && (parts.back() == u"NEXTVAL" || parts.back() == u"CURRVAL")) {
            const QString fn = parts.back() == u"NEXTVAL" ? QStringLiteral("ora_nextval('") : QStringLiteral("ora_currval('");
            parts.removeLast();
            w.blank(i, last);
            w.replace(i, fn + parts.join(u'.') + overLink + QStringLiteral("')"));
            i = last;
            continue;
        }
        if (size == 3) {
            const QString owner = parts[0] + u'.' + parts[1];
            if (isPackage(owner) || (call && schema)) {
                emitCall(w, i, last, owner + u'.' + parts[2] + overLink);
            } else if (schema) {
                // schema.table.column: through the alias the table gets.
                w.blank(i, last);
                w.replace(i, aliasFor(parts[1]) + u'.' + sqliteName(w, last));
            }
            i = last;
            continue;
        }
        if (size == 2) {
            const QString qualified = parts[0] + u'.' + parts[1];
            // schema.name( is a table only where a column list follows it.
            if (isProcedure(qualified) || (call && mode == Mode::Dml && schema && !w.is(i - 1, u"INTO"))) {
                emitCall(w, i, last, qualified + overLink);
            } else if (schema) {
                w.blank(i, last);
                // DUAL is one table whatever schema names it.
                if (parts[1] == u"DUAL" || (parts[0] == u"SYS" && parts[1] == u"ALL_TAB_COLUMNS")) {
                    w.replace(i, parts[1]);
                } else if (w.isPunct(last + 1, u'.')) {  // schema.table.*
                    w.replace(i, aliasFor(parts[1]));
                } else {
                    // Over a link, the table of the database attached
                    // under the link's name.
                    QString ref = (link.isEmpty() ? QString() : quoteName(link) + u'.')
                                  + quoteName(w.kind(last) == TokenKind::QuotedName ? qualified
                                                                                    : tableNameFor(parts[0], parts[1]));
                    if (mode == Mode::Dml && endsTableRef(w, last + 1)) {
                        const bool target = w.is(i - 1, u"INTO") || w.is(i - 1, u"UPDATE") || w.is(i - 1, u"DELETE")
                                            || (w.is(i - 1, u"FROM") && w.is(i - 2, u"DELETE"));
                        ref += (target ? QStringLiteral(" AS ") : QStringLiteral(" ")) + aliasFor(parts[1]);
                    }
                    w.replace(i, ref);
                }
            } else {
                for (int p = i; p <= last; p += 2)
                    if (needsQuotes(w, p))
                        w.replace(p, sqliteName(w, p));
            }
            i = last;
            continue;
        }
        i = last;
    }
    // Each name once, where it first stands: a list of a thousand keys is
    // one pass through a hash, not a look among all the names before each.
    binds.removeDuplicates();
}

// Oracle writes the alias of an INSERT, UPDATE or DELETE target bare
// ("UPDATE t x SET"); SQLite wants it after AS there.
void aliasTargets(Work& w)
{
    for (int i = 0; i + 1 < w.size(); ++i) {
        const bool target = w.is(i, u"UPDATE") || w.is(i, u"DELETE") || (w.is(i, u"INTO") && w.is(i - 1, u"INSERT"))
                            || (w.is(i, u"FROM") && w.is(i - 1, u"DELETE"));
        if (!target || !w.isName(i + 1) || w.isPunct(i - 1, u'.') || w.isBlanked(i))
            continue;
        const int alias = w.chainEnd(i + 1) + 1;
        if (!endsTableRef(w, alias) && !w.is(alias, u"AS") && !w.is(alias, u"FROM"))
            w.prepend(alias, QStringLiteral("AS "));
    }
}

// Oracle lets an UPDATE name its columns through the alias ("SET x.a = 1");
// SQLite takes only the bare column there.
void bareSetColumns(Work& w)
{
    for (int i = 0; i < w.size(); ++i) {
        if (!w.is(i, u"SET") || w.isBlanked(i))
            continue;
        const int depth = w.depth(i);
        bool target = true;
        for (int j = i + 1; j < w.size() && w.depth(j) >= depth; ++j) {
            if (w.depth(j) > depth)
                continue;
            if (w.is(j, u"WHERE"))
                break;
            if (w.isPunct(j, u',')) {
                target = true;
                continue;
            }
            if (target && w.kind(j) == TokenKind::Identifier) {
                const int last = w.chainEnd(j);
                if (last > j && w.isPunct(last + 1, u'=')) {
                    const bool merged = w.isBlanked(last);
                    w.blank(j, last - 1);
                    if (merged)
                        w.replace(last, sqliteName(w, last));
                }
                j = last;
            }
            target = false;
        }
    }
}

// What no rewrite consumed has no SQLite meaning that would be Oracle's.
void rejectLeftovers(const Work& w)
{
    for (int i = 0; i < w.size(); ++i) {
        if (w.isReplaced(i))
            continue;
        if (w.kind(i) == TokenKind::Identifier && w.up(i) == u"ROWNUM" && !w.isPunct(i - 1, u'.'))
            unsupported(QStringLiteral("ROWNUM (só na lista do SELECT ou como limite no WHERE: ROWNUM <= n, "
                                        "ROWNUM < n, ROWNUM = 1)"));
        if (w.isOp(i, u"(+)"))
            unsupported(QStringLiteral("(+) (junção externa que não se escreve como LEFT JOIN)"));
    }
}

void blankTerminator(Work& w)
{
    const int last = lastToken(w);
    if (last + 1 < w.size()) {
        w.blankSpaceBefore(last + 1);
        w.blank(last + 1, w.size() - 1, true);
    }
}

// The INSTEAD OF triggers an INSERT, UPDATE or DELETE of a view runs: the
// rows they run for are the rows the statement writes.
QStringList insteadTriggersWritten(const Work& w, const Catalog& catalog)
{
    if (!catalog.insteadTriggers)
        return {};
    int target = -1;
    if (w.is(0, u"INSERT") && w.is(1, u"INTO"))
        target = 2;
    else if (w.is(0, u"UPDATE"))
        target = 1;
    else if (w.is(0, u"DELETE"))
        target = w.is(1, u"FROM") ? 2 : 1;
    if (target < 0 || !w.isName(target))
        return {};
    const detail::TableRef t = detail::tableAt(w, target);
    return t.sqliteName.isEmpty() ? QStringList() : catalog.insteadTriggers(t.sqliteName, w.up(0));
}

// Names the result columns as Oracle does unless the caller reads them by
// position only (the arguments of a call in a block). A stepped statement
// is a query the session reads row by row (not a view's, nor an INSERT's).
// The links a statement reaches: its own, and the one it runs over.
QStringList linksOf(const Work& w)
{
    QStringList links = w.linksUsed();
    if (!w.catalog.link.isEmpty() && !links.contains(w.catalog.link))
        links << w.catalog.link;
    return links;
}

void addLinks(Translation& t, const QStringList& links)
{
    for (const QString& link : links)
        if (!t.links.contains(link))
            t.links << link;
}

Translation translateDml(QStringView text, const Catalog& catalog, bool oracleNames = true, bool stepped = false)
{
    Work w(text, catalog);
    Translation t;
    if (w.size() == 0)
        throw EDatabaseError(QStringLiteral("Comando SQL vazio"));
    blankTerminator(w);
    rejectUnsupported(w);
    dropForUpdate(w);
    aliasTargets(w);
    translateNames(w, Mode::Dml, t.parameterNames);
    bareSetColumns(w);
    detail::rewriteRemovals(w);
    // Before ||: a concatenation of sums calls ora_concat on the sums' calls.
    detail::rewriteArithmetic(w);
    // Before the rewrites that move text: the casts they carry are calls.
    detail::rewriteNumberCasts(w);
    detail::rewriteConcat(w);
    detail::rewriteDateToChar(w);
    // After the rewrites above: it moves the trim character's text as it stands.
    detail::rewriteTrim(w);
    detail::rewriteListagg(w);
    if (oracleNames)
        detail::nameColumns(w);
    detail::rewriteSelects(w, stepped ? &t.rowNumbers : nullptr);
    const bool query = w.is(0, u"SELECT") || w.is(0, u"WITH") || w.isPunct(0, u'(');
    // After the rewrites above: a fold moves each key's text as it stands.
    if (query) {
        detail::skipNullKeyLookups(w);
        detail::foldKeyLookups(w);
    }
    // After the rewrites that move text: each search goes into its call as
    // they left it.
    detail::rewriteDecode(w);
    // Last: its call holds each value as the rewrites above left it.
    detail::boundNumberColumns(w);
    rejectLeftovers(w);
    t.insteadTriggers = insteadTriggersWritten(w, catalog);
    t.kind = Translation::Kind::Sql;
    t.sql = w.output();
    t.links = linksOf(w);
    t.columnHints = detail::describeColumns(w);
    t.writesAsItReads = query && (t.sql.contains(QLatin1String("ora_nextval(")) || t.sql.contains(QLatin1String("ora_call(")));
    t.readsOnly = query && !t.writesAsItReads;
    return t;
}

QStringView sourceOf(const Work& w, int first, int last)
{
    return w.source().mid(w.begin(first), w.end(last) - w.begin(first));
}

qint64 signedNumber(const Work& w, int& i, const QString& clause)
{
    bool negative = false;
    if (w.isPunct(i, u'-') || w.isPunct(i, u'+')) {
        negative = w.isPunct(i, u'-');
        ++i;
    }
    bool ok = false;
    const qint64 v = i < w.size() && w.kind(i) == TokenKind::Number ? w.text(i).toLongLong(&ok) : 0;
    if (!ok)
        throw EDatabaseError(QStringLiteral("Número inteiro esperado em ") + clause);
    return negative ? -v : v;
}

QString qualifiedName(const Work& w, int first, int last)
{
    QStringList parts;
    for (int p = first; p <= last; p += 2)
        parts.push_back(w.nameOf(p));
    return parts.join(u'.');
}

// The SQLite name of a table, view or index named in DDL.
QString objectName(const Work& w, int first, int last)
{
    if (last == first + 2)
        return quoteName(tableNameFor(w.nameOf(first), w.nameOf(last)));
    return sqliteName(w, first);
}

int expectName(const Work& w, int i, const QString& what)
{
    if (!w.has(i))
        incomplete(QStringLiteral("o nome depois de ") + what);
    if (!w.isName(i))
        throw EDatabaseError(QStringLiteral("Nome esperado em ") + what);
    return w.chainEnd(i);
}

// A password or a user name as written: quotes keep it exact.
QString plainName(const Work& w, int i)
{
    return w.nameOf(i);
}

QString passwordAt(const Work& w, int i)
{
    if (!w.has(i))
        incomplete(QStringLiteral("a senha depois de IDENTIFIED BY"));
    if (!w.isName(i) && !(i < w.size() && w.kind(i) == TokenKind::Number))
        throw EDatabaseError(QStringLiteral("Senha esperada após IDENTIFIED BY"));
    if (w.kind(i) == TokenKind::QuotedName)
        return w.nameOf(i);
    return w.text(i).toString();
}

// "IDENTIFIED BY password" from the IDENTIFIED at 'at': the password. What
// follows IDENTIFIED may be the password itself, so no message repeats it.
QString identifiedBy(const Work& w, int at)
{
    if (!w.has(at + 1))
        incomplete(QStringLiteral("BY e a senha depois de IDENTIFIED"));
    if (w.is(at + 1, u"EXTERNALLY") || w.is(at + 1, u"GLOBALLY"))
        unsupported(QStringLiteral("IDENTIFIED ") + w.up(at + 1));
    if (!w.is(at + 1, u"BY"))
        unsupported(QStringLiteral("IDENTIFIED sem BY (só IDENTIFIED BY senha)"));
    return passwordAt(w, at + 2);
}

// Tablespace, storage, logging after the closing parenthesis: nothing of it
// applies to one file.
void dropStorageClauses(Work& w, int close)
{
    if (close + 1 < w.size()) {
        w.blankSpaceBefore(close + 1);
        w.blank(close + 1, w.size() - 1, true);
    }
}

// SQLite keeps text of any width in a column: the column of CHAR(n) or
// VARCHAR2(n) at item gets a check that refuses longer text with Oracle's
// ORA-12899, naming the column. The owner is empty when the DDL names none
// (the session's user then).
void addWidthCheck(Work& w, int item, const QString& owner, const QString& table)
{
    if (!w.isName(item) || w.kind(item + 1) != TokenKind::Identifier
        || !anyOf(w.up(item + 1), {u"CHAR", u"NCHAR", u"VARCHAR", u"VARCHAR2", u"NVARCHAR2"}))
        return;
    int typeEnd = item + 1;
    QString width = QStringLiteral("1");  // CHAR alone is CHAR(1)
    if (w.isPunct(item + 2, u'(') && w.kind(item + 3) == TokenKind::Number) {
        typeEnd = w.match(item + 2);
        width = w.text(item + 3).toString();
    } else if (!w.is(item + 1, u"CHAR") && !w.is(item + 1, u"NCHAR")) {
        return;
    }
    w.append(typeEnd, QStringLiteral(" CHECK (ora_width(") + w.text(item).toString() + QStringLiteral(", ") + width
                          + columnNaming(owner, table, w.nameOf(item)) + QStringLiteral("))"));
}

bool holds(const Work& w, std::pair<int, int> item, QStringView first, QStringView second)
{
    for (int i = item.first; i < item.second; ++i) {
        if (w.isPunct(i, u'('))
            i = w.match(i);
        else if (w.is(i, first) && w.is(i + 1, second))
            return true;
    }
    return false;
}

// Oracle's primary key columns take no NULL; SQLite's take it unless told,
// so a key column the DDL leaves without NOT NULL is given it.
void requireKeyColumns(Work& w, int open)
{
    const auto items = parenItems(w, open);
    QStringList keys;
    for (const auto& item : items) {
        int at = item.first;
        if (w.is(at, u"CONSTRAINT"))
            at += 2;
        if (w.is(at, u"PRIMARY") && w.is(at + 1, u"KEY") && w.isPunct(at + 2, u'(')) {
            for (int k = at + 3; k < w.match(at + 2); ++k)
                if (w.isName(k))
                    keys << w.nameOf(k);
        } else if (w.isName(item.first) && holds(w, item, u"PRIMARY", u"KEY")) {
            keys << w.nameOf(item.first);
        }
    }
    for (const auto& item : items) {
        if (!w.isName(item.first) || !keys.contains(w.nameOf(item.first)) || holds(w, item, u"NOT", u"NULL"))
            continue;
        int typeEnd = item.first;
        if (w.kind(item.first + 1) == TokenKind::Identifier && !w.is(item.first + 1, u"PRIMARY")
            && !w.is(item.first + 1, u"CONSTRAINT")) {
            typeEnd = item.first + 1;
            if (w.isPunct(typeEnd + 1, u'('))
                typeEnd = w.match(typeEnd + 1);
        }
        w.append(typeEnd, QStringLiteral(" NOT NULL"));
    }
}

Translation translateCreateTable(Work& w, int tableAt)
{
    Translation t;
    QStringList binds;
    const int nameEnd = expectName(w, tableAt, QStringLiteral("CREATE TABLE"));
    const int open = nameEnd + 1;
    if (!w.isPunct(open, u'('))
        unsupported(QStringLiteral("CREATE TABLE sem lista de colunas (AS SELECT)"));
    const int close = w.match(open);
    const bool qualified = nameEnd == tableAt + 2;
    const QString owner = qualified ? w.nameOf(tableAt) : QString();
    const QString table = w.nameOf(nameEnd);
    for (const auto& item : parenItems(w, open))
        addWidthCheck(w, item.first, owner, table);
    requireKeyColumns(w, open);
    translateNames(w, Mode::Ddl, binds);
    for (int i = open + 1; i < close; ++i) {
        if (w.kind(i) != TokenKind::Identifier && !w.isPunct(i, u'*'))
            continue;
        const QString& u = w.up(i);
        if (u == u"DEFAULT" && i + 1 < close && w.kind(i + 1) == TokenKind::Identifier && !w.is(i + 1, u"NULL")) {
            // SQLite takes an expression as default only in parentheses.
            int end = w.chainEnd(i + 1);
            if (w.isPunct(end + 1, u'('))
                end = w.match(end + 1);
            w.prepend(i + 1, QStringLiteral("("));
            w.append(end, QStringLiteral(")"));
            i = end;
        } else if (anyOf(u, {u"ENABLE", u"VALIDATE", u"NOVALIDATE", u"RELY", u"NORELY"})) {
            w.blankSpaceBefore(i);
            w.blank(i, i);
        } else if (u == u"DISABLE") {
            unsupported(QStringLiteral("DISABLE (restrição desativada)"));
        } else if (u == u"USING" && w.is(i + 1, u"INDEX")) {
            // Storage of the constraint's index: up to the next item.
            int j = i + 2;
            while (j < close && !w.isPunct(j, u',') && !(w.isPunct(j, u')') && w.depth(j) < w.depth(i))) {
                if (w.isPunct(j, u'('))
                    j = w.match(j);
                ++j;
            }
            w.blankSpaceBefore(i);
            w.blank(i, j - 1, true);
            i = j - 1;
        } else if ((u == u"BYTE" || u == u"CHAR") && w.kind(i - 1) == TokenKind::Number && w.isPunct(i + 1, u')')) {
            w.blankSpaceBefore(i);
            w.blank(i, i);
        } else if (w.isPunct(i, u'*') && w.isPunct(i - 1, u'(') && w.kind(i - 2) == TokenKind::Identifier) {
            w.replace(i, QStringLiteral("38"));  // NUMBER(*,s): Oracle's full precision
        }
    }
    dropStorageClauses(w, close);
    t.kind = Translation::Kind::Sql;
    t.sql = w.output();
    t.changesCatalog = true;
    return t;
}

Translation translateCreateIndex(Work& w, int indexAt)
{
    Translation t;
    QStringList binds;
    if (w.is(indexAt - 1, u"BITMAP")) {
        w.blank(indexAt - 1, indexAt - 1);
        w.blankSpaceBefore(indexAt - 1);
    }
    const int nameEnd = expectName(w, indexAt + 1, QStringLiteral("CREATE INDEX"));
    if (!w.is(nameEnd + 1, u"ON"))
        throw EDatabaseError(QStringLiteral("ON esperado em CREATE INDEX"));
    const int tableEnd = expectName(w, nameEnd + 2, QStringLiteral("CREATE INDEX"));
    if (!w.isPunct(tableEnd + 1, u'('))
        throw EDatabaseError(QStringLiteral("Lista de colunas esperada em CREATE INDEX"));
    const int close = w.match(tableEnd + 1);
    translateNames(w, Mode::Ddl, binds);
    dropStorageClauses(w, close);
    t.kind = Translation::Kind::Sql;
    t.sql = w.output();
    return t;
}

Translation translateCreateView(Work& w, int viewAt, bool orReplace, const Catalog& catalog)
{
    const int nameEnd = expectName(w, viewAt + 1, QStringLiteral("CREATE VIEW"));
    const QString name = objectName(w, viewAt + 1, nameEnd);
    int as = nameEnd + 1;
    QString columns;
    if (w.isPunct(as, u'(')) {
        columns = u' ' + sourceOf(w, as, w.match(as)).toString();
        as = w.match(as) + 1;
    }
    if (!w.is(as, u"AS"))
        throw EDatabaseError(QStringLiteral("AS esperado em CREATE VIEW"));
    int last = lastToken(w);
    // SQLite's views are read-only anyway; the check option has nothing to check.
    for (int i = as + 1; i <= last; ++i)
        if (w.depth(i) == 0 && w.is(i, u"WITH") && (w.is(i + 1, u"READ") || w.is(i + 1, u"CHECK"))) {
            last = i - 1;
            break;
        }
    if (last <= as)
        throw EDatabaseError(QStringLiteral("Consulta esperada em CREATE VIEW"));
    Translation t = translateDml(sourceOf(w, as + 1, last), catalog);
    if (orReplace) {
        t.replaces = QStringLiteral("DROP VIEW IF EXISTS ") + name;
        t.changesCatalog = true;  // the triggers of the view replaced go with it
    }
    t.sql = QStringLiteral("CREATE VIEW ") + name + columns + QStringLiteral(" AS ") + t.sql;
    t.columnHints.clear();
    return t;
}

// SQLite takes no alias on the table an INSERT, UPDATE or DELETE of a
// trigger's body writes: the target is named by its SQLite name, and so are
// the references to it through its alias or its qualified name.
void unaliasTriggerTarget(Work& w, int a, int b)
{
    int t = a + 1;
    if (w.is(a, u"DELETE") && w.is(t, u"FROM")) {
        // DELETE alone: the translation writes its FROM back.
        w.blankSpaceBefore(t);
        w.blank(t, t);
        ++t;
    } else if (w.is(a, u"INSERT"))
        ++t;  // INTO
    const int tEnd = w.chainEnd(t);
    if (tEnd != t + 2)
        return;
    const QString schema = w.nameOf(t);
    const QString table = w.nameOf(tEnd);
    const QString quoted = quoteName(tableNameFor(schema, table));
    QString alias = table;
    const int after = tEnd + 1;
    if (w.kind(after) == TokenKind::Identifier && !anyOf(w.up(after), {u"SET", u"WHERE", u"VALUES", u"SELECT"})) {
        alias = w.nameOf(after);
        w.blankSpaceBefore(after);
        w.blank(after, after);
    }
    w.blank(t, tEnd);
    w.replace(t, quoted);
    int setDepth = -1;  // inside the SET list of an UPDATE, at this depth
    for (int k = a; k < b; ++k) {
        if (w.is(k, u"SET") && setDepth < 0)
            setDepth = w.depth(k);
        else if (w.is(k, u"WHERE") && w.depth(k) == setDepth)
            setDepth = -2;
        if ((k >= t && k <= after) || !w.isName(k) || w.isPunct(k - 1, u'.'))
            continue;
        const int end = w.chainEnd(k);
        const bool assigned = setDepth >= 0 && w.depth(k) == setDepth && w.isPunct(end + 1, u'=')
                              && (w.is(k - 1, u"SET") || w.isPunct(k - 1, u','));
        if (assigned && end > k) {
            w.blank(k, end - 1);  // the column alone
        } else if (end == k + 2 && w.nameOf(k) == alias) {
            w.replace(k, quoted);
        } else if (end == k + 4 && w.nameOf(k) == schema && w.nameOf(k + 2) == table) {
            w.blank(k, k + 2);
            w.replace(k, quoted);
        }
        k = end;
    }
}

// :NEW and :OLD of a trigger's statement, tokens a..b-1, as SQLite's NEW
// and OLD.
void triggerRows(Work& w, int a, int b, const QString& event)
{
    for (int k = a; k < b; ++k) {
        if (w.kind(k) != TokenKind::Bind || !w.isPunct(k + 1, u'.'))
            continue;
        const QString row = w.text(k).mid(1).toString().toUpper();
        if ((row == u"OLD" && event == u"INSERT") || (row == u"NEW" && event == u"DELETE"))
            throw EDatabaseError(u':' + row + QStringLiteral(" num gatilho de ") + event);
        if (row == u"NEW" || row == u"OLD")
            w.replace(k, row);
    }
}

// "IF condition THEN RAISE_APPLICATION_ERROR(-20nnn, 'text'); END IF;" of a
// trigger's body, from token a, whose first ';' is at b: a statement that
// ends the firing one with "ORA-20nnn: text" when the condition holds.
// Returns it and moves b past the END IF's ';'.
QString triggerRefusal(Work& w, int a, int& b, int last, const QString& event, const Catalog& catalog)
{
    const QString form = QStringLiteral("IF condição THEN RAISE_APPLICATION_ERROR(-20nnn, 'texto'); END IF;");
    int then = a + 1;
    while (then < b && !(w.is(then, u"THEN") && w.depth(then) == w.depth(a)))
        ++then;
    int i = then + 1;
    const bool call = then > a + 1 && then < b && w.is(i, u"RAISE_APPLICATION_ERROR") && w.isPunct(i + 1, u'(')
                      && w.isOp(i + 2, u"-") && w.kind(i + 3) == TokenKind::Number && w.isPunct(i + 4, u',')
                      && w.kind(i + 5) == TokenKind::String && w.isPunct(i + 6, u')') && i + 7 == b;
    const int code = call ? w.text(i + 3).toInt() : 0;
    if (!call || code < 20000 || code > 20999 || !w.is(b + 1, u"END") || !w.is(b + 2, u"IF")
        || !w.isPunct(b + 3, u';') || b + 3 >= last)
        unsupported(QStringLiteral("IF no corpo de um gatilho fora da forma ") + form);
    triggerRows(w, a + 1, then, event);
    const Translation condition
        = translateDml(QStringLiteral("SELECT 1 FROM DUAL WHERE ") + w.textOf(a + 1, then - 1), catalog, false);
    if (!condition.parameterNames.isEmpty())
        throw EDatabaseError(QStringLiteral("Parâmetro :") + condition.parameterNames.first()
                             + QStringLiteral(" no corpo de um gatilho"));
    const QString literal = w.text(i + 5).toString();
    const QString message = QStringLiteral("ORA-") + QString::number(code) + QStringLiteral(": ")
                            + literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    b += 3;
    return QStringLiteral("SELECT RAISE(ABORT, '") + QString(message).replace(u'\'', QStringLiteral("''"))
           + QStringLiteral("') FROM (") + condition.sql + u')';
}

// A row trigger of one event whose body is DML, the form the schema's
// triggers take to keep a table's summary columns in step with the rows
// that make them up, or a refusal (see triggerRefusal), the form of those
// that keep a session to its own rows, or the writes of a view carried to
// the table under it (INSTEAD OF). :NEW and :OLD become SQLite's NEW
// and OLD. The body runs with the rights of the session whose statement
// fired it: SQLite has no definer's rights, so the schema grants what its
// triggers write.
Translation translateCreateTrigger(Work& w, int triggerAt, bool orReplace, const Catalog& catalog)
{
    const QString what = QStringLiteral("CREATE TRIGGER");
    const int nameEnd = expectName(w, triggerAt + 1, what);
    const QString name = objectName(w, triggerAt + 1, nameEnd);
    int i = nameEnd + 1;
    // INSTEAD OF makes a view written through as the tables under it.
    const bool instead = w.is(i, u"INSTEAD") && w.is(i + 1, u"OF");
    if (!instead && !w.is(i, u"BEFORE") && !w.is(i, u"AFTER"))
        unsupported(QStringLiteral("CREATE TRIGGER sem BEFORE, AFTER ou INSTEAD OF (gatilho de sistema)"));
    const QString timing = instead ? QStringLiteral("INSTEAD OF") : w.up(i);
    i += instead ? 2 : 1;
    QString event = w.up(i);
    if (!anyOf(event, {u"INSERT", u"UPDATE", u"DELETE"}))
        throw EDatabaseError(QStringLiteral("INSERT, UPDATE ou DELETE esperado em CREATE TRIGGER"));
    ++i;
    if (event == u"UPDATE" && w.is(i, u"OF")) {
        QStringList columns;
        for (++i; w.isName(i); i += 2) {
            columns << sqliteName(w, i);
            if (!w.isPunct(i + 1, u','))
                break;
        }
        if (columns.isEmpty())
            throw EDatabaseError(QStringLiteral("Coluna esperada depois de UPDATE OF em CREATE TRIGGER"));
        event += QStringLiteral(" OF ") + columns.join(QStringLiteral(", "));
        ++i;
    }
    if (w.is(i, u"OR"))
        unsupported(QStringLiteral("CREATE TRIGGER de mais de um evento (um gatilho para cada evento)"));
    if (!w.is(i, u"ON"))
        throw EDatabaseError(QStringLiteral("ON esperado em CREATE TRIGGER"));
    const int tableEnd = expectName(w, i + 1, what);
    const QString table = objectName(w, i + 1, tableEnd);
    i = tableEnd + 1;
    if (!(w.is(i, u"FOR") && w.is(i + 1, u"EACH") && w.is(i + 2, u"ROW")))
        unsupported(QStringLiteral("CREATE TRIGGER sem FOR EACH ROW (gatilho de comando)"));
    i += 3;
    if (!w.is(i, u"BEGIN"))
        unsupported(QStringLiteral("CREATE TRIGGER com ") + w.text(i).toString().toUpper()
                    + QStringLiteral(" (o corpo começa em BEGIN)"));
    const int last = lastToken(w);
    if (!w.is(last, u"END") || !w.isPunct(last + 1, u';'))
        throw EDatabaseError(QStringLiteral("Gatilho sem \"END;\" final"));
    QStringList body;
    for (int a = i + 1; a < last;) {
        int b = a;
        while (b < last && !(w.isPunct(b, u';') && w.depth(b) == 0))
            ++b;
        if (b == a || b == last)
            throw EDatabaseError(QStringLiteral("';' esperado antes de END no gatilho"));
        if (w.is(a, u"IF")) {
            body << triggerRefusal(w, a, b, last, event, catalog);
            a = b + 1;
            continue;
        }
        if (!anyOf(w.up(a), {u"INSERT", u"UPDATE", u"DELETE"}))
            unsupported(w.text(a).toString().toUpper()
                        + QStringLiteral(" no corpo de um gatilho (só INSERT, UPDATE, DELETE e IF ... THEN "
                                         "RAISE_APPLICATION_ERROR)"));
        unaliasTriggerTarget(w, a, b);
        triggerRows(w, a, b, event);
        const Translation statement = translateDml(w.textOf(a, b - 1), catalog, false);
        if (!statement.parameterNames.isEmpty())
            throw EDatabaseError(QStringLiteral("Parâmetro :") + statement.parameterNames.first()
                                 + QStringLiteral(" no corpo de um gatilho"));
        body << statement.sql;
        a = b + 1;
    }
    if (body.isEmpty())
        throw EDatabaseError(QStringLiteral("Gatilho sem comandos"));
    Translation t;
    t.kind = Translation::Kind::Sql;
    t.ownerOnly = true;
    t.changesCatalog = instead;
    if (orReplace)
        t.replaces = QStringLiteral("DROP TRIGGER IF EXISTS ") + name;
    t.sql = QStringLiteral("CREATE TRIGGER ") + name + u' ' + timing + u' ' + event + QStringLiteral(" ON ") + table
            + QStringLiteral(" FOR EACH ROW BEGIN ") + body.join(QStringLiteral("; ")) + QStringLiteral("; END");
    return t;
}

Translation translateCreateSequence(Work& w, int nameAt)
{
    Translation t;
    t.kind = Translation::Kind::CreateSequence;
    const int nameEnd = expectName(w, nameAt, QStringLiteral("CREATE SEQUENCE"));
    t.name = qualifiedName(w, nameAt, nameEnd);
    const int last = lastToken(w);
    for (int i = nameEnd + 1; i <= last; ++i) {
        const QString& u = w.up(i);
        if (u == u"START" && w.is(i + 1, u"WITH")) {
            i += 2;
            t.start = signedNumber(w, i, QStringLiteral("START WITH"));
        } else if (u == u"INCREMENT" && w.is(i + 1, u"BY")) {
            i += 2;
            t.increment = signedNumber(w, i, QStringLiteral("INCREMENT BY"));
            if (t.increment == 0)
                throw EDatabaseError(QStringLiteral("INCREMENT BY não pode ser zero"));
        } else if (anyOf(u, {u"MINVALUE", u"MAXVALUE", u"CACHE"})) {
            ++i;
            (void)signedNumber(w, i, u);
        } else if (!anyOf(u, {u"NOMINVALUE", u"NOMAXVALUE", u"NOCACHE", u"NOCYCLE", u"ORDER", u"NOORDER"})) {
            unsupported(QStringLiteral("CREATE SEQUENCE ... ") + w.text(i).toString());
        }
    }
    return t;
}

Translation translateCreate(Work& w, const Catalog& catalog)
{
    int i = 1;
    bool orReplace = false;
    if (w.is(i, u"OR") && w.is(i + 1, u"REPLACE")) {
        orReplace = true;
        i += 2;
    }
    if (w.is(i, u"FORCE") || (w.is(i, u"NO") && w.is(i + 1, u"FORCE")))
        i += w.is(i, u"NO") ? 2 : 1;
    if (w.kind(i) != TokenKind::Identifier) {
        QStringList written;
        for (int k = 0; k < i; ++k)
            written.push_back(w.up(k));
        incomplete(QStringLiteral("o que criar depois de ") + written.join(u' '));
    }
    const QString& what = w.up(i);
    if (what == u"TABLE" && !orReplace)
        return translateCreateTable(w, i + 1);
    if (what == u"INDEX" && !orReplace)
        return translateCreateIndex(w, i);
    if ((what == u"UNIQUE" || what == u"BITMAP") && w.is(i + 1, u"INDEX") && !orReplace)
        return translateCreateIndex(w, i + 1);
    if (what == u"VIEW")
        return translateCreateView(w, i, orReplace, catalog);
    if (what == u"SEQUENCE" && !orReplace)
        return translateCreateSequence(w, i + 1);
    if (what == u"TRIGGER")
        return translateCreateTrigger(w, i, orReplace, catalog);
    if ((what == u"USER" || what == u"ROLE") && !orReplace) {
        Translation t;
        t.kind = what == u"USER" ? Translation::Kind::CreateUser : Translation::Kind::CreateRole;
        if (!w.isName(i + 1))
            throw EDatabaseError(QStringLiteral("Nome esperado em CREATE ") + what);
        t.name = plainName(w, i + 1);
        if (w.is(i + 2, u"IDENTIFIED")) {
            t.password = identifiedBy(w, i + 2);
            // The clauses Oracle takes after a user's password, which have
            // nothing to do here. Anything else may be the password's rest,
            // cut by a character a bare word cannot hold: never guessed.
            const int after = i + 5;
            if (w.has(after) && after <= lastToken(w)
                && !(what == u"USER" && anyOf(w.up(after), {u"DEFAULT", u"TEMPORARY", u"QUOTA", u"PROFILE", u"PASSWORD", u"ACCOUNT"})))
                throw EDatabaseError(QStringLiteral("CREATE ") + what
                                     + QStringLiteral(" ... IDENTIFIED BY: a senha é uma palavra só, ou vem entre aspas"));
        } else if (what == u"USER") {
            throw EDatabaseError(QStringLiteral("CREATE USER sem IDENTIFIED BY"));
        } else if (w.is(i + 2, u"NOT") && w.is(i + 3, u"IDENTIFIED")) {
        } else if (i + 2 <= lastToken(w)) {
            // Never repeated: it may be a password written without IDENTIFIED BY.
            unsupported(QStringLiteral("CREATE ROLE função com outra cláusula que não IDENTIFIED BY senha ou NOT IDENTIFIED"));
        }
        return t;
    }
    if (what == u"GLOBAL")
        unsupported(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE"));
    if (what == u"PUBLIC")
        unsupported(QStringLiteral("CREATE PUBLIC SYNONYM"));
    unsupported(QStringLiteral("CREATE ") + (orReplace ? QStringLiteral("OR REPLACE ") : QString()) + w.text(i).toString());
}

Translation translateDrop(Work& w)
{
    Translation t;
    if (w.kind(1) != TokenKind::Identifier)
        incomplete(QStringLiteral("o que remover depois de DROP"));
    const QString& what = w.up(1);
    const int nameEnd = expectName(w, 2, QStringLiteral("DROP ") + what);
    if (what == u"SEQUENCE") {
        t.kind = Translation::Kind::DropSequence;
        t.name = qualifiedName(w, 2, nameEnd);
        return t;
    }
    if (!anyOf(what, {u"TABLE", u"VIEW", u"INDEX"}))
        unsupported(QStringLiteral("DROP ") + w.text(1).toString());
    // CASCADE CONSTRAINTS and PURGE: SQLite keeps no recycle bin, and a
    // constraint pointing here is checked when a row is written.
    t.sql = QStringLiteral("DROP ") + what + u' ' + objectName(w, 2, nameEnd);
    // A query translated before may have joined a table by the unique
    // index dropped, or written a view through its triggers.
    t.changesCatalog = true;
    if (what != u"INDEX")
        t.drops = nameEnd == 4 ? tableNameFor(w.nameOf(2), w.nameOf(4)) : w.nameOf(2);
    return t;
}

// The first token at depth 0 from 'from' on that is the keyword, or -1.
int findWord(const Work& w, int from, QStringView word)
{
    for (int i = from; i < w.size(); ++i)
        if (w.depth(i) == 0 && w.is(i, word))
            return i;
    return -1;
}

// "SELECT, INSERT, UPDATE, DELETE, EXECUTE" or "ALL [PRIVILEGES]", tokens
// first..last.
int objectPrivileges(const Work& w, int first, int last, const QString& verb)
{
    if (last < first)
        incomplete(QStringLiteral("os privilégios depois de ") + verb);
    if (w.is(first, u"ALL") && (last == first || (last == first + 1 && w.is(last, u"PRIVILEGES"))))
        return kAllPrivileges;
    int privileges = 0;
    for (int i = first; i <= last; i += 2) {
        const QString& word = w.up(i);
        const int bit = word == u"SELECT" ? Select : word == u"INSERT" ? Insert : word == u"UPDATE" ? Update
                        : word == u"DELETE" ? Delete : word == u"EXECUTE" ? Execute : 0;
        if (w.isPunct(i + 1, u'('))
            unsupported(verb + QStringLiteral(" de privilégio por coluna"));
        if (bit == 0)
            unsupported(verb + u' ' + (word.isEmpty() ? w.text(i).toString() : word)
                        + QStringLiteral(" ON (só SELECT, INSERT, UPDATE, DELETE, EXECUTE e ALL)"));
        privileges |= bit;
        if (i + 1 <= last && !w.isPunct(i + 1, u','))
            throw EDatabaseError(QStringLiteral("',' esperada entre os privilégios em ") + verb);
    }
    return privileges;
}

// The users and roles from 'first' to the statement's end, ',' between them.
QStringList grantees(const Work& w, int first, const QString& verb, const QString& preposition)
{
    const int last = lastToken(w);
    if (first > last)
        incomplete(QStringLiteral("o usuário ou a função depois de ") + preposition);
    QStringList names;
    for (int i = first; i <= last; i += 2) {
        if (!w.isName(i))
            throw EDatabaseError(QStringLiteral("Usuário ou função esperado depois de ") + preposition + QStringLiteral(" em ")
                                 + verb);
        if (w.is(i, u"PUBLIC"))
            unsupported(verb + u' ' + preposition + QStringLiteral(" PUBLIC"));
        names.push_back(plainName(w, i));
        if (w.is(i + 1, u"WITH"))
            unsupported(verb + QStringLiteral(" ... WITH GRANT OPTION"));
        if (i + 1 <= last && !w.isPunct(i + 1, u','))
            unsupported(verb + QStringLiteral(" ... ") + w.text(i + 1).toString());
    }
    return names;
}

// GRANT|REVOKE privileges ON object TO|FROM grantees, from ON on.
Translation objectGrant(const Work& w, int on, int to, Translation::Kind kind, const QString& verb,
                        const QString& preposition)
{
    Translation t;
    t.kind = kind;
    t.privileges = objectPrivileges(w, 1, on - 1, verb);
    const int nameEnd = expectName(w, on + 1, verb + QStringLiteral(" ... ON"));
    if (nameEnd + 1 != to)
        throw EDatabaseError(preposition + QStringLiteral(" esperado depois do objeto em ") + verb);
    t.name = qualifiedName(w, on + 1, nameEnd);
    t.grantees = grantees(w, to + 1, verb, preposition);
    return t;
}

// GRANT role TO grantee; GRANT privileges ON object TO grantees. System
// privileges (CREATE SESSION and the like) give nothing to check here: every
// user logs in, and only the owner changes the structure.
Translation translateGrant(Work& w)
{
    if (!w.has(1))
        incomplete(QStringLiteral("o que conceder depois de GRANT"));
    const int to = findWord(w, 1, u"TO");
    if (to < 0)
        throw EDatabaseError(QStringLiteral("TO esperado em GRANT"));
    const int on = findWord(w, 1, u"ON");
    if (on >= 0 && on < to)
        return objectGrant(w, on, to, Translation::Kind::GrantObject, QStringLiteral("GRANT"), QStringLiteral("TO"));
    Translation t;
    if (to != 2) {
        t.kind = Translation::Kind::Nothing;
        if (!(to > 2 && !w.isPunct(2, u',')))
            unsupported(QStringLiteral("GRANT de várias funções num só comando"));
        return t;
    }
    t.kind = Translation::Kind::Grant;
    t.name = plainName(w, 1);
    if (!w.isName(to + 1))
        throw EDatabaseError(QStringLiteral("Usuário esperado após TO em GRANT"));
    t.grantee = plainName(w, to + 1);
    if (w.isPunct(to + 2, u','))
        unsupported(QStringLiteral("GRANT para vários usuários num só comando"));
    return t;
}

// REVOKE role FROM grantee; REVOKE privileges ON object FROM grantees.
Translation translateRevoke(Work& w)
{
    if (!w.has(1))
        incomplete(QStringLiteral("o que revogar depois de REVOKE"));
    const int from = findWord(w, 1, u"FROM");
    if (from < 0)
        throw EDatabaseError(QStringLiteral("FROM esperado em REVOKE"));
    const int on = findWord(w, 1, u"ON");
    if (on >= 0 && on < from)
        return objectGrant(w, on, from, Translation::Kind::RevokeObject, QStringLiteral("REVOKE"), QStringLiteral("FROM"));
    if (from != 2 || !w.isName(1))
        unsupported(QStringLiteral("REVOKE de várias funções ou de privilégio de sistema"));
    Translation t;
    t.kind = Translation::Kind::Revoke;
    t.name = plainName(w, 1);
    const QStringList names = grantees(w, from + 1, QStringLiteral("REVOKE"), QStringLiteral("FROM"));
    if (names.size() != 1)
        unsupported(QStringLiteral("REVOKE de vários usuários num só comando"));
    t.grantee = names.front();
    return t;
}

// ALTER USER|ROLE name IDENTIFIED BY password, ALTER ROLE name NOT IDENTIFIED.
Translation translatePasswordChange(Work& w)
{
    Translation t;
    t.kind = Translation::Kind::AlterPassword;
    t.role = w.is(1, u"ROLE");
    const QString what = w.up(1);
    expectName(w, 2, QStringLiteral("ALTER ") + what);
    t.name = plainName(w, 2);
    const int last = lastToken(w);
    if (t.role && w.is(3, u"NOT") && w.is(4, u"IDENTIFIED") && last == 4)
        return t;
    if (!w.is(3, u"IDENTIFIED"))
        unsupported(QStringLiteral("ALTER ") + what + QStringLiteral(" (só IDENTIFIED BY senha)"));
    t.password = identifiedBy(w, 3);
    if (t.password.isEmpty())
        throw EDatabaseError(QStringLiteral("Senha vazia em ALTER ") + what);
    if (last > 5)
        unsupported(QStringLiteral("ALTER ") + what + QStringLiteral(" ... IDENTIFIED BY com outras cláusulas depois da senha"));
    return t;
}

Translation translateAlter(Work& w)
{
    if (w.kind(1) != TokenKind::Identifier)
        incomplete(QStringLiteral("o que alterar depois de ALTER"));
    if (w.is(1, u"USER") || w.is(1, u"ROLE"))
        return translatePasswordChange(w);
    if (!w.is(1, u"TABLE"))
        unsupported(QStringLiteral("ALTER ") + w.text(1).toString());
    const int nameEnd = expectName(w, 2, QStringLiteral("ALTER TABLE"));
    const QString table = objectName(w, 2, nameEnd);
    const int action = nameEnd + 1;
    const int last = lastToken(w);
    Translation t;
    t.changesCatalog = true;
    QStringList binds;
    if (w.is(action, u"ADD") && (w.is(action + 1, u"CONSTRAINT") || w.is(action + 1, u"PRIMARY")
                                 || w.is(action + 1, u"FOREIGN") || w.is(action + 1, u"UNIQUE")
                                 || w.is(action + 1, u"CHECK")))
        unsupported(QStringLiteral("ALTER TABLE ... ADD CONSTRAINT (declare a restrição no CREATE TABLE)"));
    if (w.is(action, u"ADD") && action + 1 <= last) {
        int first = action + 1, end = last;
        if (w.isPunct(first, u'(')) {
            end = w.match(first) - 1;
            ++first;
            for (int i = first; i <= end; ++i)
                if (w.isPunct(i, u',') && w.depth(i) == 1)
                    unsupported(QStringLiteral("ALTER TABLE ... ADD de várias colunas num só comando"));
        }
        const bool qualified = nameEnd == 4;
        addWidthCheck(w, first, qualified ? w.nameOf(2) : QString(), w.nameOf(nameEnd));
        translateNames(w, Mode::Ddl, binds);
        t.sql = QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") + w.textOf(first, end);
        return t;
    }
    if (w.is(action, u"DROP") && w.is(action + 1, u"COLUMN") && action + 2 == last) {
        t.sql = QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP COLUMN ") + sqliteName(w, last);
        return t;
    }
    unsupported(QStringLiteral("ALTER TABLE ... ") + (action <= last ? w.text(action).toString() : QString()));
}

// The locals of the block being translated (DECLARE), upper case.
thread_local const QStringList* g_locais = nullptr;
// Exception handlers the statement being translated stands in: a bare
// RAISE raises again what the innermost one caught.
thread_local int g_handlers = 0;

// One plain statement of a block, tokens a..e.
BlockStep blockStatement(Work& w, int a, int e, const Catalog& catalog, Translation& t)
{
    BlockStep step;
    // "local := function(...);": the function runs, its value is kept by
    // nothing (no statement here reads a local).
    if (g_locais && w.kind(a) == TokenKind::Identifier && w.isOp(a + 1, u":=") && g_locais->contains(w.up(a))) {
        if (a + 2 > e || w.kind(a + 2) != TokenKind::Identifier)
            unsupported(QStringLiteral(":= (atribuição PL/SQL que não é chamada de função)"));
        step.assignment = true;
        a += 2;
    }
    const QString& u = w.up(a);
    for (int i = a; i <= e; ++i)
        if (w.isOp(i, u":="))
            unsupported(QStringLiteral(":= (atribuição PL/SQL)"));
    if (u == u"NULL" && e == a) {
        step.kind = BlockStep::Kind::Null;
    } else if ((u == u"COMMIT" || u == u"ROLLBACK") && (e == a || (e == a + 1 && w.is(e, u"WORK")))) {
        step.kind = u == u"COMMIT" ? BlockStep::Kind::Commit : BlockStep::Kind::Rollback;
    } else if (u == u"ROLLBACK" && w.is(a + 1, u"TO")) {
        unsupported(QStringLiteral("ROLLBACK TO SAVEPOINT"));
    } else if (anyOf(u, {u"INSERT", u"UPDATE", u"DELETE"})) {
        Translation sub = translateDml(sourceOf(w, a, e), catalog);
        step.kind = BlockStep::Kind::Sql;
        step.sql = sub.sql;
        step.insteadTriggers = sub.insteadTriggers;
        addLinks(t, sub.links);
        t.parameterNames += sub.parameterNames;
        t.parameterNames.removeDuplicates();
    } else if (u == u"SELECT") {
        unsupported(QStringLiteral("SELECT INTO"));
    } else if (u == u"RAISE" && e == a) {
        if (g_handlers == 0)
            unsupported(QStringLiteral("RAISE fora de um tratador EXCEPTION WHEN OTHERS"));
        step.kind = BlockStep::Kind::Raise;
    } else if (anyOf(u, {u"IF",    u"LOOP",  u"WHILE",     u"FOR",   u"CASE",   u"EXCEPTION", u"DECLARE",
                         u"BEGIN", u"RAISE", u"RETURN",    u"GOTO",  u"EXIT",   u"EXECUTE",   u"OPEN",
                         u"FETCH", u"CLOSE", u"SAVEPOINT", u"MERGE", u"PRAGMA", u"FORALL",    u"CONTINUE"})) {
        unsupported(w.text(a).toString().toUpper() + QStringLiteral(" (PL/SQL)"));
    } else if (w.kind(a) == TokenKind::Identifier) {
        const int nameEnd = w.chainEnd(a);
        int argsFirst = -1, argsLast = -1;
        if (nameEnd == e) {
        } else if (w.isPunct(nameEnd + 1, u'(') && w.match(nameEnd + 1) == e) {
            argsFirst = nameEnd + 2;
            argsLast = e - 1;
        } else {
            unsupported(w.text(a).toString() + QStringLiteral(" (PL/SQL)"));
        }
        step.kind = BlockStep::Kind::Call;
        step.routine = qualifiedName(w, a, nameEnd);
        if (const QString& link = w.linkFor(nameEnd); !link.isEmpty()) {
            step.routine += u'@' + link;
            addLinks(t, {link});
        }
        if (argsFirst >= 0 && argsFirst <= argsLast) {
            for (int i = argsFirst; i <= argsLast; ++i) {
                if (w.isOp(i, u"=>"))
                    unsupported(QStringLiteral("=> (parâmetro por nome)"));
                // The arguments become one select list: a ';' among them
                // would make that select a second statement.
                if (w.isPunct(i, u';'))
                    unsupported(QStringLiteral("';' entre os argumentos de ") + step.routine);
            }
            Translation sub =
                translateDml(QStringLiteral("SELECT ") + sourceOf(w, argsFirst, argsLast).toString(), catalog, false);
            step.sql = sub.sql;
            addLinks(t, sub.links);
            t.parameterNames += sub.parameterNames;
            t.parameterNames.removeDuplicates();
        }
    } else {
        unsupported(w.text(a).toString() + QStringLiteral(" (PL/SQL)"));
    }
    return step;
}

// Only the catch-all handler is known here: a named exception would need
// Oracle's error codes mapped to names.
void expectWhenOthers(const Work& w, int exceptionAt)
{
    if (!(w.is(exceptionAt + 1, u"WHEN") && w.is(exceptionAt + 2, u"OTHERS") && w.is(exceptionAt + 3, u"THEN")))
        unsupported(QStringLiteral("EXCEPTION WHEN ")
                    + (exceptionAt + 2 < w.size() ? w.text(exceptionAt + 2).toString().toUpper() : QString())
                    + QStringLiteral(" (só WHEN OTHERS)"));
}

// The statements from token a up to the word that closes their list (END,
// EXCEPTION), whose index is returned. Besides plain statements a list may
// hold "IF SQL%NOTFOUND THEN ... END IF;" (or SQL%FOUND), the upsert the
// screens write, and an inner "BEGIN ... [EXCEPTION WHEN OTHERS THEN ...]
// END;", the guard around a write whose failure must not matter.
int blockSteps(Work& w, int a, int last, const Catalog& catalog, Translation& t, std::vector<BlockStep>& out)
{
    thread_local int nesting = 0;
    if (nesting >= kMaxNesting)
        nestedTooDeep();
    ++nesting;
    const auto leave = qScopeGuard([] { --nesting; });
    const auto statementEnd = [&](int from) {
        int b = from;
        while (b < last && !(w.isPunct(b, u';') && w.depth(b) == 0))
            ++b;
        if (b >= last)
            throw EDatabaseError(QStringLiteral("';' esperado antes de END no bloco PL/SQL"));
        return b;
    };
    const auto expectEnd = [&](int at, QStringView after) {
        // END [IF] ;
        int i = at + 1;
        if (!after.isEmpty()) {
            if (!w.is(i, after))
                throw EDatabaseError(QStringLiteral("END ") + after.toString() + QStringLiteral(" esperado no bloco PL/SQL"));
            ++i;
        }
        if (!w.isPunct(i, u';') || i >= last)
            throw EDatabaseError(QStringLiteral("';' esperado depois de END no bloco PL/SQL"));
        return i + 1;
    };
    while (a < last) {
        if (w.is(a, u"END") || w.is(a, u"EXCEPTION"))
            return a;
        if (w.isPunct(a, u';'))
            throw EDatabaseError(QStringLiteral("Comando vazio no bloco PL/SQL"));
        BlockStep step;
        if (w.is(a, u"IF") && w.is(a + 1, u"SQL") && w.isOp(a + 2, u"%")
            && (w.is(a + 3, u"NOTFOUND") || w.is(a + 3, u"FOUND")) && w.is(a + 4, u"THEN")) {
            step.kind = w.is(a + 3, u"NOTFOUND") ? BlockStep::Kind::IfNotFound : BlockStep::Kind::IfFound;
            const int close = blockSteps(w, a + 5, last, catalog, t, step.body);
            if (!w.is(close, u"END"))
                unsupported(QStringLiteral("EXCEPTION dentro de IF (PL/SQL)"));
            a = expectEnd(close, u"IF");
        } else if (w.is(a, u"BEGIN")) {
            step.kind = BlockStep::Kind::Inner;
            int close = blockSteps(w, a + 1, last, catalog, t, step.body);
            if (w.is(close, u"EXCEPTION")) {
                expectWhenOthers(w, close);
                step.guarded = true;
                ++g_handlers;
                const auto leaveHandler = qScopeGuard([] { --g_handlers; });
                close = blockSteps(w, close + 4, last, catalog, t, step.handler);
                if (!w.is(close, u"END"))
                    throw EDatabaseError(QStringLiteral("END esperado no bloco PL/SQL"));
            }
            a = expectEnd(close, {});
        } else {
            const int b = statementEnd(a);
            step = blockStatement(w, a, b - 1, catalog, t);
            a = b + 1;
        }
        out.push_back(std::move(step));
    }
    return a;
}

// An anonymous block runs statement by statement.
Translation translateBlock(Work& w, const Catalog& catalog)
{
    Translation t;
    t.kind = Translation::Kind::Block;
    // DECLARE: plain locals ("v NUMBER;"), there to take a function's value.
    int inicio = 1;
    QStringList locais;
    if (w.is(0, u"DECLARE")) {
        int i = 1;
        while (i < w.size() && !w.is(i, u"BEGIN")) {
            if (w.kind(i) != TokenKind::Identifier)
                unsupported(QStringLiteral("DECLARE ") + w.text(i).toString());
            locais << w.up(i);
            for (++i; i < w.size() && !w.isPunct(i, u';'); ++i)
                if (w.isOp(i, u":="))
                    unsupported(QStringLiteral("DECLARE com valor inicial (PL/SQL)"));
            ++i;
        }
        if (i >= w.size())
            throw EDatabaseError(QStringLiteral("Bloco PL/SQL sem BEGIN"));
        inicio = i + 1;
    }
    const QStringList* antes = g_locais;
    g_locais = &locais;
    const auto volta = qScopeGuard([antes] { g_locais = antes; });
    int last = lastToken(w);
    if (!w.isPunct(last + 1, u';'))
        throw EDatabaseError(QStringLiteral("Bloco PL/SQL sem \"END;\" final"));
    if (w.kind(last) == TokenKind::Identifier && !w.is(last, u"END") && w.is(last - 1, u"END"))
        --last;  // END label;
    if (!w.is(last, u"END") || last < 1)
        throw EDatabaseError(QStringLiteral("Bloco PL/SQL sem \"END;\" final"));
    int close = blockSteps(w, inicio, last, catalog, t, t.steps);
    if (w.is(close, u"EXCEPTION")) {
        expectWhenOthers(w, close);
        BlockStep whole;
        whole.kind = BlockStep::Kind::Inner;
        whole.guarded = true;
        whole.body = std::move(t.steps);
        ++g_handlers;
        const auto leaveHandler = qScopeGuard([] { --g_handlers; });
        close = blockSteps(w, close + 4, last, catalog, t, whole.handler);
        t.steps.clear();
        t.steps.push_back(std::move(whole));
    }
    if (close != last)
        unsupported(w.text(close).toString().toUpper() + QStringLiteral(" (PL/SQL)"));
    return t;
}

Translation simple(Translation::Kind kind)
{
    Translation t;
    t.kind = kind;
    return t;
}

}  // namespace

bool isSchema(const QString& name)
{
    static const QStringView schemas[] = {u"ZELVA",     u"ZELVA_FIN", u"ZELVA_VEN", u"ZELVA_MAT",  u"ZELVA_FIS",
                                          u"ZELVA_NFE", u"ZELVA_PDV", u"ZELVA_PCP", u"ZELVA_RH",   u"ZELVA_PEC",
                                          u"ZELVA_GER", u"ZELVA_FRO", u"ZELVA_AGR", u"ZELVA_COOP", u"ZELVA_ACAD",
                                          u"ZELVA_MAN", u"SYS"};
    for (const auto& s : schemas)
        if (name.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString tableNameFor(const QString& schema, const QString& table)
{
    return schema.toUpper() + u'.' + table.toUpper();
}

LinkedName splitLink(const QString& written)
{
    const qsizetype at = written.lastIndexOf(u'@');
    if (at < 0)
        return {written, QString()};
    return {written.left(at), written.mid(at + 1).toUpper()};
}

// A block or a stored unit, whose ';'s end its own statements.
bool opensPlsql(const Work& w)
{
    if (w.is(0, u"BEGIN") || w.is(0, u"DECLARE"))
        return true;
    int i = 1;
    if (w.is(i, u"OR") && w.is(i + 1, u"REPLACE"))
        i += 2;
    return w.is(0, u"CREATE") && anyOf(w.up(i), {u"PROCEDURE", u"FUNCTION", u"PACKAGE", u"TRIGGER", u"TYPE"});
}

// One call runs one statement: a second one joined by ';' would run
// unchecked behind the first.
void refuseSecondStatement(const Work& w)
{
    if (opensPlsql(w))
        return;
    const int last = lastToken(w);
    for (int i = 0; i <= last; ++i)
        if (w.isPunct(i, u';'))
            throw EDatabaseError(QStringLiteral("Um comando por vez: o texto depois do ';' não é executado"));
}

// VACUUM [INTO 'arquivo'], ATTACH [DATABASE] 'arquivo' AS nome, DETACH
// [DATABASE] nome: SQLite's own maintenance, for the owner alone (a copy of
// the file holds every password hash).
Translation translateMaintenance(const Work& w)
{
    const int last = lastToken(w);
    const QString& first = w.up(0);
    int i = 1;
    bool ok = false;
    if (first == u"VACUUM") {
        ok = last == 0 || (last == 2 && w.is(1, u"INTO") && w.kind(2) == TokenKind::String);
    } else {
        if (w.is(i, u"DATABASE"))
            ++i;
        if (first == u"ATTACH")
            ok = w.kind(i) == TokenKind::String && w.is(i + 1, u"AS") && w.isName(i + 2) && i + 2 == last;
        else
            ok = w.isName(i) && i == last;
    }
    if (!ok)
        unsupported(first + QStringLiteral(" (só VACUUM, VACUUM INTO 'arquivo', ATTACH 'arquivo' AS nome, DETACH nome)"));
    Translation t;
    t.sql = w.textOf(0, last);
    t.ownerOnly = true;
    return t;
}

// The statement's tokens. Where a password may be written, a text the
// tokenizer refuses is never quoted back, not even by one character.
Work tokensOf(const QString& oracleSql, const Catalog& catalog)
{
    try {
        return Work(oracleSql, catalog);
    } catch (const EDatabaseError&) {
        if (!oracleSql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
            throw;
        throw EDatabaseError(QStringLiteral("Comando com IDENTIFIED BY mal formado (o texto não é repetido: pode conter uma senha)"));
    }
}

Translation translate(const QString& oracleSql, const Catalog& catalog)
{
    Work w = tokensOf(oracleSql, catalog);
    if (w.size() == 0)
        throw EDatabaseError(QStringLiteral("Comando SQL vazio"));
    const QString& first = w.up(0);
    refuseSecondStatement(w);
    if (first == u"VACUUM" || first == u"ATTACH" || first == u"DETACH")
        return translateMaintenance(w);
    if (first == u"SELECT" || first == u"WITH" || first == u"INSERT" || first == u"UPDATE" || first == u"DELETE"
        || w.isPunct(0, u'('))
        return translateDml(oracleSql, catalog, true, first == u"SELECT");
    if (first == u"BEGIN" || first == u"DECLARE")
        return translateBlock(w, catalog);
    const int last = lastToken(w);
    if (first == u"CREATE")
        return translateCreate(w, catalog);
    if (first == u"DROP")
        return translateDrop(w);
    if (first == u"ALTER")
        return translateAlter(w);
    if (first == u"GRANT")
        return translateGrant(w);
    if (first == u"REVOKE")
        return translateRevoke(w);
    if (first == u"COMMENT" && w.is(1, u"ON"))
        return simple(Translation::Kind::Nothing);
    if ((first == u"COMMIT" || first == u"ROLLBACK") && (last == 0 || (last == 1 && w.is(1, u"WORK"))))
        return simple(first == u"COMMIT" ? Translation::Kind::Commit : Translation::Kind::Rollback);
    if (first == u"ROLLBACK" && w.is(1, u"TO"))
        unsupported(QStringLiteral("ROLLBACK TO SAVEPOINT"));
    if (first == u"SET" && w.is(1, u"ROLE")) {
        Translation t;
        t.kind = Translation::Kind::SetRole;
        if (!w.isName(2))
            throw EDatabaseError(QStringLiteral("Função esperada em SET ROLE"));
        t.name = plainName(w, 2);
        if (w.isPunct(3, u','))
            unsupported(QStringLiteral("SET ROLE de várias funções"));
        if (w.is(3, u"IDENTIFIED"))
            t.password = identifiedBy(w, 3);
        // Never repeated: what is there may be a password.
        if ((w.is(3, u"IDENTIFIED") && last > 5) || (!w.is(3, u"IDENTIFIED") && 3 <= last))
            unsupported(QStringLiteral("SET ROLE função com outra cláusula que não IDENTIFIED BY senha"));
        return t;
    }
    if (first == u"TRUNCATE" && w.is(1, u"TABLE")) {
        const int nameEnd = expectName(w, 2, QStringLiteral("TRUNCATE TABLE"));
        Translation t;
        t.sql = QStringLiteral("DELETE FROM ") + objectName(w, 2, nameEnd);
        return t;
    }
    if (w.kind(0) != TokenKind::Identifier)
        throw EDatabaseError(QStringLiteral("Comando SQL não reconhecido: ") + w.text(0).toString());
    unsupported(w.text(0).toString().toUpper() + (w.is(1, u"TABLE") || w.is(1, u"SESSION") || w.is(1, u"TRANSACTION")
                                                      ? u' ' + w.up(1)
                                                      : QString()));
}

QStringList splitScript(const QString& script)
{
    const auto tokens = db::tokenize(script);
    QStringList out;
    const auto n = tokens.size();
    auto textOf = [&](std::size_t k) { return QStringView(script).mid(tokens[k].begin, tokens[k].length); };
    auto upper = [&](std::size_t k) {
        return tokens[k].kind == TokenKind::Identifier ? textOf(k).toString().toUpper() : QString();
    };
    auto nextSig = [&](std::size_t k) {
        while (k < n && (tokens[k].kind == TokenKind::Space || tokens[k].kind == TokenKind::Comment))
            ++k;
        return k;
    };
    // A "/" alone on its line runs the buffer in SQL*Plus.
    auto isSlashLine = [&](std::size_t k) {
        if (tokens[k].kind != TokenKind::Operator || textOf(k) != u"/")
            return false;
        const bool lineStart = k == 0 || (tokens[k - 1].kind == TokenKind::Space && textOf(k - 1).contains(u'\n'));
        const bool lineEnd = k + 1 == n || (tokens[k + 1].kind == TokenKind::Space && textOf(k + 1).contains(u'\n'));
        return lineStart && lineEnd;
    };
    auto lineOf = [&](qsizetype pos) { return QString::number(script.left(pos).count(u'\n') + 1); };
    std::size_t k = nextSig(0);
    while (k < n) {
        const QString w0 = upper(k);
        if (isSlashLine(k)) {  // a "/" after a statement already ended by ';'
            k = nextSig(k + 1);
            continue;
        }
        if (tokens[k].kind == TokenKind::Punct && textOf(k) == u";") {
            k = nextSig(k + 1);
            continue;
        }
        std::size_t k1 = nextSig(k + 1);
        const QString w1 = k1 < n ? upper(k1) : QString();
        if (anyOf(w0, {u"PROMPT", u"SPOOL", u"WHENEVER", u"EXIT", u"QUIT", u"REM", u"REMARK", u"DEFINE", u"UNDEFINE",
                       u"CONNECT", u"SHOW", u"DESC", u"DESCRIBE", u"ACCEPT", u"PAUSE", u"EXEC", u"EXECUTE"})
            || (w0 == u"SET" && !anyOf(w1, {u"ROLE", u"TRANSACTION"}))
            || (tokens[k].kind == TokenKind::Operator && textOf(k) == u"@"))
            throw EDatabaseError(QStringLiteral("Comando do SQL*Plus não suportado em script (linha ") + lineOf(tokens[k].begin)
                                 + QStringLiteral("): ") + textOf(k).toString() + (w1.isEmpty() ? QString() : u' ' + w1));
        bool plsql = w0 == u"BEGIN" || w0 == u"DECLARE";
        if (w0 == u"CREATE") {
            std::size_t j = k1;
            if (j < n && upper(j) == u"OR") {
                j = nextSig(j + 1);
                if (j < n && upper(j) == u"REPLACE")
                    j = nextSig(j + 1);
            }
            while (j < n && anyOf(upper(j), {u"EDITIONABLE", u"NONEDITIONABLE"}))
                j = nextSig(j + 1);
            plsql = j < n && anyOf(upper(j), {u"PROCEDURE", u"FUNCTION", u"PACKAGE", u"TRIGGER", u"TYPE"});
        }
        std::size_t end = k, lastSig = k;
        for (; end < n; ++end) {
            if (isSlashLine(end))
                break;
            if (!plsql && tokens[end].kind == TokenKind::Punct && textOf(end) == u";")
                break;
            if (tokens[end].kind != TokenKind::Space && tokens[end].kind != TokenKind::Comment)
                lastSig = end;
        }
        const qsizetype from = tokens[k].begin;
        out.push_back(script.mid(from, tokens[lastSig].begin + tokens[lastSig].length - from));
        k = end < n ? nextSig(end + 1) : n;
    }
    return out;
}

}  // namespace zelva::embedded
