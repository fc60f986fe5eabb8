/*
 * Builds the reclassification document from two queries and posts it through a web-hook connector.
 * Post_Reclassificacao first asks the connector whether the resource is enabled, then opens the
 * header query and, if that has a row, the item query. The header row becomes the document's
 * "dados", with the item rows as its "itens" list, and the whole goes out in one request. Both
 * queries take the same two parameters, so one helper opens them.
 */
#include "integrations/connectors/Reclassificacao.h"

#include "integrations/connectors/ConectorRest.h"
#include "integrations/connectors/ConexaoWebhooks.h"
#include "integrations/connectors/LinhaJson.h"
#include "platform/database/Query.h"

namespace zelva::integracao {
namespace {

// The documents of the kind "FAT": the orders of a loading list holding
// shipped boxes taken from another product's stock (the box's entry
// product account belongs to a product with a material of an EFD item
// type). Only the branch of the kind asked for returns rows.
constexpr const char* kCabecalho =
    "SELECT P.CODIGO_EMPRESA \"codigo_empresa\", P.DATA_EMISSAO \"data\",\n"
    "       'ROM' || P.SEQUENCIAL_ROMANEIO \"documento\"\n"
    "  FROM ZELVA_VEN.PEDIDO P\n"
    " WHERE :tipo = 'FAT'\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
    "   AND EXISTS (SELECT 1\n"
    "                 FROM ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.ITEM_PEDIDO_LOTE L, ZELVA_VEN.CONTA_CORRENTE_PRODUTO C,\n"
    "                      ZELVA_VEN.PRODUTO PD, ZELVA_MAT.MATERIAL M\n"
    "                WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                  AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "                  AND C.SEQUENCIAL_CONTA_CORRENTE = L.SEQ_CONTA_CORRENTE_ENTRADA\n"
    "                  AND PD.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
    "                  AND M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL\n"
    "                  AND M.TIPO_ITEM_EFD IS NOT NULL)\n"
    " ORDER BY 2, 3";

// One row per pair of products and warehouse. The origin is the product on the order's box and the
// destination the product of the box's stock entry; the warehouse is the same on both sides. Three
// boxes of 10, 12 and 11 give "quantidade" 3 and "peso" 33. Boxes whose two products share a code
// are left out here but not in kCabecalho, so a header can exist without items.
constexpr const char* kItens =
    "SELECT PO.CODIGO_PRODUTO \"codigo_produto_origem\", L.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_origem\",\n"
    "       ' ' \"id_endereco_origem\", PD.CODIGO_PRODUTO \"codigo_produto_destino\",\n"
    "       L.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_destino\", ' ' \"id_endereco_destino\",\n"
    "       COUNT(*) \"quantidade\", SUM(L.PESO) \"peso\"\n"
    "  FROM ZELVA_VEN.PEDIDO P, ZELVA_VEN.ITEM_PEDIDO I, ZELVA_VEN.ITEM_PEDIDO_LOTE L, ZELVA_VEN.PRODUTO PO,\n"
    "       ZELVA_VEN.CONTA_CORRENTE_PRODUTO C, ZELVA_VEN.PRODUTO PD, ZELVA_MAT.MATERIAL M\n"
    " WHERE :tipo = 'FAT'\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
    "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "   AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND PO.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "   AND C.SEQUENCIAL_CONTA_CORRENTE = L.SEQ_CONTA_CORRENTE_ENTRADA\n"
    "   AND PD.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
    "   AND M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL\n"
    "   AND M.TIPO_ITEM_EFD IS NOT NULL\n"
    "   AND PO.CODIGO_PRODUTO <> PD.CODIGO_PRODUTO\n"
    " GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO\n"
    " ORDER BY 1, 4";

constexpr const char* kApi = "MorvenixWebhooks";
constexpr const char* kRecurso = "Reclassificacao";

// Both texts must name :id_reclassificacao and :tipo, as the two are bound whichever text is
// opened.
void abreReclassificacao(TQuery& q, const char* sql, double id, const QString& tipo)
{
    q.SQL.Add(QString::fromLatin1(sql));
    q.ParamByName(QStringLiteral("id_reclassificacao")).SetAsFloat(id);
    q.ParamByName(QStringLiteral("tipo")).SetAsString(tipo);
    q.Open();
}

}  // namespace

TReclassificacao::TReclassificacao() : m_parametros(ConexaoPropria::ParametrosHost()) {}

TReclassificacao::TReclassificacao(const TStrings& parametros) : m_parametros(parametros) {}

QString TReclassificacao::Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao,
                                               const QString& tipoReclassificacao, const QString& jsonRetorno)
{
    // Built outside the try, so a failure here reaches the caller, while later ones come back as
    // text.
    TConexao conexao(m_parametros);
    const QString api = QString::fromLatin1(kApi);
    const QString recurso = QString::fromLatin1(kRecurso);
    try {
        if (!conexao.RecursoHabilitado(api, recurso))
            return QStringLiteral("OK");
        // Text that is not a whole number searches for 0, while the document and the error text
        // keep the text as given: " 120 " looks up 120, "12A" looks up 0.
        bool numero = false;
        const qlonglong lido = idReclassificacao.trimmed().toLongLong(&numero);
        const double id = numero ? double(lido) : 0;
        TQuery cabecalho;
        abreReclassificacao(cabecalho, kCabecalho, id, tipoReclassificacao);
        if (cabecalho.IsEmpty())
            return QStringLiteral("OK");
        TQuery itens;
        abreReclassificacao(itens, kItens, id, tipoReclassificacao);
        // A header without items is an error, not "nothing to send"; the catch below turns it into
        // the returned text.
        if (itens.IsEmpty())
            throw Exception(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ")
                            + idReclassificacao);

        JsonOrdenado documento =
            RetornaHeadJson(QStringLiteral("Reclassificacao"), RetornaOperacao(operacao), idReclassificacao);
        // Only the row the header query stands on after opening is used, even when the loading
        // list has several orders.
        JsonOrdenado dados = LinhaJson(cabecalho);
        // lista refers to the list inside dados, so the rows must be added before dados is moved
        // into documento.
        JsonOrdenado& lista = dados.adiciona(QStringLiteral("itens"), JsonOrdenado::lista());
        for (itens.First(); !itens.Eof(); itens.Next())
            lista.adiciona(LinhaJson(itens));
        documento.adiciona(QStringLiteral("dados"), std::move(dados));

        int status = 0;
        // The letter "I" makes the request a POST whatever operacao is; the operation itself
        // travels in the document's head.
        return conexao.RequestJson(api, QStringLiteral("I"), conexao.RetornaNomeServico(api, recurso),
                                   idReclassificacao, documento, status, operacao, jsonRetorno);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace zelva::integracao
