/*
 * Checks the registry's rules as plain functions, without a form or a database, mostly by tables
 * of input and expected answer. The phone, document, address and postal code rules take text and
 * return a verdict, a message or a reformatted text. The search rule returns two parts, the SQL
 * line and the value to bind to it, and these are compared separately. The list of roles is
 * checked for its codes and their order.
 */
#include "entities/registry/EntidadeRegras.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelva {
namespace {

// Short numbers are refused in both modes, but repeated digits count in mode 0, or in mode 1 with
// telemarketing: "33333333" passes in mode 1 without it and is refused with it. A short mobile
// number gets the message that names Telefone, not Celular.
TEST(EntidadeRegras, PhoneNumbersByModeKindAndTelemarketing)
{
    const struct {
        int modo;
        const char* numero;
        TTipoNumero tipo;
        bool telemarketing;
        // nullopt means that the number is accepted.
        std::optional<const char*> recusa;
    } casos[] = {
        {0, "3232450", TTipoNumero::Telefone, false, "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {0, "3232450", TTipoNumero::Fax, false, "Campo FAX, obrigatório ter no mínimo 8 dígitos!"},
        {1, "3232450", TTipoNumero::Celular, true, "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {0, "32324501", TTipoNumero::Telefone, false, std::nullopt},
        {0, "33333333", TTipoNumero::Telefone, false, "Número de Telefone Inválido!"},
        {0, "9999-99999", TTipoNumero::Celular, false, "Número de Celular Inválido!"},
        {0, "(11)1111-1111", TTipoNumero::Fax, false, std::nullopt},
        {0, "1111-11119", TTipoNumero::Fax, false, "Número de FAX Inválido!"},
        {1, "33333333", TTipoNumero::Telefone, false, std::nullopt},
        {1, "33333333", TTipoNumero::Telefone, true, "Número de Telefone Inválido!"},
        {1, "32324501", TTipoNumero::Telefone, true, std::nullopt},
    };
    for (const auto& c : casos) {
        const std::optional<QString> r = RecusaTelefone(c.modo, QString::fromLatin1(c.numero), c.tipo, c.telemarketing);
        if (c.recusa)
            EXPECT_EQ(r.value_or(QStringLiteral("<aceito>")), QString::fromUtf8(*c.recusa)) << c.numero;
        else
            EXPECT_FALSE(r.has_value()) << c.numero << ": " << r->toStdString();
    }
}

// Counts how often the first character occurs anywhere in the text, not the longest run: in
// "32324501" the 3 occurs twice, and in "9999-99999" the hyphen does not break the count of nine.
TEST(EntidadeRegras, RepeatedDigitsCountTheFirstCharacter)
{
    EXPECT_EQ(VerificaDigitosRepetidos(QString()), 0);
    EXPECT_EQ(VerificaDigitosRepetidos(QStringLiteral("32324501")), 2);
    EXPECT_EQ(VerificaDigitosRepetidos(QStringLiteral("9999-99999")), 9);
}

TEST(EntidadeRegras, PhoneKindsByDescription)
{
    EXPECT_EQ(DescricoesTipoTelefone().size(), 7);
    // value_or() turns a missing code into a failed comparison instead of an access to an empty
    // optional.
    EXPECT_EQ(CodigoTipoTelefone(QStringLiteral("Recado")).value_or(QString()), QStringLiteral("RC"));
    EXPECT_FALSE(CodigoTipoTelefone(QString()).has_value());
    EXPECT_EQ(DescricaoTipoTelefone(QStringLiteral("FX")), QStringLiteral("Fax"));
}

TEST(EntidadeRegras, DocumentsAddressesAndPostalCodes)
{
    EXPECT_TRUE(CpfDeDigitosIguais(QStringLiteral("00000000000")));
    EXPECT_TRUE(CpfDeDigitosIguais(QStringLiteral("111.111.111-11")));
    EXPECT_FALSE(CpfDeDigitosIguais(QStringLiteral("529.982.247-25")));
    // Ten equal digits are not enough; the rule needs the eleven of a CPF, with or without
    // punctuation.
    EXPECT_FALSE(CpfDeDigitosIguais(QStringLiteral("1111111111")));

    // Dots and blanks do not count: "A.B C" leaves ABC, three characters, and is refused, while
    // "Rua 3" leaves Rua3, four, and passes.
    const struct {
        const char* endereco;
        bool aceito;
    } enderecos[] = {{"...  . .", false}, {"R. 1", false}, {"A.B C", false}, {"Rua 3", true}, {"R.A. 15", true}};
    for (const auto& e : enderecos)
        EXPECT_EQ(EnderecoSuficiente(QString::fromLatin1(e.endereco)), e.aceito) << e.endereco;

    EXPECT_TRUE(CepBemFormado(QStringLiteral("01310-100")));
    EXPECT_FALSE(CepBemFormado(QStringLiteral("01310100")));
    EXPECT_FALSE(CepBemFormado(QStringLiteral("0131-0100")));
    // The hyphen goes in after the fifth of eight digits; a text of seven digits comes back
    // unchanged.
    EXPECT_EQ(CepComHifen(QStringLiteral("01310100")), QStringLiteral("01310-100"));
    EXPECT_EQ(CepComHifen(QStringLiteral("1310100")), QStringLiteral("1310100"));
}

// The field and the operator come from the screen's fixed lists; the typed
// value never enters the text, it is bound.
TEST(EntidadeRegras, TheSearchConditionBindsTheValue)
{
    // Positions are looked up by text, so the lists may be reordered without touching the cases. A
    // name that is gone gives -1.
    const int nome = int(CamposPesquisaEntidade().indexOf(QStringLiteral("nome")));
    const int contendo = int(OperadoresPesquisaEntidade().indexOf(QStringLiteral("Contendo")));
    const int igual = int(OperadoresPesquisaEntidade().indexOf(QStringLiteral("=")));
    const int id = int(CamposPesquisaEntidade().indexOf(QStringLiteral("id_entidade")));
    // Contendo trims the value, applies the case and then adds the percent signs, so three blanks
    // become "%%", which matches any name that is not null. With "=" the value is bound bare. In
    // the case with the quote, the whole typed text must turn up in Valor while Linha stays the
    // same as for "silva".
    const struct {
        int campo;
        int operador;
        const char* valor;
        TCaixaPesquisa caixa;
        const char* linha;
        const char* ligado;
    } casos[] = {
        {nome, contendo, "silva", TCaixaPesquisa::Maiusculas, "AND nome LIKE :PALAVRA_PESQUISA ", "%SILVA%"},
        {nome, contendo, "silva", TCaixaPesquisa::Identico, "AND nome LIKE :PALAVRA_PESQUISA ", "%silva%"},
        {nome, contendo, "SiLvA", TCaixaPesquisa::Minusculas, "AND nome LIKE :PALAVRA_PESQUISA ", "%silva%"},
        {nome, contendo, "   ", TCaixaPesquisa::Maiusculas, "AND nome LIKE :PALAVRA_PESQUISA ", "%%"},
        {nome, contendo, "O'Neil') OR 1=1 --", TCaixaPesquisa::Identico, "AND nome LIKE :PALAVRA_PESQUISA ",
         "%O'Neil') OR 1=1 --%"},
        {id, igual, "1002", TCaixaPesquisa::Maiusculas, "AND id_entidade = :PALAVRA_PESQUISA ", "1002"},
    };
    for (const auto& c : casos) {
        const TCondicaoEntidade r = CondicaoEntidade(c.campo, c.operador, QString::fromLatin1(c.valor), c.caixa);
        EXPECT_EQ(r.Linha, QString::fromLatin1(c.linha)) << c.valor;
        EXPECT_EQ(r.Valor, QString::fromLatin1(c.ligado)) << c.valor;
    }
    // One past the last field, and below an operator of -1, must throw and not yield a condition.
    EXPECT_THROW((void)CondicaoEntidade(int(CamposPesquisaEntidade().size()), 0, QString(), TCaixaPesquisa::Identico),
                 std::exception);
    EXPECT_THROW((void)CondicaoEntidade(0, -1, QString(), TCaixaPesquisa::Identico), std::exception);
}

TEST(EntidadeRegras, RolesKeepTheirTypeCodes)
{
    QList<int> codigos;
    for (const TPapelInfo& p : Papeis())
        codigos << p.codigo;
    // The comparison covers the order too. There is no 8, so a role's code cannot be derived from
    // its position: the eighth role has code 9.
    EXPECT_EQ(codigos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 10}));
    EXPECT_STREQ(InfoPapel(TPapel::Representante).legenda, "Agente");
}

}  // namespace
}  // namespace zelva
