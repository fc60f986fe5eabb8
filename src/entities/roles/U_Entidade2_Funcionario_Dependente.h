#pragma once

#include <functional>

class QFrame;

#include "entities/roles/C_Entidade2_Funcionario_Registro.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

namespace zelva {

class DateEdit;
class LookupButton;
class TDBEdit;
class TDBMaskEdit;
class TDBRadioGroup;

// One dependant of an employee or an outsourced worker (ZELVA_RH.DEPENDENTE),
// written at once by "&Grava"; the opener's list is told the saved key.
class TF_Entidade2_Funcionario_Dependente : public TF_Entidade2_Funcionario_Registro {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario_Dependente(QWidget* parent = nullptr);

    TQuery qryFuncDependente;
    TUpdateSQL usqlDependente;
    TDataSource dsDependente;
    QFrame* pnlDados;
    TDBEdit* dbeNacionalidade;
    LookupButton* btnNacionalidade;
    TDBEdit* dbeEstadoCivil;
    LookupButton* btnEstadoCivil;
    TDBEdit* dbeUf;
    LookupButton* btnUf;
    TDBMaskEdit* dbeCpf;
    TDBRadioGroup* rgGrauParentesco;
    DateEdit* dbeFrequenciaEscolar;
    DateEdit* dbeUltimaVacinacao;

    // The edit mask of a dependant's CPF, the configuration's: the dialog's
    // edit and the lists of dependants show it.
    [[nodiscard]] static QString MascaraCpf();

    // The opener's list, brought to the saved dependant.
    std::function<void(int idDependente)> AtualizaLista;

    void PreparaDetalhe(int CFunc, int CSeq, bool Insere);
    void PreparaDetalheAltera(int CFunc, int CDependente, bool Edita, int CSeq);
    void FormShow() override;
    void qryFuncDependenteAfterInsert(TQuery& DataSet);
    void qryFuncDependenteBeforePost(TQuery& DataSet);
    // School attendance and vaccination belong to children alone.
    void RegraParentesco();

protected:
    bool GravaDados() override;
    void novoRegistro() override { PreparaDetalhe(m_funcionario, -1, true); }

private:
    int m_funcionario = 0;
};

}  // namespace zelva
