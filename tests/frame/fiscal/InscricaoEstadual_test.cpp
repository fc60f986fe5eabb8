#include "frame/fiscal/InscricaoEstadual.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

struct Caso {
    const char* uf;
    const char* inscricao;
    int esperado;  // 0 valid, 1 invalid
    const char* regra;
};

void percorre(std::initializer_list<Caso> casos)
{
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaInscricaoEstadual(QString::fromUtf8(c.inscricao), QString::fromLatin1(c.uf)), c.esperado)
            << c.uf << " " << c.inscricao << " (" << c.regra << ")";
}

// A valid registration of each state, and the same with its (last) check
// digit changed.
TEST(InscricaoEstadual, EachStateValidAndInvalid)
{
    percorre({
        {"AC", "01.004.823/001-12", 0, "two digits"},  {"AC", "0100482300113", 1, "second digit"},
        {"AC", "0100482300102", 1, "first digit"},
        {"AL", "240000048", 0, "S x 10 mod 11"},       {"AL", "240000047", 1, "digit"},
        {"AP", "030123459", 0, "above the ranges"},    {"AP", "030123458", 1, "digit"},
        {"AM", "04.999999-0", 0, "mod 11"},            {"AM", "999999991", 1, "digit"},
        {"BA", "123456-63", 0, "8 digits, mod 10"},    {"BA", "12345673", 1, "position 7"},
        {"BA", "1000003-06", 0, "9 digits, mod 10"},   {"BA", "100000307", 1, "position 9"},
        {"CE", "06000001-5", 0, "mod 11"},             {"CE", "060000016", 1, "digit"},
        {"DF", "07300001001-09", 0, "two digits"},     {"DF", "0730000100108", 1, "second digit"},
        {"ES", "999999990", 0, "mod 11"},              {"ES", "999999991", 1, "digit"},
        {"GO", "10.987.654-7", 0, "prefix 10"},        {"GO", "109876548", 1, "digit"},
        {"MA", "120000385", 0, "prefix 12"},           {"MA", "120000386", 1, "digit"},
        {"MT", "0013000001-9", 0, "11 digits"},        {"MT", "00130000018", 1, "digit"},
        {"MS", "283115947", 0, "prefix 28"},           {"MS", "283115948", 1, "digit"},
        {"MG", "062.307.904/0081", 0, "two digits"},   {"MG", "0623079040082", 1, "second digit"},
        {"MG", "0623079040091", 1, "first digit"},
        {"PA", "15-999999-5", 0, "prefix 15"},         {"PA", "159999996", 1, "digit"},
        {"PB", "06000001-5", 0, "mod 11"},             {"PB", "060000014", 1, "digit"},
        {"PR", "123.45678-50", 0, "two digits"},       {"PR", "1234567851", 1, "second digit"},
        {"PR", "1234567840", 1, "first digit"},
        {"PE", "0321418-40", 0, "9 digits"},           {"PE", "032141841", 1, "second digit"},
        {"PE", "18.1.001.0000004-9", 0, "14 digits"},  {"PE", "18100100000048", 1, "digit"},
        {"PI", "012345679", 0, "mod 11"},              {"PI", "012345678", 1, "digit"},
        {"RJ", "99.999.99-3", 0, "8 digits"},          {"RJ", "99999994", 1, "digit"},
        {"RN", "20.040.040-1", 0, "9 digits"},         {"RN", "200400402", 1, "digit"},
        {"RN", "20.0.040.040-0", 0, "10 digits"},      {"RN", "2000400401", 1, "digit"},
        {"RS", "224/3658792", 0, "10 digits"},         {"RS", "2243658793", 1, "digit"},
        {"RO", "0000000062521-3", 0, "14 digits"},     {"RO", "00000000625214", 1, "digit"},
        {"RO", "101.62521-3", 0, "9 digits"},          {"RO", "101625214", 1, "digit"},
        {"RR", "24006628-1", 0, "mod 9"},              {"RR", "240066282", 1, "digit"},
        {"SC", "251.040.852", 0, "mod 11"},            {"SC", "251040853", 1, "digit"},
        {"SP", "110.042.490.114", 0, "industry"},      {"SP", "110042490115", 1, "second digit"},
        {"SP", "110042491114", 1, "first digit"},
        {"SP", "P-01100424.3/002", 0, "rural producer"}, {"SP", "P011004244002", 1, "rural digit"},
        {"SE", "27123456-3", 0, "mod 11"},             {"SE", "271234564", 1, "digit"},
        {"TO", "29010227836", 0, "positions 3, 4 skipped"}, {"TO", "29010227837", 1, "digit"},
    });
}

TEST(InscricaoEstadual, BeforeTheStateRule)
{
    percorre({
        {"SP", "", 1, "empty"},
        {"SP", "ISENTO", 0, "exempt"},
        {"MG", "  ISENTO  ", 0, "exempt with blanks"},
        {"XX", "ISENTO", 0, "exempt whatever the state"},
        {"SP", "isento", 1, "lower case cleans to nothing"},
        {"SP", "./- ", 1, "nothing left"},
        {"CE", "06.000.001-5", 0, "formatted"},
        {"CE", "060000015", 0, "bare digits"},
        {"CE", "06000001", 1, "a position missing"},
        {"CE", "0600000P5", 1, "P where a digit is read"},
        {"XX", "060000015", 1, "no such state"},
        {"ce", "060000015", 1, "the code is upper case"},
    });
}

TEST(InscricaoEstadual, Prefixes)
{
    percorre({
        {"AC", "0251765327012", 1, "AC not 01 (valid as DF)"},
        {"DF", "0251765327012", 0, "DF has no prefix"},
        {"AL", "250000048", 1, "AL not 24"},
        {"RR", "250066281", 1, "RR not 24"},
        {"RN", "210400401", 1, "RN not 20"},
        {"AP", "040123459", 1, "AP not 03"},
        {"MA", "130000385", 1, "MA not 12"},
        {"GO", "116200707", 0, "GO 11"},
        {"GO", "207339287", 0, "GO 20"},
        {"GO", "120305755", 1, "GO 12 (valid as CE)"},
        {"CE", "120305755", 0, "the same digits in CE"},
        {"PA", "796735018", 0, "PA 79"},
        {"PA", "162609582", 1, "PA 16 (valid as CE)"},
        {"MS", "503093270", 0, "MS 50"},
    });
}

TEST(InscricaoEstadual, RulesOfTheirOwn)
{
    percorre({
        // Amapá: the range of N decides p and d
        {"AP", "030170007", 0, "N = 3017000: p = 5"},
        {"AP", "030170011", 0, "N = 3017001: p = 9"},
        {"AP", "030170071", 0, "p = 9, r = 11 gives d = 1"},
        {"AP", "030170070", 1, "p = 9, r = 11 is not 0"},
        {"AP", "030000080", 0, "r = 10 gives 0"},
        {"AP", "030190231", 0, "N = 3019023: p = 0"},
        // Amazonas: a sum below 11
        {"AM", "000000036", 0, "S < 11"},
        // Alagoas: 10 read as 0
        {"AL", "242920900", 0, "(S x 10) mod 11 = 10"},
        // Bahia
        {"BA", "68282800", 0, "8 digits, first 6, second computation r 0 or 1: position 7 is 0"},
        {"BA", "68282810", 1, "the same with 1 at position 7"},
        {"BA", "84153702", 0, "8 digits, first 8 is mod 10"},
        {"BA", "061235358", 0, "9 digits, second digit 6: mod 11"},
        {"BA", "615927767", 0, "9 digits, second digit 1: mod 10"},
        {"BA", "244079293", 0, "9 digits, mod 10, second computation r 1: position 8 is 9"},
        {"BA", "1234567", 1, "7 digits"},
        {"BA", "1234567890", 1, "10 digits"},
        // Mato Grosso do Sul: a digit above 9 becomes 0
        {"MS", "282575090", 0, "r = 1"},
        {"MS", "501364420", 0, "r = 0"},
        // Pernambuco, 14 digits
        {"PE", "93512014044821", 0, "r = 0 gives 1"},
        {"PE", "93512014044820", 1, "r = 0 is not 0"},
        {"PE", "04962486587850", 0, "r = 1 gives 0"},
        {"PE", "0321418401", 1, "10 digits"},
        // padded states
        {"MT", "018890083", 0, "9 digits padded to 11"},
        {"PI", "04505468", 0, "8 digits padded to 9"},
        {"RJ", "65573199", 0, "8 digits"},
        {"RS", "086045008", 0, "9 digits padded to 10"},
        // Rondônia
        {"RO", "342810011", 0, "9 digits, r = 0 gives 1"},
        {"RO", "79890753639740", 0, "14 digits, r = 1 gives 0"},
        // São Paulo
        {"SP", "420250210386", 0, "first remainder 10 gives 0"},
        {"SP", "011004243002", 1, "12 characters without the P are the industry rule"},
        {"SP", "X011004243002", 1, "the X is cleaned away: 12 digits, industry rule"},
        {"SP", "1011004243002", 1, "13 digits, first not P"},
        {"SP", "11004249011", 1, "11 digits"},
    });
}

}  // namespace
}  // namespace zelva
