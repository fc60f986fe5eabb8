#pragma once

#include <functional>

#include <QString>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"
#include "edoc/server/EnvioNFe.h"

namespace zelva {
class TQuery;
}

// The cancellation of authorised NF-e and NFS-e over the document server:
// the checks of the selection, the dialog that asks the justification (and,
// for a loading list shipped with the bar-code reader, the reason, the
// reception, the destination order and the transfer of the boxes), then
// per note its database cancellation in one transaction with the request,
// committed only when the server says the note is cancelled.
namespace zelva::edoc {

// The columns the cancellation dialog reads and edits on the manager's
// selection of notes (N is ZELVA_NFE.NOTA_FISCAL, NS its outgoing note):
// how many of the note's orders shipped an item with the reader, the
// note's order, and the reception, destination order and transfer the
// dialog keeps per note in memory.
#define ZELVA_EDOC_COLUNAS_CANCELAMENTO                                                                        \
    "       (SELECT COUNT(DISTINCT I.SEQUENCIAL_PEDIDO) FROM ZELVA_VEN.ITEM_PEDIDO I\n"                        \
    "         WHERE I.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND I.MODO_EMBARQUE = 'L') QTD_ITENS_LEITOR,\n" \
    "       NS.SEQUENCIAL_PEDIDO, 0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO,\n"                       \
    "       0 FINALIZADA_TRANFERENCIA_PEDIDO, 0 BOTAO_TRANFERENCIA_PEDIDO\n"
#define ZELVA_EDOC_JUNCAO_CANCELAMENTO \
    "  LEFT JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"

// What the dialog hands back, kept by the manager for the whole run.
struct DadosCancelamento {
    QString vJustificativaCancelamento;
    // "D" withdrawal of the sale, "N" new invoicing.
    QString vMotivoCancelamentoNota;
    // "1" when a selected note has TIPO_DOCUMENTO "1".
    QString vTipoNotaCancelamento = QStringLiteral("0");
    QString vMensagemCancelamentoNFe;
    QString vMensagemCancelamentoCTe;
    int vReimprimeNota = 0;
    int vIdRecepcaoFisica = 0;
    int vSequencialPedidoDestino = 0;
    // Only "&OK" sets it.
    bool vConfirmaCancelamento = false;
};

// What the cancellation dialog asks of the manager that opens it.
class IGerenciadorCancelamento {
public:
    virtual ~IGerenciadorCancelamento() = default;
    // The selected notes, with the columns above.
    [[nodiscard]] virtual TQuery& selecaoCancelamento() = 0;
    // The manager invoices a loading list (its Romaneio page is shown).
    [[nodiscard]] virtual bool faturamentoRomaneio() = 0;
    // The company's sales parameter UTILIZA_NFE.
    [[nodiscard]] virtual int utilizaNfe() = 0;
    virtual void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                                   int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota) = 0;
};

// The dialog as a manager drives it: it is built by its registered name
// and reached through this face.
class IDialogoCancelamento {
public:
    virtual ~IDialogoCancelamento() = default;
    virtual void ligarGerenciador(IGerenciadorCancelamento& gerenciador) = 0;
    virtual void limparJustificativa() = 0;
    // Called with the note type before the dialog is shown; nothing to do
    // on this server's road.
    virtual void validaReimpressao(const QString& tipo) = 0;
    // The reprint value of the print panel's cancellation.
    virtual void setarImprime(int imprime) = 0;
    // The dialog showed the grid of several reader-shipped documents.
    [[nodiscard]] virtual bool variosDocumentosComLeitor() const = 0;
};

// The situation's name of the first MDF-e the note or CT-e travels in,
// when that one is neither in typing nor cancelled (the document may not be
// cancelled then); empty otherwise.
enum class DocumentoDoMdfe { NFe, CTe };
[[nodiscard]] QString situacaoMdfeQueImpede(DocumentoDoMdfe documento, double id);

// The screen flags the NF-e selection check reads.
struct RestricoesCancelamento {
    bool apuracaoAbateFechada = false;    // V_ValidaSigSifApuracaoFechamentoAbate
    bool existeGuiaRecolhimento = false;  // V_ExistGuiaRecolhimento
};

class TCancelamentoEdoc {
public:
    TCancelamentoEdoc(TConexaoManager& conexao, TLogManager& log, TEnvioNFe& envio);

    DadosCancelamento dados;
    // The NFS-e page is the one shown.
    bool paginaNFSe = false;
    // After a note is cancelled: what the outside services undo for it.
    std::function<void(double id_nota_fiscal)> aposCancelarNFe;

    // Each refusal is a message; false when one refused.
    [[nodiscard]] bool verificaSelecaoCancelamento(TQuery& selecao, const RestricoesCancelamento& restricoes);

    // Shows the dialog (mostrar runs it modally) and, when it was left
    // with "&OK", cancels each selected note; the first failure raises and
    // ends the run. utilizaNfe is the company's sales parameter.
    void gerenciaCancelamento(TQuery& selecao, IDialogoCancelamento& dialogo, const std::function<void()>& mostrar,
                              int utilizaNfe);

    // One authorised note; the current row of the selection gives its
    // reception and destination order when the dialog kept them per note.
    void cancelarNFe(const QString& chave_acesso, double id_nota_fiscal, TQuery& selecao, bool variosDocumentos);

    // The database's side, in the caller's transaction.
    void cancelarNFeBanco(double id_nota_fiscal, TQuery& selecao, bool variosDocumentos);

    // The NF-e's answer: its free text kept, the note queried by key.
    [[nodiscard]] TRetornoManager validaRetornoCancelamento(const QString& retorno, double id_nota,
                                                            const QString& chave_acesso);

    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota);

private:
    // The NFS-e's answer: cancelled when the answer says so, else when the
    // server's record of the note by its integration id does.
    [[nodiscard]] bool nfseCancelada(const QString& retorno, double id_nota);
    void cancelarNotaImpressa(double id_nota_fiscal, TQuery& selecao, bool variosDocumentos);
    void setarSituacaoNFSeCancelada(double id_nota_fiscal);

    TConexaoManager& m_conexao;
    TLogManager& m_log;
    TEnvioNFe& m_envio;
    int m_utilizaNfe = 1;
};

}  // namespace zelva::edoc
