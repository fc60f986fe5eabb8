#pragma once

#include <vector>

#include <QString>

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

class TDBGrid;
class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Cheque_Detalhe;

// "Detalhes Recebimento": the work rows of a cheque settlement paid with
// pre-dated cheques. Each cheque saved is committed at once; OK checks that
// the cheques add up to the titles' net total and writes one receipt per
// title linked to every cheque; Cancel removes the cheques saved here.
class TF_Recebimento_Titulo_Cheque : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo& tela, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Cheque() override;

    TF_Recebimento_Titulo& Tela;
    TQuery Q_Cheque_Pre;

    QLineEdit* Edit3;  // account number
    QToolButton* b_conta;
    QLabel* Label12;
    QLabel* Label6;
    QLabel* Label22;
    QLabel* Label16;
    QLabel* Label11;
    TDBGrid* DBGrid1;  // work rows
    QLabel* Label_Total;
    TDBGrid* DBGrid2;  // cheques
    QLabel* lbTotalCheque;
    QToolButton* b_modifica;
    QToolButton* b_exclui;
    QToolButton* SpeedButton1;  // Adiciona
    QToolButton* SpeedButton2;  // Modifica
    QToolButton* SpeedButton3;  // Exclui
    QToolButton* B_OK;

    TF_Recebimento_Titulo_Cheque_Detalhe* F_Detalhe;

    QString operacao;
    QString operacao_cheque = QStringLiteral("N");
    double seq_conta = 0;

    void FormShow() override;
    bool Edit3Exit(bool usuario = true);
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void B_OKClick();
    void B_SairClick() override;
    void Cancelar_Operacao();
    void Valor_Total_Cheque();
    void RegraAdicao();
    [[nodiscard]] std::vector<double> Cheques();
    [[nodiscard]] Currency TotalCheques();

private:
    void reabreCheques();
    void atualizaTotal();
    double m_ultimaSequence = 0;
};

}  // namespace zelva
