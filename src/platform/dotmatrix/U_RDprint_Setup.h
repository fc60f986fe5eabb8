#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelva {

class TRDprint;

// The set-up of a dot-matrix job: where it goes (the printer's queue, a text
// file, the preview) and the file's name. OK answers confirmed; the
// component takes the choice through Aplica.
class TF_RDprint_Setup : public QDialog {
    Q_OBJECT
public:
    explicit TF_RDprint_Setup(TRDprint& rdprint, QWidget* parent = nullptr);

    QRadioButton* rbImpressora;
    QRadioButton* rbArquivo;
    QRadioButton* rbVisualizacao;
    QLabel* L_Fila;
    QLineEdit* edArquivo;
    QPushButton* B_OK;
    QPushButton* B_Cancela;

    void B_OKClick();
    void DestinoClick();
    // The chosen destination and file into the component.
    void Aplica();

private:
    TRDprint* m_rdprint;
};

}  // namespace zelva
