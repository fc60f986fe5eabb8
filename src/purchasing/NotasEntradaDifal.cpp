/*
 * Finds the calculation form of an item's DIFAL and has the database compute its rate difference,
 * base and value. DifalBanco holds its queries with their SQL set once; each method binds
 * parameters, opens, reads the first row and closes again, so one object serves many items in
 * turn. CalculaDiferencialAliquotaItem is the full path: it picks the form, then gets the base,
 * then the value that depends on that base. Diferencial stands outside that path, so the item must
 * arrive with its rate difference already filled in.
 */
#include "purchasing/NotasEntradaDifal.h"

#include "platform/database/Query.h"

namespace zelva {

namespace {

// A rule ranks by which of its three establishment keys are set: all three
// first, none last (nature, classification and tax class weigh 4, 1, 2 in
// the number DECODE reads).
const char* const kSqlFormaDifal =
    "SELECT /*PRG#6775*/ FORMA FROM (\n"
    "SELECT P.DIFAL_FORMA_CALCULO FORMA,\n"
    "       DECODE(DECODE(NVL(P.NATUREZA_ESTABELECIMENTO, 0), 0, 0, 4)\n"
    "              + DECODE(NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0), 0, 0, 2)\n"
    "              + DECODE(NVL(P.ID_CLASSIFICACAO_FISCAL, 0), 0, 0, 1),\n"
    "              7, 0, 6, 1, 5, 2, 3, 3, 4, 4, 1, 5, 2, 6, 7) ORDEM,\n"
    "       P.ID_PARAMETRO_IMP_ENT_ICMS CHAVE\n"
    "  FROM ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS P\n"
    " WHERE :AUTO = 'S'\n"
    "   AND P.UF_ORIGEM = :UF_ORIGEM AND P.UF_DESTINO = :UF_DESTINO\n"
    "   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
    "   AND TRUNC(:DATA_ENTRADA) BETWEEN NVL(TRUNC(P.DATA_INICIAL), TRUNC(:DATA_ENTRADA))\n"
    "                                AND NVL(TRUNC(P.DATA_FINAL), TRUNC(:DATA_ENTRADA))\n"
    "   AND (NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0 OR NVL(:NATUREZA, 0) = 0\n"
    "        OR P.NATUREZA_ESTABELECIMENTO = :NATUREZA)\n"
    "   AND (NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 OR NVL(:ENQUADRAMENTO, 0) = 0\n"
    "        OR P.ENQUADRAMENTO_ESTABELECIMENTO = :ENQUADRAMENTO)\n"
    "   AND (NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0 OR NVL(:CLASSIFICACAO, 0) = 0\n"
    "        OR P.ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO)\n"
    "   AND (NVL(P.CODIGO_NATUREZA_OPERACAO, 0) = 0 OR NVL(:CFOP, 0) = 0\n"
    "        OR P.CODIGO_NATUREZA_OPERACAO = :CFOP)\n"
    "   AND (NVL(P.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR NVL(:CST, '0') = '0'\n"
    "        OR P.CODIGO_SITUACAO_TRIBUTARIA = :CST)\n"
    "UNION ALL\n"
    "SELECT CF.FORMA_CALCULO_DIFAL, 9, 0\n"
    "  FROM ZELVA_FIS.CLASSIFICACAO_FISCAL CF, ZELVA_MAT.MATERIAL M\n"
    " WHERE M.CODIGO_MATERIAL = :MATERIAL AND CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
    "   AND CF.POSSUI_EXCECAO_REGRA_DIFAL = 1\n"
    "UNION ALL\n"
    "SELECT F.FORMA_CALCULO_DIFAL, 10, 0 FROM ZELVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
    " ORDER BY ORDEM, CHAVE";

// Returns the query unopened, with its text set; the caller owns it.
std::unique_ptr<TQuery> consulta(const char* sql)
{
    auto q = std::make_unique<TQuery>();
    q->SQL.Add(QString::fromUtf8(sql));
    return q;
}

// Parameters must be bound before the call, as the query is opened here. No row and a NULL result
// both read as 0, and closing lets the next call bind new values and run again.
double primeiroNumero(TQuery& q)
{
    q.Open();
    const double v = q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return v;
}

}  // namespace

// The base and value formulas live in the database package and are reached by selecting its
// functions from DUAL, so a change in the calculation belongs there and not in this class.
DifalBanco::DifalBanco()
    : m_config(consulta("SELECT /*PRG#6775*/ NVL(ATIVA_NOTA_ENTRADA_UNIFICADA, 0), INICIO_IMPOSTO_ENTRADA_AUTO\n"
                        "  FROM ZELVA.CONFIG_ZELVA")),
      m_forma(consulta(kSqlFormaDifal)),
      m_diferencial(consulta("SELECT  ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0))DIFERENCIAL_ALIQUOTA "
                             "FROM ZELVA.DUAL")),
      m_base(consulta("SELECT /*PRG#6775*/ ZELVA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(\n"
                      "         :p_forma_calculo_difal, :p_valor_mercadoria, :p_diferencial_aliquota,\n"
                      "         :p_aliquota_estado_origem, :p_aliquota_icms_interno, :p_libera_base_dif_aliquota,\n"
                      "         :p_base_diferencial_aliquota) BASE_DIFERENCIAL_ALIQUOTA\n"
                      "  FROM ZELVA.DUAL")),
      m_valor(consulta("SELECT /*PRG#6775*/ ZELVA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(\n"
                       "         :p_forma_calculo_difal, :p_valor_mercadoria, :p_base_diferencial_aliquota,\n"
                       "         :p_diferencial_aliquota, :p_aliquota_icms_interno, :p_aliquota_estado_origem)\n"
                       "       VALOR_DIFERENCIAL_ALIQUOTA\n"
                       "  FROM ZELVA.DUAL"))
{}

// Defined here, where Query.h makes TQuery a complete type, which unique_ptr needs to delete the
// queries.
DifalBanco::~DifalBanco() = default;

// Takes the first row by rank. A parameter rule with nature and tax class set weighs 4 + 2 = 6 and
// ranks 1; nature with classification weighs 5 and ranks 2; nature alone weighs 4 and ranks 4,
// behind tax class with classification (3, rank 3). Equal ranks go to the lowest key. The
// classification's exception (9) and the supplier's form (10) come after every parameter rule.
QString DifalBanco::PegaFormaCalculoDifal(const ChaveFormaDifal& c)
{
    TQuery& config = *m_config;
    config.Open();
    // Read anew on each call, so a changed configuration takes effect at once. The flag must be
    // above zero and the start filled in; only the presence of the start is tested.
    const bool automatico =
        !config.IsEmpty() && config.Fields(0).AsFloat() > 0 && !config.Fields(1).AsString().trimmed().isEmpty();
    config.Close();

    TQuery& q = *m_forma;
    const auto p = [&q](const char* nome) -> TParam& { return q.ParamByName(QString::fromLatin1(nome)); };
    // "N" empties just the parameter branch of the union; the classification exception and the
    // supplier's form can still answer.
    p("AUTO").SetAsString(automatico ? QStringLiteral("S") : QStringLiteral("N"));
    p("UF_ORIGEM").SetAsString(c.ufOrigem);
    p("UF_DESTINO").SetAsString(c.ufDestino);
    p("CATEGORIA").SetAsFloat(c.categoria);
    p("DATA_ENTRADA").SetAsDateTime(c.dataEntrada);
    // From here to CST, a zero matches any rule: with natureza 0 a rule for any nature qualifies,
    // just as a rule whose nature is unset accepts any item.
    p("NATUREZA").SetAsFloat(c.natureza);
    p("ENQUADRAMENTO").SetAsFloat(c.enquadramento);
    p("CLASSIFICACAO").SetAsFloat(c.idClassificacaoFiscal);
    p("CFOP").SetAsFloat(c.cfop);
    p("CST").SetAsString(c.situacaoTributaria);
    p("MATERIAL").SetAsFloat(c.material);
    p("FORNECEDOR").SetAsFloat(c.fornecedor);
    q.Open();
    // "U" applies only when no branch returns a row, so not even the supplier was found.
    const QString forma = q.IsEmpty() ? QStringLiteral("U") : q.Fields(0).AsString();
    q.Close();
    return forma;
}

// The difference is absolute, so 18 against 12 and 12 against 18 both give 6; a NULL rate would
// count as 0.
double DifalBanco::Diferencial(double aliquotaIcms, double aliquotaOrigem)
{
    TQuery& q = *m_diferencial;
    q.ParamByName(QStringLiteral("ALIQUOTA_ICMS")).SetAsFloat(aliquotaIcms);
    q.ParamByName(QStringLiteral("ALIQUOTA_ICMS_ORIGEM")).SetAsFloat(aliquotaOrigem);
    return primeiroNumero(q);
}

// The typed base and the flag that releases it both go to the package function, which decides
// between them; nothing is chosen here.
double DifalBanco::Base(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                        double aliquotaInterno, double liberaBase, double baseDigitada)
{
    TQuery& q = *m_base;
    q.ParamByName(QStringLiteral("p_forma_calculo_difal")).SetAsString(forma);
    q.ParamByName(QStringLiteral("p_valor_mercadoria")).SetAsFloat(valorMercadoria);
    q.ParamByName(QStringLiteral("p_diferencial_aliquota")).SetAsFloat(diferencial);
    q.ParamByName(QStringLiteral("p_aliquota_estado_origem")).SetAsFloat(aliquotaOrigem);
    q.ParamByName(QStringLiteral("p_aliquota_icms_interno")).SetAsFloat(aliquotaInterno);
    q.ParamByName(QStringLiteral("p_libera_base_dif_aliquota")).SetAsFloat(liberaBase);
    q.ParamByName(QStringLiteral("p_base_diferencial_aliquota")).SetAsFloat(baseDigitada);
    return primeiroNumero(q);
}

// Expects the base that Base returned for the same figures. Binding is by name, so the argument
// order need not follow the SQL.
double DifalBanco::Valor(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                         double aliquotaInterno, double base)
{
    TQuery& q = *m_valor;
    q.ParamByName(QStringLiteral("p_forma_calculo_difal")).SetAsString(forma);
    q.ParamByName(QStringLiteral("p_valor_mercadoria")).SetAsFloat(valorMercadoria);
    q.ParamByName(QStringLiteral("p_base_diferencial_aliquota")).SetAsFloat(base);
    q.ParamByName(QStringLiteral("p_diferencial_aliquota")).SetAsFloat(diferencial);
    q.ParamByName(QStringLiteral("p_aliquota_icms_interno")).SetAsFloat(aliquotaInterno);
    q.ParamByName(QStringLiteral("p_aliquota_estado_origem")).SetAsFloat(aliquotaOrigem);
    return primeiroNumero(q);
}

void DifalBanco::CalculaBaseEValorDifal(const QString& forma, double& valor, double& base, double valorMercadoria,
                                        double diferencialAliquota, double aliquotaEstadoOrigem,
                                        double aliquotaIcmsInterno, double liberaBase, double baseDiferencialAliquota)
{
    // The typed base arrives by value, so clearing the outputs cannot erase it, even if the caller
    // passes the same variable for both. The base has to be computed first because Valor takes it
    // as input.
    valor = 0;
    base = 0;
    base = Base(forma, valorMercadoria, diferencialAliquota, aliquotaEstadoOrigem, aliquotaIcmsInterno, liberaBase,
                baseDiferencialAliquota);
    valor = Valor(forma, valorMercadoria, diferencialAliquota, aliquotaEstadoOrigem, aliquotaIcmsInterno, base);
}

void DifalBanco::CalculaDiferencialAliquotaItem(const ChaveFormaDifal& chave, ItemDiferencial& item, bool monofasico)
{
    // The form is stored even when the item is then left uncalculated; in that case its value and
    // base keep what they held.
    item.formaCalculoDifal = PegaFormaCalculoDifal(chave);
    if (item.valorMercadoria <= 0 || monofasico)
        return;
    double valor = 0;
    double base = 0;
    // valorMercadoria only decides whether to calculate. The amount passed on as the goods value
    // is baseCalculoIcms: with 100 and 90 in them, the functions receive 90.
    CalculaBaseEValorDifal(item.formaCalculoDifal, valor, base, item.baseCalculoIcms, item.diferencialAliquota,
                           item.aliquotaEstadoOrigem, item.aliquotaIcmsInterno, item.baseLiberada ? 1 : 0,
                           item.baseDiferencialAliquota);
    // Written only after both queries have succeeded, so an exception leaves the old amounts in
    // place. The computed base replaces the typed one that was just used as input.
    item.valorDiferencialAliquota = valor;
    item.baseDiferencialAliquota = base;
}

}  // namespace zelva
