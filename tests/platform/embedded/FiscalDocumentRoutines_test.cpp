/*
 * Runs stored functions of the ZELVA_NFE and ZELVA_PDV packages through SQL and compares the text
 * that comes back with tables of expected results. Each test opens its own TestDatabase, pastes
 * each row's SQL fragment into a SELECT from DUAL and reads the single value. Rows for unknown or
 * missing input expect the text "null", so an empty answer is checked like the others.
 */
#include <gtest/gtest.h>

#include "platform/embedded/EmbeddedConnection.h"
#include "support/TestDatabase.h"

namespace {

using zelva::test::TestDatabase;

TEST(FiscalDocumentRoutines, TheSituationLetterHasItsName)
{
    TestDatabase tdb;
    const struct {
        // An SQL literal with its own quotes, so that the last row can pass a bare NULL rather
        // than the string 'NULL'.
        const char* letra;
        const char* nome;
    } casos[] = {{"'D'", "Digitação"}, {"'P'", "Processamento"},     {"'A'", "Autorizada"}, {"'C'", "Cancelada"},
                 {"'G'", "Denegada"},  {"'E'", "Encerrada"},         {"'X'", "Consumo Indevido"},
                 {"'Z'", "null"},      {"NULL", "null"}};
    // EXPECT_EQ lets the loop go on after a mismatch, so the letter is streamed to tell which row
    // failed. The names hold accents and must be decoded as UTF-8.
    for (const auto& c : casos)
        EXPECT_EQ(tdb.value(QStringLiteral("SELECT ZELVA_NFE.DESCRICAO_SITUACAO(%1) FROM DUAL").arg(QLatin1String(c.letra))),
                  QString::fromUtf8(c.nome))
            << c.letra;
}

// The names of an incoming note's situation, and how the lists caption
// and colour its filter; an NF-e's emission type by its name.
TEST(FiscalDocumentRoutines, AnIncomingNotesSituationAndTheEmissionTypeHaveTheirNames)
{
    TestDatabase tdb;
    const struct {
        // The second argument picks the set of names: 'A' is "Aberta" under 'NE' but "Autorizada"
        // under 'NF', and 'R' has a name only under 'NE'. For a letter it does not know,
        // DESCRICAO_SITUACAO_TELAS gives the letter back, with clBlack as its colour, where
        // DESCRICAO_SITUACAO gives null.
        const char* chamada;
        const char* resultado;
    } casos[] = {
        {"DESCRICAO_SITUACAO('F', 'NE')", "Fechada"},
        {"DESCRICAO_SITUACAO('R', 'NE')", "Denegada"},
        {"DESCRICAO_SITUACAO('D', 'NE')", "Divergências"},
        {"DESCRICAO_SITUACAO('A', 'NE')", "Aberta"},
        {"DESCRICAO_SITUACAO('A', 'NF')", "Autorizada"},
        {"DESCRICAO_SITUACAO('R', 'NF')", "null"},
        {"DESCRICAO_SITUACAO_TELAS('C', 'SITUACAO')", "* Canceladas"},
        {"DESCRICAO_SITUACAO_TELAS('C', 'COR_LABEL')", "clRed"},
        {"DESCRICAO_SITUACAO_TELAS('F', 'COR_LABEL')", "clBlue"},
        {"DESCRICAO_SITUACAO_TELAS('Q', 'SITUACAO')", "Q"},
        {"DESCRICAO_SITUACAO_TELAS('Q', 'COR_LABEL')", "clBlack"},
        {"DESCRICAO_FORMA_EMISSAO(1)", "Normal"},
        {"DESCRICAO_FORMA_EMISSAO(6)", "SVC-AN"},
        {"DESCRICAO_FORMA_EMISSAO(8)", "null"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tdb.value(QStringLiteral("SELECT ZELVA_NFE.%1 FROM DUAL").arg(QLatin1String(c.chamada))),
                  QString::fromUtf8(c.resultado))
            << c.chamada;
}

// The start of a technical note for a company, model, version and
// environment; the environment may be given by its name.
TEST(FiscalDocumentRoutines, ATechnicalNoteIsInForceFromItsRecordedDay)
{
    TestDatabase tdb(QString(), true);
    const struct {
        // The whole argument list as SQL text. The version is a number, so 1.10 and 1.1 must find
        // the same day.
        const char* argumentos;
        const char* dia;
    } casos[] = {
        {"'2020.006', 1, '55', 1.10, 'P'", "05/04/2021"},
        {"'2020.006', 1, '55', 1.1, 'Homologação'", "05/04/2021"},
        {"'2020.006', 1, '55', 1.20, 'h'", "03/10/2022"},
        {"'2023.004', 1, '55', 1.11, 'P'", "01/04/2025"},
        {"'2020.006', 2, '55', 1.10, 'P'", "null"},  // no day recorded for company 2
        {"'2020.006', 1, '65', 1.10, 'P'", "null"},
        {"'2020.006', 1, '55', 1.30, 'P'", "null"},
    };
    // TO_CHAR fixes the day's format, so the comparison does not hang on how a date is turned into
    // text by default.
    for (const auto& c : casos)
        EXPECT_EQ(tdb.value(QStringLiteral("SELECT TO_CHAR(ZELVA_PDV.DATAVIGENCIANOTATECNICA(%1), 'DD/MM/YYYY') FROM DUAL")
                                .arg(QLatin1String(c.argumentos))),
                  QLatin1String(c.dia))
            << c.argumentos;
}

}  // namespace
