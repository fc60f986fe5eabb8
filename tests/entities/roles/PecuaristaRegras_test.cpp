/*
 * Runs the cattle rancher's rules as plain functions, with no form and no database. The tests walk
 * a table of rows holding inputs and the expected answer, and print the row's inputs or name when
 * a check fails. Two rules answer with an optional refusal text, and the tables write "accepted"
 * as an empty string. The other two return small structs whose members are checked one by one.
 */
#include "entities/roles/PecuaristaRegras.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

// Caption and mask are settled apart. Abroad, a blank name falls back to CNPJ or CPF while the
// mask stays the foreign one: "exterior sem nomes" expects "CNPJ" with "00000000-0;1;_". A
// foreigner gets "NºDocumento" and no mask in either country.
TEST(PecuaristaRegras, TheDocumentIsNamedByLegalFormAndCountry)
{
    // The country flag is not set here, so the Brazilian rows also rely on its default meaning
    // Brazil.
    ConfiguracaoDocumento brasil;
    brasil.mascaraCnpj = QStringLiteral("00.000.000/0000-00;1;_");
    brasil.mascaraCpf = QStringLiteral("000.000.000-00;1;_");
    brasil.mascaraExteriorJuridica = QStringLiteral("00000000-0;1;_");
    brasil.mascaraExteriorFisica = QStringLiteral("0000000;1;_");
    ConfiguracaoDocumento exterior = brasil;
    exterior.empresaNoBrasil = false;
    exterior.nomenclaturaRegistroExterior = QStringLiteral("RUC");
    exterior.nomenclaturaFisicaExterior = QStringLiteral("CI");
    ConfiguracaoDocumento semNomes = exterior;
    semNomes.nomenclaturaRegistroExterior.clear();
    // One name is empty and the other only spaces; both must count as not given.
    semNomes.nomenclaturaFisicaExterior = QStringLiteral("  ");
    const struct {
        const char* caso;
        FormaJuridica forma;
        // The rows refer to the configurations above instead of copying them, so those must
        // outlive the table.
        const ConfiguracaoDocumento& configuracao;
        const char* legenda;
        const char* mascara;
    } casos[] = {
        {"empresa no Brasil", FormaJuridica::Empresa, brasil, "CNPJ", "00.000.000/0000-00;1;_"},
        {"pessoa no Brasil", FormaJuridica::PessoaFisica, brasil, "CPF", "000.000.000-00;1;_"},
        {"empresa no exterior", FormaJuridica::Empresa, exterior, "RUC", "00000000-0;1;_"},
        {"pessoa no exterior", FormaJuridica::PessoaFisica, exterior, "CI", "0000000;1;_"},
        {"exterior sem nomes", FormaJuridica::Empresa, semNomes, "CNPJ", "00000000-0;1;_"},
        {"exterior sem nomes, pessoa", FormaJuridica::PessoaFisica, semNomes, "CPF", "0000000;1;_"},
        {"estrangeiro no Brasil", FormaJuridica::Estrangeiro, brasil, "NºDocumento", ""},
        {"estrangeiro no exterior", FormaJuridica::Estrangeiro, exterior, "NºDocumento", ""},
    };
    for (const auto& c : casos) {
        const LegendaDocumento l = LegendaCpfCnpj(c.forma, c.configuracao);
        EXPECT_EQ(l.legenda, QString::fromUtf8(c.legenda)) << c.caso;
        EXPECT_EQ(l.mascara, QString::fromUtf8(c.mascara)) << c.caso;
    }
}

// The incidence can be edited whenever the Funrural is stated, but the rate also needs incidence
// "F". An "F" left over while it is not stated opens neither field.
TEST(PecuaristaRegras, ARateIsTypedOnlyOnThePayrollOfAStatedFunrural)
{
    const struct {
        bool destaca;
        const char* incidencia;
        bool incidenciaEditavel;
        bool aliquotaHabilitada;
    } casos[] = {
        {false, "R", false, false}, {false, "F", false, false}, {true, "R", true, false},
        {true, "F", true, true},    {true, "", true, false},
    };
    for (const auto& c : casos) {
        const EstadoFunrural e = EstadoDoFunrural(c.destaca, QString::fromLatin1(c.incidencia));
        EXPECT_EQ(e.incidenciaEditavel, c.incidenciaEditavel) << c.destaca << c.incidencia;
        EXPECT_EQ(e.aliquotaHabilitada, c.aliquotaHabilitada) << c.destaca << c.incidencia;
    }
}

// The checks run in order: the reserved flag, the first lot, the last lot, then their order. So 5
// to -1 is refused for the last lot's value, not for the range, and 0 to 0 names the first lot
// alone. A missing number counts as zero, and 7 to 7 is a valid range of one lot.
TEST(PecuaristaRegras, ReservedLotsAreARangeAboveZero)
{
    const QString inicial = QStringLiteral("Atenção! O campo Lote Inicial deve conter valor maior que Zero. ");
    const QString final = QStringLiteral("Atenção! O campo Lote Final deve conter valor maior que Zero. ");
    const QString ordem = QStringLiteral("Atenção! O Lote Final não pode ser menor que o Lote Inicial. ");
    const struct {
        bool reservados;
        std::optional<double> de, ate;
        QString recusa;
    } casos[] = {
        {false, 0, 0, {}},      {false, std::nullopt, std::nullopt, {}},
        {true, 0, 0, inicial},  {true, std::nullopt, 5, inicial},
        {true, -3, 5, inicial}, {true, 5, 0, final},
        {true, 5, -1, final},   {true, 5, std::nullopt, final},
        {true, 10, 9, ordem},   {true, 7, 7, {}},
        {true, 1201, 1250, {}},
    };
    // The -99 is only printed in place of a missing number when a row fails.
    for (const auto& c : casos)
        EXPECT_EQ(RecusaLotes(c.reservados, c.de, c.ate).value_or(QString()), c.recusa)
            << c.reservados << ' ' << c.de.value_or(-99) << ' ' << c.ate.value_or(-99);
}

// Type 1 needs the third and fourth flags, the issue date and the result, and passes without the
// second. Types 2 and 4 need just the second, the validity date. Types 3 and 0 ask nothing.
TEST(PecuaristaRegras, DocumentsAskWhatTheirTypeNeeds)
{
    const struct {
        DocumentoPecuarista documento;
        const char* recusa;
    } casos[] = {
        {{1, false, true, true}, ""},
        {{1, false, false, true}, "Informe a Data de Emissão Certidão! "},
        {{1, false, true, false}, "Informe o Resultado! "},
        {{2, false, false, false}, "Informe a Data de Validade! "},
        {{4, false, false, false}, "Informe a Data de Validade! "},
        {{2, true, false, false}, ""},
        {{3, false, false, false}, ""},
        {{0, false, false, false}, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecusaDocumento(c.documento).value_or(QString()), QString::fromUtf8(c.recusa)) << c.documento.tipo;
}

}  // namespace
}  // namespace zelva
