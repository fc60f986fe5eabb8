#pragma once

#include <memory>

#include <QColor>
#include <QVariant>

#include "frame/forms/C_EntryGrid5.h"

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

class DateEdit;
class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

// The credit-limit requests of a period, of one customer or all: sales and
// finance staff make, change and delete them here; credit analysis decides
// them elsewhere. Only a user the sales parameters let ask for credit
// works with it. The detail form lives with the list and serves all its
// operations (F_Solicita_Alteracao_Limite_Credito_Detalhe).
class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(QWidget* parent = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    DateEdit* edtDataInicio;
    DateEdit* edtDataFinal;
    QLineEdit* edtCliente;
    QToolButton* B_ClienteSolicitaLimite;
    QLabel* lblCliente;
    QAction* Localiza1;
    TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
    TQuery Q_ValidaUsuario;

    void FormCreate();
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void Localiza1Click();
    void B_ClienteSolicitaLimiteClick();
    void edtClienteExit();
    void MainTableAfterInsert();
    void MainTableAfterOpen();
    // The colours of a cell: white on dark blue when selected, red for a
    // pending request.
    void cxGrid1DBBandedTableView1CustomDrawCell(int row, bool selected, QColor& font, QColor& brush) const;
    void cxGrid1DBBandedTableView1CellDblClick();
    // True when the sales parameters control credit analysis and the user
    // may ask for credit; otherwise says why, and false.
    [[nodiscard]] bool VerificaPermissaoSolicitacao();

private:
    void ligaParametros();
    void reabre();
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito_Detalhe> m_detalhe;
};

// The customers' search of the requests (code, name and CNPJ): the chosen
// customer's code, or null.
[[nodiscard]] QVariant PesquisaClienteSolicitacao();

}  // namespace zelva
