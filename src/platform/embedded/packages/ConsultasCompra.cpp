/*
 * Registers read-only lookups for the purchasing screens and shapes their results into the text or
 * number shown there. Each lambda turns its positional arguments into bind parameters and runs one
 * SELECT. Single values go back as the query gives them, while lists of rows are joined into one
 * text, with null standing for no rows. The lambdas share no state; they capture their routine's
 * name by value where argInteger needs it, because they run after addConsultasCompra has returned.
 */
#include <QStringList>

#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

// The texts of the rows' first column joined by `separador`; null when none.
QVariant juntaTextos(const std::vector<QVariantList>& rows, const QString& separador)
{
    // A null first column becomes an empty text and still takes its place between separators, so
    // queries that feed this should select a column that is filled.
    QStringList textos;
    for (const QVariantList& row : rows)
        textos.append(row.at(0).toString());
    // No rows gives a null QVariant and not an empty text, so the caller can tell the two apart.
    return textos.isEmpty() ? QVariant() : QVariant(textos.join(separador));
}

// A share as the payment texts write it: "50%", "33,33%".
QString percentual(const QVariant& valor)
{
    return Decimal::fromDouble(valor.toDouble()).normalized().toString().replace(u'.', u',') + u'%';
}

// Expects a day number. A null would be formatted as day 0, so callers must test for null first.
QString dataTexto(const QVariant& dia) { return FormatDateMask(dia.toDouble(), QStringLiteral("dd/mm/yyyy")); }

// What the purchasing screens read of stock, units, requesters and payment
// terms:
// ESTOQUE_ATUAL(material, data, empresa), the entries less the issues of
// the company's warehouses up to the date;
// F_UNIDADE_CONVERSAO_COMPRA(material, fornecedor, ano, numero), the unit
// the supplier sells the material in, else the material's own;
// F_SOLICITANTES_COMPRAS(ano, numero), who asked for the process's
// materials;
// CONCATENA_PAGAMENTO_COMPRA(ano, numero, fornecedor), the process's
// payments of the supplier ("Boleto (50%) / 15/01/2027 (50%)");
// PKG_COTACAO_COMPRA_PAGAMENTO.CONCATENA_PAGAMENTO(cotação do fornecedor),
// the instalments a quotation offers ("28 dias (50%) / 56 dias (50%)");
// PKG_CONDICAO_PAGAMENTO_COMPRA.CONCATENA_PAGAMENTO(condição), the
// registered condition's description.
void addConsultasCompra(PackageRegistry& registry)
{
    const QString estoque = QStringLiteral("ZELVA_MAT.ESTOQUE_ATUAL");
    // The inner NVLs keep a row with only one side filled: 10 in and a null issue count as 10,
    // where plain subtraction would give null and SUM would skip the row. The outer NVL turns no
    // matching rows into 0, which is also the result for a null date. A balance row counts whole
    // once its MES is not after the date.
    registry.add(estoque, true, [estoque](RoutineContext& context, const QVariantList& args) {
        return context.value(
            "SELECT NVL(SUM(NVL(S.QUANTIDADE_ENTRADA, 0) - NVL(S.QUANTIDADE_SAIDA, 0)), 0)"
            "  FROM ZELVA_MAT.SALDO_ESTOQUE S, ZELVA_MAT.ALMOXARIFADO A"
            " WHERE A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA"
            "   AND S.CODIGO_MATERIAL = :MATERIAL AND S.MES <= :DATA",
            {{"EMPRESA", argInteger(args, 2, estoque)},
             {"MATERIAL", argInteger(args, 0, estoque)},
             {"DATA", args.value(1)}});
    });
    const QString unidade = QStringLiteral("ZELVA_MAT.F_UNIDADE_CONVERSAO_COMPRA");
    // The subquery is null both when the supplier has no row for the material and when that row
    // has no unit, and either case falls back to UNIDADE_MEDIDA. A null supplier matches no row
    // and ends there too. It relies on one row per material and supplier.
    registry.add(unidade, true, [unidade](RoutineContext& context, const QVariantList& args) {
        return context.value(
            "SELECT NVL((SELECT MF.CODIGO_UNIDADE_MEDIDA FROM ZELVA_MAT.MATERIAL_FORNECEDOR MF"
            "             WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND MF.CODIGO_FORNECEDOR = :FORNECEDOR),"
            "            M.UNIDADE_MEDIDA)"
            "  FROM ZELVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL",
            {{"FORNECEDOR", args.value(1)}, {"MATERIAL", argInteger(args, 0, unidade)}});
    });
    const QString solicitantes = QStringLiteral("ZELVA_MAT.F_SOLICITANTES_COMPRAS");
    // DISTINCT works on the name, so someone with several requests in the process appears once,
    // and so do two employees of the same name.
    registry.add(solicitantes, true, [solicitantes](RoutineContext& context, const QVariantList& args) {
        return juntaTextos(
            context.select("SELECT DISTINCT F.NOME FROM ZELVA_MAT.SOLICITACAO_COMPRA S, ZELVA_RH.FUNCIONARIO F"
                           " WHERE F.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO"
                           "   AND S.ANO_PROCESSO = :ANO AND S.NUMERO_PROCESSO = :NUMERO ORDER BY F.NOME",
                           {{"ANO", argInteger(args, 0, solicitantes)}, {"NUMERO", argInteger(args, 1, solicitantes)}}),
            QStringLiteral(", "));
    });
    const QString pagamento = QStringLiteral("ZELVA_MAT.CONCATENA_PAGAMENTO_COMPRA");
    registry.add(pagamento, true, [pagamento](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.select(
            "SELECT FP.DESCRICAO, P.DATA_PAGAMENTO, P.PERCENTUAL_PAGAMENTO"
            "  FROM ZELVA_MAT.PAGAMENTO_COMPRA P, ZELVA_MAT.FORMA_PAGAMENTO FP"
            " WHERE FP.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO"
            "   AND P.ANO_PROCESSO = :ANO AND P.NUMERO_PROCESSO = :NUMERO"
            "   AND P.CODIGO_FORNECEDOR = :FORNECEDOR"
            " ORDER BY P.DATA_PAGAMENTO, P.SEQUENCIAL_PAGAMENTO_COMPRA",
            {{"ANO", argInteger(args, 0, pagamento)},
             {"NUMERO", argInteger(args, 1, pagamento)},
             {"FORNECEDOR", argInteger(args, 2, pagamento)}});
        QStringList partes;
        // A dated payment shows its date in place of the payment form's description; only one
        // without a date shows the description. The null test also keeps dataTexto from formatting
        // a missing date.
        for (const QVariantList& row : rows)
            partes.append((row.at(1).isNull() ? row.at(0).toString() : dataTexto(row.at(1))) + QStringLiteral(" (")
                          + percentual(row.at(2)) + u')');
        return partes.isEmpty() ? QVariant() : QVariant(partes.join(QStringLiteral(" / ")));
    });
    const QString cotacao = QStringLiteral("ZELVA_MAT.PKG_COTACAO_COMPRA_PAGAMENTO.CONCATENA_PAGAMENTO");
    registry.add(cotacao, true, [cotacao](RoutineContext& context, const QVariantList& args) {
        const auto rows = context.select(
            "SELECT DIAS, PERCENTUAL FROM ZELVA_MAT.COTACAO_COMPRA_PAGAMENTO"
            " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :COTACAO ORDER BY DIAS",
            {{"COTACAO", argInteger(args, 0, cotacao)}});
        QStringList partes;
        // A row of 30 days and 33.33 becomes "30 dias (33,33%)"; ORDER BY DIAS puts the earliest
        // instalment first.
        for (const QVariantList& row : rows)
            partes.append(row.at(0).toString() + QStringLiteral(" dias (") + percentual(row.at(1)) + u')');
        return partes.isEmpty() ? QVariant() : QVariant(partes.join(QStringLiteral(" / ")));
    });
    const QString condicao = QStringLiteral("ZELVA_MAT.PKG_CONDICAO_PAGAMENTO_COMPRA.CONCATENA_PAGAMENTO");
    // The argument is bound as it comes, so no routine name is captured. A null condition equals
    // no row.
    registry.add(condicao, true, [](RoutineContext& context, const QVariantList& args) {
        return context.value(
            "SELECT DESCRICAO FROM ZELVA_MAT.CONDICAO_PAGAMENTO_COMPRA"
            " WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :CONDICAO",
            {{"CONDICAO", args.value(0)}});
    });
}

// Constructed during static initialization, this object is the only thing that names
// addConsultasCompra, which has internal linkage. In a static library the linker must be made to
// keep this object file, or the routines are never registered.
const PackageRegistrar registrar(addConsultasCompra);

}  // namespace
}  // namespace zelva::embedded
