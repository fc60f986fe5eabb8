#pragma once

#include <functional>

#include <QString>

#include "frame/forms/C_Form.h"
#include "receivables/settlement/BaixaValores.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

class DateEdit;

class TF_Recebimento_Titulo;

// "Detalhes Recebimento Título": one work row of the settlement screen (its
// Q_Recebimento_Titulo's current row): gross or net, the two surcharge and
// two discount slots with their ledger accounts, the observation and, for a
// single title, the date. "&Grava" writes the row back (Tag 1); "&Sair"
// leaves it (Tag 0). In goods-return mode nothing is written.
class TF_Recebimento_Titulo_Banco_Detalhe : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Banco_Detalhe(TF_Recebimento_Titulo& tela, QWidget* parent = nullptr);

    TF_Recebimento_Titulo& Tela;

    QLabel* DBText_Titulo;   // species and number
    QLabel* DBText_Vencimento;
    QLabel* DBText_Valor;
    QLabel* DBText_Aberto;
    DateEdit* DBDateEdit1;  // disabled unless the opener enables it
    QRadioButton* RadioBruto;
    QRadioButton* RadioLiquido;
    QLineEdit* DBEdit1;  // gross
    QLineEdit* DBEdit6;  // net
    QLineEdit* DBEdit7;  // surcharge 1
    QLineEdit* DBEdit8;  // surcharge 2
    QLineEdit* DBEdit9;  // discount 1
    QLineEdit* DBEdit10; // discount 2
    QLineEdit* DBEdit11; // account numbers of the four slots
    QLineEdit* DBEdit12;
    QLineEdit* DBEdit13;
    QLineEdit* DBEdit14;
    QLabel* Label_CA1;
    QLabel* Label_CA2;
    QLabel* Label_CD1;
    QLabel* Label_CD2;
    QPlainTextEdit* DBMemo1;
    QToolButton* B_Grava;

    int Tag = 0;
    // A settled receipt under edit: its amounts are shown, not changed.
    bool SoContas = false;
    // What "&Grava" writes, when not the screen's work row (a settled
    // receipt's accounts).
    std::function<void(const ValoresRecebimento&)> GravaRecebimento;

    // Reads the screen's current work row and shows the dialog modally.
    void Abre();
    void FormShow() override;
    void Verifica_Opcao();
    void Atualiza_Valor();
    void B_GravaClick();
    void B_SairClick() override;
    // The slot's account description, under the "Local" company.
    void ContaExit(QLineEdit* conta, QLabel* descricao);

    [[nodiscard]] ValoresRecebimento Valores() const;

private:
    void mostra(const ValoresRecebimento& v);
    double m_titulo = 0;
    int m_tipo = 0;
};

}  // namespace zelva
