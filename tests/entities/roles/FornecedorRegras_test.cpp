/*
 * Checks the supplier rules by calling them with plain values, so no form, query or database is
 * opened. Payment, reception, sanitary agency, blocking and new-record defaults are tested apart
 * from one another, and no test leaves state for the next. The larger ones keep their cases in a
 * local table and loop over it with expectations that do not stop the run, so one failing row
 * still lets the others be tried. Refusals are compared by their full Portuguese text, punctuation
 * included, which means rewording a message in the rules breaks these tests.
 */
#include "entities/roles/FornecedorRegras.h"

#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// The payment a save checks, on the supplier record ("!!" texts) and on an
// account row ("!" texts).
TEST(FornecedorRegras, PaymentCheckRefusesWhatIsMissingOrMalformed)
{
    // The order of the checks shows in the first rows: with everything missing the bank is
    // reported, and with only the bank given the branch is reported before the account. The phone
    // rows sit on either side of the length limit: "+5564991234567" has 14 characters and passes,
    // "+556499123456" has 13 and is refused.
    const struct {
        const char* caso;
        // Fields a row leaves out keep their defaults, so {} is a payment that is neither Pix nor
        // one that demands a bank, and it passes. Adding key type "05" alone is enough to make the
        // bank compulsory.
        DadosPagamento dados;
        bool fornecedor;
        const char* recusa;  // nullptr: passes
    } casos[] = {
        {"deposit without bank",
         {.exigeBanco = true},
         true,
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!!"},
        {"deposit without branch",
         {.exigeBanco = true, .banco = q("1")},
         true,
         "Atenção! É obrigatório informar a Agência! Por favor, verifique!!"},
        {"deposit without account digit",
         {.exigeBanco = true, .banco = q("1"), .agencia = q("3344"), .conta = q("112233")},
         true,
         "Atenção! É obrigatório informar o Dígito da Conta! Por favor, verifique!"},
        {"account row without bank",
         {.exigeBanco = true},
         false,
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!"},
        {"boleto with Dados Bancários still needs the bank",
         {.tipoChave = q("05")},
         true,
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!!"},
        {"boleto without key type passes", {}, true, nullptr},
        {"pix without key type",
         {.pix = true},
         true,
         "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!"},
        {"pix row without key",
         {.pix = true, .tipoChave = q("04")},
         false,
         "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!"},
        {"phone of +55 and eleven digits",
         {.pix = true, .tipoChave = q("01"), .chave = q("+5564991234567")},
         true,
         nullptr},
        {"phone of 13 characters",
         {.pix = true, .tipoChave = q("01"), .chave = q("+556499123456")},
         true,
         "Padrão tipo chave Telefone está incorreto! Por favor, verifique!"},
        {"CPF/CNPJ of 12 digits",
         {.pix = true, .tipoChave = q("03"), .chave = q("123456789012")},
         true,
         "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"},
        {"CPF of 11 digits", {.pix = true, .tipoChave = q("03"), .chave = q("98765432100")}, true, nullptr},
        {"e-mail without at sign",
         {.pix = true, .tipoChave = q("02"), .chave = q("compras.serraazul.com.br")},
         true,
         "Padrão tipo chave E-mail está incorreto! Por favor, verifique!"},
        {"random key is not tested", {.pix = true, .tipoChave = q("04"), .chave = q("x")}, true, nullptr},
    };
    for (const auto& c : casos) {
        const auto recusa = VerificaPagamento(c.dados, c.fornecedor);
        // A missing refusal is turned into an empty string, so the row fails on the comparison
        // instead of reading an empty result. In the other branch the message is read only when
        // the expectation fails, which is when there is one.
        if (c.recusa)
            EXPECT_EQ(recusa ? recusa->mensagem : QString(), q(c.recusa)) << c.caso;
        else
            EXPECT_FALSE(recusa) << c.caso << ": " << recusa->mensagem.toStdString();
    }
}

// Tells which payment controls are open for a given choice. Without Pix the bank data opens and
// the key type is unticked, even if one was chosen. With Pix the key type opens and the bank stays
// shut, except for type "05", which opens the bank and shuts the key.
TEST(FornecedorRegras, PaymentRuleFreesBankDataOrKey)
{
    const struct {
        bool pix;
        const char* tipo;
        // Matters while Pix has no key type yet: true keeps the key box shut until a type is
        // chosen, false opens it at once.
        bool chaveSoComTipo;
        ControlesPagamento esperado;
    } casos[] = {
        {false, "01", true, {.banco = true, .tipoChave = false, .chave = false, .desmarcaTipoChave = true}},
        {true, "", true, {.banco = false, .tipoChave = true, .chave = false}},
        {true, "", false, {.banco = false, .tipoChave = true, .chave = true}},
        {true, "02", true, {.banco = false, .tipoChave = true, .chave = true}},
        {true, "05", true, {.banco = true, .tipoChave = true, .chave = false}},
    };
    for (const auto& c : casos) {
        const ControlesPagamento r = RegraPagamento(c.pix, q(c.tipo), c.chaveSoComTipo);
        EXPECT_EQ(r.banco, c.esperado.banco) << c.pix << c.tipo;
        EXPECT_EQ(r.tipoChave, c.esperado.tipoChave) << c.pix << c.tipo;
        EXPECT_EQ(r.chave, c.esperado.chave) << c.pix << c.tipo;
        EXPECT_EQ(r.desmarcaTipoChave, c.esperado.desmarcaTipoChave) << c.pix << c.tipo;
    }
}

// Leaving the box is more lenient than saving. An empty e-mail key passes, so the user can move
// on, and spaces around a document are ignored: " 12345678000195 " counts as 14 digits. Twelve
// digits match neither document length and are refused.
TEST(FornecedorRegras, LeavingTheKeyBoxChecksEmailAndDocument)
{
    EXPECT_FALSE(RecusaChavePixNaSaida(q("02"), QString()));
    EXPECT_TRUE(RecusaChavePixNaSaida(q("02"), q("compras")));
    EXPECT_FALSE(RecusaChavePixNaSaida(q("03"), q(" 12345678000195 ")));
    EXPECT_EQ(RecusaChavePixNaSaida(q("03"), q("123456789012")).value_or(QString()),
              q("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"));
    // A phone is checked at save only.
    EXPECT_FALSE(RecusaChavePixNaSaida(q("01"), q("+55")));
}

TEST(FornecedorRegras, ReceptionModesClearTheirModels)
{
    // Mode "0" keeps the file model, "1" and "4" keep the label model, and the rest, the empty
    // mode included, clear both.
    const struct {
        const char* modo;
        bool limpaArquivo, limpaEtiqueta;
    } casos[] = {{"", true, true},  {"0", false, true}, {"1", true, false},
                 {"2", true, true}, {"3", true, true},  {"4", true, false}};
    for (const auto& c : casos) {
        const ModelosRecepcao m = ModelosAposForma(q(c.modo));
        EXPECT_EQ(m.limpaArquivo, c.limpaArquivo) << c.modo;
        EXPECT_EQ(m.limpaEtiqueta, c.limpaEtiqueta) << c.modo;
    }
    // The two flags say whether the file model and the label model are filled in, in that order.
    // Mode "4" passes with neither, so the label model it keeps is optional, while mode "1"
    // demands it.
    EXPECT_EQ(VerificaRecepcao(q("0"), false, true)->campo, CampoRecepcao::ModeloArquivo);
    EXPECT_EQ(VerificaRecepcao(q("1"), true, false)->campo, CampoRecepcao::ModeloEtiqueta);
    EXPECT_FALSE(VerificaRecepcao(q("4"), false, false));
    EXPECT_EQ(DescricaoFormaRecepcao(QString()), q("Sem Regra Definida"));
}

// The agency is demanded only for "P" with a SIF number, and "M" with the same number passes
// without it. A SIF of blanks counts as empty, so an agency left beside it is cleared.
TEST(FornecedorRegras, SanitaryAgencyFollowsTheSif)
{
    EXPECT_TRUE(VerificaOrgaoSanitario(q("P"), q("2104"), QString()));
    EXPECT_FALSE(VerificaOrgaoSanitario(q("M"), q("2104"), QString()));
    EXPECT_FALSE(VerificaOrgaoSanitario(q("P"), q("2104"), q("SIF")));
    EXPECT_TRUE(LimpaOrgaoSanitario(q(" "), q("SIF")));
    EXPECT_FALSE(LimpaOrgaoSanitario(q("2104"), q("SIF")));
}

// An empty type means no earlier row, so the first one blocks. The caption names the next action,
// not the current state: after "B" the button offers to unblock. The ampersand stands before the b
// in both captions, so the shortcut letter stays the same.
TEST(FornecedorRegras, BlockAlternatesWithTheLatestRow)
{
    EXPECT_EQ(ProximoTipoBloqueio(QString()), q("B"));
    EXPECT_EQ(ProximoTipoBloqueio(q("B")), q("D"));
    EXPECT_EQ(ProximoTipoBloqueio(q("D")), q("B"));
    EXPECT_EQ(LegendaBloqueio(q("B")), q("Des&bloquear Compra"));
    EXPECT_EQ(LegendaBloqueio(q("D")), q("&Bloquear Compra"));
}

TEST(FornecedorRegras, NewSupplierDefaults)
{
    // Finds a column's default by comparing text, not pointers. A column absent from the list
    // gives "?", which matches no expected value and so cannot pass for an empty default.
    const auto valor = [](int pais, const char* coluna) {
        for (const auto& [c, v] : ValoresNovoFornecedor(pais))
            if (QLatin1String(c) == QLatin1String(coluna))
                return v.toString();
        return QStringLiteral("?");
    };
    const struct {
        const char* coluna;
        const char* valor;
    } casos[] = {
        {"FORMA_LANCAMENTO", "B"}, {"FORMA_CALCULO_DIFAL", "U"}, {"FORMA_ENVIO_COTACAO", "W"}, {"TIPO_CONTA", "1"},
        {"SITUACAO", "A"},         {"TIPO_FORNECEDOR", "M"},     {"SUJEITO_RETENCAO_IVA", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(valor(55, c.coluna), q(c.valor)) << c.coluna;
    // Of the values tested, this is the one shown to depend on the country: "0" for 55 and "1" for
    // 5860.
    EXPECT_EQ(valor(5860, "SUJEITO_RETENCAO_IVA"), q("1"));
}

}  // namespace
}  // namespace zelva
