#pragma once

#include <functional>

#include <QString>

#include "host/interface/U_Enviar_Pagamento_Banco.h"

namespace zelva {

// One payment-file run as every writer goes through it: validate the items,
// report the rejections and stop, or name, write, check and mark. What sets
// the twelve writers apart is this description.
struct PaymentWriter {
    QString tag;                     // "/*PRG #7863*/", after the first word of each statement
    QString extension = QStringLiteral(".REM");
    QString bankCodeForCheck;        // as the post-write check finds the layout
    bool emptiesLogFirst = false;    // Banco Real, Unibanco
    bool checksSupplierDocument = true;
    bool advancesOnlyBatchAccount = false;  // the Pagfor writers and Safra
    enum EmptyBatch { WritesLayout, NoFileNoMessage, NothingAtAll };
    EmptyBatch emptyBatch = WritesLayout;
    QString missingModalityText = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    QString finalMessageEnd = QStringLiteral(" gerado !");

    // The writer's own checks of the current Q_Arquivo row: for title items
    // ('D') and for every row. Each rejection goes through the context.
    std::function<void(class PaymentRunContext&)> checkTitleItem;
    std::function<void(class PaymentRunContext&)> checkEveryItem;
    // The records of the file.
    std::function<void(class PaymentRunContext&)> writeRecords;
};

// What a writer's hooks see during a run.
class PaymentRunContext {
public:
    TF_Enviar_Pagamento_Banco& F;
    TF_Enviar_Pagamento_Banco_Senha& S;
    const PaymentWriter& writer;

    // Logs one rejection of the current Q_Arquivo row (its title key and
    // supplier code) in the rejection log.
    void Rejeita(const QString& mensagem);
    // The file being written: one record per call, in the ANSI code page, CR LF.
    void GravaLinha(const QString& registro);
};

// The whole run for one writer.
void ExecutaPagamentoEletronico(const PaymentWriter& writer, TF_Enviar_Pagamento_Banco& F,
                                TF_Enviar_Pagamento_Banco_Senha& S);

}  // namespace zelva
