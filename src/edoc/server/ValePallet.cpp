/*
 * Builds the pallet voucher of one note as a banded report and shows its copies as a single
 * document. VisualizaValePallet opens the query for the note, stops when it has no rows, and
 * otherwise gives the viewer the result of PrepareVias. PrepareVias prepares the same report once
 * for each caption in kVias and joins the pages. The report reads its data from the caller's
 * query, which therefore has to stay open and alive until the pages are prepared.
 */
#include "edoc/server/ValePallet.h"

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/reports/ReportFrame.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"

namespace zelva::edoc {
namespace {

// Adds a horizontal rule one unit high to the band, used under the column captions and as the
// lines to sign and date on.
void linhaVale(TQRBand& banda, const char* nome, int left, int top, int width)
{
    TQRShape& s = banda.Add<TQRShape>(QString::fromLatin1(nome));
    s.Shape = qrsHorLine;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = 1;
}

}  // namespace

// The inner joins to the outgoing note and the pallet control leave a note without pallets with no
// rows, which is how VisualizaValePallet knows there is nothing to print. Customer and carrier are
// outer joined, so a note lacking either still gets its voucher with those fields blank. The
// note's data repeats on each pallet row: three pallet rows give three detail lines under one
// title. The aliases are the field names the constructor binds to.
const char* const kSqlValePallet =
    "SELECT /*PRG# 9100*/ N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.SERIE, N.DATA_EMISSAO,\n"
    "       E.RAZAO_SOCIAL EMPRESA, D.RAZAO_SOCIAL CLIENTE, D.CIDADE || ' - ' || D.UF CIDADE_CLIENTE,\n"
    "       T.RAZAO_SOCIAL TRANSPORTADORA, CP.TIPO_PALLET, CP.QUANTIDADE QUANTIDADE_PALLETS\n"
    "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
    "  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN ZELVA_VEN.CONTROLE_PALLET CP ON CP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
    "  LEFT JOIN ZELVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY CP.ID_CONTROLE_PALLET";

// The order here is the order of the copies in the finished document, and the first entry is also
// the label's caption until PrepareVias sets another.
const QStringList TValePallet::kVias{QStringLiteral("1º Via: Cliente"), QStringLiteral("2º Via: Cliente"),
                                     QStringLiteral("1º Via: Transportadora"),
                                     QStringLiteral("2º Via: Transportadora")};

// The band and control members are references, so they must be bound in this list. Members are
// initialised in the order the class declares them, and ppTitleBand has to stay declared before
// ppImage9 and ppLabelVia, which are created inside it.
TValePallet::TValePallet(TQuery& Q_ValePallet, QObject* owner)
    : TQuickRep(owner),
      ppTitleBand(AddBand(rbTitle, 150, QStringLiteral("ppTitleBand"))),
      ppColumnHeaderBand(AddBand(rbColumnHeader, 22, QStringLiteral("ppColumnHeaderBand"))),
      ppDetailBand(AddBand(rbDetail, 20, QStringLiteral("ppDetailBand"))),
      ppSummaryBand(AddBand(rbSummary, 90, QStringLiteral("ppSummaryBand"))),
      ppImage9(ppTitleBand.Add<TQRImage>(QStringLiteral("ppImage9"))),
      ppLabelVia(RotuloFixo(ppTitleBand, QStringLiteral("ppLabelVia"), kVias.front(), 520, 4, 200, ReportFont(9, true)))
{
    setObjectName(QStringLiteral("ValePallet"));
    ReportTitle = QStringLiteral("Vale Pallet");
    // Only the address of the query is kept, so the query must outlive the report.
    DataSet = &Q_ValePallet;
    // The label runs from 520 to 720, and right alignment makes captions of different lengths end
    // at the same edge.
    ppLabelVia.Alignment = taRightJustify;
    ppImage9.Left = 4;
    ppImage9.Top = 4;
    ppImage9.Width = 120;
    ppImage9.Height = 50;
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelTitulo"), QStringLiteral("VALE PALLET"), 140, 10, 300, ReportFont(14, true), 22);
    CampoFixo(ppTitleBand, QStringLiteral("ppDBTextEmpresa"), Q_ValePallet, "EMPRESA", 140, 34, 380, ReportFont(10, true));
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelNota"), QStringLiteral("Nota Fiscal:"), 4, 66, 100, ReportFont(8));
    CampoFixo(ppTitleBand, QStringLiteral("ppDBTextNota"), Q_ValePallet, "NUMERO_DOCUMENTO", 108, 66, 90, ReportFont(9, true));
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelSerie"), QStringLiteral("Série:"), 200, 66, 40, ReportFont(8));
    CampoFixo(ppTitleBand, QStringLiteral("ppDBTextSerie"), Q_ValePallet, "SERIE", 244, 66, 40, ReportFont(9));
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 300, 66, 60, ReportFont(8));
    CampoFixo(ppTitleBand, QStringLiteral("ppDBTextEmissao"), Q_ValePallet, "DATA_EMISSAO", 364, 66, 90, ReportFont(9));
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelCliente"), QStringLiteral("Cliente:"), 4, 88, 100, ReportFont(8));
    CampoFixo(ppTitleBand, QStringLiteral("ppDBTextCliente"), Q_ValePallet, "CLIENTE", 108, 88, 380, ReportFont(9));
    CampoFixo(ppTitleBand, QStringLiteral("ppDBTextCidade"), Q_ValePallet, "CIDADE_CLIENTE", 500, 88, 220, ReportFont(9));
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelTransportadora"), QStringLiteral("Transportadora:"), 4, 110, 100, ReportFont(8));
    CampoFixo(ppTitleBand, QStringLiteral("ppDBTextTransportadora"), Q_ValePallet, "TRANSPORTADORA", 108, 110, 380, ReportFont(9));
    // The captions share left edge and width with the detail fields below, 4 and 400 for the type,
    // 420 and 120 for the quantity; move them together or the columns no longer line up.
    RotuloFixo(ppColumnHeaderBand, QStringLiteral("ppLabelTipo"), QStringLiteral("Tipo de Pallet"), 4, 4, 400, ReportFont(9, true));
    RotuloFixo(ppColumnHeaderBand, QStringLiteral("ppLabelPallets"), QStringLiteral("Quantidade"), 420, 4, 120, ReportFont(9, true));
    linhaVale(ppColumnHeaderBand, "ppLineCabecalho", 4, 20, 700);
    CampoFixo(ppDetailBand, QStringLiteral("ppDBTextTipo"), Q_ValePallet, "TIPO_PALLET", 4, 2, 400, ReportFont(9));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBTextPallets"), Q_ValePallet, "QUANTIDADE_PALLETS", 420, 2, 120, ReportFont(9));
    linhaVale(ppSummaryBand, "ppLineRecebedor", 4, 50, 330);
    RotuloFixo(ppSummaryBand, QStringLiteral("ppLabelRecebedor"), QStringLiteral("Assinatura do Recebedor"), 4, 54, 330, ReportFont(8));
    linhaVale(ppSummaryBand, "ppLineData", 380, 50, 200);
    RotuloFixo(ppSummaryBand, QStringLiteral("ppLabelData"), QStringLiteral("Data"), 380, 54, 200, ReportFont(8));
    BeforePrint = [this](TQuickRep& sender, bool& imprime) { ValePalletBeforePrint(sender, imprime); };
}

// Puts the logo into the title image and leaves the print flag untouched, so the report is never
// cancelled from here.
void TValePallet::ValePalletBeforePrint(TQuickRep&, bool&) { CarregaLogotipoRelatorio(ppImage9); }

PreparedReport TValePallet::PrepareVias()
{
    PreparedReport vias;
    for (const QString& via : kVias) {
        // The caption must be set before Prepare, which produces the pages of this copy with the
        // label as it stands then.
        ppLabelVia.Caption = via;
        PreparedReport copia = Prepare();
        // The first copy to yield pages supplies the whole report, and later ones add only their
        // pages. A voucher of two pages grows to 2, 4, 6 and then 8 pages.
        if (vias.pages.empty()) {
            // The pages are taken out before the assignment and put back after it, so they arrive
            // whatever the assignment of the rest does with them.
            std::vector<ReportPage> paginas = std::move(copia.pages);
            vias = std::move(copia);
            vias.pages = std::move(paginas);
        } else {
            for (ReportPage& pagina : copia.pages)
                vias.pages.push_back(std::move(pagina));
        }
    }
    return vias;
}

bool VisualizaValePallet(TQuery& Q_ValePallet, double idNotaFiscal)
{
    // A statement already in the query is kept and the built-in one only fills a blank. A caller's
    // own text must therefore take ID_NOTA_FISCAL and return the same field names.
    if (Q_ValePallet.SQL.Text().trimmed().isEmpty())
        Q_ValePallet.SQL.SetText(QString::fromUtf8(kSqlValePallet));
    ReabreQuery(Q_ValePallet, {{QStringLiteral("ID_NOTA_FISCAL"), idNotaFiscal}});
    // No viewer opens in this case, and the caller learns from false that there was nothing to
    // show.
    if (Q_ValePallet.IsEmpty())
        return false;
    TValePallet ValePallet(Q_ValePallet);
    TF_Preview visualizacao;
    visualizacao.Execute(ValePallet.PrepareVias());
    return true;
}

}  // namespace zelva::edoc
