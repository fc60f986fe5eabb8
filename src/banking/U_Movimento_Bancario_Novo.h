#pragma once

#include <QDate>
#include <QVariant>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/DateEdit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zelva {

class TDBGrid;
class TDBText;
class TF_Movimento_Bancario_Detalhe_Novo;

// The movements of one bank account on one day, with the account's six
// balances for that day: the user chooses company, account and date, then
// adds, changes and deletes the movements typed here and starts transfers
// between accounts. The save rules of a movement live on this list's query:
// its editor edits the list's current row.
class TF_Movimento_Bancario_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Movimento_Bancario_Novo(QWidget* parent = nullptr);
    ~TF_Movimento_Bancario_Novo() override;

    TQuery Q_Empresa;
    TQuery Q_Conta;
    TQuery Q_VerificaPermissao;
    TQuery Q_Empenho;
    TQuery Q_Saldo;
    TQuery Q_Movimento_Bancario;
    TUpdateSQL Upd_Movimento_Bancario;
    TDataSource DS_Movimento_Bancario;
    TDataSource DS_Saldo;

    QComboBox* DBLookupComboBox1;  // the company: item data is CODIGO_EMPRESA
    QLineEdit* Edit2;              // the account number
    QToolButton* b_Conta;
    QLabel* Label14;  // account name
    QLabel* Label3;   // bank code
    QLabel* Label11;  // bank name
    QLabel* Label4;   // agency code
    QLabel* Label12;  // agency name
    DateEdit* AdrockDateTimeEdit1;
    QCheckBox* ckbxDemonstrativos;
    QToolButton* b_executa;
    QToolButton* b_transferencia;
    TDBGrid* DBGrid1;
    TDBText* DBTextSaldoAnterior;
    TDBText* DBTextDebito;
    TDBText* DBTextCredito;
    TDBText* DBTextSaldoAtual;
    TDBText* DBTextSaldoSemChequePre;
    TDBText* DBTextSaldoBanco;
    TF_Movimento_Bancario_Detalhe_Novo* F_Movimento_Bancario_Detalhe_Novo;

    double indice_conta = 0;
    QVariant seq_conta;
    QVariant old_seq_conta;
    QDate data;

    // The company chosen in the combo (CODIGO_EMPRESA), Null with none.
    [[nodiscard]] QVariant EmpresaEscolhida() const;
    // The header's date; null when the field is empty.
    [[nodiscard]] QDate DataEscolhida() const;
    void SetDataEscolhida(const QDate& date);

    // Opens one day of one account, or one movement of it (chave not 0),
    // without the header: the read-only view of the approval doors.
    void AbreMovimentos(const QVariant& seqConta, const QDate& dia, const QVariant& chave, int especie);

    void FormShow() override;
    void FormKeyDown(int key);
    void DBLookupComboBox1CloseUp();
    void Edit2Change();
    void Edit2Enter();
    void Edit2Exit();
    void b_ContaClick();
    void AdrockDateTimeEdit1Exit();
    void ckbxDemonstrativosClick();
    void b_executaClick();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void DBGrid1DblClick();
    void b_transferenciaClick();

    // Reads the balances of the account and the header's date again.
    void ReabreSaldo();
    // The row rules of the current movement on "Altera" and "Exclui".
    void AplicaRegrasLinha();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Q_Movimento_BancarioBeforeInsert();
    void Q_Movimento_BancarioAfterInsert();
    void Q_Movimento_BancarioBeforePost();
    void Q_Movimento_BancarioBeforeDelete();
    void Q_Movimento_BancarioAfterDelete();
    void mostraConta();
    void limpaConta();
    void habilitaNovo(bool on);
    void habilitaAlteraExclui(bool altera, bool exclui);
    // The save rules of a movement, each failure shown and the save aborted.
    void regraObjetoCustoObrigatorio(TQuery& q);
    void regraEmpenhoPermitido(TQuery& q, bool unificado);
    void regraObjetoCustoDoEmpenho(TQuery& q, bool unificado);
    void regrasContaContabil(TQuery& q);

    bool PesquisarConta = false;
    bool v_conta_duplicada = false;
};

// The list's one instance while it lives, as its editor and the approval
// screen's doors reach it.
extern TF_Movimento_Bancario_Novo* F_Movimento_Bancario_Novo;

// The approval screen's door on one movement: the movement shown read-only
// in its editor, the list never shown.
void MostraMovimentoBancarioConsulta(const QVariant& seqConta, const QDate& dia, const QVariant& chave);

}  // namespace zelva
