#pragma once

#include "edoc/server/CancelamentoEdoc.h"
#include "edoc/server/U_eDoc.h"

namespace zelva::edoc {

// The manager as the cancellation dialog sees it: the selection it cancels
// (an empty one where the page has no notes of a loading list, so none of
// the dialog's panels for them), whether that is a loading list's invoicing,
// and the company's use of electronic notes.
class GerenciadorCancelamentoTela : public IGerenciadorCancelamento {
public:
    GerenciadorCancelamentoTela(TF_eDoc& tela, TQuery& selecao, bool romaneio, int utilizaNfe)
        : m_tela(tela), m_selecao(selecao), m_romaneio(romaneio), m_utilizaNfe(utilizaNfe)
    {}
    TQuery& selecaoCancelamento() override { return m_selecao; }
    bool faturamentoRomaneio() override { return m_romaneio; }
    int utilizaNfe() override { return m_utilizaNfe; }
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota) override
    {
        m_tela.dadosCancelamento(justificativa, motivo, reimprime, id_recepcao_produto, sequencial_pedido_destino,
                                 cancelamento_nota);
    }

private:
    TF_eDoc& m_tela;
    TQuery& m_selecao;
    bool m_romaneio;
    int m_utilizaNfe;
};

}  // namespace zelva::edoc
