#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QStringList>

#include "platform/core/Currency.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPacote = "ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA";

// Where one of the note's item lists keeps a tax: the item's situation code
// (whose table gives the taxation type), base, rate and value columns, and
// the situation table with its key.
struct ColunasImposto {
    int tipoImposto;
    const char* situacao;  // column of the item; empty: the tax has no code (ISS)
    const char* tabelaSituacao;
    const char* chaveSituacao;
    const char* base;
    const char* aliquota;
    const char* valor;
    const char* reducao;  // empty: none
};

struct ListaItens {
    const char* tabela;
    std::vector<ColunasImposto> impostos;
};

const ListaItens kItensMaterial{
    "ZELVA_MAT.ITEM_ENTRADA",
    {{1, "I.CODIGO_SITUACAO_TRIBUTARIA", "ZELVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA",
      "BASE_CALCULO_ICMS", "ICMS", "VALOR_ICMS_NFE", "REDUCAO_ICMS"},
     {2, "I.SITUACAO_TRIBUTARIA_IPI", "ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", "BASE_CALCULO_IPI",
      "IPI", "VALOR_IPI_NFE", ""},
     {3, "I.SITUACAO_TRIBUTARIA_PIS", "ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS",
      "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", ""},
     {4, "NVL(I.SITUACAO_TRIBUTARIA_COFINS, I.SITUACAO_TRIBUTARIA_PIS)", "ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
      "CODIGO_SITUACAO_PIS_COFINS", "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", ""},
     {11, "", "", "", "BASE_CALCULO_ISS", "ALIQUOTA_ISS", "VALOR_ISS", ""}}};

const ListaItens kItensEspecie{
    "ZELVA_PEC.ITEM_ESPECIE_NOTA",
    {{1, "I.CODIGO_SITUACAO_TRIBUTARIA", "ZELVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA",
      "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS"},
     {2, "I.SITUACAO_TRIBUTARIA_IPI", "ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", "BASE_CALCULO_IPI",
      "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", ""},
     {3, "I.SITUACAO_TRIBUTARIA_PIS", "ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS",
      "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", ""},
     {4, "NVL(I.SITUACAO_TRIBUTARIA_COFINS, I.SITUACAO_TRIBUTARIA_PIS)", "ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
      "CODIGO_SITUACAO_PIS_COFINS", "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", ""}}};

const ListaItens kItensServico{
    "ZELVA_PEC.ITEM_DESCRICAO_NOTA",
    {{1, "I.CODIGO_SITUACAO_TRIBUTARIA", "ZELVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA",
      "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS_NFE", "REDUCAO_ICMS"},
     {2, "I.SITUACAO_TRIBUTARIA_IPI", "ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", "VALOR_TOTAL_ITEM",
      "ALIQUOTA_IPI", "VALOR_IPI", ""},
     {3, "I.SITUACAO_TRIBUTARIA_PIS", "ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS",
      "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", ""},
     {4, "NVL(I.SITUACAO_TRIBUTARIA_COFINS, I.SITUACAO_TRIBUTARIA_PIS)", "ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
      "CODIGO_SITUACAO_PIS_COFINS", "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", ""}}};

// The rows of one list that bear the tax: CFOP, taxation type, base, rate,
// value and reduction. A code without a taxation type of the summary's (1
// to 5) counts as "Outras" (3); an item without a code for the tax bears
// none of it. The ISS, which has no code, is taxed where an item bears it.
QString linhasDoImposto(const ListaItens& lista, const ColunasImposto& c)
{
    const QString coluna = QStringLiteral("NVL(I.%1, 0)");
    const QString reducao = *c.reducao ? coluna.arg(QLatin1String(c.reducao)) : QStringLiteral("0");
    const QString valores = QStringLiteral("%1 BASE, %2 ALIQUOTA, %3 VALOR, %4 REDUCAO")
                                .arg(coluna.arg(QLatin1String(c.base)), coluna.arg(QLatin1String(c.aliquota)),
                                     coluna.arg(QLatin1String(c.valor)), reducao);
    if (!*c.situacao)
        return QStringLiteral(
                   "SELECT I.CODIGO_NATUREZA_OPERACAO CFOP, 1 TIPO, %1 FROM %2 I"
                   " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(I.%3, 0) <> 0")
            .arg(valores, QLatin1String(lista.tabela), QLatin1String(c.valor));
    return QStringLiteral(
               "SELECT I.CODIGO_NATUREZA_OPERACAO CFOP,"
               " DECODE(S.CODIGO_TIPO_TRIBUTACAO, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 3) TIPO, %1 FROM %2 I, %3 S"
               " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND %4 IS NOT NULL AND S.%5(+) = %4")
        .arg(valores, QLatin1String(lista.tabela), QLatin1String(c.tabelaSituacao), QLatin1String(c.situacao),
             QLatin1String(c.chaveSituacao));
}

// One summary row per CFOP and taxation type of the tax over every list
// given: the bases and values added up, the highest rate and reduction.
QString somaDoImposto(int tipoImposto, std::initializer_list<const ListaItens*> listas)
{
    QStringList partes;
    for (const ListaItens* lista : listas)
        for (const ColunasImposto& c : lista->impostos)
            if (c.tipoImposto == tipoImposto)
                partes << linhasDoImposto(*lista, c);
    if (partes.isEmpty())
        return {};
    return QStringLiteral(
               "SELECT CFOP, TIPO, SUM(BASE), MAX(ALIQUOTA), SUM(VALOR), MAX(REDUCAO) FROM (%1) L"
               " GROUP BY CFOP, TIPO ORDER BY CFOP, TIPO")
        .arg(partes.join(QStringLiteral(" UNION ALL ")));
}

// The note's summary rows written by the package (ORIGEM 'A') give way to
// those of its items as they stand now; rows typed on the note and the
// other taxes stay. A key of no note is refused, so that a caller that
// passes the wrong one hears of it.
void regeraResumo(RoutineContext& context, const QString& routine, qint64 nota,
                  std::initializer_list<const ListaItens*> listas)
{
    if (context.value("SELECT 1 FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA", {{"NOTA", nota}})
            .isNull())
        throw EDatabaseError(QStringLiteral("ORA-20001: ") + routine + QStringLiteral(": nota de entrada ")
                             + QString::number(nota) + QStringLiteral(" não encontrada"));
    context.execute(
        "DELETE FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ORIGEM = 'A'"
        "   AND CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11)",
        {{"NOTA", nota}});
    for (const int imposto : {1, 2, 3, 4, 11}) {
        const QString soma = somaDoImposto(imposto, listas);
        if (soma.isEmpty())
            continue;
        for (const QVariantList& linha : context.select(soma, {{"NOTA", nota}}))
            context.execute(
                "INSERT INTO ZELVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                "       CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
                "       ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, REDUCAO_BASE_ICMS, DESTACADO, ORIGEM)"
                " VALUES (ZELVA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :NOTA, :IMPOSTO, :TRIBUTACAO, :CFOP, :BASE,"
                "         :ALIQUOTA, :VALOR, :VALOR, :REDUCAO, 1, 'A')",
                {{"NOTA", nota},
                 {"IMPOSTO", qint64(imposto)},
                 {"TRIBUTACAO", linha[1]},
                 {"CFOP", linha[0]},
                 {"BASE", linha[2]},
                 {"ALIQUOTA", linha[3]},
                 {"VALOR", linha[4]},
                 {"REDUCAO", linha[5]}});
    }
}

Decimal decimalDe(Currency valor) { return Decimal::fromUnits(valor.raw(), 4); }

// A tax of a material item that the note's discount lowers: its base, rate
// and value columns. Only a base the item bears (above 0) moves.
struct BaseRateada {
    const char* base;
    const char* aliquota;
    const char* valor;
};
constexpr BaseRateada kBasesRateadas[] = {{"BASE_CALCULO_ICMS", "ICMS", "VALOR_ICMS_NFE"},
                                          {"BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE"},
                                          {"BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"}};

// GERA_RATEIO_ITENS (note): the note's discount spread over its material
// items by their totals, each share rounded to the cent and the last item
// taking what the roundings left, so the shares add up to the discount.
// Each item's ICMS, PIS and COFINS bases move by the change of its share and
// their values follow at the item's rates; the items' taxes are the
// package's again (no manual marker), and the summary is generated anew.
void rateiaDesconto(RoutineContext& context, const QString& routine, qint64 nota)
{
    const QVariant descontos = context.value(
        "SELECT NVL(DESCONTOS, 0) FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA", {{"NOTA", nota}});
    if (descontos.isNull())
        throw EDatabaseError(QStringLiteral("ORA-20001: ") + routine + QStringLiteral(": nota de entrada ")
                             + QString::number(nota) + QStringLiteral(" não encontrada"));
    const Currency desconto = Currency::fromValue(descontos);
    QString colunas;
    for (const BaseRateada& b : kBasesRateadas)
        colunas += QStringLiteral(", %1, NVL(%2, 0), NVL(%3, 0)")
                       .arg(QLatin1String(b.base), QLatin1String(b.aliquota), QLatin1String(b.valor));
    const std::vector<QVariantList> itens =
        context.select(QStringLiteral("SELECT ID_ITEM_ENTRADA, NVL(VALOR_TOTAL, 0), NVL(DESCONTO_NOTA, 0)") + colunas
                           + QStringLiteral(" FROM ZELVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                            " ORDER BY ID_ITEM_ENTRADA"),
                       {{"NOTA", nota}});
    if (itens.empty())
        return;
    Currency total;
    for (const QVariantList& item : itens)
        total += Currency::fromValue(item[1]);
    QString atribuicoes;
    for (int b = 0; b < 3; ++b)
        atribuicoes += QStringLiteral(", %1 = :B%3, %2 = :V%3")
                           .arg(QLatin1String(kBasesRateadas[b].base), QLatin1String(kBasesRateadas[b].valor))
                           .arg(b);
    const QString atualiza = QStringLiteral(
                                 "UPDATE ZELVA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = :DESCONTO, DESCONTOS_NOTA = "
                                 ":DESCONTOS, TRIBUTACAO_ALTERADA_MANUAL = 0")
                             + atribuicoes + QStringLiteral(" WHERE ID_ITEM_ENTRADA = :ID");
    Currency distribuido;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const QVariantList& item = itens[i];
        Currency parte;
        if (i + 1 == itens.size())
            parte = desconto - distribuido;
        else if (total > Currency())
            parte = decimalDe(desconto)
                        .times(decimalDe(Currency::fromValue(item[1])), 8)
                        .dividedBy(decimalDe(total), 2)
                        .toCurrency();
        distribuido += parte;
        const Currency mudanca = Currency::fromValue(item[2]) - parte;
        QVariant bases[3];
        QVariant valores[3];
        for (int b = 0; b < 3; ++b) {
            const int coluna = 3 + 3 * b;
            bases[b] = item[coluna];
            valores[b] = item[coluna + 2];
            if (bases[b].isNull() || Currency::fromValue(bases[b]) <= Currency())
                continue;
            const Currency nova = std::max(Currency::fromValue(bases[b]) + mudanca, Currency());
            bases[b] = nova.toDouble();
            valores[b] = nova.aplicaPercentual(Decimal::fromString(item[coluna + 1].toString())).toDouble();
        }
        context.execute(atualiza, {{"ID", item[0]},
                                   {"DESCONTO", parte.toDouble()},
                                   {"DESCONTOS", desconto.toDouble()},
                                   {"B0", bases[0]},
                                   {"V0", valores[0]},
                                   {"B1", bases[1]},
                                   {"V1", valores[1]},
                                   {"B2", bases[2]},
                                   {"V2", valores[2]}});
    }
    regeraResumo(context, routine, nota, {&kItensMaterial});
}

// GERA_TRIB_GADO_AVULSA (note, company): the summary from every item list
// of the note, after one of its service items changed. The caller runs it
// inside the item's save; a note that is not the company's is refused, so
// that the save stops and nothing of it stays.
void addTributacaoGadoAvulsa(PackageRegistry& registry)
{
    const QString rotina = QString::fromLatin1(kPacote) + QStringLiteral(".GERA_TRIB_GADO_AVULSA");
    registry.add(rotina, false, [rotina](RoutineContext& context, const QVariantList& args) {
        const qint64 nota = argInteger(args, 0, rotina);
        const qint64 empresa = argInteger(args, 1, rotina);
        const QVariant daNota =
            context.value("SELECT CODIGO_EMPRESA FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                          {{"NOTA", nota}});
        if (!daNota.isNull() && daNota.toLongLong() != empresa)
            throw EDatabaseError(QStringLiteral("ORA-20001: ") + rotina + QStringLiteral(": nota de entrada ")
                                 + QString::number(nota) + QStringLiteral(" não é da empresa ")
                                 + QString::number(empresa));
        regeraResumo(context, rotina, nota, {&kItensMaterial, &kItensEspecie, &kItensServico});
        return QVariant();
    });
}

// GERA_TRIBUTACAO_ITEM (note): the summary from the note's material items,
// after one of them changed. GERA_TRIBUTACAO_RESUMIDA (note): the summary
// from every item list the note has (material, cattle species, service).
void addTributacaoEntrada(PackageRegistry& registry)
{
    const QString pacote = QString::fromLatin1(kPacote);
    const QString item = pacote + QStringLiteral(".GERA_TRIBUTACAO_ITEM");
    registry.add(item, false, [item](RoutineContext& context, const QVariantList& args) {
        regeraResumo(context, item, argInteger(args, 0, item), {&kItensMaterial});
        return QVariant();
    });
    const QString resumida = pacote + QStringLiteral(".GERA_TRIBUTACAO_RESUMIDA");
    registry.add(resumida, false, [resumida](RoutineContext& context, const QVariantList& args) {
        regeraResumo(context, resumida, argInteger(args, 0, resumida),
                     {&kItensMaterial, &kItensEspecie, &kItensServico});
        return QVariant();
    });
}

void addRateioItens(PackageRegistry& registry)
{
    const QString rateio = QString::fromLatin1(kPacote) + QStringLiteral(".GERA_RATEIO_ITENS");
    registry.add(rateio, false, [rateio](RoutineContext& context, const QVariantList& args) {
        rateiaDesconto(context, rateio, argInteger(args, 0, rateio));
        return QVariant();
    });
}

const PackageRegistrar registrar(addTributacaoEntrada);
const PackageRegistrar registrarRateio(addRateioItens);
const PackageRegistrar registrarGadoAvulsa(addTributacaoGadoAvulsa);

}  // namespace
}  // namespace zelva::embedded
