#include "edoc/server/ValePallet.h"

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"

namespace zelva::edoc {
namespace {

TQRLabel& rotuloVale(TQRBand& banda, const char* nome, const QString& texto, int left, int top, int width,
                     int pontos = 8, bool negrito = false)
{
    TQRLabel& l = banda.Add<TQRLabel>(QString::fromLatin1(nome));
    l.Caption = texto;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.AutoSize = false;
    l.Font = ReportFont(pontos, negrito);
    return l;
}

void campoVale(TQRBand& banda, TQuery& q, const char* nome, const char* coluna, int left, int top, int width,
               int pontos = 9, bool negrito = false)
{
    TQRDBText& t = banda.Add<TQRDBText>(QString::fromLatin1(nome));
    t.DataSet = &q;
    t.DataField = QString::fromLatin1(coluna);
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.AutoSize = false;
    t.Elide = true;
    t.Font = ReportFont(pontos, negrito);
}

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

const QStringList TValePallet::kVias{QStringLiteral("1º Via: Cliente"), QStringLiteral("2º Via: Cliente"),
                                     QStringLiteral("1º Via: Transportadora"),
                                     QStringLiteral("2º Via: Transportadora")};

TValePallet::TValePallet(TQuery& Q_ValePallet, QObject* owner)
    : TQuickRep(owner),
      ppTitleBand(AddBand(rbTitle, 150, QStringLiteral("ppTitleBand"))),
      ppColumnHeaderBand(AddBand(rbColumnHeader, 22, QStringLiteral("ppColumnHeaderBand"))),
      ppDetailBand(AddBand(rbDetail, 20, QStringLiteral("ppDetailBand"))),
      ppSummaryBand(AddBand(rbSummary, 90, QStringLiteral("ppSummaryBand"))),
      ppImage9(ppTitleBand.Add<TQRImage>(QStringLiteral("ppImage9"))),
      ppLabelVia(rotuloVale(ppTitleBand, "ppLabelVia", kVias.front(), 520, 4, 200, 9, true))
{
    setObjectName(QStringLiteral("ValePallet"));
    ReportTitle = QStringLiteral("Vale Pallet");
    DataSet = &Q_ValePallet;
    ppLabelVia.Alignment = taRightJustify;
    ppImage9.Left = 4;
    ppImage9.Top = 4;
    ppImage9.Width = 120;
    ppImage9.Height = 50;
    rotuloVale(ppTitleBand, "ppLabelTitulo", QStringLiteral("VALE PALLET"), 140, 10, 300, 14, true);
    campoVale(ppTitleBand, Q_ValePallet, "ppDBTextEmpresa", "EMPRESA", 140, 34, 380, 10, true);
    rotuloVale(ppTitleBand, "ppLabelNota", QStringLiteral("Nota Fiscal:"), 4, 66, 100);
    campoVale(ppTitleBand, Q_ValePallet, "ppDBTextNota", "NUMERO_DOCUMENTO", 108, 66, 90, 9, true);
    rotuloVale(ppTitleBand, "ppLabelSerie", QStringLiteral("Série:"), 200, 66, 40);
    campoVale(ppTitleBand, Q_ValePallet, "ppDBTextSerie", "SERIE", 244, 66, 40);
    rotuloVale(ppTitleBand, "ppLabelEmissao", QStringLiteral("Emissão:"), 300, 66, 60);
    campoVale(ppTitleBand, Q_ValePallet, "ppDBTextEmissao", "DATA_EMISSAO", 364, 66, 90);
    rotuloVale(ppTitleBand, "ppLabelCliente", QStringLiteral("Cliente:"), 4, 88, 100);
    campoVale(ppTitleBand, Q_ValePallet, "ppDBTextCliente", "CLIENTE", 108, 88, 380);
    campoVale(ppTitleBand, Q_ValePallet, "ppDBTextCidade", "CIDADE_CLIENTE", 500, 88, 220);
    rotuloVale(ppTitleBand, "ppLabelTransportadora", QStringLiteral("Transportadora:"), 4, 110, 100);
    campoVale(ppTitleBand, Q_ValePallet, "ppDBTextTransportadora", "TRANSPORTADORA", 108, 110, 380);
    rotuloVale(ppColumnHeaderBand, "ppLabelTipo", QStringLiteral("Tipo de Pallet"), 4, 4, 400, 9, true);
    rotuloVale(ppColumnHeaderBand, "ppLabelPallets", QStringLiteral("Quantidade"), 420, 4, 120, 9, true);
    linhaVale(ppColumnHeaderBand, "ppLineCabecalho", 4, 20, 700);
    campoVale(ppDetailBand, Q_ValePallet, "ppDBTextTipo", "TIPO_PALLET", 4, 2, 400);
    campoVale(ppDetailBand, Q_ValePallet, "ppDBTextPallets", "QUANTIDADE_PALLETS", 420, 2, 120);
    linhaVale(ppSummaryBand, "ppLineRecebedor", 4, 50, 330);
    rotuloVale(ppSummaryBand, "ppLabelRecebedor", QStringLiteral("Assinatura do Recebedor"), 4, 54, 330);
    linhaVale(ppSummaryBand, "ppLineData", 380, 50, 200);
    rotuloVale(ppSummaryBand, "ppLabelData", QStringLiteral("Data"), 380, 54, 200);
    BeforePrint = [this](TQuickRep& sender, bool& imprime) { ValePalletBeforePrint(sender, imprime); };
}

void TValePallet::ValePalletBeforePrint(TQuickRep&, bool&) { carregarLogotipoRelatorio(ppImage9); }

PreparedReport TValePallet::PrepareVias()
{
    PreparedReport vias;
    for (const QString& via : kVias) {
        ppLabelVia.Caption = via;
        PreparedReport copia = Prepare();
        if (vias.pages.empty()) {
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
    if (Q_ValePallet.SQL.Text().trimmed().isEmpty())
        Q_ValePallet.SQL.SetText(QString::fromUtf8(kSqlValePallet));
    ReabreQuery(Q_ValePallet, {{QStringLiteral("ID_NOTA_FISCAL"), idNotaFiscal}});
    if (Q_ValePallet.IsEmpty())
        return false;
    TValePallet ValePallet(Q_ValePallet);
    TF_Preview visualizacao;
    visualizacao.Execute(ValePallet.PrepareVias());
    return true;
}

}  // namespace zelva::edoc
