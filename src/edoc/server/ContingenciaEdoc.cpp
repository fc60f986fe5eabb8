/*
 * Turns the company's EPEC parameters into timer settings, counts the notes still pending in that
 * contingency and reads the FS-DA permission. Both database questions go through one helper that
 * answers -1 for no row or a null, and the callers decide what that means. No state is kept
 * between calls, so each count or permission is read anew.
 */
#include "edoc/server/ContingenciaEdoc.h"

#include "frame/AuditLog.h"
#include "platform/database/Query.h"

namespace zelva::edoc {

namespace {

constexpr int kMinutoMs = 60000;

int valorInteiro(const QString& sql, int codigoEmpresa)
{
    TQuery q;
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? -1 : q.Fields(0).AsInteger();
}

}  // namespace

ControleEPEC HabilitarControleContingenciaEPEC(bool habilitar, int ativaControleEpec, int controleEpecIntervaloMinutos)
{
    ControleEPEC controle;
    if (ativaControleEpec != 1)
        return controle;
    // A missing interval is reported even when habilitar is false, and leaves ativo false.
    if (controleEpecIntervaloMinutos == 0) {
        controle.semIntervalo = true;
        return controle;
    }
    // An interval of 5 minutes becomes 300000 ms. It is filled in whether or not habilitar is set,
    // so ativo alone tells if the timer runs.
    controle.intervaloMs = controleEpecIntervaloMinutos * kMinutoMs;
    controle.ativo = habilitar;
    return controle;
}

QString avisoIntervaloEPEC()
{
    return QStringLiteral(
        "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. "
        "Por favor Verique!");
}

int contarPendentesEPEC(int codigoEmpresa)
{
    // COUNT yields a row even when nothing matches, so no pending notes gives 0, not the helper's
    // -1.
    return valorInteiro(QStringLiteral("SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL"
                                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"
                                       "   AND CHAVE_ACESSO IS NOT NULL"
                                       "   AND SUBSTR(CHAVE_ACESSO, 21, 2) = '55'"
                                       "   AND SITUACAO = 'P'"
                                       "   AND FORMA_EMISSAO = '4'"),
                        codigoEmpresa);
}

int TrataIndicadoresContingencia(const TFormaEmissao& modo, int ativaControleEpec, int codigoEmpresa)
{
    if (modo.codigo != 1 || ativaControleEpec != 1)
        return -1;
    return contarPendentesEPEC(codigoEmpresa);
}

bool verificarPermiteContingenciaFSDA(int codigoEmpresa)
{
    // A company without sales parameters keeps the default: allowed.
    const int permite = valorInteiro(QStringLiteral("SELECT NVL(PERMITE_CONTIGENCIA_FSDA, 1) FROM ZELVA_VEN.PARAMETROS"
                                                    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                     codigoEmpresa);
    // NVL has already turned a null into 1, so -1 here means the company has no row.
    return permite == 1 || permite == -1;
}

void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs)
{
    GravaLinhaLogZelva(obs, action, form);
}

}  // namespace zelva::edoc
