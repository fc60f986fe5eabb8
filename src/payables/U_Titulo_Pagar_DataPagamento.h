#pragma once

#include <optional>

#include <QString>

#include "frame/forms/C_Filter.h"
#include "payables/ReciboPagamentoRelatorios.h"
#include "platform/core/Currency.h"
#include "platform/database/Query.h"
#include "platform/ui/DateEdit.h"
#include "platform/validators/Extenso.h"

class QLabel;

namespace zelva {

// The payment receipts of the payable-title list: the datasets and the six
// layouts, and the dialog that asks the payment date for layouts C and D.
// The list creates it once (F_Titulo_Pagar_DataPagamento, owned by the
// list), puts the marked titles under key 0 of ZELVA.CLAUSULA_IN, opens the
// company and receipt queries and runs the layout's report in the viewer.
//
// Every figure a receipt prints for its amount and the amount in words come
// from one value: layouts B, E and F the sum paid (Q_Pagamento.VALOR_PAGO
// of the row's payee), C and D the day's settlements (v_valor_titulo),
// A the title's value. A receipt row with nothing paid prints no receipt.
class TF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    QLabel* Label1;
    DateEdit* data_pagamento;  // the date only; blank when none
    TExtenso Extenso1;
    // Bound as :LISTA_VALOR_LIQUIDADO: "S" keeps the settled titles only.
    QString v_lista_valor_liquidado = QStringLiteral("N");
    // The amount layouts C and D print for the row being printed.
    Currency v_valor_titulo;

    TQuery Q_Empresa_Report;
    TQuery Q_Firma;
    TQuery Q_Recibo;
    TQuery Q_HistoricoPagamento;
    TQuery Q_FormaPagamento;
    TQuery Q_Pagamento;
    TQuery Q_Recibo_layoutA;

    TReciboPagamento ppReport1;  // LAYOUT_B
    TReciboPagamento ppReport2;  // LAYOUT_C
    TReciboPagamento ppReport3;  // LAYOUT_D
    TReciboLayoutA ppReport4;    // any other
    TReciboPagamento ppReport5;  // LAYOUT_E
    TReciboPagamento ppRLayout_F;

    [[nodiscard]] std::optional<TDateTime> DataPagamento() const;
    void SetDataPagamento(std::optional<TDateTime> data);

    // The report a layout prints.
    [[nodiscard]] TQuickRep& Relatorio(LeiauteRecibo leiaute);
    // Q_Empresa_Report for the company, then Q_Firma for the same.
    void AbreEmpresa(int codigoEmpresa);
    // Q_Pagamento for the payee of Q_Recibo's current row.
    void AbrePagamento();
    // Its VALOR_PAGO; zero when nothing was paid.
    [[nodiscard]] Currency ValorPago();

    void B_OKClick() override;
    void FormCreate();
    void Q_ReciboBeforeOpen(TQuery& DataSet);
    void Q_FormaPagamentoBeforeOpen(TQuery& DataSet);
    void ppReport1BeforePrint(TQuickRep& Sender, bool& PrintReport);
    void ppReport2BeforePrint(TQuickRep& Sender, bool& PrintReport);
    void ppReport3BeforePrint(TQuickRep& Sender, bool& PrintReport);
    void ppReport5BeforePrint(TQuickRep& Sender, bool& PrintReport);
    void ppRLayout_FBeforePrint(TQuickRep& Sender, bool& PrintReport);
    void ppDetailBand1BeforePrint(TQRBand& Sender, bool& PrintBand);  // C
    void ppGroupHeaderBand2BeforePrint(TQRBand& Sender, bool& PrintBand);  // D
    void ppDetailBand3BeforePrint(TQRBand& Sender, bool& PrintBand);  // B
    void ppDetailBand5BeforePrint(TQRBand& Sender, bool& PrintBand);  // E
    void ppDetailBand6BeforePrint(TQRBand& Sender, bool& PrintBand);  // F
    void ppGroupHeaderBand4BeforePrint(TQRBand& Sender, bool& PrintBand);  // A

private:
    // The statement's payee, company and settled flag from Q_Recibo's row
    // (the payee's titles of every row when porFavorecido).
    void vinculaRecibo(TQuery& query, bool porFavorecido = false);
    // The company queries follow the receipt row being printed.
    void acompanhaRecibo();
    [[nodiscard]] DadosRecibo dadosDaLinha(bool localDaEmpresa);
    // Layouts B, E and F: the sum paid; C and D: the day's settlements.
    void imprimePago(TReciboPagamento& relatorio, bool& PrintBand);
    void imprimeDoDia(TReciboPagamento& relatorio, bool& PrintBand);
    void ligaRelatorio(TReciboPagamento& relatorio, void (TF_Titulo_Pagar_DataPagamento::*primeira)(TQRBand&, bool&),
                       void (TF_Titulo_Pagar_DataPagamento::*antes)(TQuickRep&, bool&));

    bool m_pulaRecibo = false;
    bool m_formasPendentes = false;
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

// The latest day a settlement paid the title (its kind with PAGAR 1 and
// TIPO 'B', 'C' or 'D'); none when nothing paid it.
[[nodiscard]] std::optional<TDateTime> UltimaDataPagamento(double sequencialTituloPagar);

}  // namespace zelva
