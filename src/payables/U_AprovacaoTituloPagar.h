#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QTimer>
#include <QVariant>

#include "frame/forms/C_Form.h"
#include "payables/AprovacaoRegras.h"
#include "platform/core/DateTime.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

class DateEdit;
class TDBMemo;
class TDBText;
class TF_Titulo_Pagar;
class TcxGridDBTableView;

// The financial approval screen: one list of the payable titles, bank
// movements, collection instructions and title occurrences that wait for
// the user, in four tabs by approval state, on which he endorses, approves,
// rejects or redirects the marked rows after giving his password again.
// Every state change goes through ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO, one
// committed block per row.
class TF_AprovacaoTituloPagar : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagar(QWidget* parent = nullptr);
    ~TF_AprovacaoTituloPagar() override;

    TQuery Q_Empresa;
    TQuery Q_Permissao;
    TQuery Q_Parametros;
    TQuery Q_Titulo;
    TQuery Q_Backup;
    TQuery Q_Visto;
    TQuery Q_Aprovacao;
    TQuery Q_NaoAprovados;
    TQuery Q_Aprovar;
    TQuery Q_Custo_Titulo_Pagar;
    TQuery Q_Ordem_Compra;  // the purchase orders of the row's note
    TDataSource DS_Titulo;
    TDataSource DS_Custo_Titulo_Pagar;

    QComboBox* DBLookupComboBox1;
    QRadioButton* AdrockRadioButton1;  // Pendentes
    QRadioButton* AdrockRadioButton2;  // Vistados
    QRadioButton* AdrockRadioButton3;  // Aprovados
    QRadioButton* AdrockRadioButton4;  // Não Aprovados
    QLabel* Label_Em;
    DateEdit* AdrockDateTimeEdit2;  // period start
    DateEdit* AdrockDateTimeEdit1;  // period end
    QLineEdit* ndtFornecedor;
    QLabel* lblFornecedor;
    QToolButton* B_Fornecedor;
    QToolButton* b_vistar;
    QToolButton* b_Aprovar;
    QToolButton* SpeedButton3;  // Não Aprovar
    QToolButton* b_redirecionar;
    QToolButton* b_seleciona;
    QToolButton* SpeedButton1;  // the reload, invisible
    QToolButton* btnDetalhes;
    QToolButton* SpeedButton2;  // approval dates
    QToolButton* SpeedButton4;  // cancellation history
    QToolButton* b_Nota;
    QToolButton* b_OrdemCompra;
    QMenu* PopupMenu1;
    QAction* Vistar1;
    QAction* Aprovar1;
    QAction* NoAprovar1;
    QAction* Redirecionar1;
    QAction* SelecionaTodos1;
    QAction* Ttulo1;
    QAction* MovimentoBancrio1;
    QAction* Alteraes1;
    QAction* HistricoCancelamento1;
    QAction* NotaFiscal1;
    QAction* OrdemCompra1;
    QAction* Detalhes1;
    QAction* TituloReceber1;
    TcxGridDBTableView* cxGridDBTableView1;
    TcxGridDBTableView* cxGrid2DBTableView1;
    QLabel* Label3;
    TDBText* DBText3;
    TDBMemo* DBMemo1;
    QLabel* lblTotalSelecionados;
    // What the last action did with the marked rows.
    QLabel* lblResultado;
    QTimer Timer1;

    // Whom a redirection goes to: the look-up of the receivers' statement
    // (TF_PesquisaGlobal5), replaceable so that a test can answer it.
    std::function<QVariant(const QString& sql)> EscolheReceptor;

    void FormShow() override;
    void TestaAdrockRadio();
    void AdrockRadioButton1Click();
    void AdrockRadioButton2Click();
    void AdrockRadioButton3Click();
    void AdrockRadioButton4Click();
    void AdrockDateTimeEdit2Exit();
    void AdrockDateTimeEdit1Exit();
    void DBLookupComboBox1CloseUp();
    void ndtFornecedorExit();
    void B_FornecedorClick();
    void SpeedButton1Click();
    void Timer1Timer();
    void b_vistarClick();
    void b_AprovarClick();
    void SpeedButton3Click();
    void b_redirecionarClick();
    void b_selecionaClick();
    void cxGridDBTableView1FocusedRecordChanged();
    // The doors: the item's own screens, read-only.
    void btnDetalhesClick();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void b_NotaClick();
    void b_OrdemCompraClick();
    void ChamaTelaTituloReceber();

    void AprovarTitulo(double chave);
    void AprovarMovimento(double chave);
    void AprovarInstrucao(double chave);
    void AprovarOcorrencia(double chave);

    // The marked rows (row numbers from 1), in the order they were marked.
    [[nodiscard]] QList<int> LinhasMarcadas() const;
    [[nodiscard]] ListaAprovacao ListaAtual() const;

protected:
    // F3 in the supplier edit runs its look-up button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a door opens is shown modally with the timer paused; the timer
    // restarts when it closes, also after an error.
    void abrePorta(const std::function<void()>& porta);
    // Asks the password again; false when the user did not confirm.
    bool reautentica();
    // The common road of the three actions: password, selection, one block
    // per row the user may act on, a message for the rows skipped, reload.
    // The timer is paused while it runs and always restarts.
    void executaAcao(AcaoAprovacao acao, const QString& semSelecao);
    void executaBloco(const QString& chamada, double chave);
    [[nodiscard]] LinhaAprovacao linha(int recNo) const;
    [[nodiscard]] UsuarioAprovacao usuario() const;
    [[nodiscard]] QVariant valor(int recNo, const QString& campo) const;
    void atualizaSelecionados();
    void abreLista();
    // The period of "Aprovados"; an empty edit is asked for.
    [[nodiscard]] TDateTime periodoInicial() const;
    [[nodiscard]] TDateTime periodoFinal() const;

    TF_Titulo_Pagar* m_titulos = nullptr;
    bool vAbrindoQuery = false;
};

extern TF_AprovacaoTituloPagar* F_AprovacaoTituloPagar;

}  // namespace zelva
