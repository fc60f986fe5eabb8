#pragma once

#include <memory>

#include "entities/registry/EntidadeRegras.h"
#include "frame/forms/FormBase.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QToolBar;
class QToolButton;

namespace zelva {

class TDBGrid;
class TF_Entidade2_Detalhe;

// The role forms of an entity other than the customer's, as the entity
// detail opens them: each shows
// the detail's current entity (F_Entidade2_Detalhe) and, on "Grava", writes
// the role's own row with the entity's common data (PegaDadosEntidade) and
// the entity's link to the role, inside the detail's open transaction. The
// detail reloads the entity afterwards and commits. The role's own fields
// (credit, commissions, vehicles...) belong to the full role screens; these
// forms keep only the row and the link.
class TF_Entidade2_Papel : public TForm {
    Q_OBJECT
public:
    TF_Entidade2_Papel(TPapel papel, const char* name, const QString& caption, QWidget* parent = nullptr);

    const TPapel Papel;
    TF_Entidade2_Detalhe& Detalhe;
    QToolBar* ToolBar1;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QLabel* lblEntidade;
    QLabel* lblSituacao;

    // Writes the role row (inserted when the entity has none) and the link,
    // then closes with OK.
    virtual void B_GravaClick();
    void B_SairClick();
    // Whether the entity already has its row of the role.
    [[nodiscard]] bool PossuiPapel();

protected:
    // The role's own row: inserted when missing, brought up to the entity's
    // common data when there.
    virtual void gravaLinhaPapel() = 0;
    // The link of the entity to the role, when it has none yet.
    void gravaRelacionamento();
    // The row and the link, in one short transaction of their own.
    void gravaPapel();
    [[nodiscard]] double idEntidade() const;
};

class TF_Entidade2_Fornecedor : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor(QWidget* parent = nullptr);

protected:
    void gravaLinhaPapel() override;
};

class TF_Entidade2_Transportadora : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Transportadora(QWidget* parent = nullptr);

protected:
    void gravaLinhaPapel() override;
};

// The cattle rancher: Q_Pecuarista holds the rancher row of the current
// entity, in edit when there is one and inserted when not, so that a click
// of B_Grava saves it even on a form that was never shown.
class TF_Entidade2_Pecuarista : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Pecuarista(QWidget* parent = nullptr);

    TQuery Q_Pecuarista;
    TUpdateSQL Upd_Pecuarista;

protected:
    void gravaLinhaPapel() override;
};

class TF_Entidade2_AssessorPecuario : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_AssessorPecuario(QWidget* parent = nullptr);

protected:
    void gravaLinhaPapel() override;
};

// Employees ("PR") and outsourced workers ("TR") share the employee table.
class TF_Entidade2_Funcionario : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario(QWidget* parent = nullptr);

protected:
    TF_Entidade2_Funcionario(TPapel papel, const char* name, const QString& caption, QWidget* parent);
    void gravaLinhaPapel() override;
    [[nodiscard]] QString tipo() const;
};

class TF_Entidade2_Terceiro : public TF_Entidade2_Funcionario {
    Q_OBJECT
public:
    explicit TF_Entidade2_Terceiro(QWidget* parent = nullptr);
};

class TF_Entidade2_Cooperado : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cooperado(QWidget* parent = nullptr);

protected:
    void gravaLinhaPapel() override;
};

// An employee's records per company, by the entity (parameter id_entidade).
class TF_Entidade2_Detalhe_Funcionario_Empresa : public TForm {
    Q_OBJECT
public:
    explicit TF_Entidade2_Detalhe_Funcionario_Empresa(QWidget* parent = nullptr);

    TQuery MainTable;
    TDataSource DS_MainTable;
    TDBGrid* DBGrid1;
    QToolBar* ToolBar1;
    QToolButton* B_Sair;
};

// The form of a role (the customer's own, TF_Entidade2_Cliente, or one of
// the forms above); the employee's goes through the per-company list first.
[[nodiscard]] std::unique_ptr<TForm> CriaFormularioPapel(TPapel papel);

}  // namespace zelva
