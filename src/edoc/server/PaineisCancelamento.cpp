/*
 * Derives the cancellation dialog's visible and editable parts from flags alone, without state of
 * its own. The panels computed at opening are passed back in when a reason is chosen, so that
 * choice builds on what is already shown. The count of notes with reader-shipped items decides
 * between single fields (exactly one) and the grid (several).
 */
#include "edoc/server/PaineisCancelamento.h"

namespace zelva::edoc {

PaineisCancelamento configurarPaineis(const FlagsCancelamento& f)
{
    PaineisCancelamento p;
    if (!f.notaFaturamento || !f.selecaoAberta)
        return p;
    const bool umComLeitor = f.existePedidoItensLeitor && f.qtdNfeSelecComLeitor == 1;
    p.recepcaoFisica = f.exigeRecepcaoFisicaDesistencia && umComLeitor;
    p.edtRecepcaoFisica = p.recepcaoFisica;
    p.pedidoDestino = umComLeitor;
    p.motivo = f.existePedidoItensLeitor;
    p.documentosItensLeitor = f.exigeRecepcaoFisicaDesistencia && f.qtdNfeSelecComLeitor > 1;
    return p;
}

CamposMotivo habilitarCamposMotivo(const FlagsCancelamento& f, bool desistenciaVenda,
                                   const PaineisCancelamento& paineis)
{
    CamposMotivo c;
    // Copied before the early return, so a cancellation without reader-shipped items keeps these
    // panels as they are.
    c.recepcaoFisica = paineis.recepcaoFisica;
    c.documentosItensLeitor = paineis.documentosItensLeitor;
    if (!f.notaFaturamento || !f.existePedidoItensLeitor)
        return c;
    if (f.qtdNfeSelecComLeitor == 1) {
        if (desistenciaVenda) {
            c.limparPedidoDestino = true;
            c.recepcaoFisica = true;
            c.edtRecepcaoFisica = f.exigeRecepcaoFisicaDesistencia;
        } else {
            c.limparRecepcaoFisica = true;
            c.edtPedidoDestino = true;
        }
        return c;
    }
    const bool varios = f.qtdNfeSelecComLeitor > 1;
    c.documentosItensLeitor =
        desistenciaVenda ? (f.exigeRecepcaoFisicaDesistencia || f.recepcaoAutomatica) && varios : varios;
    c.colunaRecepcao = desistenciaVenda;
    c.colunaRecepcaoEditavel = !f.recepcaoAutomatica;
    c.colunaPedidoDestino = !desistenciaVenda;
    // Automatic reception overrides the count just applied. Without it and without a required
    // reception, the reason alone decides; with a required reception the value above stands, so
    // three notes show the grid for either reason.
    if (f.recepcaoAutomatica)
        c.documentosItensLeitor = true;
    else if (!f.exigeRecepcaoFisicaDesistencia)
        c.documentosItensLeitor = !desistenciaVenda;
    return c;
}

CamposTransferencia habilitarTransferencia(bool documentosVisiveis, bool novoFaturamento)
{
    return {.botaoPainel = !documentosVisiveis && novoFaturamento,
            .colunasGrade = documentosVisiveis && novoFaturamento};
}

}  // namespace zelva::edoc
