/*
 * Builds the printed list of issued cheques: one query joins bank movements to the titles they
 * pay, and bands lay out its rows grouped by payee code, with a sum per group and a closing total.
 * The constructor prepares layout, SQL and print handlers but leaves the query closed. AbreLote
 * files the movement numbers under one key of ZELVA.CLAUSULA_IN and opens the query, so it comes
 * before Prepare. The print handlers share two running sums, and the destructor empties the key.
 */
#include "boletos/cheques/U_Rel_Cheque_Emitido.h"

#include "frame/SqlRoutines.h"
#include "frame/reports/ReportElements.h"
#include "platform/core/DisplayFormat.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// The final 0.00 keeps one whole digit and two decimals, so fifty cents still print a zero before
// the separator.
const QString kMascara = QStringLiteral("###,###,##0.00");

// The list's texts are 8 points; the captions of its headers bold.
TQRLabel& rotulo(TQRBand& band, const char* nome, const QString& texto, int left, int top, int width,
                 TAlignment alinhamento = taLeftJustify, bool negrito = false)
{
    return RotuloRelatorio(band, QString::fromLatin1(nome), texto, left, top, width, alinhamento,
                           ReportFont(8, negrito));
}

TQRDBText& campo(TQRBand& band, TQuery& q, const char* nome, const char* field, int left, int width,
                 TAlignment alinhamento = taLeftJustify)
{
    return CampoRelatorio(band, QString::fromLatin1(nome), q, field, left, 1, width, alinhamento, ReportFont(8));
}

}  // namespace

// Members initialise in the order the header declares them, so each band reference is bound before
// a label is placed on it; the declarations must keep that order.
TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(QObject* owner)
    : TF_Relatorio_Default(owner), Q_Relatorio(QStringLiteral("Data_Base")),
      QRBand3(AddBand(rbColumnHeader, 40, QStringLiteral("QRBand3"))),
      QRLabel_Banco(rotulo(QRBand3, "QRLabel_Banco", QStringLiteral("Banco: "), 1, 2, 700, taLeftJustify, true)),
      QRGroup1(AddGroup(18, QStringLiteral("QRGroup1"))),
      QRBand5(AddBand(rbDetail, 16, QStringLiteral("QRBand5"))),
      QRBand6(AddBand(rbGroupFooter, 20, QStringLiteral("QRBand6"))),
      QRBand7(AddBand(rbSummary, 22, QStringLiteral("QRBand7"))),
      QRLabel_TotalGrupo(rotulo(QRBand6, "QRLabel_TotalGrupo", QString(), 600, 3, 118, taRightJustify, true)),
      QRLabel_Total(rotulo(QRBand7, "QRLabel_Total", QString(), 600, 4, 118, taRightJustify, true))
{
    setObjectName(QStringLiteral("F_Rel_Cheque_Emitido"));
    Page.PaperWidth = 215.9;
    Page.PaperLength = 279.4;
    ReportTitle = QStringLiteral("Relação Cheques Emitidos");
    QRLabel1.Caption = ReportTitle;
    QRLabel1.Font = ReportFont(14, true);
    QRBand4.Enabled = false;
    Q_Relatorio.Owner = this;
    // The first half gives a row per payment of a title: a cheque paying 100.00 and 200.00 prints
    // two rows. The second adds movements that pay no title, under code 0 with their own amount.
    // UNION ALL keeps payments that look alike, which UNION would merge out of the sums. ORDER BY
    // goes by position (11 DATA, 4 CODIGO_FORNECEDOR, 1 DOCUMENTO), so both halves must keep the
    // same columns in the same order. The literal 8 has to equal kChaveRelacao.
    Q_Relatorio.SQL.Add(QStringLiteral(
        "SELECT M.DOCUMENTO,\n"
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CODIGO_CONTA_CONTABIL\n"
        "            ELSE F.CODIGO_CONTA_CONTABIL END CODIGO_CONTA_CONTABIL,\n"
        "       CASE WHEN T.CODIGO_FORNECEDOR IS NULL THEN CL.NOME ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,\n"
        "       CASE WHEN T.CODIGO_FORNECEDOR IS NULL THEN CL.CODIGO_CLIENTE ELSE F.CODIGO_FORNECEDOR END CODIGO_FORNECEDOR,\n"
        "       M.NOMINAL, P.VALOR_LIQUIDO VALOR, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO,\n"
        "       T.DATA_VENCIMENTO, M.DATA\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN ZELVA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN ZELVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN ZELVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 8)\n"
        "UNION ALL\n"
        "SELECT M.DOCUMENTO, 0, M.NOMINAL, 0, M.NOMINAL, M.VALOR, 0, NULL, NULL, NULL, M.DATA\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 8)\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.PAGAMENTO_TITULO P\n"
        "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)\n"
        " ORDER BY 11, 4, 1"));
    Q_Relatorio.SetDisplayFormat(QStringLiteral("VALOR"), kMascara);
    DataSet = &Q_Relatorio;

    // Left edges and widths repeat those of the detail fields on QRBand5, so a column moved here
    // has to move there too. Valor ends at 600 + 118 = 718, the right edge the two totals share.
    const struct {
        const char* nome;
        const char* texto;
        int left;
        int width;
        TAlignment alinhamento;
    } cabecalhos[] = {
        {"QRLabel7", "Cta. Contabil", 1, 70, taLeftJustify},   {"QRLabel8", "No. Título", 76, 90, taLeftJustify},
        {"QRLabel9", "No. Tit. Banco", 171, 90, taLeftJustify}, {"QRLabel10", "Data", 266, 64, taLeftJustify},
        {"QRLabel11", "Cheque", 335, 60, taLeftJustify},       {"QRLabel12", "Favorecido", 400, 200, taLeftJustify},
        {"QRLabel13", "Valor", 600, 118, taRightJustify},
    };
    for (const auto& c : cabecalhos)
        rotulo(QRBand3, c.nome, QString::fromUtf8(c.texto), c.left, 22, c.width, c.alinhamento, true);

    QRGroup1.Expression = QStringLiteral("CODIGO_FORNECEDOR");
    QRGroup1.FooterBand = &QRBand6;
    rotulo(QRGroup1, "QRLabel14", QStringLiteral("Fornecedor"), 1, 2, 70, taLeftJustify, true);
    campo(QRGroup1, Q_Relatorio, "QRDBText1", "RAZAO_SOCIAL_FORNECEDOR", 76, 600).Top = 2;

    campo(QRBand5, Q_Relatorio, "QRDBText2", "CODIGO_CONTA_CONTABIL", 1, 70);
    campo(QRBand5, Q_Relatorio, "QRDBText3", "NUMERO_TITULO", 76, 90);
    campo(QRBand5, Q_Relatorio, "QRDBText4", "NUMERO_TITULO_BANCO", 171, 90);
    campo(QRBand5, Q_Relatorio, "QRDBText5", "DATA", 266, 64);
    campo(QRBand5, Q_Relatorio, "QRDBText6", "DOCUMENTO", 335, 60);
    campo(QRBand5, Q_Relatorio, "QRDBText7", "NOMINAL", 400, 200);
    campo(QRBand5, Q_Relatorio, "QRDBText8", "VALOR", 600, 118, taRightJustify).Mask = kMascara;

    // The sums of the groups and of the whole list, as the rows print.
    const auto anterior = BeforePrint;
    // Runs the handler that was set before, copied ahead of this assignment, then zeroes both
    // sums; without that, preparing the same report twice would add the second run to the first.
    BeforePrint = [this, anterior](TQuickRep& sender, bool& imprime) {
        if (anterior)
            anterior(sender, imprime);
        m_grupo = Currency();
        m_total = Currency();
    };
    QRBand5.BeforePrint = [this](TQRBand&, bool&) {
        const Currency valor = Q_Relatorio.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        m_grupo += valor;
        m_total += valor;
    };
    // The group's sum restarts once its footer has taken it, while m_total runs on: groups of
    // 150.00 and 30.00 end in a summary of 180.00.
    QRBand6.BeforePrint = [this](TQRBand&, bool&) {
        QRLabel_TotalGrupo.Caption = FormatNumberMask(m_grupo, kMascara);
        m_grupo = Currency();
    };
    QRBand7.BeforePrint = [this](TQRBand&, bool&) { QRLabel_Total.Caption = FormatNumberMask(m_total, kMascara); };
}

TF_Rel_Cheque_Emitido::~TF_Rel_Cheque_Emitido()
{
    // A destructor is noexcept by default, so a database error escaping from here would end the
    // program.
    try {
        Q_Relatorio.Close();
        LimpaClausulaIn(kChaveRelacao);
    } catch (const std::exception&) {
        // The session went first: nothing of the list is left to read.
    }
}

void TF_Rel_Cheque_Emitido::AbreLote(const std::vector<int>& movimentos, const QString& nomeBanco)
{
    QRLabel_Banco.Caption = QStringLiteral("Banco: ") + nomeBanco;
    // Old numbers go first, or the previous batch would be listed too. The new ones must be in
    // before Open, when the query reads them, and Close makes a second call read afresh. An empty
    // batch leaves the key empty and lists no rows.
    LimpaClausulaIn(kChaveRelacao);
    for (int m : movimentos)
        InsereClausulaIn(kChaveRelacao, m);
    Q_Relatorio.Close();
    Q_Relatorio.Open();
}

}  // namespace zelva

// The cheques of the demo's Safra account that pay titles and a commitment.
ZELVA_SCREEN(TF_Rel_Cheque_Emitido, {.caption = "Visualização - Relação Cheques Emitidos", .openedBy = "TF_Impressao_Cheque_Pevrona, botão Relação"},
             [] {
                 // The preview is built from what Prepare returns while relacao still exists; its
                 // destructor then closes the query and empties the key.
                 zelva::TF_Rel_Cheque_Emitido relacao;
                 relacao.AbreLote({9101, 9102, 9103}, QStringLiteral("Banco Safra S.A."));
                 return std::make_unique<zelva::TF_Preview>(relacao.Prepare());
             })
