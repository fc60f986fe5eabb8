#pragma once

#include "frame/forms/C_EntryGrid5.h"

namespace zelva {

class TF_LayoutNotaFiscalDetalhe;
class TcxGridDBTableView;

// The layouts of the invoices printed on pre-printed forms, each a report
// template kept in the database under its description.
class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscal(QWidget* parent = nullptr);

    TcxGridDBTableView* cxGrid1DBTableView1;
    // Made with the list, which owns it.
    TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe;

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void cxGrid1DBTableView1DblClick(QObject* Sender);
    void MainTableNewRecord(TQuery& DataSet);
};

}  // namespace zelva
