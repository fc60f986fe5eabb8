#pragma once

#include "entities/roles/C_Entidade2_Papel.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QTabWidget;
class QWidget;

namespace zelva {

class AmountEdit;
class DateEdit;
class LookupButton;
class TDBCheckBox;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;

// The cooperative-member role of the entity open in the entity detail: its
// row of ZELVA_COOP.COOPERADO with the membership dates and book numbers,
// how the member is paid (the bank fields shown for a deposit or an NPR
// alone), its ledger account, which must be a last-level one, and its share
// of the capital. The carrier and haulage kind of the row have no control
// here and are written back as read. While it exists it is
// F_Entidade2_Cooperado.
class TF_Entidade2_Cooperado : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cooperado(QWidget* parent = nullptr);
    ~TF_Entidade2_Cooperado() override;

    TQuery QryCooperado;
    TUpdateSQL UpdQryCooperado;
    TDataSource DsQryCooperado;

    QWidget* pnlCabecalho;
    TDBEdit* edtCpf;
    TDBEdit* edtInscricaoEstadual;
    QTabWidget* PageControl1;
    QWidget* tsDadosPessoais;
    DateEdit* edtDataAdmissao;
    DateEdit* edtDataDesligamento;
    TDBEdit* edtCodigoAntigo;
    TDBEdit* edtMatricula;
    TDBEdit* edtLivro;
    TDBEdit* edtFolha;
    AmountEdit* edtCotaCapital;
    TDBCheckBox* cbFornecedorNaoCooperado;
    TDBRadioGroup* rgTipoPessoa;
    TDBRadioGroup* rgFormaPagamento;
    QLabel* lblBanco;
    TDBEdit* edtBanco;
    LookupButton* sbBanco;
    TDBText* txtNomeBanco;
    QLabel* lblAgencia;
    TDBEdit* edtAgencia;
    QLabel* lblCodigoAgencia;
    TDBEdit* edtCodigoAgencia;
    QLabel* lblContaCorrente;
    TDBEdit* edtContaCorrente;
    TDBEdit* edtFavorecido;
    TDBEdit* edtContaContabil;
    LookupButton* sbContaContabil;
    TDBText* txtDescricaoConta;
    TDBMemo* memObservacao;

    // The payment form step, once, then the activity rule.
    void FormShow() override;
    // The bank fields follow the chosen payment form; leaving a deposit
    // or an NPR while changing the record empties them.
    void rgFormaPagamentoClick();
    void rgFormaPagamentoExit(QObject* Sender);

    void sbBancoClick();
    void edtBancoExit(QObject* Sender);
    void sbContaContabilClick();
    void edtContaContabilExit(QObject* Sender);

    void QryCooperadoNewRecord(TQuery& DataSet);
    // The account number typed becomes the account's key; a parent account
    // is refused, a number of no account leaves the member without one.
    void QryCooperadoBeforePost(TQuery& DataSet);

protected:
    void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade) override;

private:
    // The entity list's row when the list is not open: nothing to show.
    TDataSource m_semLista;
};

extern TF_Entidade2_Cooperado* F_Entidade2_Cooperado;

}  // namespace zelva
