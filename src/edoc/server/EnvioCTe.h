#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"

namespace zelva {
class TQuery;
}

// The CT-e's road over the document server: the closed CT-e of a selection
// that pass their tag check put in processing, built as TX2 and posted (one
// lot for the older layouts, one request each for "4.00"), the answers
// applied to each CT-e; a CT-e left in processing settled by "Resolve" or
// discarded; its stored XML. The manager screen runs it over its CT-e
// selection (ID_CTE, NUMERO_DOCUMENTO, CHAVE_ACESSO); it needs no widget.
namespace zelva::edoc {

// What the screen's CT-e mode controls say. Normal (1) until then.
struct ModoCTe {
    TFormaEmissao forma{1, QStringLiteral("Normal"), QString()};
    QString motivoContingencia;
};

// Where a CT-e's situation is written, by the answer that settled it: the
// situation writers of the CT-e (SituacaoCTe.h) and, for a cancelled one,
// setarSituacaoCTeCancelado below.
struct SituacoesCTe {
    std::function<void(double id)> processamento;
    std::function<void(const TRetornoManager& retorno)> autorizado;
    std::function<void(double id)> denegado;
    std::function<void(double id, const QString& chave, const QString& origem)> cancelado;
    std::function<void(double id)> digitacao;
};

class TEnvioCTe {
public:
    TEnvioCTe(TConexaoManager& conexao, TLogManager& log);

    // The company's CT-e layout version: "4.00" sends one CT-e a request.
    QString versaoCteModal;
    std::function<ModoCTe()> lerModoCTe = [] { return ModoCTe{}; };
    SituacoesCTe situacoes;
    // The document numbers of the grid in view order (the "4.00" road walks
    // them); by default the selection's own order.
    std::function<QStringList()> numerosNaGrade;
    // The current loading list is invoiced: its CT-e go only after their
    // notes are authorised.
    std::function<bool()> romaneioFaturado = [] { return false; };
    // The steps around a send or a resolve the screen owns: the CT-e
    // service-status query, the insurance endorsement run, and the ticks
    // put back after a failure.
    std::function<void()> consultarStatusCTe = [] {};
    std::function<void(TQuery& selecao)> gerenciaAverbacaoSeguro = [](TQuery&) {};
    std::function<void(TQuery& selecao)> remarcarSelecaoCTe = [](TQuery&) {};

    void TransmitirCTe(TQuery& selecao, TRetornoManager& retorno);
    void enviarCTe(TQuery& selecao);
    // The checks before sending ("E") or resolving ("R") the CT-e listed
    // under key 1 of ZELVA.CLAUSULA_IN, each refusal told as a warning; all
    // run, false when one refused.
    [[nodiscard]] bool validarStatusCTe(TQuery& selecao, const QString& operacao);
    [[nodiscard]] TRetornoManager consultarCTePorChave(const QString& chave, double id);
    void tratarRetornoCTe(const TRetornoManager& retorno, bool resolvendo);
    void gravarXMLCTe(const TRetornoManager& retorno);
    void exibirRetornoCTe(const TRetornoManager& retorno);
    void descartarCTe(const QString& chave);
    // The cancellation event's XML of the CT-e; empty on any failure.
    [[nodiscard]] QString obterXMLCancelamentoCTe(const QString& chave);
    void resolverCTe(double idCte, const QString& chave, TRetornoManager& retorno);
    void resolverCTeSelecionados(TQuery& selecao);
    // A CT-e the authority cancelled: its cancellation date and event XML
    // asked of the server, then written (SituacaoCTe.h); "R" on the resolve
    // road, where the database has not cancelled it yet. A failure raises
    // "Problemas ao setar a CTe Cancelado" and the reason.
    void setarSituacaoCTeCancelado(double id, const QString& chave, const QString& tipo);

private:
    // The CT-e prepared for sending: its emission form, in processing, its
    // TX2 appended to `texto`. False when its tag check refused it.
    bool prepararCTe(double id, const QString& numero, const ModoCTe& modo, QStringList& texto);
    void postarEnvio(const QStringList& texto);
    void aplicarRetorno(double id, const QString& chave, const QString& linha, const ModoCTe& modo,
                        TRetornoManager& retorno);
    void enviarLote(TQuery& selecao, const ModoCTe& modo, TRetornoManager& retorno);
    void enviarUmAUm(TQuery& selecao, const ModoCTe& modo, TRetornoManager& retorno);

    TConexaoManager& m_conexao;
    TLogManager& m_log;
};

// Ticks again, in the grid's query, the CT-e of the selection (after a
// failed action); a failure is logged in black.
void remarcarSelecaoCTe(TQuery& selecao, TQuery& grade, TLogManager& log);

}  // namespace zelva::edoc
