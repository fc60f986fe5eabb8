#pragma once

namespace zelva::logistics {

class TF_DevolucaoMercadoriaAssistente;

// The steps the goods-return wizard's buttons run: the registration of the
// return against the returned order, the collection instructions, the
// settlement, the receivable and payable titles, the re-invoicing order and
// the transfer of its shipped boxes. Each works on the wizard's return
// context and fields and opens its screens in return mode; the wizard
// moves on by what it answers. The wizard runs PassosDevolucao::Padrao()
// unless told otherwise (a test's recording steps).
class PassosDevolucao {
public:
    virtual ~PassosDevolucao() = default;

    // "A&tualiza Pedido Devolvido" (page 0): true when the return was
    // registered (id_devolucao_pedido of the context set).
    [[nodiscard]] virtual bool Registra(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    // "&Instrução" of pages 1, 5 and 9, and of page 2 (a full return).
    virtual void Instrucao(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    virtual void InstrucaoIntegral(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    // "&Baixa Título" (page 3).
    virtual void BaixaTitulo(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    // "&Título a Receber" (page 7): true when the title screen ended
    // normally.
    [[nodiscard]] virtual bool TituloReceber(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    // The payable title for the returned value: true when one was saved
    // (gerou_titulo of the wizard set, and linked to the return).
    [[nodiscard]] virtual bool TituloPagar(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    // "&Gerar Pedido" (page 4): the re-invoicing order (pedido of the wizard).
    virtual void NovoPedido(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    // Page 8: the shipped boxes of the returned order to the new one, and
    // their quantities typed by hand.
    virtual void TransfereCaixas(TF_DevolucaoMercadoriaAssistente& assistente) = 0;
    virtual void ExportacaoManual(TF_DevolucaoMercadoriaAssistente& assistente) = 0;

    // The steps of this version: none of them is built yet, and each tells
    // the user so and did nothing.
    [[nodiscard]] static PassosDevolucao& Padrao();
};

}  // namespace zelva::logistics
