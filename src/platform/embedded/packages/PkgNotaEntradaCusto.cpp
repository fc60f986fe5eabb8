#include <cstdint>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Rateio.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kRoutine = "ZELVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR";

// GERA_CUSTO_TITULO_PAGAR(nota, titulo, vencimento): the title's cost rows
// become the purchase note's distribution, each row of the note in
// proportion to the title's value (the rounding cent on the last row), as
// rows the database wrote (ORIGEM 'A'). A note without a distribution, or a
// title not found, is refused and the title's rows stay as they were.
void addPkgNotaEntradaCusto(PackageRegistry& registry)
{
    const QString routine = QString::fromLatin1(kRoutine);
    registry.add(routine, false, [routine](RoutineContext& context, const QVariantList& args) {
        const qint64 nota = argInteger(args, 0, routine);
        const qint64 titulo = argInteger(args, 1, routine);
        const auto valor = context.select("SELECT VALOR_TITULO FROM ZELVA_FIN.TITULO_PAGAR"
                                          " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                                          {{"TITULO", titulo}});
        if (valor.empty())
            throw EDatabaseError(QStringLiteral("ORA-20001: ") + routine + QStringLiteral(": título ") + QString::number(titulo)
                                 + QStringLiteral(" não encontrado"));
        const auto linhas = context.select("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ID_HISTORICO, VALOR"
                                           "  FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                           " ORDER BY ID_NOTA_ENTRADA_CUSTO",
                                           {{"NOTA", nota}});
        if (linhas.empty())
            throw EDatabaseError(QStringLiteral("ORA-20002: A nota de entrada ") + QString::number(nota)
                                 + QStringLiteral(" não possui Distribuição Financeira."));
        std::vector<std::int64_t> pesos;
        for (const QVariantList& l : linhas)
            pesos.push_back(Centavos(l[3]));
        const std::vector<std::int64_t> partes = RateiaCentavos(pesos, Centavos(valor.front().front()));
        context.execute("DELETE FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO", {{"TITULO", titulo}});
        for (std::size_t i = 0; i < linhas.size(); ++i)
            context.execute("INSERT INTO ZELVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                            " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ID_HISTORICO, VALOR, ORIGEM)"
                            " VALUES (ZELVA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :TITULO, :EMPENHO, :OBJETO, :HISTORICO,"
                            "         :VALOR, 'A')",
                            {{"TITULO", titulo},
                             {"EMPENHO", linhas[i][0]},
                             {"OBJETO", linhas[i][1]},
                             {"HISTORICO", linhas[i][2]},
                             {"VALOR", double(partes[i]) / 100.0}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgNotaEntradaCusto);

}  // namespace
}  // namespace zelva::embedded
