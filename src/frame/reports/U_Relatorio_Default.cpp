#include "frame/reports/U_Relatorio_Default.h"

namespace zelva {

TF_Relatorio_Default::TF_Relatorio_Default(QObject* owner)
    : TQuickRep(owner),
      QRBand2(AddBand(rbPageHeader, 64, QStringLiteral("QRBand2"))),
      QRImage1(QRBand2.Add<TQRImage>(QStringLiteral("QRImage1"))),
      QRLabel1(QRBand2.Add<TQRLabel>(QStringLiteral("QRLabel1"))),
      QRShape1(QRBand2.Add<TQRShape>(QStringLiteral("QRShape1"))),
      QRBand4(AddBand(rbPageFooter, 24, QStringLiteral("QRBand4"))),
      QRShape2(QRBand4.Add<TQRShape>(QStringLiteral("QRShape2"))),
      QRLabel4(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel4"))),
      QRLabel5(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel5"))),
      QRSysData1(QRBand4.Add<TQRSysData>(QStringLiteral("QRSysData1"))),
      QRLabel6(QRBand4.Add<TQRLabel>(QStringLiteral("QRLabel6"))),
      QRSysData2(QRBand4.Add<TQRSysData>(QStringLiteral("QRSysData2")))
{
    setObjectName(QStringLiteral("F_Relatorio_Default"));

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

    QRShape1.Shape = qrsHorLine;
    QRShape1.Left = 0;
    QRShape1.Top = 58;
    QRShape1.Width = 718;
    QRShape1.Height = 4;

    QRShape2.Shape = qrsHorLine;
    QRShape2.Left = 0;
    QRShape2.Top = 0;
    QRShape2.Width = 718;
    QRShape2.Height = 4;

    for (TQRCustomLabel* text : {static_cast<TQRCustomLabel*>(&QRLabel4), static_cast<TQRCustomLabel*>(&QRLabel5),
                                 static_cast<TQRCustomLabel*>(&QRSysData1), static_cast<TQRCustomLabel*>(&QRLabel6),
                                 static_cast<TQRCustomLabel*>(&QRSysData2)}) {
        text->Top = 7;
        text->Height = 14;
        text->Font = ReportFont(7);
    }
    QRLabel4.Caption = QStringLiteral("ZELVA - Sistemas Corporativos");
    QRLabel4.Left = 0;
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
    QRSysData2.Width = 54;

    BeforePrint = [this](TQuickRep& sender, bool& print) { F_Relatorio_DefaultBeforePrint(sender, print); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TQuickRep&, bool&) { CarregaLogotipo(); }

void TF_Relatorio_Default::CarregaLogotipo() { CarregaLogotipoRelatorio(QRImage1); }

}  // namespace zelva
