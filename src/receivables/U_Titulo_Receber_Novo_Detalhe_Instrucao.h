#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QToolButton;

namespace zelva {

class TDataSource;
class DateEdit;
class TDBEdit;
class TDBMaskEdit;
class TDBMemo;
class TDBText;
class TQuery;

// One collection instruction of a receivable title, on the title editor's
// instructions (DSQ_Instrucao_Titulo): its date, the instruction type with
// its description, the complement the type asks for and a note. The editor
// opens it through NovoRegistro, AlteraRegistro and ExcluiRegistro on its
// Q_Instrucao; titulo is the editor's title, whose state dates the
// instruction.
class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Instrucao(TDataSource& instrucoes, TQuery& titulo, QWidget* parent = nullptr);

    TDataSource& DSQ_Instrucao_Titulo;
    TQuery& Titulo;
    DateEdit* AdrockDBDateTimeEdit1;
    TDBEdit* DBEdit1;
    QToolButton* b_instrucao;
    TDBText* DBText3;
    TDBMaskEdit* DBEdit2;
    TDBMemo* DBMemo1;

    void FormShow() override;
    // The instruction type typed: valid, offered on titles and allowed to
    // the user; its complement edit set up by the type's kind.
    void DBEdit1Exit();
    void b_instrucaoClick();
    void B_NovoClick() override;

private:
    [[nodiscard]] TQuery& instrucoes() const;
    void focaSePuder(QWidget* w);
};

}  // namespace zelva
