#pragma once

#include <memory>

#include <QHash>
#include <QString>

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "purchasing/orders/AprovacaoCompraRegras.h"

class QFrame;
class QGroupBox;
class QPushButton;
class QToolButton;

namespace zelva {

class TDBComboBox;
class TDBGrid;
class TDBMemo;
class TDBText;
class TF_Aprovar_Compra_Detalhe_Novo_Item;
class TGridViewColumn;

// The approver's screen: the purchase orders waiting for approval within
// the approver's value limit, or those a purchase note delivered, with
// the chosen order's totals, items, stock and purchase requests. The
// approver signs or rejects the whole order or single items, after typing
// the password again; the stored procedures do the signing, the screen only
// chooses what to list and which procedure to call. Approvals change the
// list on the screen alone: a fully approved order leaves it, a partly
// approved one shows its new signer.
class TF_Aprovar_Compra_Detalhes_Novo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Aprovar_Compra_Detalhes_Novo(QWidget* parent = nullptr);
    ~TF_Aprovar_Compra_Detalhes_Novo() override;

    TQuery Q_Ordem_Compra;
    // Only its text is used: the list's with the company's lower bound.
    TQuery Q_Ordem_Compra_Minimo;
    TDataSource DS_Ordem_Compra;
    TQuery Q_Item_Compra;
    TUpdateSQL UPD_Item_Compra;
    TDataSource DS_Item_Compra;
    TQuery Q_Solicitacao;
    TDataSource DS_Solicitacao;
    TQuery Q_Consulta_Fornecedor;
    TQuery Q_Empresa;
    TQuery Q_Parametros;
    TQuery Q_Aprovado;
    TQuery P_Aprova_Ordem;
    TQuery P_Aprova_Item;
    // The colours of the listed orders, read once per list: the orders'
    // decisions with their items', and the signers' passes, each text kept
    // prepared from list to list.
    TQuery Q_Cores;
    TQuery Q_CoresPassagens;

    QToolButton* b_fornecedor;
    QToolButton* b_legenda;
    QToolButton* SpeedButton1;
    QToolButton* b_forma_pagamento;
    TDBComboBox* combo_empresas;
    QFrame* PanelOrdens;
    TDBGrid* DBGrid1;
    QGroupBox* GroupOrdem;
    TDBText* DBText1;
    TDBText* DBText2;
    TDBText* DBText5;
    TDBText* DBText6;
    TDBText* DBText7;
    TDBText* DBText8;
    TDBText* DBText9;
    TDBText* DBText10;
    TDBText* DBText11;
    TDBText* DBText12;
    TDBText* DBText4;
    QPushButton* B_AP_ORDEM;
    QPushButton* B_NA_ORDEM;
    QGroupBox* GroupItens;
    TDBGrid* DBGrid2;
    QPushButton* B_COTACAO;
    QPushButton* b1;
    QPushButton* b_NaoAprovarItens;
    QPushButton* b_AlteraQtde;
    QGroupBox* GroupSolicitacao;
    TDBGrid* DBGrid3;
    TDBMemo* DBMemo1;

    // Note mode: the caller gave the list (the orders a note delivered),
    // which is shown and never signed from here.
    bool aprovacao_titulo = false;
    // 1 only while the list is reloaded after an item approval.
    int aprova_item = 0;
    std::unique_ptr<TF_Aprovar_Compra_Detalhe_Novo_Item> F_Item;

    void FormShow() override;
    void B_AP_ORDEMClick();
    void B_NA_ORDEMClick();
    void b1Click();
    void b_NaoAprovarItensClick();
    void b_AlteraQtdeClick();
    void B_COTACAOClick();
    void b_fornecedorClick();
    void b_legendaClick();
    void SpeedButton1Click();
    void b_forma_pagamentoClick();
    void combo_empresasCloseUp();
    void DBGrid1TitleClick(TGridViewColumn& Column);
    void DBGrid2TitleClick(TGridViewColumn& Column);
    void DBGrid3TitleClick(TGridViewColumn& Column);
    void Q_Ordem_CompraAfterOpen(TQuery& DataSet);
    void Q_Ordem_CompraAfterScroll(TQuery& DataSet);
    void Q_Item_CompraAfterOpen(TQuery& DataSet);
    void Q_Item_CompraAfterScroll(TQuery& DataSet);
    void Q_Item_CompraBeforePost(TQuery& DataSet);

    // The company the box shows (0 every one).
    [[nodiscard]] int EmpresaEscolhida() const;
    void EscolheEmpresa(int empresa);
    // The colour the order grid gives the order, as last read.
    [[nodiscard]] compras::CorOrdem CorDaOrdemListada(int ano, qint64 numero) const;
    // Reads the colours of the listed orders again.
    void LeCores();
    // Opens the list for the company (the creation's, the box's or the
    // session's): with the company's lower bound when it uses one.
    void CarregaOrdens(int empresa);

private:
    // The password typed again; the user confirmed, or empty after the
    // refusal was told.
    [[nodiscard]] QString confirmaSenha();
    void aprovaOrdem(int flag, const QString& usuario);
    void aprovaItem(int flag);
    void reabreItens();
    // The four buttons that follow the list having a row; signing stays
    // off in note mode.
    void habilitaBotoesOrdem(bool habilitar);
    void mostraBotoesItem();
    void enchEmpresas();

    QString m_sqlOrdens;
    std::vector<int> m_empresas;  // the box's companies, by index
    QHash<qint64, compras::CorOrdem> m_cores;
};

}  // namespace zelva
