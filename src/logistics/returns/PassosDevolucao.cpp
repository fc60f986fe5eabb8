/*
 * Supplies the default steps of the wizard, which only tell the user that a screen is not
 * available. The steps that answer return false, so the wizard counts neither a registration nor a
 * title as made. For the instructions, the settlement and the new order the wizard reports an end
 * all the same and moves on.
 */
#include "logistics/returns/PassosDevolucao.h"

#include "frame/ScreenControls.h"

namespace zelva::logistics {

namespace {

class PassosIndisponiveis final : public PassosDevolucao {
public:
    bool Registra(TF_DevolucaoMercadoriaAssistente&) override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("O registro da devolução no pedido devolvido"));
        return false;
    }
    void Instrucao(TF_DevolucaoMercadoriaAssistente&) override { avisaInstrucao(); }
    void InstrucaoIntegral(TF_DevolucaoMercadoriaAssistente&) override { avisaInstrucao(); }
    void BaixaTitulo(TF_DevolucaoMercadoriaAssistente&) override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("A baixa de títulos da devolução"));
    }
    bool TituloReceber(TF_DevolucaoMercadoriaAssistente&) override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("O título a receber da devolução"));
        return false;
    }
    bool TituloPagar(TF_DevolucaoMercadoriaAssistente&) override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("O título a pagar da devolução"));
        return false;
    }
    void NovoPedido(TF_DevolucaoMercadoriaAssistente&) override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("O pedido de refaturamento da devolução"));
    }
    void TransfereCaixas(TF_DevolucaoMercadoriaAssistente&) override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("A exportação dos produtos expedidos para o pedido refaturado"));
    }
    void ExportacaoManual(TF_DevolucaoMercadoriaAssistente&) override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("A exportação manual dos produtos expedidos"));
    }

private:
    static void avisaInstrucao() { AvisaTelaNaoDisponivel(QStringLiteral("A instrução de cobrança da devolução")); }
};

}  // namespace

PassosDevolucao& PassosDevolucao::Padrao()
{
    // The object is built on the first call and lives until the program ends, so a wizard may keep
    // a plain pointer to it. It holds no fields, so several wizards can share it.
    static PassosIndisponiveis passos;
    return passos;
}

}  // namespace zelva::logistics
