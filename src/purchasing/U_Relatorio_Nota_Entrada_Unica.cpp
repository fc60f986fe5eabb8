/*
 * Prints a single purchase note: a header band with its number, companies, dates and totals, then
 * one detail line per item. The constructor lays out the labels, writes the item query's text and
 * hooks two before-print handlers, but reads no data. When the report is about to print, its
 * handler takes the note's key from the query received by reference, opens the items on it and
 * fills the captions. That query must therefore stand on the wanted note and outlive the report,
 * and the destination company has to be set before printing starts.
 */
#include "purchasing/U_Relatorio_Nota_Entrada_Unica.h"

#include "frame/DatabaseRoutines.h"
#include "frame/reports/ReportElements.h"
#include "platform/core/DisplayFormat.h"

namespace zelva {
namespace {

// The second value of each row has to match a column name or alias of the item query below. The
// numbers are left edge and width: the last column starts at 606 and takes 112, ending at 718, the
// width also given to the heading and the rule line.
constexpr ColunaRelatorio kColunas[] = {
    {"Item", "CODIGO_MATERIAL", 0, 56, taRightJustify},         {"Material", "NOME_MATERIAL", 64, 270, taLeftJustify},
    {"Almox.", "CODIGO_ALMOXARIFADO", 340, 40, taRightJustify}, {"Qtde.", "QUANTIDADE_UND", 386, 70, taRightJustify},
    {"Unid.", "UNIDADE_ENTRADA", 462, 36, taLeftJustify},       {"Total", "VALOR_TOTAL", 504, 96, taRightJustify},
    {"C.Médio (R$)", "CUSTO_MEDIO", 606, 112, taRightJustify},
};

// Left edges of two label and value pairs. A label is 100 wide, so 0 + 100 stops short of the
// value at 110, and 380 + 100 short of the one at 490.
constexpr int kRotulo = 0, kValor = 110, kRotulo2 = 380, kValor2 = 490;

}  // namespace

// The label members are references to elements created on QRBandNota, so the bands have to be
// initialised first; the header declares them in that order, which is the order C++ follows.
TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(TQuery& nota, QObject* owner)
    : TF_Relatorio_Default(owner),
      QRBandNota(AddBand(rbColumnHeader, 124, QStringLiteral("QRBandNota"))),
      QRBandItens(AddBand(rbDetail, 15, QStringLiteral("QRBandItens"))),
      TxNumero(
          RotuloRelatorio(QRBandNota, QStringLiteral("TxNumero"), {}, kValor, 4, 250, taLeftJustify, ReportFont(8))),
      TxEmpresaOrigem(RotuloRelatorio(QRBandNota, QStringLiteral("TxEmpresaOrigem"), {}, kValor, 20, 600, taLeftJustify,
                                      ReportFont(8))),
      TxEmpresaDestino(RotuloRelatorio(QRBandNota, QStringLiteral("TxEmpresaDestino"), {}, kValor, 36, 600,
                                       taLeftJustify, ReportFont(8))),
      TxEntrada(
          RotuloRelatorio(QRBandNota, QStringLiteral("TxEntrada"), {}, kValor, 52, 200, taLeftJustify, ReportFont(8))),
      TxEmissao(
          RotuloRelatorio(QRBandNota, QStringLiteral("TxEmissao"), {}, kValor2, 52, 200, taLeftJustify, ReportFont(8))),
      TxTotalItens(RotuloRelatorio(QRBandNota, QStringLiteral("TxTotalItens"), {}, kValor, 68, 120, taRightJustify,
                                   ReportFont(8))),
      TxTotalNota(RotuloRelatorio(QRBandNota, QStringLiteral("TxTotalNota"), {}, kValor2, 68, 120, taRightJustify,
                                  ReportFont(8))),
      m_nota(nota)
{
    setObjectName(QStringLiteral("F_Relatorio_Nota_Entrada_Unica"));
    ReportTitle = QStringLiteral("Nota de Entrada");
    QRLabel1.Caption = ReportTitle;
    RotuloRelatorio(QRBandNota, QStringLiteral("LbNumero"), QStringLiteral("Número"), kRotulo, 4, 100);
    RotuloRelatorio(QRBandNota, QStringLiteral("LbEmpresaOrigem"), QStringLiteral("Empresa Origem"), kRotulo, 20, 100);
    RotuloRelatorio(QRBandNota, QStringLiteral("LbEmpresaDestino"), QStringLiteral("Empresa Destino"), kRotulo, 36,
                    100);
    RotuloRelatorio(QRBandNota, QStringLiteral("LbEntrada"), QStringLiteral("Entrada"), kRotulo, 52, 100);
    RotuloRelatorio(QRBandNota, QStringLiteral("LbEmissao"), QStringLiteral("Emissão"), kRotulo2, 52, 100);
    RotuloRelatorio(QRBandNota, QStringLiteral("LbTotalItens"), QStringLiteral("Total dos Itens"), kRotulo, 68, 100);
    RotuloRelatorio(QRBandNota, QStringLiteral("LbTotalNota"), QStringLiteral("Total da Nota"), kRotulo2, 68, 100);
    RotuloRelatorio(QRBandNota, QStringLiteral("LbMateriais"), QStringLiteral("M A T E R I A I S"), 0, 88, 718,
                    taCenter, ReportFont(8, true));
    // Headings go on the header band at 106, their values on the item band. The rule at 120 closes
    // a band 124 high, so another header row needs the band's height and these positions moved
    // together.
    ColunasRelatorio(QRBandNota, 106, QRBandItens, Q_Item_Entrada, kColunas);
    LinhaRelatorio(QRBandNota, QStringLiteral("QRShapeColunas"), 120, 718);

    Q_Item_Entrada.SQL.Add(
        QStringLiteral("SELECT /*PRG#1922*/ I.CODIGO_MATERIAL, M.NOME NOME_MATERIAL, I.CODIGO_ALMOXARIFADO,"));
    Q_Item_Entrada.SQL.Add(QStringLiteral("       I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_TOTAL,"));
    // Cost is computed for the note's own company, not the destination, and as of the moment of
    // printing, so a later print of the same note may show another value.
    Q_Item_Entrada.SQL.Add(
        QStringLiteral("       ZELVA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL, SYSDATE, N.CODIGO_EMPRESA) CUSTO_MEDIO"));
    // The joins are inner: an item without its material or its warehouse row is left out.
    // ALMOXARIFADO gives no column and serves for that join alone.
    Q_Item_Entrada.SQL.Add(
        QStringLiteral("  FROM ZELVA_MAT.ITEM_ENTRADA I, ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.MATERIAL M,"));
    Q_Item_Entrada.SQL.Add(QStringLiteral("       ZELVA_MAT.ALMOXARIFADO A"));
    Q_Item_Entrada.SQL.Add(QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"));
    Q_Item_Entrada.SQL.Add(QStringLiteral("   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"));
    Q_Item_Entrada.SQL.Add(QStringLiteral("   AND A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"));
    Q_Item_Entrada.SQL.Add(
        QStringLiteral("   AND I.CODIGO_ALMOXARIFADO > 0 AND I.CODIGO_MATERIAL > 0 AND I.SEQUENCIAL_NOTA_ENTRADA > 0"));
    Q_Item_Entrada.SQL.Add(QStringLiteral("   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    Q_Item_Entrada.SQL.Add(QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_ENTRADA"));
    // The item query drives the report, which gives the detail band its rows.
    DataSet = &Q_Item_Entrada;
    BeforePrint = [this](TQuickRep& sender, bool& print) { F_Relatorio_Nota_Entrada_UnicaBeforePrint(sender, print); };
    QRBand2.BeforePrint = [this](TQRBand& sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

// Keeps the text as given, with no lookup; it reaches the paper when the captions are next filled.
void TF_Relatorio_Nota_Entrada_Unica::SetEmpresaDestino(const QString& Value)
{
    if (Value != FEmpresaDestinoID)
        FEmpresaDestinoID = Value;
}

void TF_Relatorio_Nota_Entrada_Unica::F_Relatorio_Nota_Entrada_UnicaBeforePrint(TQuickRep& Sender, bool& PrintReport)
{
    F_Relatorio_DefaultBeforePrint(Sender, PrintReport);
    // Closed before the key changes, so that a preview followed by a print reads the items again
    // for the note then current.
    Q_Item_Entrada.Close();
    Q_Item_Entrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(m_nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Q_Item_Entrada.Open();
    Q_Item_Entrada.SetDisplayFormat(QStringLiteral("QUANTIDADE_UND"), QStringLiteral("###,##0.0000"));
    Q_Item_Entrada.SetDisplayFormat(QStringLiteral("VALOR_TOTAL"), QStringLiteral("###,##0.00"));
    Q_Item_Entrada.SetDisplayFormat(QStringLiteral("CUSTO_MEDIO"), QStringLiteral("###,##0.0000"));
    // Takes the field's display text, so number and dates look as they do in the browser's query.
    const auto texto = [this](const char* campo) {
        return m_nota.FieldByName(QString::fromLatin1(campo)).DisplayText();
    };
    // Amounts go through a fixed mask instead, so the two totals have two decimals whatever format
    // the browser gave these fields.
    const auto valor = [this](const char* campo) {
        return FormatNumberMask(m_nota.FieldByName(QString::fromLatin1(campo)).AsCurrency(),
                                QStringLiteral("###,##0.00"));
    };
    TxNumero.Caption = texto("NOTA_ENTRADA");
    TxEmpresaOrigem.Caption = texto("CODIGO_EMPRESA") + QStringLiteral(" - ")
                              + PegaNomeEmpresa(m_nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    // Stays empty when no destination was set.
    TxEmpresaDestino.Caption = FEmpresaDestinoID;
    TxEntrada.Caption = texto("DATA_ENTRADA");
    TxEmissao.Caption = texto("DATA_EMISSAO");
    TxTotalItens.Caption = valor("TOTAL_PRODUTOS");
    TxTotalNota.Caption = valor("VALOR_TOTAL");
}

// Switches off the base report's image before that band is printed.
void TF_Relatorio_Nota_Entrada_Unica::QRBand2BeforePrint(TQRBand&, bool&) { QRImage1.Enabled = false; }

}  // namespace zelva
