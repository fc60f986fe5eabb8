#pragma once

#include <functional>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;
class QToolButton;
class QFrame;

namespace zelva {

class TDBEdit;
class TDBMemo;
class TDBText;
class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;

// One row of a payable title's cost distribution, the editor's
// Q_Custo_Titulo_Pagar through its DS_Custo_Titulo_Pagar, with the totals
// of its Q_Total_Custo: the commitment (or, in the unified chart of
// accounts, the account), the cost object, the remark and the accounting
// history, each checked as it is left. The rules of the post are the
// distribution's (TituloPagarDistribuicao); after a save the editor's
// distribution is regenerated from the purchase note when it must be.
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    TDBEdit* DBEdit1;  // value
    QGroupBox* GroupBox1;
    QLabel* Label3;
    TDBEdit* DBEdit3;  // commitment (account)
    QToolButton* b_empenho;
    TDBText* DBText2;
    TDBEdit* DBEdit2;  // cost object
    QToolButton* b_objeto;
    TDBText* DBText1;
    QLabel* L_Conta_Contabil;
    TDBMemo* DBMemo1;
    QFrame* Panelhistorico;
    TDBEdit* DBEdit4;
    QToolButton* btn_historico;
    TDBText* DBText4;
    TDBText* DBText13;  // distributed
    TDBText* DBText12;  // to distribute

    // 1: the unified chart of accounts (configuration, read at every show).
    int plano_contas_unificado = 0;
    // The account of the row's commitment (:codigo_empenho, :codigo_empresa).
    TQuery Q_ContaContabil;

    // What runs after a row was saved: the distribution's regeneration.
    std::function<void()> AposGravar;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void Grava() override;

    void verifica_conta_contabil(const QVariant& codigo_empenho);
    // The tied objects of the loaded account (possui_objeto_custo); 0
    // before any load.
    [[nodiscard]] int possuiObjetoCusto() const;

    void DBEdit3Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void b_empenhoClick();
    void b_objetoClick();
    void btn_historicoClick();

private:
    [[nodiscard]] TQuery& linha() const;
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] QVariant empresa() const;
    [[nodiscard]] bool devolucao() const;
    void editaLinha();
    void mostraContaContabil(bool pelaContaDoEmpenho);

    TF_Titulo_Pagar_Detalhe& m_editor;
    TF_Titulo_Pagar& m_lista;
};

}  // namespace zelva
