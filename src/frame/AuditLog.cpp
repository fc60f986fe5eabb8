/*
 * Keeps the process-wide audit switch and writes the audit rows. GravaLogAuditoria passes three
 * gates before it hands the row to GravaLinhaLogZelva, which other callers may use directly to
 * skip them.
 */
#include "frame/AuditLog.h"

#include <atomic>

#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

std::atomic<bool> g_auditoria{false};

}  // namespace

void LigaAuditoria() { g_auditoria = true; }

bool AuditoriaLigada() { return g_auditoria; }

void ReiniciaAuditoria() { g_auditoria = false; }

bool ConfiguracaoAtivaLog(const QVariant& AtivaLogAuditoria)
{
    // Null is turned away before the conversion. Text that is not a number also counts as off: "1"
    // and "-1" turn the log on, "0" and "S" do not.
    if (!AtivaLogAuditoria.isValid() || AtivaLogAuditoria.isNull())
        return false;
    bool ok = false;
    const double value = AtivaLogAuditoria.toDouble(&ok);
    return ok && value != 0;
}

void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& NomeForm)
{
    // The in-memory switch is tested first, so while it is off no query runs.
    if (!AuditoriaLigada())
        return;
    if (!ConfiguracaoAtivaLog(PegaConfiguracao(QStringLiteral("ativa_log_auditoria"))))
        return;
    // The owner's own work (installation, maintenance) is not audited.
    if (PegaUsuario().compare(QLatin1String("ZELVA"), Qt::CaseInsensitive) == 0)
        return;
    GravaLinhaLogZelva(Log, Acao, NomeForm);
}

void GravaLinhaLogZelva(const QString& Log, const QString& Acao, const QString& NomeForm)
{
    TQuery q;
    // USER and sysdate are evaluated by the database, so the row carries the session's user and
    // the server's clock, not the workstation's.
    q.SQL.Add(QStringLiteral("begin"));
    q.SQL.Add(QStringLiteral(" begin"));
    q.SQL.Add(QStringLiteral("  insert into ZELVA.LOG_ZELVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"));
    q.SQL.Add(QStringLiteral("    values (USER, sysdate, :form, :action, :log ); "));
    q.SQL.Add(QStringLiteral("  commit;"));
    q.SQL.Add(QStringLiteral(" EXCEPTION WHEN others THEN"));
    q.SQL.Add(QStringLiteral("   null;"));
    q.SQL.Add(QStringLiteral(" end;"));
    q.SQL.Add(QStringLiteral("end;"));
    q.ParamByName(QStringLiteral("form")).SetAsString(NomeForm);
    q.ParamByName(QStringLiteral("action")).SetAsString(Acao);
    q.ParamByName(QStringLiteral("log")).SetAsString(Log);
    q.ExecSQL();
}

}  // namespace zelva
