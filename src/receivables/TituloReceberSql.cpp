/*
 * Builds the SQL of the receivable-title list and adapts its text to a search and a sort order.
 * SqlTituloReceber writes optional conditions as blocks inside SQL comments, which have no effect
 * until a block is opened; MontaCondicaoPesquisa then puts the chosen operator into an opened
 * block, and AplicaOrdenacao fills the sort marker at the end. Search fields, conditions and
 * blocks are tied together by position, so they must change together. The functions work on text
 * and values and run no query themselves.
 */
#include "receivables/TituloReceberSql.h"

#include <cmath>

#include "frame/text/SqlBlocks.h"

namespace zelva {
namespace {

// A valid SQL comment, so a statement whose marker was not replaced still runs, unsorted.
const QString kOrdenacao = QStringLiteral("/*ORDENACAO*/");

// The open amount, the updated and the dollar values take the index rate
// when the title is in a currency the configuration does not name.
const char* const kMoedaNaoConfigurada =
    "NVL(T.CODIGO_INDICE, CF.MOEDA_NACIONAL) NOT IN (CF.MOEDA_NACIONAL, NVL(CF.MOEDA_ESTRANGEIRA1, -1),"
    " NVL(CF.MOEDA_ESTRANGEIRA2, -1))";

// The value of the title's index on a day (0 when the day has none).
QString indice(const char* dia)
{
    // The argument is SQL text, a bind such as :HOJE or a column, and is pasted in unquoted. The
    // text uses the alias T, so it fits only inside the inner select. The rate of 0 for a missing
    // day matters to callers: a product becomes 0, while a division has to guard against it.
    return QStringLiteral("NVL(ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, %1), 0)").arg(QString::fromLatin1(dia));
}

QString pacote(const char* funcao, const char* dia)
{
    // Both texts go through one call of arg, which replaces the two places in a single pass; a
    // percent sign inside the first could not be taken for the second place.
    return QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.%1(T.SEQUENCIAL_TITULO_RECEBER, %2)")
        .arg(QString::fromLatin1(funcao), QString::fromLatin1(dia));
}

// With an exchange gain or loss booked in another index, the title's value
// in the national currency comes from the booking.
const char* const kLucroPerda = "NVL(T.VALOR_LUCRO_PERDA, 0) <> 0 AND NVL(T.CODIGO_INDICE_LUCRO_PERDA, -1) <> NVL(T.CODIGO_INDICE, -1)";
// A settled title is valued on its settlement day, an open one on :HOJE.
const char* const kValorLucroPerda =
    "ZELVA_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, NVL(TRUNC(T.DATA_BAIXA), :HOJE))";

// The comparison of each search block, its operator written "==".
const char* const kCondicoesPesquisa[] = {
    "T.NUMERO_TITULO == ::NUMERO_TITULO",
    "T.SEQUENCIAL_TITULO_RECEBER == ::CHAVE",
    "E.CODIGO_ESPECIE == ::CODIGO_ESPECIE",
    "T.NUMERO_TITULO_BANCO == ::NUMERO_TITULO_BANCO",
    "C.RAZAO_SOCIAL == ::FAVORECIDO",
    "C.NOME_FANTAZIA == ::NOME_FANTAZIA",
    "EXISTS (SELECT 1 FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RS, ZELVA_MAT.NOTA_SAIDA NS\n"
    "        WHERE RS.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "          AND NS.SEQUENCIAL_NOTA_SAIDA = RS.SEQUENCIAL_NOTA_SAIDA AND NS.NOTA_SAIDA == ::NOTA_SAIDA)",
    "TRUNC(T.DATA_EMISSAO) == ::DATA_EMISSAO",
    "TRUNC(T.DATA_VENCIMENTO) == ::DATA_VENCIMENTO",
    "TRUNC(T.DATA_VENCIMENTO_ORIGINAL) == ::DATA_VENCIMENTO_ORIGINAL",
    "TRUNC(T.DATA_BAIXA) == ::DATA_BAIXA",
    "T.VALOR == ::VALOR",
    "R.RAZAO_SOCIAL == ::AGENTE",
    "EMP.DESCRICAO == ::EMPENHO",
    "T.SEQUENCIAL_BORDERO == ::BORDERO",
    "TO_CHAR(T.CODIGO_CLIENTE) == ::CODIGO_CLIENTE",
    "EXISTS (SELECT 1 FROM ZELVA_VEN.CONTAINER CT, ZELVA_VEN.INVOICE IV\n"
    "        WHERE CT.SEQUENCIAL_COBRANCA = T.SEQUENCIAL_COBRANCA AND IV.ID_INVOICE = CT.ID_INVOICE\n"
    "          AND IV.NUMERO_INVOICE == ::NUMERO_INVOICE)",
    "EXISTS (SELECT 1 FROM ZELVA_VEN.CONTAINER CT, ZELVA_VEN.INVOICE IV, ZELVA_VEN.ORDEM_VENDA OV\n"
    "        WHERE CT.SEQUENCIAL_COBRANCA = T.SEQUENCIAL_COBRANCA AND IV.ID_INVOICE = CT.ID_INVOICE\n"
    "          AND OV.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA AND TO_NUMBER(OV.NUMERO_ORDEM_VENDA) == ::NUMERO_ORDEM_VENDA)",
    "EXISTS (SELECT 1 FROM ZELVA_VEN.CONTAINER CT, ZELVA_VEN.INVOICE IV, ZELVA_VEN.ORDEM_VENDA OV\n"
    "        WHERE CT.SEQUENCIAL_COBRANCA = T.SEQUENCIAL_COBRANCA AND IV.ID_INVOICE = CT.ID_INVOICE\n"
    "          AND OV.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA\n"
    "          AND OV.NUMERO_REFERENCIA_FRIGORIFICO == ::NUMERO_REFERENCIA_FRIGORIFICO)",
    "EXISTS (SELECT 1 FROM ZELVA_VEN.CONTAINER CT, ZELVA_VEN.INVOICE IV, ZELVA_VEN.ORDEM_VENDA OV\n"
    "        WHERE CT.SEQUENCIAL_COBRANCA = T.SEQUENCIAL_COBRANCA AND IV.ID_INVOICE = CT.ID_INVOICE\n"
    "          AND OV.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA AND OV.NUMERO_REFERENCIA_CLIENTE == ::NUMERO_REFERENCIA_CLIENTE)",
};

// The boleto state of a title; the search on it compares the outer row.
const char* const kGerado = "TITULO_RECEBER.GERADO == ::GERADO";
// There is no "==" here, so MontaCondicaoPesquisa leaves the text as it is: the operator is fixed
// and the condition takes two parameters, both ends included.
const char* const kPeriodo = "T.DATA_VENCIMENTO BETWEEN ::DATA_INICIAL AND ::DATA_FINAL";

QString bloco(const QString& nome, const QString& condicao)
{
    return QStringLiteral("   /*") + nome + QStringLiteral("(R) AND ") + condicao + QLatin1Char(' ') + nome
           + QStringLiteral("(R)*/\n");
}

// The export order of the title's collection link: the lowest of its
// containers', so the title is listed once.
QString ordemVenda(const char* coluna, const char* nome)
{
    // The lowest value is taken for the column by itself. When a collection covers several orders,
    // the invoice number and the references of one row may therefore come from different orders.
    // The outer joins keep a container without invoice or order from removing the others, and a
    // title without containers gets null.
    return QStringLiteral("       (SELECT MIN(%1) FROM ZELVA_VEN.CONTAINER CT, ZELVA_VEN.INVOICE IV, ZELVA_VEN.ORDEM_VENDA OV\n"
                          "         WHERE CT.SEQUENCIAL_COBRANCA = T.SEQUENCIAL_COBRANCA AND IV.ID_INVOICE(+) = CT.ID_INVOICE\n"
                          "           AND OV.ID_ORDEM_VENDA(+) = IV.ID_ORDEM_VENDA) %2,\n")
        .arg(QString::fromLatin1(coluna), QString::fromLatin1(nome));
}

// The title's outgoing note (the lowest it is linked to).
QString notaSaida(const char* coluna, const char* nome)
{
    // The note is chosen by its key first and the column read afterwards, so number, species and
    // series asked for in separate calls describe the same note. A title linked to no note gets
    // null.
    return QStringLiteral("       (SELECT %1 FROM ZELVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA =\n"
                          "          (SELECT MIN(RS.SEQUENCIAL_NOTA_SAIDA) FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RS\n"
                          "            WHERE RS.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)) %2,\n")
        .arg(QString::fromLatin1(coluna), QString::fromLatin1(nome));
}

// The highest incoming note that returned goods of the title's outgoing note.
QString notaEntrada(const char* coluna, const char* nome)
{
    // As with the outgoing note, the key is chosen before the column is read, so the three columns
    // agree. The way there runs from the title to its outgoing notes, to their returns and to the
    // incoming notes of those returns.
    return QStringLiteral(
               "       (SELECT %1 FROM ZELVA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA =\n"
               "          (SELECT MAX(ED.SEQUENCIAL_NOTA_ENTRADA) FROM ZELVA_MAT.NOTA_DEVOLUCAO ND,\n"
               "                  ZELVA_MAT.ENTRADA_NOTA_DEVOLUCAO ED, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER RS\n"
               "            WHERE RS.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
               "              AND ND.SEQUENCIAL_NOTA_SAIDA = RS.SEQUENCIAL_NOTA_SAIDA\n"
               "              AND ED.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO)) %2,\n")
        .arg(QString::fromLatin1(coluna), QString::fromLatin1(nome));
}

}  // namespace

const std::vector<CampoPesquisa>& CamposPesquisaTituloReceber()
{
    // The position in this list is the field's number everywhere else: it names the search block
    // and picks the entry of kCondicoesPesquisa. The first twenty fields match that table one for
    // one, so inserting or moving a field here without doing the same there would search the wrong
    // column. The last two have conditions of their own, kGerado and kPeriodo. The list is built
    // once, so the returned reference stays valid.
    static const std::vector<CampoPesquisa> campos = {
        {"Número Título", "NUMERO_TITULO", CampoPesquisa::Texto},
        {"Chave", "CHAVE", CampoPesquisa::Numero},
        {"Código Espécie", "CODIGO_ESPECIE", CampoPesquisa::Texto},
        {"Número Título Banco", "NUMERO_TITULO_BANCO", CampoPesquisa::Texto},
        {"Favorecido", "FAVORECIDO", CampoPesquisa::Texto},
        {"Nome Fantasia Cliente", "NOME_FANTAZIA", CampoPesquisa::Texto},
        {"Nota Saída", "NOTA_SAIDA", CampoPesquisa::Numero},
        {"Data Emissão", "DATA_EMISSAO", CampoPesquisa::Data},
        {"Data Vencimento", "DATA_VENCIMENTO", CampoPesquisa::Data},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", CampoPesquisa::Data},
        {"Data Baixa", "DATA_BAIXA", CampoPesquisa::Data},
        {"Valor", "VALOR", CampoPesquisa::Numero},
        {"Agente", "AGENTE", CampoPesquisa::Texto},
        {"Conta Contábil - Empenho", "EMPENHO", CampoPesquisa::Texto},
        {"Borderô", "BORDERO", CampoPesquisa::Numero, true},
        {"Código Cliente", "CODIGO_CLIENTE", CampoPesquisa::Texto},
        {"Invoice", "NUMERO_INVOICE", CampoPesquisa::Texto},
        {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", CampoPesquisa::Numero, true},
        {"No. Referência Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", CampoPesquisa::Texto},
        {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", CampoPesquisa::Texto},
        {"Boleto Gerado", "GERADO", CampoPesquisa::Texto},
        {"Data Vencimento (Período)", "DATA_INICIAL", CampoPesquisa::Data},
    };
    return campos;
}

QStringList OperadoresCampoTituloReceber(int campo)
{
    if (campo == kCampoPeriodo)
        return {QStringLiteral("Entre")};
    const auto& campos = CamposPesquisaTituloReceber();
    // A position outside the list, such as -1 with nothing chosen, gets the operators of a text
    // field instead of reading past the end.
    const bool existe = campo >= 0 && campo < int(campos.size());
    return OperadoresPesquisa(existe ? campos[std::size_t(campo)].tipo : CampoPesquisa::Texto);
}

QStringList BlocosTituloReceber()
{
    // This has to name the blocks that SqlTituloReceber writes: the seven fixed criteria and one
    // for each search field, 29 in all. A block added to the statement must be added here as well.
    QStringList blocos{QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
                       QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-F"), QStringLiteral("CRITERIO-U"),
                       QStringLiteral("CRITERIO-E")};
    for (int i = 0; i < int(CamposPesquisaTituloReceber().size()); ++i)
        blocos.append(BlocoPesquisa(i));
    return blocos;
}

// The inner select computes the columns and holds most of the blocks; the outer one exists so that
// computed columns can be filtered and sorted by name. Budget item, title species and both
// companies are inner joins, so a title without one of them is not listed, while the other linked
// tables may be missing. CONFIG_ZELVA has no join condition and must hold a single row, or titles
// would repeat.
QString SqlTituloReceber()
{
    const QString naoConfigurada = QString::fromLatin1(kMoedaNaoConfigurada);
    const QString lucroPerda = QString::fromLatin1(kLucroPerda);
    const QString valorLucroPerda = QString::fromLatin1(kValorLucroPerda);
    // What is still open in the title's own currency: its value less the amount settled up to
    // :HOJE, rounded to cents.
    const QString abertoNaMoeda =
        QStringLiteral("ROUND(T.VALOR - ") + pacote("VALOR_LIQUIDADO", ":HOJE") + QStringLiteral(", 2)");
    const QString cambioEmissao = QStringLiteral("ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO)");
    // An invoiced title uses the rate recorded at invoicing and falls back to the rate of its
    // emission day; the other origins go straight to the emission rate.
    const QString valorCambio = QStringLiteral("DECODE(T.ORIGEM, 'F', NVL(T.VALOR_CAMBIO_FATURAMENTO, ") + cambioEmissao
                                + QStringLiteral("), ") + cambioEmissao + QLatin1Char(')');
    // The package's amount in the title's own currency: divided by the rate
    // at emission (today's without an emission date).
    const auto emDolar = [&](const char* funcao) {
        // In a currency the configuration does not name, the open amount is already in the title's
        // currency and is not divided. Otherwise a package amount of 500.00 at an emission rate of
        // 5 gives 100.00. The DECODE turns a rate of 0 or a missing one into null, so the column
        // comes out empty where a division by zero would make the query fail.
        return QStringLiteral("       CASE WHEN ") + naoConfigurada + QStringLiteral(" THEN ") + abertoNaMoeda
               + QStringLiteral("\n            ELSE ") + pacote(funcao, ":HOJE")
               + QStringLiteral(" / DECODE(NVL(ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NVL(T.DATA_EMISSAO, :HOJE)), 0), 0, NULL,\n"
                                "                   ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NVL(T.DATA_EMISSAO, :HOJE))) END ");
    };
    const auto atualizado = [&](const char* funcao) {
        // The opposite direction: an open amount of 200.00 in a currency the configuration does
        // not name, at a rate of 1.5 today, gives 300.00, and 0 if today has no rate. For the
        // other currencies the package's amount is used unchanged.
        return QStringLiteral("       CASE WHEN ") + naoConfigurada + QStringLiteral(" THEN ") + abertoNaMoeda + QStringLiteral(" * ")
               + indice(":HOJE") + QStringLiteral("\n            ELSE ") + pacote(funcao, ":HOJE") + QStringLiteral(" END ");
    };

    // T.* brings the stored columns of the title, and the aliases that follow add what the list
    // shows and what the save rules read, such as CHAVE and RAZAO_SOCIAL_CLIENTE. The pieces
    // appended below end in a comma, so they must stay ahead of the last piece of the column list.
    QString sql = QStringLiteral(
        "/*PRG #4049*/\n"
        "SELECT * FROM (\n"
        "SELECT T.*,\n"
        "       0 \"CHECK\", T.SEQUENCIAL_TITULO_RECEBER CHAVE, CE.RAZAO_SOCIAL EMITENTE,\n"
        "       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
        "       SUBSTR(NVL(C.RAZAO_SOCIAL, EMP.DESCRICAO), 1, 40) DESCRICAO_TITULO,\n"
        "       SUBSTR(NVL(C.RAZAO_SOCIAL, EMP.DESCRICAO), 1, 40) FAVORECIDO,\n"
        "       C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.ID_ENTIDADE, C.CGC CLIENTE_CNPJ,\n"
        "       CD.NOME_FANTAZIA NOME_FANTASIA_CEDENTE, CD.RAZAO_SOCIAL RAZAO_SOCIAL_CEDENTE, CI.DESCRICAO CIDADE_CLIENTE,\n"
        "       R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, EMP.DESCRICAO DESCRICAO_EMPENHO,\n"
        "       LOC.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
        "       EM.CNPJ EMPRESA_CNPJ, EM.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, EM.ENDERECO EMPRESA_ENDERECO, EM.CEP EMPRESA_CEP,\n"
        "       EM.UF EMPRESA_UF, EM.CIDADE EMPRESA_CIDADE,\n"
        "       NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,\n"
        "       EC.TIPO TIPO_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
        "       I.DESCRICAO DESCRICAO_INDICE, I.MASCARA, I.CIFRA,\n"
        "       (SELECT N.CIFRA FROM ZELVA_FIN.INDICE N WHERE N.CODIGO_INDICE = CF.MOEDA_NACIONAL) CIFRA_MOEDA_NACIONAL,\n");
    // A text of date and rate with a decimal comma and five decimals: a rate of 5.1234 shows as
    // 5,12340. The mask has four places before the comma, so a rate of 10000 or more would show as
    // # signs. The doubled quotes are needed because the NLS setting is itself a quoted SQL text.
    sql += QStringLiteral("       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(") + indice(":HOJE")
           + QStringLiteral(", 'FM9990D00000', 'NLS_NUMERIC_CHARACTERS = '',.''') COTACAO_DIA,\n");
    sql += QStringLiteral("       TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') || ' - ' || TO_CHAR(") + indice("T.DATA_EMISSAO")
           + QStringLiteral(", 'FM9990D00000', 'NLS_NUMERIC_CHARACTERS = '',.''') COTACAO_EMISSAO,\n");
    sql += QStringLiteral("       ") + valorCambio + QStringLiteral(" VALOR_CAMBIO,\n");
    // When :HOJE has no rate yet, the rate of the day before is shown. That day is counted from
    // the database's SYSDATE and not from :HOJE, and the result is 0 if it has no rate either.
    sql += QStringLiteral("       DECODE(") + indice(":HOJE") + QStringLiteral(", 0, ") + indice("TRUNC(SYSDATE) - 1")
           + QStringLiteral(", ") + indice(":HOJE") + QStringLiteral(") COTACAO_HOJE,\n");
    // The order of the cases matters: a booked gain or loss comes first, then the conversion of a
    // title in a foreign index, then the plain value. A title of 100.00 at a rate of 5.2 without a
    // booking gives 520.00.
    sql += QStringLiteral("       CASE WHEN ") + lucroPerda + QStringLiteral("\n            THEN ") + valorLucroPerda
           + QStringLiteral("\n            WHEN NVL(T.CODIGO_INDICE, CF.MOEDA_NACIONAL) <> CF.MOEDA_NACIONAL THEN T.VALOR * ")
           + valorCambio + QStringLiteral("\n            ELSE T.VALOR END VALOR_CONVERTIDO,\n");
    // Unlike VALOR_CONVERTIDO, this applies no rate: a foreign title without a booking keeps the
    // amount in its own currency.
    sql += QStringLiteral("       CASE WHEN ") + lucroPerda + QStringLiteral(" THEN ") + valorLucroPerda
           + QStringLiteral(" ELSE T.VALOR END VALOR_TOTAL_CONVERTIDO,\n");
    sql += QStringLiteral("       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_CANCELADO,\n");
    // The two lambdas end after END and a space, so the alias has to be added here. The argument
    // is the name of the package function to call, and the column takes the same name, with _DOLAR
    // added for the divided amounts.
    sql += atualizado("VALOR_ATUALIZADO") + QStringLiteral("VALOR_ATUALIZADO,\n");
    sql += atualizado("VALOR_ABERTO") + QStringLiteral("VALOR_ABERTO,\n");
    sql += emDolar("VALOR_ATUALIZADO") + QStringLiteral("VALOR_ATUALIZADO_DOLAR,\n");
    sql += emDolar("VALOR_ABERTO") + QStringLiteral("VALOR_ABERTO_DOLAR,\n");
    // This amount is settled up to the database's current time, while the open and updated amounts
    // stop at :HOJE.
    sql += QStringLiteral("       ") + pacote("VALOR_LIQUIDADO", "SYSDATE") + QStringLiteral(" VALOR_RECEBIDO_GRID,\n");
    sql += QStringLiteral(
        "       CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, CCR.NUMERO_CONTA NUMERO_CONTA_CORRES, CCR.NOME NOME_CONTA_CORRES,\n"
        "       B.NOME NOME_BANCO, BC.NOME NOME_BANCO_CORRESPONDENTE, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n");
    sql += notaSaida("NS.NOTA_SAIDA", "NOTA_SAIDA") + notaSaida("NS.ESPECIE", "ESPECIE_NOTA")
           + notaSaida("NS.SERIE", "SERIE_NOTA");
    sql += ordemVenda("IV.NUMERO_INVOICE", "NUMERO_INVOICE") + ordemVenda("OV.NUMERO_ORDEM_VENDA", "NUMERO_ORDEM_VENDA")
           + ordemVenda("OV.NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_FRIGORIFICO")
           + ordemVenda("OV.NUMERO_REFERENCIA_CLIENTE", "NUMERO_REFERENCIA_CLIENTE");
    sql += notaEntrada("NE.NUMERO_NOTA", "NOTA_ENTRADA") + notaEntrada("NE.ESPECIE", "ESPECIE")
           + notaEntrada("NE.SERIE", "SERIE");
    // A title without an approval situation counts as approved, with its creator and creation date
    // as approver and date; a pending one shows neither. GERADO is "Sim" only when a boleto exists
    // and no inconsistency is recorded. The P_ columns select the parameters themselves: the
    // conditions that use them sit in comments until opened, and these columns keep the parameters
    // in the statement whichever blocks are closed.
    sql += QStringLiteral(
        "       DECODE(T.SITUACAO_APROVACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'R', 'Reprovado', 'Aprovado')\n"
        "         DESCRICAO_SITUACAO_APROVACAO,\n"
        "       NVL(T.SITUACAO_APROVACAO, 'A') SITUACAO_APROVA,\n"
        "       CAST(CASE WHEN T.SITUACAO_APROVACAO IS NULL THEN T.DATA_CRIACAO WHEN T.SITUACAO_APROVACAO = 'P' THEN NULL\n"
        "            ELSE T.DATA_APROVACAO END AS DATE) DATA_APROVA,\n"
        "       CASE WHEN T.SITUACAO_APROVACAO IS NULL THEN T.USUARIO_CRIACAO WHEN T.SITUACAO_APROVACAO = 'P' THEN NULL\n"
        "            ELSE T.USUARIO_APROVACAO END USUARIO_APROVA,\n"
        "       NVL(T.RETORNADO_CARTEIRA_COBRANCA, 0) RETORNADO_CARTEIRA_COBRANC,\n"
        "       (SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA TI\n"
        "         WHERE TI.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QTDE_INCONSISTENCIAS,\n"
        "       (SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO TB\n"
        "         WHERE TB.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QTDE_BOLETOS,\n"
        "       CASE WHEN NOT EXISTS (SELECT 1 FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA TI\n"
        "                              WHERE TI.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
        "             AND EXISTS (SELECT 1 FROM ZELVA_FIN.TITULO_RECEBER_BOLETO TB\n"
        "                          WHERE TB.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n"
        "            THEN 'Sim' ELSE 'Não' END GERADO,\n"
        "       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :EMPRESA P_EMPRESA,\n"
        "       :USUARIO P_USUARIO, :HOJE P_HOJE,\n"
        "       :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE, :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO,\n"
        "       :FAVORECIDO P_FAVORECIDO, :NOME_FANTAZIA P_NOME_FANTAZIA, :NOTA_SAIDA P_NOTA_SAIDA,\n"
        "       :DATA_EMISSAO P_DATA_EMISSAO, :DATA_VENCIMENTO P_DATA_VENCIMENTO,\n"
        "       :DATA_VENCIMENTO_ORIGINAL P_DATA_VENCIMENTO_ORIGINAL, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR,\n"
        "       :AGENTE P_AGENTE, :EMPENHO P_EMPENHO, :BORDERO P_BORDERO, :CODIGO_CLIENTE P_CODIGO_CLIENTE,\n"
        "       :NUMERO_INVOICE P_NUMERO_INVOICE, :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA,\n"
        "       :NUMERO_REFERENCIA_FRIGORIFICO P_NUMERO_REFERENCIA_FRIGORIFICO,\n"
        "       :NUMERO_REFERENCIA_CLIENTE P_NUMERO_REFERENCIA_CLIENTE, :GERADO P_GERADO,\n"
        "       :DATA_INICIAL P_DATA_INICIAL, :DATA_FINAL P_DATA_FINAL\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIS.EMPRESA EM, ZELVA_FIS.EMPRESA LOC, ZELVA_GER.EMPENHO EMP,\n"
        "       ZELVA_FIN.ESPECIE_TITULO E, ZELVA_FIN.BANCO B, ZELVA_FIN.BANCO BC, ZELVA_FIN.INDICE I,\n"
        "       ZELVA_FIN.ESPECIE_COBRANCA EC, ZELVA_GER.OBJETO_CUSTO OC, ZELVA_FIN.CLIENTE C, ZELVA_FIN.CLIENTE CE,\n"
        "       ZELVA_FIN.CLIENTE CD, ZELVA_FIN.REPRESENTANTE R, ZELVA_FIN.CONTA_CORRENTE CC,\n"
        "       ZELVA_FIN.CONTA_CORRENTE CCR, ZELVA_FIN.BORDERO BO, ZELVA_FIN.CEP CP, ZELVA_FIN.CIDADE CI,\n"
        "       ZELVA.CONFIG_ZELVA CF\n"
        " WHERE EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "   AND LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
        "   AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ZELVA.EMPRESAS_PERMITIDAS P)\n"
        "   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT P.CODIGO_EMPRESA FROM ZELVA.EMPRESAS_PERMITIDAS P)\n"
        "   AND EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
        "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND B.CODIGO_BANCO(+) = T.CODIGO_BANCO\n"
        "   AND BC.CODIGO_BANCO(+) = T.BANCO_CORRESPONDENTE\n"
        "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
        "   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA\n"
        "   AND OC.CODIGO_OBJETO_CUSTO(+) = T.CODIGO_OBJETO_CUSTO\n"
        "   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
        "   AND CE.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE_EMITENTE\n"
        "   AND CD.CODIGO_CLIENTE(+) = T.CODIGO_CEDENTE\n"
        "   AND R.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE\n"
        "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND CCR.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQ_CONTA_CORRESPONDENTE\n"
        "   AND BO.SEQUENCIAL_BORDERO(+) = T.SEQUENCIAL_BORDERO\n"
        "   AND CP.CEP(+) = C.CEP\n"
        "   AND CI.ID_CIDADE(+) = CP.CODIGO_CIDADE\n");
    // The fixed criteria: A keeps titles not settled, B those due today or later, C the overdue
    // ones and D the settled ones, since a null settlement date fails its comparison.
    sql += bloco(QStringLiteral("CRITERIO-A"), QStringLiteral("T.DATA_BAIXA IS NULL"));
    sql += bloco(QStringLiteral("CRITERIO-B"), QStringLiteral("T.DATA_VENCIMENTO >= ::HOJE"));
    sql += bloco(QStringLiteral("CRITERIO-C"), QStringLiteral("T.DATA_VENCIMENTO < ::HOJE"));
    sql += bloco(QStringLiteral("CRITERIO-D"), QStringLiteral("T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')"));
    // Opened blocks are joined by AND, so opening B and D together would keep only titles that
    // satisfy both. F states the OR of the two for a list that wants either.
    sql += bloco(QStringLiteral("CRITERIO-F"), QStringLiteral("(T.DATA_VENCIMENTO >= ::HOJE OR T.DATA_BAIXA > "
                                                              "TO_DATE('01/01/1500', 'DD/MM/YYYY'))"));
    sql += bloco(QStringLiteral("CRITERIO-U"), QStringLiteral("T.USUARIO_CRIACAO = ::USUARIO"));
    sql += bloco(QStringLiteral("CRITERIO-E"), QStringLiteral("T.CODIGO_EMPRESA = ::EMPRESA"));
    // The position in the table names the block, so the table must keep the order of the search
    // fields. Its size sets the end of the loop, and the two fields beyond it are added by hand
    // below.
    for (int i = 0; i < int(std::size(kCondicoesPesquisa)); ++i)
        sql += bloco(BlocoPesquisa(i), QString::fromLatin1(kCondicoesPesquisa[i]));
    sql += bloco(BlocoPesquisa(kCampoPeriodo), QString::fromLatin1(kPeriodo));
    // This closes the inner select and names it TITULO_RECEBER. The condition 1 = 1 is there so
    // that the block below can start with AND.
    sql += QStringLiteral(") TITULO_RECEBER\n WHERE 1 = 1\n");
    // GERADO is an alias computed in the inner select and cannot be used in that select's own
    // WHERE, so this one block goes outside.
    sql += bloco(BlocoPesquisa(kCampoBoletoGerado), QString::fromLatin1(kGerado));
    // The marker stays last, after the outer WHERE, where an ORDER BY is valid.
    sql += kOrdenacao + QLatin1Char('\n');
    return sql;
}

QString MontaCondicaoPesquisa(const QString& sql, int campo, const QString& operador)
{
    // The markers sought here are those of an opened block, with (I) and (F). A block still closed
    // carries (R), is not found, and the text comes back unchanged, so the block has to be opened
    // before this call.
    const QString nome = BlocoPesquisa(campo);
    const QString inicio = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
    const QString fim = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
    const QString sqlOperador = OperadorSql(operador);
    QString texto = sql;
    // A statement may hold the block more than once, and each occurrence gets the operator. The
    // search resumes one character after the start marker just handled; the replaced text lies
    // behind that marker, so its change in length does not disturb the position.
    for (qsizetype de = texto.indexOf(inicio); de >= 0; de = texto.indexOf(inicio, de + 1)) {
        const qsizetype ate = texto.indexOf(fim, de);
        // A start marker without its end stops the loop, and the rest of the text stays untouched.
        if (ate < 0)
            break;
        // Only the text between the two markers is changed, so the "==" of other blocks stays.
        // With an operator that reads >= in SQL, T.VALOR == ::VALOR becomes T.VALOR >= ::VALOR.
        const QString condicao = texto.mid(de, ate - de);
        const QString montada = SubstituiTexto(condicao, QStringLiteral("=="), sqlOperador);
        texto.replace(de, condicao.size(), montada);
    }
    return texto;
}

QString NormalizaBoletoGerado(const QString& texto)
{
    // The column holds exactly "Sim" or "Não", so "SIM", " sim " or "nao" would not match as
    // typed. Any other text is returned as it came, with its spaces, which leaves room for a
    // partial search.
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("sim"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Sim");
    if (t.compare(QStringLiteral("não"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("nao"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Não");
    return texto;
}

QString OrdenacaoCxGrid(const std::vector<ColunaOrdenada>& colunas)
{
    QStringList partes;
    // VALOR descending followed by CHAVE ascending gives "VALOR DESC ,CHAVE ASC". With no sorted
    // column the result is empty, which AplicaOrdenacao takes as no sorting.
    for (const ColunaOrdenada& c : colunas)
        partes.append(c.campo + (c.descendente ? QStringLiteral(" DESC ") : QStringLiteral(" ASC")));
    return partes.join(QLatin1Char(','));
}

QString AplicaOrdenacao(const QString& sql, const QString& ordenacao)
{
    QString texto = sql;
    // No marker means that the statement was already sorted or came with its own order. The text
    // is cut at its last ORDER BY and gets a fresh marker, so a new order replaces the old one
    // when this runs on its own result. The search is case-sensitive and drops whatever follows,
    // so the last ORDER BY has to be the outer one.
    if (!texto.contains(kOrdenacao)) {
        const qsizetype ordem = texto.lastIndexOf(QLatin1String("ORDER BY"));
        if (ordem >= 0)
            texto.truncate(ordem);
        if (!texto.endsWith(QLatin1Char('\n')))
            texto += QLatin1Char('\n');
        texto += kOrdenacao + QLatin1Char('\n');
    }
    // With an empty order the marker stays in place for a later call.
    if (!ordenacao.isEmpty())
        texto.replace(kOrdenacao, QStringLiteral(" ORDER BY ") + ordenacao + QStringLiteral("  "));
    return texto;
}

QColor CorTituloReceber(bool liquidado, const QVariant& vencimento, TDateTime hoje)
{
    // Settlement comes first: a settled title is black even if its due date has passed.
    if (liquidado)
        return QColor(Qt::black);
    // The time of day is dropped, so a title turns red on the day after it falls due. With hoje at
    // 45000, a due date of 44999.75 is red and one of 45000.5 is blue, as is a title whose due
    // date is an invalid variant.
    return vencimento.isValid() && std::floor(vencimento.toDouble()) < hoje ? QColor(Qt::red) : QColor(Qt::blue);
}

}  // namespace zelva
