/*
 * Builds a banded report in its constructor: a title band with a logo and captions, a group band
 * with the header data of a note, and a detail band with one line per item. All bands read one
 * joined query, so a single cursor drives both the group breaks and the detail lines. The note ids
 * must already be listed under key 5 of ZELVA.CLAUSULA_IN when that query opens. The logo is the
 * one part loaded late, from the handler hooked to BeforePrint.
 */
#include "edoc/server/ConferenciaNFe.h"

#include "edoc/server/ConferenciaCampos.h"
#include "frame/reports/ReportFrame.h"

namespace zelva::edoc {
namespace {

using conferencia::campo;
using conferencia::rotulo;

// The notes of key 5 with their items, one row per item, note by note.
const char* const kSqlDanfeConferencia =
    "SELECT V.ID_NOTA_FISCAL, V.NUMERO_DOCUMENTO, V.SERIE, V.DATA_EMISSAO, V.NATUREZA_OPERACAO, V.CHAVE_ACESSO,\n"
    "       V.RAZAO_SOCIAL_EMPRESA, V.CNPJ_EMPRESA, V.CIDADE_EMPRESA, V.UF_EMPRESA, V.RAZAO_SOCIAL_DEST,\n"
    "       V.CNPJ_CPF_DEST, V.CIDADE_DEST, V.UF_DEST, V.RAZAO_SOCIAL_TRANSP, V.PLACA_VEICULO,\n"
    "       V.QUANTIDADE_VOLUMES, V.PESO_BRUTO, N.VALOR_TOTAL VALOR_TOTAL_NOTA, I.NUMERO_ITEM, I.CODIGO_PRODUTO,\n"
    "       I.DESCRICAO, I.UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL\n"
    "  FROM ZELVA_NFE.VW_NFE2 V\n"
    "  JOIN ZELVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL\n"
    "  LEFT JOIN ZELVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL\n"
    " WHERE V.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5)\n"
    " ORDER BY V.NUMERO_DOCUMENTO, I.NUMERO_ITEM";

}  // namespace

// The bands are created while the members are initialised, in their declared order; ppImageLogo
// has to follow ppTitleBand because the image is created inside that band.
TRelatorioConferencia::TRelatorioConferencia(const QStringList& legendas, QObject* owner)
    : TQuickRep(owner),
      ppTitleBand(AddBand(rbTitle, 60, QStringLiteral("ppTitleBand"))),
      ppGroupHeaderBand2(AddGroup(150, QStringLiteral("ppGroupHeaderBand2"))),
      ppDetailBand2(AddBand(rbDetail, 16, QStringLiteral("ppDetailBand2"))),
      ppImageLogo(ppTitleBand.Add<TQRImage>(QStringLiteral("ppImageLogo")))
{
    setObjectName(QStringLiteral("Relatorio"));
    ReportTitle = QStringLiteral("Conferência de NF-e");
    Q_DanfeConferencia.SQL.SetText(QString::fromLatin1(kSqlDanfeConferencia));
    DataSet = &Q_DanfeConferencia;
    ppImageLogo.Left = 4;
    ppImageLogo.Top = 4;
    ppImageLogo.Width = 120;
    ppImageLogo.Height = 50;
    const QStringList nomes{QStringLiteral("ppLabelDocumento"), QStringLiteral("ppLabelPara"),
                            QStringLiteral("ppLabelConferencia")};
    // Both arrays run parallel to nomes: the second caption, for example, gets left 370 and width
    // 65. A further name needs an entry in each of them. A legendas list shorter than three leaves
    // the remaining captions blank, since value(i) returns an empty string past the end.
    const int esquerda[] = {230, 370, 440};
    const int largura[] = {135, 65, 240};
    for (int i = 0; i < nomes.size(); ++i)
        rotulo(ppTitleBand, nomes[i], legendas.value(i), esquerda[i], 16, largura[i], 16);

    // The group breaks where the id changes from one row to the next, which makes the query's row
    // order part of the layout.
    ppGroupHeaderBand2.Expression = QStringLiteral("ID_NOTA_FISCAL");
    TQRBand& g = ppGroupHeaderBand2;
    TQuery& q = Q_DanfeConferencia;
    // Each caption sits 12 above its row of fields (4 and 16, 32 and 44, up to 116 and 128). The
    // next pair would fall at 144 and 156, beyond the band's height of 150.
    rotulo(g, QStringLiteral("ppLabelEmitente"), QStringLiteral("EMITENTE"), 4, 4, 200);
    campo(g, q, "RAZAO_SOCIAL_EMPRESA", 4, 16, 360);
    campo(g, q, "CNPJ_EMPRESA", 370, 16, 150);
    campo(g, q, "CIDADE_EMPRESA", 530, 16, 160);
    rotulo(g, QStringLiteral("ppLabelNumero"), QStringLiteral("NÚMERO / SÉRIE / EMISSÃO"), 4, 32, 300);
    campo(g, q, "NUMERO_DOCUMENTO", 4, 44, 90);
    campo(g, q, "SERIE", 100, 44, 40);
    campo(g, q, "DATA_EMISSAO", 150, 44, 100, "dd/mm/yyyy");
    campo(g, q, "NATUREZA_OPERACAO", 260, 44, 420);
    rotulo(g, QStringLiteral("ppLabelChave"), QStringLiteral("CHAVE DE ACESSO"), 4, 60, 300);
    campo(g, q, "CHAVE_ACESSO", 4, 72, 500);
    rotulo(g, QStringLiteral("ppLabelDestinatario"), QStringLiteral("DESTINATÁRIO"), 4, 88, 300);
    campo(g, q, "RAZAO_SOCIAL_DEST", 4, 100, 360);
    campo(g, q, "CNPJ_CPF_DEST", 370, 100, 150);
    campo(g, q, "CIDADE_DEST", 530, 100, 160);
    rotulo(g, QStringLiteral("ppLabelTransportador"), QStringLiteral("TRANSPORTADOR / VOLUMES / TOTAL"), 4, 116, 300);
    campo(g, q, "RAZAO_SOCIAL_TRANSP", 4, 128, 300);
    campo(g, q, "PLACA_VEICULO", 310, 128, 80);
    campo(g, q, "QUANTIDADE_VOLUMES", 400, 128, 60);
    campo(g, q, "PESO_BRUTO", 470, 128, 90, "#,##0.000");
    // The note's total has its own alias in the query because the item's total is also called
    // VALOR_TOTAL.
    campo(g, q, "VALOR_TOTAL_NOTA", 570, 128, 110, "#,##0.00");

    // Items are left-joined, so a note without items still yields one row: its header prints and
    // these fields are null.
    campo(ppDetailBand2, q, "CODIGO_PRODUTO", 4, 2, 80);
    campo(ppDetailBand2, q, "DESCRICAO", 90, 2, 300);
    campo(ppDetailBand2, q, "UNIDADE_MEDIDA", 396, 2, 40);
    campo(ppDetailBand2, q, "QUANTIDADE", 440, 2, 80, "#,##0.000");
    campo(ppDetailBand2, q, "VALOR_UNITARIO", 524, 2, 80, "#,##0.00");
    campo(ppDetailBand2, q, "VALOR_TOTAL", 608, 2, 80, "#,##0.00");
    BeforePrint = [this](TQuickRep& sender, bool& imprime) { RelatorioBeforePrint(sender, imprime); };
}

void TRelatorioConferencia::RelatorioBeforePrint(TQuickRep&, bool&) { CarregaLogotipoRelatorio(ppImageLogo); }

}  // namespace zelva::edoc
