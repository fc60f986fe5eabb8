#include <cmath>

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
        const auto itens = context.run("SELECT SEQUENCIAL_TITULO_RECEBER FROM \"ZELVA_FIN.SERASA_PEFIN_ITEM\""
                                       " WHERE ID_SERASA_PEFIN_ITEM = ?1",
                                       {item});
        if (itens.empty())
            throw EDatabaseError(QStringLiteral("ORA-20111: %1: item %2 não encontrado").arg(kGeraBoleto).arg(item));
        const qint64 novo = context.run("SELECT ora_nextval('ZELVA_FIN.SQ_TITULO_RECEBER')").front().front().toLongLong();
        context.run("INSERT INTO \"ZELVA_FIN.TITULO_RECEBER\" (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                    "  CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                    "  CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA,"
                    "  ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,"
                    "  ID_ESPECIE_COBRANCA, USUARIO_CRIACAO, DATA_CRIACAO)"
                    " SELECT ?2, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.NUMERO_TITULO || '-P',"
                    "  T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE, T.CODIGO_EMPENHO, ?3,"
                    "  COALESCE(I.DATA_BASE, T.DATA_VENCIMENTO), COALESCE(I.DATA_BASE, T.DATA_VENCIMENTO),"
                    "  COALESCE(I.VALOR_BOLETO, T.VALOR), T.MULTA, T.MORA_DIARIA, 'D', 0, 'A', T.CODIGO_INDICE,"
                    "  T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, COALESCE(I.ID_ESPECIE_COBRANCA, T.ID_ESPECIE_COBRANCA),"
                    "  ?4, ?5"
                    "  FROM \"ZELVA_FIN.SERASA_PEFIN_ITEM\" I"
                    "  JOIN \"ZELVA_FIN.TITULO_RECEBER\" T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER"
                    " WHERE I.ID_SERASA_PEFIN_ITEM = ?1",
                    {item, novo, std::floor(context.state().clock()), context.state().user, context.state().clock()});
        context.run("UPDATE \"ZELVA_FIN.SERASA_PEFIN_ITEM\" SET SEQUENCIAL_TITULO_GERADO = ?2 WHERE ID_SERASA_PEFIN_ITEM = ?1",
                    {item, novo});
        return QVariant(novo);
    });
}

const PackageRegistrar registrar(addPkgSerasaPefinItem);

}  // namespace
}  // namespace zelva::embedded
