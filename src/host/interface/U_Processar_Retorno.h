#pragma once

#include <QDialog>

#include "platform/database/Query.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

// The host's return-processing screen: the user picks a bank and a return
// file; a reader of the library fills Q_Retorno with one row per matched
// payment, and the host applies the rows when b_processa is pressed.
class TF_Processar_Retorno : public QDialog {
    Q_OBJECT
public:
    explicit TF_Processar_Retorno(QWidget* parent = nullptr);
    ~TF_Processar_Retorno() override;

    // Read and written by the library.
    QLineEdit* Edit2 = nullptr;  // the path of the return file
    TQuery Q_Retorno;            // cached updates on DUAL: the result rows
    QLabel* Label8 = nullptr;    // the confirmation kind
    int TipoConfirmacao = 0;     // 1 schedulings (HSBC: consistency), 0 payments
    QToolButton* b_processa = nullptr;
    TQuery Q_LocalizaPagamento;

    // The host's own.
    QLineEdit* edtBanco = nullptr;
    // Statements that are only comments: the result rows live in the cache.
    TUpdateSQL UPD_Retorno;
};

}  // namespace zelva
