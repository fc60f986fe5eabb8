/*
 * Lists and saves the returned items of a customer return, gathers the note facts their rules
 * need, and carries item changes through to the return, the header and the summary taxes.
 * CalculaValores drives the refresh: it saves the header, has the item freight and insurance
 * summed into the return, runs the database package that totals the note, then reloads the header
 * and the tax lists. The steps share state through the database and the open header row, so their
 * order matters: each reads what an earlier one committed. The header form is reached only through
 * the callbacks it passes in.
 */
#include "purchasing/NotasEntradaItensDevolucao.h"

#include <vector>

#include "frame/DatabaseRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "purchasing/NotasEntradaItensServicoGado.h"

namespace zelva {

// The (+) outer joins keep an item in the list even when its product, CFOP or tax situation has no
// row; the joined columns are then null. Classification and material hang on the product row, so
// an item without a product loses those too. The PIS/COFINS situation table is joined twice, as SP
// and SC, because the two codes are described separately.
const char* const kSqlItensDevolucao =
    "SELECT /*PRG#6773*/ I.*, P.UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA, P.ID_CLASSIFICACAO_FISCAL,\n"
    "       CF.CODIGO_NCM CLASSIFICACAO_FISCAL, P.CODIGO_MATERIAL, P.TIPO_FRETE, M.UTILIZA_LOTE_VALIDADE,\n"
    "       N.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
    "       S.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, S.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_ICMS,\n"
    "       IP.DESCRICAO DESCRICAO_SITUACAO_IPI, IP.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_IPI,\n"
    "       SP.DESCRICAO DESCRICAO_SITUACAO_PIS, SP.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_PIS,\n"
    "       SC.DESCRICAO DESCRICAO_SITUACAO_COFINS, SC.CODIGO_TIPO_TRIBUTACAO CODIGO_TIPO_TRIBUTACAO_COFINS,\n"
    "       B.DESCRICAO DESCRICAO_BASE_CREDITO, T.DESCRICAO DESCRICAO_TIPO_CREDITO, 0 AGREGAR_IPI_ICMS\n"
    "  FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM I, ZELVA_VEN.PRODUTO P, ZELVA_FIS.CLASSIFICACAO_FISCAL CF,\n"
    "       ZELVA_MAT.MATERIAL M, ZELVA_MAT.NATUREZA_OPERACAO N, ZELVA_FIS.SITUACAO_TRIBUTARIA S,\n"
    "       ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI IP, ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP,\n"
    "       ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SC, ZELVA_FIS.BASE_CREDITO_PIS_COFINS B,\n"
    "       ZELVA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO\n"
    "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
    "   AND M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL\n"
    "   AND N.CODIGO_NATUREZA_OPERACAO(+) = I.CODIGO_NATUREZA_OPERACAO\n"
    "   AND S.CODIGO_SITUACAO_TRIBUTARIA(+) = I.SITUACAO_TRIBUTARIA_ICMS\n"
    "   AND IP.CODIGO_SITUACAO_IPI(+) = I.SITUACAO_TRIBUTARIA_IPI\n"
    "   AND SP.CODIGO_SITUACAO_PIS_COFINS(+) = I.SITUACAO_TRIBUTARIA_PIS\n"
    "   AND SC.CODIGO_SITUACAO_PIS_COFINS(+) = I.SITUACAO_TRIBUTARIA_COFINS\n"
    "   AND B.CODIGO_CREDITO(+) = I.CODIGO_BASE_CREDITO\n"
    "   AND T.CODIGO_CREDITO(+) = I.CODIGO_TIPO_CREDITO\n"
    " ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM, I.DESCRICAO_PRODUTO";

const char* const kUpdItensDevolucao =
    "UPDATE /*PRG#6773*/ ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM\n"
    "   SET ID_DEVOLUCAO_CLIENTE_NOTA = :ID_DEVOLUCAO_CLIENTE_NOTA,\n"
    "       SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, CODIGO_PRODUTO = :CODIGO_PRODUTO,\n"
    "       DESCRICAO_PRODUTO = :DESCRICAO_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
    "       VALOR_UNITARIO = :VALOR_UNITARIO, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, PESO = :PESO,\n"
    "       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
    "       SITUACAO_TRIBUTARIA_ICMS = :SITUACAO_TRIBUTARIA_ICMS,\n"
    "       ALIQUOTA_ICMS_NFE = :ALIQUOTA_ICMS_NFE, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS,\n"
    "       REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, VALOR_ICMS_NFE = :VALOR_ICMS_NFE,\n"
    "       BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST = :ALIQUOTA_ICMS_ST,\n"
    "       ALIQUOTA_REDUCAO_ICMS_ST = :ALIQUOTA_REDUCAO_ICMS_ST, VALOR_ICMS_ST = :VALOR_ICMS_ST,\n"
    "       SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI_NFE = :ALIQUOTA_IPI_NFE,\n"
    "       BASE_CALCULO_IPI = :BASE_CALCULO_IPI, VALOR_IPI_NFE = :VALOR_IPI_NFE,\n"
    "       SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS,\n"
    "       SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS,\n"
    "       ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS,\n"
    "       ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS,\n"
    "       BASE_CALCULO_PIS = :BASE_CALCULO_PIS, BASE_CALCULO_COFINS = :BASE_CALCULO_PIS,\n"
    "       VALOR_PIS_NFE = :VALOR_PIS_NFE, VALOR_COFINS_NFE = :VALOR_COFINS_NFE,\n"
    "       VALOR_FRETE = :VALOR_FRETE, VALOR_SEGURO = :VALOR_SEGURO,\n"
    "       ALIQUOTA_DESCONTO_ICMS_ISENTO = :ALIQUOTA_DESCONTO_ICMS_ISENTO,\n"
    "       CODIGO_BASE_CREDITO = :CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO = :CODIGO_TIPO_CREDITO,\n"
    "       NCM = :NCM, ICMS_DIFERIDO = :ICMS_DIFERIDO, VALOR_TOTAL = :VALOR_TOTAL,\n"
    "       MODALIDADE_ICMS = :MODALIDADE_ICMS, SUBSTITUICAO_TRIBUTARIA = :SUBSTITUICAO_TRIBUTARIA,\n"
    "       BASE_REDUCAO = :BASE_REDUCAO,\n"
    "       VALOR_DESCONTO_ICMS_ISENTO = ROUND(:VALOR_DESCONTO_ICMS_ISENTO, 2),\n"
    "       BASE_ICMS_ISENTAS_OUTRAS = ROUND(:BASE_ICMS_ISENTAS_OUTRAS, 2)\n"
    " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :OLD_ID_DEVOLUCAO_CLIENTE_ITEM";

// Changes only how values are shown, not what the fields hold.
void FormataItensDevolucao(TQuery& itens)
{
    // Two decimals with thousands grouping: 1234.5 shows as 1,234.50 under a locale with those
    // separators.
    for (const char* campo :
         {"VALOR_TOTAL", "VALOR_UNITARIO", "ALIQUOTA_ICMS_NFE", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE",
          "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "ALIQUOTA_IPI_NFE",
          "BASE_CALCULO_IPI", "VALOR_IPI_NFE", "VALOR_SEGURO", "BASE_CALCULO_PIS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
        itens.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.00"));
    itens.SetDisplayFormat(QStringLiteral("QUANTIDADE"), QStringLiteral("###,###,##0.0000"));
    itens.SetDisplayFormat(QStringLiteral("PESO"), QStringLiteral(",0.000"));
    // Four decimals keep small rates and freight shares readable: 0.0375 would show as 0.04 in the
    // two-decimal format above.
    for (const char* campo : {"VALOR_FRETE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ICMS_DIFERIDO"})
        itens.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.0000"));
}

// Null is tested before the conversion, so an empty column gives an invalid QDate and not some
// converted day. Callers can tell the two apart with isValid(); the time of day is dropped.
QDate DiaDoCampo(const TField& campo) { return campo.IsNull() ? QDate() : toQDate(campo.AsDateTime()); }

// The company is an inner join and the customer an outer one: a note without a customer row is
// still read, one without its company row counts as not found. The customer flags fall back to 0
// through NVL.
std::optional<NotaDevolucao> LeNotaDevolucao(const QVariant& sequencialNota)
{
    TQuery q;
    // In Oracle, DECODE treats null as equal to null, so a note with no CGC_FORNECEDOR takes the
    // customer's state and any other takes the supplier's state held on the note.
    q.SQL.SetText(QStringLiteral(
        "SELECT /*PRG#6773*/ N.CODIGO_EMPRESA, E.RAMO_ATIVIDADE, N.DATA_EMISSAO, NVL(N.EH_FRETE, 0) EH_FRETE,\n"
        "       E.UF UF_EMPRESA, DECODE(N.CGC_FORNECEDOR, NULL, C.UF, N.UF_FORNECEDOR) UF_CLIENTE_FORNECEDOR,\n"
        "       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, NVL(C.BENEFICIO_PIS_COFINS, 0) BENEFICIO_PIS_COFINS,\n"
        "       NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL, NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS,\n"
        "       NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS, N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "  FROM ZELVA_MAT.V_NOTA_ENTRADA N, ZELVA_FIS.EMPRESA E, ZELVA_FIN.CLIENTE C\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
        "   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"));
    q.ParamByName(QStringLiteral("NOTA")).SetValue(sequencialNota);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const auto f = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    NotaDevolucao n;
    n.empresa = f("CODIGO_EMPRESA").Value();
    n.ramoAtividade = f("RAMO_ATIVIDADE").AsString().trimmed();
    n.dataEmissao = DiaDoCampo(f("DATA_EMISSAO"));
    // Any nonzero value marks freight, whereas the flags below are true only for exactly 1: a 2
    // would be true here and false there.
    n.frete = f("EH_FRETE").AsInteger() != 0;
    n.ufEmpresa = f("UF_EMPRESA").AsString();
    n.ufCliente = f("UF_CLIENTE_FORNECEDOR").AsString();
    // Three outcomes must stay distinct: no registration, or only blanks, leaves the optional
    // empty; a registration without a date holds an invalid QDate; otherwise it holds the day.
    // Test the optional first, then the date.
    if (!f("SUFRAMA").AsString().trimmed().isEmpty())
        n.validadeSuframa = DiaDoCampo(f("DATA_VALIDADE_SUFRAMA"));
    n.beneficioPisCofins = f("BENEFICIO_PIS_COFINS").AsInteger() == 1;
    n.consumidorFinal = f("CONSUMIDOR_FINAL").AsInteger() == 1;
    n.deduzIcmsPis = f("DEDUZ_ICMS_PIS").AsInteger() == 1;
    n.deduzIcmsCofins = f("DEDUZ_ICMS_COFINS").AsInteger() == 1;
    const QVariant categoriaNota = f("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    // The category's ICMS transfer and special regime, as the situation
    // checks of every item editor take them.
    const std::vector<QVariant> categoria = PegaLinhaConsulta(
        QStringLiteral("SELECT NVL(NOTA_TRANSFERENCIA_ICMS, 0), NVL(POSSUI_REGIME_ESPECIAL, 0)\n"
                       "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
        {{QStringLiteral("CATEGORIA"), categoriaNota}});
    // A null or unknown category matches no row, and both values keep the 0 set in the struct.
    if (!categoria.empty()) {
        n.notaTransferenciaIcms = categoria[0].toDouble();
        n.possuiRegimeEspecial = categoria[1].toDouble();
    }
    return n;
}

FreteSeguroDevolucao AtualizaValorNotaDevolucao(const QVariant& idDevolucao)
{
    // An aggregate without GROUP BY returns one row even for a return with no items, which is why
    // at(0) and at(1) can be read without an emptiness test. SUM skips nulls and NVL covers the
    // case where nothing is left: freights 10.00, null and 5.50 give 15.50, no items give 0.
    const std::vector<QVariant> somas =
        PegaLinhaConsulta(QStringLiteral("SELECT NVL(SUM(VALOR_FRETE), 0), NVL(SUM(VALOR_SEGURO), 0)"
                                         "  FROM ZELVA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE = :ID"),
                          {{QStringLiteral("ID"), idDevolucao}});
    const FreteSeguroDevolucao total{Decimal::fromString(somas.at(0).toString()),
                                     Decimal::fromString(somas.at(1).toString())};
    // Both sums are written always: a return whose freight or insurance
    // fell to 0 keeps no stale amount.
    TQuery grava;
    grava.SQL.Add(
        QStringLiteral("UPDATE ZELVA_VEN.DEVOLUCAO_CLIENTE SET VALOR_FRETE = :FRETE, VALOR_SEGURO = :SEGURO"
                       " WHERE ID_DEVOLUCAO_CLIENTE = :ID"));
    grava.ParamByName(QStringLiteral("FRETE")).SetValue(total.frete.toString());
    grava.ParamByName(QStringLiteral("SEGURO")).SetValue(total.seguro.toString());
    grava.ParamByName(QStringLiteral("ID")).SetValue(idDevolucao);
    TOwnTransaction transacao(grava.Database());
    grava.ExecSQL();
    transacao.Commit();
    return total;
}

namespace {

// Called before each header assignment, since a save ends the edit state; a row already being
// edited is left as it is.
void emEdicao(TQuery& cabecalho)
{
    if (!cabecalho.Editing())
        cabecalho.Edit();
}

}  // namespace

FreteSeguroDevolucao AtualizaValorNota(TQuery& cabecalho, const std::function<void()>& gravaCabecalho)
{
    const FreteSeguroDevolucao somas =
        AtualizaValorNotaDevolucao(cabecalho.FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).Value());
    // Only the freight goes into the header row; the insurance sum reaches the return's table and
    // the caller.
    emEdicao(cabecalho);
    cabecalho.FieldByName(QStringLiteral("FRETE")).SetAsDecimal(somas.frete);
    gravaCabecalho();
    // The save took the row out of edit, and callers go on assigning to it.
    emEdicao(cabecalho);
    return somas;
}

bool CalculaValores(TQuery& cabecalho, const RefrescoDevolucao& refresco)
{
    // The comparison is exact, including case, and comes before any write, so a false result means
    // nothing was saved or reloaded.
    if (cabecalho.FieldByName(QStringLiteral("DESC_ORIGEM")).AsString() != QLatin1String("DEVOLUCAO"))
        return false;
    // Both keys are copied before the saves and the reload, because the header row may be reread
    // while they are still needed.
    const QVariant nota = cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    const QVariant devolucao = cabecalho.FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).Value();
    emEdicao(cabecalho);
    // Pending header edits are stored first; AtualizaValorNota then saves once more with the new
    // freight.
    refresco.gravaCabecalho();
    (void)AtualizaValorNota(cabecalho, refresco.gravaCabecalho);

    TQuery bloco;
    bloco.SQL.Add(QStringLiteral(
        "BEGIN\n"
        " ZELVA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA(:id_devolucao_cliente, :sequencial_nota_entrada);\n"
        "END;"));
    bloco.ParamByName(QStringLiteral("id_devolucao_cliente")).SetValue(devolucao);
    bloco.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(nota);
    {
        // The inner scope ends this transaction before the header is reread. If the package raises
        // an error, the header and freight saved earlier stay committed.
        TOwnTransaction transacao(bloco.Database());
        bloco.ExecSQL();
        transacao.Commit();
    }

    // The rows in memory predate the package's work, so they are reread by the saved key.
    refresco.reabreCabecalho(nota);
    emEdicao(cabecalho);
    // The total is taken straight from the note's table and left in the edited row; no
    // gravaCabecalho follows here.
    cabecalho.FieldByName(QStringLiteral("VALOR_TOTAL"))
        .SetValue(PegaValorConsulta(QStringLiteral("SELECT VALOR_TOTAL FROM ZELVA_MAT.NOTA_ENTRADA"
                                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                    {{QStringLiteral("NOTA"), nota}}));
    // Runs after the package's commit so that it works from the new totals, and before the lists
    // are reopened, which would otherwise show the previous taxes.
    GeraTributacaoResumida(nota);
    refresco.reabreTributacao();
    return true;
}

}  // namespace zelva
