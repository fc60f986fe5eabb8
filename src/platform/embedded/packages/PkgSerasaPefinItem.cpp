#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

const QString kGeraBoleto = QStringLiteral("ZELVA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN");

// ZELVA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN(item): the temporary
// receivable title on which the boleto of a PEFIN communication is issued:
// a copy of the item's title for the item's boleto value and kind of
// charge, due on the item's base date, linked to the item
// (SEQUENCIAL_TITULO_GERADO). Its key is the value; the caller deletes the
// title and clears the link once the boleto is stored on the item.
void addPkgSerasaPefinItem(PackageRegistry& registry)
{
    registry.add(kGeraBoleto, true, [](RoutineContext& context, const QVariantList& args) {
        const qint64 item = argInteger(args, 0, kGeraBoleto);
        if (context.select("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELVA_FIN.SERASA_PEFIN_ITEM"
                           " WHERE ID_SERASA_PEFIN_ITEM = :ITEM",
                           {{"ITEM", item}})
                .empty())
            throw EDatabaseError(QStringLiteral("ORA-20111: %1: item %2 não encontrado").arg(kGeraBoleto).arg(item));
        const qint64 novo = context.value("SELECT ZELVA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL").toLongLong();
        context.execute("INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                        "  CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                        "  CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA,"
                        "  ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,"
                        "  ID_ESPECIE_COBRANCA, USUARIO_CRIACAO, DATA_CRIACAO)"
                        " SELECT :NOVO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.NUMERO_TITULO || '-P',"
                        "  T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE, T.CODIGO_EMPENHO,"
                        "  TRUNC(SYSDATE),"
                        "  NVL(I.DATA_BASE, T.DATA_VENCIMENTO), NVL(I.DATA_BASE, T.DATA_VENCIMENTO),"
                        "  NVL(I.VALOR_BOLETO, T.VALOR), T.MULTA, T.MORA_DIARIA, 'D', 0, 'A', T.CODIGO_INDICE,"
                        "  T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, NVL(I.ID_ESPECIE_COBRANCA, T.ID_ESPECIE_COBRANCA),"
                        "  USER, SYSDATE"
                        "  FROM ZELVA_FIN.SERASA_PEFIN_ITEM I"
                        "  JOIN ZELVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER"
                        " WHERE I.ID_SERASA_PEFIN_ITEM = :ITEM",
                        {{"ITEM", item}, {"NOVO", novo}});
        context.execute("UPDATE ZELVA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :NOVO"
                        " WHERE ID_SERASA_PEFIN_ITEM = :ITEM",
                        {{"ITEM", item}, {"NOVO", novo}});
        return QVariant(novo);
    });
}

const PackageRegistrar registrar(addPkgSerasaPefinItem);

}  // namespace
}  // namespace zelva::embedded
