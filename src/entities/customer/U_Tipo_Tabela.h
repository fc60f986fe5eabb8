#pragma once

#include "frame/forms/C_EntryGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class TDBGrid;

// The registry of price-table types (ZELVA_VEN.TIPO_TABELA): each type with
// its approval-authority type and its flags shown "Sim"/"Não". The record
// dialog (U_Tipo_Tabela_Detalhe) is made for each use and edits the list's
// current row in place.
class TF_Tipo_Tabela : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Tipo_Tabela(QWidget* parent = nullptr);
    ~TF_Tipo_Tabela() override;

    TQuery Q_Tipo_Tabela;
    TUpdateSQL Upd_Tipo_Tabela;
    TDataSource DS_Tipo_Tabela;
    TDBGrid* DBGrid1;

    void FormCreate();
    void FormDestroy();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void DBGrid1DblClick();
    // The first flags of a new type.
    void Q_Tipo_TabelaAfterInsert(TQuery& DataSet);
    // The display columns follow the flags.
    void Q_Tipo_TabelaBeforePost(TQuery& DataSet);

private:
    enum class Operacao { Novo, Altera, Exclui };
    // Makes the record dialog, runs the operation on the list, releases it.
    void abreDetalhe(Operacao operacao);
};

// Opened by the customer form's "Cadastrar Tipo de Tabela"; null otherwise.
extern TF_Tipo_Tabela* F_Tipo_Tabela;

// Creates the list into F_Tipo_Tabela, shows it modally and releases it.
void AbreTipoTabela();

}  // namespace zelva
