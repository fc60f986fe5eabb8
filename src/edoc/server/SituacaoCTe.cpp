#include "edoc/server/SituacaoCTe.h"

#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

void blocoDoCTe(const QStringList& corpo, double id_cte, const QString& falha,
                const std::vector<std::pair<QString, QString>>& textos = {})
{
    try {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("BEGIN"));
        for (const QString& linha : corpo)
            q.SQL.Add(linha);
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
        for (const auto& [nome, valor] : textos)
            q.ParamByName(nome).SetAsString(valor);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(falha + u'\r' + QString::fromUtf8(e.what()));
    }
}

}  // namespace

void setarSituacaoCTeProcessamento(double id_cte)
{
    blocoDoCTe({QStringLiteral("  UPDATE ZELVA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"),
                QStringLiteral("   WHERE ID_CTE = :ID_CTE;"), QStringLiteral("  COMMIT;")},
               id_cte, QStringLiteral("Problemas ao setar a CTe em processamento"));
}

void setarSituacaoCTeDigitacao(double id_cte)
{
    blocoDoCTe({QStringLiteral("  UPDATE ZELVA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1"),
                QStringLiteral("   WHERE ID_CTE = :ID_CTE;"), QStringLiteral("  COMMIT;")},
               id_cte, QStringLiteral("Problemas ao setar a CTe em digitação"));
}

void setarSituacaoCTeDenegado(double id_cte)
{
    blocoDoCTe(
        {QStringLiteral("  BEGIN"), QStringLiteral("    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE;"),
         QStringLiteral("    UPDATE ZELVA_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID_CTE;"),
         QStringLiteral("    COMMIT;"), QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"),
         QStringLiteral("  EXCEPTION WHEN OTHERS THEN"), QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"),
         QStringLiteral("    RAISE;"), QStringLiteral("  END;"),
         QStringLiteral("  ZELVA_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, SYSDATE, 'G');"), QStringLiteral("  COMMIT;")},
        id_cte, QStringLiteral("Problemas ao setar a CTe para Denegada"));
}

void setarSituacaoCTeAutorizado(const TRetornoManager& retorno)
{
    if (retorno.situacao != u"A")
        return;
    blocoDoCTe({QStringLiteral("  UPDATE ZELVA_FIS.CTE SET SITUACAO = 'A',"),
                QStringLiteral("         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),"),
                QStringLiteral("         NUMERO_PROTOCOLO = :PROTOCOLO"), QStringLiteral("   WHERE ID_CTE = :ID_CTE;"),
                QStringLiteral("  COMMIT;")},
               retorno.id_documento, QStringLiteral("Problemas ao setar a CTe para Autorizada"),
               {{QStringLiteral("DATA_AUTORIZACAO"), retorno.dataAutorizacao},
                {QStringLiteral("PROTOCOLO"), retorno.protocolo}});
}

void gravarSituacaoCTeCancelado(double id_cte, const QString& xmlCancelamento, const QString& dataCancelamento,
                                bool resolvendo)
{
    QStringList corpo{
        QStringLiteral("  BEGIN"),
        QStringLiteral("    ZELVA.PKG_RPL.ENABLE_REPLICATION_MODE;"),
        QStringLiteral("    UPDATE ZELVA_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :XML_CANCELAMENTO,"),
        QStringLiteral("           DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss')"),
        QStringLiteral("     WHERE ID_CTE = :ID_CTE;"),
        QStringLiteral("    COMMIT;"),
        QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"),
        QStringLiteral("  EXCEPTION WHEN OTHERS THEN"),
        QStringLiteral("    ZELVA.PKG_RPL.DISABLE_REPLICATION_MODE;"),
        QStringLiteral("    RAISE;"),
        QStringLiteral("  END;")};
    if (resolvendo)
        corpo << QStringLiteral("  ZELVA_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, SYSDATE, 'C');")
              << QStringLiteral("  COMMIT;");
    blocoDoCTe(corpo, id_cte, QStringLiteral("Problemas ao setar a CTe Cancelado"),
               {{QStringLiteral("XML_CANCELAMENTO"), xmlCancelamento},
                {QStringLiteral("DATA_CANCELAMENTO"), dataCancelamento}});
}

}  // namespace zelva::edoc
