#pragma once

#include <QVariant>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;

namespace zelva {

class DateEdit;
class TDBEdit;
class TDBText;
class TF_Movimento_Bancario_Novo;

// The editor of one bank movement: the movements list's current row, through
// the list's data sources. It decides which fields a movement lets the user
// change, brings a bank history's defaults and checks the commitment and
// cost object as they are left; the list's rules run on save.
class TF_Movimento_Bancario_Detalhe_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Movimento_Bancario_Detalhe_Novo(TF_Movimento_Bancario_Novo& lista, QWidget* parent = nullptr);

    TQuery Q_Historico;
    TQuery Q_Conta_Contabil;
    // The ledger-account state of the movement's commitment with the unified
    // chart of accounts; all 0 or empty without a row.
    TQuery Q_ContaContabil;
    TDataSource DS_Conta_Contabil;

    TDBEdit* DBEdit4;  // history
    QToolButton* b_Historico;
    TDBEdit* DBEdit1;  // species
    QToolButton* b_Especie;
    TDBEdit* DBEdit2;  // document
    TDBEdit* DBEdit3;  // commitment, or ledger account
    QToolButton* b_Empenho;
    QLabel* LabelEmpenho;
    TDBEdit* DBEdit6;  // cost object
    QToolButton* b_Objeto_Custo;
    TDBEdit* DBEdit5;  // complement
    TDBEdit* DBEdit7;  // payee
    TDBEdit* DBEdit8;  // amount
    QLabel* LabelCambio;
    TDBEdit* DBEdit9;  // exchange rate
    QLabel* LabelVencimento;
    DateEdit* DBDateEdit1;
    QGroupBox* Panel3;

    int plano_contas_unificado = 0;
    int consulta = 0;

    // Reads the ledger-account state of the commitment for the list's
    // company and, when the account has a single cost object, fills it and
    // locks the cost-object field.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    [[nodiscard]] int PossuiObjetoCusto();
    [[nodiscard]] int PossuiCentroCusto();

    void FormShow() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void DBEdit4Exit();
    void DBEdit1Exit();
    void DBEdit3Exit();
    void DBEdit6Exit();
    void b_HistoricoClick();
    void b_EspecieClick();
    void b_EmpenhoClick();
    void b_Objeto_CustoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AtivaCampo(TDBEdit* edit);
    void DesativaCampo(TDBEdit* edit);
    void ativaBotao(QToolButton* button, bool on);
    [[nodiscard]] bool editando() const;
    [[nodiscard]] TField& campo(const char* name) const;
    void reabreContaContabil();
    // A search's choice into the column, then the field's exit.
    void escolhe(const QString& sql, int resultField, bool wordSearch, const char* column, TDBEdit* edit);

    TF_Movimento_Bancario_Novo& m_lista;
    QVariant CodigoHistorico;
};

}  // namespace zelva
