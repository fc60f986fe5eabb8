/*
 * Answers yes-or-no questions and small look-ups for the document operations straight from the
 * database, and keeps the retained ICMS-ST control rows in step when an invoicing is undone. Most
 * checks hand a statement and its parameters to valorChecagem and compare the single value that
 * comes back, where a missing row reads as zero. The technical note functions build on each other:
 * manifest to company and model, then to the starting day, then to whether that day has come. No
 * state is kept between calls, but verificarTitulosAbertosNotas reads a list the caller must have
 * filled beforehand.
 */
#include "edoc/server/ChecagensEdoc.h"

#include <utility>
#include <vector>

#include <QVariant>

#include "edoc/server/NotaFiscalEdoc.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

using ParametrosChecagem = std::vector<std::pair<QString, QVariant>>;

// The first column of the first row of the statement, its parameters
// bound; null without a row.
QVariant valorChecagem(const QStringList& sql, const ParametrosChecagem& parametros)
{
    // The query lives only for this call; the value is taken out before it is destroyed.
    TQuery q(QStringLiteral("Data_Base"));
    for (const QString& linha : sql)
        q.SQL.Add(linha);
    // Each name must match a parameter in the statement, without the colon.
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Doubles as the mark for "no day known": buscarVigenciaNotaTecnicaMDFe returns it and
// notaTecnicaVigenteMDFe rejects exactly this day.
TDateTime inicioNotasTecnicas() { return EncodeDate(2021, 1, 1); }

}  // namespace

// Counts the titles whose received amount, worked out by the database package, is above zero; one
// partly paid title is enough.
bool verificarCTeComRecebimento(double idCte)
{
    return valorChecagem(
               {QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_FIS.CTE_TITULO_RECEBER T"),
                QStringLiteral(" WHERE T.ID_CTE = :ID_CTE"),
                QStringLiteral(
                    "   AND ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER) > 0")},
               {{QStringLiteral("ID_CTE"), idCte}})
               .toLongLong()
           > 0;
}

// The link goes through the sales order and not the note, so any note of an order that has an
// occurrence item answers true.
bool VerificaBO(double AID_NFe)
{
    return valorChecagem(
               {QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_MAT.NOTA_SAIDA N"),
                QStringLiteral(
                    "  JOIN ZELVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B ON B.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
                QStringLiteral(" WHERE N.ID_NOTA_FISCAL = :ID_NOTA")},
               {{QStringLiteral("ID_NOTA"), AID_NFe}})
               .toLongLong()
           > 0;
}

// The notes come from the list under key 9 and not from a parameter, so it must be filled before
// the call. With an empty list nothing is counted and the answer is true.
bool verificarTitulosAbertosNotas()
{
    return valorChecagem(
               {QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER T"),
                QStringLiteral("  JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                QStringLiteral("    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
                QStringLiteral(
                    " WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 9)"),
                QStringLiteral("   AND T.DATA_BAIXA IS NULL")},
               {})
               .toLongLong()
           == 0;
}

// Either id is enough to match, as the condition joins them with OR. Only the manifest with the
// lowest ID_MDFE is looked at, because valorChecagem reads just the first row.
bool verificarMDFeValidoDocumento(double idCte, double idNota)
{
    // Q_MDFeDocumentos: the manifests of the document, the first counting.
    const QVariant situacao =
        valorChecagem({QStringLiteral("SELECT /*PRG# 9100*/ M.SITUACAO SITUACAO_MDFE FROM ZELVA_FIS.MDFE_DOCUMENTO D"),
                       QStringLiteral("  JOIN ZELVA_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE"),
                       QStringLiteral(" WHERE (D.ID_NOTA_FISCAL = :ID_NOTA_FISCAL OR D.ID_CTE = :ID_CTE)"),
                       QStringLiteral(" ORDER BY D.ID_MDFE")},
                      {{QStringLiteral("ID_NOTA_FISCAL"), idNota}, {QStringLiteral("ID_CTE"), idCte}});
    // No row means the document is in no manifest at all, which must not pass the comparison with
    // "D" and "C" below.
    if (situacao.isNull())
        return false;
    const QString s = situacao.toString().trimmed();
    return s != u"D" && s != u"C";
}

// All joins are inner, so an item with one broken link is not counted. PRODUTO is joined twice: PI
// is the product ordered, PL the product of the current account, and the material and its item
// type come from PL.
bool verificarItensLoteRomaneio(double sequencialRomaneio)
{
    return valorChecagem(
               {QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_VEN.PEDIDO P"),
                QStringLiteral("  JOIN ZELVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
                QStringLiteral(
                    "  JOIN ZELVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
                QStringLiteral("  JOIN ZELVA_VEN.CONTA_CORRENTE_PRODUTO C"),
                QStringLiteral("    ON C.SEQUENCIAL_CONTA_CORRENTE = L.SEQUENCIAL_CONTA_CORRENTE"),
                QStringLiteral("  JOIN ZELVA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                QStringLiteral("  JOIN ZELVA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO"),
                QStringLiteral("  JOIN ZELVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PL.CODIGO_MATERIAL"),
                QStringLiteral("  JOIN ZELVA_FIS.TIPO_ITEM_EFD T ON T.CODIGO = M.TIPO_ITEM_EFD"),
                QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")},
               {{QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencialRomaneio}})
               .toLongLong()
           > 0;
}

// The columns are read by position below, so their order in the SELECT must stay company first,
// model second.
EmpresaModeloMDFe buscarEmpresaModeloMDFe(double idMdfe)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(
        QStringLiteral("SELECT /*PRG# 9100*/ CODIGO_EMPRESA, NVL(MODELO_DOCUMENTO, '58') MODELO FROM ZELVA_FIS.MDFE"));
    q.SQL.Add(QStringLiteral(" WHERE ID_MDFE = :ID_MDFE"));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(idMdfe);
    q.Open();
    // The default result has existe false, which lets the caller tell a missing manifest from one
    // whose company is 0. Its model is then empty, not "58".
    if (q.IsEmpty())
        return {};
    return {true, q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed()};
}

TDateTime buscarVigenciaNotaTecnicaMDFe(const QString& nota, double versao, double idMdfe, const QString& ambiente)
{
    const EmpresaModeloMDFe mdfe = buscarEmpresaModeloMDFe(idMdfe);
    if (!mdfe.existe)
        return inicioNotasTecnicas();
    // Only the first letter counts, in upper case: " homologacao" gives "H", and a blank text
    // gives "P".
    const QString letra = ambiente.trimmed().isEmpty() ? QStringLiteral("P") : ambiente.trimmed().left(1).toUpper();
    // The look-up may find no day; the fixed start then stands in, so callers get a date in every
    // case.
    return buscarVigenciaNotaTecnica(nota, mdfe.empresa, mdfe.modelo, versao, letra).value_or(inicioNotasTecnicas());
}

bool notaTecnicaVigenteMDFe(const QString& nota, double versao, double idMdfe, const QString& ambiente)
{
    const TDateTime vigencia = buscarVigenciaNotaTecnicaMDFe(nota, versao, idMdfe, ambiente);
    return vigencia > inicioNotasTecnicas() && vigencia <= PegaDataServidor();
}

bool notaTecnica2021001VigenteMDFe(double idMdfe, const QString& ambiente)
{
    return notaTecnicaVigenteMDFe(QStringLiteral("2021.001"), 1.01, idMdfe, ambiente);
}

bool verificarGuiaRecolhimentoCompraGado(double idOrdemCompra, double empresa)
{
    const QVariant informa = valorChecagem({QStringLiteral("SELECT /*PRG# 9100*/ NVL(INFORMAR_GUIA_RECOLHIMENTO, 0)"),
                                            QStringLiteral("  FROM ZELVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
                                            QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                                           {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // A company without a parameter row reads as 0 and is treated as not asking for the guide, so
    // the guides are not even queried.
    if (informa.toLongLong() != 1)
        return false;
    // COUNT on the column skips rows whose NUMERO_GUIA is null, so a guide row without its number
    // does not count.
    return valorChecagem(
               {QStringLiteral("SELECT /*PRG# 9100*/ COUNT(NUMERO_GUIA) FROM ZELVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS"),
                QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")},
               {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdemCompra}})
               .toLongLong()
           > 0;
}

// The tally must match both the day of the slaughter lot and the lot itself. NVL turns a null
// situation into a blank, since null compared with 'A' would not be true in SQL and would drop a
// closed tally.
bool verificarApuracaoAbateFechada(double idOrdemCompra)
{
    return valorChecagem({QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_PEC.ACERTO A"),
                          QStringLiteral("  JOIN ZELVA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO"),
                          QStringLiteral("  JOIN ZELVA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"),
                          QStringLiteral("  JOIN ZELVA_PCP.SIGSIF_APURACAO_ABATE S ON S.DATA_ABATE = L.DATA"),
                          QStringLiteral("  JOIN ZELVA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL"),
                          QStringLiteral("    ON SL.ID_SIGSIF_APURACAO_ABATE = S.ID_SIGSIF_APURACAO_ABATE"),
                          QStringLiteral("   AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
                          QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                          QStringLiteral("   AND S.FECHAMENTO_DATA IS NOT NULL AND NVL(S.SITUACAO, ' ') <> 'A'")},
                         {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdemCompra}})
               .toLongLong()
           > 0;
}

double buscarOrdemCompraGadoNota(double idNota)
{
    return valorChecagem(
               {QStringLiteral("SELECT /*PRG# 9100*/ MAX(A.ID_ORDEM_COMPRA_GADO) FROM ZELVA_NFE.NOTA_FISCAL N"),
                QStringLiteral(
                    "  JOIN ZELVA_PEC.ACERTO_NOTA_FISCAL AN ON AN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"),
                QStringLiteral("  JOIN ZELVA_PEC.ACERTO A ON A.ID_ACERTO = AN.ID_ACERTO"),
                QStringLiteral(" WHERE N.ID_NOTA_FISCAL = :ID_NOTA")},
               {{QStringLiteral("ID_NOTA"), idNota}})
        .toDouble();
}

// A company without a parameter row, or with a null flag, reads as 0 and so answers false.
bool verificarDevolucaoEntradaBoleto(double empresa)
{
    return valorChecagem(
               {QStringLiteral(
                    "SELECT /*PRG# 9100*/ NVL(DEVOLUCAO_ENTRADA_BOLETO, 0) FROM ZELVA_MAT.PARAMETRO_MATERIAIS"),
                QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")},
               {{QStringLiteral("CODIGO_EMPRESA"), empresa}})
               .toLongLong()
           == 1;
}

// Removes the rows restaurarControleICMSSTRetido starts from, so when both are used the restoring
// has to run first. The result is 0 however many rows went.
int excluirControleICMSSTRetido(double sequencialNotaSaida)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral(
        "DELETE FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
    q.ExecSQL();
    return 0;
}

// Takes each entry item the note drew on, works out what is left without this note, and writes
// that balance on a control row of another sales note using the same item. The note's own rows are
// only read. Once they are deleted, the first query finds nothing and the method does nothing.
void restaurarControleICMSSTRetido(double sequencialNotaSaida)
{
    TQuery linhas(QStringLiteral("Data_Base"));
    linhas.SQL.Add(QStringLiteral(
        "SELECT /*PRG# 9100*/ C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL"));
    linhas.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO C"));
    linhas.SQL.Add(QStringLiteral("  JOIN ZELVA_MAT.ITEM_ENTRADA I"));
    linhas.SQL.Add(QStringLiteral(
        "    ON I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL"));
    linhas.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    linhas.SQL.Add(QStringLiteral(" ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"));
    linhas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
    linhas.Open();
    // Rows come in id order and the first one decides here: without a real entry note number there
    // is no entry item to give units back to.
    if (linhas.IsEmpty() || linhas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat() <= 0)
        return;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        // What the entry item still holds: its quantity less what the other
        // sales notes took of it.
        TQuery outras(QStringLiteral("Data_Base"));
        // For example, an entry item of 100 units, with 30 and 20 used by two other notes, gives
        // 100 - (30 + 20) = 50; this note's own use is left out of the sum. NVL keeps the
        // subtraction from becoming null when the others have no units recorded.
        outras.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ C.ID_CONTROLE_ICMSST_RETIDO,"));
        outras.SQL.Add(QStringLiteral("       (SELECT SUM(I.QUANTIDADE) FROM ZELVA_MAT.ITEM_ENTRADA I"));
        outras.SQL.Add(QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"));
        outras.SQL.Add(QStringLiteral("           AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL)"));
        outras.SQL.Add(QStringLiteral(
            "       - (SELECT NVL(SUM(O.UNIDADES_UTILIZADAS), 0) FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO O"));
        outras.SQL.Add(QStringLiteral("           WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"));
        outras.SQL.Add(QStringLiteral("             AND O.CODIGO_MATERIAL = C.CODIGO_MATERIAL"));
        outras.SQL.Add(
            QStringLiteral("             AND O.SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA) QUANTIDADE"));
        outras.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO C"));
        outras.SQL.Add(QStringLiteral(
            " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL"));
        outras.SQL.Add(QStringLiteral("   AND C.SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA"));
        outras.SQL.Add(QStringLiteral(" ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"));
        // Fields 1 and 2 are the entry note and the material, by their place in the first SELECT.
        outras.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(linhas.Fields(1).AsFloat());
        outras.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(linhas.Fields(2).AsFloat());
        outras.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
        outras.Open();
        // No row means no other sales note uses this item, so there is no row to carry the
        // balance. A balance of zero or less is not written either.
        if (outras.IsEmpty() || outras.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() <= 0)
            continue;
        // Written in the caller's transaction: the undo of a note's invoicing
        // gives the units back together with the rest of its row, or not at all.
        TQuery grava(QStringLiteral("Data_Base"));
        // The balance is set, not added to the old one, so writing the same item twice leaves the
        // same figure.
        grava.SQL.Add(QStringLiteral("UPDATE ZELVA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :QUANTIDADE"));
        grava.SQL.Add(QStringLiteral(" WHERE ID_CONTROLE_ICMSST_RETIDO = :ID_CONTROLE"));
        grava.ParamByName(QStringLiteral("QUANTIDADE"))
            .SetAsFloat(outras.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        // Field 0 is the id of the first row found, so only the other notes' oldest id for this
        // item gets the balance.
        grava.ParamByName(QStringLiteral("ID_CONTROLE")).SetAsFloat(outras.Fields(0).AsFloat());
        grava.ExecSQL();
    }
}

}  // namespace zelva::edoc
