#pragma once

#include "frame/forms/C_Print_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelva {

class DateEdit;
class LookupButton;
class TDBGrid;

// The purchase requests of a period, material, request range and company,
// some or all of which are chosen for the consumption history report.
class TF_Historico_Consumo_Compras : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Historico_Consumo_Compras(QWidget* parent = nullptr);

    TQuery Q_Solicitacao;
    TDataSource DS_Solicitacao;
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QLineEdit* Edit1;
    LookupButton* b_material;
    QLabel* Label4;
    QLineEdit* Edit_Ano_Sol_Inicial;
    QLineEdit* Edit_Numero_Sol_Inicial;
    QLineEdit* Edit_Ano_Sol_Final;
    QLineEdit* Edit_Numero_Sol_Final;
    QLineEdit* Edit2;
    LookupButton* b_Empresa;
    QLabel* Label8;
    QPushButton* SpeedButton2;
    QPushButton* Button1;
    TDBGrid* DBGrid1;

    void SpeedButton2Click();
    void Button1Click();
    void b_materialClick();
    void b_EmpresaClick();
    void Edit1Exit();
    void Edit2Exit();
    void B_VisualizaClick(QObject* Sender) override { Imprime_Relatorio(Sender); }
    void B_ImprimeClick(QObject* Sender) override { Imprime_Relatorio(Sender); }
    // Previews ("Visualiza") or prints ("Imprime") the report of the
    // chosen requests.
    void Imprime_Relatorio(QObject* Sender);
    // The chosen requests' keys, in the list's order.
    [[nodiscard]] std::vector<qint64> SolicitacoesEscolhidas() const;
};

}  // namespace zelva
