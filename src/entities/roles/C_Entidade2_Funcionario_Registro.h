#pragma once

#include "frame/forms/FormBase.h"

class QToolBar;
class QToolButton;

namespace zelva {

class TQuery;
class TDataSource;

// The small dialogs of an employee that keep one row of their own query
// (a dependant, an allowed company, a subordinate): "&Grava" writes the row
// at once and closes with OK, "&Novo" writes it and starts another,
// "&Sair" closes, and closing with the row changed asks "Deseja gravar os
// dados?". "&Grava" is enabled while the row is being changed.
class TF_Entidade2_Funcionario_Registro : public TForm {
    Q_OBJECT
public:
    TF_Entidade2_Funcionario_Registro(const char* name, const QString& caption, QWidget* parent);

    QToolBar* ToolBar1;
    QToolButton* B_Grava;
    QToolButton* B_Novo;
    QToolButton* B_Sair;

    void B_GravaClick();
    void B_NovoClick();
    void FormClose(TCloseAction& Action) override;

protected:
    // The row's query and its data source, once built.
    void defineRegistro(TQuery& registro, TDataSource& fonte);
    // Applies the row and tells the opener; raises with the row back in
    // edit when the database refuses it.
    virtual bool GravaDados() = 0;
    // The next row of the same employee.
    virtual void novoRegistro() = 0;
    [[nodiscard]] bool emEdicao() const;
    // The database's refusal of the row: the text given for its constraint,
    // else the database's own, as a warning; the save stops silently.
    void aplica(const char* constraint, const QString& mensagem);

private:
    TQuery* m_registro = nullptr;
};

}  // namespace zelva
