/*
 * Builds the payment receipts as reports assembled in code, with bands, labels, database fields
 * and text tables at fixed coordinates. Layouts B to F share one class: its constructor lays out
 * each copy through montaVia and keeps pointers to the fillable elements in Vias, and Preenche
 * later writes one row's amount, texts and lists through them. Layout A is a class of its own that
 * prints from a single group header. The tables measure and print their cells as temporary labels,
 * so their height follows the rows they hold. Logos are loaded in a separate pass once the bands
 * exist.
 */
#include "payables/ReciboPagamentoRelatorios.h"

#include <algorithm>

#include "frame/reports/ReportElements.h"
#include "frame/reports/ReportFrame.h"
#include "platform/database/Query.h"
#include "platform/validators/Extenso.h"

namespace zelva {

// the table element

namespace {

// A cell as a text element of its own, so a table wraps and measures its
// texts exactly as the labels of the reports do.
void celula(TQRLabel& label, const TQRTabela& tabela, const TQRTabela::Coluna& coluna, const QString& texto, int top)
{
    label.Name = tabela.Name;
    label.Caption = texto;
    // Together the two flags let a text break at the column's width and push its bottom down,
    // which is what alturaDaLinha measures. AlturaLinha is just the starting height.
    label.AutoStretch = true;
    label.WordWrap = true;
    PosicionaTexto(label, tabela.Left + coluna.left, top, coluna.width, tabela.AlturaLinha, coluna.font, coluna.alignment);
}

}  // namespace

// Each cell is measured as a label at top 0, so the bottom it needs is also its height, and the
// tallest cell gives the row's height. AlturaLinha is the floor: an empty row still takes 14 by
// default. Cells without a column and columns without a cell are passed over, here and in place
// alike.
int TQRTabela::alturaDaLinha(const TQRPrintContext& context, const QStringList& linha) const
{
    int altura = AlturaLinha;
    for (std::size_t c = 0; c < Colunas.size() && c < std::size_t(linha.size()); ++c) {
        TQRLabel label;
        celula(label, *this, Colunas[c], linha.at(qsizetype(c)), 0);
        altura = std::max(altura, label.neededBottom(context));
    }
    return altura;
}

int TQRTabela::neededBottom(const TQRPrintContext& context) const
{
    int altura = 0;
    for (const QStringList& linha : Linhas)
        altura += alturaDaLinha(context, linha);
    // The design Height is the least the table takes. With Top 20 and Height 14, three rows of one
    // line need 20 + 42 = 62, while an empty table needs 20 + 14 = 34.
    return Top + std::max(Height, altura);
}

void TQRTabela::place(const TQRPrintContext& context, QPointF origin, std::vector<ReportItem>& items) const
{
    int top = Top;
    for (const QStringList& linha : Linhas) {
        for (std::size_t c = 0; c < Colunas.size() && c < std::size_t(linha.size()); ++c) {
            TQRLabel label;
            celula(label, *this, Colunas[c], linha.at(qsizetype(c)), top);
            label.place(context, origin, items);
        }
        // The step must come from the same measure that neededBottom adds up; with another one the
        // rows would print outside the space the table asked for.
        top += alturaDaLinha(context, linha);
    }
}

// building blocks

namespace {

// Returns the element inside the band, not a copy. montaVia keeps the address of some of them and
// Preenche changes their captions later, so the element has to live as long as the report.
TQRLabel& texto(TQRBand& band, const QString& name, const QString& caption, int left, int top, int width, int height = 14,
                QFont font = ReportFont(8), TAlignment alignment = taLeftJustify)
{
    TQRLabel& label = band.Add<TQRLabel>(name);
    label.Caption = caption;
    PosicionaTexto(label, left, top, width, height, font, alignment);
    return label;
}

TQRDBText& campo(TQRBand& band, const QString& name, TQuery& query, const QString& field, int left, int top, int width,
                 int height = 14, QFont font = ReportFont(8), TAlignment alignment = taLeftJustify)
{
    TQRDBText& text = band.Add<TQRDBText>(name);
    // The query's address is kept, so the query must outlive the report, and the field name has to
    // match a column alias of its SQL.
    text.DataSet = &query;
    text.DataField = field;
    PosicionaTexto(text, left, top, width, height, font, alignment);
    return text;
}

// A text that may run long: it wraps and its band grows with it.
TQRDBText& campoLongo(TQRBand& band, const QString& name, TQuery& query, const QString& field, int left, int top,
                      int width)
{
    TQRDBText& text = campo(band, name, query, field, left, top, width);
    text.AutoStretch = true;
    text.WordWrap = true;
    return text;
}

TQRShape& linha(TQRBand& band, const QString& name, int left, int top, int width, QColor cor = Qt::black)
{
    TQRShape& shape = band.Add<TQRShape>(name);
    shape.Shape = qrsHorLine;
    shape.Left = left;
    shape.Top = top;
    shape.Width = width;
    shape.Height = 2;
    shape.PenColor = cor;
    return shape;
}

TQRImage& logotipo(TQRBand& band, const QString& name, int left, int top, int width, int height)
{
    TQRImage& image = band.Add<TQRImage>(name);
    image.Left = left;
    image.Top = top;
    image.Width = width;
    image.Height = height;
    // The default logo is the starting picture; CarregaLogotipos later finds the image among the
    // band's elements and may replace it.
    image.Picture = LogotipoPadrao();
    return image;
}

const char* nomeDaPrimeiraBanda(LeiauteRecibo leiaute)
{
    switch (leiaute) {
    case LeiauteRecibo::B: return "ppDetailBand3";
    case LeiauteRecibo::C: return "ppDetailBand1";
    case LeiauteRecibo::D: return "ppGroupHeaderBand2";
    case LeiauteRecibo::E: return "ppDetailBand5";
    case LeiauteRecibo::F: return "ppDetailBand6";
    // The switch has no default label, so a compiler can warn about an enumerator added later. A
    // leaves the switch and takes the name after it, as in nomeDoRelatorio.
    case LeiauteRecibo::A: break;
    }
    return "ppDetailBand4";
}

const char* nomeDoRelatorio(LeiauteRecibo leiaute)
{
    switch (leiaute) {
    case LeiauteRecibo::B: return "ppReport1";
    case LeiauteRecibo::C: return "ppReport2";
    case LeiauteRecibo::D: return "ppReport3";
    case LeiauteRecibo::E: return "ppReport5";
    case LeiauteRecibo::F: return "ppRLayout_F";
    case LeiauteRecibo::A: break;
    }
    return "ppReport4";
}

// Keeps the element names of the two copies apart: "ppImage" and 2 give "ppImage2".
QString nome(const char* base, int via) { return QString::fromLatin1(base) + QString::number(via); }

}  // namespace

// layouts B to F

TReciboPagamento::TReciboPagamento(LeiauteRecibo leiaute, TQuery& empresa, TQuery& recibo, QObject* owner)
    : TQuickRep(owner), Leiaute(leiaute)
{
    setObjectName(QString::fromLatin1(nomeDoRelatorio(leiaute)));
    ReportTitle = QStringLiteral("Recibo de Pagamento");
    DataSet = &recibo;
    const int vias = leiaute == LeiauteRecibo::D ? 1 : 2;
    // Copy 1 has to be built first, because the first band made takes the bare name and becomes
    // PrimeiraBanda.
    for (int via = 1; via <= vias; ++via)
        montaVia(via, empresa, recibo);
}

// Builds the bands of one copy from top to bottom. The order in which they are made is the order
// DemaisBandas reports, so a new band belongs at the point where it prints.
void TReciboPagamento::montaVia(int numero, TQuery& empresa, TQuery& recibo)
{
    const int largura = BandWidth();
    const bool f = Leiaute == LeiauteRecibo::F;
    const bool d = Leiaute == LeiauteRecibo::D;
    const QString primeira = QString::fromLatin1(nomeDaPrimeiraBanda(Leiaute));
    const auto novaBanda = [&](const char* parte, TQRBandType tipo, int altura) -> TQRBand& {
        // The bare name goes to the report's first band alone; the others add their part and copy
        // number. Layout B thus has ppDetailBand3, then ppDetailBand3_Referencia1 and, in the
        // second copy, ppDetailBand3_Cabecalho2.
        const QString name = m_bandas.empty() ? primeira : primeira + QLatin1Char('_') + nome(parte, numero);
        // A group header has to come from AddGroup, since the casts to TQRGroup below are valid
        // only for a band made that way.
        TQRBand& band = tipo == rbGroupHeader ? AddGroup(altura, name) : AddBand(tipo, altura, name);
        m_bandas.push_back(&band);
        return band;
    };
    ViaRecibo via;

    // Header: company, box with the amount, statement and words. The second
    // copy begins under a cut line.
    const int o = numero == 1 ? 0 : 18;
    // The band is 166 high in the first copy and 184 in the second. Apart from the cut line, the
    // tops inside it add o, so the whole block moves down together.
    TQRBand& cabecalho = novaBanda("Cabecalho", d ? rbGroupHeader : rbDetail, o + 166);
    if (d) {
        auto& grupo = static_cast<TQRGroup&>(cabecalho);
        // A group breaks when the value changes from one row to the next, so a payee's rows must
        // arrive together, as the ORDER BY of SqlRecibo delivers them.
        grupo.Expression = QStringLiteral("CODIGO_FORNECEDOR");
        grupo.ForceNewPage = true;
    } else if (numero == 1) {
        // The break belongs to copy 1 alone; one on copy 2 as well would part the two copies that
        // share a page.
        cabecalho.ForceNewPage = true;
    }
    if (numero > 1)
        linha(cabecalho, nome("ppLineCorte", numero), 0, 4, largura, QColor(150, 150, 150));
    via.logotipo = &logotipo(cabecalho, nome("ppImage", numero), 0, o, 112, 56);
    const int rotulo = f ? 112 : 70;
    // Values start 4 after their labels, at 196, or at 238 in F with its wider labels. They end at
    // 530, ten short of the amount box.
    const int valorLeft = 122 + rotulo + 4;
    const QFont negrito = ReportFont(8, true);
    // The columns are aliases of SqlEmpresaReport, where "Filial" holds street and number and
    // "Endereço" city and postal code. F therefore prints Filial beside the caption "Endereço:"
    // and leaves the next caption empty. The accented names must be read as UTF-8 to match.
    const struct {
        const char* rotulo;
        const char* campo;
    } empresaB[] = {{"Empresa:", "RAZAO_SOCIAL"}, {"Filial:", "Filial"}, {"", "Endereço"}, {"Inscr. Est.:", "INSCRICAO_ESTADUAL"},
                    {"Fone/Fax:", "FAX"}},
      empresaF[] = {{"Empresa:", "RAZAO_SOCIAL"}, {"Endereço:", "Filial"}, {"", "Endereço"},
                    {"Inscrição Estadual:", "INSCRICAO_ESTADUAL_FORMATADO"}, {"CNPJ:", "CGC_FORMATADO"}};
    // Names are numbered 10 to 14 in copy 1 and 20 to 24 in copy 2; they stay unique as long as a
    // copy has no more than ten rows.
    for (int i = 0; i < 5; ++i) {
        const auto& linhaEmpresa = f ? empresaF[i] : empresaB[i];
        const int top = o + 14 * i;
        texto(cabecalho, nome("ppLabelEmpresa", numero * 10 + i), QString::fromUtf8(linhaEmpresa.rotulo), 122, top, rotulo,
              14, negrito);
        // Outside F the fourth row is cut to 140 and ends at 336, which leaves room for the CNPJ
        // that starts at 340 on the same line.
        campo(cabecalho, nome("ppDBEmpresa", numero * 10 + i), empresa, QString::fromUtf8(linhaEmpresa.campo), valorLeft, top,
              i == 3 && !f ? 140 : 530 - valorLeft, 14, i == 0 ? ReportFont(9, true) : ReportFont(8));
    }
    // The top of 42 is that of the fourth row, 14 * 3. F needs none of this, as its table already
    // has a CNPJ row, fed by CGC_FORMATADO instead of CGC.
    if (!f) {
        texto(cabecalho, nome("ppLabelCnpj", numero), QStringLiteral("CNPJ:"), 340, o + 42, 36, 14, negrito);
        campo(cabecalho, nome("ppDBCnpj", numero), empresa, QStringLiteral("CGC"), 378, o + 42, 150);
    }
    texto(cabecalho, nome("ppLabelTitulo", numero), QStringLiteral("  Recibo"), 540, o, 178, 26, ReportFont(16, true), taCenter);
    // Layout D prints one copy only: no copy number.
    texto(cabecalho, nome("ppLabelVia", numero), d ? QString() : QString::number(numero) + QStringLiteral("ª Via"), 540, o + 26, 178, 14,
          ReportFont(8), taCenter);
    TQRShape& caixa = cabecalho.Add<TQRShape>(nome("ppShapeValor", numero));
    caixa.Left = 540;
    caixa.Top = o + 42;
    caixa.Width = 178;
    caixa.Height = 36;
    texto(cabecalho, nome("ppLabelValorRecebido", numero), QStringLiteral("Valor Recebido"), 540, o + 44, 178, 12, ReportFont(7),
          taCenter);
    texto(cabecalho, nome("ppLabelRS", numero), QStringLiteral("R$"), 548, o + 58, 24, 16, ReportFont(10, true));
    // Bound to no column: the caption stays empty until Preenche writes the amount, as do those of
    // the statement and the words.
    via.valor = &texto(cabecalho, nome("ppLabelValor", numero), QString(), 572, o + 57, 140, 18, ReportFont(11, true),
                       taRightJustify);
    linha(cabecalho, nome("ppLine", numero), 0, o + 82, largura);
    // Statement and words wrap but are not told to stretch. The statement has 44, down to o + 134
    // where the words begin, and these end at o + 164, 2 above the band's bottom; enlarging either
    // means moving what follows and the band's height.
    via.declaracao = &texto(cabecalho, nome("ppLabelDeclaracao", numero), QString(), 0, o + 90, largura, 44, ReportFont(9));
    via.declaracao->WordWrap = true;
    via.extenso = &texto(cabecalho, nome("ppLabelExtenso", numero), QString(), 0, o + 134, largura, 30, ReportFont(9, true));
    via.extenso->WordWrap = true;

    // What was paid: the titles, their issue dates, and the due dates (E) or
    // the observations (F), each line growing with its text.
    TQRBand& referencia = novaBanda("Referencia", rbDetail, 32);
    via.referencia = &texto(referencia, nome("ppLabelReferencia", numero), QString::fromUtf8(kReferenciaPadrao), 0, 0, largura,
                            14, ReportFont(9));
    texto(referencia, nome("ppLabelTitulos", numero), QStringLiteral("Título(s):"), 0, 16, 104, 14, negrito);
    campoLongo(referencia, nome("ppDBTitulos", numero), recibo, QStringLiteral("NUMERO_TITULO"), 108, 16, largura - 108);
    // parte tells the rows apart below and also names the band and its two elements. Issue dates
    // print in each of B to F, due dates in E and observations in F, so B, C and D get one of
    // these bands per copy, E and F two.
    const struct {
        const char* parte;
        const char* rotulo;
        const char* campo;
    } linhasReferencia[] = {
        {"Emissao", f ? "Data de Emissão:" : "Emissão(ões):", "EMISSAO"},
        {"Vencimento", "Vencimento(s):", "VENCIMENTO"},
        {"Observacao", "Observação:", "OBSERVACAO"},
    };
    for (const auto& l : linhasReferencia) {
        const bool vencimento = QLatin1String(l.parte) == QLatin1String("Vencimento");
        const bool observacao = QLatin1String(l.parte) == QLatin1String("Observacao");
        if ((vencimento && Leiaute != LeiauteRecibo::E) || (observacao && !f))
            continue;
        TQRBand& band = novaBanda(l.parte, rbDetail, 16);
        // The joined QByteArray is a temporary that lives to the end of the statement; nome copies
        // its characters into a QString before that.
        texto(band, nome((QByteArray("ppLabel") + l.parte).constData(), numero), QString::fromUtf8(l.rotulo), 0, 1, 104, 14,
              negrito);
        campoLongo(band, nome((QByteArray("ppDB") + l.parte).constData(), numero), recibo, QString::fromLatin1(l.campo), 108,
                   1, largura - 108);
    }

    // B and E skip this block, which leaves via.formas and via.formasTitulo null.
    if (Leiaute == LeiauteRecibo::C || d || f) {
        TQRBand& formas = novaBanda("Formas", rbDetail, 36);
        via.formasTitulo = &texto(formas, nome("ppLabelFormas", numero),
                                  f ? QStringLiteral("Através das formas de Pagamento:")
                                    : QStringLiteral("Através das formas de pagamento:"),
                                  0, 4, largura, 14, negrito);
        via.formas = &formas.Add<TQRTabela>(nome("ppTabelaFormas", numero));
        via.formas->Left = 0;
        via.formas->Top = 20;
        via.formas->Width = largura;
        via.formas->Height = 14;
        // The columns must suit the rows in DadosRecibo::formas: four cells in F, one elsewhere,
        // indented by 12. Cells beyond the last column are not printed.
        if (f)
            via.formas->Colunas = {{0, 262}, {266, 206}, {476, 100}, {580, largura - 580}};
        else
            via.formas->Colunas = {{12, largura - 12}};
    }
    if (Leiaute == LeiauteRecibo::C) {
        TQRBand& observacoes = novaBanda("Observacoes", rbDetail, 36);
        via.observacoesTitulo = &texto(observacoes, nome("ppLabelObservacoes", numero), QStringLiteral("Observações:"), 0, 4,
                                       largura, 14, negrito);
        via.observacoes = &observacoes.Add<TQRTabela>(nome("ppTabelaObservacoes", numero));
        via.observacoes->Left = 0;
        via.observacoes->Top = 20;
        via.observacoes->Width = largura;
        via.observacoes->Height = 14;
        // A long observation wraps inside the second column and makes its row taller, so it does
        // not run under the bold title.
        via.observacoes->Colunas = {{12, 200, taLeftJustify, negrito}, {216, largura - 216}};
    }

    // Closing: the release, place and date, the signature and the payee.
    TQRBand& fechamento = novaBanda("Fechamento", d ? rbGroupFooter : rbDetail, 158);
    // As the group's footer the closing prints after the payee's last row instead of once per row.
    // The cast holds because novaBanda took cabecalho from AddGroup in this layout.
    if (d)
        static_cast<TQRGroup&>(cabecalho).FooterBand = &fechamento;
    // A starting text, which Preenche replaces with the one in DadosRecibo.
    via.fechamento = &texto(fechamento, nome("ppLabelFechamento", numero), TextoFechamento(true), 0, 6, largura, 30, ReportFont(9));
    via.fechamento->WordWrap = true;
    via.localData = &texto(fechamento, nome("ppLabelLocalData", numero), QString(), 0, 40, largura, 14, ReportFont(9),
                           taRightJustify);
    linha(fechamento, nome("ppLineAssinatura", numero), 200, 86, 318);
    texto(fechamento, nome("ppLabelAssinatura", numero), QStringLiteral("Assinatura"), 200, 90, 318, 14, ReportFont(8), taCenter);
    const struct {
        const char* rotulo;
        const char* campo;
        int top;
        int width;
    } favorecido[] = {{"Nome:", "RAZAO_SOCIAL_FORNECEDOR", 110, 440},
                      {"Endereço:", "ENDERECO_FORNECEDOR", 124, 440},
                      {"Cidade:", "CIDADE_FORNECEDOR", 138, 250}};
    int i = 0;
    for (const auto& p : favorecido) {
        texto(fechamento, nome("ppLabelFavorecido", numero * 10 + i), QString::fromUtf8(p.rotulo), 0, p.top, 64, 14, negrito);
        campo(fechamento, nome("ppDBFavorecido", numero * 10 + i), recibo, QString::fromLatin1(p.campo), 66, p.top, p.width);
        ++i;
    }
    // The city ends at 316, so the UF fits beside it at 320. This last line ends at 138 + 14 = 152
    // of the band's 158.
    campo(fechamento, nome("ppDBUF", numero), recibo, QStringLiteral("UF"), 320, 138, 30);
    texto(fechamento, nome("ppLabelCGC", numero), QStringLiteral("CPF/CNPJ:"), 440, 138, 62, 14, negrito);
    campo(fechamento, nome("ppDBCGC", numero), recibo, QStringLiteral("CGC"), 504, 138, largura - 504);
    // The struct holds pointers, so its copy in Vias reaches the same elements.
    Vias.push_back(via);
}

// Must run before the row's bands are measured, because the height of the tables depends on the
// Linhas set here. The words are worked out once, and the copies receive the same texts.
void TReciboPagamento::Preenche(const DadosRecibo& dados, const TExtenso& extenso)
{
    const QString palavras = QLatin1Char('(') + extenso.Texto(dados.valor) + QLatin1Char(')');
    for (ViaRecibo& via : Vias) {
        via.valor->Caption = ValorRecibo(dados.valor);
        via.declaracao->Caption = TextoDeclaracao(Leiaute == LeiauteRecibo::F, dados.firma, dados.valor);
        via.extenso->Caption = palavras;
        via.referencia->Caption = dados.referencia;
        // Null in B and E. The assignment replaces the whole list, so no line of the previous
        // receipt stays behind, and an empty list empties the table.
        if (via.formas)
            via.formas->Linhas = dados.formas;
        if (via.observacoes)
            via.observacoes->Linhas = dados.observacoes;
        via.fechamento->Caption = dados.fechamento;
        via.localData->Caption = dados.localData;
    }
}

// layout A

TReciboLayoutA::TReciboLayoutA(TQuery& recibo, QObject* owner)
    : TQuickRep(owner), ppGroupHeaderBand4(AddGroup(470, QStringLiteral("ppGroupHeaderBand4")))
{
    setObjectName(QStringLiteral("ppReport4"));
    ReportTitle = QStringLiteral("Recibo de Pagamento");
    DataSet = &recibo;
    // The constructor adds no band besides this header, so the entire receipt lies within its
    // height of 470 and prints whenever the title's key changes. The header is made in the
    // initialiser list because a reference member must be bound there.
    ppGroupHeaderBand4.Expression = QStringLiteral("SEQUENCIAL_TITULO_PAGAR");
    TQRBand& b = ppGroupHeaderBand4;
    const int largura = BandWidth();
    const QFont negrito = ReportFont(9, true);

    logotipo(b, QStringLiteral("ppImage1"), 0, 0, 120, 56);
    texto(b, QStringLiteral("ppLabelTitulo"), QStringLiteral("R E C I B O"), 130, 14, 300, 28, ReportFont(18, true), taCenter);
    TQRShape& caixa = b.Add<TQRShape>(QStringLiteral("ppShapeValores"));
    caixa.Left = 440;
    caixa.Top = 0;
    caixa.Width = largura - 440;
    caixa.Height = 78;
    const struct {
        const char* rotulo;
        const char* campo;
    } valores[] = {{"VALOR .....................", "VALOR"},
                   {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                   {"DESCONTOS...........", "DESCONTOS"},
                   {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    // Rows 18 apart start at 4, 22, 40 and 58, and the last ends at 74 inside the box's 78; a
    // fifth would need a taller box.
    int top = 4;
    for (const auto& v : valores) {
        texto(b, QStringLiteral("ppLabel") + QString::fromLatin1(v.campo), QString::fromUtf8(v.rotulo), 448, top, 130, 16, negrito);
        texto(b, QStringLiteral("ppLabelRS") + QString::fromLatin1(v.campo), QStringLiteral("R$"), 580, top, 22, 16, negrito);
        // The figures align at largura - 6, just inside the box. The mask is set on the element
        // that campo returns, as the helper has no parameter for it.
        campo(b, QStringLiteral("ppDB") + QString::fromLatin1(v.campo), recibo, QString::fromLatin1(v.campo), 604, top,
              largura - 610, 16, negrito, taRightJustify)
            .Mask = QStringLiteral("#,0.00");
        top += 18;
    }
    linha(b, QStringLiteral("ppLine1"), 0, 88, largura);
    campoLongo(b, QStringLiteral("ppDBRecebemosDe"), recibo, QStringLiteral("RECEBEMOS_DE"), 0, 100, largura).Font =
        ReportFont(10, true);
    texto(b, QStringLiteral("ppLabelImportancia"), QStringLiteral("A Importância de :"), 0, 136, 140, 16, negrito);
    // Left empty here; the public member lets the words be set for each title while the report
    // prints.
    ppLabelExtenso = &texto(b, QStringLiteral("ppLabelExtenso"), QString(), 144, 136, largura - 144, 32, ReportFont(10));
    ppLabelExtenso->WordWrap = true;
    texto(b, QStringLiteral("ppLabelReferente"), QStringLiteral("Referente a:"), 0, 176, 140, 16, negrito);
    campo(b, QStringLiteral("ppDBNumeroTitulo"), recibo, QStringLiteral("NUMERO_TITULO"), 144, 176, 300, 16, ReportFont(10));
    // The column joins the company's city with the title's due date in words, so the receipt
    // carries that date and not the day of printing.
    campo(b, QStringLiteral("ppDBDataVencimentoDesc"), recibo, QStringLiteral("DATA_VENCIMENTO_DESC"), 0, 206, largura, 16,
          ReportFont(10), taRightJustify);

    // SqlReciboLayoutA reads these from the supplier's record, so they are null for a title that
    // names a customer. Agency and account already carry their digit after a hyphen.
    const struct {
        const char* rotulo;
        const char* campo;
        int left;
    } banco[] = {{"BANCO", "CODIGO_BANCO", 0}, {"AGENCIA", "CODIGO_AGENCIA", 150}, {"C/ CORRENTE", "CONTA_CORRENTE_FORNECEDOR", 300}};
    for (const auto& c : banco) {
        texto(b, QStringLiteral("ppLabel") + QString::fromLatin1(c.campo), QString::fromUtf8(c.rotulo), c.left, 240, 140, 14,
              ReportFont(8, true));
        campo(b, QStringLiteral("ppDB") + QString::fromLatin1(c.campo), recibo, QString::fromLatin1(c.campo), c.left, 256, 140);
    }
    linha(b, QStringLiteral("ppLineAssinatura"), 360, 318, largura - 360);
    campo(b, QStringLiteral("ppDBNome"), recibo, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 360, 324, largura - 360, 16, negrito,
          taCenter);
    campo(b, QStringLiteral("ppDBEndereco"), recibo, QStringLiteral("ENDERECO_FORNECEDOR"), 360, 342, largura - 360, 14,
          ReportFont(8), taCenter);
    // Right-aligned up to largura - 40, so the city stands directly before the UF at largura - 36.
    campo(b, QStringLiteral("ppDBCidade"), recibo, QStringLiteral("CIDADE_FORNECEDOR"), 360, 358, largura - 400, 14, ReportFont(8),
          taRightJustify);
    campo(b, QStringLiteral("ppDBUF"), recibo, QStringLiteral("UF"), largura - 36, 358, 36, 14);
    texto(b, QStringLiteral("ppLabelCGC"), QStringLiteral("CNPJ/CPF:"), 360, 374, 64, 14, ReportFont(8, true));
    campo(b, QStringLiteral("ppDBCGC"), recibo, QStringLiteral("CGC"), 426, 374, largura - 426);
    texto(b, QStringLiteral("ppLabelFone"), QStringLiteral("FONE:"), 360, 390, 64, 14, ReportFont(8, true));
    campo(b, QStringLiteral("ppDBFone"), recibo, QStringLiteral("FONE"), 426, 390, largura - 426);
    linha(b, QStringLiteral("ppLineCorte"), 0, 440, largura, QColor(150, 150, 150));
}

// Searches the finished bands rather than Vias, so it serves layout A too. dynamic_cast gives null
// for other kinds of element, which are skipped. Images added after the call are missed.
void CarregaLogotipos(TQuickRep& relatorio)
{
    for (int b = 0; b < relatorio.BandCount(); ++b) {
        TQRBand& band = relatorio.Bands(b);
        for (int e = 0; e < band.ElementCount(); ++e)
            if (auto* image = dynamic_cast<TQRImage*>(&band.Elements(e)))
                CarregaLogotipoRelatorio(*image);
    }
}

}  // namespace zelva
