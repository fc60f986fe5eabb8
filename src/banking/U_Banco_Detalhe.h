#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QAction;
class QCheckBox;
class QFrame;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zelva {

class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TF_Banco;
class TF_Banco_Detalhe_Extrato_Bancario;
class TF_TipoCodBar;
class TcxGridDBTableView;
class TGridViewColumn;

// The editor of one bank: the list's current row, bound to the list's
// data source, with the bank's payment-file settings, its cheque layout,
// its bar-code types, its statement-text histories and its financial
// products. Dependent rows are kept by companion forms this editor owns;
// before one of them opens, the bank is saved, so that they always refer
// to a stored bank, and put back into edit.
class TF_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Banco_Detalhe(TF_Banco& lista, QWidget* parent = nullptr);
    ~TF_Banco_Detalhe() override;

    TF_Banco& Lista;

    // Header.
    TDBEdit* DBEdit1;  // code
    TDBEdit* DBEdit2;  // name
    TDBEdit* DBEdit3;  // web page
    TDBCheckBox* DBCheckBox1;  // correspondent bank
    QTabWidget* PageControl1;
    QWidget* TabPagamentoEletronico;
    QWidget* TabCheque;
    QWidget* TabTiposCodigoBarra;
    QWidget* TabExtratoBancario;
    QWidget* TabProdutosFinanceiros;

    // "Pagamento Eletrônico".
    TDBEdit* DBEdit9;   // remittance generator
    TDBEdit* DBEdit10;  // return processor
    TDBComboBox* DBComboBox1;  // line layout
    TDBEdit* edtCodigoISPB;
    TDBEdit* DBEdit_VersaoLayout;
    TDBEdit* DBEdit_Densidade;
    TDBEdit* DBEdit_NumeroInicial;

    // "Cheque": a cheque drawn with a button where each item prints.
    QFrame* Panel_Cheque;
    QPushButton* b_valor;
    QPushButton* b_extenso1;
    QPushButton* b_extenso2;
    QPushButton* b_nominal;
    QPushButton* b_cidade;
    QPushButton* b_ano;
    QPushButton* btVencimento;
    TDBEdit* DBEdit_QuantidadeCheques;
    TDBEdit* DBEdit_QuantidadeLinhas;
    TDBEdit* DBEdit_Largura;
    TDBEdit* DBEdit_DigitoImpressora;

    // "Tipos de Códigos de Barra".
    TQuery Q_TipoCodBar;
    TUpdateSQL Upd_TipoCodBar;
    TDataSource DS_TipoCodBar;
    TDBGrid* DBGrid1;
    QToolButton* bt_AdicionaTpCodBar;
    QToolButton* bt_ModificaTpCodBar;
    QToolButton* bt_ExcluirTpCodBar;
    QToolButton* b_copiaTpCodBar;

    // "Extrato Bancário".
    TQuery Q_HistConcBanco;
    TUpdateSQL Upd_HistConcBanco;
    TDataSource DS_HistConcBanco;
    TDBGrid* DBGrid3;
    QToolButton* b_adiciona;
    QToolButton* b_modifica;
    QToolButton* b_exclui;

    // "Produtos Financeiros".
    TQuery Q_ProdutoFinanceiro;
    TUpdateSQL Upd_BancoProdutoFinanceiro;
    TDataSource DS_ProdutoFinanceiro;
    TcxGridDBTableView* cxGridProdutosFinanceirosDBTableView1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton4;

    TF_TipoCodBar* F_TipoCodBar;
    TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario;

    void FormCreate();
    void FormDestroy();
    void FormShow() override;
    void DBEdit1Exit(QObject* Sender);

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void DBGrid3TitleClick(TGridViewColumn& Column);
    void Q_HistConcBancoAfterInsert(TQuery& DataSet);
    void Q_HistConcBancoBeforePost(TQuery& DataSet);

    void SpeedButton2Click();
    void SpeedButton4Click();
    void Q_ProdutoFinanceiroAfterInsert(TQuery& DataSet);
    void Q_ProdutoFinanceiroAfterPost(TQuery& DataSet);
    void Q_ProdutoFinanceiroAfterDelete(TQuery& DataSet);

    void bt_AdicionaTpCodBarClick();
    void bt_ModificaTpCodBarClick();
    void bt_ExcluirTpCodBarClick();
    void b_copiaTpCodBarClick();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(TGridViewColumn& Column);
    void Q_TipoCodBarAfterInsert(TQuery& DataSet);
    void Q_TipoCodBarBeforePost(TQuery& DataSet);
    void Q_TipoCodBarBeforeDelete(TQuery& DataSet);

    void b_valorClick();
    void b_extenso1Click();
    void b_extenso2Click();
    void b_nominalClick();
    void b_cidadeClick();
    void b_anoClick();
    void btVencimentoClick();

    // Whether some account of the bank, or an account that is the
    // correspondent account of another, has a homologated boleto.
    [[nodiscard]] bool TemBoletoHomologado(const QVariant& codigo_banco);
    void HabilitaCamposBanco(bool flag);

private:
    // A bank being inserted or edited is saved first; the bank is then put
    // into edit, so that its dependent rows refer to a stored bank.
    void gravaBancoEEdita();
    void mostraTipoCodBar(bool novo);
    template <class Dialogo>
    void mostraDialogoCheque();
    [[nodiscard]] QVariant codigoBanco() const;

    // Set while a type is deleted with its field rows.
    bool m_excluindoTipoComCampos = false;
};

extern TF_Banco_Detalhe* F_Banco_Detalhe;

}  // namespace zelva
