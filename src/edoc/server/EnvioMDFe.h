#pragma once

#include <functional>

#include <QString>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"
#include "edoc/server/Tx2MDFe.h"

namespace zelva {
class TQuery;
}

// The manifest's (MDF-e) road over the document server: the manifests of
// a selection in typing sent as one lot, each put in processing and built
// as TX2, the answers read back by key and written to each manifest; a
// manifest left in processing settled by "Resolve", or back in typing and
// discarded at the server when the server refused it. The manager screen
// runs it over its MDF-e selection (ID_MDFE, NUMERO_MDFE, CHAVE_ACESSO);
// it needs no widget.
namespace zelva::edoc {

// What the screen's MDF-e mode controls say: 1 "NORMAL" until then.
struct ModoMDFe {
    TFormaEmissao forma{1, QStringLiteral("NORMAL"), QString()};
    QString motivoContingencia;
};

// Where the answers that end a manifest's life are written: closed ("E")
// and cancelled ("C"). Until their events' own writers are installed, each
// writes the letter.
struct SituacoesMDFe {
    std::function<void(const TRetornoManager& retorno)> encerrado;
    std::function<void(double id, const QString& chave)> cancelado;
};

// The situations the manager writes of a manifest, each committed at once;
// a failure raises its text, a carriage return and the database's.
// In processing ("P") by the database's user.
void setarSituacaoMDFeProcessamento(double id_mdfe);
// Back in typing ("D"), emission form normal.
void setarSituacaoMDFeDigitacao(double id_mdfe);
// Denied ("G") under replication mode; the database's message raised.
void setarSituacaoMDFeDenegado(double id_mdfe);
// Authorised ("A") with the answer's protocol and date-time
// ("dd/mm/yyyy hh:nn:ss").
void setarSituacaoMDFeAutorizado(const TRetornoManager& retorno);

// The longest piece of an answer the answer log keeps.
inline constexpr int kMaximoLogRetornoMDFe = 1800;

class TEnvioMDFe {
public:
    TEnvioMDFe(TConexaoManager& conexao, TLogManager& log);

    std::function<ModoMDFe()> lerModoMDFe = [] { return ModoMDFe{}; };
    SituacoesMDFe situacoes;
    // The steps around a send or a resolve the screen owns: the service
    // status query, the progress log cleared, and the ticks put back on the
    // manifests processed.
    std::function<void()> consultarStatusServicoMDFe = [] {};
    std::function<void()> limparProgresso = [] {};
    std::function<void(TQuery& selecao)> remarcarSelecaoMDFe = [](TQuery&) {};

    // The send of the selection (the manifests of key 1 of
    // ZELVA.CLAUSULA_IN): refused while a note of the first manifest's
    // loading list is not yet settled, or by the selection check; errors
    // of the send go to the log in red.
    void gerenciaEnvioMDFe(TQuery& selecao);
    // The checks before sending ("E") or resolving ("R"), each refusal told
    // as a warning; all run, false when one refused.
    [[nodiscard]] bool verificarSelecaoOperacaoMDFe(TQuery& selecao, const QString& operacao);
    // One lot of the selection's manifests: one lot number, one post; the
    // last answer read.
    TRetornoManager TransmitirMDFe(TQuery& selecao);
    // The mode on the manifest: its code, and in contingency the server's
    // date and the reason (both cleared otherwise), committed.
    void setarFormaEmissaoMDFe(TMDFe& mdfe, const ModoMDFe& modo);
    // The answer written to its manifest: its XML, then its situation; a
    // manifest back in typing is discarded at the server only by a resolve.
    void tratarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo);
    void gravarXmlMDFe(const TRetornoManager& retorno);
    void exibirRetornoMDFe(const TRetornoManager& retorno);

    void gerenciaResolucaoMDFe(TQuery& selecao);
    TRetornoManager resolverMDFe(double id, const QString& chave, const QString& numero);
    [[nodiscard]] TRetornoManager consultarMDFePorChave(const QString& chave, double id);
    void descartarMDFe(const QString& chave);

private:
    TConexaoManager& m_conexao;
    TLogManager& m_log;
};

}  // namespace zelva::edoc
