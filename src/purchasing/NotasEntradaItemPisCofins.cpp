/*
 * Works out the PIS/COFINS rates, credit state and deduction flags an entry code brings to an
 * item, from the tax tables. The NCM leads to a fiscal classification and the supplier to a kind
 * of person; together they choose the table of specific rates, and the code's defaults for the
 * company's regime stand in when a link of that chain is absent. The answer is a value whose empty
 * parts leave the item alone; the functions here write nothing to the item and keep no state
 * between calls.
 */
#include "purchasing/NotasEntradaItemPisCofins.h"

#include <vector>

#include <QVariant>

#include "frame/DatabaseRoutines.h"

namespace zelva {

namespace {

using ValoresPisCofins = std::vector<std::pair<QString, QVariant>>;

// The columns come back by position, so each caller's indexes follow its own SELECT list; an empty
// vector is taken as no row.
std::vector<QVariant> linhaPisCofins(const char* sql, const ValoresPisCofins& valores)
{
    return PegaLinhaConsulta(QString::fromUtf8(sql), valores);
}

// Both sides compared as digits: an NCM typed with its dots matches the
// classification stored without them, and the reverse.
std::optional<double> classificacaoDoNcm(const QString& ncm)
{
    // Several classifications can share the same digits; the ORDER BY puts the lowest ID first,
    // which keeps the choice stable between calls.
    const std::vector<QVariant> l = linhaPisCofins(
        "SELECT /*PRG#6775*/ ID_CLASSIFICACAO_FISCAL FROM ZELVA_FIS.CLASSIFICACAO_FISCAL\n"
        " WHERE ZELVA.SO_NUMERO(CODIGO_NCM) = ZELVA.SO_NUMERO(:NCM)\n"
        " ORDER BY ID_CLASSIFICACAO_FISCAL",
        {{QStringLiteral("NCM"), ncm}});
    if (l.empty() || l[0].isNull())
        return std::nullopt;
    return l[0].toDouble();
}

// Whether the supplier is a company; a foreign supplier counts as a
// natural person. Empty without a row.
std::optional<bool> fornecedorJuridico(double fornecedor)
{
    // The inner join needs both the supplier and its entity: with either absent there is no row,
    // which the caller treats as unknown and not as a natural person.
    const std::vector<QVariant> l = linhaPisCofins(
        "SELECT /*PRG#6775*/ E.TIPO_ENTIDADE\n"
        "  FROM ZELVA_MAT.FORNECEDOR F, ZELVA_VEN.ENTIDADE E\n"
        " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :FORNECEDOR",
        {{QStringLiteral("FORNECEDOR"), fornecedor}});
    if (l.empty())
        return std::nullopt;
    // Any type other than "J", a null one included, answers false and so leads to the
    // natural-person table.
    return l[0].toString() == QLatin1String("J");
}

// The caller reads columns 0 to 3 as PIS rate, COFINS rate, tax type and average-cost flag. The
// left joins keep a rate row whose revenue nature, note or code has no match; the NVLs then give
// type 0, which means no credit.
const char* const kClassificacaoJuridica =
    "SELECT /*PRG#6775*/ PC.ALIQUOTA_PIS, PC.ALIQUOTA_COFINS,\n"
    "       NVL(S.CODIGO_TIPO_TRIBUTACAO, 0), NVL(S.INCIDE_CUSTO_MEDIO, 0)\n"
    "  FROM ZELVA_FIS.CLASSIFICACAO_FISCAL_PC PC\n"
    "  JOIN ZELVA_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = PC.CODIGO_NATUREZA_OPERACAO\n"
    "  LEFT JOIN ZELVA_FIS.NATUREZA_RECEITA_PIS_COFINS R\n"
    "    ON R.ID_NATUREZA_RECEITA_PIS_COFINS = PC.ID_NATUREZA_RECEITA_PIS_COFINS\n"
    "  LEFT JOIN ZELVA_FIS.OBSERVACAO_PIS_COFINS O ON O.ID_OBSERVACAO_PIS_COFINS = PC.ID_OBSERVACAO_PIS_COFINS\n"
    "  LEFT JOIN ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S\n"
    "    ON S.CODIGO_SITUACAO_PIS_COFINS = PC.CODIGO_SITUACAO_PIS_COFINS\n"
    " WHERE PC.ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO AND PC.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
    "   AND PC.CODIGO_SITUACAO_PIS_COFINS = :CST\n"
    " ORDER BY PC.CODIGO_NATUREZA_OPERACAO";

// Must keep the same column order and the same three bind names as the company version, since one
// call site runs either of them with one list of values.
const char* const kClassificacaoFisica =
    "SELECT /*PRG#6775*/ PC.ALIQUOTA_PIS, PC.ALIQUOTA_COFINS,\n"
    "       NVL(S.CODIGO_TIPO_TRIBUTACAO, 0), NVL(S.INCIDE_CUSTO_MEDIO, 0)\n"
    "  FROM ZELVA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA PC\n"
    "  JOIN ZELVA_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = PC.CODIGO_NATUREZA_OPERACAO\n"
    "  LEFT JOIN ZELVA_FIS.NATUREZA_RECEITA_PIS_COFINS R\n"
    "    ON R.ID_NATUREZA_RECEITA_PIS_COFINS = PC.ID_NATUREZA_RECEITA_PIS_COFINS\n"
    "  LEFT JOIN ZELVA_FIS.OBSERVACAO_PIS_COFINS O ON O.ID_OBSERVACAO_PIS_COFINS = PC.ID_OBSERVACAO_PIS_COFINS\n"
    "  LEFT JOIN ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S\n"
    "    ON S.CODIGO_SITUACAO_PIS_COFINS = PC.CODIGO_SITUACAO_PIS_COFINS\n"
    " WHERE PC.ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO AND PC.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
    "   AND PC.CODIGO_SITUACAO_PIS_COFINS = :CST\n"
    " ORDER BY PC.CODIGO_NATUREZA_OPERACAO";

// The code's row with the company's regime; the code is bound as a number.
std::vector<QVariant> padraoDaSituacao(const QString& cst, int empresa)
{
    // The two tables have no join condition: each is narrowed by its own key, so an absent company
    // yields no row even for a known code. Regime 1 or null picks the non-cumulative rates, any
    // other the cumulative ones. Comparing as numbers lets " 1" match a stored "01"; text that is
    // not a number is bound as 0.
    return linhaPisCofins(
        "SELECT /*PRG#6775*/ NVL(S.CODIGO_TIPO_TRIBUTACAO, 0), NVL(S.INCIDE_CUSTO_MEDIO, 0),\n"
        "       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0), NVL(S.DEDUZ_ICMS_BASE_PIS, 0),\n"
        "       NVL(S.DEDUZ_ICMS_BASE_COFINS, 0), NVL(S.DEDUZ_FECP_BASE_PIS, 0), NVL(S.DEDUZ_FECP_BASE_COFINS, 0),\n"
        "       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_PIS_NAO_CUMULATIVO, S.ALIQ_PIS_CUMULATIVO),\n"
        "       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_COFINS_NAO_CUMULATIVO,\n"
        "              S.ALIQ_COFINS_CUMULATIVO)\n"
        "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, ZELVA_FIS.EMPRESA E\n"
        " WHERE TO_NUMBER(S.CODIGO_SITUACAO_PIS_COFINS) = :CST AND E.CODIGO_EMPRESA = :EMPRESA",
        {{QStringLiteral("CST"), cst.trimmed().toInt()}, {QStringLiteral("EMPRESA"), empresa}});
}

}  // namespace

bool CreditaPisCofins(int tipoTributacao, int incideCustoMedio) { return tipoTributacao == 1 && incideCustoMedio == 1; }

// Uses the same numeric comparison as padraoDaSituacao but needs no company, because the credit
// state does not depend on the regime.
std::optional<bool> CreditaDaSituacao(const QString& cst)
{
    const std::vector<QVariant> l = linhaPisCofins(
        "SELECT /*PRG#6775*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(INCIDE_CUSTO_MEDIO, 0)\n"
        "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE TO_NUMBER(CODIGO_SITUACAO_PIS_COFINS) = :CST",
        {{QStringLiteral("CST"), cst.trimmed().toInt()}});
    if (l.empty())
        return std::nullopt;
    return CreditaPisCofins(l[0].toInt(), l[1].toInt());
}

// Tries the specific rates first, then the code's defaults. An unchanged code with classification
// and supplier both found gets an entirely empty rule; an unchanged code without them still gets
// the credit state and the flags from the defaults, but no rates and no recomputation.
RegraPisCofins RegraSituacaoPisCofins(const QString& cst, bool mudou, const ItemPisCofins& item)
{
    RegraPisCofins regra;
    const std::optional<double> classificacao = classificacaoDoNcm(item.ncm);
    // The supplier is looked up only once a classification exists, since without one its kind of
    // person could not choose any rates.
    const std::optional<bool> juridico = classificacao ? fornecedorJuridico(item.fornecedor) : std::optional<bool>{};
    bool achou = juridico.has_value();
    if (achou && !mudou)
        return regra;  // the code is the one on entry: the typed rates stay
    if (achou) {
        // The code is bound here as received, not trimmed or turned into a number as in the
        // default lookup.
        const std::vector<QVariant> l = linhaPisCofins(*juridico ? kClassificacaoJuridica : kClassificacaoFisica,
                                                       {{QStringLiteral("CLASSIFICACAO"), *classificacao},
                                                        {QStringLiteral("CFOP"), item.cfop},
                                                        {QStringLiteral("CST"), cst}});
        if (l.empty()) {
            achou = false;
        } else {
            // This path leaves the flags empty, so the item's deduction flags stay as they are
            // when specific rates apply.
            regra.credita = CreditaPisCofins(l[2].toInt(), l[3].toInt());
            // A null rate becomes a set 0, not an empty optional: it replaces the item's rate with
            // zero.
            regra.aliquotaPis = l[0].toDouble();
            regra.aliquotaCofins = l[1].toDouble();
            regra.recalcula = true;
            return regra;
        }
    }
    // Reached when the classification or the supplier is not found, or when a changed code has no
    // specific row for this CFOP.
    const std::vector<QVariant> l = padraoDaSituacao(cst, item.empresa);
    if (l.empty())
        return regra;
    regra.credita = CreditaPisCofins(l[0].toInt(), l[1].toInt());
    // Positional: columns 2 to 6 must follow the member order of FlagsPisCofins, that is base
    // exception, ICMS from PIS, ICMS from COFINS, FECP from PIS, FECP from COFINS.
    regra.flags = FlagsPisCofins{l[2].toInt(), l[3].toInt(), l[4].toInt(), l[5].toInt(), l[6].toInt()};
    // Rates and recomputation go together and only with a changed code, so that reopening the same
    // code does not overwrite typed rates.
    if (mudou) {
        regra.aliquotaPis = l[7].toDouble();
        regra.aliquotaCofins = l[8].toDouble();
        regra.recalcula = true;
    }
    return regra;
}

}  // namespace zelva
