/*
 * Describes the standard boleto as tables of named, placed elements and builds a live report from
 * such a description. DesenhoPadrao assembles four parts: the delivery receipt from its own table,
 * the other three from the shared kGrade through grade, each with its own rules and extras. The
 * TBoleto constructor passes a drawing, standard or changed by a variant, to MontaRelatorio, then
 * indexes the report's elements by name and loads the logos. From then on elements are reached by
 * name, so names must be unique over the whole drawing.
 */
#include "boletos/layouts/zbBoleto5.h"

#include <stdexcept>

#include "boletos/layouts/LogotiposBancos.h"

namespace zelva::boletos {
namespace {

// The three parts that share the grid of the compensation form.
enum ParteGrade { Recibo, Registro, Compensacao };

// Indexed by ParteGrade, so the order must follow the enum and agree with kPartesGrade, from which
// the variants build the same names.
const char* const kSufixos[] = {"", "2", "3"};

// An element of the grid by its name in the compensation form less the
// suffix; the few whose names do not follow the suffix are spelt out.
QString nomeGrade(const char* base, ParteGrade parte)
{
    // Gives lblAceite as lblAceite, lblAceite2 and lblAceite3 in the three parts.
    const QString b = QString::fromLatin1(base);
    // The CIP caption is numbered from one instead: QRLabel1 on the payer's receipt, QRLabel3 in
    // the compensation form.
    if (b == QLatin1String("QRLabelCIP"))
        return QStringLiteral("QRLabel%1").arg(int(parte) + 1);
    // Lookups by name are case-sensitive, so this spelling has to be kept wherever the element is
    // asked for.
    if (b == QLatin1String("txtCIP") && parte == Registro)
        return QStringLiteral("txtCip2");
    if (b == QLatin1String("lblMoraMulta") && parte == Recibo)
        return QStringLiteral("lblValorMoraMulta");
    return b + QString::fromLatin1(kSufixos[parte]);
}

// One text element of a table: its name less the suffix, its box, its size in points and its style
// flags. A null texto makes a label with no text of its own.
struct LinhaGrade {
    const char* base;
    int left, top, width, height;
    double pontos;
    unsigned estilo;
    const char16_t* texto;
};

// The compensation form's texts in reading order, each caption before the
// value that may reach into its box; the payer's receipt holds them at the
// same places, the registration part 4 pixels higher.
const LinhaGrade kGrade[] = {
    {"txtCodigoBanco", 136, 6, 84, 30, 18, Negrito | Centro, nullptr},
    {"lblLocalPagamento", 2, 37, 510, 11, 6, 0,
     u"Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
    {"lblDataVencimento", 516, 37, 190, 11, 6, 0, u"Vencimento"},
    {"txtDataVencimento", 510, 46, 179, 16, 9, Negrito | Direita, nullptr},
    {"txtLocalPagamento", 8, 47, 502, 15, 8, 0, nullptr},
    {"lblAgenciaCodigoCedente", 516, 61, 190, 11, 6, 0, u"Agência/Código Beneficiário"},
    {"lblNomeCedente", 2, 65, 43, 11, 6, 0, u"Beneficiário"},
    {"txtNomeCedente", 48, 63, 457, 15, 8, 0, nullptr},
    {"txtAgenciaCodigoCedente", 510, 72, 179, 15, 8, Direita, nullptr},
    {"txtEnderecoCedente", 2, 76, 503, 8, 5, 0, nullptr},
    {"lblDataDocumento", 2, 85, 129, 11, 6, 0, u"Data do Documento"},
    {"lblNumeroDocumento", 132, 85, 95, 11, 6, 0, u"Número do Documento"},
    {"lblEspecieDocumento", 234, 85, 69, 11, 6, 0, u"Espécie Doc."},
    {"lblAceite", 314, 85, 61, 11, 6, 0, u"Aceite"},
    {"lblDataProcessamento", 386, 85, 117, 11, 6, 0, u"Data do Processamento"},
    {"lblNossoNumero", 516, 85, 190, 11, 6, 0, u"Nosso Número"},
    {"txtDataDocumento", 8, 96, 117, 15, 8, Centro, nullptr},
    {"txtNumeroDocumento", 128, 96, 103, 15, 8, Centro, nullptr},
    {"txtEspecieDocumento", 230, 96, 79, 15, 8, Centro, nullptr},
    {"txtAceite", 310, 96, 71, 15, 8, Centro, nullptr},
    {"txtDataProcessamento", 381, 96, 128, 15, 8, Centro, nullptr},
    {"txtNossoNumero", 510, 96, 179, 15, 8, Direita, nullptr},
    {"lblUsoBanco", 2, 109, 91, 11, 6, 0, u"Uso do Banco"},
    {"QRLabelCIP", 99, 109, 22, 11, 6, 0, u"CIP"},
    {"lblCarteira", 132, 109, 45, 11, 6, 0, u"Carteira"},
    {"lblEspecieMoeda", 184, 109, 47, 11, 6, 0, u"Espécie"},
    {"lblQuantidadeMoeda", 234, 109, 143, 11, 6, 0, u"Quantidade"},
    {"lblValorMoeda", 386, 109, 117, 11, 6, 0, u"Valor"},
    {"lblValorDocumento", 516, 109, 190, 11, 6, 0, u"(=) Valor do Documento"},
    {"txtValorDocumento", 510, 119, 179, 16, 9, Negrito | Direita, nullptr},
    {"txtUsoBanco", 2, 120, 91, 15, 8, Centro, nullptr},
    {"txtCIP", 99, 120, 25, 15, 8, Centro, nullptr},
    {"txtCarteira", 128, 120, 53, 15, 8, Centro, nullptr},
    {"txtEspecieMoeda", 179, 120, 52, 15, 8, Centro, nullptr},
    {"txtQuantidadeMoeda", 230, 120, 153, 15, 8, Centro, nullptr},
    {"txtValorMoeda", 381, 120, 128, 15, 8, Centro, nullptr},
    {"lblValorDescontoAbatimento", 516, 133, 190, 11, 6, 0, u"(-) Desconto/Abatimento"},
    {"lblInstrucoes", 2, 134, 510, 11, 6, 0, nullptr},
    {"txtValorDescontoAbatimento", 510, 144, 179, 15, 8, Direita, nullptr},
    {"lblOutrasDeducoes", 516, 159, 190, 11, 6, 0, u"(-) Outras Deduções"},
    {"txtValorDescontoAbatimentoB", 510, 168, 179, 15, 8, Direita, nullptr},
    {"lblMoraMulta", 516, 181, 190, 11, 6, 0, u"(+) Mora/Multa"},
    {"txtValorMoraMulta", 510, 191, 179, 15, 8, Direita, nullptr},
    {"lblOutrosAcrescimos", 516, 206, 190, 11, 6, 0, u"(+) Outros Acréscimos"},
    {"txtValorMoraMultaB", 510, 216, 179, 15, 8, Direita, nullptr},
    {"lblValorCobrado", 516, 229, 190, 11, 6, 0, u"(=) Valor Cobrado"},
    {"txtValorCobrado", 510, 240, 179, 15, 8, Direita, nullptr},
    {"lblSacadoCPFCGC", 516, 253, 190, 11, 6, 0, u"CPF/CNPJ do Pagador"},
    {"lblSacado", 1, 258, 510, 11, 6, 0, u"Pagador"},
    {"txtSacadoNome", 32, 256, 475, 15, 8, 0, nullptr},
    {"txtSacadoCPFCGC", 528, 264, 181, 25, 8, 0, nullptr},
    {"txtSacadoRuaNumeroComplemento", 32, 270, 475, 15, 8, 0, nullptr},
    {"lblCodigoBaixa", 516, 282, 190, 11, 6, 0, u"Código de Baixa"},
    {"txtSacadoCEPBairroCidadeEstado", 32, 284, 475, 16, 8, 0, nullptr},
    {"txtCodigoBaixa", 528, 294, 181, 16, 8, 0, nullptr},
    {"lblSacadoAvalista", 2, 298, 510, 11, 6, 0, u"Sacador / Avalista "},
    {"txtSacadoAvalistaNome", 70, 298, 306, 11, 6, Negrito, nullptr},
    {"txtSacadoAvalistaCPFCGC", 381, 298, 121, 11, 6, Negrito, nullptr},
    {"lblAutenticacaoMecanica", 516, 311, 190, 11, 6, 0, u"Autenticação mecânica - Ficha de Compensação"},
};

// One bank's logo in each part (none for 707 and 224 in the delivery
// receipt); a letter per part says how it is drawn: "S" stretched to its
// box, "P" at its own size.
struct LinhaLogotipo {
    // Compared as text with the leading zero, as in "033", and handed on as the code whose picture
    // is loaded.
    const char* banco;
    // A null name means that the part has no element for this bank.
    const char* nomes[4];  // delivery receipt, payer's receipt, registration part, compensation form
    // Read at the same index as nomes, so it needs a letter for each part, even where the name is
    // null.
    const char* desenho;
};

// Each name becomes a key of the boleto's element index, so it must differ from the others in all
// parts. Lookups are case-sensitive: a name such as imgNomebancoFibra2 must be asked for exactly
// as it stands here.
const LinhaLogotipo kLogotipos[] = {
    {"399", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}, "PPPP"},
    {"356", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}, "SSSS"},
    {"748", {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"}, "SPSS"},
    {"341", {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"}, "PPPP"},
    {"653", {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"}, "SSSS"},
    {"033", {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"},
     "SSSS"},
    {"246", {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}, "SSSS"},
    {"212", {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"},
     "SSSS"},
    {"756", {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"}, "SSSS"},
    {"707", {nullptr, "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}, "SSSS"},
    {"224", {nullptr, "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}, "SSSS"},
    {"643", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}, "SSSS"},
    {"329", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}, "SSSS"},
    {"604", {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2",
             "imgNomeBancoIndustrial3"},
     "SSSS"},
    {"457", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}, "SSSS"},
    {"094", {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"},
     "SSSS"},
    {"274", {"imgNomeBancoEntregaBMP", "imgNomeBancoBMP", "imgNomeBancoBMP2", "imgNomeBancoBMP3"}, "SSSS"},
};

// Box in the part's own coordinates, measured from its top left corner as in the tables of texts.
struct Caixa { int left, top, width, height; };
// The bank header box of each part, left of the bank code; 399's pictures
// have boxes of their own.
const Caixa kCaixaLogotipo[] = {{3, 4, 134, 32}, {2, 3, 132, 32}, {2, 0, 132, 32}, {2, 4, 132, 32}};
// Both box tables run in the order of LinhaLogotipo::nomes, delivery receipt first.
const Caixa kCaixaLogotipo399[] = {{17, 7, 108, 27}, {4, 4, 120, 27}, {17, 2, 108, 27}, {17, 6, 108, 27}};

// Adds the logos of all the listed banks to the part, lying in the same header box, not just the
// one of the boleto's bank. Each keeps its bank code, by which TBoleto::Logotipos lets a caller
// tell them apart. The index counts the delivery receipt as 0, so it is one more than the
// ParteGrade value.
void logotipos(Parte& parte, int indice)
{
    for (const LinhaLogotipo& l : kLogotipos) {
        const char* nome = l.nomes[indice];
        if (!nome)
            continue;
        const Caixa c = QLatin1String(l.banco) == QLatin1String("399") ? kCaixaLogotipo399[indice] : kCaixaLogotipo[indice];
        parte.elementos.push_back(logotipo(QString::fromLatin1(nome), QString::fromLatin1(l.banco), c.left, c.top,
                                           c.width, c.height, l.desenho[indice] == 'P' ? unsigned(TamanhoProprio) : 0u));
    }
}

// The rules of a grid part: seven across (under the header, then the
// payment place, beneficiary, document, value, instruction and payer
// rows), four in the right column between the amounts, and the columns of
// the document and value rows.
struct Reguas {
    // From top to bottom; reguas takes the columns' starts and ends from these by position, so the
    // order matters.
    int across[7];
    // Between the payer row's rule and the instruction row's, in the right column only.
    int direita[4];
};

// Draws a part's whole grid from the heights of its horizontal rules, so the columns follow when a
// row moves. On the payer's receipt, with 35 first and 309 last, the outer frame is 274 pixels
// high. The variants remove columns by their x (96, 125, 180), so changing an x here means
// changing it there.
void reguas(Parte& parte, const Reguas& r)
{
    for (const int y : r.across)
        parte.horizontal(0, y, 716);
    for (const int y : r.direita)
        parte.horizontal(512, y, 205);
    const int* a = r.across;
    for (const int x : {0, 716})
        parte.vertical(x, a[0], a[6] - a[0]);
    // Ends at the payer row, a[5], because the payer's texts have no right-hand amounts beside
    // them but their own captions.
    parte.vertical(512, a[0], a[5] - a[0]);
    // From the document row's top to the value row's bottom: 83 to 132 on the payer's receipt, 49
    // pixels.
    for (const int x : {125, 229, 381})  // through both rows
        parte.vertical(x, a[2], a[4] - a[2]);
    // Species and acceptance are parted only in the document row; below it the quantity box spans
    // both.
    parte.vertical(309, a[2], a[3] - a[2]);
    // These part the CIP, wallet and currency boxes, which exist only in the value row.
    for (const int x : {96, 180})
        parte.vertical(x, a[3], a[4] - a[3]);
}

// The bank code box is framed left and right.
void molduraCodigo(Parte& parte, int left, int top, int width, int height)
{
    parte.vertical(left, top, height);
    parte.vertical(left + width, top, height);
}

// Builds what the three grid parts share, shifted down by dy; the caller adds the rules and the
// part's own texts. The order of elements is relied on elsewhere: logos first, then the bank's
// name. Variants that strip the logos insert their own at position 1, right after the name, so
// nothing else may come before it.
Parte grade(ParteGrade qual, const char* nome, TQRBandType banda, int altura, int dy)
{
    Parte parte;
    parte.nome = QString::fromLatin1(nome);
    parte.banda = banda;
    parte.altura = altura;
    // Skips index 0, the delivery receipt: Recibo is 0 here but 1 in the logo tables.
    logotipos(parte, int(qual) + 1);
    parte.elementos.push_back(rotulo(nomeGrade("txtNomeBanco", qual), -1, 6 + dy, 136, 31, 10,
                                     Negrito | Centro | Transparente));
    for (const LinhaGrade& l : kGrade) {
        // The registration part has no guarantor line. Neither its two values nor its caption
        // exist there, so asking for txtSacadoAvalistaNome2 raises an error; Tem can be asked
        // first.
        if (qual == Registro && QLatin1String(l.base).startsWith(QLatin1String("txtSacadoAvalista")))
            continue;
        if (qual == Registro && QLatin1String(l.base) == QLatin1String("lblSacadoAvalista"))
            continue;
        // The shift moves only the top: with dy at -4, lblSacado goes from 258 to 254.
        parte.elementos.push_back(rotulo(nomeGrade(l.base, qual), l.left, l.top + dy, l.width, l.height, l.pontos,
                                         l.estilo, l.texto ? QString::fromUtf16(l.texto) : QString()));
    }
    // Comes after the loop because it is placed by lblOutrasDeducoes, which must already be in the
    // part. The memo ends at 250 + dy, just above the payer row's rule, and at x 510, just left of
    // the one at 512.
    parte.insere(memo(nomeGrade("txtInstrucoes", qual), 8, 145 + dy, 502, 105, 7, qual == Registro ? 0u : unsigned(Justificado)),
                 nomeGrade("lblOutrasDeducoes", qual));
    return parte;
}

// The delivery receipt shares nothing with the grid, so its table and rules are its own. The
// table's names are complete and bypass nomeGrade; those that variants reach through NomeNaParte
// must end in "Entrega".
Parte comprovanteEntrega()
{
    Parte p;
    p.nome = QString::fromLatin1(kComprovanteEntrega);
    p.banda = rbTitle;
    p.altura = 187;
    logotipos(p, 0);
    p.elementos.push_back(rotulo(QStringLiteral("txtNomeBancoEntrega"), 3, 10, 137, 31, 10, Negrito | Centro | Transparente));
    const LinhaGrade linhas[] = {
        {"txtCodigoBancoEntrega", 141, 7, 84, 30, 16, Negrito | Centro, nullptr},
        {"QRLabel7", 229, 14, 481, 19, 11, Direita, u"Comprovante de Entrega"},
        {"QRLabel8", 3, 39, 294, 11, 6, 0, u"Beneficiário"},
        {"QRLabel9", 304, 39, 135, 18, 6, 0, u"Agência/Código Beneficiário"},
        {"QRLabel30", 443, 39, 270, 11, 6, Centro, u"Motivos de não entrega(para uso da empresa entregadora)"},
        {"txtNomeCedenteEntrega", 3, 49, 294, 13, 7, 0, nullptr},
        {"txtAgenciaCodigoCedenteEntrega", 304, 49, 135, 14, 7, 0, nullptr},
        {"QRLabel10", 3, 63, 291, 11, 6, 0, u"Pagador"},
        {"QRLabel12", 304, 63, 89, 11, 6, 0, u"Nosso Número"},
        {"QRLabel31", 445, 63, 67, 11, 6, 0, u"(  ) Mudou-se"},
        {"QRLabel32", 445, 78, 67, 11, 6, 0, u"(  ) Recusado"},
        {"QRLabel33", 445, 93, 67, 11, 6, 0, u"(  ) Desconhecido"},
        {"QRLabel34", 521, 64, 86, 11, 6, 0, u"(  ) Ausente"},
        {"QRLabel35", 521, 79, 86, 11, 6, 0, u"(  ) Não Procurado"},
        {"QRLabel36", 521, 93, 86, 11, 6, 0, u"(  ) Endereço insuficiente"},
        {"QRLabel37", 616, 65, 97, 11, 6, 0, u"(  ) Não existe n. indicado"},
        {"QRLabel38", 616, 79, 97, 11, 6, 0, u"(  ) Falecido"},
        {"QRLabel39", 616, 93, 97, 11, 6, 0, u"(  ) Outros(anotar no verso)"},
        {"txtSacadoNomeEntrega", 3, 71, 291, 15, 7, 0, nullptr},
        {"txtNossoNumeroEntrega", 304, 73, 137, 14, 7, 0, nullptr},
        {"QRLabel14", 3, 87, 80, 11, 6, 0, u"Vencimento"},
        {"QRLabel16", 87, 87, 113, 11, 6, 0, u"N. do Documento"},
        {"QRLabel18", 206, 87, 87, 11, 6, 0, u"Espécie Moeda"},
        {"QRLabel19", 304, 87, 134, 11, 6, 0, u"Valor do Documento"},
        {"txtDataVencimentoEntrega", 3, 98, 80, 13, 7, 0, nullptr},
        {"txtNumeroDocumentoEntrega", 87, 98, 113, 13, 7, 0, nullptr},
        {"txtEspecieMoedaEntrega", 206, 98, 63, 14, 7, Centro, nullptr},
        {"txtValorDocumentoEntrega", 304, 98, 134, 14, 7, 0, nullptr},
        {"QRLabel22", 3, 112, 138, 11, 6, 0, u"Recebi(emos) o bloqueto"},
        {"QRLabel23", 145, 112, 86, 11, 6, 0, u"Data"},
        {"QRLabel25", 442, 112, 86, 11, 6, 0, u"Data"},
        {"QRLabel24", 234, 112, 202, 11, 6, 0, u"Assinatura"},
        {"QRLabel26", 532, 112, 184, 11, 6, 0, u"Entregador"},
        {"QRLabel28", 619, 136, 86, 11, 6, 0, u"Data Processamento"},
        {"lblLocalPagamentoEntrega", 3, 137, 613, 11, 6, 0, u"Local de Pagamento"},
        {"txtLocalPagamentoEntrega", 3, 148, 613, 13, 7, 0, nullptr},
        {"txtDataProcessamentoEntrega", 619, 148, 90, 15, 7, 0, nullptr},
    };
    for (const LinhaGrade& l : linhas)
        p.elementos.push_back(rotulo(QString::fromLatin1(l.base), l.left, l.top, l.width, l.height, l.pontos, l.estilo,
                                     l.texto ? QString::fromUtf16(l.texto) : QString()));
    for (const int y : {0, 37, 109, 134})
        p.horizontal(0, y, 716);
    p.horizontal(1, 160, 716);
    // These stop at 441 so that they do not run through the list of reasons for non-delivery,
    // which fills the right side from 440 on.
    for (const int y : {61, 84})
        p.horizontal(0, y, 441);
    p.vertical(0, 0, 161);
    p.vertical(716, 0, 161);
    p.vertical(300, 37, 73);
    // Left edge of the reasons, carried on through the signature row to the rule at 134.
    p.vertical(440, 38, 97);
    for (const int x : {85, 203})
        p.vertical(x, 85, 25);
    for (const int x : {143, 232, 529})
        p.vertical(x, 110, 25);
    p.vertical(617, 134, 26);
    molduraCodigo(p, 141, 7, 84, 30);
    // The cut lies below the frame, which ends at 161, and inside the part's 187 pixels.
    p.corte(173);
    return p;
}

// The shared grid with the receipt's header texts and the cheque note. Two titles and the
// digitable line are all put in the header: lblReciboSacado (12 to 31) and txtLinhaDigitavel (17
// to 35) share the same stretch, while lblReciboPagador lies higher, at -6 to 13. The drawing
// itself does not choose between them.
Parte reciboSacado()
{
    Parte p = grade(Recibo, kReciboSacado, rbDetail, 367, 0);
    p[QStringLiteral("lblAgenciaCodigoCedente")].texto = QStringLiteral("Agência/Código Beneficiário");
    p[QStringLiteral("lblAutenticacaoMecanica")].texto = QStringLiteral("Autenticação mecânica");
    p.insere(rotulo(QStringLiteral("lblReciboPagador"), 226, -6, 481, 19, 10, Direita, QStringLiteral("Recibo do Pagador")),
             QStringLiteral("lblLocalPagamento"));
    p.insere(rotulo(QStringLiteral("lblReciboSacado"), 225, 12, 481, 19, 11, Direita, QStringLiteral("Recibo do Pagador")),
             QStringLiteral("lblLocalPagamento"));
    p.insere(rotulo(QStringLiteral("txtLinhaDigitavel"), 224, 17, 481, 18, 11, Direita), QStringLiteral("lblLocalPagamento"));
    const char16_t* cheque[] = {u"Recebimento através do cheque núm.                             do banco",
                                u"Esta quitação só terá validade após o pagamento do cheque pelo", u"banco pagador."};
    const char* nomes[] = {"lblRecebidoComCheque", "lblRecebidoComChequeB", "lblRecebidoComChequeC"};
    for (int i = 0; i < 3; ++i)
        p.elementos.push_back(rotulo(QString::fromLatin1(nomes[i]), 8, 310 + 9 * i, 233, 9, 6, 0,
                                     QString::fromUtf16(cheque[i])));
    reguas(p, {{35, 58, 83, 108, 132, 252, 309}, {156, 180, 204, 228}});
    molduraCodigo(p, 136, 6, 84, 30);
    p.corte(343);
    return p;
}

// The grid moved up by 4. The rules are not a plain shift of the other parts' (30 against 35 and
// 36 at the top), so they are listed in full, and whoever changes dy must change them by hand.
Parte fichaRegistro()
{
    Parte p = grade(Registro, kFichaRegistro, rbDetail, 339, -4);
    p.insere(rotulo(QStringLiteral("lblFichaCaixa"), 224, 13, 481, 19, 12, Direita, QStringLiteral("Ficha de Registro")),
             QStringLiteral("lblLocalPagamento2"));
    Elemento& autenticacao = p[QStringLiteral("lblAutenticacaoMecanica2")];
    autenticacao.texto = QStringLiteral("Autenticação mecânica");
    autenticacao.top = 307;
    reguas(p, {{30, 55, 80, 104, 128, 248, 304}, {153, 176, 200, 224}});
    // The same box as in the other grid parts, with the shift of 4 taken off its top: 6 becomes 2.
    molduraCodigo(p, 136, 2, 84, 30);
    p.corte(333);
    return p;
}

// The last part: it has no cut line under it, and it alone holds the bar code, which lies below
// the grid's bottom rule at 309 and ends at 365 of the part's 378 pixels.
Parte fichaCompensacao()
{
    Parte p = grade(Compensacao, kFichaCompensacao, rbSummary, 378, 0);
    p.insere(rotulo(QStringLiteral("txtLinhaDigitavel3"), 225, 16, 481, 19, 12, Centro), QStringLiteral("lblLocalPagamento3"));
    p.elementos.push_back(imagem(QStringLiteral("imgCodigoBarras3"), 0, 316, 415, 49, Esticada | Nitida));
    reguas(p, {{36, 59, 84, 108, 132, 252, 309}, {156, 180, 204, 228}});
    molduraCodigo(p, 136, 6, 84, 30);
    return p;
}

// Fills the report and gives it back, so that a member initializer can do both in one expression.
TQuickRep& monta(TQuickRep& relatorio, const DesenhoBoleto& desenho)
{
    MontaRelatorio(desenho, relatorio);
    return relatorio;
}

// Finds a part's band and raises std::logic_error when the report lacks it, so a drawing without
// one of the four parts cannot make a TBoleto.
TQRBand& banda(const TQuickRep& relatorio, const char* nome)
{
    TQRBand* band = relatorio.FindBand(QString::fromLatin1(nome));
    if (!band)
        throw std::logic_error(std::string("parte do boleto inexistente: ") + nome);
    return *band;
}

}  // namespace

DesenhoBoleto DesenhoPadrao()
{
    // Built anew at each call and returned by value, so a variant may change its drawing without
    // touching another boleto's.
    return {{comprovanteEntrega(), reciboSacado(), fichaRegistro(), fichaCompensacao()}};
}

TBoleto::TBoleto() : TBoleto(DesenhoPadrao(), true) {}

// Members are initialized in the order the header declares them, whatever the order here. QuickRep
// comes first and QRBandComprovanteEntrega next, whose initializer builds the report; the other
// three bands can then be found. Declaring another band ahead of that one would look it up in a
// report still empty.
TBoleto::TBoleto(const DesenhoBoleto& desenho, bool antesDaCompensacao)
    : QRBandComprovanteEntrega(banda(monta(QuickRep, desenho), kComprovanteEntrega)),
      QRSubDetail1(banda(QuickRep, kReciboSacado)),
      QRFichaRegistro(banda(QuickRep, kFichaRegistro)),
      bandDetalhe(banda(QuickRep, kFichaCompensacao))
{
    // Indexes and loads part by part. A part's elements must be in m_elementos before its logos
    // are handled, because Imagem looks them up there.
    for (const Parte& parte : desenho.partes) {
        TQRBand& band = banda(QuickRep, parte.nome.toLatin1().constData());
        // The index keeps addresses, so the elements must stay where the report put them. If a
        // name occurs twice, the later element replaces the earlier one in the hash.
        for (int i = 0; i < band.ElementCount(); ++i)
            m_elementos.insert(band.Elements(i).Name, &band.Elements(i));
        for (const auto& e : parte.elementos)
            if (!e.logotipo.isEmpty()) {
                // Raises an error if a logo of the drawing did not become an image in the report.
                TQRImage& logo = Imagem(e.nome);
                logo.Picture = LogotipoBanco(e.logotipo);
                // The logo is listed even when its picture is empty, so the list follows the
                // drawing, not the folder.
                m_logotipos.push_back({e.logotipo, &logo});
            }
    }
    // The handler captures this, which holds because a TBoleto can be neither copied nor moved.
    if (antesDaCompensacao)
        bandDetalhe.BeforePrint = [this](TQRBand& Sender, bool& PrintBand) { bandDetalheBeforePrint(Sender, PrintBand); };
}

TBoleto::~TBoleto() = default;

// The test to make before Elemento where a layout may lack the name, since Elemento raises an
// error.
bool TBoleto::Tem(const QString& nome) const { return m_elementos.contains(nome); }

TQRPrintable& TBoleto::Elemento(const QString& nome) const
{
    // value gives a null pointer for an unknown name and adds no entry to the hash.
    TQRPrintable* element = m_elementos.value(nome);
    if (!element)
        throw std::logic_error("elemento do boleto inexistente: " + nome.toStdString());
    return *element;
}

namespace {
// Casting the pointer rather than the reference lets the error tell which element has the wrong
// type, where std::bad_cast would not.
template <class T>
T& comoTipo(TQRPrintable& element)
{
    auto* typed = dynamic_cast<T*>(&element);
    if (!typed)
        throw std::logic_error("elemento do boleto de outro tipo: " + element.Name.toStdString());
    return *typed;
}
}  // namespace

// Compares the bands by address, so parte must be a band of this boleto; one from another boleto
// gives an empty list. The entries are copies, but their pictures belong to this report and last
// no longer than it.
std::vector<TBoleto::Logotipo> TBoleto::Logotipos(const TQRBand& parte) const
{
    std::vector<Logotipo> daParte;
    for (const Logotipo& l : m_logotipos)
        if (&l.imagem->Parent() == &parte)
            daParte.push_back(l);
    return daParte;
}

// These three raise std::logic_error in two cases, an unknown name and an element of another type,
// so the reference they return needs no check.
TQRLabel& TBoleto::Rotulo(const QString& nome) const { return comoTipo<TQRLabel>(Elemento(nome)); }
TQRMemo& TBoleto::Memo(const QString& nome) const { return comoTipo<TQRMemo>(Elemento(nome)); }
TQRImage& TBoleto::Imagem(const QString& nome) const { return comoTipo<TQRImage>(Elemento(nome)); }

// PrintBand is left as it came. The picture is looked up by name each time, so a drawing that asks
// for this handler must keep imgCodigoBarras3.
void TBoleto::bandDetalheBeforePrint(TQRBand& Sender, bool&)
{
    TQRImage& barras = Imagem(QStringLiteral("imgCodigoBarras3"));
    barras.Sharp = true;
    Sender.BringToFront(barras);
}

}  // namespace zelva::boletos
