#pragma once

#include "frame/forms/C_Consult_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QAction;
class QTabWidget;
class QWidget;

namespace zelva {

class TDBText;
class TF_AprovacaoTituloPagar;
class TcxGridDBTableView;

// "Detalhes da Devolução": the goods return behind a collection instruction
// of a receivable title: the title's order, outgoing notes and agent, the
// title's instructions, the order's returned items with the commission taken
// back on each, and the agent's current account on the order. The approval
// screen opens it on its focused row; the goods return's order entry sets
// titulo_historico and gives the title and the order itself.
class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarDetalhe(QWidget* parent = nullptr);

    bool titulo_historico = false;
    // The caller's receivable title and order, read while titulo_historico
    // is set.
    double sequencial_titulo_receber = 0;
    double sequencial_pedido = 0;

    TQuery Q_Detalhes;       // :sequencial_titulo_receber
    TQuery Q_Instrucao;      // :SEQUENCIAL_TITULO_RECEBER
    TQuery Q_Comissao;       // :sequencial_pedido
    TQuery Q_ContaCorrente;  // :sequencial_pedido
    TDataSource DS_Detalhes;
    TDataSource DS_ContaCorrente;

    TDBText* DBTextPedido;
    TDBText* DBTextNotaSaida;
    TDBText* DBTextTitulo;
    TDBText* DBTextAgente;
    QTabWidget* PageControl1;
    QWidget* TabInstrucoes;
    QWidget* TabItensDevolvidos;
    QWidget* TabContaCorrente;
    TcxGridDBTableView* cxGridInstrucao;
    TcxGridDBTableView* cxGridComissao;
    TcxGridDBTableView* cxGridContaCorrente;
    TDBText* DBTextValorPedido;
    TDBText* DBTextValorComissao;
    TDBText* DBTextExtornoComissao;
    QAction* TtuloReceber1;

    void FormShow() override;
    // "&Título Receber": the receivable title, read-only.
    void b_detalheClick();
    // "&Pedido": the order in the goods return's order entry.
    void b_imprimeClick();

private:
    // The approval screen the dialog was opened from, if any.
    [[nodiscard]] TF_AprovacaoTituloPagar* aprovacao() const;
};

}  // namespace zelva
