#include "bankfiles/payment/U_Relatorio_Log_Remessa_Pagfor.h"

#include <QWidget>

#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Errors.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

void columnCaption(TQRLabel& label, const QString& caption, int left, int width, TAlignment alignment = taLeftJustify)
{
    label.Caption = caption;
    label.AutoSize = false;
    label.Left = left;
    label.Top = 60;
    label.Width = width;
    label.Height = 14;
    label.Alignment = alignment;
    label.Font = ReportFont(8, true);
}

void detailText(TQRDBText& text, TQuery& query, const QString& field, int left, int width,
                TAlignment alignment = taLeftJustify)
{
    text.DataSet = &query;
    text.DataField = field;
    text.AutoSize = false;
    text.Left = left;
    text.Top = 1;
    text.Width = width;
    text.Height = 14;
    text.Alignment = alignment;
}

void headerLabel(TQRLabel& label, int top)
{
    label.AutoSize = false;
    label.Left = 1;
    label.Top = top;
    label.Width = 716;
    label.Height = 15;
    label.Font = ReportFont(9, true);
}

}  // namespace

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor(QObject* owner)
    : TF_Relatorio_Default(owner),
      Q_Relatorio(QStringLiteral("Data_Base")),
      QRBand3(AddBand(rbColumnHeader, 80, QStringLiteral("QRBand3"))),
      QRLabel2(QRBand3.Add<TQRLabel>(QStringLiteral("QRLabel2"))),
      QRLabel3(QRBand3.Add<TQRLabel>(QStringLiteral("QRLabel3"))),
      QRLabel11(QRBand3.Add<TQRLabel>(QStringLiteral("QRLabel11"))),
      QRLabel7(QRBand3.Add<TQRLabel>(QStringLiteral("QRLabel7"))),
      QRLabel8(QRBand3.Add<TQRLabel>(QStringLiteral("QRLabel8"))),
      QRLabel9(QRBand3.Add<TQRLabel>(QStringLiteral("QRLabel9"))),
      QRLabel10(QRBand3.Add<TQRLabel>(QStringLiteral("QRLabel10"))),
      QRShape3(QRBand3.Add<TQRShape>(QStringLiteral("QRShape3"))),
      QRBand5(AddBand(rbDetail, 16, QStringLiteral("QRBand5"))),
      QRDBText1(QRBand5.Add<TQRDBText>(QStringLiteral("QRDBText1"))),
      QRDBText2(QRBand5.Add<TQRDBText>(QStringLiteral("QRDBText2"))),
      QRDBText3(QRBand5.Add<TQRDBText>(QStringLiteral("QRDBText3"))),
      QRDBText4(QRBand5.Add<TQRDBText>(QStringLiteral("QRDBText4"))),
      QRDBText5(QRBand5.Add<TQRDBText>(QStringLiteral("QRDBText5")))
{
    setObjectName(QStringLiteral("F_Relatorio_Log_Remessa_Pagfor"));
    Q_Relatorio.Owner = this;
    // A transfer has no title: its document stands in the title's column.
    Q_Relatorio.SQL.Add(QStringLiteral("SELECT L.SEQUENCIAL_TITULO_PAGAR, NVL(T.NUMERO_TITULO, L.DOCUMENTO) NUMERO_TITULO,"));
    Q_Relatorio.SQL.Add(QStringLiteral("       L.CODIGO_FORNECEDOR,"));
    Q_Relatorio.SQL.Add(QStringLiteral("       F.RAZAO_SOCIAL, L.OBSERVACAO"));
    Q_Relatorio.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.LOG_REMESSA_PAGFOR L, ZELVA_FIN.TITULO_PAGAR T, ZELVA_MAT.FORNECEDOR F"));
    Q_Relatorio.SQL.Add(QStringLiteral(" WHERE L.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR (+)"));
    Q_Relatorio.SQL.Add(QStringLiteral("   AND T.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)"));
    DataSet = &Q_Relatorio;
    ReportTitle = QStringLiteral("Inconsistências Arquivo Remessa Pag-For");
    QRLabel1.Caption = ReportTitle;

    headerLabel(QRLabel2, 4);
    headerLabel(QRLabel3, 20);
    headerLabel(QRLabel11, 36);
    QRLabel2.Caption = QStringLiteral("Empresa: ");
    QRLabel3.Caption = QStringLiteral("Data Pagamento: ");
    QRLabel11.Caption = QStringLiteral("Número Pagamento: ");

    // The supplier's code and name share one caption, as one column.
    columnCaption(QRLabel7, QStringLiteral("Chave"), 1, 60, taRightJustify);
    columnCaption(QRLabel8, QStringLiteral("Título"), 71, 90);
    columnCaption(QRLabel9, QStringLiteral("Fornecedor"), 171, 250);
    columnCaption(QRLabel10, QStringLiteral("Observação"), 431, 286);
    QRShape3.Shape = qrsHorLine;
    QRShape3.Left = 0;
    QRShape3.Top = 75;
    QRShape3.Width = 718;
    QRShape3.Height = 4;

    detailText(QRDBText1, Q_Relatorio, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1, 60, taRightJustify);
    detailText(QRDBText2, Q_Relatorio, QStringLiteral("NUMERO_TITULO"), 71, 90);
    detailText(QRDBText3, Q_Relatorio, QStringLiteral("CODIGO_FORNECEDOR"), 171, 50, taRightJustify);
    detailText(QRDBText4, Q_Relatorio, QStringLiteral("RAZAO_SOCIAL"), 227, 194);
    detailText(QRDBText5, Q_Relatorio, QStringLiteral("OBSERVACAO"), 431, 286);
    // A long observation wraps, and its line grows with it.
    QRDBText5.AutoStretch = true;
    QRDBText5.WordWrap = true;
}

void TF_Relatorio_Log_Remessa_Pagfor::AbreLote(const QString& razaoSocialEmpresa, const QString& dataPagamento,
                                               const QString& sequencialPagamento)
{
    QRLabel2.Caption = QStringLiteral("Empresa: ") + razaoSocialEmpresa;
    QRLabel3.Caption = QStringLiteral("Data Pagamento: ") + dataPagamento;
    QRLabel11.Caption = QStringLiteral("Número Pagamento: ") + sequencialPagamento;
    Q_Relatorio.Close();
    Q_Relatorio.Open();
}

void TF_Relatorio_Log_Remessa_Pagfor::AbreLote(TQuery& Q_Pagamento)
{
    AbreLote(Q_Pagamento.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).AsString(),
             Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsString(),
             Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsString());
}

void MostraRelatorioLogRemessa(QWidget* owner, const QString& razaoSocialEmpresa, const QString& dataPagamento,
                               const QString& sequencialPagamento)
{
    TF_Relatorio_Log_Remessa_Pagfor report(owner);
    report.AbreLote(razaoSocialEmpresa, dataPagamento, sequencialPagamento);
    report.Preview();
}

void MostraRelatorioLogRemessa(QWidget* owner, TQuery& Q_Pagamento)
{
    TF_Relatorio_Log_Remessa_Pagfor report(owner);
    report.AbreLote(Q_Pagamento);
    report.Preview();
}

}  // namespace zelva

// The demo's rejection log: what the generic CNAB 240 writer refused of
// batch 12, headed by that batch as the sending form has it.
ZELVA_SCREEN(TF_Relatorio_Log_Remessa_Pagfor,
             {.caption = "Visualização - Inconsistências Arquivo Remessa Pag-For",
              .openedBy = "ex_gera_pagamento_eletronico_<banco>, quando recusa itens do lote"},
             [] {
    constexpr int kLoteRecusado = 12;
    zelva::TF_Enviar_Pagamento_Banco envio;
    if (!envio.SelecionaPagamento(kLoteRecusado))
        throw zelva::Exception(QStringLiteral("O lote de pagamento ") + QString::number(kLoteRecusado)
                               + QStringLiteral(" da demonstração não está aguardando envio."));
    zelva::TF_Relatorio_Log_Remessa_Pagfor relatorio;
    relatorio.AbreLote(envio.Q_Pagamento);
    return std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
})
