/*
 * Checks the rules for Pix keys as plain function calls, with no form or database. An item index
 * or stored code gives the kind of key, and the kind then decides the length limit, which
 * keystrokes are accepted and how the finished key is checked. Keystroke and final check each
 * return a small result with an optional part: a replacement text for the box, or a refusal
 * message.
 */
#include "frame/ChavePix.h"

#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// Compared in full, so the \r\n inside each message counts too.
const QString kEmailIncorreto = q("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
const QString kCpfCnpjIncorreto = q("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");

TEST(ChavePix, Kinds)
{
    // Indexes outside the list, below or above, give Nenhum rather than an error.
    EXPECT_EQ(TipoChavePixDoItem(1), TipoChavePix::Email);
    EXPECT_EQ(TipoChavePixDoItem(4), TipoChavePix::DadosBancarios);
    EXPECT_EQ(TipoChavePixDoItem(-1), TipoChavePix::Nenhum);
    EXPECT_EQ(TipoChavePixDoItem(5), TipoChavePix::Nenhum);
    // The stored code is matched as text, not as a number: "03" is known, "3" is not.
    EXPECT_EQ(TipoChavePixDoValor(q("03")), TipoChavePix::CpfCnpj);
    EXPECT_EQ(TipoChavePixDoValor(q("3")), TipoChavePix::Nenhum);
    EXPECT_EQ(TipoChavePixDoValor(QString()), TipoChavePix::Nenhum);

    // The phone limit of 14 is "+55" plus 11 digits; the CPF/CNPJ limit of 14 is a CNPJ without
    // punctuation.
    const std::pair<TipoChavePix, int> tamanhos[] = {{TipoChavePix::Telefone, 14},       {TipoChavePix::Email, 77},
                                                     {TipoChavePix::CpfCnpj, 14},        {TipoChavePix::Aleatoria, 40},
                                                     {TipoChavePix::DadosBancarios, 40}, {TipoChavePix::Nenhum, 40}};
    for (const auto& [tipo, tamanho] : tamanhos)
        EXPECT_EQ(TamanhoMaximoChavePix(tipo), tamanho) << int(tipo);
}

TEST(ChavePix, TeclaNaChavePix)
{
    // Letters cannot be typed in a phone or CPF/CNPJ key; backspace can.
    EXPECT_FALSE(TeclaNaChavePix(TipoChavePix::CpfCnpj, QString(), u'a').aceita);
    // Punctuation is refused while typing, although VerificaChavePix accepts it in a finished
    // phone key and strips it.
    EXPECT_FALSE(TeclaNaChavePix(TipoChavePix::Telefone, q("+55"), u'-').aceita);
    EXPECT_TRUE(TeclaNaChavePix(TipoChavePix::CpfCnpj, q("123"), QChar(8)).aceita);
    EXPECT_TRUE(TeclaNaChavePix(TipoChavePix::Email, QString(), u'@').aceita);
    EXPECT_TRUE(TeclaNaChavePix(TipoChavePix::Aleatoria, QString(), u'x').aceita);
    // The second digit of a phone prefixes the first with +55, once.
    EXPECT_EQ(TeclaNaChavePix(TipoChavePix::Telefone, q("1"), u'1').texto, q("+551"));
    // No replacement text means the box stays as it is: it is still empty here, already prefixed
    // in the next line, and not a phone in the last.
    EXPECT_FALSE(TeclaNaChavePix(TipoChavePix::Telefone, QString(), u'1').texto);
    EXPECT_FALSE(TeclaNaChavePix(TipoChavePix::Telefone, q("+551"), u'1').texto);
    EXPECT_FALSE(TeclaNaChavePix(TipoChavePix::CpfCnpj, q("1"), u'1').texto);
    // Typing an 11-digit national number.
    QString caixa;
    for (const QChar c : q("11987654321")) {
        const TeclaChavePix t = TeclaNaChavePix(TipoChavePix::Telefone, caixa, c);
        ASSERT_TRUE(t.aceita);
        // texto replaces what was in the box before the key and leaves out the typed character,
        // which is appended here. With "1" in the box, a second "1" gives "+551" and then "+5511";
        // the nine digits left bring it to 14 characters.
        caixa = t.texto.value_or(caixa) + c;
    }
    EXPECT_EQ(caixa, q("+5511987654321"));
    EXPECT_EQ(caixa.size(), TamanhoMaximoChavePix(TipoChavePix::Telefone));
}

TEST(ChavePix, VerificaChavePix)
{
    // An empty recusa means the key passes. guardada is the key handed back, which on refusal is
    // the input unchanged. "5299822472A" has 11 characters and is still refused, because of its
    // letter, while the phone "11987654321" passes without gaining a +55.
    struct Case {
        TipoChavePix tipo;
        const char* chave;
        QString recusa;
        const char* guardada;
    } cases[] = {
        // Fixed fault: e-mail and random keys were upper-cased; the payment
        // system keeps them in lower case, so they stay as typed.
        {TipoChavePix::Email, "Financeiro@Fornecedor.com.br", {}, "Financeiro@Fornecedor.com.br"},
        {TipoChavePix::Aleatoria, "123e4567-e89b-12d3-a456-426614174000", {}, "123e4567-e89b-12d3-a456-426614174000"},
        {TipoChavePix::Email, "financeiro.fornecedor.com.br", kEmailIncorreto, "financeiro.fornecedor.com.br"},
        // CPF and CNPJ keys are their digits: 11 or 14 of them.
        {TipoChavePix::CpfCnpj, "52998224725", {}, "52998224725"},
        {TipoChavePix::CpfCnpj, "11.222.333/0001-81", {}, "11222333000181"},
        {TipoChavePix::CpfCnpj, "529982247250", kCpfCnpjIncorreto, "529982247250"},
        {TipoChavePix::CpfCnpj, "5299822472A", kCpfCnpjIncorreto, "5299822472A"},
        // phones as "+" and digits
        {TipoChavePix::Telefone, "+55 (11) 98765-4321", {}, "+5511987654321"},
        {TipoChavePix::Telefone, "11987654321", {}, "11987654321"},
        // an empty key always passes, of any kind
        {TipoChavePix::Email, "  ", {}, "  "},
        {TipoChavePix::CpfCnpj, "", {}, ""},
        {TipoChavePix::Nenhum, "qualquer Coisa", {}, "qualquer Coisa"},
    };
    for (const auto& c : cases) {
        const ChavePixVerificada v = VerificaChavePix(c.tipo, q(c.chave));
        // An absent refusal becomes an empty string, so one comparison serves both accepted and
        // refused keys.
        EXPECT_EQ(v.recusa.value_or(QString()), c.recusa) << c.chave;
        EXPECT_EQ(v.chave, q(c.guardada)) << c.chave;
    }
}

TEST(ChavePix, ContaFavorecidoEditavelBanrisul)
{
    // With the first argument true, the kind decides: bank details or no kind leave the account
    // editable, e-mail and phone lock it. With false, even an e-mail key leaves it editable.
    EXPECT_TRUE(ContaFavorecidoEditavelBanrisul(true, TipoChavePix::DadosBancarios));
    EXPECT_TRUE(ContaFavorecidoEditavelBanrisul(true, TipoChavePix::Nenhum));
    EXPECT_TRUE(ContaFavorecidoEditavelBanrisul(false, TipoChavePix::Email));
    EXPECT_FALSE(ContaFavorecidoEditavelBanrisul(true, TipoChavePix::Email));
    EXPECT_FALSE(ContaFavorecidoEditavelBanrisul(true, TipoChavePix::Telefone));
}

}  // namespace
}  // namespace zelva
