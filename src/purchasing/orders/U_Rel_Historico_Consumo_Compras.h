#pragma once

#include <array>
#include <vector>

#include "frame/reports/U_Relatorio_Default.h"
#include "platform/database/Query.h"

namespace zelva {

// "Solicitação de Compras": a section per purchase request listed under
// its key of ZELVA.CLAUSULA_IN, with the material's issues of the last six
// months and their average, its stock, its last three purchases and its
// last four open requests or undelivered orders.
class TF_Rel_Historico_Consumo_Compras : public TF_Relatorio_Default {
    Q_OBJECT
public:
    // The key of ZELVA.CLAUSULA_IN the requests (SEQUENCIAL_SOLICITACAO) go
    // under.
    static constexpr int kChaveSolicitacoes = 41;

    explicit TF_Rel_Historico_Consumo_Compras(QObject* owner = nullptr);

    TQuery Q_Relatorio;
    TQuery Q_Mes;
    TQuery Q_Dados;
    TQuery Q_Ultima_Compra;
    TQuery Q_Ultimo_Pedido;
    TQRBand& DetailBand1;
    TQRLabel& TxSolicitacao;
    TQRLabel& TxConsumo;
    TQRLabel& TxMedia;
    TQRLabel& TxEstoqueMinimo;
    TQRLabel& TxQtdEstoque;
    TQRLabel& TxLeadTime;

    void DetailBand1BeforePrint(TQRBand& Sender, bool& PrintBand);
    // The pages of the requests given (their SEQUENCIAL_SOLICITACAO),
    // listed under the key for the report's query alone: the list is
    // emptied before the pages are shown or printed, whatever happens.
    [[nodiscard]] PreparedReport PreparaSolicitacoes(const std::vector<qint64>& solicitacoes);

private:
    static constexpr int kCompras = 3;
    static constexpr int kPedidos = 4;
    // Each row's texts of the two lists, by column.
    std::array<std::array<TQRLabel*, 9>, kCompras> m_compras{};
    std::array<std::array<TQRLabel*, 3>, kPedidos> m_pedidos{};
    void mostraCompras(const QVariant& material);
    void mostraPedidos(const QVariant& material);
};

}  // namespace zelva
