#pragma once

#include <functional>

#include <QString>

#include "edoc/common/LogManager.h"
#include "edoc/server/CancelamentoEdoc.h"
#include "edoc/server/ConexaoManager.h"
#include "edoc/server/EnvioCTe.h"

namespace zelva {
class TQuery;
}

// The cancellation of authorised CT-e over the document server: the checks
// of the selection, the cancellation dialog, then per CT-e its database
// cancellation in one transaction with the request, committed only when
// the authority answers the cancellation (101 or 135). A CT-e issued
// outside the system is cancelled in the database alone.
namespace zelva::edoc {

class TCancelamentoCTe {
public:
    // dados: what the cancellation dialog handed back, shared with the
    // notes' cancellation.
    TCancelamentoCTe(TConexaoManager& conexao, TLogManager& log, TEnvioCTe& envio, DadosCancelamento& dados);

    // The CT-e service's status, asked once the dialog was confirmed.
    std::function<void()> consultarStatusCTe = [] {};
    // Ticks the run's CT-e again in their grid.
    std::function<void(TQuery& selecao)> remarcarSelecaoCTe = [](TQuery&) {};

    // The selection (ID_CTE, NUMERO_DOCUMENTO, SITUACAO, FORMA_EMISSAO):
    // each refusal is a message; false when one refused.
    [[nodiscard]] bool verificaSelecaoCancelamentoCTe(TQuery& selecao);

    // Shows the dialog (mostrar runs it modally) and, when it was left with
    // "&OK", cancels each selected CT-e; the first failure raises and ends
    // the run.
    void gerenciaCancelamentoCTe(TQuery& selecao, IDialogoCancelamento& dialogo, const std::function<void()>& mostrar);

    // One CT-e; one that may not be cancelled is told and skipped.
    void cancelarCTe(double id_cte);

    // The server's answer to the cancellation: its protocol, status code and
    // text; 101 and 135 write the CT-e cancelled in the open transaction
    // and give the code, any other raises the text.
    QString validaRetornoCancelamentoCTe(const QString& retorno, double id_cte);

private:
    void cancelarCTeBanco(double id_cte, const QString& justificativaGuardada, const QString& data);

    TConexaoManager& m_conexao;
    TLogManager& m_log;
    TEnvioCTe& m_envio;
    DadosCancelamento& m_dados;
};

}  // namespace zelva::edoc
