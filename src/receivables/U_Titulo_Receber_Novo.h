#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/OpenDialog.h"
#include "receivables/TituloReceberRegras.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zelva {

class DateEdit;
class TF_Titulo_Receber_Novo_Detalhe;
class TcxGridDBBandedColumn;
class TcxGridDBBandedTableView;

// The list of receivable titles. Its Q_Titulo_Receber is the dataset every
// title is read, inserted, changed and deleted through: the title editor
// works on its current row and the save rules are its events. Shown, it is
// the search screen; unshown, other screens create it, set EMPRESA, CHAVE
// and the three state flags, open Q_Titulo_Receber and press B_Altera.
class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    TQuery Q_Empresa;
    TQuery Q_Titulo_Receber;
    TUpdateSQL Upd_Titulo_Receber;
    TDataSource DS_Titulo_Receber;

    QComboBox* DBLookupComboBox1;  // company
    QComboBox* ComboBox1;          // search field
    QComboBox* ComboBox2;          // operator
    QLineEdit* Word_Search;
    QFrame* pnlPeriodo;
    DateEdit* edtDataInicial;
    DateEdit* edtDataFinal;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QCheckBox* CheckBox1;  // Abertos
    QCheckBox* CheckBox2;  // Liquidados
    QCheckBox* CheckBox3;  // Vencidos
    QCheckBox* ToggleSwitchFiltros;
    QToolButton* B_Pesquisa;
    QToolButton* b_reabertura;
    QToolButton* b_exportar;
    QToolButton* b_Boleto;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    TcxGridDBBandedTableView* view_TituloReceber;

    TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

    // The save rules of the dataset: vSelecao, id_adiantamento_fornecedor.
    TituloReceberRegras Regras;

    // The file the list is exported to.
    TOpenDialog OpenDialog1;

    // Batch boleto choices, kept for the rest of a batch.
    QString ImprimeVisualiza;
    int BoletosNovos = 0;
    // The batch's titles refused because their account is not homologated
    // for boletos, each as its problem reads.
    QStringList ContasNaoHomologadas;
    TDateTime ImpressaoBoletoDataBase = 0;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;

    void FormShow() override;
    void B_PesquisaClick();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The listing of the list's rows, previewed.
    void B_PrintClick() override;
    void b_BoletoClick();
    void b_exportarClick();
    void b_reaberturaClick();
    void ComboBox1Change();
    void Word_SearchExit();
    void DBLookupComboBox1Change();
    void CheckBoxClick(QCheckBox* Sender);
    // A click on a column title: the grid's sorting changes (with Shift the
    // column joins the sorted ones) and the list is read again in that order.
    void view_TituloReceberColumnHeaderClick(TcxGridDBBandedColumn& Column, bool adiciona);
    // "Gerar" of the row (0-based) ticked or cleared, and posted as a mark.
    void MarcaLinha(int row);
    void MarcaTodos(int marca);
    // Whether the row (0-based) shows "Não" with logged boleto problems,
    // and so the button of its "Gerado" cell.
    [[nodiscard]] bool TemInconsistencias(int row);
    // The problems of the row's title, modally, when it has the button.
    void MostraInconsistencias(int row);
    void InverteMarcacao();

    void Q_Titulo_ReceberBeforeOpen(TQuery& DataSet);
    void Q_Titulo_ReceberAfterOpen(TQuery& DataSet);

    // The single-title sheet: with GeraArquivo 1 stored as the title's
    // attachment (one per title), else previewed.
    void GeraRelatorio(double Chave, TDateTime Data, int GeraArquivo);
    // One boleto problem of the title, in its own statement.
    void InsereInconsistencia(double sequencial_titulo_receber, const QString& msg);
    [[nodiscard]] bool habilitarDataEmissao(TQuery& dataSet) const { return Regras.habilitarDataEmissao(dataSet); }

    // Whether the user sees only the titles the database user created: no
    // row in ZELVA_RH.FUNCIONARIO, or VISUALIZAR_TITULO_RECEBER 0 or empty.
    [[nodiscard]] static bool VerificaVisualizarTituloReceber();

private:
    // The rows marked "Gerar" (those without boleto, when asked).
    [[nodiscard]] int ContaTitulosMarcados(bool semBoleto);
    void montaFiltros();
    void montaGrade();
    void defineConsultas();
    void abreEditor(bool novo);

    QString sql_anterior;
    QString OrdenacaoCxGrid;
    // The grid's sorted columns, in the order they were sorted.
    std::vector<int> m_colunasOrdenadas;
    int m_campoCheck = -1;
    int m_campoBaixa = -1;
    int m_campoVencimento = -1;
};

extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

}  // namespace zelva
