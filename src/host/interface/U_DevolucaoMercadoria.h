#pragma once

#include <QDialog>
#include <QString>

#include "platform/core/Currency.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelva {

class TDBGrid;
class TDBRadioGroup;

// What the goods-return wizard reads (R) and writes (W) of the host's
// goods-return screen TF_DevolucaoMercadoria ("Devolução de Produtos"), where
// the user picked the returned invoice, the items and the kind of return:
// the return context, filled by the screen before it shows the wizard and
// read back after it closes. The host's screen gives it; a test gives its
// own.
class TContextoDevolucao {
public:
    virtual ~TContextoDevolucao() = default;

    // R: the kind of return, 0 to 8 in the screen's order ("Devolução",
    // "Refaturamento", "Instruções", "Bonificação", "Retorno de
    // Bonificação", "Devolução Rejeitada", "Classificação", "Devolução com
    // Título a Pagar", "Devolução com Abatimento Outra Venda"); its extent,
    // 0 "Parcial" or 1 "Integral"; and the "Quebra de Peso" box.
    int indice_tipo = 0;
    int extensao = 0;
    bool quebra_peso = false;
    // R: the company, the returned order and invoice (pedido_agrupado 1 when
    // the order was billed within a grouped distribution), the customer and
    // the customer's supplier code (the supplier of a payable title), and
    // the value of the return (that of a payable title).
    int codigo_empresa = 0;
    double sequencial_pedido = 0;
    double sequencial_nota_saida = 0;
    double pedido_agrupado = 0;
    double codigo_cliente = 0;
    double codigo_fornecedor_cliente = 0;
    Currency valor_devolucao;
    // W by the registration, R by the later steps and the instruction screen.
    double id_devolucao_pedido = 0;
    // W: true when the wizard concluded, false when it was cancelled.
    bool concluido = false;
    // W: 1 while the wizard shows, 0 after the final conclusion of its last page.
    int assistente_exibido = 0;
    // R: the statement of an order's open receivable titles, parameter
    // SEQUENCIAL_PEDIDO.
    QString sql_titulos_abertos;
    // R: the carrier, vehicle plate and seal of the loading list a
    // re-invoicing order gets.
    double sequencial_transportadora = 0;
    QString placa_veiculo;
    QString numero_lacre;

    // R: the returned items, a row per product with SEQUENCIAL_PRODUTO,
    // DESCONTO (the discount's value), QUANTIDADE (returned), and as the
    // order sold it TIPO_UNIDADE_MEDIDA, QUANTIDADE_CAIXAS, VALOR_UNITARIO,
    // VALOR_UNITARIO_TABELA and the billing unit, quantity and price
    // (UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO,
    // VALOR_UNITARIO_FATURAMENTO).
    [[nodiscard]] virtual TQuery& itens_devolvidos() = 0;
    // A cancellation takes the current returned item off the screen.
    virtual void RemoveItemDevolvido() = 0;
    // R: the company's row of ZELVA_FIN.PARAMETROS (the instruction codes of
    // the kinds of return).
    [[nodiscard]] virtual TQuery& parametros_financeiros() = 0;
};

// The goods-return screen that shows the wizard now; null when none does.
extern TContextoDevolucao* F_DevolucaoMercadoria;

// The host's goods-return screen ("Devolução de Produtos"), as far as the
// library's wizard needs it: the user picks an outgoing invoice of an order,
// leaves the items that come back (their returned quantity and discount
// typed in the grid; "Remove Item" takes one off), the kind of return, its
// extent and the weight-break box, and "&Assistente" shows the goods-return
// wizard, whose outcome the screen then tells.
class TF_DevolucaoMercadoria : public QDialog, public TContextoDevolucao {
    Q_OBJECT
public:
    explicit TF_DevolucaoMercadoria(QWidget* parent = nullptr);
    ~TF_DevolucaoMercadoria() override;

    TQuery Q_Nota;
    TQuery Q_Itens;
    TUpdateSQL UPD_Itens;
    TQuery Q_Parametros;
    TDataSource DS_Itens;
    QComboBox* cbNota;
    TDBGrid* grdItens;
    QComboBox* cbTipo;
    TDBRadioGroup* rgExtensao;
    QCheckBox* chkQuebraPeso;
    QPushButton* btnRemoveItem;
    QPushButton* btnAssistente;
    QLabel* lblResultado;

    // Chooses the invoice (its SEQUENCIAL_NOTA_SAIDA) and lists its items.
    void EscolheNota(double sequencialNotaSaida);
    // Fills the return context from what the screen shows.
    void PreparaContexto();
    void btnAssistenteClick();
    void btnRemoveItemClick();

    [[nodiscard]] TQuery& itens_devolvidos() override { return Q_Itens; }
    void RemoveItemDevolvido() override;
    [[nodiscard]] TQuery& parametros_financeiros() override { return Q_Parametros; }
};

}  // namespace zelva
