#pragma once

#include "frame/forms/GravacaoPropria.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBText;
class TF_Entidade2_Fornecedor;

// The supplier's ledger account for a company and entry-note category
// ("Conta Categoria"), with a dataset of its own for one key: the company
// (none: the current one's chart), the category, the account by its number
// and the accounting history, each with its description. Saving writes
// inside the open transaction and has the supplier form read its list again.
class TF_Entidade2_Fornecedor_Conta_Categoria : public TDetalheGravacaoPropria {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Conta_Categoria(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent = nullptr);

    TF_Entidade2_Fornecedor& Fornecedor;
    TQuery Q_ContaCategoria;
    TUpdateSQL UPD_ContaCategoria;
    TDataSource DS_ContaCategoria;
    TDBEdit* edtEmpresa;
    LookupButton* b_Empresa;
    TDBText* txtEmpresa;
    TDBEdit* edtCategoria;
    LookupButton* b_Categoria;
    TDBText* txtCategoria;
    TDBEdit* edtConta;
    LookupButton* b_Conta;
    TDBText* txtConta;
    TDBEdit* edtHistorico;
    LookupButton* b_Historico;
    TDBText* txtHistorico;

    // The key kept and opened; with Insere a new row for the supplier.
    void PreparaDetalhe(int CFornec, int CSequencial, bool Insere);
    void b_EmpresaClick();
    void b_CategoriaClick();
    void b_ContaClick();
    void b_HistoricoClick();
    void edtEmpresaExit(QObject* Sender);
    void edtCategoriaExit(QObject* Sender);
    void edtContaExit(QObject* Sender);
    void edtHistoricoExit(QObject* Sender);
    void Q_ContaCategoriaAfterInsert(TQuery& DataSet);
    void Q_ContaCategoriaBeforePost(TQuery& DataSet);
    void FormShow() override {}
    void Grava() override;
    void B_NovoClick() override;

protected:
    void fechamento(TCloseAction& Action) override;

private:
    void aplicaEstado();
    // The account's name for its number in the row's company's reach;
    // false when a number is there but no such account.
    [[nodiscard]] bool mostraDescricaoConta();
    void mostraDescricoes();
    // The row's company, or the current one.
    [[nodiscard]] int empresaDaLinha();
    int m_fornecedor = 0;
    QVariant m_categoria;
};

}  // namespace zelva
