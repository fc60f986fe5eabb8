#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBText;
class TQuery;

// One freight link of the freight note open in the header editor: the
// goods note chosen by its supplier and number, whose key the save
// resolves in the company of the browser's note. The header editor owns
// the links (DS_Frete_Nota) and opens this with AlteraRegistro.
class TF_NotasEntradaFrete : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_NotasEntradaFrete(TDataSource& DS_Frete_Nota, TQuery& Q_Nota_Entrada, QWidget* parent = nullptr);

    TDBEdit* DBEdit1;
    LookupButton* b_fornecedor;
    TDBText* DBText1;
    TDBEdit* DBEdit2;

    void FormShow() override;
    void B_GravaClick() override;
    void b_fornecedorClick();
    void DBEdit1Exit(QObject* Sender);
    // The goods note's key into the link; a number that matches no goods
    // note of that supplier in the company is refused, the link kept in
    // edit.
    void ObtemSequencialNota();

private:
    TDataSource& m_fretes;
    TQuery& m_nota;
};

}  // namespace zelva
