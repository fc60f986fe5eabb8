#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/reports/U_Relatorio_Default.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBGrid;
class TDBMaskEdit;
class TDBText;
class TF_CepCadastroDetalhe;

// The installation's own postal codes (ZELVA_FIN.CEP) with their street
// and city, kept through the record dialog, which edits the list's current
// row in place. The code itself may be changed: the update writes the key.
class TF_CepCadastro : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_CepCadastro(QWidget* parent = nullptr);
    ~TF_CepCadastro() override;

    TQuery Q_Cep;
    TUpdateSQL Upd_Cep;
    TDataSource DS_Cep;
    TDBGrid* DBGrid1;
    TF_CepCadastroDetalhe* F_CepCadastroDetalhe = nullptr;

    void FormCreate();
    void FormShow() override;
    void FormDestroy();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void DBGrid1DblClick();
};

// One postal code of the list: the code with its hyphen (typed 01234567,
// kept 01234-567), the street and the city by its key, with the city's
// name beside it.
class TF_CepCadastroDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_CepCadastroDetalhe(TF_CepCadastro& lista, QWidget* parent = nullptr);

    TF_CepCadastro& Lista;
    TDBMaskEdit* DBEdit1;  // CEP
    TDBEdit* DBEdit2;      // street
    TDBEdit* DBEdit3;      // city key
    QToolButton* b_cep;
    TDBText* DBText1;      // city name

    void FormShow() override;
    // The city's name for the key typed; empty when no city has it.
    void DBEdit3Exit(QObject* Sender);
    void b_cepClick();
};

// The printed list of the postal codes: code and city of each row of the
// list, in the list's order.
class TF_Relatorio_Cep : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TF_Relatorio_Cep(TQuery& Q_Cep, QObject* owner = nullptr);

    TQRBand& QRBand2;  // column header
    TQRLabel& QRLabel2;
    TQRLabel& QRLabel3;
    TQRBand& QRBand3;  // detail
    TQRDBText& QRDBText1;
    TQRDBText& QRDBText2;
};

// The edit mask of a postal code: five digits, the hyphen kept, three digits.
inline constexpr const char* kMascaraCep = "00000\\-000;1;_";

}  // namespace zelva
