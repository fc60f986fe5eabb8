#pragma once

#include <QVariant>

#include "entities/roles/C_Entidade2_Papel.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QWidget;

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBText;

// The livestock-advisor role of the entity open in the entity detail: its
// row of ZELVA_PEC.ASSESSOR_PECUARIO with the commission type and how the
// commission is closed, in edit from the showing on (inserted when the
// entity has none). A code of no type is kept, its description left
// empty. While it exists it is F_Entidade2_AssessorPecuario.
class TF_Entidade2_AssessorPecuario : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_AssessorPecuario(QWidget* parent = nullptr);
    ~TF_Entidade2_AssessorPecuario() override;

    TQuery Q_AssessorPecuario;
    TUpdateSQL Upd_AssessorPecuario;
    TDataSource DS_AssessorPecuario;

    QWidget* pnlCabecalho;
    TDBEdit* edtTipoComissao;
    LookupButton* sbTipoComissao;
    TDBText* txtTipoComissao;
    TDBEdit* edtTipoFechamento;
    LookupButton* sbTipoFechamento;
    TDBText* txtTipoFechamento;

    // The text of the last search and the value chosen in it.
    QString SQL;
    QVariant Result;

    // "Tipo Comissão" focused, the record in edit, then the activity rule.
    void FormShow() override;
    void sbTipoComissaoClick();
    void edtTipoComissaoExit(QObject* Sender);
    void sbTipoFechamentoClick();
    void edtTipoFechamentoExit(QObject* Sender);
    void Q_AssessorPecuarioNewRecord(TQuery& DataSet);

protected:
    void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade) override;

private:
    // The search's value into the field, the record in edit, and the
    // field's exit.
    void pesquisa(const QString& sql, const QString& campo, TDBEdit* edit,
                  void (TF_Entidade2_AssessorPecuario::*saida)(QObject*));
};

extern TF_Entidade2_AssessorPecuario* F_Entidade2_AssessorPecuario;

}  // namespace zelva
