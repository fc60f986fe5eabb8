#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "bankfiles/payment/PaymentRun.h"
#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "host/interface/HostObjects.h"

namespace zelva {

// The payment remittance file of the batch chosen on the host's sending
// form, in the CNAB 240 layout of the paying account's bank: everything that
// names the bank (code, name, layout version, recording density) comes from
// the account's row of Q_Parametro.
void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                    TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha);

namespace cnab240 {

// The writer as the payment run takes it.
[[nodiscard]] const PaymentWriter& EscritorCNAB240();

// The writer's own checks of one item, in their order: the rejection
// messages, none when the item may be written.
[[nodiscard]] QStringList VerificaItemCNAB240(const remessa::FonteCampos& item,
                                              const remessa::FonteCampos& parametro);

// The refusals that the CNAB 240 writers share: an item of a modality the
// writer has no record for would be counted and marked sent without being
// in the file; a DARF Simples needs its gross revenue for its percentage.
[[nodiscard]] QString RejeicaoSemRegistro(const QString& modalidade);
[[nodiscard]] std::optional<QString> RejeicaoReceitaBruta(const remessa::FonteCampos& item);

// Positions 14-16 of the lote header: the lote layout version by modality.
// Bank 41 writes its own file layout version for the credit and PIX lotes.
[[nodiscard]] QString VersaoLoteCNAB240(const QString& modalidade, const QString& codigoBanco,
                                        const QString& versaoLeiauteArquivo);

// The records of the file, through the run's text file (the writer's hook).
void GravaArquivoCNAB240(PaymentRunContext& ctx);

// Q_Lote opened on the batch, on its first row; the number of lotes.
int AbreLotes(TF_Enviar_Pagamento_Banco& F);
// The lote of Q_Lote's current row, for the bank's header.
[[nodiscard]] Lote LoteCorrente(TF_Enviar_Pagamento_Banco& F, const QString& codigoBanco);

// What a bank's CNAB 240 file of this shape (one file header, per lote its
// header, the items' records and its trailer of count and amount, the file
// trailer) writes of its own.
struct EscritaCNAB240 {
    // The lote header's table, and its version and payment form.
    const layout::RecordKind* tabelaHeaderLote = &leiaute::headerLote();
    std::function<void(Lote&)> completaLote;
    // A bank's own file header and lote trailer; without them, the shared ones.
    std::function<QString(const remessa::FonteCampos& parametro, const HeaderArquivo& h)> headerArquivo;
    std::function<QString(const Lote& lote, int quantidadeRegistros, std::int64_t valorCentavos)> trailerLote;
    // The records of the current item: each raises d.sequencia first and
    // goes through `detalhe`, which counts it.
    std::function<void(const remessa::FonteCampos& item, Detalhe& d, const ValoresItem& v,
                       const std::function<void(const QString&)>& detalhe)>
        registrosItem;
    // The item's additions and deductions by the bank's own rule; without
    // one, ValoresItemCNAB240.
    std::function<ValoresItem(const remessa::FonteCampos& item, TDateTime dataPagamento)> valoresItem;
    // The file's total against the batch's: ValorTotalPagamento is the
    // batch's VALOR_TOTAL and ValorTotalArquivo adds each written item's
    // VALOR_BRUTO, for the post-write check to compare.
    bool confereTotal = false;
};

// The file of the batch on that shape. R counts every record, C the headers
// and trailers, D the details; the lote amount is the items' VALOR_BRUTO.
void GravaLotesCNAB240(PaymentRunContext& ctx, HeaderArquivo header, const EscritaCNAB240& escrita);

}  // namespace cnab240
}  // namespace zelva
