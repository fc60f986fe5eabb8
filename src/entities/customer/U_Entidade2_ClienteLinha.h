#pragma once

#include "frame/forms/C_DetailGrid5.h"

class QGroupBox;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBGrid;
class TDBText;
class TF_Entidade2_Cliente;

// One product line the customer buys (ZELVA_VEN.LINHA_CLIENTE), on the
// customer form's line list: the line by its code, the oldest production
// it accepts in days, and the SIF establishments whose goods it refuses for
// that line. The refusals are written as they are typed, apart from the
// dialog's own save: they hang from a stored line row, so adding or
// removing one stores the line row first.
class TF_Entidade2_ClienteLinha : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_ClienteLinha(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* dbCodigoLinha;
    QToolButton* psqLinha;
    TDBText* dbLbDescricao;
    TDBEdit* dbLimiteProducao;
    QGroupBox* grpRestricaoSIF;
    TDBGrid* dbgRestricaoSIF;
    QToolButton* b_addRestricao;
    QToolButton* b_ExcluiRestricao;

    // The SIF list of the line row the dialog opened on.
    void FormShow() override;
    // Leaving the line or the days: the line's description and key from its
    // code; an unknown code is refused with the focus back on it.
    void dbCodigoLinhaExit(QObject* Sender);
    // The lines the customer does not buy yet.
    void psqLinhaClick();
    void b_addRestricaoClick();
    void b_ExcluiRestricaoClick();

private:
    // The line row written as it stands, and back in edit, before a
    // restriction that hangs from it changes.
    void gravaLinhaAntes();
};

}  // namespace zelva
