#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "edoc/common/IImplementsEdoc.h"
#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"

namespace zelva {
class TQuery;
}

// The service note's road over the document server: each note of the
// selection built as an RPS in TX2 (the server's standard layout, or the
// one city's own) and sent in one lot, the lot's answers read back by the
// server's handle and applied to the notes; a note left in processing
// settled in two tries (by its id, then by its number and series); an RPS
// discarded on the server, and the note's e-mail resent. It runs over the
// manager's selection query (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE,
// SITUACAO, CODIGO_EMPRESA) and needs no widget.
namespace zelva::edoc {

class TEnvioNFe;

// The city whose RPS has a layout of its own.
[[nodiscard]] bool cidadeLayoutProprio(const QString& cidade);

// The user's printing preference of the server, as the screen holds it.
struct PreferenciaImpressaoNFSe {
    bool utilizaImpressaoEdoc = false;
    QString impressora;
    // The screen's printer list stands on its first entry, the server's
    // default printer.
    bool impressoraPadraoSelecionada = false;
};

// The printer line of an RPS: none without a preference (nothing), with the
// server's printing off, with the server's default printer chosen, or with
// a blank printer; else "IMPRESSORA=" and the printer.
[[nodiscard]] QString LinhaImpressoraNFSe(const std::optional<PreferenciaImpressaoNFSe>& preferencia);

class TEnvioNFSe {
public:
    TEnvioNFSe(TConexaoManager& conexao, TLogManager& log, TEnvioNFe& envioNFe);

    std::function<std::optional<PreferenciaImpressaoNFSe>()> preferenciaImpressao = [] {
        return std::optional<PreferenciaImpressaoNFSe>();
    };
    // Asked for an RPS the city left rejected, with the note's number: the
    // city's key typed by hand; true when the user gave one (the server's
    // record then stands sent and a resolve settles it).
    std::function<bool(const QString& numero)> informarChaveNFSe;
    // After an answer or a note failed: the screen's rows read again.
    std::function<void()> atualizarLista = [] {};

    // The RPS of rNFe.id_nota into rNFe.NFe, stored on the note.
    void gerarNFSe(TNFe& rNFe);
    // The notes of the selection as one lot, and its answers applied.
    void TransmitirNFSe(TQuery& selecao);
    // Every note of the selection asked of the server and settled.
    void resolverNFSe(TQuery& selecao);

    // One answer line of the server's NFS-e query, its fields in the order
    // of the query's Campos.
    [[nodiscard]] TRetornoManager lerRetornoNFSe(const QString& linha) const;
    void aplicarSituacaoNFSe(const TRetornoManager& retorno);

    // The RPS of the note discarded on the server.
    void descartarNFSe(double idNota);
    [[nodiscard]] QString buscarHandleNFSe(double idNota);

    // A refusal as a warning when the selection holds a note neither
    // authorised nor cancelled, or no note at all.
    [[nodiscard]] static bool verificaSelecaoReenviarEmailNFSe(TQuery& selecao);
    // The note's XML and PDF to each invoicing address of the addressee.
    void enviarEmailNFSe(double idNota, const QString& destinatario, const QString& numero, double idEntidade);

private:
    struct Empresa {
        QString cidade;
        QString uf;
        QString cnpj;
    };
    [[nodiscard]] Empresa empresaDaNota(double idNota) const;
    [[nodiscard]] QString consultar(const QString& filtro);
    [[nodiscard]] QString consultarPorHandle(const QString& handle);
    [[nodiscard]] QString consultarPorId(double idNota);
    [[nodiscard]] QString consultarPorNumero(const Empresa& empresa, const QString& numero, const QString& serie);
    void aplicarLinha(const QString& linha);

    TConexaoManager& m_conexao;
    TLogManager& m_log;
    TEnvioNFe& m_envioNFe;
};

}  // namespace zelva::edoc
