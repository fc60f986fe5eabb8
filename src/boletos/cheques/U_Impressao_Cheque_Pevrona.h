#pragma once

#include <vector>

#include <QDate>
#include <QString>

#include "frame/forms/C_Form.h"
#include "platform/core/Currency.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/dotmatrix/RDprint.h"
#include "platform/validators/Extenso.h"

class QLabel;
class QLineEdit;

namespace zelva {

class TDBGrid;
class TF_Impressao_Cheque_Modifica_Pevrona;

// A cheque of the print batch: a pending row of the form's work list.
struct ChequeLote {
    int movimento = 0;
    QString documento;
    QString nominal;
    Currency valor;
    TDateTime data = 0;
};

// The cheque printing form ("Impressão dos Cheques"): the user picks bank,
// agency and account, gathers the account's cheques waiting for a number
// in a work list, fixes a payee, and prints a numbered batch of faces, the
// backs, carbon-copy sheets, receipts and the list of issued cheques.
//
// The work list is ZELVA_FIN.WORK_CHEQUE under the form's own key
// (ID_FORMULARIO): the form fills it as it is made, with every cheque
// movement whose DOCUMENTO is "-", and removes its rows when it is freed,
// so two forms never see each other's rows.
class TF_Impressao_Cheque_Pevrona : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Pevrona(QWidget* parent = nullptr);
    ~TF_Impressao_Cheque_Pevrona() override;

    TQuery Q_Banco;
    TQuery Q_Work;  // the account's pending rows, by DOCUMENTO
    TUpdateSQL Upd_Work;
    TDataSource DS_Work;

    QLineEdit* E_Banco;
    QLineEdit* E_NomeBanco;  // read-only
    QLineEdit* E_Agencia;
    QLabel* L_NomeAgencia;
    QLineEdit* E_Conta;
    QLabel* L_NomeConta;
    QToolButton* B_PesquisaBanco;
    QToolButton* B_PesquisaAgencia;
    QToolButton* B_PesquisaConta;
    QToolButton* B_Executa;
    QLineEdit* E_Inicial;
    QLineEdit* E_Final;
    TDBGrid* DBGrid1;
    QLineEdit* E_Total;  // "Valor Total", read-only

    QToolButton* B_Adiciona;
    QToolButton* B_Modifica;
    QToolButton* B_Exclui;
    QToolButton* B_Cheque;
    QToolButton* B_Verso;
    QToolButton* B_Copia;
    QToolButton* B_Relacao;
    QToolButton* B_Recibo;
    QToolButton* B_SelecionaTodos;

    TRDprint RDprint;
    TExtenso Extenso;
    TF_Impressao_Cheque_Modifica_Pevrona* F_Modifica;

    // The form's key in the work table.
    int IdFormulario = 0;
    int seq_conta = 0;
    int sequencialAgencia = 0;
    // The movement keys of the last numbered batch (or listed batch).
    QString clausula_in_movimento;

    // The steps run when the user leaves the fields.
    void BancoExit();
    void AgenciaExit();
    void ContaExit();
    void B_PesquisaBancoClick();
    void B_PesquisaAgenciaClick();
    void B_PesquisaContaClick();
    // "Executa a consulta": the account's list.
    void B_ExecutaClick();
    void B_AdicionaClick();
    void B_ModificaClick();
    void B_ExcluiClick();
    // The print batch: faces, numbers, then backs, copies and the list.
    void B_ChequeClick();
    void B_VersoClick();
    void B_CopiaClick();
    void B_RelacaoClick();
    void B_ReciboClick();
    void B_SelecionaTodosClick();

    // The batch: the account's pending rows in the order DOCUMENTO, NOMINAL,
    // movement key, the first Final − Inicial + 1 of them.
    [[nodiscard]] std::vector<ChequeLote> LoteCheques();
    // Prints the faces of the cheques, numbered from Inicial, and records
    // each number and payee on its movement, in one transaction committed
    // once the job reached its destination. Gives the cheques printed, with
    // their numbers; none when the set-up was cancelled or nothing fits.
    std::vector<ChequeLote> Imprime_Cheque(const std::vector<ChequeLote>& lote);
    // The backs of every pending row of the account.
    void Impressao_Verso();
    // The carbon-copy sheets of every pending row of the account, from the
    // copy number asked, sent to the printer's queue as "Cheque.txt".
    void ImprimeCopias();
    // The copy sheets as they are sent, the first copy numbered as given.
    [[nodiscard]] QByteArray ArquivoCopias(int primeiraCopia);
    // The issued-cheque list of the movements given.
    void MostraRelacao(const std::vector<int>& movimentos);

    // Reopens the list, then the actions and the total.
    void AtualizaLista();
    [[nodiscard]] Currency ValorTotal();
    // The movement keys of the grid's selected rows.
    [[nodiscard]] std::vector<int> MovimentosSelecionados() const;

    [[nodiscard]] double Inicial() const;
    [[nodiscard]] double Final() const;
    void SetInicial(double valor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaListaDeTrabalho();
    void removeListaDeTrabalho();
    void atualizaAcoes();
    void mostraBanco(const QString& nome);
    [[nodiscard]] std::vector<ChequeLote> linhasPendentes();
    [[nodiscard]] QString cidadeEmpresa();
    [[nodiscard]] bool imprimeValorPorExtenso();
    void numeraLote(const std::vector<ChequeLote>& impressos);
    void tiraDaLista(const std::vector<ChequeLote>& lote);
};

// Opens the form through the host's launcher.
void MostraImpressaoChequePevrona(bool modal);

}  // namespace zelva
