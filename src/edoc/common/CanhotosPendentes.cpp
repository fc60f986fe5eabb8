/*
 * Lists outgoing notes whose stub return date is still blank after the allowed days, grouped by
 * loading list, and shows them in the report viewer. VisualizaCanhotosPendentes opens the query,
 * stops when it has no rows, and otherwise hands it to a report whose constructor lays out every
 * band. The loading lists come from the rows of CLAUSULA_IN under key 14, which have to be in
 * place before the query opens. One table of columns places both headings and values.
 */
#include "edoc/common/CanhotosPendentes.h"

#include "frame/reports/ReportFrame.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"

namespace zelva::edoc {
namespace {

// One column of the listing. Its position, width and alignment serve both the heading in the group
// band and the value in the detail band, so the two stay lined up.
struct ColunaCanhoto {
    const char* coluna;
    const char* titulo;
    int left;
    int width;
    TAlignment alinhamento;
    const char* mascara;
};

// Each column starts 4 units after the one before ends: Nota covers 4 to 74 and Série starts at
// 78. The last ends at 664 + 40 = 704, where the line under the headings (4 + 700) ends too; a
// wider column means moving those after it and the line.
const ColunaCanhoto kColunasCanhoto[] = {
    {"NOTA_SAIDA", "Nota", 4, 70, taLeftJustify, ""},          {"SERIE", "Série", 78, 36, taLeftJustify, ""},
    {"DATA_EMISSAO", "Emissão", 118, 70, taLeftJustify, ""},   {"CLIENTE", "Cliente", 192, 250, taLeftJustify, ""},
    {"CIDADE_CLIENTE", "Cidade", 446, 140, taLeftJustify, ""}, {"VALOR_TOTAL", "Valor", 590, 70, taRightJustify, ""},
    {"DIAS_PENDENTE", "Dias", 664, 40, taRightJustify, "0"},
};

}  // namespace

// Both dates are truncated, so only whole days count, and the comparison is strict: with a limit
// of 10, a note issued 10 days ago is left out and one of 11 days is listed. NVL keeps notes
// without a SITUACAO, which a plain <> would drop because a comparison with null is not true. The
// LEFT JOIN keeps notes whose customer is not found. The order must begin with
// SEQUENCIAL_ROMANEIO, since the report's group follows that column and scattered rows would split
// a list into several groups.
const char* const kSqlCanhotosPendentes =
    "SELECT /*PRG# 9100*/ NS.SEQUENCIAL_ROMANEIO, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, NS.VALOR_TOTAL,\n"
    "       C.RAZAO_SOCIAL CLIENTE, C.CIDADE || ' - ' || C.UF CIDADE_CLIENTE,\n"
    "       TRUNC(SYSDATE) - TRUNC(NS.DATA_EMISSAO) DIAS_PENDENTE, P.CANHOTO_PENDENTE_DIAS\n"
    "  FROM ZELVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN ZELVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 14)\n"
    "   AND NS.DATA_RETORNO_CANHOTO IS NULL\n"
    "   AND NVL(NS.SITUACAO, ' ') <> 'C'\n"
    "   AND P.CANHOTO_PENDENTE_DIAS IS NOT NULL\n"
    "   AND TRUNC(SYSDATE) - TRUNC(NS.DATA_EMISSAO) > P.CANHOTO_PENDENTE_DIAS\n"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO, NS.DATA_EMISSAO, NS.NOTA_SAIDA";

// The bands are references bound in the header's declaration order; ppImage3 is made inside
// ppTitleBand and so has to be declared after it.
TRelatorioCanhotosPendentes::TRelatorioCanhotosPendentes(TQuery& Q_Relatorio, QObject* owner)
    : TQuickRep(owner),
      ppTitleBand(AddBand(rbTitle, 66, QStringLiteral("ppTitleBand"))),
      ppGroupHeaderBand(AddGroup(40, QStringLiteral("ppGroupHeaderBand"))),
      ppDetailBand(AddBand(rbDetail, 16, QStringLiteral("ppDetailBand"))),
      ppFooterBand(AddBand(rbPageFooter, 20, QStringLiteral("ppFooterBand"))),
      ppImage3(ppTitleBand.Add<TQRImage>(QStringLiteral("ppImage3")))
{
    setObjectName(QStringLiteral("ppRelatorio"));
    ReportTitle = QStringLiteral("Canhotos Pendentes");
    // The report keeps a pointer to the caller's query, which must outlive it.
    DataSet = &Q_Relatorio;
    ppImage3.Left = 4;
    ppImage3.Top = 4;
    ppImage3.Width = 120;
    ppImage3.Height = 50;
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelTitulo"), QStringLiteral("CANHOTOS DE NOTAS FISCAIS PENDENTES"), 140, 14,
               500, ReportFont(13, true), 22);

    ppGroupHeaderBand.Expression = QStringLiteral("SEQUENCIAL_ROMANEIO");
    RotuloFixo(ppGroupHeaderBand, QStringLiteral("ppLabelRomaneio"), QStringLiteral("Romaneio:"), 4, 4, 70,
               ReportFont(9, true));
    CampoFixo(ppGroupHeaderBand, QStringLiteral("ppDBSEQUENCIAL_ROMANEIO"), Q_Relatorio, "SEQUENCIAL_ROMANEIO", 84, 4, 120,
              ReportFont(9, true));
    for (const ColunaCanhoto& c : kColunasCanhoto) {
        const QString coluna = QString::fromLatin1(c.coluna);
        RotuloFixo(ppGroupHeaderBand, QStringLiteral("ppLabel") + coluna, QString::fromUtf8(c.titulo), c.left, 22,
                   c.width, ReportFont(8, true))
            .Alignment = c.alinhamento;
        TQRDBText& campo =
            CampoFixo(ppDetailBand, QStringLiteral("ppDB") + coluna, Q_Relatorio, c.coluna, c.left, 2, c.width);
        campo.Alignment = c.alinhamento;
        campo.Mask = QString::fromLatin1(c.mascara);
    }
    TQRShape& linha = ppGroupHeaderBand.Add<TQRShape>(QStringLiteral("ppLineColunas"));
    linha.Shape = qrsHorLine;
    linha.Left = 4;
    linha.Top = 37;
    linha.Width = 700;
    linha.Height = 1;

    TQRSysData& data = ppFooterBand.Add<TQRSysData>(QStringLiteral("ppSystemDate"));
    data.Data = qrsDateTime;
    data.Left = 4;
    data.Top = 4;
    TQRSysData& pagina = ppFooterBand.Add<TQRSysData>(QStringLiteral("ppSystemPage"));
    pagina.Data = qrsPageOfCount;
    pagina.Text = QStringLiteral("Página ");
    pagina.Left = 600;
    pagina.Top = 4;
    BeforePrint = [this](TQuickRep& sender, bool& imprime) { ppRelatorioBeforePrint(sender, imprime); };
}

// Leaves the print flag as it came, so this handler never cancels the report.
void TRelatorioCanhotosPendentes::ppRelatorioBeforePrint(TQuickRep&, bool&) { CarregaLogotipoRelatorio(ppImage3); }

bool VisualizaCanhotosPendentes()
{
    TQuery Q_Relatorio(QStringLiteral("Data_Base"));
    Q_Relatorio.SQL.SetText(QString::fromUtf8(kSqlCanhotosPendentes));
    Q_Relatorio.Open();
    if (Q_Relatorio.IsEmpty())
        return false;
    // Declared after the query and before the viewer: locals are destroyed in reverse, so the
    // viewer goes first, then the report, then the query it points to.
    TRelatorioCanhotosPendentes ppRelatorio(Q_Relatorio);
    TF_Preview visualizacao;
    visualizacao.Execute(ppRelatorio);
    return true;
}

}  // namespace zelva::edoc
