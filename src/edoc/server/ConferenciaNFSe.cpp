/*
 * Lays out the check report of service notes over a single query with one row per service. The
 * constructor does all the set-up: it sets the SQL, makes the query the report's data set, and
 * places note-level columns on the group header and service columns on the detail band. The one
 * handler loads the logo just before printing, and the values are formatted by masks on the
 * fields.
 */
#include "edoc/server/ConferenciaNFSe.h"

#include "edoc/server/ConferenciaCampos.h"
#include "frame/reports/ReportFrame.h"

namespace zelva::edoc {
namespace {

using conferencia::campo;
using conferencia::rotulo;

// The notes of key 5 with their bill and services, one row per service,
// note by note.
const char* const kSqlConferenciaNFSe =
    "SELECT V.ID_NOTA_FISCAL, V.NUMERO_DOCUMENTO, V.SERIE, V.DATA_EMISSAO, V.NATUREZA_OPERACAO,\n"
    "       V.RAZAO_SOCIAL_EMPRESA, V.CNPJ_EMPRESA, V.CIDADE_EMPRESA, V.RAZAO_SOCIAL_DEST, V.CNPJ_CPF_DEST,\n"
    "       V.CIDADE_DEST, N.VALOR_TOTAL VALOR_TOTAL_NOTA, F.NUMERO_FATURA, F.VALOR_LIQUIDO_FATURA,\n"
    "       I.NUMERO_ITEM, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL\n"
    "  FROM ZELVA_NFE.VW_NFE2 V\n"
    "  JOIN ZELVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL\n"
    "  LEFT JOIN ZELVA_NFE.VW_FATURA2 F ON F.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL AND F.VALOR_LIQUIDO_FATURA > 0\n"
    "  LEFT JOIN ZELVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL\n"
    " WHERE V.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5)\n"
    " ORDER BY V.NUMERO_DOCUMENTO, I.NUMERO_ITEM";

}  // namespace

// The query is declared before the bands in the class, so it exists by the time the fields placed
// in this body take its address.
TRelatorioConferenciaNFSe::TRelatorioConferenciaNFSe(QObject* owner)
    : TQuickRep(owner),
      ppTitleBand5(AddBand(rbTitle, 60, QStringLiteral("ppTitleBand5"))),
      ppGroupHeaderBand9(AddGroup(136, QStringLiteral("ppGroupHeaderBand9"))),
      ppDetailBand19(AddBand(rbDetail, 16, QStringLiteral("ppDetailBand19"))),
      ppImage5(ppTitleBand5.Add<TQRImage>(QStringLiteral("ppImage5")))
{
    setObjectName(QStringLiteral("RelatorioNFSe"));
    ReportTitle = QStringLiteral("Conferência de NFS-e");
    // The bill's condition VALOR_LIQUIDO_FATURA > 0 sits in the join and not in the WHERE, so a
    // note without such a bill is still listed, with the bill columns null. The services are
    // joined the same way: a note without any yields one row with empty service columns.
    Q_DanfeConferenciaNFSe.SQL.SetText(QString::fromLatin1(kSqlConferenciaNFSe));
    DataSet = &Q_DanfeConferenciaNFSe;
    ppImage5.Left = 4;
    ppImage5.Top = 4;
    ppImage5.Width = 120;
    ppImage5.Height = 50;
    rotulo(ppTitleBand5, QStringLiteral("ppLabelTituloNFSe"), QStringLiteral("NFS-e para Conferência"), 200, 16, 400,
           16);

    // The columns on this header repeat on each service row of the note, so they are printed at
    // the change of ID_NOTA_FISCAL and not in the detail.
    ppGroupHeaderBand9.Expression = QStringLiteral("ID_NOTA_FISCAL");
    TQRBand& g = ppGroupHeaderBand9;
    TQuery& q = Q_DanfeConferenciaNFSe;
    rotulo(g, QStringLiteral("ppLabelPrestador"), QStringLiteral("PRESTADOR"), 4, 4, 200);
    campo(g, q, "RAZAO_SOCIAL_EMPRESA", 4, 16, 360);
    campo(g, q, "CNPJ_EMPRESA", 370, 16, 150);
    campo(g, q, "CIDADE_EMPRESA", 530, 16, 160);
    rotulo(g, QStringLiteral("ppLabelRps"), QStringLiteral("RPS / SÉRIE / EMISSÃO"), 4, 32, 300);
    campo(g, q, "NUMERO_DOCUMENTO", 4, 44, 90);
    campo(g, q, "SERIE", 100, 44, 40);
    campo(g, q, "DATA_EMISSAO", 150, 44, 100, "dd/mm/yyyy");
    campo(g, q, "NATUREZA_OPERACAO", 260, 44, 420);
    rotulo(g, QStringLiteral("ppLabelTomador"), QStringLiteral("TOMADOR"), 4, 60, 300);
    campo(g, q, "RAZAO_SOCIAL_DEST", 4, 72, 360);
    campo(g, q, "CNPJ_CPF_DEST", 370, 72, 150);
    campo(g, q, "CIDADE_DEST", 530, 72, 160);
    rotulo(g, QStringLiteral("ppLabelFatura"), QStringLiteral("FATURA / VALOR / TOTAL DOS SERVIÇOS"), 4, 88, 300);
    campo(g, q, "NUMERO_FATURA", 4, 100, 120);
    campo(g, q, "VALOR_LIQUIDO_FATURA", 130, 100, 110, "#,##0.00");
    // The note's total, under its own alias because the service row also has a VALOR_TOTAL,
    // printed in the detail.
    campo(g, q, "VALOR_TOTAL_NOTA", 570, 100, 110, "#,##0.00");
    // Last caption of the header, at 120 of its 136 units, so it stands directly above the service
    // rows.
    rotulo(g, QStringLiteral("ppLabelServicos"), QStringLiteral("SERVIÇOS"), 4, 120, 300);

    campo(ppDetailBand19, q, "NUMERO_ITEM", 4, 2, 40);
    campo(ppDetailBand19, q, "DESCRICAO", 50, 2, 380);
    // Three decimals for the quantity, two for the amounts. The right edges, 520, 604 and 688,
    // leave 4 units before the next column.
    campo(ppDetailBand19, q, "QUANTIDADE", 440, 2, 80, "#,##0.000");
    campo(ppDetailBand19, q, "VALOR_UNITARIO", 524, 2, 80, "#,##0.00");
    campo(ppDetailBand19, q, "VALOR_TOTAL", 608, 2, 80, "#,##0.00");
    BeforePrint = [this](TQuickRep&, bool&) { CarregaLogotipoRelatorio(ppImage5); };
}

}  // namespace zelva::edoc
