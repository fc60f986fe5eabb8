#pragma once

#include <QString>

#include "edoc/common/RetornoManager.h"

// The manager's watch over the notes left in EPEC contingency, the
// company's permission to use FS-DA, and the log of the server's answers.
namespace zelva::edoc {

// What the EPEC watch's timer becomes for the company's parameters.
struct ControleEPEC {
    bool ativo = false;
    int intervaloMs = 0;
    // The control is on but has no interval: warn and abort the caller.
    bool semIntervalo = false;
};

[[nodiscard]] ControleEPEC HabilitarControleContingenciaEPEC(bool habilitar, int ativaControleEpec,
                                                             int controleEpecIntervaloMinutos);

// The warning of an EPEC control without interval.
[[nodiscard]] QString avisoIntervaloEPEC();

// NF-e (model 55 in the key) of the company sent under EPEC (emission type
// 4) and still in processing.
[[nodiscard]] int contarPendentesEPEC(int codigoEmpresa);

// The alert's count after a tick in `modo`: only in Normal with the control
// on; -1 where the indicator keeps its last state.
[[nodiscard]] int TrataIndicadoresContingencia(const TFormaEmissao& modo, int ativaControleEpec, int codigoEmpresa);

// permite_contigencia_FSDA of the company's sales parameters, null as 1.
[[nodiscard]] bool verificarPermiteContingenciaFSDA(int codigoEmpresa);

// One ZELVA.LOG_ZELVA row with the database's user and time; never raises.
void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs);

}  // namespace zelva::edoc
