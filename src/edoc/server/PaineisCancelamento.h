#pragma once

// Which parts of the cancellation dialog a cancellation shows and lets the
// user type, from what it knows of the selected notes and of the company.
// Pure rules: the dialog applies them to its panels.
namespace zelva::edoc {

struct FlagsCancelamento {
    bool selecaoAberta = false;
    // The manager invoices a loading list.
    bool notaFaturamento = false;
    // A withdrawn sale needs a closed physical reception.
    bool exigeRecepcaoFisicaDesistencia = false;
    // The company receives the goods itself.
    bool recepcaoAutomatica = false;
    // Some selected note has reader-shipped items, and how many have.
    bool existePedidoItensLeitor = false;
    int qtdNfeSelecComLeitor = 0;
};

struct PaineisCancelamento {
    bool motivo = false;
    bool recepcaoFisica = false;     // visible and enabled
    bool edtRecepcaoFisica = false;  // enabled, with its search button
    bool pedidoDestino = false;
    bool documentosItensLeitor = false;
};

// The panels when the dialog opens.
[[nodiscard]] PaineisCancelamento configurarPaineis(const FlagsCancelamento& flags);

// The fields of the reason chosen.
struct CamposMotivo {
    bool edtRecepcaoFisica = false;  // enabled, with its search button
    bool edtPedidoDestino = false;
    // The edit of the other reason is emptied.
    bool limparPedidoDestino = false;
    bool limparRecepcaoFisica = false;
    bool recepcaoFisica = false;  // panel shown
    bool documentosItensLeitor = false;
    bool colunaRecepcao = false;
    bool colunaRecepcaoEditavel = false;
    bool colunaPedidoDestino = false;
};

// `paineis` is what is shown now: the rule keeps what it does not change.
[[nodiscard]] CamposMotivo habilitarCamposMotivo(const FlagsCancelamento& flags, bool desistenciaVenda,
                                                 const PaineisCancelamento& paineis);

struct CamposTransferencia {
    // The panel's transfer button and its "done" box.
    bool botaoPainel = false;
    // The grid's transfer columns.
    bool colunasGrade = false;
};

[[nodiscard]] CamposTransferencia habilitarTransferencia(bool documentosVisiveis, bool novoFaturamento);

}  // namespace zelva::edoc
