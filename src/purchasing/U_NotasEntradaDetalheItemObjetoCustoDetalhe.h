#pragma once

#include <QVariant>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/Query.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace zelva {

class AmountEdit;
class LookupButton;
class TDBEdit;
class TDBText;
class TF_NotasEntradaDetalheItem;

// One distribution share of a purchase-note item: the current row of the
// item editor's Q_Objeto_Custo_Empenho, with the totals of its
// Q_Total_Custo. The share names its value, a commitment (under the
// unified chart of accounts a ledger account's number), the equipment it
// is charged to and a cost object, each checked as its edit is left, and,
// for fuel, the odometer reading. The item editor's post of the row runs
// the account checks again (verifica_conta_contabil, Q_ContaContabil).
class TF_NotasEntradaDetalheItemObjetoCustoDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheItemObjetoCustoDetalhe(TF_NotasEntradaDetalheItem& editor,
                                                          QWidget* parent = nullptr);

    TF_NotasEntradaDetalheItem& Editor;

    // The ledger accounts whose number is the commitment, in the note's
    // company or its head company (:codigo_empenho, :codigo_empresa).
    TQuery Q_ContaContabil;
    TQuery Q_ObjCusto;
    TQuery Q_INFORMAR_EQUIPAMENTO;

    AmountEdit* DBEdit3;
    QGroupBox* GroupBox1;
    QFrame* pnlEmpenho;
    QLabel* Label2;
    TDBEdit* DBEdit2;
    LookupButton* b_empenho;
    TDBText* DBText2;
    QFrame* pnlbem;
    TDBEdit* DBEdit4;
    LookupButton* b_equipamento;
    TDBText* DBText6;
    QFrame* pnlObjetoCusto;
    TDBEdit* DBEdit1;
    LookupButton* b_objeto_custo;
    TDBText* DBText1;
    QGroupBox* gpbFrotas;
    TDBEdit* edtKMAtual;
    TDBText* DBText5;
    TDBText* DBText3;
    TDBText* DBText4;

    // 1: the unified chart of accounts (the configuration, read at every
    // show). The account checks run only at 1; the searches and look-ups
    // take any value but 0 as account-based.
    int plano_contas_unificado = 0;

    void FormShow() override;
    // Loads the account of the commitment and, by its cost centre and its
    // allowed cost objects, fills, clears, locks or frees the cost object.
    void verifica_conta_contabil(const QVariant& empenho);
    // The distributed and remaining amounts, read again from the stored
    // shares.
    void Atualiza_Valores();
    // The row's material is the fuel of the item's company.
    [[nodiscard]] bool VerificaMaterialCombustivel();
    // What the last account load found: 0 without an account.
    [[nodiscard]] int PossuiObjetoCusto() const;
    [[nodiscard]] int PossuiCentroCusto() const;

    void DBEdit1Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void b_objeto_custoClick();
    void b_empenhoClick();
    void b_equipamentoClick();

private:
    [[nodiscard]] TQuery& linha() const;
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] QVariant empresa() const;
    [[nodiscard]] bool porConta() const { return plano_contas_unificado != 0; }
    [[nodiscard]] bool unificado() const { return plano_contas_unificado == 1; }
    [[nodiscard]] bool metodoC() const;
    void editaLinha();
    void travaObjetoCusto(bool travado);
    [[nodiscard]] int conta(const char* coluna) const;
};

}  // namespace zelva
