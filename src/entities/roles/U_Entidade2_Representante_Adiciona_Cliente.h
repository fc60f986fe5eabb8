#pragma once

#include "frame/forms/C_Detail_Form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

// "Adiciona Cliente": which customers the agent is to serve, by sales
// region, delivery sector, another agent, all of them or one customer;
// the code of the option chosen is the only one that can be typed. The
// agent is F_Entidade2_Representante's.
class TF_Entidade2_Representante_Adiciona_Cliente : public TDetail_Form {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Adiciona_Cliente(QWidget* parent = nullptr);

    QFrame* pnlOpcoes;
    QRadioButton* rbRegiao;
    QRadioButton* rbSetor;
    QRadioButton* rbAgente;
    QRadioButton* rbTodos;
    QRadioButton* rbCliente;
    QLineEdit* edtRegiao;
    QLineEdit* edtSetor;
    QLineEdit* edtAgente;
    QLineEdit* edtCliente;
    QToolButton* sbRegiao;
    QToolButton* sbSetor;
    QToolButton* sbAgente;
    QToolButton* sbCliente;
    QLabel* lblRegiao;
    QLabel* lblSetor;
    QLabel* lblAgente;
    QLabel* lblCliente;

    void FormShow() override;
    // Every code cleared and locked; then the chosen option's opened.
    void AtivaCampos();
    // A code's exit: 0 is none; another code is looked up among those the
    // option allows, its name shown, or told and refused.
    void edtRegiaoExit();
    void edtSetorExit();
    void edtAgenteExit();
    void edtClienteExit();
    // "&OK": the chosen customers linked to the agent, the agent's list
    // read again.
    void B_OKClick();

private:
    [[nodiscard]] double codigoAgente() const;
    void verificaCodigo(QLineEdit* edit, QLabel* rotulo, const QString& sql, const QString& mensagem);
};

}  // namespace zelva
