#pragma once

#include "platform/core/DateTime.h"
#include "platform/database/Strings.h"

namespace zelva {

class TQuery;

// What the approval screen's doors need of screens that purchasing and the
// goods returns build. Each such screen registers under its class name and
// derives from its door below as well, so the approval screen and its
// dialogs open it by name without reaching above their area. Until it is
// there, its door tells the user the option is not available yet.

// TF_NotasEntrada.
class PortaNotasEntrada {
public:
    virtual ~PortaNotasEntrada() = default;
    // The note `sequencial` of company `empresa`, listed on its book date,
    // in the header editor with its controls off but the exit.
    virtual void MostraNotaAprovacao(int empresa, TDateTime dataLivro, double sequencial) = 0;
};

// TF_Aprovar_Compra_Detalhes_Novo.
class PortaAprovarCompra {
public:
    virtual ~PortaAprovarCompra() = default;
    // Its order list, Q_Ordem_Compra.
    [[nodiscard]] virtual TQuery& OrdensCompra() = 0;
    // Its aprovacao_titulo: shown so, it keeps the orders the door gave.
    virtual void SetAprovacaoTitulo(bool aprovacao) = 0;
};

// TF_DevolucaoMercadoriaAssistente.
class PortaDevolucaoMercadoria {
public:
    virtual ~PortaDevolucaoMercadoria() = default;
    // The goods-return order in the wizard's order entry, every control off
    // but the exit.
    virtual void MostraPedidoConsulta(double sequencialPedido) = 0;
};

// The doors themselves, shown modally and released.
void MostraNotaEntradaAprovacao(int empresa, TDateTime dataLivro, double sequencial);
// The orders of `sql` (the approval screen's order statement) for the
// company and the note, in the purchase-order approval, none of its
// approvals enabled.
void MostraOrdensCompraAprovacao(const TStrings& sql, int empresa, double notaEntrada);
// Opens the order statement in `ordens` on the company's orders of the
// note; false, after telling the user, when there is none.
bool AbreOrdensCompraNota(TQuery& ordens, int empresa, double notaEntrada);
void MostraPedidoDevolucao(double sequencialPedido);

}  // namespace zelva
