#pragma once

#include <QVariant>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/Query.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace zelva {

class AmountEdit;
class LookupButton;
class TDBEdit;
class TDBText;
class TF_NotasEntradaDetalhe;

// One cost row of a purchase note ("Detalhes Distribuição Financeira"):
// the current row of the editor's Q_DistribuicaoCusto with the totals of
// its Q_Total_Custo. The row gives its value to a commitment (under the
// unified chart of accounts a ledger account's number), a cost object and,
// outside the unified chart, a ledger account, each checked as it is left.
class TF_NotasEntradaDetalheCusto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheCusto(TF_NotasEntradaDetalhe& editor, QWidget* parent = nullptr);

    TF_NotasEntradaDetalhe& Editor;

    // The ledger account whose number is the commitment, in the note's
    // company or its head company (:codigo_empenho, :codigo_empresa).
    TQuery Q_ContaContabil;
    // The account a commitment names for the note's company and the row's
    // cost object; the first row counts.
    TQuery Q_ConsultaConta;

    AmountEdit* DBEdit4;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    TDBEdit* DBEdit2;
    LookupButton* b_empenho;
    TDBEdit* DBEdit1;
    LookupButton* b_ObjetoCusto;
    QFrame* Panel1;
    TDBEdit* DBEdit3;
    LookupButton* b_ContaContabil;

    // 1: the unified chart of accounts (read at every show).
    int plano_contas_unificado = 0;
    // The field checks run only once the dialog has shown its row.
    bool vchecaFormShow = false;

    void FormShow() override;
    // Loads the account of the commitment, names it in the row and, by its
    // cost centre and its cost objects, fills, clears, locks or frees the
    // cost object.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    // What the last account load found: 0 without an account.
    [[nodiscard]] int PossuiObjetoCusto() const;
    [[nodiscard]] int PossuiCentroCusto() const;

    void DBEdit2Exit(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void b_empenhoClick();
    void b_ObjetoCustoClick();
    void b_ContaContabilClick();

private:
    [[nodiscard]] TQuery& linha() const;
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] QVariant empresa() const;
    [[nodiscard]] bool unificado() const { return plano_contas_unificado == 1; }
    [[nodiscard]] bool verifica(const QLineEdit* edit) const;
    void editaLinha();
    void travaObjetoCusto(bool travado);
    [[nodiscard]] int conta(const char* coluna) const;
    // Q_ConsultaConta for the row: a found account goes to the row and its
    // exit runs.
    void consultaConta();
};

}  // namespace zelva
