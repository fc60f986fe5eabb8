#pragma once

#include <map>
#include <memory>

#include <QString>

#include "edoc/server/CancelamentoEdoc.h"
#include "edoc/server/PaineisCancelamento.h"
#include "frame/forms/C_Form5.h"
#include "platform/database/DataSource.h"

class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zelva {

class LookupButton;
class TDBCheckBox;
class TDBEdit;
class TDBMemo;
class TcxGridDBTableView;

namespace edoc {

// "Cancelamento": what a cancellation of fiscal documents needs before
// anything is sent. Always the justification; for the notes of a loading
// list shipped with the bar-code reader also the reason (the sale
// withdrawn or invoiced again), the closed physical reception of the goods
// that came back, the destination order and the transfer of the shipped
// boxes to it. It works on the manager's selection, whose reception,
// destination and transfer columns it edits in memory, and hands its
// answer to the manager. Transfers made here are undone when the dialog is
// left otherwise than by "&OK".
class TF_eDocCancelamento : public TF_Single_Form5, public IDialogoCancelamento {
    Q_OBJECT
public:
    explicit TF_eDocCancelamento(QWidget* parent = nullptr);
    ~TF_eDocCancelamento() override;

    QString vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;

    QToolButton* SpeedButton3;
    QFrame* pnlJustificativa;
    TDBMemo* MemoJustificativaCancelamento;
    QFrame* pnlMotivoCancelamento;
    QRadioButton* rdbDesistenciaVenda;
    QRadioButton* rdbNovoFaturamento;
    QFrame* pnlRecepcaoFisica;
    TDBEdit* edtRecepcaoFisica;
    LookupButton* spBtnPesquisaRecepFisica;
    QFrame* pnlPedidoDestino;
    TDBEdit* edtPedidoDestino;
    LookupButton* spBtnPesquisaPedidoDestino;
    QPushButton* btnTranferenciaExpedicao;
    QFrame* pnlRealizouTransferencia;
    TDBCheckBox* ckbRealizaTransferencia;
    QFrame* pnlDocumentosItensLeitor;
    QGroupBox* grpBoxVariasNotasSelecionadas;
    TcxGridDBTableView* cxGrid2Level1NotasFat;
    TDataSource dtsDocumentosComLeitor;

    // The dialog's face to the manager.
    void ligarGerenciador(IGerenciadorCancelamento& gerenciador) override;
    void limparJustificativa() override;
    void validaReimpressao(const QString& tipo) override { (void)tipo; }
    void setarImprime(int valor) override { imprime = valor; }
    [[nodiscard]] bool variosDocumentosComLeitor() const override { return vVariosDocumentosComLeitor; }

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    // "&OK": the tool bar's first button (the frame's B_Sair) confirms;
    // "&Sair" (SpeedButton3) and Escape leave.
    void SpeedButton3Click();
    void B_SairClick() override;
    void Sair1Click() override;
    void rdbDesistenciaVendaClick();
    void rdbNovoFaturamentoClick();
    void edtRecepcaoFisicaExit(QObject* Sender);
    void edtPedidoDestinoExit(QObject* Sender);
    void spBtnPesquisaRecepFisicaClick();
    void spBtnPesquisaPedidoDestinoClick();
    void btnTranferenciaExpedicaoClick();
    void dtsDocumentosComLeitorDataChange();
    void cxGrid2Level1NotasFatEditKeyDown(int& key);
    void cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick();
    void cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick();
    void cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick();

    [[nodiscard]] bool validaJustificativa(const QString& justificativa);
    [[nodiscard]] bool ValidarRecepcaoFisica();
    [[nodiscard]] bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    [[nodiscard]] bool ValidaPedidoDestino();

    // For the demo's screen: a manager of its own (the notes of a loading
    // list), kept as long as the dialog.
    void guardarGerenciador(std::unique_ptr<IGerenciadorCancelamento> gerenciador);

private:
    void verificarItensLeitor();
    void contarDocumentosComLeitor();
    void configurarPaineis();
    void habilitarCamposMotivo();
    void habilitarTransferencia();
    void lerDadosCancelamento();
    [[nodiscard]] bool desfazerTransferencias();
    [[nodiscard]] bool desfazerTransferenciaPedido(double AOrigem, double ADestino);
    [[nodiscard]] bool verificarTransferenciaConcluida();
    [[nodiscard]] QString sqlPesquisaRecepcaoFisica();
    [[nodiscard]] QString sqlPesquisaPedidoDestino();

    [[nodiscard]] TQuery* selecao() const;
    [[nodiscard]] bool selecaoAberta() const;
    [[nodiscard]] FlagsCancelamento flags() const;
    [[nodiscard]] PaineisCancelamento paineisAtuais() const;
    [[nodiscard]] int valorLinha(const char* campo) const;
    void gravarLinha(const char* campo, const QVariant& valor);
    // Rows of the selection with reader-shipped items: the others are out
    // of the dialog's view.
    [[nodiscard]] bool linhaComLeitor() const;
    [[nodiscard]] double empresaSelecao() const;
    // Boxes of the row's order moved to the destination; true when every
    // box left.
    [[nodiscard]] bool transferir(double destino);
    void sair();

    IGerenciadorCancelamento* m_gerenciador = nullptr;
    std::unique_ptr<IGerenciadorCancelamento> m_proprio;
    // The destination each note's boxes were moved to by the grid, by note.
    std::map<double, int> m_transferidoPara;
};

}  // namespace edoc
}  // namespace zelva
