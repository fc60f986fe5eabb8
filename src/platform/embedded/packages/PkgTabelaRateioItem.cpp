#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Rateio.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kTitulo = "ZELVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR";
constexpr const char* kNota = "ZELVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO";

// What of a value is not yet distributed goes to the table's items, each
// by its percentage (the rounding cent on the last item), added to the rows
// already there, so the distribution never goes beyond the value. An
// unknown or empty table, or nothing left to distribute, is refused and
// nothing is written. `grava` writes one item's row (commitment, cost
// object, amount).
void rateiaPelaTabela(RoutineContext& context, qint64 tabela, const QVariant& restante, const QString& destino,
                      const std::function<void(const QVariantList&, double)>& grava)
{
    const auto itens = context.select(
        "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL"
        "  FROM ZELVA_GER.TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = :TABELA"
        " ORDER BY ID_TABELA_RATEIO_ITEM",
        {{"TABELA", tabela}});
    if (itens.empty())
        throw EDatabaseError(QStringLiteral("ORA-20001: A tabela de rateio ") + QString::number(tabela)
                             + QStringLiteral(" não existe ou não possui itens."));
    const std::int64_t aDistribuir = Centavos(restante);
    if (aDistribuir <= 0)
        throw EDatabaseError(QStringLiteral("ORA-20002: ") + destino
                             + QStringLiteral(" não possui valor a distribuir."));
    std::vector<std::int64_t> pesos;
    for (const QVariantList& item : itens)
        pesos.push_back(std::llround(item[2].toDouble() * 10000.0));
    const std::vector<std::int64_t> partes = RateiaCentavos(pesos, aDistribuir);
    for (std::size_t i = 0; i < itens.size(); ++i)
        grava(itens[i], double(partes[i]) / 100.0);
}

// INCLUIR_CUSTO_TITULO_PAGAR(tabela, titulo): the title's value.
// INCLUIR_NOTA_ENTRADA_CUSTO(tabela, nota): the note's total, each row
// with the ledger account its commitment names in the note's company or
// head company, as rows typed on the note's page (ORIGEM 'M').
void addPkgTabelaRateioItem(PackageRegistry& registry)
{
    const QString titulo = QString::fromLatin1(kTitulo);
    registry.add(titulo, false, [titulo](RoutineContext& context, const QVariantList& args) {
        const qint64 tabela = argInteger(args, 0, titulo);
        const qint64 sequencial = argInteger(args, 1, titulo);
        const QVariant restante = context.value(
            "SELECT T.VALOR_TITULO - (SELECT NVL(SUM(C.VALOR), 0) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR C"
            "                          WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
            "  FROM ZELVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO",
            {{"TITULO", sequencial}});
        rateiaPelaTabela(
            context, tabela, restante, QStringLiteral("O título ") + QString::number(sequencial),
            [&](const QVariantList& item, double valor) {
                context.execute(
                    "INSERT INTO ZELVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                    " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
                    " VALUES (ZELVA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :TITULO, :EMPENHO, :OBJETO, :VALOR)",
                    {{"TITULO", sequencial}, {"EMPENHO", item[0]}, {"OBJETO", item[1]}, {"VALOR", valor}});
            });
        return QVariant();
    });
    const QString nota = QString::fromLatin1(kNota);
    registry.add(nota, false, [nota](RoutineContext& context, const QVariantList& args) {
        const qint64 tabela = argInteger(args, 0, nota);
        const qint64 sequencial = argInteger(args, 1, nota);
        const QVariant restante = context.value(
            "SELECT NVL(N.VALOR_TOTAL, 0) - (SELECT NVL(SUM(C.VALOR), 0) FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO C"
            "                                WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
            "  FROM ZELVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
            {{"NOTA", sequencial}});
        rateiaPelaTabela(
            context, tabela, restante, QStringLiteral("A nota ") + QString::number(sequencial),
            [&](const QVariantList& item, double valor) {
                context.execute(
                    "INSERT INTO ZELVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
                    " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)"
                    " SELECT ZELVA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, N.SEQUENCIAL_NOTA_ENTRADA, :EMPENHO, :OBJETO,"
                    "        (SELECT MIN(CC.CODIGO_CONTA_CONTABIL) FROM ZELVA_FIS.CONTA_CONTABIL CC"
                    "          WHERE CC.CONTA = :EMPENHO AND (CC.CODIGO_EMPRESA = N.CODIGO_EMPRESA OR "
                    "CC.CODIGO_EMPRESA IN"
                    "                (SELECT FI.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL FI"
                    "                  WHERE FI.CODIGO_EMPRESA_FILIAL = N.CODIGO_EMPRESA))),"
                    "        :VALOR, 'M'"
                    "   FROM ZELVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                    {{"NOTA", sequencial}, {"EMPENHO", item[0]}, {"OBJETO", item[1]}, {"VALOR", valor}});
            });
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgTabelaRateioItem);

}  // namespace
}  // namespace zelva::embedded
