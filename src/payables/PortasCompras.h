#pragma once

#include <memory>

#include "frame/Door.h"
#include "platform/core/DateTime.h"
#include "platform/database/Strings.h"

class QDialog;

namespace zelva {

class TQuery;

// What the approval screen and its dialogs need of screens that purchasing
// and the goods returns build, above the payables: doors those areas open
// (frame/Door.h). Until one is there, the approval tells the user the
// option is not available yet.

// TF_NotasEntrada.
class PortaNotasEntrada : public Door<PortaNotasEntrada> {
public:
    // The note `sequencial` of company `empresa`, listed on its book date,
    // in the header editor with its controls off but the exit.
    virtual void MostraNotaAprovacao(int empresa, TDateTime dataLivro, double sequencial) const = 0;

protected:
    ~PortaNotasEntrada() = default;
};

// TF_Aprovar_Compra_Detalhes_Novo, made by its door and not shown yet.
class AprovacaoCompra {
public:
    virtual ~AprovacaoCompra() = default;
    [[nodiscard]] virtual QDialog& Form() = 0;
    // Its order list, Q_Ordem_Compra.
    [[nodiscard]] virtual TQuery& OrdensCompra() = 0;
    // Its aprovacao_titulo: shown so, it keeps the orders the door gave.
    virtual void SetAprovacaoTitulo(bool aprovacao) = 0;
};

class PortaAprovarCompra : public Door<PortaAprovarCompra> {
public:
    [[nodiscard]] virtual std::unique_ptr<AprovacaoCompra> Cria() const = 0;

protected:
    ~PortaAprovarCompra() = default;
};

// TF_DevolucaoMercadoriaAssistente.
class PortaDevolucaoMercadoria : public Door<PortaDevolucaoMercadoria> {
public:
    // The goods-return order in the wizard's order entry, every control off
    // but the exit.
    virtual void MostraPedidoConsulta(double sequencialPedido) const = 0;

protected:
    ~PortaDevolucaoMercadoria() = default;
};

// Through the doors, shown modally.
void MostraNotaEntradaAprovacao(int empresa, TDateTime dataLivro, double sequencial);
// The orders of `sql` (the approval screen's order statement) for the
// company and the note, in the purchase-order approval, none of its
// approvals enabled.
void MostraOrdensCompraAprovacao(const TStrings& sql, int empresa, double notaEntrada);
// The same orders in a screen the door made, before it is shown; false,
// after telling the user, when the note delivered none.
bool PreparaOrdensCompraAprovacao(AprovacaoCompra& compra, const TStrings& sql, int empresa, double notaEntrada);
// Opens the order statement in `ordens` on the company's orders of the
// note; false, after telling the user, when there is none.
bool AbreOrdensCompraNota(TQuery& ordens, int empresa, double notaEntrada);
void MostraPedidoDevolucao(double sequencialPedido);

}  // namespace zelva
