/*
 * Lays out promissory notes on a single detail band and fills that band anew for each title. The
 * constructor places the fixed texts and bound fields and sets the two queries; AbreTitulos stores
 * the wanted keys and opens Q_Relatorio, whose current row feeds the bound fields. Before each
 * band prints, DetailBand1BeforePrint reopens Q_Titulos for that row, writes the date and amount
 * in words and has listaTitulos size the list. AbreTitulos therefore has to run before the report
 * is prepared.
 */
#include "receivables/U_RRelatorioNotaPromissoria.h"

#include <QStringList>

#include "frame/SqlRoutines.h"
#include "frame/reports/ReportFrame.h"
#include "platform/core/DisplayFormat.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/NotaPromissoriaTextos.h"

namespace zelva {
namespace {

// Report units: the band spans 190,1 mm, some 718 units.
constexpr int kLargura = 718;
// Height of the framed note. The vertical positions inside the frame are plain numbers below 268,
// while everything under it is placed from kTopoLista, so the list moves along when this changes.
constexpr int kAlturaNota = 268;
constexpr int kTopoLista = kAlturaNota + 10;
// Height of one list row. listaTitulos multiplies it by the number of titles, so it has to suit
// the font that coluna sets.
constexpr int kLinhaLista = 14;

QFont fonte() { return ReportFont(9); }

// A width of 0 leaves the label to size itself to its caption. A positive width fixes it, which
// right alignment needs and which DetailBand1BeforePrint relies on when it measures the text to
// split.
TQRLabel& texto(TQRBand& band, const char* nome, const QString& caption, int left, int top, int width = 0,
                const QFont& font = fonte())
{
    TQRLabel& l = band.Add<TQRLabel>(QString::fromLatin1(nome));
    l.Caption = caption;
    l.Left = left;
    l.Top = top;
    l.Font = font;
    if (width > 0) {
        l.AutoSize = false;
        l.Width = width;
    }
    return l;
}

// One name serves as both the component's name and the column it reads, so it has to match an
// alias in the query. The reference returned lets the caller set more, as the value field does
// with its mask.
TQRDBText& campo(TQRBand& band, TQuery& q, const char* nome, int left, int top, int width,
                 TAlignment alinhamento = taLeftJustify, const QFont& font = fonte())
{
    TQRDBText& t = band.Add<TQRDBText>(QString::fromLatin1(nome));
    t.DataSet = &q;
    t.DataField = QString::fromLatin1(nome);
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.AutoSize = false;
    t.Alignment = alinhamento;
    t.Font = font;
    return t;
}

TQRShape& linha(TQRBand& band, const char* nome, int left, int top, int width, Qt::PenStyle estilo = Qt::SolidLine)
{
    TQRShape& s = band.Add<TQRShape>(QString::fromLatin1(nome));
    s.Shape = qrsHorLine;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = 1;
    s.PenStyle = estilo;
    return s;
}

// Word wrap is off so that a long number cannot take a second line; the three columns stay level
// only while each title fills one line in each of them.
TQRMemo& coluna(TQRBand& band, const char* nome, int left, int width, TAlignment alinhamento)
{
    TQRMemo& m = band.Add<TQRMemo>(QString::fromLatin1(nome));
    m.Left = left;
    m.Top = kTopoLista + 18;
    m.Width = width;
    m.Height = kLinhaLista;
    m.Alignment = alinhamento;
    m.WordWrap = false;
    m.Font = fonte();
    return m;
}

}  // namespace

// DetailBand1 has to stay declared first in the header, since the labels and memos initialised
// after it are added to it. The heights given here are for a single row; listaTitulos sets them
// again for each note.
TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(QObject* owner)
    : TF_Relatorio_Default(owner),
      DetailBand1(AddBand(rbDetail, kTopoLista + 40, QStringLiteral("DetailBand1"))),
      QRLabel_Data1(texto(DetailBand1, "QRLabel_Data1", QString(), 52, 62, 658)),
      QRLabel_Data2(texto(DetailBand1, "QRLabel_Data2", QString(), 8, 86, 390)),
      QRLabel_Valor1(texto(DetailBand1, "QRLabel_Valor1", QString(), 194, 134, 516)),
      QRLabel_Valor2(texto(DetailBand1, "QRLabel_Valor2", QString(), 8, 158, 702)),
      QRLabel_Referente(texto(DetailBand1, "QRLabel_Referente",
                              QStringLiteral("Nota Promissória referente ao(s) Título(s) :"), 8, kTopoLista + 18, 262)),
      QRMemo_Numero(coluna(DetailBand1, "QRMemo_Numero", 276, 150, taLeftJustify)),
      QRMemo_Valor(coluna(DetailBand1, "QRMemo_Valor", 432, 130, taRightJustify)),
      QRMemo_Liquidado(coluna(DetailBand1, "QRMemo_Liquidado", 570, 140, taRightJustify)),
      QRShape_Rodape(linha(DetailBand1, "QRShape_Rodape", 0, kTopoLista + 34, kLargura))
{
    ReportTitle = QStringLiteral("Nota Promissória");
    // With margins of 10 mm the width leaves 190.1 mm, which is what kLargura stands for, so a
    // change of paper or margins has to be carried over to it.
    Page.PaperWidth = 210.1;
    // Less the margins, 117.6 mm remain, some 444 units at the same scale. A note with one list
    // row takes 316, so two do not fit on a page.
    Page.PaperLength = 137.6;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 10;
    // The note fills its paper: no title band and no page footer.
    QRBand2.Enabled = false;
    QRBand4.Enabled = false;

    Q_Relatorio.Owner = this;
    // An individual's identity number (RG) is kept in the customer's state
    // registration, so the issuer's line prints that field as the RG.
    Q_Relatorio.SQL.SetText(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER sequencial_titulo_receber,\n"
        "       TO_CHAR(T.DATA_VENCIMENTO, 'DD') dia_vencimento,\n"
        "       RTRIM(TO_CHAR(T.DATA_VENCIMENTO, 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE')) mes_vencimento,\n"
        "       TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') ano_vencimento,\n"
        "       T.NUMERO_TITULO numero_titulo, T.VALOR valor,\n"
        "       E.RAZAO_SOCIAL razao_social_empresa, E.CGC cgc_empresa,\n"
        "       E.CIDADE || '/' || E.UF cidade_uf,\n"
        "       C.RAZAO_SOCIAL razao_social_cliente, C.CGC cgc_cliente,\n"
        "       'RG: ' || C.INSCRICAO_ESTADUAL rg_cliente,\n"
        "       C.ENDERECO || ' ' || C.NUMERO || ' - ' || C.BAIRRO || ' - ' || C.CIDADE || '/' || C.UF endereco_cliente,\n"
        "       E.CIDADE || '/' || E.UF || ', ' || TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') data_emissao\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0)\n"
        "   AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    // The parameter is the note's own title, but T is the title each linked receipt settled. VALOR
    // is therefore that title's value and VALOR_LIQUIDO comes from the receipt; a title with two
    // linked receipts gives two rows.
    Q_Titulos.Owner = this;
    Q_Titulos.SQL.SetText(QStringLiteral(
        "SELECT T.NUMERO_TITULO, T.VALOR, R.VALOR_LIQUIDO\n"
        "  FROM ZELVA_FIN.LINK_RECEBIMENTO_NOTA L, ZELVA_FIN.RECEBIMENTO_TITULO R, ZELVA_FIN.TITULO_RECEBER T\n"
        " WHERE L.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
        "   AND R.ID_RECEBIMENTO_TITULO = L.ID_RECEBIMENTO_TITULO\n"
        "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY T.NUMERO_TITULO"));
    // Each row of this query prints one band. Its joins are inner, so a title without a customer
    // or company row gives no note.
    DataSet = &Q_Relatorio;
    // The day and the year are written as bare numbers; Extenso1 keeps its currency for the
    // amount.
    Extenso2 = TExtenso::SemMoeda();

    TQRBand& b = DetailBand1;
    TQRShape& moldura = b.Add<TQRShape>(QStringLiteral("QRShape_Nota"));
    moldura.Width = kLargura;
    moldura.Height = kAlturaNota;
    // The frame is added after the labels made in the initialiser list, so it is sent behind them
    // to keep it from covering their text.
    b.SendToBack(moldura);
    const QFont negrito = ReportFont(10, true);
    texto(b, "QRLabel_Vencimento", QStringLiteral("Vencimento"), 8, 10);
    campo(b, Q_Relatorio, "dia_vencimento", 84, 10, 20, taLeftJustify, negrito);
    texto(b, "QRLabel_De1", QStringLiteral("de"), 108, 10);
    campo(b, Q_Relatorio, "mes_vencimento", 126, 10, 76, taLeftJustify, negrito);
    texto(b, "QRLabel_De2", QStringLiteral("de"), 206, 10);
    campo(b, Q_Relatorio, "ano_vencimento", 224, 10, 50, taLeftJustify, negrito);
    texto(b, "QRLabel_Numero", QStringLiteral("Nº"), 8, 36);
    campo(b, Q_Relatorio, "numero_titulo", 30, 36, 240, taLeftJustify, negrito);
    campo(b, Q_Relatorio, "valor", 470, 34, 240, taRightJustify, ReportFont(12, true)).Mask = QStringLiteral("R$,0.00");
    texto(b, "QRLabel_Ao", QStringLiteral("Ao (s)"), 8, 62);
    // The dotted guides repeat the left edge and width of QRLabel_Data1 and QRLabel_Data2 and lie
    // 14 units below their tops, so the words appear to stand on them. Move each label and its
    // guide together.
    linha(b, "QRShape_Guia1", 52, 76, 658, Qt::DotLine);
    linha(b, "QRShape_Guia2", 8, 100, 390, Qt::DotLine);
    // Starts at 404, just past the end of QRLabel_Data2 at 8 + 390 = 398, because the sentence
    // runs on from the date on the same line.
    texto(b, "QRLabel_Pagarei", QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA"), 404, 86);
    texto(b, "QRLabel_Ao2", QStringLiteral("ao"), 8, 110);
    campo(b, Q_Relatorio, "razao_social_empresa", 30, 110, 420, taLeftJustify, negrito);
    texto(b, "QRLabel_CnpjEmpresa", QStringLiteral("CPF/CNPJ"), 460, 110);
    campo(b, Q_Relatorio, "cgc_empresa", 520, 110, 190);
    texto(b, "QRLabel_Quantia", QStringLiteral("ou à sua ordem, a quantia de"), 8, 134);
    texto(b, "QRLabel_Moeda", QStringLiteral("em moeda corrente deste país, pagável em "), 8, 182);
    campo(b, Q_Relatorio, "cidade_uf", 272, 182, 300);
    texto(b, "QRLabel_Emitente", QStringLiteral("Emitente:"), 8, 206);
    campo(b, Q_Relatorio, "razao_social_cliente", 76, 206, 370, taLeftJustify, negrito);
    campo(b, Q_Relatorio, "data_emissao", 460, 200, 250, taCenter);
    linha(b, "QRShape_Assinatura", 460, 236, 250);
    texto(b, "QRLabel_CnpjCliente", QStringLiteral("CPF/CNPJ:"), 8, 226);
    campo(b, Q_Relatorio, "cgc_cliente", 76, 226, 150);
    campo(b, Q_Relatorio, "rg_cliente", 232, 226, 200);
    texto(b, "QRLabel_Endereco", QStringLiteral("Endereço:"), 8, 246);
    campo(b, Q_Relatorio, "endereco_cliente", 76, 246, 630);
    const QFont cabecalho = ReportFont(8, true);
    // The headings take the left edges and widths of the memos below them, so the right-aligned
    // ones end where their values do, at 562 and 710.
    texto(b, "QRLabel_NumeroTitulo", QStringLiteral("Número Título"), 276, kTopoLista, 150, cabecalho);
    texto(b, "QRLabel_ValorTitulo", QStringLiteral("Valor Título"), 432, kTopoLista, 130, cabecalho).Alignment =
        taRightJustify;
    texto(b, "QRLabel_ValorLiquidado", QStringLiteral("Valor Liquidado"), 570, kTopoLista, 140, cabecalho).Alignment =
        taRightJustify;
    // Falls at 293, between the headings at 278 and the first row at 296.
    linha(b, "QRShape_Cabecalho", 0, kTopoLista + 15, kLargura);
    b.BeforePrint = [this](TQRBand& sender, bool& print) { DetailBand1BeforePrint(sender, print); };
}

TF_RRelatorioNotaPromissoria::~TF_RRelatorioNotaPromissoria() = default;

// The list is cleared first, or keys left from an earlier use of key 0 would print as well. An
// empty vector gives no notes, a repeated key gives one note, and the notes come in key order, not
// in the order passed.
void TF_RRelatorioNotaPromissoria::AbreTitulos(const std::vector<double>& titulos)
{
    LimpaClausulaIn(0);
    for (const double titulo : titulos)
        InsereClausulaIn(0, titulo);
    Q_Relatorio.Close();
    Q_Relatorio.Open();
}

void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(TQRBand&, bool&)
{
    // Q_Titulos is not tied to Q_Relatorio, so it is run again by hand for each note; without this
    // every note would list the first one's titles.
    Q_Titulos.Close();
    Q_Titulos.ParamByName(QStringLiteral("sequencial_titulo_receber"))
        .SetValue(Q_Relatorio.FieldByName(QStringLiteral("sequencial_titulo_receber")).Value());
    Q_Titulos.Open();
    listaTitulos();

    QRLabel_Data1.Caption.clear();
    QRLabel_Data2.Caption.clear();
    // The day and year come as text from TO_CHAR and are read as numbers to be put into words. The
    // month is already a name, trimmed in the query because Oracle pads it with blanks.
    const QString data = TextoVencimentoNota(Extenso2, Q_Relatorio.FieldByName(QStringLiteral("dia_vencimento")).AsInteger(),
                                             Q_Relatorio.FieldByName(QStringLiteral("mes_vencimento")).AsString(),
                                             Q_Relatorio.FieldByName(QStringLiteral("ano_vencimento")).AsInteger());
    // The split is measured with the first label's own font and width, so a change to them in the
    // constructor carries through to here.
    const LinhasNota datas = LinhasComAsteriscos(data, QRLabel_Data1.Font, QRLabel_Data1.Width);
    QRLabel_Data1.Caption = datas.linha1;
    QRLabel_Data2.Caption = datas.linha2;
    const QString valor = Extenso1.Texto(Q_Relatorio.FieldByName(QStringLiteral("valor")).AsCurrency());
    const LinhasNota valores = LinhasComAsteriscos(valor, QRLabel_Valor1.Font, QRLabel_Valor1.Width);
    QRLabel_Valor1.Caption = valores.linha1;
    QRLabel_Valor2.Caption = valores.linha2;
}

// A note with no linked receipts still prints its list: the caption and
// one empty row.
void TF_RRelatorioNotaPromissoria::listaTitulos()
{
    QStringList numeros, valores, liquidados;
    // One pass fills the three lists together, so the same index is the same title in each column.
    for (Q_Titulos.First(); !Q_Titulos.Eof(); Q_Titulos.Next()) {
        numeros << Q_Titulos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        valores << FormatNumberMask(Q_Titulos.FieldByName(QStringLiteral("VALOR")).AsCurrency(), QStringLiteral(",0.00"));
        liquidados << FormatNumberMask(Q_Titulos.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency(),
                                       QStringLiteral(",0.00"));
    }
    // With three titles the memos are 42 high, the closing line falls at 296 + 42 + 2 = 340 and
    // the band is 344 high; with none, the single row kept gives 312 and 316. The sizes are set
    // even for a short list, because the band still has those of the note before.
    const int linhas = std::max<int>(1, int(numeros.size()));
    for (TQRMemo* m : {&QRMemo_Numero, &QRMemo_Valor, &QRMemo_Liquidado})
        m->Height = linhas * kLinhaLista;
    QRMemo_Numero.Lines = numeros;
    QRMemo_Valor.Lines = valores;
    QRMemo_Liquidado.Lines = liquidados;
    QRShape_Rodape.Top = QRMemo_Numero.Top + linhas * kLinhaLista + 2;
    DetailBand1.Height = QRShape_Rodape.Top + 4;
}

}  // namespace zelva

// The notes of the demo conversion's two new titles, each over the titles
// it replaced.
ZELVA_SCREEN(TF_RRelatorioNotaPromissoria,
             {.caption = "Visualização - Nota Promissória",
              .openedBy = "TF_Recebimento_Titulo_Conversao e Títulos Liquidados, botão Imprime"},
             [] {
                 zelva::TF_RRelatorioNotaPromissoria nota;
                 // The keys have to be listed before Prepare, which prints the rows that
                 // Q_Relatorio then holds.
                 nota.AbreTitulos({9911, 9912});
                 return std::make_unique<zelva::TF_Preview>(nota.Prepare());
             })
