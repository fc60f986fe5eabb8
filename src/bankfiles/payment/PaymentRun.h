#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/RemittanceFile.h"
#include "platform/core/DateTime.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"

namespace zelva {

class PaymentRunContext;

// One payment-file run as every writer goes through it: validate the items,
// report the rejections and stop, or name, write, check and mark. What sets
// the twelve writers apart is this description.
struct PaymentWriter {
    // Follows the first word of each statement the run builds for this
    // writer, e.g. "/*PRG #7863*/".
    QString tag;
    QString extension = QStringLiteral(".REM");
    // Banco Real and Unibanco: every row of the rejection log goes before
    // the pass, so that rows of an earlier run do not refuse this one.
    bool emptiesLogFirst = false;
    // The Pagfor writers and Safra raise the sending counter of the batch's
    // account only; the others raise it on every parameter row.
    bool advancesOnlyBatchAccount = false;
    // The CNAB 240 writers put each item into the lote of its FINALIDADE_DOC;
    // an item without one would be left out of the file while the batch is
    // marked sent, so the validation pass refuses it.
    bool refusesEmptyFinalidadeDoc = false;

    enum EmptyBatch {
        WritesLayout,  // the file is written with what the layout gives without items
        NamesOnly,     // the name is built and tested, then no file and no message
        NothingAtAll,  // nothing: no file, no message, no marking
    };
    EmptyBatch emptyBatch = WritesLayout;

    QString missingModalityText = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    // The final message is "Arquivo " + path + this.
    QString finalMessageEnd = QStringLiteral(" gerado !");

    // The writer's own checks of the current Q_Arquivo row: for title items
    // (TIPO 'D') and for every row. Each rejection goes through
    // PaymentRunContext::Rejeita; the pass never stops early.
    std::function<void(PaymentRunContext&)> checkTitleItem;
    std::function<void(PaymentRunContext&)> checkEveryItem;
    // The records of the file, through PaymentRunContext::GravaLinha. The
    // writer sets S's two totals and two counts and QuantidadeRegistrosDetalhe
    // as its layout counts them; the run has set them to 0 before the pass. A
    // record's date and time of writing is PaymentRunContext::DataServidor.
    std::function<void(PaymentRunContext&)> writeRecords;
};

// What a writer's hooks see during a run.
class PaymentRunContext {
public:
    PaymentRunContext(const PaymentWriter& writer, TF_Enviar_Pagamento_Banco& F,
                      TF_Enviar_Pagamento_Banco_Senha& S);

    const PaymentWriter& writer;
    TF_Enviar_Pagamento_Banco& F;
    TF_Enviar_Pagamento_Banco_Senha& S;
    // ArquivoRemessa, ErroRemessa, QuantidadeRegistrosDetalhe.
    RemittanceState& estado;
    // The current rows of F.Q_Arquivo and F.Q_Parametro, for the checks of
    // every item: their columns are found once for the run.
    const remessa::CamposQuery item;
    const remessa::CamposQuery parametro;

    // Logs one rejection of the current Q_Arquivo row with its
    // SEQUENCIAL_TITULO_PAGAR and CODIGO_FORNECEDOR; committed at once.
    void Rejeita(const QString& mensagem);
    // One record of the file: Windows-1252, CR LF.
    void GravaLinha(const QString& registro);
    // The statement with the writer's tag after its first word, for the
    // statements a writer builds itself.
    [[nodiscard]] QString ComMarca(const QString& sql) const;
    // The database server's date and time, read once for the run: the file
    // name's day and month and the dates of writing in the records are the
    // same instant of the same clock.
    [[nodiscard]] TDateTime DataServidor();
    // The rows of Q_Arquivo (RecNo, in the query's order) of one lote of a
    // CNAB 240 file: those whose MODALIDADE_PAGAMENTO is modalidade and whose
    // FINALIDADE_DOC is finalidadeDoc, or null when finalidadeDoc is empty.
    // The same rows as reopening the items query with a WHERE on the two
    // gives (the count and total still the batch's), taken from the rows the
    // run has read, in one pass for every lote.
    [[nodiscard]] std::vector<int> LinhasDoLote(const QString& modalidade, const QString& finalidadeDoc);

    // Known from the naming on (during writeRecords): the remittance number
    // as the database gave it, the pure name (no directory, no extension)
    // and the path as built, which the messages show.
    [[nodiscard]] const QString& Remessa() const { return m_remessa; }
    [[nodiscard]] const QString& NomeArquivoPuro() const { return m_nomeArquivoPuro; }
    [[nodiscard]] const QString& Caminho() const { return m_caminho; }

private:
    // The run's steps: validate, name, write and mark.
    friend bool ValidaLote(PaymentRunContext&);
    friend void NomeiaArquivo(PaymentRunContext&);
    friend bool GravaArquivo(PaymentRunContext&);
    friend void MarcaEnviado(PaymentRunContext&, double sequencialPagamento);
    friend void ExecutaPagamentoEletronico(const PaymentWriter&, TF_Enviar_Pagamento_Banco&,
                                           TF_Enviar_Pagamento_Banco_Senha&);
    QString m_remessa;
    QString m_nomeArquivoPuro;
    QString m_caminho;
    std::optional<TDateTime> m_dataServidor;
    // LinhasDoLote's one pass: (modality, FINALIDADE_DOC or empty for null) -> rows.
    std::optional<std::map<std::pair<QString, QString>, std::vector<int>>> m_linhasPorLote;
};

// The whole run for one writer: validate, name, write and check in memory,
// then the file takes its name and the batch is marked sent together. Ends
// with the silent abort when items were rejected (by the checks, or by a
// record that refuses what an item gives it), when the remittance directory
// is not set and when the user cancels the file dialog; returns after the
// final message and after a failed post-write check (which showed its own
// message). Database and file failures travel on. A run that ends without
// marking its batch leaves no file and the batch as it was.
void ExecutaPagamentoEletronico(const PaymentWriter& writer, TF_Enviar_Pagamento_Banco& F,
                                TF_Enviar_Pagamento_Banco_Senha& S);

// A writer's entry as the host calls it: the host's sending form and dialog,
// then the run. Without them there is no batch to write, which the host
// hears as an error naming the routine rather than as a crash.
void ExecutaPagamentoEletronico(const char* rotina, const PaymentWriter& writer, TF_Enviar_Pagamento_Banco* F,
                                TF_Enviar_Pagamento_Banco_Senha* S);

// A writer's check of the current Q_Arquivo row, as a hook that hands each
// rejection it finds to PaymentRunContext::Rejeita.
using VerificacaoItem = QStringList (*)(const remessa::FonteCampos& item);
[[nodiscard]] std::function<void(PaymentRunContext&)> RejeitaCada(VerificacaoItem verifica);
// The same for a check that also reads the paying account (Q_Parametro); an
// account without parameters reads as one whose every column is empty.
using VerificacaoItemConta = QStringList (*)(const remessa::FonteCampos& item, const remessa::FonteCampos& conta);
[[nodiscard]] std::function<void(PaymentRunContext&)> RejeitaCada(VerificacaoItemConta verifica);

}  // namespace zelva
