// The customer's sales agents: adding and changing a link through the
// agent dialog, each behind the agent-maintenance permission, the weekday
// names turned into their numbers, and the restoring of a removed link.
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Agente.h"
#include "entities/customer/VisitaCliente.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"

namespace zelva {

// Opens the agent dialog on the shared Q_ClienteRepresentante query, for a new link or for the
// current one, once the permission check has passed. Adding first needs gravaAntes to succeed and
// reloads the query when the dialog is done; changing needs the query open with a row in it. When
// a row is posted, the before-post handler fills the weekday numbers. AtualizaDataExclusaoAgente
// covers an insert whose customer and agent pair is already in the table as removed: it revives
// that row and drops the pending insert.
void TF_Entidade2_Cliente::SpeedButton1Click()
{
    if (!Detalhe.Verifica_Permissao_Manutencao_Agente())
        Abort();
    if (!gravaAntes())
        return;
    voltaEdicao();
    TF_Entidade2_Cliente_Agente dialogo(*this);
    dialogo.NovoRegistro(Q_ClienteRepresentante);
    abreDoCliente(Q_ClienteRepresentante);
}

void TF_Entidade2_Cliente::SpeedButton8Click()
{
    if (!SpeedButton8->isEnabled())
        return;
    if (!Detalhe.Verifica_Permissao_Manutencao_Agente())
        Abort();
    if (!Q_ClienteRepresentante.Active() || Q_ClienteRepresentante.IsEmpty())
        return;
    TF_Entidade2_Cliente_Agente dialogo(*this);
    dialogo.AlteraRegistro(Q_ClienteRepresentante);
}

void TF_Entidade2_Cliente::Q_ClienteRepresentanteBeforePost(TQuery& q)
{
    // The number is written only when NumeroDiaSemana returns one; for a name without a number the
    // field keeps its value.
    for (const auto& [nome, numero] : {std::pair{"DESC_DIA_VISITA", "DIA_VISITA"}, std::pair{"DESC_DIA_VISITA2", "DIA_VISITA2"}})
        if (const std::optional<int> dia = NumeroDiaSemana(q.FieldByName(QString::fromLatin1(nome)).AsString()))
            q.FieldByName(QString::fromLatin1(numero)).SetAsInteger(*dia);
}

bool TF_Entidade2_Cliente::AtualizaDataExclusaoAgente(double p_codigo_cliente, double p_codigo_representante)
{
    const std::vector<std::pair<QString, QVariant>> chave = {{QStringLiteral("CODIGO_CLIENTE"), p_codigo_cliente},
                                                              {QStringLiteral("CODIGO_REPRESENTANTE"), p_codigo_representante}};
    const bool removido =
        !PegaValorConsulta(QStringLiteral("SELECT /*PRG#4374*/ 1 FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                                          " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
                                          "   AND DATA_EXCLUSAO IS NOT NULL"),
                           chave)
             .isNull();
    // Only a new link is swapped for the removed one; false leaves the dataset untouched.
    if (!removido || Q_ClienteRepresentante.State() != dsInsert)
        return false;
    // The block commits by itself, so the restored row is already permanent when the pending
    // insert is dropped.
    TQuery restaura(QStringLiteral("Data_Base"));
    restaura.SQL.Add(QStringLiteral("BEGIN"));
    restaura.SQL.Add(QStringLiteral("  UPDATE /*PRG#4374*/ ZELVA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = NULL, USUARIO_EXCLUSAO = NULL"));
    restaura.SQL.Add(QStringLiteral("   WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"));
    restaura.SQL.Add(QStringLiteral("     AND DATA_EXCLUSAO IS NOT NULL;"));
    restaura.SQL.Add(QStringLiteral("  COMMIT;"));
    restaura.SQL.Add(QStringLiteral("END;"));
    for (const auto& [nome, valor] : chave)
        restaura.ParamByName(nome).SetAsFloat(valor.toDouble());
    restaura.ExecSQL();
    // The half-entered row has to go before the reload, which then shows the restored link in its
    // place.
    Q_ClienteRepresentante.Cancel();
    Q_ClienteRepresentante.CancelUpdates();
    abreDoCliente(Q_ClienteRepresentante);
    return true;
}

}  // namespace zelva
