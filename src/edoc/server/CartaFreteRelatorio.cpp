/*
 * Lays out the printed freight letter as three copies stacked on one detail band, all bound to the
 * same dataset. A table gives the place, width and format of the plain fields, and small helpers
 * turn its entries, the vehicle columns, the captions and the rules into band elements.
 * montarViasCartaFrete runs them once per copy with a vertical offset and hands back pointers to
 * the logo, titles and memo, which it leaves without content. Element names and some captions
 * matter beyond the layout, because the issuer block is switched on and off by them.
 */
#include "edoc/server/CartaFreteRelatorio.h"

#include "platform/report/Report.h"

namespace zelva::edoc {
namespace {

constexpr double kFonteViaCarta = 7;
// A copy is 190 mm wide (A4 less its margins); the right column starts here.
constexpr int kColunaDireitaCarta = 365;
// Right limit of every row. The tightest one is the driver's UF: 682 + 17 for the label + 19 for
// the text ends exactly at 718.
constexpr int kLarguraViaCarta = 718;

// Valor prints with two decimals and right-aligned, Data as day/month/year; Texto sets neither
// mask nor alignment.
enum class FormatoCampoCarta { Texto, Valor, Data };

// A field of every copy: its label (none when empty), where it prints, how
// wide the label and the text are. Issuer fields belong to the block a
// carrier may take off its letters.
struct CampoCartaFrete {
    // Holds UTF-8 text, as labels such as "Nº Carta Frete:" are not plain ASCII; campo is a plain
    // ASCII column name of the dataset.
    const char* rotulo;
    const char* campo;
    int esquerda;
    // Counted from the top of the copy, not of the band; the copy's offset is added when the field
    // is built.
    int topo;
    // Only the distance from esquerda to the text; the label itself is not cut to it. "CNPJ:" at
    // 100 with 28 puts its text at 128, and the text's 100 ends at 228, before "Insc. Est.:" at
    // 240.
    int larguraRotulo;
    int larguraTexto;
    FormatoCampoCarta formato = FormatoCampoCarta::Texto;
    bool negrito = false;
    bool emitente = false;
};

constexpr int kDireitaCarta = kColunaDireitaCarta;
// Left edge of the second value column: 545 + 80 + 90 ends at 715, just inside the copy's width.
constexpr int kValoresB = 545;

// Each entry is printed once per copy, so a change here reaches all three. Rows are mostly 11
// apart, the height of a text, so a smaller step would make neighbours overlap. An entry without a
// label has width 0 for it, and its text starts at esquerda itself: TIPO_TOLERANCIA at 105 follows
// the percentage, which ends at 0 + 62 + 40 = 102.
const CampoCartaFrete kCamposCartaFrete[] = {
    // Header: the letter, the CT-e and the issuer.
    {"Nº Carta Frete:", "NUMERO_CARTA_FRETE", 470, 28, 82, 100, FormatoCampoCarta::Texto, true},
    {"CT-e:", "NUMERO_DOCUMENTO", 470, 44, 40, 70},
    {"Série:", "SERIE", 600, 44, 30, 40},
    {"Emissão:", "DATA_EMISSAO", 470, 55, 44, 66, FormatoCampoCarta::Data},
    {"", "EMITENTE_RAZAO_SOCIAL", 100, 32, 0, 360, FormatoCampoCarta::Texto, true, true},
    {"CNPJ:", "EMITENTE_CNPJ", 100, 44, 28, 100, FormatoCampoCarta::Texto, false, true},
    {"Insc. Est.:", "EMITENTE_INSCRICAO_ESTADUAL", 240, 44, 48, 110, FormatoCampoCarta::Texto, false, true},
    {"", "EMITENTE_LOGRADOURO_COMPLETO", 100, 55, 0, 190, FormatoCampoCarta::Texto, false, true},
    {"CEP:", "EMITENTE_CEP_COMPLETO", 300, 55, 24, 150, FormatoCampoCarta::Texto, false, true},
    // The subcontractor and the driver.
    {"Nome:", "SUBCONTRATADO_NOME", 0, 84, 52, 293},
    {"CPF/CNPJ:", "SUBCONTRATADO_CNPJ_CPF", 0, 95, 52, 105},
    {"Insc.:", "SUBCONTRATADO_INSCRICAO", 200, 95, 30, 120},
    {"Endereço:", "SUBCONTRATADO_ENDERECO", 0, 106, 52, 293},
    {"Cidade:", "SUBCONTRATADO_CIDADE", 0, 117, 52, 115},
    {"UF:", "SUBCONTRATADO_UF", 175, 117, 18, 20},
    {"Fone:", "SUBCONTRATADO_FONE", 225, 117, 26, 100},
    {"Nome:", "MOTORISTA_NOME", kDireitaCarta, 84, 52, 293},
    {"CPF:", "MOTORISTA_CPF", kDireitaCarta, 95, 52, 110},
    {"RG:", "MOTORISTA_IDENTIDADE", kValoresB, 95, 30, 140},
    {"Fone:", "MOTORISTA_FONE", kDireitaCarta, 106, 52, 110},
    {"Cidade:", "MOTORISTA_CIDADE", kValoresB, 106, 37, 97},
    {"UF:", "MOTORISTA_UF", 682, 106, 17, 19},
    {"CNH:", "MOTORISTA_CNH", kDireitaCarta, 117, 52, 66},
    {"Validade:", "MOTORISTA_VALIDADE_CNH", 483, 117, 45, 55, FormatoCampoCarta::Data},
    {"PIS:", "MOTORISTA_PIS", 600, 117, 20, 98},
    // The freight payer.
    {"Nome:", "TOMADOR_RAZAO_SOCIAL", kDireitaCarta, 145, 52, 293},
    {"Fantasia:", "TOMADOR_NOME_FANTASIA", kDireitaCarta, 156, 52, 293},
    {"CNPJ:", "TOMADOR_CNPJ", kDireitaCarta, 167, 52, 110},
    {"IE:", "TOMADOR_INSCRICAO_ESTADUAL", kValoresB, 167, 30, 140},
    {"Endereço:", "TOMADOR_ENDERECO", kDireitaCarta, 178, 52, 293},
    {"Cidade:", "TOMADOR_CIDADE", kDireitaCarta, 189, 52, 293},
    // The cargo and its route.
    {"Expedidor:", "EXPEDIDOR", 0, 205, 62, 293},
    {"Recebedor:", "RECEBEDOR", 0, 216, 62, 293},
    {"Produto:", "PRODUTO_PREDOMINANTE", 0, 227, 62, 133},
    {"Valor da carga:", "VALOR_TOTAL_CARGA", 200, 227, 70, 85, FormatoCampoCarta::Valor},
    {"Quantidade:", "QUANTIDADE", 0, 238, 62, 133},
    {"Qtde. entregue:", "QUANTIDADE_ENTREGUE", 200, 238, 76, 79},
    {"Notas fiscais:", "NOTA_FISCAL", 0, 249, 65, 290},
    {"Tolerância:", "PERCENTUAL_TOLERANCIA", 0, 260, 62, 40},
    {"", "TIPO_TOLERANCIA", 105, 260, 0, 20},
    {"Valor serviço:", "VALOR_PRESTACAO_SERVICO_TOTAL", 200, 260, 70, 85, FormatoCampoCarta::Valor},
    // The values and what is taken from them.
    {"Valor do frete:", "TOTAL_SUBCONTRATACAO", kDireitaCarta, 205, 80, 90, FormatoCampoCarta::Valor},
    {"Valor combinado:", "VALOR_COMBINADO", kDireitaCarta, 216, 80, 90, FormatoCampoCarta::Valor},
    {"Adiantamento:", "SUBCONTRATADO_ADIANTAMENTO", kDireitaCarta, 227, 80, 90, FormatoCampoCarta::Valor},
    {"Pedágio:", "VALOR_PEDAGIO", kDireitaCarta, 238, 80, 90, FormatoCampoCarta::Valor},
    {"Seguro:", "VALOR_SEGURO", kDireitaCarta, 249, 80, 90, FormatoCampoCarta::Valor},
    {"INSS:", "VALOR_INSS", kValoresB, 205, 80, 90, FormatoCampoCarta::Valor},
    {"SEST/SENAT:", "VALOR_SISTSENAT", kValoresB, 216, 80, 90, FormatoCampoCarta::Valor},
    {"IRRF:", "VALOR_IRRF", kValoresB, 227, 80, 90, FormatoCampoCarta::Valor},
    {"Outros descontos:", "OUTROS_DESCONTOS", kValoresB, 238, 80, 90, FormatoCampoCarta::Valor},
    {"Saldo a receber:", "SALDO_RECEBER", kValoresB, 255, 80, 90, FormatoCampoCarta::Valor, true},
    {"Emitido por:", "FUNCINARIO", 0, 326, 55, 250},
};

// Returns the label held by the band, so that a caller can keep its address or change it after it
// is placed.
TQRLabel& rotuloViaCarta(TQRBand& banda, const QString& nome, int esquerda, int topo, const QString& texto,
                         double pontos = kFonteViaCarta, bool negrito = false)
{
    auto& rotulo = banda.Add<TQRLabel>(nome);
    rotulo.Left = esquerda;
    rotulo.Top = topo;
    rotulo.Caption = texto;
    rotulo.Font = ReportFont(pontos, negrito);
    return rotulo;
}

TQRDBText& textoViaCarta(TQRBand& banda, TQuery& cartas, const QString& nome, const QString& campo, int esquerda,
                         int topo, int largura)
{
    auto& texto = banda.Add<TQRDBText>(nome);
    texto.DataSet = &cartas;
    texto.DataField = campo;
    texto.Left = esquerda;
    texto.Top = topo;
    texto.Width = largura;
    texto.Height = 11;
    // With a fixed width and eliding, a long name is shortened instead of running into the next
    // column.
    texto.AutoSize = false;
    texto.Elide = true;
    texto.Font = ReportFont(kFonteViaCarta);
    return texto;
}

void linhaViaCarta(TQRBand& banda, const QString& nome, int topo, Qt::PenStyle estilo = Qt::SolidLine)
{
    auto& linha = banda.Add<TQRShape>(nome);
    linha.Shape = qrsHorLine;
    linha.Top = topo;
    linha.Width = kLarguraViaCarta;
    linha.Height = 1;
    linha.PenStyle = estilo;
}

// Builds the table's fields for one copy. The copy number ends each element name, which keeps the
// names of the three copies apart.
void camposViaCarta(TQRBand& banda, TQuery& cartas, int topo, int via)
{
    for (const CampoCartaFrete& c : kCamposCartaFrete) {
        const QString campo = QString::fromLatin1(c.campo);
        // The prefix is what the issuer block's switch looks for, on label and text alike: the
        // CNPJ of copy 2 becomes "ppEmitentelblEMITENTE_CNPJ_2" and "ppEmitenteEMITENTE_CNPJ_2".
        // Without it the field would stay on letters whose carrier takes the block off.
        const QString prefixo = c.emitente ? QStringLiteral("ppEmitente") : QString();
        // Tests the first character, so an empty label adds no element.
        if (*c.rotulo)
            rotuloViaCarta(banda, QStringLiteral("%1lbl%2_%3").arg(prefixo, campo).arg(via), c.esquerda, topo + c.topo,
                           QString::fromUtf8(c.rotulo), kFonteViaCarta, c.negrito);
        auto& texto = textoViaCarta(banda, cartas, QStringLiteral("%1%2_%3").arg(prefixo, campo).arg(via), campo,
                                    c.esquerda + c.larguraRotulo, topo + c.topo, c.larguraTexto);
        if (c.formato == FormatoCampoCarta::Valor) {
            texto.Mask = QStringLiteral("#,##0.00");
            texto.Alignment = taRightJustify;
        }
        if (c.formato == FormatoCampoCarta::Data)
            texto.Mask = QStringLiteral("dd/mm/yyyy");
        // Replaces the 7 point font set by textoViaCarta; the label of the same entry turns bold
        // but stays at 7 points.
        if (c.negrito)
            texto.Font = ReportFont(8, true);
    }
}

// Up to four vehicles of the trip, one a line under their headings.
void veiculosViaCarta(TQRBand& banda, TQuery& cartas, int topo, int via)
{
    struct Coluna {
        const char* titulo;
        const char* campo;
        int esquerda;
        int largura;
    };
    // The last column ends at 338 + 20 = 358, left of the right column at 365.
    static const Coluna kColunas[] = {{"Veículo", "CODIGO", 0, 45},
                                      {"Marca / Descrição", "DESCRICAO", 48, 160},
                                      {"Placa", "PLACA", 210, 50},
                                      {"Cidade", "CIDADE", 262, 68},
                                      {"UF", "UF", 338, 20}};
    for (const Coluna& coluna : kColunas) {
        rotuloViaCarta(banda, QStringLiteral("lblVeiculo%1_%2").arg(QString::fromLatin1(coluna.campo)).arg(via),
                       coluna.esquerda, topo + 145, QString::fromUtf8(coluna.titulo), kFonteViaCarta, true);
        // The dataset has one column per vehicle and attribute, such as VEICULO2_PLACA, so the
        // four lines come from a single row. They are placed even when the trip has fewer
        // vehicles.
        for (int v = 1; v <= 4; ++v) {
            const QString campo = QStringLiteral("VEICULO%1_%2").arg(v).arg(QString::fromLatin1(coluna.campo));
            (void)textoViaCarta(banda, cartas, QStringLiteral("%1_%2").arg(campo).arg(via), campo, coluna.esquerda,
                                topo + 145 + 11 * v, coluna.largura);
        }
    }
}

}  // namespace

// The pointers in the result refer to elements added to detalhe and must not be used once the band
// is gone. Calling it again on the same band would add a second set of elements with the same
// names.
std::vector<ViaCartaFrete> montarViasCartaFrete(TQRBand& detalhe, TQuery& cartas, bool semValor)
{
    std::vector<ViaCartaFrete> vias;
    for (int via = 1; via <= 3; ++via) {
        // Copies 1, 2 and 3 start at 0, one and two times the copy height; everything below is
        // placed relative to this.
        const int topo = (via - 1) * kAlturaViaCartaFrete;
        ViaCartaFrete v;
        // The name starts with "ppLogoEmpresa", which makes the logo part of the issuer block. It
        // is 90 wide, leaving 10 before the titles at 100.
        auto& logo = detalhe.Add<TQRImage>(QStringLiteral("ppLogoEmpresa%1").arg(via));
        logo.Top = topo + 2;
        logo.Width = 90;
        logo.Height = 42;
        v.logo = &logo;
        // The "pplblcontrato" name makes this title follow the contract switch, apart from the
        // issuer block. The subtitle's name is matched by no switch.
        v.titulo = &rotuloViaCarta(detalhe, QStringLiteral("pplblcontrato%1").arg(via), 100, topo, QString(), 12, true);
        v.subtitulo =
            &rotuloViaCarta(detalhe, QStringLiteral("ppLabel278_%1").arg(via), 100, topo + 17, QString(), 8, true);
        // This label, "RODOVIARIO DE BENS" and "MOTORISTA" are found by caption when the issuer
        // block is switched, so changing their text here would leave them out of it.
        rotuloViaCarta(detalhe, QStringLiteral("ppLabelAdiantamento%1").arg(via), 470, topo,
                       QStringLiteral("ADIANTAMENTO DE FRETE"), 9, true);
        rotuloViaCarta(detalhe, QStringLiteral("ppLabelRodoviario%1").arg(via), 470, topo + 14,
                       QStringLiteral("RODOVIARIO DE BENS"));
        rotuloViaCarta(detalhe, QStringLiteral("lblVia%1").arg(via), 672, topo, QStringLiteral("%1a. Via").arg(via),
                       kFonteViaCarta, true);
        linhaViaCarta(detalhe, QStringLiteral("linhaCabecalho%1").arg(via), topo + 68);
        rotuloViaCarta(detalhe, QStringLiteral("lblContratado%1").arg(via), 0, topo + 72, QStringLiteral("CONTRATADO"),
                       8, true);
        rotuloViaCarta(detalhe, QStringLiteral("ppLabelMotorista%1").arg(via), kColunaDireitaCarta, topo + 72,
                       QStringLiteral("MOTORISTA"), 8, true);
        linhaViaCarta(detalhe, QStringLiteral("linhaPartes%1").arg(via), topo + 130);
        rotuloViaCarta(detalhe, QStringLiteral("lblVeiculos%1").arg(via), 0, topo + 133, QStringLiteral("VEÍCULOS"), 8,
                       true);
        rotuloViaCarta(detalhe, QStringLiteral("lblTomador%1").arg(via), kColunaDireitaCarta, topo + 133,
                       QStringLiteral("TOMADOR DO FRETE"), 8, true);
        // Shifted up by one, the headings print at 144 and the fourth vehicle at 144 + 44 = 188.
        // With a height of 11 it ends at 199, above the line at 201.
        veiculosViaCarta(detalhe, cartas, topo - 1, via);
        linhaViaCarta(detalhe, QStringLiteral("linhaCarga%1").arg(via), topo + 201);
        camposViaCarta(detalhe, cartas, topo, via);
        linhaViaCarta(detalhe, QStringLiteral("linhaValores%1").arg(via), topo + 274);

        auto& moldura = detalhe.Add<TQRShape>(QStringLiteral("molduraMemo%1").arg(via));
        moldura.Left = 0;
        moldura.Top = topo + 278;
        moldura.Width = 345;
        moldura.Height = 44;
        auto& memo = detalhe.Add<TQRMemo>(QStringLiteral("ppMemo%1").arg(via));
        // Inset in the frame by 4 at each side and 2 above and below: 4 + 337 = 341 of 345, and
        // 280 to 320 within 278 to 322.
        memo.Left = 4;
        memo.Top = topo + 280;
        memo.Width = 337;
        memo.Height = 40;
        memo.Font = ReportFont(kFonteViaCarta);
        memo.Alignment = taCenter;
        v.memo = &memo;
        auto& semValorVia = rotuloViaCarta(detalhe, QStringLiteral("pplblSemValor%1").arg(via), 356, topo + 280,
                                           QStringLiteral("Sem Valor"), 24, true);
        // The label is placed on every copy and only its visibility depends on semValor, so the
        // layout is the same either way.
        semValorVia.Enabled = semValor;
        auto& assinatura = detalhe.Add<TQRShape>(QStringLiteral("assinatura%1").arg(via));
        assinatura.Shape = qrsHorLine;
        assinatura.Left = 520;
        assinatura.Top = topo + 316;
        assinatura.Width = kLarguraViaCarta - 520;
        assinatura.Height = 1;
        rotuloViaCarta(detalhe, QStringLiteral("lblAssinatura%1").arg(via), 560, topo + 319,
                       QStringLiteral("Assinatura do contratado"));
        // Dashed line between copies, 4 above the next one. The lowest field, "Emitido por:", ends
        // at 326 + 11 = 337, so a copy height under 341 would draw the line through it.
        linhaViaCarta(detalhe, QStringLiteral("corte%1").arg(via), topo + kAlturaViaCartaFrete - 4, Qt::DashLine);
        vias.push_back(v);
    }
    return vias;
}

}  // namespace zelva::edoc
