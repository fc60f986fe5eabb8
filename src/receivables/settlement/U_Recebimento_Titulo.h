#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "frame/forms/C_Form.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"
#include "receivables/settlement/BaixaTitulos.h"

class QComboBox;
class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace zelva {

class DateEdit;
class TDBGrid;
class TitulosLiquidados;

// "Liquidação de Títulos": the open receivable titles of a company at a
// base date, found by key, number, bar code, customer, representative or
// due period, and settled with a settlement type through "&Baixar": cash,
// payroll discount and cancellation one title at a time, bank and cheque
// receipts one or many. Each screen keeps its work rows under a key of its
// own (WORK_RECEBIMENTO), so two screens never see each other's.
class TF_Recebimento_Titulo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo(QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo() override;

    // The criteria, in the combo's order.
    enum Criterio { Chave, NumeroTitulo, Cliente, Periodo, CodigoBarras, Representante };

    TQuery Q_Local;
    TQuery Q_Empresa;
    TQuery Q_Titulo_Aberto;
    TQuery Q_Recebimento_Titulo;  // the run's work rows with their titles

    QComboBox* DBLookupComboBox1;  // "Local"
    QComboBox* DBLookupComboBox2;  // "Empresa"
    DateEdit* DataBase;
    QComboBox* ComboBox1;  // criterion
    QLineEdit* Edit1;      // key
    QLineEdit* Edit4;      // number or bar code
    // Insert in the key and in the number field adds the title typed at
    // once, as leaving the field does.
    QAction* InsereTitulos1;
    QAction* InsereTtulos1;
    QLineEdit* Edit2;      // customer or representative
    QToolButton* b_cliente;
    QLabel* Label_Cliente;
    QLineEdit* Edit_Mes;
    DateEdit* DataInicial;
    DateEdit* DataFinal;
    QToolButton* b_executa;
    QLineEdit* Edit3;  // settlement type
    QToolButton* b_tipobaixa;
    QLabel* Label_TipoBaixa;
    QToolButton* b_detalhes;
    QToolButton* b_baixar;
    QTabWidget* PageControl1;
    TDBGrid* DBGrid3;
    TitulosLiquidados* Liquidados;  // the second tab

    QString v_tipo_baixa;
    // Goods-return mode: the open titles come from the goods return's own
    // statement (parameters EMPRESA, LOCAL, DATA_BASE, codigo and MES).
    bool devolucao = false;
    QString sql_devolucao;
    bool devolucao_integral = false;
    // 1: the user may undo settlements (CANCELAR_LIQUIDACAO of his
    // employee row; 0 without one).
    int permite_cancelar = 0;
    // Shown on "Títulos Liquidados" rather than on the pending titles.
    bool AbreNosLiquidados = false;

    [[nodiscard]] WorkRecebimento& Work() { return *m_work; }
    // The dialogs' "Exclui" of a work row: asked first, then the row leaves
    // the work table and the dataset is read again. False when nothing went.
    bool ExcluiLinhaDeTrabalho();
    // The working company: "Local", or in goods-return mode the current
    // title's own local company.
    [[nodiscard]] int EmpresaTrabalho();
    [[nodiscard]] int EmpresaLocal() const;
    [[nodiscard]] TDateTime DataBaseValor() const;
    [[nodiscard]] int TipoBaixa() const;

    void FormShow() override;
    void ComboBox1Change();
    void Edit1Exit();
    void InsereTitulos1Click();
    void Edit4Exit();
    void InsereTtulos1Click();
    void Edit2Exit();
    void b_executaClick();
    void Reativa_Sql();
    void DataBaseExit();
    void Edit3Exit();
    void b_tipobaixaClick();
    void b_clienteClick();
    void b_detalhesClick();
    void b_baixarClick();
    void PageControl1Change();

    // The demo's dialogs: a work row for every title listed.
    void PreparaDemonstracao();

    // The rows of the open-title list the user marked (0-based, in order).
    [[nodiscard]] std::vector<int> LinhasMarcadas() const;
    void MarcaLinha(int linha);

private:
    void abreTitulos(const QString& condicao, const std::vector<std::pair<QString, QVariant>>& extra);
    void acrescentaChave(const QString& sql, const QVariant& valor, const QString& mensagem, bool soAbertos);
    [[nodiscard]] LinhaTrabalho linhaTrabalho(const ParametrosRecebimento& p);
    void insereLinhaTrabalho(const ParametrosRecebimento& p);
    void baixaUmTitulo(const ParametrosRecebimento& p);
    void baixaVariosTitulos(const ParametrosRecebimento& p, std::vector<int> marcadas);
    void abreLinhasTrabalho();

    std::unique_ptr<WorkRecebimento> m_work;
    std::vector<double> m_chaves;  // keys gathered by the key, number and bar-code criteria
    TDateTime v_data_base = 0;
    QString m_condicao;  // the criterion's line of the open-title statement
    std::vector<std::pair<QString, QVariant>> m_parametros;
};

extern TF_Recebimento_Titulo* F_Recebimento_Titulo;

// A settlement dialog of the demo, on a screen of its own (the titles of a
// demo customer, each with its work row, and the type given) that the
// dialog keeps.
[[nodiscard]] std::unique_ptr<QDialog> DialogoDemonstracaoBaixa(
    int tipo, const std::function<QDialog*(TF_Recebimento_Titulo&)>& cria);

}  // namespace zelva
