#include "platform/core/Errors.h"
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

// One CT-e back in typing, open again, without its receivable titles.
void desfaturarCte(RoutineContext& context, qint64 cte)
{
    context.execute("DELETE FROM ZELVA_FIS.CTE_TITULO_RECEBER WHERE ID_CTE = :ID", {{"ID", cte}});
    context.execute("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'D', FECHADO = 0 WHERE ID_CTE = :ID", {{"ID", cte}});
}

void addPkgCte(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_FIS.PKG_CTE.DESCRICAO_SITUACAO"), true,
                 [](RoutineContext&, const QVariantList& args) { return descricaoSituacaoCte(args); });
    // ZELVA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE(id_cte): the entry
    // note of the freight letter of a CT-e, the freight the company owes its
    // subcontracted carrier: the letter's total, from the carrier as
    // supplier, issued with the CT-e. A letter that has its note already
    // keeps it; a CT-e without a letter has none.
    const QString gera = QStringLiteral("ZELVA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE");
    registry.add(gera, false, [gera](RoutineContext& context, const QVariantList& args) {
        const qint64 cte = argInteger(args, 0, gera);
        const auto carta = context.select(
            "SELECT NVL(CF.SEQUENCIAL_CARTA_FRETE, C.SEQUENCIAL_CARTA_FRETE), C.CODIGO_EMPRESA, C.NUMERO_DOCUMENTO,"
            "       C.SERIE, C.DATA_EMISSAO, CF.TOTAL_SUBCONTRATACAO,"
            "       (SELECT MIN(F.CODIGO_FORNECEDOR) FROM ZELVA_MAT.FORNECEDOR F, ZELVA_VEN.ENTIDADE E"
            "         WHERE E.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE"
            "           AND ZELVA.SO_NUMERO(F.CNPJ_CPF) = ZELVA.SO_NUMERO(E.CNPJ_CPF))"
            "  FROM ZELVA_FIS.CTE C"
            "  LEFT JOIN ZELVA_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE"
            " WHERE C.ID_CTE = :ID",
            {{"ID", cte}});
        if (carta.empty() || carta.front()[0].isNull())
            return QVariant();
        const QVariantList& c = carta.front();
        if (!context
                 .select("SELECT 1 FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = :CARTA",
                         {{"CARTA", c[0]}})
                 .empty())
            return QVariant();
        context.execute(
            "INSERT INTO ZELVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,"
            "       SITUACAO, SEQUENCIAL_CARTA_FRETE, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL, CODIGO_FORNECEDOR,"
            "       EH_FRETE)"
            " SELECT NVL(MAX(SEQUENCIAL_NOTA_ENTRADA), 0) + 1, :EMPRESA, :NUMERO, :SERIE, 'D', :CARTA,"
            "        NVL(:EMISSAO, TRUNC(SYSDATE)), TRUNC(SYSDATE), :VALOR, :FORNECEDOR, 1"
            "   FROM ZELVA_MAT.NOTA_ENTRADA",
            {{"EMPRESA", c[1]},
             {"NUMERO", c[2].toString()},
             {"SERIE", c[3]},
             {"CARTA", c[0]},
             {"EMISSAO", c[4]},
             {"VALOR", c[5]},
             {"FORNECEDOR", c[6]}});
        return QVariant();
    });
    // ZELVA_FIS.PKG_CTE.CANCELAR_CTE(id_cte, data, situacao): the CT-e
    // closed on the database's side in the situation given ('C' cancelled,
    // 'G' denied); its trip orders let go of it.
    const QString cancela = QStringLiteral("ZELVA_FIS.PKG_CTE.CANCELAR_CTE");
    registry.add(cancela, false, [cancela](RoutineContext& context, const QVariantList& args) {
        const qint64 cte = argInteger(args, 0, cancela);
        const QString situacao = argText(args, 2).trimmed().toUpper();
        context.execute("UPDATE ZELVA_FIS.CTE SET SITUACAO = :SITUACAO WHERE ID_CTE = :ID",
                        {{"ID", cte}, {"SITUACAO", situacao.isEmpty() ? QStringLiteral("C") : situacao}});
        return QVariant();
    });
    // ZELVA_FIS.PKG_CTE.DESFATURAR_CTE([id_viagem,] id_cte): the CT-e's
    // invoicing undone: back in typing, its receivable titles unlinked. Only
    // a CT-e in typing or imported from a third party may be.
    const QString desfatura = QStringLiteral("ZELVA_FIS.PKG_CTE.DESFATURAR_CTE");
    registry.add(desfatura, false, [desfatura](RoutineContext& context, const QVariantList& args) {
        const qint64 cte = argInteger(args, args.size() > 1 ? 1 : 0, desfatura);
        const auto linha = context.select(
            "SELECT SITUACAO, NVL(CTE_IMPORTADO_TERCEIRO, 0) FROM ZELVA_FIS.CTE WHERE ID_CTE = :ID", {{"ID", cte}});
        if (linha.empty())
            throw EDatabaseError(QStringLiteral("ORA-20601: O CT-e %1 não existe.").arg(cte));
        if (linha.front()[0].toString() != u"D" && linha.front()[1].toLongLong() != 1)
            throw EDatabaseError(
                QStringLiteral("ORA-20602: O CT-e %1 não está em digitação: o faturamento não pode ser desfeito.")
                    .arg(cte));
        desfaturarCte(context, cte);
        return QVariant();
    });
    // ZELVA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO(sequencial_romaneio[, id_cte]):
    // every CT-e of the loading list's trips undone the same way, or the
    // CT-e given (the list then 0).
    const QString romaneio = QStringLiteral("ZELVA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO");
    registry.add(romaneio, false, [romaneio](RoutineContext& context, const QVariantList& args) {
        if (args.size() > 1 && argInteger(args, 1, romaneio) > 0) {
            desfaturarCte(context, argInteger(args, 1, romaneio));
            return QVariant();
        }
        const auto ctes = context.select(
            "SELECT DISTINCT CV.ID_CTE FROM ZELVA_FIS.CTE_VIAGEM CV"
            "  JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM"
            "  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA"
            " WHERE NS.SEQUENCIAL_ROMANEIO = :ROMANEIO",
            {{"ROMANEIO", argInteger(args, 0, romaneio)}});
        for (const QVariantList& c : ctes)
            desfaturarCte(context, c[0].toLongLong());
        return QVariant();
    });
}

const PackageRegistrar registrarCte(addPkgCte);

}  // namespace
}  // namespace zelva::embedded
