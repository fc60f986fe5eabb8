#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

const QString kRotina = QStringLiteral("ZELVA_FIN.PARCELA");

// ZELVA_FIN.PARCELA (title): the installment of a receivable title in three
// digits, as its boleto prints it: the number after the last "-" or "/" of
// the title's number ("10234-2" is "002", "017001/12" is "012"); "001" for a
// title of one installment, whose number has no such suffix; null for a
// title that does not exist.
void addParcela(PackageRegistry& registry)
{
    registry.add(kRotina, true, [](RoutineContext& context, const QVariantList& args) {
        const auto linhas = context.select("SELECT NUMERO_TITULO FROM ZELVA_FIN.TITULO_RECEBER"
                                           " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO",
                                           {{"TITULO", argInteger(args, 0, kRotina)}});
        if (linhas.empty())
            return QVariant();
        const QString numero = linhas.front().front().toString().trimmed();
        const qsizetype separador = std::max(numero.lastIndexOf(u'-'), numero.lastIndexOf(u'/'));
        const QString sufixo = separador < 0 ? QString() : numero.mid(separador + 1);
        bool digitos = !sufixo.isEmpty() && sufixo.size() <= 3;
        for (const QChar c : sufixo)
            digitos = digitos && c >= u'0' && c <= u'9';
        return QVariant(digitos ? sufixo.rightJustified(3, u'0') : QStringLiteral("001"));
    });
}

const PackageRegistrar registrar(addParcela);

}  // namespace
}  // namespace zelva::embedded
