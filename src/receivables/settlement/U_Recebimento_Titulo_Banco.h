#pragma once

#include <QString>

#include "frame/forms/C_Form.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

class DateEdit;

class TDBGrid;
class TF_Recebimento_Titulo;

// "Recebimento Título": the work rows of a bank settlement become one bank
// movement "R" of their net total into the account chosen, and one
// RECEBIMENTO_TITULO row per title, in one transaction. The account and the
// history start from the settlement type's (the company's receiving history
// when the type has none).
class TF_Recebimento_Titulo_Banco : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo& tela, QWidget* parent = nullptr);

    TF_Recebimento_Titulo& Tela;

    QLineEdit* Edit3;  // account number
    QToolButton* b_conta;
    QLabel* Label12;   // account name
    QLabel* Label6;    // bank code
    QLabel* Label22;   // bank name
    QLabel* Label16;   // agency code
    QLabel* Label11;   // agency name
    QLineEdit* Edit5;  // history
    QToolButton* b_historico;
    QLabel* Label13;   // history description
    QLineEdit* Edit6;  // movement species
    QToolButton* b_especie;
    QLineEdit* Edit7;  // document
    DateEdit* DateEdit1;
    TDBGrid* DBGrid1;
    QLabel* Label9;    // total
    QLabel* Label14;   // company index
    QToolButton* b_modifica;
    QToolButton* b_exclui;
    QToolButton* B_OK;

    QString operacao = QStringLiteral("N");
    double seq_conta = 0;
    double seq_movimento_bancario = 0;

    void FormShow() override;
    // With usuario false (the opening) nothing is said of a bad account.
    bool Edit3Exit(bool usuario = true);
    void Edit5Exit(bool usuario = true);
    void Edit7Exit();
    void b_contaClick();
    void b_historicoClick();
    void b_especieClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_OKClick();
    void B_SairClick() override;
    void AtualizaTotal();

private:
    int m_geraDocumento = 0;
};

}  // namespace zelva
