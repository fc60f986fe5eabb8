#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "receivables/instrucoes/ConfirmacaoInstrucao.h"
#include "receivables/instrucoes/ContaCorrente.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

class DateEdit;
class TDBGrid;
class TF_Instrucao_Titulo_Detalhe;

// "Instruções": a collection instruction given to groups of open
// receivable titles. The user picks the instruction (and, for one that
// changes the collection species, the new species and for a bank species
// its account and local company), searches titles, lists them with the
// instruction's complement and confirms. Nothing reaches the database
// before the confirmation but the key lists of ZELVA.CLAUSULA_IN (0 the
// titles gathered by "Pesquisar e Incluir", 6 those already listed, 5 those
// instructed in a goods return).
class TF_Instrucao_Titulo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(QWidget* parent = nullptr);
    ~TF_Instrucao_Titulo() override;

    TQuery Q_Titulo;
    TQuery Q_Titulo_Vencimento;
    TQuery Q_Titulo_Emissao;
    TQuery Q_PastasFechadas;
    TQuery Q_Instrucao;
    TQuery Q_Empresa;
    TQuery Q_Parametro;
    TQuery Q_Auxiliar;
    TDataSource DS_Titulo;
    TDataSource DS_Instrucao;

    QLineEdit* Edit_Instrucao;
    QToolButton* b_instrucao;
    QLabel* Lb_Instrucao;
    QLineEdit* Edit_Especie;
    QToolButton* b_especie;
    QLabel* Lb_Especie;
    QFrame* pnlContaCorrente;
    QLineEdit* EdtContaCorrente;
    QToolButton* b_pesquisaContaCorrente;
    QLabel* lblDescricaoContaCorrente;
    QLabel* lblDescricaoBanco;
    QLabel* lblDescricaoAgencia;
    QLineEdit* EdtEmpresaLocal;
    QToolButton* b_pesquisaEmpresaLocal;
    QLabel* lblDescricaoEmpresaLocal;
    QFrame* pnlMoraMulta;
    QLabel* lblMoraDiariaValor;
    QLabel* lblMultaValor;
    QComboBox* DBLookupComboBox1;  // "Empresa"
    QComboBox* ComboBox1;          // filter column
    QComboBox* ComboBox2;          // operator
    QLineEdit* Word_Search;
    QRadioButton* rbMaiusculas;
    QRadioButton* rbMinusculas;
    QRadioButton* rbIdentico;
    QCheckBox* CheckBox1;  // "Período"
    DateEdit* DataInicial;
    DateEdit* DataFinal;
    QRadioButton* rbVencimento;
    QRadioButton* rbEmissao;
    QCheckBox* CheckBox2;  // "Todos os Títulos de Pastas Fechadas"
    QCheckBox* cbEspecie;
    QLineEdit* edEspecie;
    QToolButton* SpeedButton1;
    QLabel* lbEspecie;
    QToolButton* B_Pesquisa;
    QToolButton* SpeedButton2;  // "Pesquisar e Incluir"
    QToolButton* b_seleciona;
    TDBGrid* DBGrid1;
    QToolButton* b_adiciona;
    QToolButton* b_remove;
    TDBGrid* DBGrid2;
    QLabel* Label6;
    QToolButton* b_confirmar;
    TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe;

    int devolucao = 0;
    QString sql_anterior_titulo;
    QString sql_apos_pesquisa;
    QString sql_apos_pesquisa2;
    QString filtro_pesquisar_incluir;
    Currency valor_total;
    TContaCorrente contaCorrenteSelecionada;
    // What "Confirmar" stores, and in return mode the goods return the
    // wizard hands over (its devolucaoEmCurso) with the closing check.
    ConfirmacaoInstrucao Confirmacao;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_PesquisaClick();
    void SpeedButton2Click();
    void b_selecionaClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void cbEspecieClick();
    void SpeedButton1Click();
    void edEspecieExit();
    void b_instrucaoClick();
    void Edit_InstrucaoExit();
    void b_especieClick();
    void Edit_EspecieExit();
    void b_pesquisaEmpresaLocalClick();
    void EdtEmpresaLocalExit();
    void b_pesquisaContaCorrenteClick();
    void EdtContaCorrenteExit();
    void b_adicionaClick();
    void b_removeClick();
    void b_confirmarClick();
    void Q_TituloBeforeOpen(TQuery& query);
    void Q_TituloAfterOpen();
    void Montar_SQL_Titulo();
    void Atualiza_Dados();
    void OrdenaGrade(const QString& campo);
    void MostraMoraMultaEspecie(bool mostra, double especie);
    [[nodiscard]] bool VerificaInstrucaoAlteraEspecie();
    void ValidaEmpresaLocal(bool pesquisa);
    bool PesquisaContaCorrente(bool pesquisa);

private:
    // The instruction as "Adiciona" reads it again; nullopt (after the
    // message) when it does not exist or is not the user's to give.
    struct Instrucao {
        int complemento = 0;
        QString tipoComplemento;
        QString campoModificacao;
    };
    [[nodiscard]] std::optional<Instrucao> leInstrucao(bool focaSeInvalida);
    [[nodiscard]] QString consultaInterna() const;
    [[nodiscard]] QString linhaFiltro();
    void preparaLinha(const Instrucao& instrucao);
    void preencheLinha();
    void vinculaPesquisa(TQuery& query);
    void listaChavesListadas();
    void abreComExclusao(TQuery& query, const QString& texto);
    void atualizaTotal();
    [[nodiscard]] QList<LinhaListaInstrucao> linhasDaLista();

    QString m_valorFiltro;  // the bound value of the filter line
};

}  // namespace zelva
