#pragma once

#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/serial/PacketFraming.h"

// The arithmetic of the settlement of receivable titles, free of screens and
// database: what a title's work row holds at a base date, how the value
// dialog recomputes a row, how the cheque dialog compares its totals and
// when it takes another cheque, and how a cheque reader's line is read.
namespace zelva {

// The company's receipt parameters (ZELVA_FIN.PARAMETROS, Rec_*): the
// account numbers of the four slots and where fine, late interest,
// early-payment discount and rebate go.
struct ParametrosRecebimento {
    QVariant contaAcrescimo1;
    QVariant contaAcrescimo2;
    QVariant contaDesconto1;
    QVariant contaDesconto2;
    bool acrescimo1Multa = false;
    bool acrescimo2Multa = false;
    bool acrescimo1Mora = false;
    bool acrescimo2Mora = false;
    bool desconto1DescontoAte = false;
    bool desconto2DescontoAte = false;
    bool desconto1Abatimento = false;
    bool desconto2Abatimento = false;
};

// An open title as the settlement list reads it at the base date.
struct TituloEmAberto {
    Currency valorAberto;
    Currency valorAtualizado;
    Currency valorMulta;
    Currency valorMora;
    Currency abatimento;
    int diasAtraso = 0;
    std::optional<TDateTime> dataDesconto;
    double descontoPercentual = 0;
};

// The amounts of one work row and the account numbers of its slots.
struct ValoresRecebimento {
    Currency valorBruto;
    Currency valorLiquido;
    Currency acrescimo1;
    Currency acrescimo2;
    Currency desconto1;
    Currency desconto2;
    QVariant contaCA1;
    QVariant contaCA2;
    QVariant contaCD1;
    QVariant contaCD2;
};

// A title's work row: gross its open value, net its updated value (the
// database's, not recomputed); the fine and the interest only once it is
// late; the early-payment discount, a percentage of the open value, up to
// and on the discount date (to the cent); the rebate whatever the date. A full goods
// return settles at zero without accounts.
[[nodiscard]] ValoresRecebimento ValoresLinhaTrabalho(const TituloEmAberto& titulo, const ParametrosRecebimento& p,
                                                      TDateTime dataBase, bool devolucaoIntegral);

// Atualiza_Valor: with "&Bruto" chosen the net follows gross, surcharges
// and discounts; with "&Líquido" the gross follows the net.
enum class OpcaoValor { Bruto, Liquido };
void AtualizaValor(ValoresRecebimento& linha, OpcaoValor opcao);

// The first slot (in the order surcharge 1, 2, discount 1, 2) with an
// amount above 0 and no account number, as "Falta Conta Acréscimo 1 !" and
// the others name it; empty when every such slot has its account.
[[nodiscard]] QString FaltaConta(const ValoresRecebimento& linha);

// The cheque dialog's check: both totals in whole cents.
[[nodiscard]] bool TotaisConferem(Currency recebimentos, Currency cheques);

// Several titles are paid with one cheque, one title with any number of
// them: another cheque is taken unless the settlement has more than one
// title and a cheque already.
[[nodiscard]] bool PermiteAdicionarCheque(int titulos, int cheques);

// The cheque reader: its packets come between STX "<" and ":" ETX.
[[nodiscard]] PacketFraming EnquadramentoLeitorCheque();

// A cheque's CMC-7 line as read: the line without the reader's separators
// ("!", ":", "<", ">", "?", "Ç", "ç") and its bank (positions 1-3), agency
// (4-7), cheque number (12-17) and the account's last six digits (24-29);
// a shorter line gives shorter or empty fields.
struct LeituraCheque {
    QString codigoBarra;
    QString banco;
    QString agencia;
    QString cheque;
    QString conta;
};
[[nodiscard]] LeituraCheque DecodificaLeituraCheque(const QString& pacote);

// The length a typed or read line of a new cheque must have.
inline constexpr int kTamanhoCodigoBarraCheque = 30;

}  // namespace zelva
