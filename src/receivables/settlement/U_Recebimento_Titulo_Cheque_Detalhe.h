#pragma once

#include <QString>

#include "frame/forms/C_Form.h"
#include "receivables/settlement/BaixaValores.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

class DateEdit;

class TComDataPacket;
class TComLed;
class TComPort;
class TF_Recebimento_Titulo_Cheque;

// "Detalhe Recebimento Cheque": one pre-dated cheque, typed or read from its
// CMC-7 line, from a serial reader ("S") or a reader that types the line
// into the bar-code field ("L"). Saving commits the cheque at once.
class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque& dialogo, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    TF_Recebimento_Titulo_Cheque& Dialogo;

    QLineEdit* DBEdit1;  // bank
    QToolButton* b_banco;
    QLabel* DBText1;     // bank name
    QLineEdit* DBEdit7;  // agency
    QLineEdit* DBEdit2;  // account
    QLineEdit* DBEdit3;  // cheque number
    QLineEdit* DBEdit9;  // value
    QLabel* Label11;     // customer
    QLineEdit* DBEdit5;  // bearer
    QLineEdit* DBEdit12;  // title species
    QToolButton* B_Especie;
    QLabel* DBText15;     // species description
    QLineEdit* DBEdit4;  // bar code
    DateEdit* DBDateEdit1;  // original due date
    DateEdit* DBDateEdit2;  // due date
    QToolButton* B_CodigoBarra;
    QToolButton* B_Porta;
    QToolButton* B_Grava;
    QToolButton* B_Novo;
    TComPort* ComPort;
    TComDataPacket* ComDataPacket1;
    TComLed* ComLed1;

    int utiliza_leitor_cheque = 0;
    bool mostra_valor = false;
    QString Tipo_Leitor;
    double Sequencial = 0;  // the cheque being changed; 0 for a new one

    // A new cheque (pre-filled) or the current one of the dialog's list.
    void Novo();
    void Altera(double sequencial);
    void FormShow() override;
    void ConfiguraLeitor();
    // A packet of the reader, or the bar-code field's text, into the fields.
    void ComDataPacket1Packet(const QString& pacote);
    // False when a new cheque's line is not 30 characters.
    bool DBEdit4Exit();
    void DBEdit1Exit();
    void DBEdit12Exit();
    void B_GravaClick();
    void B_NovoClick();
    // True while a packet may fill the fields (the form is the active window).
    std::function<bool()> Ativa;

private:
    bool grava();
    void preparaNovo();
};

}  // namespace zelva
