#pragma once

#include <functional>

#include <QDialog>
#include <QString>

#include "platform/core/Currency.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/OpenDialog.h"
#include "platform/validators/DocumentValidators.h"

class QToolButton;

namespace zelva {

class TcxGridDBTableView;

// The host's payment-sending form: the user picks a batch awaiting sending in
// its grid, and the payment-file writers read the batch, its account's
// sending parameters and its items from these queries. The queries' SQL is
// the host's own; they run on the alias "Data_Base".
class TF_Enviar_Pagamento_Banco : public QDialog {
    Q_OBJECT
public:
    explicit TF_Enviar_Pagamento_Banco(QWidget* parent = nullptr);
    ~TF_Enviar_Pagamento_Banco() override;

    // Read by the library.
    TQuery Q_Pagamento;  // the batches in the chosen situation; the current row is the batch
    TQuery Q_Parametro;  // the sending parameters of the batch's account
    TQuery Q_Arquivo;    // the items of the batch
    TQuery Q_Remessa;    // the next remittance number of a payment date
    TQuery Q_Lote;       // the CNAB 240 lotes of the batch
    QString SQLArquivo;  // the base SQL of Q_Arquivo, copied back by the writers

    // The host's own.
    TQuery Q_Titulo;
    TDataSource DS_Pagamento;
    TcxGridDBTableView* cxGrid1 = nullptr;
    QToolButton* B_Envia = nullptr;

    // What the send button does with the selected batch (the host calls the
    // writer of the batch's bank); unset, the button only says so.
    std::function<void(TF_Enviar_Pagamento_Banco&)> OnEnvia;

    // Opens the batches in a situation ('A' awaiting sending) and moves to
    // the batch of this key, with its account's parameters open; false when
    // the batch is not among them (Q_Parametro is then closed).
    bool SelecionaPagamento(double sequencialPagamento, const QString& situacao = QStringLiteral("A"));
    // The batches in a situation, in the grid; the first is current.
    void AbrePagamentos(const QString& situacao = QStringLiteral("A"));
    // After the batch row moved: the parameters of its account.
    void AbreParametro();
    // Another remittance folder for this run only: the open parameter row
    // changes in memory, the database keeps its own. A separator is added
    // when the folder lacks one, since the writers join it to the name as it
    // is. Needs Q_Parametro open on a row.
    void SubstituiDiretorioRemessa(const QString& diretorio);

    // Empties the rejection log before a run: most writers refuse a batch
    // while the log holds rows of an earlier one, whoever wrote them.
    void LimpaLogRemessa();

    // Why the session may not send a batch: the database right it lacks
    // among those every writer's run needs (claiming and marking the batch,
    // counting the account's files, the rejection log), so that the run is
    // refused before it writes anything; empty when it may.
    [[nodiscard]] QString MotivoSemDireitoEnvio() const;

    // Sends the selected batch through OnEnvia, then lists the batches again.
    void B_EnviaClick();

private:
    TUpdateSQL m_parametroEmMemoria;
};

// The host's confirmation dialog of a sending, with the components and the
// counters the writers and the post-write check share. The counters start
// at 0 when the dialog is created. The totals are amounts, added exactly;
// the others count records.
class TF_Enviar_Pagamento_Banco_Senha : public QDialog {
    Q_OBJECT
public:
    explicit TF_Enviar_Pagamento_Banco_Senha(QWidget* parent = nullptr);
    ~TF_Enviar_Pagamento_Banco_Senha() override;

    TOpenDialog OpenDialog1;  // default extension "REM"
    TCheckCGC CheckCGC1;
    TCheckCPF CheckCPF1;
    Currency ValorTotalArquivo;
    Currency ValorTotalPagamento;
    int QuantidadeRegistrosControle = 0;
    int QuantidadeRegistros = 0;
};

}  // namespace zelva
