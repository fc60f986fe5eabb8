#pragma once

#include "frame/forms/C_Form5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;

// The payable titles of one purchase note, read only, with what is open
// and what was settled of each: the titles its due dates (VENCIMENTOS_NOTA)
// link to it, and those that carry its key and no due date links. The
// caller creates it, sets pb_Sequencial_Nota_Entrada, shows it modally and
// releases it.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent = nullptr);

    int pb_Sequencial_Nota_Entrada = 0;

    TQuery Q_VencimentosNotaEntrada;  // :SEQUENCIAL_NOTA_ENTRADA
    TDataSource DS_VencimentosNotaEntrada;
    TDBGrid* DBGrid1;

    void FormShow() override;
    void Q_VencimentosNotaEntradaBeforeOpen(TQuery& DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(TQuery& DataSet);
};

}  // namespace zelva
