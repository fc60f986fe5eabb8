#pragma once

#include <functional>

#include "frame/forms/C_DetailGrid5.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;
class TQuery;

// One receivable account of the customer by order category
// (ZELVA_VEN.CONTA_CATEGORIA), edited in place on the customer form's list:
// the company (none: the current one's chart), the category, the ledger
// account by its number and the accounting history, each with its
// description. The form creates it with itself and frees it with itself.
class TF_Entidade2ClienteContaCategoria : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2ClienteContaCategoria(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* DBEdit4;  // company
    QToolButton* b_pesquisaEmpresa;
    TDBText* dbtEmpresa;
    TDBEdit* DBEdit1;  // category
    QToolButton* SpeedButton1;
    TDBText* dbtCategoria;
    TDBEdit* DBEdit2;  // account number
    QToolButton* SpeedButton2;
    TDBText* dbtConta;
    TDBEdit* DBEdit3;  // history code
    QToolButton* SpeedButton3;
    TDBText* dbtHistorico;

    void FormShow() override;
    // A refusal of the database to write the row is told, and the dialog
    // stays open with what was typed.
    void B_GravaClick() override;
    void B_NovoClick() override;

    void DBEdit4Exit(QObject* Sender);
    void b_pesquisaEmpresaClick();
    void DBEdit1Exit(QObject* Sender);
    void SpeedButton1Click();
    void DBEdit2Exit(QObject* Sender);
    void SpeedButton2Click();
    void DBEdit3Exit(QObject* Sender);
    void SpeedButton3Click();
    // Tells when no account is released for customers (of the company,
    // when not 0); the search goes on.
    void VerificaContasParametrizadas(int empresa);
    // The checks of the customer form's row before it is posted, the focus
    // on this dialog's edits.
    void Q_CategoriaSaidaBeforePost(TQuery& DataSet);

private:
    // The row's company, or the current one.
    [[nodiscard]] int empresaDaLinha() const;
    void gravaTratando(const std::function<void()>& gravacao);
};

}  // namespace zelva
