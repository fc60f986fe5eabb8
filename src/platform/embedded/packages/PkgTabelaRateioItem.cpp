#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Rateio.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kRoutine = "ZELVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR";

// INCLUIR_CUSTO_TITULO_PAGAR(tabela, titulo): what of the title's value is
// not yet distributed goes to the table's items, each by its percentage
// (the rounding cent on the last item), added to the rows already there, so
// the distribution never goes beyond the title's value. An unknown or empty
// table, or nothing left to distribute, is refused and nothing is written.
void addPkgTabelaRateioItem(PackageRegistry& registry)
{
    const QString routine = QString::fromLatin1(kRoutine);
    registry.add(routine, false, [routine](RoutineContext& context, const QVariantList& args) {
        const qint64 tabela = argInteger(args, 0, routine);
        const qint64 titulo = argInteger(args, 1, routine);
        const auto itens = context.select("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL"
                                          "  FROM ZELVA_GER.TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = :TABELA"
                                          " ORDER BY ID_TABELA_RATEIO_ITEM",
                                          {{"TABELA", tabela}});
        if (itens.empty())
            throw EDatabaseError(QStringLiteral("ORA-20001: A tabela de rateio ") + QString::number(tabela)
                                 + QStringLiteral(" não existe ou não possui itens."));
        const std::int64_t aDistribuir = Centavos(
            context.value("SELECT T.VALOR_TITULO - (SELECT NVL(SUM(C.VALOR), 0) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C"
                          "                          WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                          "  FROM ZELVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO",
                          {{"TITULO", titulo}}));
        if (aDistribuir <= 0)
            throw EDatabaseError(QStringLiteral("ORA-20002: O título ") + QString::number(titulo)
                                 + QStringLiteral(" não possui valor a distribuir."));
        std::vector<std::int64_t> pesos;
        for (const QVariantList& item : itens)
            pesos.push_back(std::llround(item[2].toDouble() * 10000.0));
        const std::vector<std::int64_t> partes = RateiaCentavos(pesos, aDistribuir);
        for (std::size_t i = 0; i < itens.size(); ++i)
            context.execute("INSERT INTO ZELVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                            " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
                            " VALUES (ZELVA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :TITULO, :EMPENHO, :OBJETO, :VALOR)",
                            {{"TITULO", titulo},
                             {"EMPENHO", itens[i][0]},
                             {"OBJETO", itens[i][1]},
                             {"VALOR", double(partes[i]) / 100.0}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgTabelaRateioItem);

}  // namespace
}  // namespace zelva::embedded
