#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// ZELVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(letter): the name the lists show for
// a CT-e's situation; null for a letter a CT-e does not take.
QVariant descricaoSituacaoCte(const QVariantList& args)
{
    static const QHash<QString, QString> nomes{
        {QStringLiteral("D"), QStringLiteral("Digitação")},  {QStringLiteral("P"), QStringLiteral("Processamento")},
        {QStringLiteral("A"), QStringLiteral("Autorizado")}, {QStringLiteral("G"), QStringLiteral("Denegado")},
        {QStringLiteral("C"), QStringLiteral("Cancelado")},
    };
    const auto nome = nomes.constFind(argText(args, 0).trimmed().toUpper());
    return nome == nomes.constEnd() ? QVariant() : QVariant(*nome);
}

void addPkgCte(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIS.PKG_CTE.DESCRICAO_SITUACAO"), true,
                 [](RoutineContext&, const QVariantList& args) { return descricaoSituacaoCte(args); });
    // ZELVA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE(id_cte): the entry
    // note of the freight letter of a CT-e, the freight the company owes its
    // carrier. A letter that has its note already keeps it.
    const QString gera = QStringLiteral("ZELVA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE");
    registry.add(gera, false, [gera](RoutineContext& context, const QVariantList& args) {
        const qint64 cte = argInteger(args, 0, gera);
        const auto carta = context.select(
            "SELECT SEQUENCIAL_CARTA_FRETE, CODIGO_EMPRESA, NUMERO_DOCUMENTO FROM ZELVA_FIS.CTE"
            " WHERE ID_CTE = :ID AND SEQUENCIAL_CARTA_FRETE IS NOT NULL",
            {{"ID", cte}});
        if (carta.empty())
            return QVariant();
        const QVariantList& c = carta.front();
        if (!context
                 .select("SELECT 1 FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = :CARTA",
                         {{"CARTA", c[0]}})
                 .empty())
            return QVariant();
        context.execute(
            "INSERT INTO ZELVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
            "       SEQUENCIAL_CARTA_FRETE, DATA_ENTRADA)"
            " SELECT NVL(MAX(SEQUENCIAL_NOTA_ENTRADA), 0) + 1, :EMPRESA, :NUMERO, 'D', :CARTA, TRUNC(SYSDATE)"
            "   FROM ZELVA_MAT.NOTA_ENTRADA",
            {{"EMPRESA", c[1]}, {"NUMERO", c[2].toString()}, {"CARTA", c[0]}});
        return QVariant();
    });
}

const PackageRegistrar registrarCte(addPkgCte);

}  // namespace
}  // namespace zelva::embedded
