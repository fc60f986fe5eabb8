/*
 * Reads a list's orders, their boxes and the carcass quarters behind them, and assembles them into
 * one romaneio value. MontaRomaneioSafeTrace drives the work: for each qualifying order it reads
 * the boxes, gathers the production tables they came from, and runs one UNION statement over those
 * tables for the entries. That statement is built as text, with the table list and perhaps a link
 * name pasted in, so both are held to known characters first. GeraDadosSafeTrace does the same
 * work with its failures reworded.
 */
#include "integrations/safetrace/MontaRomaneioSafeTrace.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::safetrace {
namespace {

// The qualifying orders of a list: the company integrates, and some
// customer of the order customer's group (by head-office CNPJ, else its own)
// is active.
constexpr const char* kPedidos =
    "SELECT P.SEQUENCIAL_PEDIDO, PA.DESTINATARIO_SAFE_TRACE, E.SIF\n"
    "  FROM ZELVA_VEN.PEDIDO P, ZELVA_VEN.PARAMETROS PA, ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND (:PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :PEDIDO)\n"
    "   AND PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND PA.INTEGRA_SAFE_TRACE = 1\n"
    "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.CLIENTE G\n"
    "                WHERE G.ATIVO_SAFE_TRACE = 1\n"
    "                  AND NVL(G.CGC_MATRIZ, G.CGC) = NVL(C.CGC_MATRIZ, C.CGC))\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";

// The order's boxes, each once per invoice of the order, with its raw
// material: a produced batch's production order, a received one's
// reception item (read in this one statement, not box by box).
constexpr const char* kCaixas =
    "SELECT LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.ID_TABELA_PCP, LE.CODIGO_SIF, LE.ID_PALLET_EXPEDICAO,\n"
    "       TO_CHAR(LE.DATA_ABATE, 'YYYY-MM-DD') DATA_ABATE,\n"
    "       TO_CHAR(NVL(LE.DATA_ABATE, DECODE(LE.ID_ITEM_RECEPCAO_PRODUTO, NULL,\n"
    "               (SELECT MIN(OP.DATA_ABATE) FROM ZELVA_PCP.ORDEM_PRODUCAO OP WHERE OP.ID_TABELA_PCP = "
    "LE.ID_TABELA_PCP),\n"
    "               (SELECT IR.DATA_ABATE FROM ZELVA_VEN.ITEM_RECEPCAO_PRODUTO IR\n"
    "                 WHERE IR.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO))), 'YYYY-MM-DD') DATA_MATERIA,\n"
    "       DECODE(LE.ID_ITEM_RECEPCAO_PRODUTO, NULL,\n"
    "              (SELECT MIN(OP.SIF) FROM ZELVA_PCP.ORDEM_PRODUCAO OP WHERE OP.ID_TABELA_PCP = LE.ID_TABELA_PCP),\n"
    "              (SELECT IR.SIF FROM ZELVA_VEN.ITEM_RECEPCAO_PRODUTO IR\n"
    "                WHERE IR.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO)) SIF_MATERIA,\n"
    "       TO_CHAR(LE.DATA_PRODUCAO, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_PRODUCAO, L.PESO,\n"
    "       NVL((SELECT MAX(EAN.EAN) FROM ZELVA_VEN.PRODUTO_EAN EAN\n"
    "             WHERE EAN.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "               AND EAN.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND EAN.PADRAO = '13'), PR.CODIGO_BARRA) "
    "CODIGO_PRODUTO,\n"
    "       PR.DESCRICAO, NS.NOTA_SAIDA, ZELVA.SO_NUMERO(C.CGC) CNPJ_DESTINO\n"
    "  FROM ZELVA_VEN.PEDIDO P, ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.ITEM_PEDIDO_LOTE L, ZELVA_PCP.LOTE_ENTRADA LE,\n"
    "       ZELVA_VEN.PRODUTO PR, ZELVA_FIN.CLIENTE C, ZELVA_MAT.NOTA_SAIDA NS\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO\n"
    "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "   AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
    "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "   AND EXISTS (SELECT 1 FROM ZELVA_FIN.CLIENTE G\n"
    "                WHERE G.ATIVO_SAFE_TRACE = 1\n"
    "                  AND NVL(G.CGC_MATRIZ, G.CGC) = NVL(C.CGC_MATRIZ, C.CGC))\n"
    "   AND NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    " ORDER BY LE.ID_LOTE_ENTRADA, NS.NOTA_SAIDA";

// The link of the unit whose slaughter the order's raw material came from:
// received quarters boned into the boxes' tables, directly or through an
// intermediate boning.
constexpr const char* kLink =
    "SELECT DISTINCT U.DBLINK\n"
    "  FROM ZELVA.UNIDADE U, ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO CR, ZELVA_PCP.LOTE_ENTRADA LB,\n"
    "       ZELVA_PEC.PESAGEM_DESOSSA PD, ZELVA_PCP.ORDEM_PRODUCAO OP\n"
    " WHERE OP.ID_TABELA_PCP IN (%1)\n"
    "   AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
    "   AND (LB.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "        OR LB.ID_LOTE_ENTRADA IN (SELECT PI.ID_LOTE_ENTRADA\n"
    "                                    FROM ZELVA_PEC.PESAGEM_DESOSSA PI, ZELVA_PCP.ORDEM_PRODUCAO OI,\n"
    "                                         ZELVA_PCP.LOTE_ENTRADA LI\n"
    "                                   WHERE LI.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "                                     AND OI.ID_TABELA_PCP = LI.ID_TABELA_PCP\n"
    "                                     AND PI.ID_ORDEM_PRODUCAO = OI.ID_ORDEM_PRODUCAO))\n"
    "   AND CR.NUMERO_CAIXA = LB.NUMERO_CAIXA\n"
    "   AND U.CODIGO_EMPRESA = CR.CODIGO_EMPRESA_ORIGEM\n"
    "   AND U.DBLINK IS NOT NULL";

// The columns of an entry, then the animals' species for the protein type.
constexpr const char* kColunasEntrada =
    "SELECT DISTINCT %1 NUMERO_PEDIDO, TO_CHAR(LA.DATA, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_ABATE,\n"
    "       TO_CHAR(LA.SEQUENCIA) LOTE_ABATE, TO_CHAR(RA.SEQUENCIA_ABATE) SEQUENCIAL_ABATE, RA.SEXO,\n"
    "       TO_CHAR(Q.BANDA) BANDA, RA.NUMERO_DENTES, QC.DESCRICAO ACABAMENTO,\n"
    "       DECODE(Q.BANDA, 1, CP.PESO1, CP.PESO2) PESO_CARCACA,\n"
    "       TO_CHAR(%2.DATA_MOVIMENTO, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_DESOSSA,\n"
    "       TO_CHAR(%2.ID_PESAGEM_DESOSSA) LOTE_DESOSSA, F.DESCRICAO NOME_QUARTO, E.SIF, E.RAZAO_SOCIAL,\n"
    "       ZELVA.SO_NUMERO(E.CGC) CNPJ_FRIGORIFICO, E.UF, E.CIDADE, PR.DESCRICAO NOME_PROPRIEDADE,\n"
    "       DECODE(PR.CNPJ_PROPRIEDADE, NULL, EN.NOME, PR.DESCRICAO) RAZAO_PROPRIEDADE,\n"
    "       ZELVA.SO_NUMERO(NVL(PR.CNPJ_PROPRIEDADE, EN.CPF_CNPJ)) CNPJ_PROPRIEDADE, CI.UF UF_PROPRIEDADE, PR.NIRF,\n"
    "       CI.DESCRICAO MUNICIPIO, CI.LATITUDE, CI.LONGITUDE, PR.NUMERO_CAR, TO_CHAR(PR.ID_PROPRIEDADE_RURAL) COD,\n"
    "       (SELECT TO_CHAR(MAX(NF.NUMERO_NOTA_FISCAL_PRODUTOR)) FROM ZELVA_PEC.RECEPCAO_GADO%3 RG,\n"
    "               ZELVA_PEC.NOTA_FISCAL_PRODUTOR%3 NF\n"
    "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND NF.ID_RECEPCAO_GADO = RG.ID_RECEPCAO_GADO) "
    "NF,\n"
    "       (SELECT TO_CHAR(MAX(G.NUMERO_GTA)) FROM ZELVA_PEC.RECEPCAO_GADO%3 RG, ZELVA_PEC.GTA%3 G\n"
    "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND G.ID_RECEPCAO_GADO = RG.ID_RECEPCAO_GADO) "
    "GTA,\n"
    "       %4 SIF_DESOSSA,\n"
    "       (SELECT MAX(GE.DESCRICAO) FROM ZELVA_PEC.RECEPCAO_GADO%3 RG, ZELVA_PEC.GRUPO_ESPECIE%3 GE\n"
    "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND GE.ID_GRUPO_ESPECIE = RG.ID_GRUPO_ESPECIE)\n"
    "       TIPO_PROTEINA\n";

// A and B: the listed tables' production orders bone quarters whose
// slaughter is read with the suffix ("" locally, "@LINK" over a link).
QString parteDireta(const QString& tabelas, const QString& s)
{
    // The two halves number their placeholders differently: %2 is the weighing's alias in the
    // columns but the suffix in the FROM text, so each half needs its own arg call before they are
    // joined. With tabelas "30,31" and s "@SUL" the text reads T.ID_TABELA_PCP IN (30,31) and
    // ZELVA_PEC.REGISTRO_ABATE@SUL RA, while the production and boning tables, QUARTEIO included,
    // stay local.
    return QString::fromLatin1(kColunasEntrada)
               .arg(QStringLiteral("TO_CHAR(T.ID_TABELA_PCP)"), QStringLiteral("PD"), s,
                    QStringLiteral("TO_CHAR(LB.CODIGO_SIF)"))
           + QStringLiteral(
                 "  FROM ZELVA_PCP.TABELA_PCP T, ZELVA_MAT.FAMILIA F, ZELVA_PCP.ORDEM_PRODUCAO OP,\n"
                 "       ZELVA_PEC.PESAGEM_DESOSSA PD, ZELVA_PCP.LOTE_ENTRADA LB, ZELVA_PCP.QUARTEIO Q,\n"
                 "       ZELVA_PEC.REGISTRO_ABATE%2 RA, ZELVA_PEC.CARCACA_PESAGEM%2 CP, ZELVA_PEC.QUALIDADE_CARCACA%2 "
                 "QC,\n"
                 "       ZELVA_PEC.LOTE_ABATE%2 LA, ZELVA_PEC.ORDEM_COMPRA_GADO%2 OC, ZELVA_PEC.PROPRIEDADE_RURAL%2 "
                 "PR,\n"
                 "       ZELVA_VEN.ENTIDADE%2 EN, ZELVA_FIN.CEP%2 CE, ZELVA_FIN.CIDADE%2 CI, ZELVA_FIS.EMPRESA%2 E\n"
                 " WHERE T.ID_TABELA_PCP IN (%1)\n"
                 "   AND F.CODIGO_FAMILIA(+) = T.CODIGO_FAMILIA\n"
                 "   AND OP.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
                 "   AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
                 "   AND LB.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
                 "   AND Q.ID_LOTE_ENTRADA = LB.ID_LOTE_ENTRADA\n"
                 "   AND RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
                 "   AND CP.ID_REGISTRO_ABATE(+) = RA.ID_REGISTRO_ABATE\n"
                 "   AND QC.ID_QUALIDADE_CARCACA(+) = RA.ID_QUALIDADE_CARCACA\n"
                 "   AND LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE\n"
                 "   AND OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO\n"
                 "   AND PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL\n"
                 "   AND EN.ID_ENTIDADE(+) = PR.ID_ENTIDADE\n"
                 "   AND CE.CEP(+) = PR.CEP\n"
                 "   AND CI.ID_CIDADE(+) = CE.CODIGO_CIDADE\n"
                 "   AND E.CODIGO_EMPRESA = RA.CODIGO_EMPRESA\n")
                 .arg(tabelas, s);
}

// C: quarters boned into an intermediate batch by an intermediate order,
// that batch boned again (a weighing without slaughter record) by an order
// of a listed table.
QString parteDuasDesossas(const QString& tabelas)
{
    // Uses the same kColunasEntrada as parteDireta, which UNION needs to line the parts up. The
    // weighing and table number reported are the intermediate ones, but the quarter's name comes
    // from the listed table's family. Batches with a QUARTEIO row of their own are left to
    // parteDireta. The owner is taken from the purchase order, and owner, CEP and city are plain
    // joins: a property without a CEP gives no row here, but one with null city columns in
    // parteDireta.
    return QString::fromLatin1(kColunasEntrada)
               .arg(QStringLiteral("TO_CHAR(OI.ID_TABELA_PCP)"), QStringLiteral("PI"), QString(),
                    QStringLiteral("(SELECT TO_CHAR(MAX(LT.CODIGO_SIF)) FROM ZELVA_PCP.LOTE_ENTRADA LT "
                                   "WHERE LT.ID_TABELA_PCP = T.ID_TABELA_PCP)"))
           + QStringLiteral(
                 "  FROM ZELVA_PCP.TABELA_PCP T, ZELVA_MAT.FAMILIA F, ZELVA_PCP.ORDEM_PRODUCAO OP,\n"
                 "       ZELVA_PEC.PESAGEM_DESOSSA PD, ZELVA_PCP.LOTE_ENTRADA LI, ZELVA_PCP.ORDEM_PRODUCAO OI,\n"
                 "       ZELVA_PEC.PESAGEM_DESOSSA PI, ZELVA_PCP.QUARTEIO Q, ZELVA_PEC.REGISTRO_ABATE RA,\n"
                 "       ZELVA_PEC.CARCACA_PESAGEM CP, ZELVA_PEC.QUALIDADE_CARCACA QC, ZELVA_PEC.LOTE_ABATE LA,\n"
                 "       ZELVA_PEC.ORDEM_COMPRA_GADO OC, ZELVA_PEC.PROPRIEDADE_RURAL PR, ZELVA_VEN.ENTIDADE EN,\n"
                 "       ZELVA_FIN.CEP CE, ZELVA_FIN.CIDADE CI, ZELVA_FIS.EMPRESA E\n"
                 " WHERE T.ID_TABELA_PCP IN (%1)\n"
                 "   AND F.CODIGO_FAMILIA(+) = T.CODIGO_FAMILIA\n"
                 "   AND OP.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
                 "   AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
                 "   AND LI.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
                 "   AND NOT EXISTS (SELECT 1 FROM ZELVA_PCP.QUARTEIO QI WHERE QI.ID_LOTE_ENTRADA = "
                 "LI.ID_LOTE_ENTRADA)\n"
                 "   AND OI.ID_TABELA_PCP = LI.ID_TABELA_PCP\n"
                 "   AND PI.ID_ORDEM_PRODUCAO = OI.ID_ORDEM_PRODUCAO\n"
                 "   AND Q.ID_LOTE_ENTRADA = PI.ID_LOTE_ENTRADA\n"
                 "   AND RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
                 "   AND CP.ID_REGISTRO_ABATE(+) = RA.ID_REGISTRO_ABATE\n"
                 "   AND QC.ID_QUALIDADE_CARCACA(+) = RA.ID_QUALIDADE_CARCACA\n"
                 "   AND LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE\n"
                 "   AND OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO\n"
                 "   AND PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL\n"
                 "   AND EN.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO\n"
                 "   AND CE.CEP = PR.CEP\n"
                 "   AND CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                 "   AND E.CODIGO_EMPRESA = RA.CODIGO_EMPRESA\n")
                 .arg(tabelas);
}

QString campoSafeTrace(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); }

// Fills a box from the current row of kCaixas. The slaughter date and sifFrigorifico are left to
// the caller, because their source columns depend on the mode. The left calls cut longer text
// without notice: order number to 10 characters, name to 25, box number to 15.
caixa leCaixa(TQuery& q, const QString& numeroPedido)
{
    caixa c;
    c.numeroPedido = numeroPedido.left(10);
    // The cut is made on the text before the conversion, so a 14-digit code 12345678901234 goes on
    // as 1234567890123. The query falls back on CODIGO_BARRA when the product has no EAN of
    // pattern 13 for the order's company.
    c.codigoProduto = InteiroSafeTrace(campoSafeTrace(q, "CODIGO_PRODUTO").left(13));
    c.nomeProduto = campoSafeTrace(q, "DESCRICAO").left(25);
    c.pesoLiquidoProduto = FormataPesoSafeTrace(q.FieldByName(QStringLiteral("PESO")).AsDecimal());
    c.idCaixa = campoSafeTrace(q, "NUMERO_CAIXA").left(15);
    c.dataDesossa = campoSafeTrace(q, "DATA_PRODUCAO");
    c.numeroNota = campoSafeTrace(q, "NOTA_SAIDA");
    c.palete = campoSafeTrace(q, "ID_PALLET_EXPEDICAO");
    c.cnpjDestino = InteiroSafeTrace(campoSafeTrace(q, "CNPJ_DESTINO"));
    return c;
}

// Reads one row of the UNION statement by the aliases of kColunasEntrada, so one reader serves all
// its parts and an alias renamed there must change here. Unlike leCaixa it cuts nothing.
// TIPO_PROTEINA is left to the caller, as it belongs to the order.
entrada leEntrada(TQuery& q)
{
    entrada e;
    // Despite the name this is a production table's ID, not a sales order: the listed table's in
    // parteDireta, the intermediate one's in parteDuasDesossas.
    e.numeroPedido = campoSafeTrace(q, "NUMERO_PEDIDO");
    e.dataAbate = campoSafeTrace(q, "DATA_ABATE");
    e.loteAbate = campoSafeTrace(q, "LOTE_ABATE");
    e.sequencialAbateLote = campoSafeTrace(q, "SEQUENCIAL_ABATE");
    e.sexo = campoSafeTrace(q, "SEXO");
    e.idBanda = campoSafeTrace(q, "BANDA");
    e.qtdeDentes = q.FieldByName(QStringLiteral("NUMERO_DENTES")).AsInteger();
    e.acabamento = campoSafeTrace(q, "ACABAMENTO");
    // The statement has already picked the weight: PESO1 when BANDA is 1, PESO2 for any other
    // value. The weighing is outer joined, so a carcass without one still yields an entry.
    e.pesoCarcacaQuente = FormataPesoSafeTrace(q.FieldByName(QStringLiteral("PESO_CARCACA")).AsDecimal());
    e.dataDesossa = campoSafeTrace(q, "DATA_DESOSSA");
    e.loteDesossa = campoSafeTrace(q, "LOTE_DESOSSA");
    e.nomeQuarto = campoSafeTrace(q, "NOME_QUARTO");
    e.sifFrigorifico = campoSafeTrace(q, "SIF");
    e.razaosocialFrigorifico = campoSafeTrace(q, "RAZAO_SOCIAL");
    e.cnpjFrigorifico = InteiroSafeTrace(campoSafeTrace(q, "CNPJ_FRIGORIFICO"));
    e.ufFrigorifico = campoSafeTrace(q, "UF");
    e.municipioFrigorifico = campoSafeTrace(q, "CIDADE");
    e.nomePropriedade = campoSafeTrace(q, "NOME_PROPRIEDADE");
    // This and cnpjPropriedade turn on whether the property has a CNPJ of its own. With one, the
    // property's description and that CNPJ are given; without, the joined entity's name and
    // CPF_CNPJ.
    e.razaoSocialPropriedade = campoSafeTrace(q, "RAZAO_PROPRIEDADE");
    e.cnpjPropriedade = InteiroSafeTrace(campoSafeTrace(q, "CNPJ_PROPRIEDADE"));
    e.ufPropriedade = campoSafeTrace(q, "UF_PROPRIEDADE");
    e.nirfPropriedade = campoSafeTrace(q, "NIRF");
    e.municipioPropriedade = campoSafeTrace(q, "MUNICIPIO");
    e.latitudePropriedade = campoSafeTrace(q, "LATITUDE");
    e.longitudePropriedade = campoSafeTrace(q, "LONGITUDE");
    e.CAR = campoSafeTrace(q, "NUMERO_CAR");
    e.codPropriedade = campoSafeTrace(q, "COD");
    e.nfPropriedade = campoSafeTrace(q, "NF");
    e.GTA = campoSafeTrace(q, "GTA");
    e.sifDesossa = campoSafeTrace(q, "SIF_DESOSSA");
    return e;
}

// Slaughter mode holds as soon as the database has a single slaughter record, whatever its company
// or date. COUNT(*) gives a row even for an empty table, so no IsEmpty test is needed.
bool modoAbate()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ZELVA_PEC.REGISTRO_ABATE"));
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

// Finds the link through which the listed tables' raw material can be read, or an empty string
// when there is none. The list is pasted in, so it must hold only digits and commas and must not
// be empty, since IN () is not valid SQL; MontaRomaneioSafeTrace ensures both.
QString linkDasTabelas(const QString& tabelas)
{
    TQuery q;
    q.SQL.Add(QString::fromLatin1(kLink).arg(tabelas));
    q.Open();
    if (q.IsEmpty())
        return QString();
    const QString link = q.FieldByName(QStringLiteral("DBLINK")).AsString().trimmed();
    // The name ends up after an '@' in the FROM clause, where no bind parameter can stand, so it
    // is checked before any text is built with it. A refused name stops the whole document rather
    // than just leaving the remote part out.
    if (!NomeLinkValido(link))
        throw Exception(QStringLiteral("O link de banco de dados \"") + link
                        + QStringLiteral("\" da unidade não é um nome válido."));
    return link;
}

}  // namespace

bool NomeLinkValido(const QString& link)
{
    // Each dot-separated part has 1 to 30 characters, the first a letter. FILIAL2 and FILIAL2.REDE
    // pass; 2FILIAL and FILIAL-2 do not. Being static, the pattern is built once, on the first
    // call.
    static const QRegularExpression nome(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}(\\.[A-Za-z][A-Za-z0-9_$#]{0,29})*$"));
    return nome.match(link).hasMatch();
}

// Both parameters are doubles with the order first, so swapped arguments compile unnoticed. An
// order given must also belong to the list given, as the statement tests both. When nothing
// qualifies the result still has its list of orders, only empty.
romaneio MontaRomaneioSafeTrace(double numeroPedido, double numeroRomaneio)
{
    // Asked once, ahead of the loop, so every box of the document is read in the same mode.
    const bool abate = modoAbate();
    romaneio r;
    // Creates the empty list that the push_back at the end of the loop relies on.
    r.pedidos.emplace();

    TQuery pedidos;
    pedidos.SQL.Add(QString::fromLatin1(kPedidos));
    pedidos.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(numeroRomaneio);
    pedidos.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(numeroPedido);
    pedidos.Open();
    TQuery caixas;
    caixas.SQL.Add(QString::fromLatin1(kCaixas));
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        pedido p;
        // Kept whole, while leCaixa cuts its copy. GravaXMLRemessaSafeTrace turns this text back
        // into the number it stores the order's document under, so it must stay the plain order
        // number.
        p.numeroPedido = campoSafeTrace(pedidos, "SEQUENCIAL_PEDIDO");
        p.emailRetorno = campoSafeTrace(pedidos, "DESTINATARIO_SAFE_TRACE");
        p.sifFrigorifico = campoSafeTrace(pedidos, "SIF");

        caixas.ParamByName(QStringLiteral("PEDIDO"))
            .SetAsFloat(pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
        caixas.Open();
        std::vector<caixa> lista;
        QStringList tabelas;
        for (caixas.First(); !caixas.Eof(); caixas.Next()) {
            caixa c = leCaixa(caixas, p.numeroPedido);
            // Slaughter mode: the batch's own slaughter date and SIF; else
            // its raw material's.
            const QString data = campoSafeTrace(caixas, abate ? "DATA_ABATE" : "DATA_MATERIA");
            // Both date columns are bare dates, so the suffix is added here. The test keeps a
            // missing date empty instead of giving " UTC" alone.
            c.lote.inter = data.isEmpty() ? QString() : data + QStringLiteral(" UTC");
            // The raw-material columns fall back differently. DATA_MATERIA takes the box's own
            // slaughter date if it has one, then its reception item's, or, for a box not received,
            // the earliest among its table's production orders. SIF_MATERIA never looks at the
            // box's own CODIGO_SIF.
            c.sifFrigorifico = campoSafeTrace(caixas, abate ? "CODIGO_SIF" : "SIF_MATERIA");
            const TField& tabela = caixas.FieldByName(QStringLiteral("ID_TABELA_PCP"));
            // A box without a production table adds nothing. The ID is formatted as an integer,
            // because QString::number on a double turns 1234567 into 1.23457e+06. Boxes of one
            // table repeat its ID, but IN (30,30,31) still returns the rows of table 30 once.
            if (!tabela.IsNull())
                tabelas << QString::number(tabela.AsLargeInt());
            lista.push_back(std::move(c));
        }
        caixas.Close();

        // Without tables the IN list would be empty, so entradas and tipoProteina stay as pedido
        // creates them. A statement that runs and finds no rows assigns an empty list instead.
        if (!tabelas.isEmpty()) {
            const QString lista_ = tabelas.join(u',');
            // UNION, not UNION ALL, so a row that two parts both find is entered once. Each part
            // ends in a line break, which keeps the keyword apart from the last condition.
            QString sql = parteDireta(lista_, QString()) + QStringLiteral("UNION\n") + parteDuasDesossas(lista_);
            const QString link = linkDasTabelas(lista_);
            // Added only when a link exists, because with an empty suffix this part would repeat
            // the first.
            if (!link.isEmpty())
                sql += QStringLiteral("UNION\n") + parteDireta(lista_, u'@' + link);
            TQuery entradas;
            entradas.SQL.Add(sql);
            entradas.Open();
            std::vector<entrada> lidas;
            for (entradas.First(); !entradas.Eof(); entradas.Next()) {
                lidas.push_back(leEntrada(entradas));
                // The species belongs to the order but arrives on each entry's row, so each row
                // overwrites it and the last one read stands.
                p.tipoProteina = campoSafeTrace(entradas, "TIPO_PROTEINA");
            }
            p.entradas = std::move(lidas);
        }
        p.caixas = std::move(lista);
        r.pedidos->push_back(std::move(p));
    }
    return r;
}

romaneio GeraDadosSafeTrace(double numeroPedido, double numeroRomaneio)
{
    // A std::exception is raised again with the prefix and its own text kept, so a refused link
    // name still shows in the message. No partial document comes out, as the value being built is
    // lost with the exception.
    try {
        return MontaRomaneioSafeTrace(numeroPedido, numeroRomaneio);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ")
                        + QString::fromUtf8(e.what()));
    }
}

}  // namespace zelva::safetrace
