#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/database/Query.h"

class QAction;
class QLineEdit;

namespace zelva {

class TDataSource;
class DateEdit;
class TDBGrid;
class TDBMaskEdit;
class TDBMemo;

// "Detalhes Instrução": the complement and the note of the instruction
// row being added on the collection instructions screen, the complement
// checked by the instruction's kind before the row is taken. The screen
// gives its list row, its instruction edit and its title grid (a
// multi-title addition copies the typed complement into the row here).
class TF_Instrucao_Titulo_Detalhe : public TFilter {
    Q_OBJECT
public:
    TF_Instrucao_Titulo_Detalhe(TDataSource& instrucao, const QLineEdit& instrucaoTela, const TDBGrid& titulos,
                                QWidget* parent = nullptr);

    TDataSource& DS_Instrucao;
    TDBMaskEdit* DBEdit1;
    DateEdit* AdrockDBDateTimeEdit1;
    TDBMemo* DBMemo1;
    QAction* Ok1;
    QAction* Cancela1;
    TQuery Q_Verifica_Tipo_Complemento;

    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;
    void Ok1Click();
    void Cancela1Click();

private:
    [[nodiscard]] QString tipoComplemento();

    const QLineEdit& m_instrucao;
    const TDBGrid& m_titulos;
};

}  // namespace zelva
