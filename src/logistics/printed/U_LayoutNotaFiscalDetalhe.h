#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/report/U_ReportDesigner.h"

class QGroupBox;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;

// A layout of the invoices printed on a pre-printed form: its name and the
// report template of the form, designed in the report designer over the
// invoice header and item fields the fiscal-document manager prints.
class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // The list's row and its data source.
    TF_LayoutNotaFiscalDetalhe(TQuery& layouts, TDataSource& dsLayouts, QWidget* parent = nullptr);
    ~TF_LayoutNotaFiscalDetalhe() override;

    TDBText* DBTextCodigo;
    TDBEdit* DBEditDescricao;
    QGroupBox* GroupBoxLayout;
    QToolButton* B_AbrirArquivo;

    // The layout's row by its description, whose LAYOUT the design writes.
    TQuery ppQ_Reports;
    TUpdateSQL UPD_Reports;
    TDataSource pp_Reports;
    // The invoice header and items as the manager reads them.
    TQuery Q_NotaFiscal;
    TQuery Q_ItemNota;
    TDataSource DS_NotaFiscal;
    TDataSource DS_ItemNota;

    // The report pipelines the template prints, by their user names.
    struct Pipeline {
        QString UserName;
        TDataSource* DataSource;
    };
    std::vector<Pipeline> Pipelines;

    // The designer while it is open, and the report it designs.
    TF_ReportDesigner* RB_Designer = nullptr;
    std::unique_ptr<DesignedReport> CurrentReport;

    void B_AbrirArquivoClick();
    void NewReport();
    void DestroiFonteDados();
    void AtualizaQuerysReport();
    void LoadReport();
    void DesignReport();
    void DesignerClose(bool& CanClose);
    void ppQ_ReportsAfterPost(TQuery& DataSet);

private:
    [[nodiscard]] TQuery* consultaDoPipeline(const QString& nome) const;
    void salvaModelo();

    TQuery& m_layouts;
};

}  // namespace zelva
