/*
 * Turns a refused write into a Portuguese sentence for the user, working from the structured
 * refusal the error carries rather than from the engine's wording. raiseInUserWords asks
 * refusalInUserWords for the sentence, which picks a builder by the kind of refusal; a refusal of
 * no kind goes to fromText, which matches the server's message against known patterns. The
 * builders share the helpers that find labels, join lists and name the record, and they say less
 * as columns, values or tables are missing. An empty sentence means there is no wording, and the
 * error then goes on as it came.
 */
#include "platform/database/ConstraintWording.h"

#include <algorithm>

#include <cmath>

#include <QRegularExpression>
#include <QStringList>

#include "platform/core/DateTime.h"
#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

QString labelOf(TQuery* query, const QString& column)
{
    // A null query is accepted: the column is then worded from its name alone.
    if (query)
        if (TField* field = query->FindField(column))
            return field->DisplayLabel();
    return readableName(column);
}

QStringList labelsOf(TQuery* query, const QStringList& columns)
{
    QStringList labels;
    for (const QString& c : columns)
        labels << labelOf(query, c);
    return labels;
}

// "a, b e c"
QString listed(const QStringList& items)
{
    // value(0) gives an empty string for an empty list, where first() would need an item.
    if (items.size() < 2)
        return items.value(0);
    // With a, b and c, the first two are joined as "a, b" and " e c" follows; with two items no
    // comma appears.
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" e ") + items.last();
}

// "Código 237 e Agência 1234"; empty when a value is not known.
QString withValues(TQuery* query, const QStringList& columns, const RefusedValue& value)
{
    QStringList pairs;
    for (const QString& c : columns) {
        const QString text = value ? value(c) : QString();
        // All or nothing: one unknown value drops every pair, and the callers that get an empty
        // text name the columns without values.
        if (text.isEmpty())
            return {};
        pairs << labelOf(query, c) + QLatin1Char(' ') + text;
    }
    return listed(pairs);
}

// "ZELVA_FIN.CONTA_CORRENTE" reads "conta corrente".
QString readableTable(const QString& table) { return readableName(table.section(QLatin1Char('.'), -1)).toLower(); }

QString recordOf(const TQuery* query)
{
    // The name carries its indefinite article ("um banco"), which feminine and subjectOf read to
    // make the rest of the sentence agree.
    return query && !query->RecordName.isEmpty() ? query->RecordName : QStringLiteral("um registro");
}

bool feminine(const QString& record) { return record.startsWith(QLatin1String("uma ")); }

// "um banco" as the subject of a sentence: "O banco".
QString subjectOf(const QString& record)
{
    // The cut starts at the space and keeps it: "um banco" is cut at 2, leaving " banco" to follow
    // the "O".
    const qsizetype space = record.indexOf(QLatin1Char(' '));
    return (feminine(record) ? QStringLiteral("A") : QStringLiteral("O")) + record.mid(space);
}

QString unique(TQuery* query, const DatabaseRefusal& r, const RefusedValue& value)
{
    const QString record = recordOf(query);
    // Without columns neither labels nor values can be told, so only the record is named.
    if (r.columns.isEmpty())
        return QStringLiteral("Já existe ") + record + QStringLiteral(" com estes dados.");
    const QString pairs = withValues(query, r.columns, value);
    if (pairs.isEmpty())
        return QStringLiteral("Já existe ") + record + QStringLiteral(" com estes valores de ") + listed(labelsOf(query, r.columns))
               + QLatin1Char('.');
    return QStringLiteral("Já existe ") + record + QStringLiteral(" com ") + pairs + QLatin1Char('.');
}

QString check(TQuery* query, const DatabaseRefusal& r, const RefusedValue& value)
{
    if (r.columns.isEmpty())
        return QStringLiteral("Valor não permitido pelas regras do cadastro.");
    // A rule over several columns names them all but shows no values; only a single column gets
    // its value, after a colon.
    if (r.columns.size() > 1)
        return QStringLiteral("Valores não permitidos para ") + listed(labelsOf(query, r.columns)) + QLatin1Char('.');
    const QString text = value ? value(r.columns.front()) : QString();
    return QStringLiteral("Valor não permitido para ") + labelOf(query, r.columns.front())
           + (text.isEmpty() ? QString() : QStringLiteral(": ") + text) + QLatin1Char('.');
}

QString parentMissing(TQuery* query, const DatabaseRefusal& r, const RefusedValue& value)
{
    // The place is worded once and ends each of the three sentences below, such as "Código 237 não
    // existe no cadastro de banco."
    const QString where = r.otherTable.isEmpty() ? QStringLiteral("no cadastro relacionado")
                                                 : QStringLiteral("no cadastro de ") + readableTable(r.otherTable);
    if (r.columns.isEmpty())
        return QStringLiteral("O valor informado não existe ") + where + QLatin1Char('.');
    const QString pairs = withValues(query, r.columns, value);
    if (pairs.isEmpty())
        return QStringLiteral("O valor de ") + listed(labelsOf(query, r.columns)) + QStringLiteral(" não existe ") + where
               + QLatin1Char('.');
    return pairs + QStringLiteral(" não existe ") + where + QLatin1Char('.');
}

// Takes the whole error, not just the refusal, because the statement's text decides between
// "excluído" and "alterado".
QString childFound(const TQuery* query, const EDatabaseError& error)
{
    const DatabaseRefusal& r = error.Refusal();
    const QString record = recordOf(query);
    const bool a = feminine(record);
    // An error without a statement is worded as a deletion; any other text not starting with
    // DELETE, such as an UPDATE of a key, as a change.
    const bool deletes = error.Statement().trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive)
                         || error.Statement().isEmpty();
    const QString what = deletes ? (a ? QStringLiteral("excluída") : QStringLiteral("excluído"))
                                 : (a ? QStringLiteral("alterada") : QStringLiteral("alterado"));
    const QString referring = r.otherTable.isEmpty() ? QStringLiteral("registros")
                                                     : QStringLiteral("registros de ") + readableTable(r.otherTable);
    return subjectOf(record) + QStringLiteral(" não pode ser ") + what + QStringLiteral(": ainda há ") + referring
           + QStringLiteral(" que se referem a ") + (a ? QStringLiteral("ela.") : QStringLiteral("ele."));
}

// What the database's text alone tells (the length check, privileges).
QString fromText(TQuery* query, const QString& text)
{
    // The pattern holds a parenthesis followed by a quote, which would end a plain raw string,
    // hence the "re" delimiter. Of the three quoted names, only the last, the column, is captured.
    static const QRegularExpression tooLong(QStringLiteral(
        R"re(ORA-12899: value too large for column "[^"]+"\."[^"]+"\."([^"]+)" \(actual: (\d+), maximum: (\d+)\))re"));
    // One arg call fills the three places together, so a percent sign within a label is not taken
    // for a place.
    if (const QRegularExpressionMatch m = tooLong.match(text); m.hasMatch())
        return QStringLiteral("Texto longo demais para %1: %2 caracteres, o máximo é %3.")
            .arg(labelOf(query, m.captured(1)), m.captured(2), m.captured(3));
    static const QRegularExpression precision(QStringLiteral(
        R"re(ORA-01438: value larger than specified precision allowed for this column \("[^"]+"\."[^"]+"\."([^"]+)", NUMBER\((\d+),(-?\d+)\)\))re"));
    // Precision less scale is the count of digits before the decimal point: NUMBER(15,2) passes
    // 13, and a negative scale adds to it, NUMBER(5,-2) passing 7.
    if (const QRegularExpressionMatch m = precision.match(text); m.hasMatch())
        return valueTooLarge(labelOf(query, m.captured(1)), m.captured(2).toInt() - m.captured(3).toInt());
    static const QRegularExpression privileges(QStringLiteral(R"re(ORA-01031: insufficient privileges( \(falta ([^)]+)\))?)re"));
    // The tail naming the missing right is optional, so group 2 is tested before it is used.
    if (const QRegularExpressionMatch m = privileges.match(text); m.hasMatch()) {
        const QString sentence = QStringLiteral("Seu usuário não tem permissão para esta operação no banco de dados");
        return m.hasCaptured(2) ? sentence + QStringLiteral(": falta-lhe o direito ") + m.captured(2) + u'.' : sentence + u'.';
    }
    return {};
}

}  // namespace

QString readableName(const QString& column)
{
    // simplified() trims the ends and joins runs of spaces, so "_COD__BANCO" becomes "cod banco"
    // before its first letter is raised.
    QString text = column.toLower().replace(QLatin1Char('_'), QLatin1Char(' ')).simplified();
    // Indexing the first letter needs a text that is not empty.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString refusedValueText(const db::BindValue& value)
{
    const QVariant& v = value.value;
    // SQL NULL gives an empty text, which the sentences treat as an unknown value.
    if (!v.isValid() || v.isNull())
        return {};
    // Tested before the plain numbers, since a date travels as a double and would otherwise print
    // as its day number.
    if (value.type == db::FieldType::DateTime && v.canConvert<double>())
        return DateToStr(v.toDouble());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        // 237.0 prints as "237", while 1234.5 goes on to the decimal format. The bound keeps the
        // value well within qint64 and where a double still holds each whole number exactly;
        // infinities and NaN fail the first test.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return FormatFloatText(d, false);
    }
    return v.toString();
}

QString refusalInUserWords(const EDatabaseError& error, TQuery* query, const RefusedValue& value)
{
    const DatabaseRefusal& r = error.Refusal();
    switch (r.kind) {
    case DatabaseRefusal::Unique: return unique(query, r, value);
    case DatabaseRefusal::NotNull: return QStringLiteral("Campo obrigatório não preenchido: ") + labelOf(query, r.columns.value(0)) + QLatin1Char('.');
    case DatabaseRefusal::Check: return check(query, r, value);
    case DatabaseRefusal::ParentMissing: return parentMissing(query, r, value);
    case DatabaseRefusal::ChildFound: return childFound(query, error);
    case DatabaseRefusal::Busy:
        return QStringLiteral("Outra sessão está gravando no banco de dados e não terminou em ") + QString::number(r.waitedSeconds)
               + QStringLiteral(" segundos: nada foi gravado. Tente de novo em instantes.");
    // The one kind that leaves the switch without a sentence, so that the server's text is tried.
    case DatabaseRefusal::None: break;
    }
    return fromText(query, error.ServerMessage());
}

void raiseInUserWords(const EDatabaseError& error, TQuery* query, const RefusedValue& value)
{
    // Told once, by the query nearest the statement: one above it knows
    // the fields less.
    if (error.ServerMessage() != error.Message())
        throw error;
    const QString words = refusalInUserWords(error, query, value);
    // Equal words would add nothing, so the error keeps its own form. Throwing the argument, not a
    // bare throw, lets this be called outside a catch block.
    if (words.isEmpty() || words == error.Message())
        throw error;
    // Built from the first error as well as the words, so what the database said can travel along;
    // the test at the top relies on the two messages then differing.
    throw EDatabaseError(words, error);
}

}  // namespace zelva
