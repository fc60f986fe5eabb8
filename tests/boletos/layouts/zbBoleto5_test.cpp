/*
 * Pins the boleto layouts to their design: where parts and boxes fall on paper, what the captions
 * say, which logos exist and in what order elements are drawn. The first test fills a
 * demonstration title and measures the prepared pages; the others read a newly built layout and
 * prepare no report. A position on paper is the page frame plus the heights of the parts above
 * plus the offset inside the part, while a position read from a layout is that offset alone.
 */
#include "boletos/layouts/zbBoleto5.h"

#include <gtest/gtest.h>

#include "BoletoImpresso.h"
#include "boletos/layouts/zbBoleto021.h"
#include "boletos/layouts/zbBoleto104.h"
#include "boletos/layouts/zbBoleto5SemRegistro.h"

namespace zelva::boletos {
namespace {

using teste::imprime;
using teste::titulo;

// The page's frame: 10 mm at the left, 5 mm at the top, in report units.
constexpr double kEsquerda = 10 * 96 / 25.4;
// At 96 units to the inch of 25.4 mm this is about 18.9, and the left edge about 37.8. The
// fractions are kept, so expected positions are not whole numbers.
constexpr double kTopo = 5 * 96 / 25.4;

// Parts 1 to 3 fill the first page; the compensation form, which no longer
// fits, prints on the next.
TEST(TBoleto, PartsTopsAndHeights)
{
    const auto impresso = imprime(titulo("237"), LeiauteBoleto::Padrao);
    // Stops the test here if the count is wrong, because both pages are indexed next.
    ASSERT_EQ(impresso.paginas.PageCount(), 2);
    EXPECT_EQ(impresso.paginas.pages[0].Bands(), (QStringList{kComprovanteEntrega, kReciboSacado, kFichaRegistro}));
    EXPECT_EQ(impresso.paginas.pages[1].Bands(), QStringList{kFichaCompensacao});
    struct Case { const char* elemento; double top; };
    // Each top adds the frame, the heights of the parts above (187 for the first, 367 for the
    // second) and the offset inside the part. For txtCodigoBanco3 that restarts on page two, 18.9
    // + 6 = 24.9; for txtCodigoBanco2 it is 18.9 + 187 + 367 + 6 - 4 = 574.9.
    const Case cases[] = {
        {"txtCodigoBancoEntrega", kTopo + 7},             // part 1 at 19
        {"txtCodigoBanco", kTopo + 187 + 6},              // part 2 at 206
        {"txtCodigoBanco2", kTopo + 187 + 367 + 6 - 4},   // part 3 at 573, 4 higher
        {"txtCodigoBanco3", kTopo + 6},                   // part 4 on its own page
    };
    for (const Case& c : cases)
        EXPECT_NEAR(impresso.item(QString::fromLatin1(c.elemento))->rect.top(), c.top, 0.01) << c.elemento;
    // Boxes as designed, from the part's left edge.
    const ReportItem* barras = impresso.item(QStringLiteral("imgCodigoBarras3"));
    // QRectF compares approximately, so the frame's fractions need no tolerance here. The part
    // starts its own page, hence no height of another part in the sum.
    EXPECT_EQ(barras->rect, QRectF(kEsquerda, kTopo + 316, 415, 49));
    EXPECT_TRUE(barras->sharp);
    EXPECT_EQ(impresso.item(QStringLiteral("txtInstrucoes3"))->rect, QRectF(kEsquerda + 8, kTopo + 145, 502, 105));
    EXPECT_TRUE(impresso.item(QStringLiteral("txtInstrucoes3"))->flags & Qt::AlignJustify);
    EXPECT_FALSE(impresso.item(QStringLiteral("txtInstrucoes2"))->flags & Qt::AlignJustify);
    const ReportItem* valor = impresso.item(QStringLiteral("txtValorDocumento3"));
    EXPECT_EQ(valor->rect, QRectF(kEsquerda + 510, kTopo + 119, 179, 16));
    EXPECT_TRUE(valor->font.bold());
    EXPECT_EQ(valor->font.pointSizeF(), 9);
    EXPECT_TRUE(valor->flags & Qt::AlignRight);
    EXPECT_EQ(impresso.item(QStringLiteral("lblSacadoAvalista3"))->text, QStringLiteral("Sacador / Avalista "));
}

// Every caption of the compensation form, in its box.
TEST(TBoleto, CaptionsOfTheCompensationForm)
{
    // No title is filled in: the captions belong to the layout itself and must be right as soon as
    // it is built.
    const TBoleto boleto;
    // clang-format off
    const struct { const char* elemento; const char16_t* legenda; } legendas[] = {
        {"lblDataVencimento3", u"Vencimento"},         {"lblAgenciaCodigoCedente3", u"Agência/Código Beneficiário"},
        {"lblNomeCedente3", u"Beneficiário"},          {"lblDataDocumento3", u"Data do Documento"},
        {"lblNumeroDocumento3", u"Número do Documento"}, {"lblEspecieDocumento3", u"Espécie Doc."},
        {"lblAceite3", u"Aceite"},                     {"lblDataProcessamento3", u"Data do Processamento"},
        {"lblNossoNumero3", u"Nosso Número"},          {"lblUsoBanco3", u"Uso do Banco"},
        {"QRLabel3", u"CIP"},                          {"lblCarteira3", u"Carteira"},
        {"lblEspecieMoeda3", u"Espécie"},              {"lblQuantidadeMoeda3", u"Quantidade"},
        {"lblValorMoeda3", u"Valor"},                  {"lblValorDocumento3", u"(=) Valor do Documento"},
        {"lblValorDescontoAbatimento3", u"(-) Desconto/Abatimento"}, {"lblOutrasDeducoes3", u"(-) Outras Deduções"},
        {"lblMoraMulta3", u"(+) Mora/Multa"},          {"lblOutrosAcrescimos3", u"(+) Outros Acréscimos"},
        {"lblValorCobrado3", u"(=) Valor Cobrado"},    {"lblSacadoCPFCGC3", u"CPF/CNPJ do Pagador"},
        {"lblSacado3", u"Pagador"},                    {"lblCodigoBaixa3", u"Código de Baixa"},
        {"lblAutenticacaoMecanica3", u"Autenticação mecânica - Ficha de Compensação"},
        {"lblValorMoraMulta", u"(+) Mora/Multa"},      {"lblMoraMulta2", u"(+) Mora/Multa"},
        {"lblAgenciaCodigoCedente", u"Agência/Código Beneficiário"}, {"lblFichaCaixa", u"Ficha de Registro"},
        {"lblAutenticacaoMecanica2", u"Autenticação mecânica"}, {"QRLabel7", u"Comprovante de Entrega"},
        {"QRLabel22", u"Recebi(emos) o bloqueto"},      {"lblRecebidoComChequeC", u"banco pagador."},
    };
    // clang-format on
    for (const auto& l : legendas)
        EXPECT_EQ(boleto.Rotulo(QString::fromLatin1(l.elemento)).Caption, QString::fromUtf16(l.legenda)) << l.elemento;
    // Seventeen logos in each grid part, fifteen in the delivery receipt.
    EXPECT_EQ(boleto.Logotipos(boleto.bandDetalhe).size(), 17u);
    EXPECT_EQ(boleto.Logotipos(boleto.QRFichaRegistro).size(), 17u);
    EXPECT_EQ(boleto.Logotipos(boleto.QRBandComprovanteEntrega).size(), 15u);
    EXPECT_TRUE(boleto.Tem(QStringLiteral("imgNomebancoFibra2")));
    EXPECT_TRUE(boleto.Tem(QStringLiteral("imgNomeBanco03")));
}

// Before the compensation form prints its bars are drawn pixel for pixel
// over everything else of the part; the unregistered layout has no handler.
TEST(TBoleto, BandDetalheBeforePrint)
{
    // Not const, unlike the other layouts read here, because the handler changes the picture and
    // the order of the elements.
    TBoleto boleto;
    ASSERT_TRUE(boleto.bandDetalhe.BeforePrint);
    TQRImage& barras = boleto.Imagem(QStringLiteral("imgCodigoBarras3"));
    // Cleared first, so that finding it true afterwards proves the handler set it.
    barras.Sharp = false;
    // Passed to the handler, which could turn it off to keep the band from printing; it must come
    // back still true.
    bool imprime = true;
    boleto.bandDetalhe.BeforePrint(boleto.bandDetalhe, imprime);
    EXPECT_TRUE(imprime);
    EXPECT_TRUE(barras.Sharp);
    // Later elements are drawn over earlier ones, so the last place puts the bars on top.
    // Comparing addresses shows that the same picture was moved, not replaced by another.
    EXPECT_EQ(&boleto.bandDetalhe.Elements(boleto.bandDetalhe.ElementCount() - 1), &barras);
    EXPECT_TRUE(TBoleto104().bandDetalhe.BeforePrint);
    EXPECT_TRUE(TBoleto021().bandDetalhe.BeforePrint);
    EXPECT_FALSE(TBoletoSemRegistro().bandDetalhe.BeforePrint);
}

TEST(TBoleto104, ItsPartsAndColumns)
{
    const TBoleto104 boleto;
    EXPECT_EQ(boleto.QRSubDetail1.Height, 390);
    EXPECT_EQ(boleto.bandDetalhe.Height, 380);
    EXPECT_FALSE(boleto.Tem(QStringLiteral("txtCIP3")));
    EXPECT_FALSE(boleto.Tem(QStringLiteral("imgNomeBancoItau3")));
    // Captions are compared to the letter, so the leading x here and the trailing space in the
    // next one are part of what is expected.
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("lblValorMoeda2")).Caption, QStringLiteral("xValor"));
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("lblQuantidadeMoeda")).Caption, QStringLiteral("Quantidade Moeda "));
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("txtCarteira3")).Left, 113);
    EXPECT_EQ(boleto.Memo(QStringLiteral("txtInstrucoes3")).Width, 500);
    EXPECT_EQ(boleto.Imagem(QStringLiteral("imgCodigoBarras3")).Left, 21);
    // The logo prints over the bank's name.
    const TQRBand& ficha = boleto.bandDetalhe;
    // Index 0 is drawn before index 1, so swapping these two would hide the logo behind the text.
    EXPECT_EQ(ficha.Elements(0).Name, QStringLiteral("txtNomeBanco3"));
    EXPECT_EQ(ficha.Elements(1).Name, QStringLiteral("imgNomeBanco3"));
}

TEST(TBoleto021, LogoAndAsbaceLines)
{
    const TBoleto021 boleto;
    EXPECT_FALSE(boleto.Tem(QStringLiteral("txtNomeBanco")));
    EXPECT_EQ(boleto.Imagem(QStringLiteral("imgNomeBancoBanestes3")).Width, 128);
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("txtChaveASBACE2")).Top, 236);
    EXPECT_EQ(boleto.Memo(QStringLiteral("txtInstrucoes3")).Height, 95);
}

TEST(TBoletoSemRegistro, ItsReceiptAndParcelBoxes)
{
    // This layout differs from the standard one in wording and in size: Cedente where that has
    // Beneficiário, banco sacado where that has banco pagador, bars 389 wide instead of 415, and 2
    // logos in the compensation form instead of 17. A change to the standard captions must not be
    // copied here unnoticed.
    const TBoletoSemRegistro boleto;
    EXPECT_EQ(boleto.QRSubDetail1.Height, 388);
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("lblNomeCedente3")).Caption, QStringLiteral("Cedente"));
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("lblDataDocumento")).Caption, QStringLiteral("Data de Emissão"));
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("QRLabel13")).Caption, QStringLiteral("(+) Outros Acréscimos"));
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("lblRecebidoComChequeC")).Caption, QStringLiteral("banco sacado."));
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("txtParcela3")).Left, 519);
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("txtParcela2")).Top, 43);
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("lblSacadoAvalista")).Top, 328);
    EXPECT_EQ(boleto.Rotulo(QStringLiteral("txtUsoBanco3")).Width, 117);
    EXPECT_EQ(boleto.Imagem(QStringLiteral("imgCodigoBarras3")).Width, 389);
    EXPECT_FALSE(boleto.Tem(QStringLiteral("txtEnderecoCedente3")));
    EXPECT_EQ(boleto.Logotipos(boleto.bandDetalhe).size(), 2u);
}

}  // namespace
}  // namespace zelva::boletos
