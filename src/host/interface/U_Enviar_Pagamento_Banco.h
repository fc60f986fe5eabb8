#pragma once

#include <QDialog>
#include <QString>

#include "platform/database/Query.h"
#include "platform/ui/OpenDialog.h"
#include "platform/validators/DocumentValidators.h"

class QTableView;
class QToolButton;

namespace zelva {

class TQueryModel;

// The host's payment-sending form: the user picks a batch awaiting sending in
// its grid, and the payment-file writers read the batch, its account's
// sending parameters and its items from these queries. The queries' SQL is
// the host's own.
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
    TQueryModel* DS_Pagamento = nullptr;
    QTableView* cxGrid1 = nullptr;
    QToolButton* B_Envia = nullptr;

    // Opens the batches in a situation ('A' awaiting sending) and moves to the
    // batch of this key; false when it is not among them.
    bool SelecionaPagamento(double sequencialPagamento, const QString& situacao = QStringLiteral("A"));
    // After the batch row moved: the parameters of its account.
    void AbreParametro();
};

// The host's confirmation dialog of a sending, with the components and the
// counters the writers and the post-write check share.
class TF_Enviar_Pagamento_Banco_Senha : public QDialog {
    Q_OBJECT
public:
    explicit TF_Enviar_Pagamento_Banco_Senha(QWidget* parent = nullptr);
    ~TF_Enviar_Pagamento_Banco_Senha() override;

    TOpenDialog OpenDialog1;  // default extension "REM"
    TCheckCGC CheckCGC1;
    TCheckCPF CheckCPF1;
    double ValorTotalArquivo = 0;
    double ValorTotalPagamento = 0;
    double QuantidadeRegistrosControle = 0;
    double QuantidadeRegistros = 0;
};

}  // namespace zelva
