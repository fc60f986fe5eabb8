#pragma once

#include <vector>

#include <QStringList>

#include "payables/ReciboPagamentoRegras.h"
#include "platform/report/Report.h"

namespace zelva {

class TExtenso;
class TQuery;

// Rows of texts in columns, printed inside a band: each row as tall as its
// tallest cell (a cell wraps at its column's width), the element as tall as
// its rows, so the band grows with what it lists. What a sub-report of the
// receipts printed: the payment lines, the observations, the titles paid.
class TQRTabela : public TQRPrintable {
public:
    struct Coluna {
        int left = 0;  // from the element's left
        int width = 100;
        TAlignment alignment = taLeftJustify;
        QFont font = ReportFont(8);
    };
    std::vector<Coluna> Colunas;
    std::vector<QStringList> Linhas;
    int AlturaLinha = 14;  // a row of one line

    [[nodiscard]] int neededBottom(const TQRPrintContext& context) const override;
    void place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const override;

private:
    [[nodiscard]] int alturaDaLinha(const TQRPrintContext& context, const QStringList& linha) const;
};

// What one receipt row prints that is worked out as it prints: the amount
// of the box, of the statement and of the words (one amount, so the three
// always agree), the texts that follow the payments, and the lists.
struct DadosRecibo {
    Currency valor;
    QString firma;
    QString referencia = QString::fromUtf8(kReferenciaPadrao);
    std::vector<QStringList> referencias;  // caption, text
    std::vector<QStringList> formas;       // the payments, one or four columns
    std::vector<QStringList> observacoes;  // title, observation
    QString fechamento;
    QString localData;
};

// The elements of one copy of a receipt that a row fills.
struct ViaRecibo {
    TQRImage* logotipo = nullptr;
    TQRLabel* valor = nullptr;
    TQRLabel* declaracao = nullptr;
    TQRLabel* extenso = nullptr;
    TQRLabel* referencia = nullptr;
    TQRTabela* referencias = nullptr;
    TQRLabel* formasTitulo = nullptr;  // layouts C, D and F
    TQRTabela* formas = nullptr;
    TQRLabel* observacoesTitulo = nullptr;  // layout C
    TQRTabela* observacoes = nullptr;
    TQRLabel* fechamento = nullptr;
    TQRLabel* localData = nullptr;
};

// The receipts of layouts B to F over Q_Recibo, A4: B, C, E and F print each
// row on a page of its own, twice ("1ª Via" above, "2ª Via" below); D prints
// one copy per payee, its header and statement in the payee's group header,
// its titles and payments per row and its closing in the group footer.
// Each copy is a header band (company, box, statement, words), a reference
// band (the titles), a band of payments where the layout lists them, one of
// observations in C, and a closing band (place and date, signature, payee).
// The row's first band is named as the original's handler knows it
// (ppDetailBand3 in B, ppDetailBand1 in C, ppGroupHeaderBand2 in D,
// ppDetailBand5 in E, ppDetailBand6 in F); its BeforePrint fills the row.
class TReciboPagamento : public TQuickRep {
    Q_OBJECT
public:
    // empresa: Q_Empresa_Report; recibo: Q_Recibo, the report's rows.
    TReciboPagamento(LeiauteRecibo leiaute, TQuery& empresa, TQuery& recibo, QObject* owner = nullptr);

    const LeiauteRecibo Leiaute;
    std::vector<ViaRecibo> Vias;

    [[nodiscard]] TQRBand& PrimeiraBanda() const { return *m_bandas.front(); }
    // Every band of a row but the first, in print order.
    [[nodiscard]] std::vector<TQRBand*> DemaisBandas() const { return {m_bandas.begin() + 1, m_bandas.end()}; }

    // Both copies, from one row's data; the words come from the component.
    void Preenche(const DadosRecibo& dados, const TExtenso& extenso);

private:
    void montaVia(int numero, TQuery& empresa, TQuery& recibo);
    std::vector<TQRBand*> m_bandas;
};

// Layout A over Q_Recibo_layoutA: one receipt per title (its group header
// ppGroupHeaderBand4, by the title's key), the value, charges, discounts
// and net value in figures, the value in words.
class TReciboLayoutA : public TQuickRep {
    Q_OBJECT
public:
    explicit TReciboLayoutA(TQuery& recibo, QObject* owner = nullptr);

    TQRGroup& ppGroupHeaderBand4;
    TQRLabel* ppLabelExtenso = nullptr;
};

// Every logo image of the report that is visible and not yet loaded gets
// the company's logo (ReportFrame's rule: loaded once, a failure keeps the
// design picture).
void CarregaLogotipos(TQuickRep& relatorio);

}  // namespace zelva
