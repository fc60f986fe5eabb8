/*
 * Prints the open return credits of one note as vouchers. VisualizaVoucher runs kSqlVoucher, stops
 * when it finds no row, and otherwise gives the open query to a TVoucherDevolucao and shows that
 * in the preview. The constructor lays out the bands and ties fields to the query's columns by
 * name, so a column alias changed in the SQL must change there too. The logo waits until printing
 * starts.
 */
#include "edoc/common/VoucherDevolucao.h"

#include "frame/reports/ReportFrame.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"

namespace zelva::edoc {
// The header's extern declaration lets other files use this constant; a const pointer would
// otherwise be private to this one. NVL makes an empty used flag count as not used. The customer
// is a LEFT JOIN, so a note without one still gives its voucher, while a note without its company
// gives none. Two open occurrence reports on the note give two rows, in order of their ids.
const char* const kSqlVoucher =
    "SELECT /*PRG# 9100*/ B.ID_BOLETIM_OCORRENCIA_DEV, NE.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA, NE.SERIE,\n"
    "       NE.DATA_EMISSAO, NE.VALOR_TOTAL VALOR_VOUCHER, E.RAZAO_SOCIAL EMPRESA,\n"
    "       C.RAZAO_SOCIAL CLIENTE, ZELVA.FORMATA_CNPJ(C.CGC) CNPJ_CLIENTE, C.CIDADE || ' - ' || C.UF CIDADE_CLIENTE\n"
    "  FROM ZELVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "  JOIN ZELVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
    " WHERE NE.ID_NOTA_FISCAL = :ID_NOTAFISCAL\n"
    "   AND B.OPCAO_DEVOLUCAO = 'C'\n"
    "   AND NVL(B.VOUCHER_UTILIZADO, 0) = 0\n"
    " ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV";

// Members are set up in the order the class declares them, whatever the order here. ppImage7 is
// added to ppTitleBand, so it must stay declared after it.
TVoucherDevolucao::TVoucherDevolucao(TQuery& QVoucher, QObject* owner)
    : TQuickRep(owner),
      ppTitleBand(AddBand(rbTitle, 70, QStringLiteral("ppTitleBand"))),
      ppDetailBand(AddBand(rbDetail, 200, QStringLiteral("ppDetailBand"))),
      ppImage7(ppTitleBand.Add<TQRImage>(QStringLiteral("ppImage7")))
{
    setObjectName(QStringLiteral("ppVoucher"));
    ReportTitle = QStringLiteral("Voucher de Devolução");
    // Only the address is kept, so the query must outlive the report.
    DataSet = &QVoucher;
    ppImage7.Left = 4;
    ppImage7.Top = 4;
    ppImage7.Width = 120;
    ppImage7.Height = 50;
    RotuloFixo(ppTitleBand, QStringLiteral("ppLabelTitulo"), QStringLiteral("VOUCHER DE DEVOLUÇÃO"), 140, 10, 400, ReportFont(14, true), 22);
    CampoFixo(ppTitleBand, QStringLiteral("ppDBEMPRESA"), QVoucher, "EMPRESA", 140, 34, 500, ReportFont(10, true));

    // One voucher per occurrence report, framed so it can be cut out.
    TQRShape& moldura = ppDetailBand.Add<TQRShape>(QStringLiteral("ppShapeVoucher"));
    // The frame runs from 4 to 704 across and from 4 to 184 down, inside the band's height of 200.
    // Anything added to the voucher must stay within it; the rightmost field now ends at 604 + 90
    // = 694.
    moldura.Left = 4;
    moldura.Top = 4;
    moldura.Width = 700;
    moldura.Height = 180;
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelBoletim"), QStringLiteral("Boletim de Ocorrência:"), 14, 14, 150, ReportFont(9));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBID_BOLETIM_OCORRENCIA_DEV"), QVoucher, "ID_BOLETIM_OCORRENCIA_DEV", 170, 14, 120, ReportFont(10, true));
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelNota"), QStringLiteral("Nota de Devolução:"), 310, 14, 130, ReportFont(9));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBNOTA_ENTRADA"), QVoucher, "NOTA_ENTRADA", 444, 14, 100, ReportFont(10, true));
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelSerie"), QStringLiteral("Série:"), 560, 14, 40, ReportFont(9));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBSERIE"), QVoucher, "SERIE", 604, 14, 90, ReportFont(10, true));
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelCliente"), QStringLiteral("Cliente:"), 14, 44, 150, ReportFont(9));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBCLIENTE"), QVoucher, "CLIENTE", 170, 44, 520, ReportFont(10, true));
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelCnpj"), QStringLiteral("CNPJ/CPF:"), 14, 68, 150, ReportFont(9));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBCNPJ_CLIENTE"), QVoucher, "CNPJ_CLIENTE", 170, 68, 200, ReportFont(10, true));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBCIDADE_CLIENTE"), QVoucher, "CIDADE_CLIENTE", 400, 68, 290, ReportFont(9));
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 14, 92, 150, ReportFont(9));
    CampoFixo(ppDetailBand, QStringLiteral("ppDBDATA_EMISSAO"), QVoucher, "DATA_EMISSAO", 170, 92, 120, ReportFont(10, true));
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelValor"), QStringLiteral("Valor do Crédito R$:"), 14, 124, 190, ReportFont(11, true), 20);
    TQRDBText& valor = CampoFixo(ppDetailBand, QStringLiteral("ppDBVALOR_VOUCHER"), QVoucher, "VALOR_VOUCHER", 210, 122, 160, ReportFont(14, true), 22);
    // Keeps the amount beside its label, which ends at 14 + 190 = 204, while the field starts at
    // 210.
    valor.Alignment = taLeftJustify;
    TQRShape& linha = ppDetailBand.Add<TQRShape>(QStringLiteral("ppLineAssinatura"));
    linha.Shape = qrsHorLine;
    // Same left edge and width as the caption below, so the two line up.
    linha.Left = 400;
    linha.Top = 160;
    linha.Width = 290;
    linha.Height = 1;
    RotuloFixo(ppDetailBand, QStringLiteral("ppLabelAssinatura"), QStringLiteral("Assinatura do Cliente"), 400, 164, 290, ReportFont(8));
    // The handler holds this object's address, so it must not be used with a copy or after the
    // report is gone.
    BeforePrint = [this](TQuickRep& sender, bool& imprime) { ppVoucherBeforePrint(sender, imprime); };
}

// Leaves the bool untouched, so this step never cancels the printing.
void TVoucherDevolucao::ppVoucherBeforePrint(TQuickRep&, bool&) { CarregaLogotipoRelatorio(ppImage7); }

bool VisualizaVoucher(double idNotaFiscal)
{
    TQuery QVoucher(QStringLiteral("Data_Base"));
    QVoucher.SQL.SetText(QString::fromUtf8(kSqlVoucher));
    // The id travels as a double, which holds whole numbers exactly up to 2^53.
    QVoucher.ParamByName(QStringLiteral("ID_NOTAFISCAL")).SetAsFloat(idNotaFiscal);
    QVoucher.Open();
    // Checked before the report is built, so a note without open credit opens no empty preview.
    if (QVoucher.IsEmpty())
        return false;
    // Declared after the query and so destroyed before it, which keeps the report's data set valid
    // throughout.
    TVoucherDevolucao ppVoucher(QVoucher);
    TF_Preview visualizacao;
    visualizacao.Execute(ppVoucher);
    // Says that vouchers were found, not that anything was printed.
    return true;
}

}  // namespace zelva::edoc
