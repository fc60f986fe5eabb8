#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"

namespace zelva {
class TQuery;
}

// What an authorised manifest does at the document server after its send:
// its cancellation, its closing and one more driver (each a one-line event
// form, its answer tested before the manifest's row is written, in the
// transaction opened for the event), its e-mail, its XML and its DAMDFE. The MDF-e page runs it over its
// selection; it needs no widget.
namespace zelva::edoc {

// The driver chosen for a manifest, from the employees of the driver
// function.
struct CondutorMDFe {
    double idEntidade = 0;
    QString nome;
    QString cpf;
};

class TOperacoesMDFe {
public:
    TOperacoesMDFe(TConexaoManager& conexao, TLogManager& log);

    // What the manifests' send gives the events: the manifest's record at
    // the server by key, the "P" of a manifest whose event is on its way
    // (committed at once), and its progress line.
    std::function<TRetornoManager(const QString& chave, double id)> consultarMDFePorChave;
    std::function<void(double id)> setarSituacaoMDFeProcessamento;
    std::function<void(const TRetornoManager& retorno)> exibirRetornoMDFe = [](const TRetornoManager&) {};
    // Empties the screen's progress log.
    std::function<void()> limparProgresso = [] {};

    // The free text of the last cancellation answer.
    QString vMensagemCancelamentoMDFe;

    // One manifest cancelled with the dialog's justification: refused with a
    // warning unless authorised; put in "P" at once; when the dialog was
    // confirmed, posted and, on the authority's 135, written "C" in the
    // event's transaction. A failure rolls back and is raised again; the
    // manifest stays in "P" for the resolve.
    void cancelarMDFe(double id_mdfe, const QString& justificativa, bool confirmado);
    // The answer's status code; any but "135" raises the answer's text.
    QString validaRetornoCancelamentoMDFe(const QString& retorno, double id_mdfe, const QString& justificativa);
    // An answer that says cancelled: the date from the server's record, the
    // cancellation XML, "C" written with replication on.
    void setarSituacaoMDFeCancelado(double id_mdfe, const QString& chave_acesso);
    [[nodiscard]] QString buscarXMLCancelamentoMDFe(const QString& chave);

    // The closing of one manifest, refused with a warning unless
    // authorised; "E" written when the server's record of it says so.
    void EncerrarManifesto(double id_mdfe);
    static void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);

    // The driver of an employee code, or none when the code has none.
    [[nodiscard]] static std::optional<CondutorMDFe> buscarCondutor(const QString& codigo);
    // One more driver of the manifests of the selection (ID_MDFE), in order:
    // a manifest not authorised stops the run with a warning and a clean
    // progress log; a failure rolls its manifest back and is raised again.
    void IncluirCondutorMDFe(TQuery& selecao, const CondutorMDFe& condutor);
    // The driver's row, in the caller's transaction; `sequencia` is its
    // event's number among the manifest's driver events.
    static void gravarCondutorMDFe(const CondutorMDFe& condutor, double id_mdfe, int sequencia);

    // The manifest's e-mail to every billing address of its documents'
    // recipients and of its issuer, one request each; the first failure
    // raises and leaves the remaining addresses.
    void enviarEmailMDFe(const QString& chave, double id_mdfe, const QString& numero);
    // The authorised XML of the manifest as pasta/key.xml.
    void exportarXmlMDFe(const QString& chave, const QString& pasta);
    // The DAMDFE of the manifest downloaded as pasta + key + ".pdf"; that
    // path.
    [[nodiscard]] QString baixarDamdfe(const QString& chave, const QString& pasta);

private:
    TConexaoManager& m_conexao;
    TLogManager& m_log;
};

}  // namespace zelva::edoc
