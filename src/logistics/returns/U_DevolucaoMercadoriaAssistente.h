#pragma once

#include <memory>

#include <QString>

#include "frame/forms/FormBase.h"
#include "logistics/returns/AssistenteDevolucaoNavegacao.h"
#include "platform/database/Query.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace zelva {

class LookupButton;
class TContextoDevolucao;
class TDBEdit;
class TDBRadioGroup;
class TF_DevolucaoMercadoriaAssistente;

namespace logistics {

class PassosDevolucao;

// The goods-return wizard ("Assistente - Devolução Mercadoria"): twelve
// pages that finish the return the host's goods-return screen prepared
// (its return context, TContextoDevolucao). The user gives the reason
// (page 6, or page 5 for instructions alone), registers the return (page
// 0) and, by the kind of return, gives instructions, settles titles, makes
// a receivable or payable title, or a re-invoicing order with the transfer
// of its boxes; the wizard concludes (concluido true) or is cancelled
// (false, the returned items taken off the screen). NavegacaoDevolucao
// decides the pages and their buttons, PassosDevolucao runs the steps.
//
// The receivable-title detail reads titulo_devolucao through the
// receivables' flag object (receivables/U_DevolucaoMercadoriaAssistente.h):
// the wizard holds one as its own and makes it the flag the receivables
// see while it lives. A wizard created and never shown (the payable
// approval's) works without a context.
class TF_DevolucaoMercadoriaAssistente : public TForm {
    Q_OBJECT
    // First, as titulo_devolucao is its flag.
    std::unique_ptr<::zelva::TF_DevolucaoMercadoriaAssistente> m_receber;

public:
    // The context of the goods-return screen showing it (by default the
    // one showing now, F_DevolucaoMercadoria).
    explicit TF_DevolucaoMercadoriaAssistente(QWidget* parent = nullptr, TContextoDevolucao* contexto = nullptr);
    ~TF_DevolucaoMercadoriaAssistente() override;

    // The return code sent with the registration (CodigoTipoDevolucao).
    QString tipo_devolucao;
    // The order chosen on page 10 to take the abatement (type 8); 0 when none.
    double sequencial_pedido_abatimento = 0;
    // The registration of page 0 succeeded.
    bool atualiza_item = false;
    // The new re-invoicing order, and the order-numbering control read when
    // one is made.
    double pedido = 0;
    int v_controla_numeracao_pedido = 0;
    // The payable title made by the payable title step; 0 when none.
    double gerou_titulo = 0;
    // Set by the receivable title step: the title detail works for a
    // return. The flag the receivables read.
    bool& titulo_devolucao;

    TQuery Q_Verifica_Categoria;
    QTabWidget* Notebook1;
    QWidget* Pagina0;
    QWidget* Pagina1;
    QWidget* Pagina2;
    QWidget* Pagina3;
    QWidget* Pagina4;
    QWidget* Pagina5;
    QWidget* Pagina6;
    QWidget* Pagina7;
    QWidget* Pagina8;
    QWidget* Pagina9;
    QWidget* Pagina10;
    QWidget* Pagina11;
    // The pages' own buttons and fields.
    QPushButton* B_GerarPedido;
    QPushButton* B_Instrucao;
    QPushButton* SpeedButton6;
    QPushButton* B_BaixaTitulo;
    QPushButton* b_Pedido;
    QPushButton* SpeedButton4;
    TDBEdit* CurrencyEdit1;
    LookupButton* SpeedButton17;
    QLabel* Label16;
    QPushButton* SpeedButton21;
    QPushButton* SpeedButton20;
    QPushButton* SpeedButton22;
    QPushButton* b_ExpManual;
    QPushButton* SpeedButton33;
    QPushButton* SpeedButton37;
    TDBEdit* CurrencyEdit2;
    LookupButton* SpeedButton38;
    TDBRadioGroup* cxRadioGroup1;
    // The bottom rows: "< &Voltar", the forward button and "Ca&ncelar" of
    // each page, in page order (page 6 has no "< &Voltar").
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton5;
    QPushButton* SpeedButton7;
    QPushButton* SpeedButton9;
    QPushButton* SpeedButton10;
    QPushButton* SpeedButton12;
    QPushButton* SpeedButton15;
    QPushButton* SpeedButton16;
    QPushButton* SpeedButton8;
    QPushButton* SpeedButton11;
    QPushButton* SpeedButton14;
    QPushButton* SpeedButton13;
    QPushButton* SpeedButton18;
    QPushButton* SpeedButton19;
    QPushButton* SpeedButton23;
    QPushButton* SpeedButton24;
    QPushButton* SpeedButton34;
    QPushButton* SpeedButton35;
    QPushButton* SpeedButton39;
    QPushButton* SpeedButton40;
    QPushButton* SpeedButton42;
    QPushButton* SpeedButton43;
    QPushButton* SpeedButton25;
    QPushButton* SpeedButton26;
    QPushButton* SpeedButton27;
    QPushButton* SpeedButton28;
    QPushButton* SpeedButton29;
    QPushButton* SpeedButton30;
    QPushButton* SpeedButton31;
    QPushButton* SpeedButton32;
    QPushButton* SpeedButton36;
    QPushButton* SpeedButton41;
    QPushButton* SpeedButton44;

    // The steps the buttons run; a test gives recording ones.
    PassosDevolucao* Passos;

    [[nodiscard]] TContextoDevolucao& Contexto() const;
    [[nodiscard]] const NavegacaoDevolucao& Navegacao() const { return *m_navegacao; }
    // The reason of page 6 (0 while none is given).
    [[nodiscard]] int CodigoMotivo() const;

    void FormShow() override;
    // The bottom buttons of the page on screen.
    void AvancarClick();
    void VoltarClick();
    void CancelarClick();
    // The pages' own buttons.
    void B_GerarPedidoClick();
    void B_InstrucaoClick();
    void SpeedButton6Click();
    void B_BaixaTituloClick();
    void b_PedidoClick();
    void SpeedButton20Click();
    void SpeedButton22Click();
    void b_ExpManualClick();
    void SpeedButton37Click();
    void CurrencyEdit1Exit(QObject* Sender);
    void SpeedButton17Click();
    void SpeedButton21Click();
    void CurrencyEdit2Exit(QObject* Sender);
    void SpeedButton38Click();

private:
    void aplica(const Entrada& entrada);
    void mostraEstado();
    void cancela(bool pergunta);
    void conclui(bool final);
    [[nodiscard]] double representantePedidoDevolvido() const;

    ::zelva::TF_DevolucaoMercadoriaAssistente* m_receberAnterior;
    TContextoDevolucao* m_contexto;
    std::unique_ptr<NavegacaoDevolucao> m_navegacao;
};

// The wizard created last; Parts of the re-invoicing order reach it here.
extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

}  // namespace logistics
}  // namespace zelva
