/*
 * Checks the messages that ValidaChaveAcesso gives when the 44 digits of a key are set against the
 * data of a note. The tests start from a note that agrees with kChave and change only the fields
 * they are about, through valida, which converts the texts and makes the call. An empty result
 * means nothing was reported; differences come back as one text, rebuilt here by divergencias.
 * Faults of the key itself come first and hide those of the note.
 */
#include "frame/fiscal/ChaveAcesso.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// State 35, issued 12/2024 by CNPJ 11222333000181, model 55, series 1,
// number 1234; its check digit is 0.
const char* const kChave = "35241211222333000181550010000012341123456780";
const char* const kCabecalho = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n";
const char* const kRodape = "Por Favor Corrija a Informação e Tente Novamente!";

// The defaults agree with kChave, so {} is a note without differences. Designated initializers
// must follow the declaration order, so moving a field here breaks the cases that set several.
struct Nota {
    int estado = 35;
    const char* cnpj = "11222333000181";
    // The key holds 2412, year and month without a day, so another day of December 2024 agrees as
    // well.
    TDateTime emissao = EncodeDate(2024, 12, 5);
    int modelo = 55;
    int serie = 1;
    int numero = 1234;
    const char* segundoDocumento = "";
};

std::string valida(const char* chave, const Nota& n)
{
    return ValidaChaveAcesso(QString::fromLatin1(chave), n.estado, QString::fromLatin1(n.cnpj), n.emissao, n.modelo,
                             n.serie, n.numero, QString::fromLatin1(n.segundoDocumento))
        .toStdString();
}

std::string divergencias(const char* linhas) { return std::string(kCabecalho) + linhas + kRodape; }

TEST(ChaveAcesso, KeyItself)
{
    EXPECT_EQ(valida("3524121122233300018155001000001234112345678", {}), "Chave de Acesso deve possuir 44 dígitos\r\n");
    EXPECT_EQ(valida("352412112223330001815500100000123411234567800", {}), "Chave de Acesso deve possuir 44 dígitos\r\n");
    EXPECT_EQ(valida("", {}), "Chave de Acesso deve possuir 44 dígitos\r\n");
    EXPECT_EQ(valida("35241211222333000181550010000012341123456781", {}), "Chave de Acesso Inválida!\r\n");
    // A wrong digit is reported alone, even when the note differs too.
    EXPECT_EQ(valida("35241211222333000181550010000012341123456781", {.estado = 41}), "Chave de Acesso Inválida!\r\n");
    EXPECT_THROW((void)valida("35241211222333000181AB0010000012341123456780", {}), EConvertError);
}

TEST(ChaveAcesso, Divergences)
{
    // In these rows the CNPJ is compared only when the note has a second document, and it is
    // reported when the key matches neither of the two.
    const struct { const char* caso; Nota nota; std::string esperado; } cases[] = {
        {"all agree", {}, ""},
        {"no CNPJ: key alone", {.estado = 41, .cnpj = ""}, ""},
        {"state", {.estado = 41}, divergencias("   Estado inválido\r\n")},
        {"month and year, month first", {.emissao = EncodeDate(2023, 11, 30)},
         divergencias("   Mês Inválido\r\n   Ano Inválido\r\n")},
        {"year alone", {.emissao = EncodeDate(2025, 12, 1)}, divergencias("   Ano Inválido\r\n")},
        {"CNPJ differs, no second document", {.cnpj = "99888777000100"}, ""},
        {"CNPJ differs from both documents", {.cnpj = "99888777000100", .segundoDocumento = "55666777000199"},
         divergencias("   CNPJ/CPF inválido\r\n")},
        {"the second document is the key's", {.cnpj = "99888777000100", .segundoDocumento = "11222333000181"}, ""},
        {"model, series and number in order", {.modelo = 65, .serie = 2, .numero = 1235},
         divergencias("   Modelo inválido\r\n   Série inválida\r\n   Número inválido\r\n")},
        {"everything", {.estado = 31, .cnpj = "1", .emissao = EncodeDate(2020, 1, 1), .modelo = 57, .serie = 3,
                        .numero = 9, .segundoDocumento = "2"},
         divergencias("   Estado inválido\r\n   Mês Inválido\r\n   Ano Inválido\r\n   CNPJ/CPF inválido\r\n"
                      "   Modelo inválido\r\n   Série inválida\r\n   Número inválido\r\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valida(kChave, c.nota), c.esperado) << c.caso;
}

TEST(ChaveAcesso, ShortDocumentsArePaddedWithZeros)
{
    // Issued by the CPF 529.982.247-25, which the key carries as 00052998224725.
    const char* cpf = "35241200052998224725550010000012341123456782";
    // The second document 1 is not the key's; it is there because without one the CNPJ would not
    // be compared. 52998224725 has 11 digits, so three zeros in front make the 14 of the key.
    EXPECT_EQ(valida(cpf, {.cnpj = "52998224725", .segundoDocumento = "1"}), "");
    EXPECT_EQ(valida(cpf, {.cnpj = "52998224726", .segundoDocumento = "1"}), divergencias("   CNPJ/CPF inválido\r\n"));
}

TEST(ChaveAcesso, SeriesOfTheTaxAuthorityNeverReportTheCnpj)
{
    // Series 890, the same note otherwise; its check digit is 0 too.
    const char* avulsa = "35241211222333000181558900000012341123456780";
    // Neither document is the key's 11222333000181, which under series 1 would give the CNPJ
    // message.
    EXPECT_EQ(valida(avulsa, {.cnpj = "99888777000100", .serie = 890, .segundoDocumento = "55666777000199"}), "");
    // The key still holds series 001, so a note that says 890 is reported.
    EXPECT_EQ(valida(kChave, {.cnpj = "11222333000181", .serie = 890}), divergencias("   Série inválida\r\n"));
}

}  // namespace
}  // namespace zelva
