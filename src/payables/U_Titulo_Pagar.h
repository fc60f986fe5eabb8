#pragma once

#include <QString>

#include "frame/forms/C_EntryGrid2.h"
#include "payables/TituloPagarRegras.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

class TF_Titulo_Pagar_Detalhe;
class TcxGridDBTableView;

// The browse list of payable titles. Its Q_TituloPagar is also the main
// table of the title editor, so the record rules here (defaults on insert,
// checks before post, the delete guard, the refresh on edit) hold for every
// title edited, whoever opened the list. Always created into F_Titulo_Pagar.
class TF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar() override;

    TQuery Q_Empresa;
    TQuery Q_TituloPagar;
    TUpdateSQL UpdateSQL1;
    TQuery Q_BloqueiaAlteracaoTitulo;
    TQuery Q_Ocorrencias;
    TQuery Q_ValidaEmpresa;
    TDataSource DS_TituloPagar;

    QComboBox* Combo_Empresa;
    QCheckBox* CheckBox1;  // Abertos
    QCheckBox* CheckBox2;  // Liquidados
    QCheckBox* CheckBox3;  // Vencidos
    QCheckBox* CheckBox4;  // PagFor
    QComboBox* ComboBox1;  // search field
    QComboBox* ComboBox2;  // operator
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QToolButton* B_Pesquisa;
    QToolButton* B_Recibo;
    TcxGridDBTableView* cxGrid1DBTableView1;
    // The title editor: the list's record editor, created with the list.
    TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

    QString sql_titulo_pagar;
    // 'O' until the list is shown, 'T' after: the delete guard of origins
    // runs only for a list the user saw.
    QString v_origem = QStringLiteral("O");
    bool titulo = false;
    bool v_atualiza_modalidade = false;
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;
    double v_ValorContrato = 0;
    double v_valor_titulo = 0;
    // Set before the editor opens: whether it opens in change mode.
    bool AtivaOuDesativa = false;

    void FormShow() override;
    void B_PesquisaClick();
    void Combo_EmpresaCloseUp();
    void ComboBox1Change();
    void CheckBox2Click();
    void CheckBox4Click();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The A4 listing of the rows the list holds, with the
    // filter marks and the company.
    void B_PrintClick() override;
    void B_ReciboClick();
    // The audit writer (ZELVA.LOG_ZELVA) when the configuration turns it on;
    // its own failures are swallowed. Clears Log_Zelva.
    void Registra_Log_Zelva(const QString& log, const QString& action, const QString& formName);
    // The audit text of the current title before a change: key, dates,
    // value, settlement, paid value and collection company.
    [[nodiscard]] QString TextoLogTitulo();
    [[nodiscard]] bool habilitarDataEmissao(TQuery& dataset);
    // Whether the contract is of a kind payables are made from ('FO', 'DP',
    // 'CG') and of the supplier, or of no supplier.
    [[nodiscard]] static bool ContratoDoFornecedor(const QVariant& contrato, const QVariant& fornecedor);

    void Q_TituloPagarBeforeOpen(TQuery& DataSet);
    void Q_TituloPagarAfterInsert(TQuery& DataSet);
    void Q_TituloPagarBeforePost(TQuery& DataSet);
    void Q_TituloPagarBeforeDelete(TQuery& DataSet);
    void Q_TituloPagarAfterEdit(TQuery& DataSet);
    void Q_TituloPagarAfterPost(TQuery& DataSet);

    // The marked rows of the grid (row numbers from 1), in grid order.
    [[nodiscard]] QList<int> LinhasMarcadas() const;

    // How the grid draws a row (0-based): the text colour by the title's
    // state and due date (white when selected in the focused grid), and the
    // PagFor column's picture.
    [[nodiscard]] CorTituloPagar CorTextoLinha(int row, bool selecionada);
    [[nodiscard]] FiguraPagFor FiguraPagForLinha(int row);

    // Enter moves to the next control, and in the grid to the next column,
    // wrapping to the first.
    void FormKeyPress(QObject* Sender, QChar& Key) override;

protected:
    // Releasing the mouse on the grid gives the PagFor column back its width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor's origin items a title of the list may take.
    void opcoesOrigem(TQuery& DataSet);

    // The day the list was read for (:HOJE), against which titles are due.
    double m_hoje = 0;
};

extern TF_Titulo_Pagar* F_Titulo_Pagar;

}  // namespace zelva
