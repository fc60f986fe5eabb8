#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// The message of the first registered code that occurs in the text, in the
// table's own order.
QVariant messageFor(RoutineContext& context, const QString& text)
{
    if (text.isEmpty())
        return {};
    const auto rows = context.run("SELECT CODIGO, MENSAGEM FROM \"ZELVA.MENSAGEM_ERRO\" ORDER BY rowid");
    for (const QVariantList& row : rows) {
        const QString code = row[0].toString();
        if (!code.isEmpty() && text.contains(code))
            return row[1];
    }
    return {};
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
