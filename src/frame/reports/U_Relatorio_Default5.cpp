#include "frame/reports/U_Relatorio_Default5.h"

namespace zelva {

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* owner)
    : TQuickRep(owner),
      QRBand2(AddBand(rbPageHeader, 64, QStringLiteral("QRBand2"))),
      QRImage1(QRBand2.Add<TQRImage>(QStringLiteral("QRImage1"))),
      QRLabel1(QRBand2.Add<TQRLabel>(QStringLiteral("QRLabel1"))),
      QRShape2(QRBand2.Add<TQRShape>(QStringLiteral("QRShape2"))),
      QRBand4(AddBand(rbPageFooter, 26, QStringLiteral("QRBand4"))),
      ShapeRodape(QRBand4.Add<TQRShape>(QStringLiteral("ShapeRodape"))),
      QRShape1(QRBand4.Add<TQRShape>(QStringLiteral("QRShape1"))),
      QRLabel4(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel4"))),
      QRLabel5(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel5"))),
      QRSysData1(QRBand4.Add<TQRSysData>(QStringLiteral("QRSysData1"))),
      QRLabel6(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel6"))),
      QRSysData2(QRBand4.Add<TQRSysData>(QStringLiteral("QRSysData2")))
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));

    QRImage1.Left = 0;
    QRImage1.Top = 4;
    QRImage1.Width = 150;
    QRImage1.Height = 52;
    QRImage1.Picture = LogotipoPadrao();

    QRLabel1.Caption = QStringLiteral("Título do Relatório");
    QRLabel1.Alignment = taRightJustify;
    QRLabel1.AutoSize = false;
    QRLabel1.Left = 200;
    QRLabel1.Top = 20;
    QRLabel1.Width = 516;
    QRLabel1.Height = 26;
    QRLabel1.Font = ReportFont(14, true);

    QRShape2.Shape = qrsHorLine;
    QRShape2.Left = 0;
    QRShape2.Top = 58;
    QRShape2.Width = 718;
    QRShape2.Height = 4;

    ShapeRodape.Shape = qrsRectangle;
    ShapeRodape.Left = 0;
    ShapeRodape.Top = 3;
    ShapeRodape.Width = 718;
    ShapeRodape.Height = 22;
    ShapeRodape.PenColor = QColor(150, 150, 150);
    ShapeRodape.BrushColor = QColor(242, 242, 242);

    QRShape1.Shape = qrsHorLine;
    QRShape1.Left = 0;
    QRShape1.Top = 0;
    QRShape1.Width = 718;
    QRShape1.Height = 2;

    for (TQRCustomLabel* text : {static_cast<TQRCustomLabel*>(&QRLabel4), static_cast<TQRCustomLabel*>(&QRLabel5),
                                 static_cast<TQRCustomLabel*>(&QRSysData1), static_cast<TQRCustomLabel*>(&QRLabel6),
                                 static_cast<TQRCustomLabel*>(&QRSysData2)}) {
        text->Top = 8;
        text->Height = 14;
        text->Font = ReportFont(7);
    }
    QRLabel4.Caption = QStringLiteral(" ZELVA - Sistemas Corporativos");
    QRLabel4.Left = 2;
    QRLabel4.Width = 200;
    QRLabel5.Caption = QStringLiteral("Emissão:");
    QRLabel5.Left = 420;
    QRLabel5.Width = 44;
    QRSysData1.Data = qrsDateTime;
    QRSysData1.Left = 466;
    QRSysData1.Width = 110;
    QRLabel6.Caption = QStringLiteral("Página:");
    QRLabel6.Left = 620;
    QRLabel6.Width = 40;
    QRSysData2.Data = qrsPageNumber;
    QRSysData2.Alignment = taRightJustify;
    QRSysData2.Left = 662;
    QRSysData2.Width = 52;

    BeforePrint = [this](TQuickRep& sender, bool& print) { QuickRepBeforePrint(sender, print); };
    QRBand2.BeforePrint = [this](TQRBand& sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TQuickRep&, bool&) { CarregaLogotipo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint(TQRBand&, bool&) { CarregaLogotipo(); }

void TF_Relatorio_Default5::CarregaLogotipo() { CarregaLogotipoRelatorio(QRImage1); }

}  // namespace zelva
