/*
 * The bar-code functions are checked here against a few hand-made codes and then against a corpus
 * file. Layout 0 means the 44-digit bar code and layout 1 the typed line, 47 digits for a boleto
 * and 48 for a collection bill. Refusals come back as optional values holding a message, whereas a
 * character that is no digit throws EConvertError. Checking comes before spreading:
 * CamposDoCodigoBoleto gives no values for a code it refuses, and DecodificaCodigoBarra leaves its
 * record empty.
 */
#include "payables/CodigoBarrasFebraban.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// Bank 237, factor 9999, R$ 1.234,56, free field 1234567890123456789012345.
const char* const kCodigo237 = "23795999900001234561234567890123456789012345";
// The same code as typed: 237912345 plus check digit 4, then 6789012345 twice, each with check
// digit 7, then the general digit 5, and last the factor 9999 with the value 0000123456. The free
// field is thus split over the first three groups, 5 + 10 + 10 digits.
const char* const kLinha237 = "23791234546789012345767890123457599990000123456";
// An energy bill (segment 3, value kind 6, mod 10) of R$ 123,45 due on
// 10/03/2025, and a tax of the CNPJ segment 6 (value kind 8, mod 11) of
// R$ 9.876,54 due on 22/02/2025.
const char* const kArrecadacao10 = "83640000001234500122025031000000000000000000";
// The 44 digits in four blocks of 11, each followed by its own modulo 10 digit: 83640000001 gets
// 1, 23450012202 gets 8, 50310000000 gets 2 and the block of zeros gets 0.
const char* const kLinhaArrecadacao10 = "836400000011234500122028503100000002000000000000";
// After the value 00000987654 come eight digits and then 20250222, so the date starts at position
// 24. In the segment 3 code above only four digits lie between, and the date starts at position
// 20.
const char* const kArrecadacao11 = "86820000098765412345678202502221111111111111";

// The messages are compared whole, accents and carriage return included, so a change of wording in
// the code has to be repeated here.
const QString kQuantidadeLinha = q("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kLinhaIncorreta = q("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
const QString kQuantidadeCodigo = q("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString kCodigoIncorreto = q("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");

// Turns "no refusal" into a null string, which lets the tables below use {} as the expected value
// of an accepted code.
QString recusa(const std::optional<RecusaCodigo>& r) { return r ? r->mensagem : QString(); }

TEST(CodigoBarrasFebraban, VerificaCodigoBoleto)
{
    // Length is judged before check digits, and by layout. A 47-digit line with one digit added
    // has the length of a collection line, so it passes the count and fails on the digits; a
    // 44-digit bar code in line layout already fails the count.
    struct Case { QString texto; int layout; QString expected; const char* what; } cases[] = {
        {q(kLinha237), 1, {}, "boleto line"},
        {q(kLinhaArrecadacao10), 1, {}, "bill line, 48 digits"},
        {q(kLinha237).left(46), 1, kQuantidadeLinha, "46 digits"},
        {q(kLinhaArrecadacao10) + "1", 1, kQuantidadeLinha, "49 digits"},
        {q(kLinha237).replace(32, 1, u'1'), 1, kLinhaIncorreta, "general digit wrong"},
        {q(kLinha237) + "0", 1, kLinhaIncorreta, "a boleto line with one digit more"},
        {q(kCodigo237), 1, kQuantidadeLinha, "a bar code in line layout"},
        {q(kCodigo237), 0, {}, "boleto bar code"},
        {q(kArrecadacao11), 0, {}, "collection code"},
        {q("00001"), 0, kQuantidadeCodigo, "five digits"},
        {q(kCodigo237).left(43), 0, kQuantidadeCodigo, "43 digits"},
        {q(kCodigo237) + "1", 0, kQuantidadeCodigo, "45 digits"},
        {q(kCodigo237).replace(4, 1, u'4'), 0, kCodigoIncorreto, "general digit wrong"},
        {q(kArrecadacao10).replace(3, 1, u'5'), 0, kCodigoIncorreto, "collection digit wrong"},
        {QString(), 0, {}, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recusa(VerificaCodigoBoleto(c.texto, c.layout)), c.expected) << c.what;
    // The length is right, so the text gets as far as the digit arithmetic. Callers must be ready
    // for an exception here, not only for a returned refusal.
    EXPECT_THROW((void)VerificaCodigoBoleto(q(kCodigo237).replace(20, 1, u'x'), 0), EConvertError);
}

// The field map of a bar-code type of bank 237, bar-code layout.
std::vector<CampoBoleto> mapa237()
{
    // Each entry is column, caption, start position counted from 1, and length. CAMPO_LIVRE
    // appears twice on purpose: 11 digits from 20 and 14 from 31 make up the 25 digits of the free
    // field.
    return {{q("CODIGO_BANCO"), q("Banco"), 1, 3},
            {q("MOEDA"), q("Moeda"), 4, 1},
            {q("DIGITO_CODIGO_BARRA"), q("Dígito"), 5, 1},
            {q("FATOR_VENCIMENTO"), q("Fator"), 6, 4},
            {q("VALOR_DOCUMENTO"), q("Valor"), 10, 10},
            {q("CAMPO_LIVRE"), q("Campo livre"), 20, 11},
            {q("CAMPO_LIVRE"), q("Campo livre"), 31, 14}};
}

// Stands in for the lookup of column types. The answer decides whether a slice also gets a
// Currency value or stays plain text.
bool numerica(const QString& coluna)
{
    return coluna == u"VALOR_DOCUMENTO" || coluna == u"CODIGO_BANCO" || coluna == u"VALOR";
}

TEST(CodigoBarrasFebraban, CamposDoCodigoBoleto)
{
    const CamposDoCodigo campos = CamposDoCodigoBoleto(q(kCodigo237), 0, mapa237(), numerica);
    ASSERT_FALSE(campos.recusa);
    // Seven slices give six values, because the two for CAMPO_LIVRE are merged into one entry. The
    // values keep the order of first appearance in the map.
    ASSERT_EQ(campos.valores.size(), 6u);
    struct Esperado { const char* coluna; const char* texto; std::optional<Currency> valor; } esperados[] = {
        {"CODIGO_BANCO", "237", Currency::fromCents(23700)},
        {"MOEDA", "9", std::nullopt},
        {"DIGITO_CODIGO_BARRA", "5", std::nullopt},
        {"FATOR_VENCIMENTO", "9999", std::nullopt},
        // the first slice of VALOR_DOCUMENTO is cents
        {"VALOR_DOCUMENTO", "1234,56", Currency::fromCents(123456)},
        // two slices of a text column, joined in order
        {"CAMPO_LIVRE", "1234567890123456789012345", std::nullopt},
    };
    for (std::size_t i = 0; i < campos.valores.size(); ++i) {
        EXPECT_EQ(campos.valores[i].coluna, q(esperados[i].coluna));
        EXPECT_EQ(campos.valores[i].texto, q(esperados[i].texto)) << esperados[i].coluna;
        EXPECT_EQ(campos.valores[i].valor, esperados[i].valor) << esperados[i].coluna;
    }

    // A number column named twice: its value ("0.##") followed by the slice.
    const std::vector<CampoBoleto> valorDuasVezes = {{q("VALOR_DOCUMENTO"), q("Reais"), 10, 8},
                                                     {q("VALOR_DOCUMENTO"), q("Centavos"), 18, 2}};
    // Traced: positions 10 to 17 hold 00001234, read as cents and written "12,34"; positions 18
    // and 19 hold "56", which is appended as text. The result "12,3456" is then read back as a
    // number, 123456 in the ten-thousandths that Currency::fromRaw takes.
    const CamposDoCodigo juntos = CamposDoCodigoBoleto(q(kCodigo237), 0, valorDuasVezes, numerica);
    ASSERT_EQ(juntos.valores.size(), 1u);
    EXPECT_EQ(juntos.valores[0].texto, q("12,3456"));
    EXPECT_EQ(juntos.valores[0].valor, Currency::fromRaw(123456));

    // The line layout slices the line as typed.
    const CamposDoCodigo linha = CamposDoCodigoBoleto(q(kLinha237), 1, {{q("CAMPO_LIVRE"), q("Livre 1"), 5, 5}}, numerica);
    ASSERT_EQ(linha.valores.size(), 1u);
    EXPECT_EQ(linha.valores[0].texto, q("12345"));
}

TEST(CodigoBarrasFebraban, CamposDoCodigoBoletoRefusesBeforeWriting)
{
    // A map reaching position 50 of a 44-digit code.
    const CamposDoCodigo curto = CamposDoCodigoBoleto(q(kCodigo237), 0, {{q("CAMPO_LIVRE"), q("Livre"), 40, 11}}, numerica);
    // The last position is start plus length minus one, 40 + 11 - 1 = 50, against 44 digits
    // available. The map is refused as a whole, so no column is filled from a slice cut short.
    EXPECT_EQ(recusa(curto.recusa),
              q("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
                "Existem campos parametrizados que vão até a posição 50 e o código de barras informado possui apenas 44 "
                "posições."));
    EXPECT_TRUE(curto.valores.empty());
    // Enter on a wrong code spreads nothing: it is checked first.
    const CamposDoCodigo errado = CamposDoCodigoBoleto(q(kCodigo237).replace(30, 1, u'0'), 0, mapa237(), numerica);
    EXPECT_EQ(recusa(errado.recusa), kCodigoIncorreto);
    EXPECT_TRUE(errado.valores.empty());
    // Nothing to do.
    for (const QString& t : {QString(), q("!")}) {
        // An empty text and a lone "!" are neither an error nor a code: no message appears and no
        // field is written.
        const CamposDoCodigo nada = CamposDoCodigoBoleto(t, 0, mapa237(), numerica);
        EXPECT_FALSE(nada.recusa);
        EXPECT_TRUE(nada.valores.empty());
    }
    EXPECT_TRUE(CamposDoCodigoBoleto(q(kCodigo237), 0, {}, numerica).valores.empty());
}

TEST(CodigoBarrasFebraban, TextoCampoBoleto)
{
    // The pattern drops trailing zeros, so 12.5 gives "12,5" and 12.0 gives "12". Nothing to show
    // becomes one blank instead of an empty text, for numbers and texts alike.
    EXPECT_EQ(TextoCampoBoleto(123.45, true), q("123,45"));
    EXPECT_EQ(TextoCampoBoleto(12.5, true), q("12,5"));
    EXPECT_EQ(TextoCampoBoleto(12.0, true), q("12"));
    EXPECT_EQ(TextoCampoBoleto(QVariant(), true), q(" "));
    EXPECT_EQ(TextoCampoBoleto(QString(), false), q(" "));
    EXPECT_EQ(TextoCampoBoleto(q("09"), false), q("09"));
}

TEST(CodigoBarrasFebraban, DecodificaCodigoBarra)
{
    TCodBarFEBRABAN c;
    ASSERT_FALSE(DecodificaCodigoBarra(q(kArrecadacao10), EncodeDate(2025, 3, 1), c));
    EXPECT_EQ(c.codigoBarra, q(kArrecadacao10));
    EXPECT_EQ(c.linhaDigitavelBloco1 + c.linhaDigitavelBloco2 + c.linhaDigitavelBloco3 + c.linhaDigitavelBloco4,
              q(kLinhaArrecadacao10));
    EXPECT_EQ(c.Valor, Currency::fromCents(12345));
    EXPECT_EQ(c.DataVencimento, EncodeDate(2025, 3, 10));
    // Segment 6 reads its date from position 24; a due date equal to the
    // emission date counts, one before it does not.
    ASSERT_FALSE(DecodificaCodigoBarra(q(kArrecadacao11), EncodeDate(2025, 2, 22), c));
    // The due date equals the emission date passed in, the boundary case that still counts.
    EXPECT_EQ(c.DataVencimento, EncodeDate(2025, 2, 22));
    EXPECT_EQ(c.Valor, Currency::fromCents(987654));
    EXPECT_TRUE(VerificaDataCodigoBarraArrecadacao(q(kArrecadacao11), EncodeDate(2025, 2, 22)));
    // One day later the same code is still accepted, and only the date is dropped: DataVencimento
    // becomes 0 while the function reports no refusal. Callers must treat 0 as "no date given".
    ASSERT_FALSE(DecodificaCodigoBarra(q(kArrecadacao11), EncodeDate(2025, 2, 23), c));
    EXPECT_EQ(c.DataVencimento, 0);
    EXPECT_FALSE(VerificaDataCodigoBarraArrecadacao(q(kArrecadacao11), EncodeDate(2025, 2, 23)));
    EXPECT_FALSE(VerificaDataCodigoBarraArrecadacao(q(kArrecadacao11).left(43), 0));

    // Refusals leave the record empty.
    struct Case { QString codigo; const char* expected; } cases[] = {
        {q("00001"), "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {q(kArrecadacao10).left(43), "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {q(kArrecadacao10) + "0", "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {q(kArrecadacao10).replace(8, 1, u'9'), "Atenção! Dígito Verificador não confere!"},
        {q(kCodigo237), "Atenção! Dígito Verificador não confere!"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(recusa(DecodificaCodigoBarra(k.codigo, 0, c)), q(k.expected)) << k.codigo.toStdString();
        // The record c is reused from the successful calls above, so it still held a code and a
        // value. Finding it empty shows that a refusal also wipes what an earlier call left
        // behind.
        EXPECT_TRUE(c.codigoBarra.isEmpty());
        EXPECT_EQ(c.Valor, Currency());
    }
}

TEST(CodigoBarrasFebraban, VerificaBlocoArrecadacao)
{
    const QString linha = q(kLinhaArrecadacao10);
    // The last block is left empty so that the loop sees an unfinished line.
    std::array<QString, 4> blocos = {linha.mid(0, 12), linha.mid(12, 12), linha.mid(24, 12), QString()};
    // Three blocks: each checked, no code yet.
    for (int b = 0; b < 3; ++b) {
        const BlocoArrecadacao r = VerificaBlocoArrecadacao(blocos, b, 1);
        EXPECT_FALSE(r.recusa) << b;
        EXPECT_TRUE(r.codigoBarra.isEmpty());
    }
    // The fourth completes the 48 digits.
    blocos[3] = linha.mid(36, 12);
    // Joining the blocks without their check digits gives back the 44-digit bar code, 4 × 11, and
    // only a call that finds all four filled returns it.
    EXPECT_EQ(VerificaBlocoArrecadacao(blocos, 3, 1).codigoBarra, q(kArrecadacao10));
    // Only in the line layout.
    EXPECT_TRUE(VerificaBlocoArrecadacao({q("1"), {}, {}, {}}, 0, 0).codigoBarra.isEmpty());
    EXPECT_FALSE(VerificaBlocoArrecadacao({q("1"), {}, {}, {}}, 0, 0).recusa);

    // The order of checks shows in the flags: a block of the wrong length, or an empty first
    // block, is a mere warning, while a failed digit is an error. In the second digit case the
    // block itself is right, but the third digit of block 1 names the modulus, and 5 names none.
    struct Case { std::array<QString, 4> blocos; int bloco; const char* expected; bool advertencia; } cases[] = {
        {{linha.mid(0, 11), {}, {}, {}}, 0, "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", true},
        {{QString(), linha.mid(12, 12), {}, {}}, 1, "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.", true},
        {{linha.mid(0, 12), linha.mid(12, 11) + u'0', {}, {}}, 1, "Atenção! Dígito Verificardo não confere!", false},
        // a value kind of 5 names no modulus
        {{q("835400000018"), linha.mid(12, 12), {}, {}}, 1, "Atenção! Dígito Verificardo não confere!", false},
    };
    for (const auto& c : cases) {
        const BlocoArrecadacao r = VerificaBlocoArrecadacao(c.blocos, c.bloco, 1);
        ASSERT_TRUE(r.recusa) << c.expected;
        EXPECT_EQ(r.recusa->mensagem, q(c.expected));
        EXPECT_EQ(r.recusa->advertencia, c.advertencia);
    }
    EXPECT_THROW((void)VerificaBlocoArrecadacao({q("83640000001x"), {}, {}, {}}, 0, 1), EConvertError);
}

// The held-out corpus of tests/fixtures/febraban (written from the FEBRABAN
// rules apart from this code): every text its right length for a layout is
// taken or refused as the rules say, and every valid collection code gives
// the value, date and line the rules give.
TEST(CodigoBarrasFebraban, HeldOutCorpus)
{
    QFile file(QStringLiteral(ZELVA_FIXTURES_DIR "/febraban/corpus.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing corpus";
    int wrong = 0;
    int decoded = 0;
    while (!file.atEnd()) {
        const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(u'|');
        // Lines that do not have exactly nine fields are skipped, which lets the corpus hold other
        // text. The count at the end guards against skipping too much.
        if (f.size() != 9)
            continue;
        const QString& texto = f[0];
        const bool valido = f[1] == u"1" || f[2] == u"1" || f[3] == u"1" || f[4] == u"1";
        const int layout = texto.size() == 44 ? 0 : 1;
        // The two sides must differ: a valid text has to come back without a refusal, an invalid
        // one with a refusal.
        bool right = VerificaCodigoBoleto(texto, layout).has_value() != valido;
        if (texto.size() == 44 && texto.startsWith(u'8')) {
            TCodBarFEBRABAN c;
            // The emission date is 0 so that no ordinary due date is dropped for lying before it;
            // the date test above covers that rule.
            const bool aceito = !DecodificaCodigoBarra(texto, 0, c).has_value();
            right = right && aceito == (f[3] == u"1");
            if (aceito) {
                ++decoded;
                const QString linha = c.linhaDigitavelBloco1 + c.linhaDigitavelBloco2 + c.linhaDigitavelBloco3
                                      + c.linhaDigitavelBloco4;
                // The date column of the corpus is empty when the code carries no usable date,
                // which must match a DataVencimento of 0. Otherwise the two are compared as
                // formatted text.
                right = right && linha == f[5] && c.Valor == Currency::fromCents(f[7].toLongLong())
                        && (c.DataVencimento == 0 ? f[6].isEmpty() : DateToStr(c.DataVencimento) == f[6]);
            }
        }
        if (!right) {
            ++wrong;
            ADD_FAILURE() << "wrong verdict: " << f.join(u'|').toStdString();
        }
    }
    EXPECT_EQ(wrong, 0);
    // Without this lower bound a truncated or reformatted corpus would pass with nothing checked.
    EXPECT_GT(decoded, 400);
}

TEST(CodigoBarrasFebraban, CaixasCodigoDoBanco)
{
    // Bank 237 has two sets of boxes, chosen by the layout name, so the bank number alone does not
    // identify an entry.
    EXPECT_EQ(q(CaixasCodigoDoBanco(237, q("CNAB 240"))->caixaBoleto), q("edtCodBarBradesco"));
    EXPECT_EQ(q(CaixasCodigoDoBanco(237, q("PAGFOR"))->caixaBoleto), q("ed_Codigo_Barra"));
    EXPECT_EQ(q(CaixasCodigoDoBanco(237, QString())->caixaArrecadacao), QString());
    EXPECT_EQ(q(CaixasCodigoDoBanco(756, QString())->blocos[3]), q("EdtLinDig4SicoobCtaTriComCodigoBarra"));
    EXPECT_EQ(q(CaixasCodigoDoBanco(422, QString())->bancoFornecedor), q("edtSafraBancoFornecedorTT"));
    // A bank without an entry gives a null pointer, which a caller has to test before using the
    // boxes.
    EXPECT_EQ(CaixasCodigoDoBanco(104, QString()), nullptr);
    EXPECT_EQ(TabelaCaixasCodigo().size(), 13u);
}

}  // namespace
}  // namespace zelva
