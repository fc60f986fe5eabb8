#include <algorithm>
#include <vector>

#include <QRegularExpression>

#include "platform/database/ConstraintWording.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// A constraint error in Oracle's words, read back: the constraint's name
// (OWNER.NAME) or the column ("OWNER"."TABLE"."COLUMN) it names, and the
// sentence the user reads for it. The sentence names no table, column or
// constraint as the database does: a dataset that wrote the row has already
// told it by the screen's labels (ConstraintWording.h); what comes here was
// written by no dataset, so a column goes by its readable name.
struct ConstraintError {
    const char* pattern;
    QString (*sentence)(const QRegularExpressionMatch& m);
};

QString column(const QRegularExpressionMatch& m) { return readableName(m.captured(3)); }

const ConstraintError kConstraintErrors[] = {
    {R"re(ORA-00001: unique constraint \(([^)]+)\) violated)re",
     [](const QRegularExpressionMatch&) { return QStringLiteral("Já existe um registro com estes dados."); }},
    {R"re(ORA-01400: cannot insert NULL into \("([^"]+)"\."([^"]+)"\."([^"]+)"\))re",
     [](const QRegularExpressionMatch& m) { return QStringLiteral("Campo obrigatório não preenchido: %1.").arg(column(m)); }},
    {R"re(ORA-01407: cannot update \("([^"]+)"\."([^"]+)"\."([^"]+)"\) to NULL)re",
     [](const QRegularExpressionMatch& m) { return QStringLiteral("Campo obrigatório não preenchido: %1.").arg(column(m)); }},
    {R"re(ORA-02290: check constraint \(([^)]+)\) violated)re",
     [](const QRegularExpressionMatch&) { return QStringLiteral("Valor não permitido pelas regras do cadastro."); }},
    {R"re(ORA-02291: integrity constraint \(([^)]+)\) violated - parent key not found)re",
     [](const QRegularExpressionMatch&) { return QStringLiteral("O valor informado não existe no cadastro relacionado."); }},
    {R"re(ORA-02292: integrity constraint \(([^)]+)\) violated - child record found)re",
     [](const QRegularExpressionMatch&) {
         return QStringLiteral("O registro não pode ser excluído: ainda há registros que se referem a ele.");
     }},
    {R"re(ORA-01031: insufficient privileges( \(falta ([^)]+)\))?)re",
     [](const QRegularExpressionMatch& m) {
         const QString sentence = QStringLiteral("Seu usuário não tem permissão para esta operação no banco de dados");
         return m.hasCaptured(2) ? sentence + QStringLiteral(": falta-lhe o direito ") + m.captured(2) + u'.'
                                 : sentence + u'.';
     }},
    {R"re(ORA-01438: value larger than specified precision allowed for this column \("([^"]+)"\."([^"]+)"\."([^"]+)", NUMBER\((\d+),(-?\d+)\)\))re",
     [](const QRegularExpressionMatch& m) {
         return QStringLiteral("Valor grande demais para o campo %1: cabem %2 dígitos antes da vírgula.")
             .arg(column(m), QString::number(std::max(0, m.captured(4).toInt() - m.captured(5).toInt())));
     }},
    {R"re(ORA-12899: value too large for column "([^"]+)"\."([^"]+)"\."([^"]+)" \(actual: (\d+), maximum: (\d+)\))re",
     [](const QRegularExpressionMatch& m) {
         return QStringLiteral("Texto longo demais para o campo %1: %2 caracteres, o máximo é %3.")
             .arg(column(m), m.captured(4), m.captured(5));
     }},
};

std::vector<QVariantList> registeredTexts(RoutineContext& context)
{
    return context.select("SELECT CODIGO, MENSAGEM FROM ZELVA.MENSAGEM_ERRO ORDER BY ROWID");
}

// The installation's own text for the first code of its table, in the
// table's order, that the error text carries ("ORA-00001", a constraint's name).
QVariant registeredIn(RoutineContext& context, const QString& text)
{
    for (const QVariantList& row : registeredTexts(context)) {
        const QString code = row[0].toString();
        if (!code.isEmpty() && text.contains(code))
            return row[1];
    }
    return {};
}

// The installation's own text for one constraint, by OWNER.NAME or by NAME.
QVariant registeredFor(RoutineContext& context, const QString& constraint)
{
    const QString bare = constraint.section(QLatin1Char('.'), -1);
    for (const QVariantList& row : registeredTexts(context)) {
        const QString code = row[0].toString();
        if (code.compare(constraint, Qt::CaseInsensitive) == 0 || code.compare(bare, Qt::CaseInsensitive) == 0)
            return row[1];
    }
    return {};
}

// The user's wording of a database error, or NULL. A constraint error is
// told in a sentence that names the constraint or the column, unless the
// table holds a text for that very constraint.
QVariant messageFor(RoutineContext& context, const QString& text)
{
    if (text.isEmpty())
        return {};
    for (const ConstraintError& error : kConstraintErrors) {
        const QRegularExpression pattern(QString::fromLatin1(error.pattern));
        const QRegularExpressionMatch m = pattern.match(text);
        if (!m.hasMatch())
            continue;
        if (pattern.captureCount() == 1)
            if (const QVariant own = registeredFor(context, m.captured(1)); !own.isNull())
                return own;
        return error.sentence(m);
    }
    return registeredIn(context, text);
}

// ZELVA.PKG_ERRO: the user's wording of a database error.
void addPkgErro(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.PKG_ERRO.MENSAGEM_PKG"), true, [](RoutineContext& context, const QVariantList& args) {
        return messageFor(context, argText(args, 0));
    });
    registry.add(QStringLiteral("ZELVA.PKG_ERRO.MENSAGEM_ERRO"), true, [](RoutineContext& context, const QVariantList& args) {
        const QString text = argText(args, 0);
        const QVariant message = messageFor(context, text);
        return message.isNull() ? (text.isEmpty() ? QVariant() : QVariant(text)) : message;
    });
}

const PackageRegistrar registrar(addPkgErro);

}  // namespace
}  // namespace zelva::embedded
