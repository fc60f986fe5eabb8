#pragma once

#include <memory>

#include <QString>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace zelva {

class TContextoDevolucao;
class DateEdit;
class LookupButton;
class TcxDBSpinEdit;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBText;

namespace logistics {

class TF_DevolucaoMercadoriaAssistente;
struct ConsultasPreco;

// "Digitação Pedido": the sales order that bills a return's goods again,
// typed over the goods-return wizard's order row (its Q_Pedido, whose
// checks run as the row is posted). The header's codes each have a look-up
// and a check on leaving them; the customer's credit and the discounts the
// representative may give show beside them; the returned items come in by
// "&Adiciona Itens" and are priced in the grid against the price table's
// floors. Closing removes an order left without items (or, asked, one with
// unpriced items) and writes the loading list of a saved one.
//
// Opened by the wizard on a new order, and by the payable approval's
// return detail, through the goods returns' door, on an existing one with
// every control but the exit off.
class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_DevolucaoDigitacaoPedido(TF_DevolucaoMercadoriaAssistente& assistente, QWidget* parent = nullptr);
    ~TF_DevolucaoDigitacaoPedido() override;

    // Which categories an order may take (0 the representative's, 1 the
    // customer's, 2 and 3 either) and the typing mode ("E" sales teams,
    // "R" sales regions), of the company's sales parameters.
    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido;
    // 1: the customer has collection species of its own.
    int especie_pagamento_cliente = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    // The product line the price functions take; nothing sets it.
    int sequencial_linha = 0;
    // "&Grava" saved the order: it gets a loading list on closing.
    bool efetivado = false;
    bool Historico_Pedido = false;

    TQuery Q_VerificaPermissao;
    TQuery Q_Cliente;
    TQuery Q_Credito_Cliente;
    TQuery Q_Item_Pedido;
    TUpdateSQL UpdQ_Item_Pedido;
    TQuery Q_Peso;
    TQuery Q_PPL_TABELA_PRECO;
    TQuery Q_TipoComissao;
    TQuery Q_Composicao;
    TDataSource DS_Credito_Cliente;
    TDataSource DS_Item_Pedido;
    TDataSource DS_Peso;

    QFrame* Panel_Cabecalho;
    QFrame* Panel_Dados;
    TDBEdit* DBEdit2;
    LookupButton* B_Empresa;
    TDBText* txtNumeroPedido;
    QFrame* Panel_RegiaoVenda;
    TDBEdit* DBEdit7;
    LookupButton* B_Regiao;
    QCheckBox* CheckBox1;
    DateEdit* AdrockDBDateTimeEdit1;
    QFrame* Panel_EquipeVenda;
    TDBEdit* dbEquipeVenda;
    LookupButton* B_EquipeVenda;
    TDBEdit* DBEdit1;
    LookupButton* B_Representante;
    TDBEdit* DBEdit4;
    LookupButton* B_Cliente;
    QFrame* Panel_Secao;
    TDBEdit* DBEdit9;
    LookupButton* B_Secao;
    TDBEdit* DBEdit3;
    LookupButton* B_Categoria;
    TDBEdit* DBEdit5;
    LookupButton* B_TabelaPreco;
    TDBEdit* DBEdit6;
    LookupButton* B_Condicao;
    TDBEdit* DBEdit11;
    LookupButton* B_Especie;
    QGroupBox* Panel_Credito;
    TDBText* txtDebito;
    QTabWidget* PageControl1;
    QWidget* TabProdutos;
    QWidget* TabObservacoes;
    QWidget* TabDescontos;
    TDBGrid* DBGrid1;
    QPushButton* b_adiciona;
    QPushButton* b_Composicao;
    QPushButton* SpeedButton4;
    TDBMemo* DBMemo1;
    TDBMemo* DBMemo2;
    QPlainTextEdit* Memo1;
    TcxDBSpinEdit* edtDescontoPromocional;
    TcxDBSpinEdit* edtDescontoEspecial;
    TcxDBSpinEdit* edtDescontoDuplicata;
    QPushButton* b_devolucao;

    [[nodiscard]] TQuery& Pedido() const;
    // The return being finished (that of the goods-return screen).
    [[nodiscard]] TContextoDevolucao& Contexto() const;
    // Shows the order of the wizard's Q_Pedido with every control off but
    // the exit, to be looked at.
    void ConsultaPedido();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void CheckBox1Click();
    // Esc in the customer goes back to the agent; Enter in the collection
    // species adds the returned items.
    void FormKeyPress(QObject* Sender, QChar& Key) override;

    // The look-ups.
    void B_EmpresaClick();
    void B_RegiaoClick();
    void B_EquipeVendaClick();
    void B_RepresentanteClick();
    void B_ClienteClick();
    void B_SecaoClick();
    void B_CategoriaClick();
    void B_TabelaPrecoClick();
    void B_CondicaoClick();
    void B_EspecieClick();
    // The checks on leaving a field.
    void DBEdit2Exit(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void dbEquipeVendaExit(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit6Exit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void Q_ClienteAfterOpen(TQuery& DataSet);
    // The discounts the representative may give (the page "Descontos").
    void Visualiza_Descontos();
    void b_devolucaoClick();

    // The items.
    void b_adicionaClick();
    void b_ComposicaoClick();
    void SpeedButton4Click();
    void Q_Item_PedidoAfterInsert(TQuery& DataSet);
    void Q_Item_PedidoBeforePost(TQuery& DataSet);
    void Q_Item_PedidoAfterPost(TQuery& DataSet);
    void Q_Item_PedidoAfterDelete(TQuery& DataSet);
    // A key in the "Und" column while the item is being edited.
    void UnidadeTecla(QChar tecla);
    // Leaving the "Unitário" or "Quantidade" column: the total shown.
    void AtualizaTotalItem();
    // UTILIZA_TABELA_PRECO of the configuration is 1.
    [[nodiscard]] static bool ValidaTabelaPreco();

    // The wizard's fields the order checks read (its Q_Pedido's before-post).
    [[nodiscard]] bool TabelaPrecoHabilitada() const;
    [[nodiscard]] int VisualizarPedidos();

private:
    void preparaGrade();
    [[nodiscard]] int empresaDoPedido();
    void abreCredito();
    void abreItens();
    void reabreItensEm(double item);
    void gravaPedido();
    void habilitaTabelaPreco(bool habilita);
    void colore(QWidget* campo, bool habilitado);
    void representanteDoUsuario();
    void defineDataEntrega();
    [[nodiscard]] bool alterado();
    [[nodiscard]] double chavePedido();
    void fechamento(TCloseAction& Action);

    TF_DevolucaoMercadoriaAssistente& m_assistente;
    std::unique_ptr<ConsultasPreco> m_precos;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    bool sair = false;
    bool m_consulta = false;
};

// The order entry showing now; null when none is.
extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;

}  // namespace logistics
}  // namespace zelva
