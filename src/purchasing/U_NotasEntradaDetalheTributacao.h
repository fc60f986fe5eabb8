#pragma once

#include "frame/forms/C_DetailGrid5.h"

class QFrame;

namespace zelva {

class AmountEdit;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TQuery;

// One summary tax of a purchase note (ICMS, IPI, PIS, COFINS, ISS): the
// current row of the header editor's Q_Grid_Tributacao, given by its data
// source. The package writes these rows from the items, so the user mostly
// annotates them; a row of a customer return takes only its annotation.
class TF_NotasEntradaDetalheTributacao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheTributacao(TDataSource& ds_grid_tributacao, QWidget* parent = nullptr);

    QFrame* PnlTributacao;
    TDBRadioGroup* cxDBRadioGroup1;
    TDBRadioGroup* cx;
    AmountEdit* DBEdit6;
    TDBEdit* DBEdit7;
    AmountEdit* DBEdit8;
    TDBEdit* DBEdit9;
    TDBMemo* DBMemo1;

    // 1 when the note is a customer return, set by the header editor before
    // it opens the dialog.
    double nota_devolucao = 0;

    void FormShow() override;
    void B_NovoClick() override;
    // IPI chosen: without IPI recovery its rate and value are 0 and locked;
    // with it, a taxed IPI frees them and locks the corresponding rate.
    void cxDBRadioGroup1Click();
    void DBEdit7Exit(QObject* Sender);

private:
    [[nodiscard]] TQuery& linha() const;
    TDataSource& m_linhas;
};

}  // namespace zelva
