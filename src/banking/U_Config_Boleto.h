#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBRadioGroup;
class TF_TipoCodBar;

// Whether the name is a column of ZELVA_FIN.TITULO_PAGAR_MODALIDADE, as the
// database's catalogue lists them. The name must be one plain name and is
// bound, never pasted into the statement; a failing look-up counts as no.
[[nodiscard]] bool EhCampoDaModalidade(const QString& nome);

// One field row of a bar-code type: the modality column it fills and the
// slice of the bar code or digitable line that fills it. It edits the type
// editor's current field row.
class TF_Config_Boleto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Config_Boleto(TF_TipoCodBar& tipo, QWidget* parent = nullptr);

    TF_TipoCodBar& Tipo;
    TDBEdit* DBEdit1;  // order
    TDBEdit* DBEdit2;  // column name
    QToolButton* B_Campo;
    TDBEdit* DBEdit3;  // description
    TDBEdit* DBEdit4;  // first position
    TDBEdit* DBEdit5;  // length
    TDBRadioGroup* DBRadioGroup1;  // bar code or digitable line

    void FormShow() override;
    void DBEdit2Exit(QObject* Sender);
    void B_CampoClick();
};

}  // namespace zelva
