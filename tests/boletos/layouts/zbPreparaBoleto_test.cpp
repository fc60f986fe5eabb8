/*
 * Drives PreparaBoleto, which writes a title's data into the labels, memos and pictures of a
 * TBoleto, and checks what ends up printed. Apart from the refusal test, which calls it directly,
 * each test adjusts a title from titulo(bank), hands it to imprime and looks up results by element
 * name, through the printed pages or the boleto itself. An element name is a base plus a part
 * suffix: "Entrega", none, "2" or "3". Layout choice matters throughout: imprime takes an explicit
 * layout where a test must pin one, and EscolheLeiaute is checked where the expected texts belong
 * to one layout.
 */
#include "boletos/layouts/zbPreparaBoleto.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "BoletoImpresso.h"
#include "boletos/layouts/zbBoleto5.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

using teste::imprime;
using teste::titulo;

// Suffixes of the three parts that share the same grid of fields; "" is the part whose elements
// carry no suffix. The delivery receipt ("Entrega") is left out because it lacks part of these
// checks, so tests that cover it spell out their own four suffixes.
const char* const kGrade[] = {"", "2", "3"};
// Builds an element name for one part: em("txtCarteira", "3") gives "txtCarteira3", and an empty
// suffix gives the base alone.
QString em(const char* base, const char* sufixo) { return QString::fromLatin1(base) + QString::fromLatin1(sufixo); }

// Calls PreparaBoleto directly, not through imprime, because the boleto has to be inspected after
// the exception. The number must be refused before any label is written, so that a failed call
// leaves no half-filled boleto behind.
TEST(PreparaBoleto, RefusesABlankZeroOrNonNumericNossoNumero)
{
    struct Case { const char* nossoNumero; const char* mensagem; };
    // Two different refusals: blank and all-zero numbers share one message that quotes the number
    // in parentheses, while a number with a letter in it gets the numeric conversion message.
    const Case cases[] = {
        {"", "Nosso Número em branco ou Inválido ()!"},
        {"0000", "Nosso Número em branco ou Inválido (0000)!"},
        {"12A4", "'12A4' não é um valor numérico válido"},
    };
    for (const Case& c : cases) {
        TzbTitulo t = titulo("237");
        t.NossoNumero = QString::fromLatin1(c.nossoNumero);
        // A new boleto for each case, so the empty caption checked below can't be hidden or
        // spoiled by an earlier case.
        TBoleto boleto;
        try {
            PreparaBoleto(t, boleto);
            // Without this line a call that returns normally would skip the catch block and its
            // message check, and a wrongly accepted number could pass unnoticed.
            ADD_FAILURE() << "accepted " << c.nossoNumero;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        // Nothing was written before the refusal.
        EXPECT_TRUE(boleto.Rotulo(QStringLiteral("txtCodigoBanco3")).Caption.isEmpty());
    }
}

// The title, every part's texts and the bar code of a Bradesco boleto.
TEST(PreparaBoleto, WritesEveryPart)
{
    TzbTitulo t = titulo("237");
    // The code is read from a temporary copy, so whatever CodigoBarra does to its object, t still
    // reaches imprime exactly as titulo built it.
    const QString codigo = TzbTitulo(t).CodigoBarra().Codigo;
    const auto impresso = imprime(t);
    EXPECT_EQ(impresso.paginas.title, QStringLiteral(" Cobrança - 1001-1  BRADESCO S.A. - Sacado: Distribuidora Vale Verde Ltda"));
    // The processing date printed is the current day, so the expected text has to be worked out at
    // run time while the other dates stay fixed.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // One row per element with its exact printed text. The rows mix parts on purpose: the delivery
    // receipt, the unsuffixed receipt, part 2 and part 3, so a field written to only some of the
    // parts shows up. An empty QString means the field prints blank.
    const struct { const char* elemento; QString texto; } esperados[] = {
        {"txtNomeBancoEntrega", QStringLiteral("BRADESCO S.A.")},
        {"txtCodigoBancoEntrega", QStringLiteral("237-2")},
        {"txtNomeCedenteEntrega", QStringLiteral("COMERCIAL IPÊ AMARELO LTDA")},
        {"txtAgenciaCodigoCedenteEntrega", QStringLiteral("1234/0005678")},
        {"txtNossoNumeroEntrega", QStringLiteral("09/00000123456-3")},
        {"txtDataProcessamentoEntrega", hoje},
        {"txtEspecieMoedaEntrega", QStringLiteral("R$")},
        {"txtValorDocumentoEntrega", QStringLiteral("1.234,56")},
        {"txtSacadoNomeEntrega", QStringLiteral("DISTRIBUIDORA VALE VERDE LTDA")},
        {"lblLocalPagamento", QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência BRADESCO S.A.)")},
        {"txtLocalPagamento2", QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO")},
        {"txtDataVencimento3", QStringLiteral("16/12/2026")},
        {"txtNomeCedente3", QStringLiteral("COMERCIAL IPÊ AMARELO LTDA")},
        {"txtDataDocumento3", QStringLiteral("16/12/2026")},
        {"txtNumeroDocumento3", QStringLiteral("1001-1")},
        {"txtEspecieDocumento3", QStringLiteral("DM")},
        {"txtAceite3", QStringLiteral("N")},
        {"txtDataProcessamento3", hoje},
        {"txtCarteira3", QStringLiteral("09")},
        {"txtEspecieMoeda3", QStringLiteral("R$")},
        {"txtValorDocumento3", QStringLiteral("1.234,56")},
        {"txtValorDescontoAbatimento3", QString()},
        {"txtSacadoCPFCGC3", QStringLiteral("CNPJ: 44.555.666/0002-62")},
        {"txtSacadoRuaNumeroComplemento3", QStringLiteral("AVENIDA DAS ANDORINHAS, 800   SALA 3")},
        {"txtSacadoCEPBairroCidadeEstado3", QStringLiteral("13070-000    JARDIM CHAPADÃO    CAMPINAS    SP")},
        {"txtCodigoBaixa3", QStringLiteral("09/00000123456-3")},
        {"txtSacadoAvalistaNome", QStringLiteral("JOÃO CARLOS PEREIRA")},
        {"lblInstrucoes2", QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                          "responsabilidade do beneficiário.)")},
        {"txtLinhaDigitavel3", TzbCobCodBar(codigo).LinhaDigitavel()},
    };
    for (const auto& e : esperados)
        EXPECT_EQ(impresso.texto(QString::fromLatin1(e.elemento)), e.texto) << e.elemento;
    // The registration part prints no guarantor; the bars are the code's.
    EXPECT_FALSE(impresso.boleto->Tem(QStringLiteral("txtSacadoAvalistaNome2")));
    // The picture must equal the one drawn from the same code, which ties the bars to the typed
    // line checked in the table: both derive from codigo.
    EXPECT_EQ(impresso.item(QStringLiteral("imgCodigoBarras3"))->image, TzbCobCodBar(codigo).Imagem());
}

TEST(PreparaBoleto, OptionalPartsPrintOnlyWhenAsked)
{
    TzbTitulo t = titulo("237");
    t.ImprimeComprovanteEntrega = aNao;
    t.ImprimeFichaRegistro = tNao;
    const auto impresso = imprime(t);
    // Asserted, not merely expected, because the next line indexes pages[0]. With both optional
    // parts off, the two remaining bands fit on a single page.
    ASSERT_EQ(impresso.paginas.PageCount(), 1);
    EXPECT_EQ(impresso.paginas.pages[0].Bands(), (QStringList{kReciboSacado, kFichaCompensacao}));
    // The compensation form follows the payer's receipt on the page.
    EXPECT_NEAR(impresso.item(QStringLiteral("txtCodigoBanco3"))->rect.top(), 18.9 + 367 + 6, 0.1);
}

TEST(PreparaBoleto, InstructionLines)
{
    // Takes the title by value, so each call prints a copy and the test can go on changing its own
    // t between calls. The lines are returned as a copy too, which lets them outlive the temporary
    // print result.
    const auto linhas = [](TzbTitulo t) { return imprime(t).boleto->Memo(QStringLiteral("txtInstrucoes3")).Lines; };
    TzbTitulo t = titulo("237");
    t.Instrucoes = {QStringLiteral("Própria")};
    // A zero interest amount suppresses the interest line; the second half of the test sets an
    // amount and the line appears.
    t.ValorMoraJuros = Currency();
    t.DataProtesto = fromQDate(QDate(2026, 12, 30));
    t.ValorAbatimento = Currency::fromCents(-500);  // a negative amount still has its line
    t.ValorDesconto = Currency::fromCents(1000);
    // Fixes the order as well as the wording: protest, abatement, discount, then the title's own
    // instructions last. The discount line has no "para pagamento até" ending here; it gains one
    // below once DataDesconto is set.
    EXPECT_EQ(linhas(t), (QStringList{QStringLiteral("Protestar em 30/12/2026"),
                                      QStringLiteral("Conceder abatimento de R$ -5,00 para pagamento até 16/12/2026"),
                                      QStringLiteral("Conceder desconto de R$ 10,00"), QStringLiteral("Própria")}));
    t.DataDesconto = fromQDate(QDate(2026, 12, 10));
    // A date alone creates no line: the abatement amount is set to zero below, and no abatement
    // line is expected although this date is filled.
    t.DataAbatimento = fromQDate(QDate(2026, 12, 12));
    // 41 cents print as R$ 0,41 per day, counted from 17/12/2026, the day after the 16/12/2026 due
    // date that WritesEveryPart sees printed.
    t.ValorMoraJuros = Currency::fromCents(41);
    // Zero stands for no date, so the protest line disappears.
    t.DataProtesto = 0;
    t.ValorAbatimento = Currency();
    EXPECT_EQ(linhas(t), (QStringList{QStringLiteral("Conceder desconto de R$ 10,00 para pagamento até 10/12/2026"),
                                      QStringLiteral("Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir "
                                                     "de 17/12/2026"),
                                      QStringLiteral("Própria")}));
    // Bank 329 prints the boleto's own lines first.
    TzbTitulo qi = titulo("329");
    qi.Instrucoes = {QStringLiteral("Própria")};
    EXPECT_EQ(linhas(qi).first(), QStringLiteral("Própria"));
    // Without the standard lines and instructions, the memos are empty.
    TzbTitulo nada = titulo("237");
    // Switches off the standard lines; the title's own instructions are a separate source, so both
    // have to go before the memo can be empty.
    nada.GeraObsevacaoPadraoVariaveis = 0;
    nada.Instrucoes.clear();
    EXPECT_TRUE(linhas(nada).isEmpty());
    // A correspondent bank 320 adds the fiduciary lines.
    TzbTitulo cedido = titulo("237");
    cedido.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320");
    const QStringList fiduciario = linhas(cedido);
    // Looks only at the last three lines, so the check doesn't depend on how many standard lines
    // come before them. The fiduciary lines print the beneficiary's tax number and postal code as
    // bare digits, without the mask used for the payer.
    EXPECT_EQ(fiduciario.mid(fiduciario.size() - 3),
              (QStringList{QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a Comercial Ipê Amarelo Ltda"),
                           QStringLiteral("Comercial Ipê Amarelo Ltda CNPJ: 11222333000181"),
                           QStringLiteral("Rua das Palmeiras, 120 - 01010000 Centro São Paulo SP")}));
}

// The bank header: name or logo by bank, in every part.
TEST(PreparaBoleto, BankHeader)
{
    struct Case {
        const char* banco;
        const char* nome;  // the bank-name label as printed
        double pontos;
        bool logo;         // the bank's own logo picture prints
    };
    // Covers the possible headers: a name alone at three point sizes, a logo with the name
    // emptied, and bank 399, which prints both its name and its logo.
    const Case cases[] = {
        {"237", "BRADESCO S.A.", 10, false},
        {"004", "BANCO DO NORDESTE", 8, false},
        {"594", "ASA", 19, false},
        {"033", "", 10, true},
        {"399", "HSBC", 10, true},
        {"756", "", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banco);
        // The layout is pinned, so every bank goes through the standard header whatever
        // EscolheLeiaute would pick for its title.
        const auto impresso = imprime(titulo(c.banco), LeiauteBoleto::Padrao);
        for (const char* sufixo : {"Entrega", "", "2", "3"}) {
            const ReportItem* nome = impresso.item(em("txtNomeBanco", sufixo));
            ASSERT_TRUE(nome);
            EXPECT_EQ(nome->text, QString::fromUtf8(c.nome)) << sufixo;
            EXPECT_EQ(nome->font.pointSizeF(), c.pontos) << sufixo;
            // Only the bank's own logo prints; a missing one prints nothing.
            int logos = 0;
            // ParteDe finds the part that holds this name label, and Logotipos lists the logo
            // slots of that part, each tied to a bank. A slot counts as printed when its picture
            // is not null.
            for (const TBoleto::Logotipo& l : impresso.boleto->Logotipos(impresso.boleto->ParteDe(em("txtNomeBanco", sufixo))))
                if (!l.imagem->Picture.isNull()) {
                    EXPECT_EQ(l.banco, QLatin1String(c.banco));
                    ++logos;
                }
            // Exactly one for a logo bank and none for the others, so both a missing logo and a
            // duplicated one fail.
            EXPECT_EQ(logos, c.logo ? 1 : 0) << sufixo;
        }
    }
    // A logo bank's payment-place caption ends with the emptied name.
    EXPECT_EQ(imprime(titulo("033")).texto(QStringLiteral("lblLocalPagamento3")),
              QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência )"));
    // Bank 341 has a whole caption of its own in place of the generic sentence with the bank's
    // name appended.
    EXPECT_EQ(imprime(titulo("341")).texto(QStringLiteral("lblLocalPagamento3")),
              QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"));
}

TEST(PreparaBoleto, BankCodeWithItsDigit)
{
    struct Case { const char* banco; const char* correspondente; const char* codigo; };
    // The second column is the correspondent bank: 237 alone prints digit 2, but with
    // correspondent 707 the digit becomes 4 while the code stays 237. The rows without a
    // correspondent agree with a modulo 11 digit on weights 4, 3, 2. For 237 that is 8 + 9 + 14 =
    // 31, times 10 is 310, remainder 2; for 748 the sum is 56, the remainder is 10 and X prints.
    const Case cases[] = {
        {"237", "", "237-2"},  {"237", "707", "237-4"}, {"748", "", "748-X"},
        {"329", "", "329-8"},  {"341", "", "341-7"},
        // One digit in every part: the delivery receipt's was right.
        {"094", "", "094-9"},
    };
    for (const Case& c : cases) {
        TzbTitulo t = titulo(c.banco);
        t.Cedente.ContaBancaria.BancoCorrespondente = QString::fromLatin1(c.correspondente);
        const auto impresso = imprime(t, LeiauteBoleto::Padrao);
        for (const char* sufixo : {"Entrega", "", "2", "3"})
            EXPECT_EQ(impresso.texto(em("txtCodigoBanco", sufixo)), QString::fromLatin1(c.codigo))
                << c.banco << "/" << c.correspondente << " part " << sufixo;
    }
}

// An agency or a code the account gives no digit for prints alone, on every
// bank's boleto; with its digit it prints "1234-5".
TEST(PreparaBoleto, NoHyphenWithoutItsDigit)
{
    // Matches a hyphen that follows a letter or digit but has nothing after it: a slash, white
    // space or the end of the text. "1234-/0005678" and "0005678-" match; "1234-5/0005678-9"
    // doesn't, and neither does a free-standing " - " separator, since no letter or digit touches
    // its left side.
    const QRegularExpression pendurado(QStringLiteral("[0-9A-Za-z]-(/|\\s|$)"));
    for (const char* banco : {"001", "004", "021", "033", "104", "237", "341", "347", "356", "399", "409", "422", "453",
                              "479", "653", "707", "745", "748", "756"}) {
        TzbTitulo t = titulo(banco);
        t.Cedente.ContaBancaria.DigitoAgencia.clear();
        t.Cedente.DigitoCodigoCedente.clear();
        // No layout is given, so a bank with its own layout, such as 104, is checked on that one.
        const auto impresso = imprime(t);
        // Scans every text on every page, not just the agency and code labels, so a hyphen left
        // hanging in any other field is caught too.
        for (const ReportPage& pagina : impresso.paginas.pages)
            for (const ReportItem& i : pagina.items)
                EXPECT_FALSE(pendurado.match(i.text).hasMatch()) << banco << " " << i.element.toStdString() << ": "
                                                                 << i.text.toStdString();
    }
    // The opposite case: with both digits present each one gets its hyphen. The same account
    // without digits prints "1234/0005678".
    TzbTitulo t = titulo("237");
    t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("5");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("9");
    EXPECT_EQ(imprime(t).texto(QStringLiteral("txtAgenciaCodigoCedenteEntrega")), QStringLiteral("1234-5/0005678-9"));
}

TEST(PreparaBoleto, PayerAndGuarantorDocumentsByTheirKind)
{
    struct Case { TTipoInscricao tipo; const char* numero; const char* impresso; };
    // The mask follows the declared kind, not the length of the number. Zero filling is removed
    // first: 023456789000109 has 15 digits, drops its leading zero to reach the 14 of a CNPJ and
    // prints as 23.456.789/0001-09; 000052998224725 drops four zeros to reach the 11 of a CPF. Any
    // other kind prints as it was given.
    const Case cases[] = {
        {tiPessoaFisica, "52998224725", "CPF: 529.982.247-25"},
        {tiPessoaJuridica, "44555666000262", "CNPJ: 44.555.666/0002-62"},
        // As the bank files carry them, zero-filled to 15 digits.
        {tiPessoaJuridica, "023456789000109", "CNPJ: 23.456.789/0001-09"},
        {tiPessoaFisica, "000052998224725", "CPF: 529.982.247-25"},
        {tiOutro, "ABC-123", "ABC-123"},
    };
    for (const Case& c : cases) {
        TzbTitulo t = titulo("237");
        t.Sacado.TipoInscricao = c.tipo;
        t.Sacado.NumeroCPFCGC = QString::fromLatin1(c.numero);
        // The guarantor gets the mask of its own kind, as the payer does.
        t.SacadoAvalista.TipoInscricao = c.tipo;
        t.SacadoAvalista.NumeroCPFCGC = QString::fromLatin1(c.numero);
        const auto impresso = imprime(t);
        EXPECT_EQ(impresso.texto(QStringLiteral("txtSacadoCPFCGC")), QString::fromLatin1(c.impresso));
        EXPECT_EQ(impresso.texto(QStringLiteral("txtSacadoAvalistaCPFCGC")), QString::fromLatin1(c.impresso));
        EXPECT_EQ(impresso.texto(QStringLiteral("txtSacadoAvalistaCPFCGC3")), QString::fromLatin1(c.impresso));
    }
    // No guarantor: caption, name and number empty.
    TzbTitulo t = titulo("237");
    // Only the name is cleared. An empty name is enough to blank the caption and the tax number as
    // well, whatever number the title still carries.
    t.SacadoAvalista.Nome.clear();
    const auto impresso = imprime(t);
    for (const char* e : {"lblSacadoAvalista3", "txtSacadoAvalistaNome3", "txtSacadoAvalistaCPFCGC3"})
        EXPECT_EQ(impresso.texto(QString::fromLatin1(e)), QString()) << e;
}

TEST(PreparaBoleto, AmountsAndTheUnregisteredItau)
{
    TzbTitulo t = titulo("237");
    t.DescontoAbatimento = Currency::fromCents(-100);  // not above zero: empty
    t.ValorCobrado = Currency::fromCents(123456);
    // Other credits print in the txtValorMoraMultaB field: 250 cents give "2,50".
    t.ValorOutrosCreditos = Currency::fromCents(250);
    auto impresso = imprime(t);
    for (const char* s : kGrade) {
        EXPECT_EQ(impresso.texto(em("txtValorDescontoAbatimento", s)), QString()) << s;
        EXPECT_EQ(impresso.texto(em("txtValorCobrado", s)), QStringLiteral("1.234,56")) << s;
        EXPECT_EQ(impresso.texto(em("txtValorMoraMultaB", s)), QStringLiteral("2,50")) << s;
    }
    // Reuses the same title with its amounts still set. The fields found empty below are therefore
    // blanked by the unregistered bank 341 rule and not for want of a value.
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("341"));
    t.CobrancaRegistrada = 0;
    impresso = imprime(t);
    for (const char* s : kGrade) {
        for (const char* e : {"txtCarteira", "txtValorCobrado", "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos"})
            EXPECT_EQ(impresso.texto(em(e, s)), QString()) << e << s;
        // The document amount is not among the blanked fields and must keep printing.
        EXPECT_EQ(impresso.texto(em("txtValorDocumento", s)), QStringLiteral("1.234,56")) << s;
    }
    // Santander's portfolio 101 prints as RCR.
    TzbTitulo santander = titulo("033");
    santander.Carteira = QStringLiteral("101");
    EXPECT_EQ(imprime(santander).texto(QStringLiteral("txtCarteira3")), QStringLiteral("RCR"));
}

TEST(PreparaBoleto, ReceiptLineAndBeneficiaryAddress)
{
    TzbTitulo t = titulo("237");
    // Turns on the typed line on the payer's receipt. It also switches the receipt's caption:
    // lblReciboPagador prints instead of lblReciboSacado, never both.
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    auto impresso = imprime(t);
    EXPECT_EQ(impresso.texto(QStringLiteral("txtLinhaDigitavel")), TzbTitulo(t).CodigoBarra().LinhaDigitavel());
    EXPECT_EQ(impresso.texto(QStringLiteral("lblReciboPagador")), QStringLiteral("Recibo Pagador"));
    // isNull is stricter than comparing with QString(), because Qt treats a null string and an
    // empty one as equal. It is used here for elements that must be absent, not merely blank.
    EXPECT_TRUE(impresso.texto(QStringLiteral("lblReciboSacado")).isNull());
    // Address shown: the line moves right of the caption.
    EXPECT_EQ(impresso.boleto->Rotulo(QStringLiteral("txtNomeCedente3")).Left, 48);
    // The name sits at 63 to leave room for the address at 74. Without an address it goes back to
    // the left edge, 8, and down to 72, as checked below.
    EXPECT_EQ(impresso.boleto->Rotulo(QStringLiteral("txtNomeCedente3")).Top, 63);
    EXPECT_EQ(impresso.boleto->Rotulo(QStringLiteral("txtEnderecoCedente")).Top, 74);

    // Both settings are cleared at once, but they govern different things: this one the receipt's
    // line and caption, the next one the beneficiary's address and the position of the name.
    t.Cedente.LinhaDigitavelRecibPagador.clear();
    t.Cedente.EnderecoCedente.clear();
    impresso = imprime(t);
    EXPECT_TRUE(impresso.texto(QStringLiteral("txtLinhaDigitavel")).isNull());
    EXPECT_TRUE(impresso.texto(QStringLiteral("lblReciboPagador")).isNull());
    EXPECT_EQ(impresso.texto(QStringLiteral("lblReciboSacado")), QStringLiteral("Recibo do Pagador"));
    EXPECT_TRUE(impresso.texto(QStringLiteral("txtEnderecoCedente3")).isNull());
    EXPECT_EQ(impresso.boleto->Rotulo(QStringLiteral("txtNomeCedente3")).Left, 8);
    EXPECT_EQ(impresso.boleto->Rotulo(QStringLiteral("txtNomeCedente3")).Top, 72);
    EXPECT_EQ(impresso.boleto->Rotulo(QStringLiteral("lblNomeCedente2")).Top, 59);
}

TEST(PreparaBoleto104, ItsOwnTextsAndTheLineTwice)
{
    TzbTitulo t = titulo("104");
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    const auto impresso = imprime(t);
    // The expectations that follow hold only for this layout, so the test stops here if another
    // one is chosen.
    ASSERT_EQ(EscolheLeiaute(t), LeiauteBoleto::Banco104);
    const QString linha = TzbTitulo(t).CodigoBarra().LinhaDigitavel();
    EXPECT_EQ(impresso.texto(QStringLiteral("txtLinhaDigitavel3")), linha);
    // This layout repeats the typed line in a second element, and both must carry the same digits.
    EXPECT_EQ(impresso.texto(QStringLiteral("txtLinhaDigitavel4")), linha);
    // Tem asks whether the layout has the element at all, unlike texto, which looks at what was
    // printed. The receipt setting above therefore has no caption to switch here.
    EXPECT_FALSE(impresso.boleto->Tem(QStringLiteral("lblReciboPagador")));
    EXPECT_EQ(impresso.texto(QStringLiteral("lblInstrucoes3")),
              QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)"));
    EXPECT_EQ(impresso.texto(QStringLiteral("lblLocalPagamentoEntrega")), QStringLiteral("Local de Pagamento"));
    EXPECT_EQ(impresso.texto(QStringLiteral("txtCodigoBanco2")), QStringLiteral("104-0"));
    // The name label is blank and the bank is identified by its picture, which the next check
    // requires to be filled.
    EXPECT_EQ(impresso.texto(QStringLiteral("txtNomeBanco")), QString());
    EXPECT_FALSE(impresso.boleto->Imagem(QStringLiteral("imgNomeBanco2")).Picture.isNull());
    EXPECT_TRUE(impresso.texto(QStringLiteral("QRMemo1")).startsWith(QStringLiteral("SAC CAIXA: 0800 726 0101")));
    // A copy, so the changed responsibility flag doesn't reach the layout check on t at the end.
    TzbTitulo sacador = t;
    sacador.Cedente.ContaBancaria.BoletoResponsabilidade = QStringLiteral("S");
    EXPECT_EQ(imprime(sacador).texto(QStringLiteral("lblInstrucoes2")),
              QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)"));
    // Bank 104 prints on its layout whatever the collection.
    t.CobrancaRegistrada = 0;
    EXPECT_EQ(EscolheLeiaute(t), LeiauteBoleto::Banco104);
}

TEST(PreparaBoleto021, AsbaceKeyAndNoAddressOnTheCompensationForm)
{
    TzbTitulo t = titulo("021");
    const TzbCobCodBar codigo = TzbTitulo(t).CodigoBarra();
    const auto impresso = imprime(t);
    // Skips the first 19 digits and keeps the rest. In the standard 44-digit boleto bar code that
    // is positions 20 to 44, the 25-digit free field whose content each bank defines.
    const QString chave = QStringLiteral("CHAVE ASBACE: ") + codigo.Codigo.mid(19);
    for (const char* e : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
        EXPECT_EQ(impresso.texto(QString::fromLatin1(e)), chave) << e;
    // The receipt shows the beneficiary's address but the compensation form doesn't, so the name
    // there stays at 72, the same height the standard layout uses when no address is given.
    EXPECT_FALSE(impresso.texto(QStringLiteral("txtEnderecoCedente")).isEmpty());
    EXPECT_TRUE(impresso.texto(QStringLiteral("txtEnderecoCedente3")).isNull());
    EXPECT_EQ(impresso.boleto->Rotulo(QStringLiteral("txtNomeCedente3")).Top, 72);
    EXPECT_EQ(impresso.texto(QStringLiteral("lblLocalPagamento3")),
              QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"));
    EXPECT_FALSE(impresso.boleto->Tem(QStringLiteral("txtNomeBanco3")));
}

TEST(PreparaBoletoSemRegistro, OlderTermsNoDigitNoDates)
{
    TzbTitulo t = titulo("399");
    t.CobrancaRegistrada = 0;
    // Asks for the digit on purpose: this layout ignores the request and prints the plain number,
    // 123456, in all three parts.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.ValorDesconto = Currency::fromCents(1000);
    t.DataDesconto = fromQDate(QDate(2026, 12, 10));
    // Bank 399 gets this layout only without registered collection; the end of the test turns
    // registration on and expects the standard one.
    ASSERT_EQ(EscolheLeiaute(t), LeiauteBoleto::SemRegistro);
    const auto impresso = imprime(t);
    // The title differs from the standard layout's in its spacing and separators, so the whole
    // string is compared.
    EXPECT_EQ(impresso.paginas.title, QStringLiteral("Cobrança - 1001-1 - HSBC - Sacado: Distribuidora Vale Verde Ltda"));
    for (const char* s : kGrade) {
        EXPECT_EQ(impresso.texto(em("txtNossoNumero", s)), QStringLiteral("123456")) << s;
        // Fields that the standard layout fills and this one leaves blank.
        for (const char* e : {"txtAceite", "txtEspecieDocumento", "txtDataProcessamento", "txtCodigoBaixa"})
            EXPECT_EQ(impresso.texto(em(e, s)), QString()) << e << s;
        EXPECT_EQ(impresso.texto(em("txtEspecieMoeda", s)), QStringLiteral("REAL")) << s;
        EXPECT_EQ(impresso.texto(em("txtParcela", s)), QStringLiteral("001")) << s;
        EXPECT_EQ(impresso.texto(em("lblSacado", s)), QStringLiteral("Sacado")) << s;
        // The tax number glued to the name, as the layout always printed it.
        EXPECT_EQ(impresso.texto(em("txtNomeCedente", s)), QStringLiteral("COMERCIAL IPÊ AMARELO LTDACNPJ: 11222333000181"));
    }
    // QStringList::contains compares whole entries, so the complete line has to match, spacing
    // included, while its position in the memo is left open.
    EXPECT_TRUE(impresso.boleto->Memo(QStringLiteral("txtInstrucoes")).Lines.contains(
        QStringLiteral("Conceder desconto de R$ 10,00para pagamento até 10/12/2026")));
    EXPECT_EQ(impresso.texto(QStringLiteral("QRLabel5")), QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"));
    // Just the beneficiary's code without its leading zeros; the standard layout prints agency and
    // padded code, as in "1234/0005678".
    EXPECT_EQ(impresso.texto(QStringLiteral("txtAgenciaCodigoCedente3")), QStringLiteral("5678"));
    EXPECT_EQ(impresso.texto(QStringLiteral("txtCedenteRuaNumeroComplementoBairro")), QStringLiteral("Rua das Palmeiras"));
    EXPECT_FALSE(impresso.boleto->Tem(QStringLiteral("txtCIP3")));
    // With registered collection bank 399 prints on the standard layout.
    t.CobrancaRegistrada = 1;
    EXPECT_EQ(EscolheLeiaute(t), LeiauteBoleto::Padrao);
}

}  // namespace
}  // namespace zelva::boletos
