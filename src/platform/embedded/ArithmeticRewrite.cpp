// The translator's side of Oracle's decimal arithmetic (Arithmetic.h):
// + - * / become calls of ora_add, ora_sub, ora_mul and ora_div, and the
// decimal literals a form SQLite reads exactly.

#include <vector>

#include "platform/core/ShortDecimal.h"
#include "platform/embedded/OracleNumber.h"
#include "platform/embedded/TranslatorWork.h"

namespace zelva::embedded::detail {
namespace {

struct Span {
    int first = 0, last = 0;
};

bool isArithmeticOp(const Work& w, int i)
{
    return w.isPunct(i, u'+') || w.isPunct(i, u'-') || w.isPunct(i, u'*') || w.isPunct(i, u'/');
}

// || has the rank of + and -: "a || b + c" adds c to the text a || b.
bool isAdditive(const Work& w, int i) { return w.isPunct(i, u'+') || w.isPunct(i, u'-') || w.isOp(i, u"||"); }

// The last token of the operand that starts at i, with its leading signs
// and what follows a primary (an outer join's (+), an analytic OVER (...)),
// or -1 when none starts there.
int operandEnd(const Work& w, int i)
{
    int j = i;
    while (isSign(w, j))
        ++j;
    int end = -1;
    if (w.isPunct(j, u'(') || (w.is(j, u"CASE") && w.match(j) >= 0)) {
        end = w.match(j);
    } else if ((w.is(j, u"DATE") || w.is(j, u"TIMESTAMP")) && w.kind(j + 1) == TokenKind::String) {
        end = j + 1;
    } else if (isOperandToken(w, j)) {
        end = w.chainEnd(j);
        if (w.isPunct(end + 1, u'('))
            end = w.match(end + 1);
    } else {
        return -1;
    }
    for (;;) {
        if (w.isOp(end + 1, u"(+)"))
            ++end;
        else if (w.is(end + 1, u"OVER") && w.isPunct(end + 2, u'('))
            end = w.match(end + 2);
        else if (w.is(end + 1, u"WITHIN") && w.is(end + 2, u"GROUP") && w.isPunct(end + 3, u'('))
            end = w.match(end + 3);
        else
            return end;
    }
}

const QString& functionFor(const Work& w, int op)
{
    static const QString add = QStringLiteral("ora_add("), sub = QStringLiteral("ora_sub("),
                         mul = QStringLiteral("ora_mul("), div = QStringLiteral("ora_div("),
                         concat = QStringLiteral("ora_concat(");
    if (w.isOp(op, u"||"))
        return concat;
    return w.isPunct(op, u'+') ? add : w.isPunct(op, u'-') ? sub : w.isPunct(op, u'*') ? mul : div;
}

// "l op r" -> "ora_xxx(l, r)". Calls made first sit inside those made later.
Span call(Work& w, int op, Span l, Span r)
{
    w.prepend(l.first, functionFor(w, op));
    w.blankSpaceBefore(op);
    w.replace(op, w.spaceAfter(op) ? QStringLiteral(",") : QStringLiteral(", "));
    w.append(r.last, QStringLiteral(")"));
    return {l.first, r.last};
}

// Oracle's grouping: * and / before + - and ||, each left to right.
void callChain(Work& w, const std::vector<Span>& operands, const std::vector<int>& ops)
{
    std::vector<Span> terms;
    std::vector<int> additive;
    Span term = operands.front();
    for (std::size_t k = 0; k < ops.size(); ++k) {
        if (isAdditive(w, ops[k])) {
            terms.push_back(term);
            additive.push_back(ops[k]);
            term = operands[k + 1];
        } else {
            term = call(w, ops[k], term, operands[k + 1]);
        }
    }
    terms.push_back(term);
    Span sum = terms.front();
    for (std::size_t k = 0; k < additive.size(); ++k)
        sum = call(w, additive[k], sum, terms[k + 1]);
}

void rewriteRange(Work& w, int a, int b);

// The groups inside an operand: its parens, a CASE's branches.
void rewriteInside(Work& w, Span s)
{
    for (int i = s.first; i <= s.last; ++i) {
        if (w.isPunct(i, u'(') || (w.is(i, u"CASE") && w.match(i) > i)) {
            rewriteRange(w, i + 1, w.match(i) - 1);
            i = w.match(i);
        }
    }
}

// The chains of operands joined by + - * / (and ||) among tokens a..b,
// which lie at one depth or inside one CASE. A chain of || alone is
// rewriteConcat's, which joins it in one call.
void rewriteRange(Work& w, int a, int b)
{
    int i = a;
    while (i <= b) {
        // A sign after an operand is binary: it joins a chain already read.
        const int end = isSign(w, i) && endsOperand(w, i - 1) ? -1 : operandEnd(w, i);
        if (end < 0 || end > b) {
            ++i;
            continue;
        }
        std::vector<Span> operands{{i, end}};
        std::vector<int> ops;
        bool arithmetic = false;
        int j = end + 1;
        while (j <= b && (isArithmeticOp(w, j) || w.isOp(j, u"||"))) {
            const int next = operandEnd(w, j + 1);
            if (next < 0 || next > b)
                break;
            arithmetic = arithmetic || isArithmeticOp(w, j);
            ops.push_back(j);
            operands.push_back({j + 1, next});
            j = next + 1;
        }
        for (const Span& s : operands)
            rewriteInside(w, s);
        if (arithmetic)
            callChain(w, operands, ops);
        i = j;
    }
}

// A decimal literal is written as a quotient of integers, which SQLite's
// division rounds exactly, where its reading of the text can miss the
// nearest double by one unit in the last place (0.148382); one with more
// significant digits than a double keeps apart is refused. Integers stay
// as written: SQLite reads them exactly (past 64 bits, where no column of
// the system goes and a ROWNUM limit means "every row", as a REAL).
void rewriteLiterals(Work& w)
{
    for (int i = 0; i < w.size(); ++i) {
        if (w.kind(i) != TokenKind::Number)
            continue;
        const auto d = OracleNumber::parse(w.text(i).toString().toStdString());
        if (!d || d->isInteger())
            continue;
        if (int(d->digits.size()) > kShortDecimalDigits || d->scale > 22)
            unsupported(QStringLiteral("o número ") + w.text(i).toString()
                        + QStringLiteral(" (mais de 15 dígitos significativos, que o banco embarcado não guarda exatamente)"));
        w.replace(i, QStringLiteral("(") + QString::fromStdString(d->digits) + QStringLiteral(" / 1")
                         + QString(d->scale, u'0') + QStringLiteral(".0)"));
    }
}

}  // namespace

void rewriteArithmetic(Work& w)
{
    rewriteLiterals(w);
    rewriteRange(w, 0, w.size() - 1);
}

}  // namespace zelva::embedded::detail
