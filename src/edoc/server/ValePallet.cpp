#include "edoc/server/ValePallet.h"

#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

TQRLabel& rotuloVale(TQRBand& banda, const char* nome, const QString& texto, int left, int top, int width, bool negrito)
{
    TQRLabel& l = banda.Add<TQRLabel>(QString::fromLatin1(nome));
    l.Caption = texto;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Font = ReportFont(negrito ? 12 : 8, negrito);
    return l;
}

void campoVale(TQRBand& banda, TQuery& q, const char* nome, const char* coluna, int left, int width)
{
    TQRDBText& t = banda.Add<TQRDBText>(QString::fromLatin1(nome));
    t.DataSet = &q;
    t.DataField = QString::fromLatin1(coluna);
    t.Left = left;
    t.Top = 2;
    t.Width = width;
    t.Font = ReportFont(9);
}

}  // namespace

void carregarLogotipoRelatorio(TQRImage& imagem)
{
    if (!imagem.Enabled || imagem.Tag != 0)
        return;
    imagem.Tag = 1;
    try {
        if (const auto logo = PegaLogotipoEmpresa())
            imagem.Picture = *logo;
    } catch (const std::exception&) {
        // A report without its logo still prints.
    }
}

TValePallet::TValePallet(TQuery& Q_ValePallet, QObject* owner)
    : TQuickRep(owner),
      ppTitleBand(AddBand(rbTitle, 70, QStringLiteral("ppTitleBand"))),
      ppDetailBand(AddBand(rbDetail, 20, QStringLiteral("ppDetailBand"))),
      ppImage9(ppTitleBand.Add<TQRImage>(QStringLiteral("ppImage9")))
{
    setObjectName(QStringLiteral("ValePallet"));
    ReportTitle = QStringLiteral("Vale Pallet");
    DataSet = &Q_ValePallet;
    ppImage9.Left = 4;
    ppImage9.Top = 4;
    ppImage9.Width = 120;
    ppImage9.Height = 50;
    rotuloVale(ppTitleBand, "ppLabelTitulo", QStringLiteral("VALE PALLET"), 140, 10, 300, true);
    rotuloVale(ppTitleBand, "ppLabelNota", QStringLiteral("Nota Fiscal"), 4, 56, 120, false);
    rotuloVale(ppTitleBand, "ppLabelPallets", QStringLiteral("Pallets"), 140, 56, 120, false);
    campoVale(ppDetailBand, Q_ValePallet, "ppDBTextNota", "NUMERO_DOCUMENTO", 4, 120);
    campoVale(ppDetailBand, Q_ValePallet, "ppDBTextPallets", "QUANTIDADE_VOLUMES", 140, 120);
    BeforePrint = [this](TQuickRep& sender, bool& imprime) { ValePalletBeforePrint(sender, imprime); };
}

void TValePallet::ValePalletBeforePrint(TQuickRep&, bool&) { carregarLogotipoRelatorio(ppImage9); }

}  // namespace zelva::edoc
