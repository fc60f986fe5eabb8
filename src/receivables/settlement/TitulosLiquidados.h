#pragma once

#include <optional>

#include <QWidget>

#include "platform/database/Query.h"
#include "receivables/settlement/BaixaDesfazer.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace zelva {

class DateEdit;

class TDBGrid;
class TF_Recebimento_Titulo;

// "Títulos Liquidados", the settlement screen's second tab: the settlements
// of a period (of one type or all) for the screen's companies, one row each,
// and below them the titles of the current one. From here a user who may
// undo settlements undoes one whole ("C&ancelar") or takes one title out of
// a bank movement ("Ca&ncelar"); any user changes a receipt's ledger
// accounts ("&Modifica") and prints a conversion's promissory notes
// ("Im&prime").
class TitulosLiquidados : public QWidget {
public:
    TitulosLiquidados(TF_Recebimento_Titulo& tela, QWidget* parent);

    TF_Recebimento_Titulo& Tela;

    TQuery Q_Baixa;
    TQuery Q_Tipo_Baixa;
    TQuery Q_Recebimento_Fatura;
    TQuery Q_Recebimento;
    TQuery Q_Recebimento_Titulo_Cheque;
    TQuery Q_Recebimento_Conversao;

    DateEdit* DataInicial;  // empty: no period yet
    DateEdit* DataFinal;
    QComboBox* DBLookupComboBox3;  // settlement type, 0 "<Todos>"
    QToolButton* SpeedButton1;     // search (F9)
    TDBGrid* DBGrid1;              // settlements
    QLabel* Label_Quantidade;
    QLabel* Label_Valor_Total;
    TDBGrid* DBGrid2;  // titles of the current settlement
    QToolButton* b_cancelar;
    QToolButton* b_modifica;
    QToolButton* SpeedButton2;  // takes one title out of a bank movement
    QToolButton* B_Imprime;

    // The tab made current: the pending period when the tab has none and
    // the pending criterion is "Período", the types the first time, and
    // the search when both dates are there and the list is not open yet.
    void Ativa();
    void SpeedButton1Click();
    void b_cancelarClick();
    void SpeedButton2Click();
    void b_modificaClick();
    void B_ImprimeClick();

    // The kind of the current settlement; nothing without one.
    [[nodiscard]] std::optional<TipoLiquidacao> TipoAtual();
    // The details query of the current settlement, or null.
    [[nodiscard]] TQuery* Detalhe() const { return m_detalhe; }

private:
    void Q_BaixaAfterOpen();
    void Q_BaixaAfterScroll();
    [[nodiscard]] double chave(const char* campo);
    [[nodiscard]] TQuery& detalheDo(TipoLiquidacao tipo);
    void fechaDetalhes(const TQuery* exceto);

    TQuery* m_detalhe = nullptr;
};

}  // namespace zelva
