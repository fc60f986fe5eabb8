#pragma once

#include "frame/forms/C_Detail_Form.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

// "Adiciona Cliente": which customers the agent is to serve, by sales
// region, delivery sector, another agent, all of them or one customer;
// the code of the option chosen is the only one that can be typed.
class TF_Entidade2_Representante_Adiciona_Cliente : public TDetail_Form {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Adiciona_Cliente(QWidget* parent = nullptr);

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
};

}  // namespace zelva
