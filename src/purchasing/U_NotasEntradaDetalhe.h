#pragma once

#include <QVariant>

#include <memory>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QFrame;
class QPushButton;
class QTabWidget;

namespace zelva {

class DateEdit;
class LookupButton;
class TDBEdit;
class TDBLookupComboBox;
class TDBMaskEdit;
class TF_NotasEntrada;
class TF_NotasEntradaDetalheItem;
class TDBGrid;

// The note header editor as the note browser and the header checks reach
// it: the note's company, number, series, species, document model, access
// key, dates, category, transport mode, commitment and cost object on its
// page "Dados", over the browser's header (DS_Nota_Entrada), with the rules
// the checks call (the category's emission check, the ledger account of
// the commitment) and the write-off of the note's divergences; on its page
// "Itens" the note's items, which its item editor adds and changes and
// whose post runs the item checks. The full editor, with the taxes, costs
// and due dates of the note, takes its place under the same name.
class TF_NotasEntradaDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalhe(TF_NotasEntrada& notas, QWidget* parent = nullptr);
    ~TF_NotasEntradaDetalhe() override;

    TF_NotasEntrada& Notas;

    TQuery Q_ContaContabil;
    TQuery Q_Categorias;
    TDataSource DS_Categorias;
    TQuery Q_ModalidadeTransporte;
    TDataSource DS_ModalidadeTransporte;

    QFrame* Panel1;
    TDBEdit* DBEdit5;
    LookupButton* b_empresa;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    TDBMaskEdit* DBEdit4;
    TDBEdit* DBEdit44;
    TDBEdit* DBEdit3;
    TDBEdit* DBEdtModeloDocumento;
    TDBMaskEdit* DBEdit_ChaveAcessoNFe;
    DateEdit* DBDateEdit1;
    DateEdit* DBDateEdit2;
    TDBLookupComboBox* DBLookupComboBox1;
    TDBLookupComboBox* DBLookupComboBox2;
    TDBEdit* DBEdit_Empenho;
    TDBEdit* DBEdit_ObjetoCusto;
    QPushButton* b_baixar;
    QWidget* TabItens;
    TDBGrid* Grid_Itens;
    QPushButton* b_add_item;
    QPushButton* b_modifica_item;
    QPushButton* b_exclui_item;

    // The note's items (every column of the item view for the note), the
    // item editor's main dataset.
    TQuery Q_Item_Entrada;
    TUpdateSQL Upd_Item_Entrada;
    TDataSource DS_Item_Entrada;
    // Created with the header editor, for every item it opens.
    std::unique_ptr<TF_NotasEntradaDetalheItem> ItemEditor;

    // What the item editor reads of the note: an ICMS transfer note, a
    // special tax regime of the supplier, a category that records the
    // return of storage remittances (1 each).
    double vnotaTransferenciaICMS = 0;
    double V_PossuiRegimeEspecial = 0;
    double vRealizaApontamentoRetornoNotaRemessa = 0;
    // The item changed, and its post went through.
    bool v_AlterouQuery = false;
    bool v_ConfirmaAlteracao = false;
    // The goods value the items' changes added to the note.
    double dif_mercadoria = 0;
    // The material of an item being changed is not typed again.
    bool CodigoMaterialSomenteLeitura = false;

    // 1: the unified chart of accounts, in which the commitment is a ledger
    // account; read from the configuration at each show.
    int plano_contas_unificado = 0;

    // The note's category checks its emission date against its purchase
    // orders.
    [[nodiscard]] bool validar_emissao_compra() const;
    // The ledger account of the commitment in the note's company
    // (Q_ContaContabil): an account that takes a cost centre and one cost
    // object gives the note that object, locked; one that takes cost
    // centres leaves it free; one that takes none clears it and locks it.
    void verifica_conta_contabil(const QVariant& codigo_empenho);

    void FormShow() override;
    void b_empresaClick();
    void DBEdtModeloDocumentoExit(QObject* Sender);
    // The divergences' write-off: the justification asked, then the user,
    // the server's date and the text into the note.
    void b_baixarClick();
    // The key's edit is enabled for the models of electronic documents, as
    // the current note's model is.
    void HabilitaChaveAcesso();

    // The items of the header's note, and what the item editor reads of it.
    void AbreItens();
    void Q_Item_EntradaAfterInsert(TQuery& DataSet);
    void Q_Item_EntradaBeforePost(TQuery& DataSet);
    void Q_Item_EntradaAfterPost(TQuery& DataSet);
    void Q_Item_EntradaAfterScroll(TQuery& DataSet);
    void Q_Item_EntradaAfterOpen(TQuery& DataSet);
    void b_add_itemClick();
    void b_modifica_itemClick();
    void b_exclui_itemClick();
};

extern TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe;

}  // namespace zelva
