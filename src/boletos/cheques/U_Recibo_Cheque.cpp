/*
 * Lays out cheque receipts on a single detail band, so one row of Q_Recibo becomes one receipt,
 * and previews, prints or prepares them. The movement keys do not travel as query parameters:
 * comRecibos writes them to a work list in the database, opens the query that reads that list,
 * hands the report to the caller's step and then empties the list. Whatever reads the query again
 * must therefore run inside that step. The print callbacks build the worded amount and the place
 * and date from the current row.
 */
#include "boletos/cheques/U_Recibo_Cheque.h"

#include <functional>

#include "boletos/cheques/ChequeTextos.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/reports/ReportElements.h"
#include "platform/core/DisplayFormat.h"
#include "platform/report/ReportPages.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

constexpr const char* kMascara = "##,###,##0.00";

// The amounts end at 328 in a box of 81.
void valor(TQRDBText& texto)
{
    // With a fixed box the right edge stays put whatever the number's length, which lines the
    // decimals up from one row to the next.
    texto.AutoSize = false;
    texto.Left = 247;
    texto.Width = 81;
    texto.Alignment = taRightJustify;
    texto.Mask = QString::fromLatin1(kMascara);
}

}  // namespace

TF_Recibo_Cheque::TF_Recibo_Cheque(QObject* owner)
    : TQuickRep(owner), Q_Recibo(QStringLiteral("Data_Base")), QRBand1(AddBand(rbDetail, 505, QStringLiteral("QRBand1")))
{
    setObjectName(QStringLiteral("F_Recibo_Cheque"));
    ReportTitle = QStringLiteral("Recibos de cheques");
    Page.TopMargin = 10;
    Page.BottomMargin = 10;
    Q_Recibo.Owner = this;
    // The first half takes movements that pay titles, grouped by payee: a cheque paying two titles
    // of one payee gives one row with summed amounts, while two payees give two rows. Titles of
    // origin 'F' pass whatever their kind, others unless their kind is 'REC'; NVL lets a null
    // origin through that test. The second half takes movements with no payment tied to a title
    // key above 0, using NOMINAL as payee, zero additions and discounts, and null address fields.
    // Both halves must keep the same column order, since UNION ALL matches by position and ORDER
    // BY 3, 4 means DOCUMENTO, then DATA.
    Q_Recibo.SQL.Add(QStringLiteral(
        "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA,\n"
        "       SUM(P.VALOR_BRUTO) VALOR_BRUTO, SUM(P.ACRESCIMO1) ACRESCIMO1, SUM(P.ACRESCIMO2) ACRESCIMO2,\n"
        "       SUM(P.DESCONTO1) DESCONTO1, SUM(P.DESCONTO2) DESCONTO2, SUM(P.VALOR_LIQUIDO) VALOR_LIQUIDO,\n"
        "       M.VALOR LIQUIDO, ZELVA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR) RAZAO_SOCIAL,\n"
        "       F.ENDERECO || ' ' || F.NUMERO ENDERECO, F.UF, F.CIDADE, F.CGC,\n"
        "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.CIDADE CIDADE_EMPRESA,\n"
        "       ZELVA_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS,\n"
        "       B.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN ZELVA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN ZELVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN ZELVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  JOIN ZELVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  JOIN ZELVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  JOIN ZELVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "  JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        " WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND M.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 7)\n"
        "   AND ((E.CODIGO_ESPECIE <> 'REC' AND NVL(T.ORIGEM, ' ') <> 'F') OR T.ORIGEM = 'F')\n"
        "   AND (:OBRIGATORIO_BANCO_PAGAR <> 1 OR T.CODIGO_BANCO IS NOT NULL)\n"
        " GROUP BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA, M.VALOR,\n"
        "          ZELVA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), F.ENDERECO, F.NUMERO, F.UF, F.CIDADE, F.CGC,\n"
        "          EMP.RAZAO_SOCIAL, EMP.CIDADE, B.CODIGO_BANCO, B.NOME\n"
        "UNION ALL\n"
        "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA,\n"
        "       M.VALOR, 0, 0, 0, 0, M.VALOR, M.VALOR, M.NOMINAL, NULL, NULL, NULL, NULL,\n"
        "       EMP.RAZAO_SOCIAL, EMP.CIDADE, ZELVA_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO),\n"
        "       B.CODIGO_BANCO || ' - ' || B.NOME\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN ZELVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  JOIN ZELVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "  JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "  CROSS JOIN ZELVA_FIS.EMPRESA EMP\n"
        " WHERE EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND M.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 7)\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.PAGAMENTO_TITULO P\n"
        "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)\n"
        " ORDER BY 3, 4"));
    DataSet = &Q_Recibo;
    // No rows, no receipt and no empty page.
    BeforePrint = [this](TQuickRep&, bool& imprime) {
        // A query already opened by AbreRecibos is used as it stands. If it is closed, it opens
        // here with the parameters it holds, so they must have been set before the report runs.
        if (!Q_Recibo.Active())
            Q_Recibo.Open();
        imprime = !Q_Recibo.IsEmpty();
    };

    rotulo("QRLabel1", QStringLiteral("R E C I B O"), 40, 33, 16).Font = ReportFont(16, true);
    rotulo("QRLabel2", QStringLiteral("NUMERO DO CHEQUE:"), 49, 192);
    TQRDBText& documento = campo("QRDBText1", "DOCUMENTO", 49, 330, 79);
    documento.Alignment = taRightJustify;
    // A cheque not numbered yet is kept as "-": its receipt leaves the
    // number blank, to be written in by hand.
    documento.OnPrint = [](const TQRDBText&, QString& texto) {
        if (texto.trimmed() == u"-")
            texto.clear();
    };
    rotulo("QRLabel3", QStringLiteral("Banco: "), 49, 458);
    campo("QRDBText2", "NOME_BANCO", 49, 512, 260, 9);
    TQRShape& linha1 = QRBand1.Add<TQRShape>(QStringLiteral("QRShape1"));
    linha1.Shape = qrsHorLine;
    linha1.Top = 69;
    linha1.Left = 8;
    linha1.Width = 773;
    linha1.Height = 2;
    const struct {
        const char* rotulo;
        const char* texto;
        const char* campo;
        int top;
    } valores[] = {
        {"QRLabel4", "VALOR............... R$", "VALOR_BRUTO", 89},
        {"QRLabel5", "ACRÉSCIMOS.......... R$", "ACRESCIMO1", 113},
        {"QRLabel6", ".....................R$", "ACRESCIMO2", 134},
        {"QRLabel7", "DESCONTOS........... R$", "DESCONTO1", 155},
        {"QRLabel8", ".....................R$", "DESCONTO2", 176},
        {"QRLabel9", "LÍQUIDO............. R$", "VALOR_LIQUIDO", 199},
    };
    // Numbering starts at 3 because QRDBText1 and QRDBText2 are taken above. The six rows use 3 to
    // 8 and the company name below is QRDBText9, so a row added to the table would repeat that
    // name unless the later ones are renumbered.
    int n = 3;
    for (const auto& v : valores) {
        rotulo(v.rotulo, QString::fromUtf8(v.texto), v.top, 48);
        valor(campo(QStringLiteral("QRDBText%1").arg(n++).toLatin1().constData(), v.campo, v.top, 247, 81));
    }
    TQRShape& linha2 = QRBand1.Add<TQRShape>(QStringLiteral("QRShape2"));
    linha2.Shape = qrsHorLine;
    linha2.Top = 224;
    linha2.Left = 8;
    linha2.Width = 768;
    linha2.Height = 2;

    TQRDBText& empresa = campo("QRDBText9", "RAZAO_SOCIAL_EMPRESA", 241, 26, 700);
    empresa.OnPrint = [](const TQRDBText&, QString& texto) { texto = QStringLiteral("Recebemos de ") + texto.toUpper(); };
    rotulo("QRLabel10", QStringLiteral("A Importância de :"), 264, 26);
    // LIQUIDO is the movement's own VALOR, not the summed VALOR_LIQUIDO shown above. The box wraps
    // and may stretch; at its starting height of 40 it ends at 304, clear of the next line at 327.
    TQRDBText& extenso = campo("QRDBText10", "LIQUIDO", 264, 185, 609);
    extenso.Mask.clear();
    extenso.WordWrap = true;
    extenso.AutoStretch = true;
    extenso.Height = 40;
    // The words are made from the field's currency value, not from the text passed in, so display
    // formatting cannot affect them.
    extenso.OnPrint = [this](const TQRDBText&, QString& texto) {
        texto = Extenso.Texto(Q_Recibo.FieldByName(QStringLiteral("LIQUIDO")).AsCurrency()).toUpper();
    };
    rotulo("QRLabel11", QStringLiteral("Referente a:"), 327, 26);
    campo("QRDBText11", "RELACAO_TITULOS", 327, 134, 640);
    TQRDBText& local = campo("QRDBText12", "CIDADE_EMPRESA", 350, 353, 420);
    local.OnPrint = [this](const TQRDBText&, QString& texto) {
        // The date is cut up by position, so the mask must stay dd/mm/yyyy: left(2) is the day,
        // mid(3, 2) the month and mid(6, 4) the year. A month of "03" becomes 3 for the name
        // lookup, while the day keeps its leading zero.
        const QString data = FormatDateMask(Q_Recibo.FieldByName(QStringLiteral("DATA")).AsDateTime(),
                                            QStringLiteral("dd/mm/yyyy"));
        texto = texto.toUpper() + QStringLiteral(", ") + data.left(2) + QStringLiteral(" de ")
                + PegaMesExtensoRecibo(data.mid(3, 2).toInt()) + QStringLiteral(" de ") + data.mid(6, 4);
    };
    TQRShape& assinatura = QRBand1.Add<TQRShape>(QStringLiteral("QRShape3"));
    assinatura.Shape = qrsHorLine;
    assinatura.Top = 396;
    assinatura.Left = 355;
    assinatura.Width = 422;
    assinatura.Height = 2;
    // The payee's details sit under the signature line. For a cheque without titles the name comes
    // from NOMINAL and the fields below it are null, leaving those places blank beside the fixed
    // CNPJ/CPF label.
    campo("QRDBText13", "RAZAO_SOCIAL", 414, 380, 400);
    campo("QRDBText14", "ENDERECO", 436, 381, 400);
    campo("QRDBText15", "CIDADE", 457, 381, 240);
    campo("QRDBText16", "UF", 457, 632, 40);
    rotulo("QRLabel12", QStringLiteral("CNPJ/CPF"), 479, 381);
    campo("QRDBText17", "CGC", 479, 459, 200);
}

// Returns the label so that the caller can adjust it further, as the title does when it swaps in a
// bold font.
TQRLabel& TF_Recibo_Cheque::rotulo(const char* nome, const QString& texto, int top, int left, int tamanho)
{
    TQRLabel& l = QRBand1.Add<TQRLabel>(QString::fromLatin1(nome));
    l.Caption = texto;
    l.Top = top;
    l.Left = left;
    l.Font = ReportFont(tamanho);
    return l;
}

TQRDBText& TF_Recibo_Cheque::campo(const char* nome, const char* field, int top, int left, int width, int tamanho)
{
    TQRDBText& t = QRBand1.Add<TQRDBText>(QString::fromLatin1(nome));
    // This helper takes left before top, the reverse of campo's own parameters. Height 17 and left
    // alignment are starting values that callers override on the returned field.
    PosicionaTexto(t, left, top, width, 17, ReportFont(tamanho), taLeftJustify);
    t.DataSet = &Q_Recibo;
    t.DataField = QString::fromLatin1(field);
    return t;
}

void TF_Recibo_Cheque::AbreRecibos(int conta, int empresa)
{
    // Closed first so that the new parameter values are used by a fresh run of the query.
    Q_Recibo.Close();
    Q_Recibo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    Q_Recibo.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(conta);
    // A setting that is not a number becomes 0, which turns the bank condition off. With 1, titles
    // without a bank are dropped, and a cheque left with none gets no receipt, as the query's
    // second half still sees its payments.
    Q_Recibo.ParamByName(QStringLiteral("OBRIGATORIO_BANCO_PAGAR"))
        .SetAsInteger(PegaConfiguracao(QStringLiteral("OBRIGATORIO_BANCO_PAGAR")).toInt());
    Q_Recibo.Open();
}

namespace {

// Runs `faz` on the receipts of the movements, listed under the receipts'
// key for the while; the list is emptied again whatever happens.
void comRecibos(const std::vector<int>& movimentos, int conta, QObject* owner, const std::function<void(TF_Recibo_Cheque&)>& faz)
{
    // Clearing first keeps keys left from an earlier run out of this one. The SQL text spells this
    // key as a literal 7 in both halves, so a change to kChaveRecibos must be made there too. The
    // key is shared, so `faz` must not call comRecibos itself: the inner call would empty the
    // outer list.
    LimpaClausulaIn(TF_Recibo_Cheque::kChaveRecibos);
    for (int m : movimentos)
        InsereClausulaIn(TF_Recibo_Cheque::kChaveRecibos, m);
    try {
        // The report lives inside the try block and is destroyed before the list is emptied, so
        // `faz` must not keep a reference to it.
        TF_Recibo_Cheque recibo(owner);
        recibo.AbreRecibos(conta, PegaEmpresa());
        faz(recibo);
    } catch (...) {
        LimpaClausulaIn(TF_Recibo_Cheque::kChaveRecibos);
        throw;
    }
    LimpaClausulaIn(TF_Recibo_Cheque::kChaveRecibos);
}

}  // namespace

void ImprimeRecibosCheque(const std::vector<int>& movimentos, int conta, bool visualiza, QObject* owner,
                          QPrinter* impressora)
{
    if (movimentos.empty())
        return;
    comRecibos(movimentos, conta, owner, [&](TF_Recibo_Cheque& recibo) {
        if (visualiza) {
            recibo.Preview();
            return;
        }
        // Read again right before it prints.
        recibo.Q_Recibo.Close();
        // The parameters from AbreRecibos still apply and the key list is still filled, so the
        // same receipts are selected with current data. BeforePrint then finds the query open and
        // leaves it alone.
        recibo.Q_Recibo.Open();
        if (impressora)
            PrintReportPages(recibo.Prepare(), *impressora);
        else
            recibo.Print();
    });
}

PreparedReport PreparaRecibosCheque(const std::vector<int>& movimentos, int conta)
{
    PreparedReport paginas;
    // The pages are assigned while the query and the list are still in place, and returned after
    // the report is gone. With no movements the database is not touched and the result stays
    // empty.
    if (!movimentos.empty())
        comRecibos(movimentos, conta, nullptr, [&](TF_Recibo_Cheque& recibo) { paginas = recibo.Prepare(); });
    return paginas;
}

}  // namespace zelva

// The receipts of the demo's cheques of Safra 0091010.
ZELVA_SCREEN(TF_Recibo_Cheque, {.caption = "Visualização - Recibos de cheques",
                                .openedBy = "TF_Relatorio_Recibo, botões Visualiza e Imprime"},
             [] { return std::make_unique<zelva::TF_Preview>(zelva::PreparaRecibosCheque({9101, 9102, 9103}, 9101)); })
