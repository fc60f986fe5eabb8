/*
 * Answers the tax facts that the item's rules and computations ask for, by running fixed SELECTs.
 * One class keeps its statements in a map filled as they are first needed and turns a row into a
 * small struct, or into an empty optional when there is none. The other builds its three queries
 * in the constructor and rebinds them on each call. In both, the query objects are shared state
 * reused between calls, so results are copied out before returning.
 */
#include "purchasing/NotasEntradaItemSql.h"

#include <unordered_map>

#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"

namespace zelva {

namespace {

using Valores = std::vector<std::pair<QString, QVariant>>;

}  // namespace

// The statements by their text (each text a literal of this unit), prepared
// on first use.
struct FatosRegrasBanco::Consultas {
    // Keyed by the pointer, not by the characters: the text must be a literal whose address stays
    // put. A temporary buffer reused at the same address would fetch the statement of an earlier
    // text.
    std::unordered_map<const char*, std::unique_ptr<TQuery>> porTexto;

    // Copies the first row, one value per selected column, with a null column still holding its
    // place so that the callers' indexes stay right. Empty when there is no row.
    std::vector<QVariant> linha(const char* sql, const Valores& valores)
    {
        // Indexing inserts a null pointer for a new text, which marks the statement as still to be
        // built. The text is set just that once.
        std::unique_ptr<TQuery>& q = porTexto[sql];
        if (!q) {
            q = std::make_unique<TQuery>();
            q->SQL.SetText(QString::fromUtf8(sql));
        }
        // Runs on every call with the new values: what the map saves is the query object, not its
        // rows.
        ReabreQuery(*q, valores);
        std::vector<QVariant> l;
        if (!q->IsEmpty())
            for (int i = 0; i < q->FieldCount(); ++i)
                l.push_back(q->Fields(i).Value());
        return l;
    }
    // Serves statements that bind CFOP and CODIGO and select the description second. A null
    // description gives an empty text, which differs from the empty optional of an absent row.
    std::optional<QString> descricao(const char* sql, double cfop, double codigo)
    {
        const std::vector<QVariant> l =
            linha(sql, {{QStringLiteral("CFOP"), cfop}, {QStringLiteral("CODIGO"), codigo}});
        if (l.empty())
            return std::nullopt;
        return l[1].toString();
    }
};

FatosRegrasBanco::FatosRegrasBanco() : m_consultas(std::make_unique<Consultas>()) {}

// Defined here because unique_ptr needs the complete Consultas to delete it, and that type is
// completed in this unit.
FatosRegrasBanco::~FatosRegrasBanco() = default;

// An unknown code gives an empty optional, while a known code with null flags gives zeros; callers
// can tell the two apart.
std::optional<FatosRegras::SituacaoIcms> FatosRegrasBanco::Icms(const QString& cst)
{
    const std::vector<QVariant> l = m_consultas->linha(
        "SELECT /*PRG#6775*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(DIFERIMENTO, 0)\n"
        "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST",
        {{QStringLiteral("CST"), cst}});
    if (l.empty())
        return std::nullopt;
    return SituacaoIcms{l[0].toInt(), l[1].toInt()};
}

// The operation has no NVL, so a null one arrives as an empty text, unlike the two numbers, which
// fall to 0.
std::optional<FatosRegras::SituacaoIpi> FatosRegrasBanco::Ipi(const QString& cst)
{
    const std::vector<QVariant> l = m_consultas->linha(
        "SELECT /*PRG#6775*/ OPERACAO, NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(TRIBUTADO_ALIQUOTA_ZERO, 0)\n"
        "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CST",
        {{QStringLiteral("CST"), cst}});
    if (l.empty())
        return std::nullopt;
    return SituacaoIpi{l[0].toString(), l[1].toInt(), l[2].toInt()};
}

// Same column order as the IPI query, but read from the PIS/COFINS table; the code is compared as
// bound, with no numeric conversion.
std::optional<FatosRegras::SituacaoPisCofins> FatosRegrasBanco::PisCofins(const QString& cst)
{
    const std::vector<QVariant> l = m_consultas->linha(
        "SELECT /*PRG#6775*/ OPERACAO, NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(TRIBUTADO_ALIQUOTA_ZERO, 0)\n"
        "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CST",
        {{QStringLiteral("CST"), cst}});
    if (l.empty())
        return std::nullopt;
    return SituacaoPisCofins{l[0].toString(), l[1].toInt(), l[2].toInt()};
}

std::optional<QString> FatosRegrasBanco::OperacaoCfop(double cfop)
{
    const std::vector<QVariant> l = m_consultas->linha(
        "SELECT /*PRG#6775*/ OPERACAO FROM ZELVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
        {{QStringLiteral("CFOP"), cfop}});
    if (l.empty())
        return std::nullopt;
    return l[0].toString();
}

// Also tells whether the credit type is allowed for the CFOP: a type that exists but is not linked
// to that CFOP in TIPO_CREDITO_CFOP gives an empty optional.
std::optional<QString> FatosRegrasBanco::TipoCreditoCfop(double cfop, double codigo)
{
    return m_consultas->descricao(
        "SELECT /*PRG#1757*/ T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
        "  FROM ZELVA_FIS.TIPO_CREDITO_PIS_COFINS T, ZELVA_FIS.TIPO_CREDITO_CFOP C\n"
        " WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO\n"
        "   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP AND T.CODIGO_CREDITO = :CODIGO\n"
        " ORDER BY T.CODIGO_CREDITO",
        cfop, codigo);
}

// The same test for the credit base, through its own link table; the description must stay the
// second column, where descricao reads it.
std::optional<QString> FatosRegrasBanco::BaseCreditoCfop(double cfop, double codigo)
{
    return m_consultas->descricao(
        "SELECT /*PRG#1757*/ T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
        "  FROM ZELVA_FIS.BASE_CREDITO_PIS_COFINS T, ZELVA_FIS.BASE_CREDITO_CFOP C\n"
        " WHERE C.CODIGO_BASE_CREDITO = T.CODIGO_CREDITO\n"
        "   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP AND T.CODIGO_CREDITO = :CODIGO\n"
        " ORDER BY T.CODIGO_CREDITO",
        cfop, codigo);
}

// An absent category and a null flag both answer 0, so the caller cannot tell them apart.
int FatosRegrasBanco::RessarcimentoSt(double categoria)
{
    const std::vector<QVariant> l = m_consultas->linha(
        "SELECT /*PRG#6775*/ NVL(RESSARCIMENTO_ST, 0) FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
        {{QStringLiteral("CATEGORIA"), categoria}});
    return l.empty() ? 0 : l[0].toInt();
}

// The code's table is not joined to the supplier's: each side is fixed by its own key and the two
// land in one row. An unknown code, supplier or entity therefore empties the whole answer.
std::optional<FatosRegras::PessoaFisica> FatosRegrasBanco::PessoaFisicaDaSituacao(const QString& cst, double fornecedor)
{
    const std::vector<QVariant> l = m_consultas->linha(
        "SELECT /*PRG#6775*/ E.TIPO_ENTIDADE, NVL(S.PERMITE_PESSOA_FISICA, 0)\n"
        "  FROM ZELVA_VEN.ENTIDADE E, ZELVA_MAT.FORNECEDOR F, ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S\n"
        " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND E.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "   AND S.CODIGO_SITUACAO_PIS_COFINS = :CST",
        {{QStringLiteral("FORNECEDOR"), fornecedor}, {QStringLiteral("CST"), cst}});
    if (l.empty())
        return std::nullopt;
    return PessoaFisica{l[0].toString(), l[1].toInt()};
}

// Sets the three texts without opening anything; each method binds its values before its query
// runs.
FatosTributosBanco::FatosTributosBanco()
    : m_tipos(std::make_unique<TQuery>()),
      m_natureza(std::make_unique<TQuery>()),
      m_deducoes(std::make_unique<TQuery>())
{
    // DUAL supplies one row and the (+) marks hang each code on it, so an unknown code blanks its
    // own columns alone. With an unknown IPI code, column 4 is null while the ICMS columns 0 to 3
    // and the PIS column 5 keep their values.
    m_tipos->SQL.Add(
        QStringLiteral("SELECT /*PRG#6775*/ S.CODIGO_TIPO_TRIBUTACAO TIPO_ICMS, S.SUBSTITUICAO_TRIBUTARIA ST,\n"
                       "       S.CODIGO_TIPO_REDUCAO TIPO_REDUCAO, S.DIFERIMENTO, I.CODIGO_TIPO_TRIBUTACAO TIPO_IPI,\n"
                       "       P.CODIGO_TIPO_TRIBUTACAO TIPO_PIS\n"
                       "  FROM DUAL D, ZELVA_FIS.SITUACAO_TRIBUTARIA S, ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI I,\n"
                       "       ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS P\n"
                       " WHERE S.CODIGO_SITUACAO_TRIBUTARIA(+) = :ICMS\n"
                       "   AND I.CODIGO_SITUACAO_IPI(+) = :IPI\n"
                       "   AND P.CODIGO_SITUACAO_PIS_COFINS(+) = :PIS"));
    m_natureza->SQL.Add(
        QStringLiteral("SELECT /*PRG#6775*/ TIPO_NATUREZA FROM ZELVA_MAT.NATUREZA_OPERACAO\n"
                       " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP"));
    m_deducoes->SQL.Add(QStringLiteral(
        "SELECT /*PRG#6775*/ NVL(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n"
        "       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) "
        "DEDUZ_FECP_BASE_COFINS\n"
        "  FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA"));
}

FatosTributosBanco::~FatosTributosBanco() = default;

TiposSituacao FatosTributosBanco::Tipos(const QString& icms, const QString& ipi, const QString& pisCofins)
{
    TQuery& q = *m_tipos;
    // Closed before binding, so that the next Open runs with the new codes instead of keeping the
    // previous result.
    q.Close();
    q.ParamByName(QStringLiteral("ICMS")).SetAsString(icms);
    q.ParamByName(QStringLiteral("IPI")).SetAsString(ipi);
    q.ParamByName(QStringLiteral("PIS")).SetAsString(pisCofins);
    // No test for an empty result is needed, as the DUAL row is there even when none of the codes
    // is found.
    q.Open();
    // A code without a row, or a null flag, reads as 0.
    TiposSituacao t{q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(),
                    q.Fields(3).AsInteger(), q.Fields(4).AsInteger(), q.Fields(5).AsInteger()};
    return t;
}

QString FatosTributosBanco::TipoNatureza(double cfop)
{
    return PegaValorConsulta(*m_natureza, {{QStringLiteral("CFOP"), cfop}}).toString();
}

// The four flags are copied by position, PIS before COFINS for ICMS and then for FECP, so the
// SELECT order must match the members of Deducoes.
FatosTributos::Deducoes FatosTributosBanco::DeducoesEmpresa(int empresa)
{
    TQuery& q = *m_deducoes;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    q.Open();
    Deducoes d;
    // Here an absent company really yields no row, unlike the DUAL query; the test then keeps the
    // default values of Deducoes.
    if (!q.IsEmpty())
        d = {q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(), q.Fields(3).AsInteger()};
    return d;
}

}  // namespace zelva
