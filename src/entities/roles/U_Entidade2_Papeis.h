#pragma once

#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QToolBar;
class QToolButton;

namespace zelva {

class TDBGrid;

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
