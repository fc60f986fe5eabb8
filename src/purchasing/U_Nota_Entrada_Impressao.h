#pragma once

#include <QString>

#include "frame/forms/C_Filter.h"

class QLabel;

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBText;
class TF_NotasEntrada;

// Before a note prints on the dot-matrix printer: its customer, its rural
// property and its carrier completed and saved. Which of them the note
// needs follows the configuration's billing method.
class TF_Nota_Entrada_Impressao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Impressao(TF_NotasEntrada& notas, QWidget* parent = nullptr);

    TF_NotasEntrada& Notas;

    QLabel* Label1;
    TDBEdit* DBEdit1;
    LookupButton* b_Cliente;
    TDBText* DBText1;
    QLabel* Label2;
    TDBEdit* Edit_Propriedade;
    LookupButton* b_propriedade;
    QLabel* Lb_Propriedade;
    QLabel* Label3;
    TDBEdit* DBEdit2;
    LookupButton* b_transportadora;
    QLabel* Lb_Transportadora;

    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;
    void b_ClienteClick();
    void DBEdit1Exit(QObject* Sender);
    void b_propriedadeClick();
    void Edit_PropriedadeExit(QObject* Sender);
    void b_transportadoraClick();
    void DBEdit2Exit(QObject* Sender);

private:
    // The configuration's billing method, read at show.
    QString m_metodo;
};

}  // namespace zelva
