#include "edoc/server/ConferenciaNFe.h"

#include "edoc/server/ValePallet.h"

namespace zelva::edoc {
namespace {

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

TQRLabel& rotuloConferencia(TQRBand& banda, const QString& nome, const QString& texto, int left, int top, int width,
                            double tamanho = 7, bool negrito = true)
{
    TQRLabel& l = banda.Add<TQRLabel>(nome);
    l.Caption = texto;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Font = ReportFont(tamanho, negrito);
    return l;
}

TQRDBText& campoConferencia(TQRBand& banda, TQuery& q, const char* coluna, int left, int top, int width,
                            const char* mascara = "")
{
    TQRDBText& t = banda.Add<TQRDBText>(QStringLiteral("ppDB") + QString::fromLatin1(coluna));
    t.DataSet = &q;
    t.DataField = QString::fromLatin1(coluna);
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Font = ReportFont(8);
    t.Mask = QString::fromLatin1(mascara);
    return t;
}

}  // namespace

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
    const int esquerda[] = {230, 370, 440};
    const int largura[] = {135, 65, 240};
    for (int i = 0; i < nomes.size(); ++i)
        rotuloConferencia(ppTitleBand, nomes[i], legendas.value(i), esquerda[i], 16, largura[i], 16);

    ppGroupHeaderBand2.Expression = QStringLiteral("ID_NOTA_FISCAL");
    TQRBand& g = ppGroupHeaderBand2;
    TQuery& q = Q_DanfeConferencia;
    rotuloConferencia(g, QStringLiteral("ppLabelEmitente"), QStringLiteral("EMITENTE"), 4, 4, 200);
    campoConferencia(g, q, "RAZAO_SOCIAL_EMPRESA", 4, 16, 360);
    campoConferencia(g, q, "CNPJ_EMPRESA", 370, 16, 150);
    campoConferencia(g, q, "CIDADE_EMPRESA", 530, 16, 160);
    rotuloConferencia(g, QStringLiteral("ppLabelNumero"), QStringLiteral("NÚMERO / SÉRIE / EMISSÃO"), 4, 32, 300);
    campoConferencia(g, q, "NUMERO_DOCUMENTO", 4, 44, 90);
    campoConferencia(g, q, "SERIE", 100, 44, 40);
    campoConferencia(g, q, "DATA_EMISSAO", 150, 44, 100, "dd/mm/yyyy");
    campoConferencia(g, q, "NATUREZA_OPERACAO", 260, 44, 420);
    rotuloConferencia(g, QStringLiteral("ppLabelChave"), QStringLiteral("CHAVE DE ACESSO"), 4, 60, 300);
    campoConferencia(g, q, "CHAVE_ACESSO", 4, 72, 500);
    rotuloConferencia(g, QStringLiteral("ppLabelDestinatario"), QStringLiteral("DESTINATÁRIO"), 4, 88, 300);
    campoConferencia(g, q, "RAZAO_SOCIAL_DEST", 4, 100, 360);
    campoConferencia(g, q, "CNPJ_CPF_DEST", 370, 100, 150);
    campoConferencia(g, q, "CIDADE_DEST", 530, 100, 160);
    rotuloConferencia(g, QStringLiteral("ppLabelTransportador"), QStringLiteral("TRANSPORTADOR / VOLUMES / TOTAL"), 4,
                      116, 300);
    campoConferencia(g, q, "RAZAO_SOCIAL_TRANSP", 4, 128, 300);
    campoConferencia(g, q, "PLACA_VEICULO", 310, 128, 80);
    campoConferencia(g, q, "QUANTIDADE_VOLUMES", 400, 128, 60);
    campoConferencia(g, q, "PESO_BRUTO", 470, 128, 90, "#,##0.000");
    campoConferencia(g, q, "VALOR_TOTAL_NOTA", 570, 128, 110, "#,##0.00");

    campoConferencia(ppDetailBand2, q, "CODIGO_PRODUTO", 4, 2, 80);
    campoConferencia(ppDetailBand2, q, "DESCRICAO", 90, 2, 300);
    campoConferencia(ppDetailBand2, q, "UNIDADE_MEDIDA", 396, 2, 40);
    campoConferencia(ppDetailBand2, q, "QUANTIDADE", 440, 2, 80, "#,##0.000");
    campoConferencia(ppDetailBand2, q, "VALOR_UNITARIO", 524, 2, 80, "#,##0.00");
    campoConferencia(ppDetailBand2, q, "VALOR_TOTAL", 608, 2, 80, "#,##0.00");
    BeforePrint = [this](TQuickRep& sender, bool& imprime) { RelatorioBeforePrint(sender, imprime); };
}

void TRelatorioConferencia::RelatorioBeforePrint(TQuickRep&, bool&) { carregarLogotipoRelatorio(ppImageLogo); }

}  // namespace zelva::edoc
