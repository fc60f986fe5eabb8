#pragma once

#include <memory>
#include <set>

#include <QColor>
#include <QString>

#include "frame/forms/C_EntryGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/dotmatrix/RDprint.h"

class QFrame;
class QPushButton;

namespace zelva {

class DateEdit;
class TDBCheckBox;
class TDBLookupComboBox;
class TF_NotasEntradaDetalhe;
class TcxGridDBTableView;

// The purchase notes of a book-date period ("Notas Entrada"): the list of
// a company's notes closed, cancelled or denied, coloured by situation,
// opening a note in its header editor, its NF-e in the e-document manager,
// its correction letters, its NF-e's events and its change history, and
// exporting or previewing the NF-e files of the notes ticked. It owns the
// note header (Q_Nota_Entrada) that the header editor and the item editor
// bind to, through the global F_NotasEntrada. The payables' approval opens
// one note through it, read-only, without showing the list.
class TF_NotasEntrada : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntrada(QWidget* parent = nullptr);
    ~TF_NotasEntrada() override;

    TQuery Q_Nota_Entrada;
    TUpdateSQL Upd_Nota_Entrada;
    TDataSource DS_Nota_Entrada;
    TQuery qryGrid;
    TUpdateSQL updGrid;
    TDataSource dsGrid;
    TQuery Q_Empresa;
    TDataSource DS_Empresa;
    TQuery Q_Categoria;
    TQuery Q_ConfigZelva;
    TQuery Q_NotaEntradaParametro;
    TQuery Q_ParametrosNFe;
    TQuery SP_DESCRICAO_SITUACAO_TELAS;

    QFrame* PanelFiltros;
    QFrame* PanelBotoes;
    TDBLookupComboBox* cbEmpresa;
    DateEdit* edtDataInicial;
    DateEdit* edtDataFinal;
    TDBCheckBox* chkFechadas;
    TDBCheckBox* chkCanceladas;
    TDBCheckBox* chkDenegadas;
    QPushButton* b_executa;
    QPushButton* BtneDoc;
    QPushButton* btnCartaCorrecao;
    QPushButton* btnHistorico;
    QPushButton* btnEventos;
    QPushButton* btnExportar;
    QPushButton* btnVisualizar;
    QPushButton* btnSelecionarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnInverterSelecao;
    TcxGridDBTableView* cxDBTNotas;
    // The dot-matrix print component the note printouts are handed.
    TRDprint RDprint;

    // True while the payables' approval drives the browser.
    bool v_AprovacaoTituloPagar = false;
    // Written by the print dialog: the rural property chosen (0 when
    // cancelled) and how the note prints ("G" or "I").
    double id_propriedade = 0;
    QString situacao_impressao;

    std::unique_ptr<TF_NotasEntradaDetalhe> F_NotasEntradaDetalhe;

    // The note of the approval: its company chosen, its book date as the
    // period, the header read by its key and shown read-only in the header
    // editor. A note the list does not give (open, with divergences or
    // warnings, reserved to other users) is not opened: the user is told.
    void MostraNotaAprovacao(int empresa, TDateTime dataLivro, double sequencial);

    // The notes whose header was posted since they were last written: the
    // database recomputes each of them once its row is applied, inside the
    // transaction that applies it.
    void AtualizaNotasGravadas();
    // The cached header written and its note recomputed, in one
    // transaction; a failure takes the cached change back and travels on.
    void GravaNotaEntrada();

    void FormShow() override;
    void B_AlteraClick() override;
    void b_executaClick();
    void BtneDocClick();
    void btnCartaCorrecaoClick();
    void btnHistoricoClick();
    void btnEventosClick();
    void btnExportarClick();
    void btnVisualizarClick();
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();
    void cxDBTNotasCellDblClick();
    // The colour of a row's text, by its situation's text.
    [[nodiscard]] QColor cxDBTNotasCustomDrawCell(TQuery& dados, int linha) const;
    void cxDBTNotasTitleClick(TGridViewColumn& Column);
    void Q_Nota_EntradaBeforeOpen(TQuery& DataSet);
    void Q_Nota_EntradaAfterOpen(TQuery& DataSet);
    void Q_Nota_EntradaBeforePost(TQuery& DataSet);
    void Q_Nota_EntradaAfterPost(TQuery& DataSet);
    void Q_Nota_EntradaAfterScroll(TQuery& DataSet);
    void qryGridBeforeOpen(TQuery& DataSet);
    void qryGridAfterScroll(TQuery& DataSet);
    // Published handlers no control of the list is bound to.
    void b_cancela_notaClick();
    void b_imprime_notaClick();
    void BtnImprime1Click();

    // The company the combo shows (0 for "<Todas>").
    [[nodiscard]] int EmpresaEscolhida();
    void EscolheEmpresa(int empresa);

private:
    [[nodiscard]] int ContaNotasSelecionadas();
    [[nodiscard]] bool ExisteHistoricoAlteracao(double sequencial);
    void ProcessaNotasSelecionadas(bool visualizar);
    // The header follows the grid's row, when the grid is open.
    void localizaNotaDaGrade();
    void abreLista(TQuery& lista);
    // The header and the grid read again after a save, on the same note.
    void releNotas(double sequencial);
    void marcaNotas(int valor);
    void captionSituacao(TDBCheckBox* caixa, const char* situacao);

    std::set<double> m_notasPostadas;
    bool m_notasGravadas = false;
    QColor m_corFechadas;
    QColor m_corCanceladas;
    QColor m_corDenegadas;
};

extern TF_NotasEntrada* F_NotasEntrada;

}  // namespace zelva
