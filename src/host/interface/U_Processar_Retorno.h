#pragma once

#include <functional>

#include <QDialog>

#include "platform/database/Query.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

class TDBGrid;

// The host's return-processing screen: the user picks a bank and a return
// file and reads it; a reader of the library fills Q_Retorno with one row
// per matched payment, which the grid shows, and the host applies the rows
// when b_processa is pressed.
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
    QLineEdit* edtBanco = nullptr;  // the reader's bank, as the command line names it (cnab240)
    QToolButton* B_Arquivo = nullptr;
    QToolButton* B_Le = nullptr;
    TDBGrid* cxGrid1 = nullptr;  // the result rows
    // Statements that are only comments: the result rows live in the cache.
    TUpdateSQL UPD_Retorno;

    // What the read button does with the bank and file (the host runs the
    // bank's reader on this form); unset, the button only says so.
    std::function<void(TF_Processar_Retorno&)> OnLe;

    // Asks for the return file, starting from the one given.
    void B_ArquivoClick();
    // Reads the file through OnLe; the grid then shows what the reading
    // left, also when it failed.
    void B_LeClick();
};

}  // namespace zelva
