#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/packages/SoNumero.h"

namespace zelva::embedded {
namespace {

// The digits of a document laid over its mask ('9' takes the next digit);
// a text that does not hold exactly the mask's digits is given back as it
// was stored, so a document typed otherwise still prints.
QVariant formata(const QVariant& documento, const QString& mascara)
{
    if (documento.isNull())
        return documento;
    const QString texto = documento.toString().trimmed();
    const QString digitos = SoNumero(texto);
    if (digitos.size() != mascara.count(QLatin1Char('9')))
        return texto;
    QString saida;
    qsizetype proximo = 0;
    for (const QChar m : mascara)
        saida.append(m == QLatin1Char('9') ? digitos.at(proximo++) : m);
    return saida;
}

// ZELVA.FORMATA_CNPJ and ZELVA.FORMATA_CPF: the document with its dots,
// slash and dash. ZELVA.FORMATA_RG_INSCRICAO: a state inscription or an
// identity card as kept, each state punctuating its own.
void addFormataDocumento(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA.FORMATA_CNPJ"), true, [](RoutineContext&, const QVariantList& args) {
        return formata(args.value(0), QStringLiteral("99.999.999/9999-99"));
    });
    registry.add(QStringLiteral("ZELVA.FORMATA_CPF"), true, [](RoutineContext&, const QVariantList& args) {
        return formata(args.value(0), QStringLiteral("999.999.999-99"));
    });
    registry.add(QStringLiteral("ZELVA.FORMATA_RG_INSCRICAO"), true, [](RoutineContext&, const QVariantList& args) {
        const QVariant valor = args.value(0);
        return valor.isNull() ? valor : QVariant(valor.toString().trimmed());
    });
}

const PackageRegistrar registrar(addFormataDocumento);

}  // namespace
}  // namespace zelva::embedded
