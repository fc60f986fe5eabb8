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
        {"AP", "030123459", 0, "N in the first range"},    {"AP", "030123458", 1, "digit"},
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

// Each form of each state: a valid registration built from the state's
// rule (the arithmetic beside it; S the weighted sum, r its remainder) and
// one refused for its length. Appended digits were never read, so each
// "one digit more" case is the valid one with a digit added.
TEST(InscricaoEstadual, EachFormHasItsLength)
{
    percorre({
        // S1 = 1*3 + 1*2 = 5, d1 = 11 - 5 = 6; S2 = 1*4 + 1*3 + 6*2 = 19, r 8, d2 = 3
        {"AC", "01.000.000/001-63", 0, "13 digits"},
        {"AC", "01.000.000/001-630", 1, "one digit more"},
        // S = 2*9 + 4*8 + 1*2 = 52; 520 mod 11 = 3
        {"AL", "240000013", 0, "9 digits"},
        {"AL", "2400000130", 1, "one digit more"},
        // N = 3020000 above the ranges: p = 0; S = 3*8 + 2*6 = 36, 11 - 3 = 8
        {"AP", "030200008", 0, "9 digits"},
        {"AP", "03.020.000-80", 1, "one digit more"},
        // S = 4*8 + 1*7 = 39 (not below 11), r 6, 11 - 6 = 5
        {"AM", "04.100.000-5", 0, "9 digits"},
        {"AM", "04.100.000-50", 1, "one digit more"},
        // first digit 1, mod 10: S = 1*7 = 7, position 8 = 3; S = 1*8 + 3*2 = 14, position 7 = 6
        {"BA", "100000-63", 0, "8 digits"},
        {"BA", "100000-64", 1, "8 digits, check digit"},
        // second digit 1, mod 10: S = 1*8 + 1*7 = 15, position 9 = 5; S = 1*9 + 1*8 + 5*2 = 27, position 8 = 3
        {"BA", "1100000-35", 0, "9 digits"},
        {"BA", "1100000350", 1, "one digit more"},
        // S = 6*8 + 1*7 = 55, r 0
        {"CE", "06.100.000-0", 0, "9 digits"},
        {"CE", "0610000000", 1, "one digit more"},
        // S1 = 7*3 + 3*2 + 1*2 = 29, r 7, d1 = 4; S2 = 7*4 + 3*3 + 1*3 + 4*2 = 48, r 4, d2 = 7
        {"DF", "07.300000.001-47", 0, "13 digits"},
        {"DF", "07300000001470", 1, "one digit more"},
        // S = 8*8 + 2*7 = 78, r 1: 0
        {"ES", "082.000.00-0", 0, "9 digits"},
        {"ES", "0820000000", 1, "one digit more"},
        // S = 1*9 + 1*8 + 1*2 = 19, r 8, 11 - 8 = 3
        {"GO", "11.000.001-3", 0, "9 digits"},
        {"GO", "11.000.001-30", 1, "one digit more"},
        // S = 1*9 + 2*8 = 25, r 3, 11 - 3 = 8
        {"MA", "120000008", 0, "9 digits"},
        {"MA", "1200000080", 1, "one digit more"},
        // S = 1*9 + 3*8 + 2*2 = 37, r 4, 11 - 4 = 7
        {"MT", "0013000002-7", 0, "11 digits"},
        {"MT", "130000027", 0, "the same without its two leading zeros"},
        {"MT", "001300000270", 1, "one digit more"},
        // S = 2*9 + 8*8 = 82, r 5, 11 - 5 = 6
        {"MS", "280000006", 0, "9 digits"},
        {"MS", "2800000060", 1, "one digit more"},
        // "062" "0" "00000001" by 1, 2, ...: 6*2 = 12 gives 1 + 2, 2*1, 1*2: S = 7, d1 = 10 - 7 = 3;
        // S2 = 6*2 + 2*11 + 1*3 + 3*2 = 43, r 10, d2 = 1
        {"MG", "062.000.000/0131", 0, "13 digits"},
        {"MG", "06200000001310", 1, "one digit more"},
        // S = 1*9 + 5*8 = 49, r 5, 11 - 5 = 6
        {"PA", "15-000000-6", 0, "9 digits"},
        {"PA", "1500000060", 1, "one digit more"},
        // S = 1*9 + 6*8 = 57, r 2, 11 - 2 = 9
        {"PB", "16.000.000-9", 0, "9 digits"},
        {"PB", "1600000090", 1, "one digit more"},
        // S1 = 1*3 + 1*2 = 5, d1 = 6; S2 = 1*4 + 1*3 + 6*2 = 19, r 8, d2 = 3
        {"PR", "10000001-63", 0, "10 digits"},
        {"PR", "10000001630", 1, "one digit more"},
        // S1 = 1*7 = 7, d1 = 4; S2 = 1*8 + 4*2 = 16, r 5, d2 = 6
        {"PE", "0100000-46", 0, "9 digits"},
        {"PE", "0100000460", 1, "10 digits"},
        // S = 1*5 + 8*4 + 1*3 + 1*9 + 1*2 = 51, r 7, 11 - 7 = 4
        {"PE", "18.1.001.0000001-4", 0, "14 digits"},
        {"PE", "181001000000140", 1, "one digit more"},
        // S = 1*9 + 9*8 = 81, r 4, 11 - 4 = 7
        {"PI", "19.000.000-7", 0, "9 digits"},
        {"PI", "1900000070", 1, "one digit more"},
        // S = 7*2 + 8*7 = 70, r 4, 11 - 4 = 7
        {"RJ", "78.000.00-7", 0, "8 digits"},
        {"RJ", "780000070", 1, "one digit more"},
        // S = 2*9 + 1*2 = 20; 200 mod 11 = 2
        {"RN", "20.000.001-2", 0, "9 digits"},
        // S = 2*10 + 1*2 = 22; 220 mod 11 = 0
        {"RN", "20.0.000.001-0", 0, "10 digits"},
        // n = 11: S = 2*11 + 1*3 + 2*2 = 29; 290 mod 11 = 4: right by the rule, but too long
        {"RN", "20000000124", 1, "11 digits"},
        // S = 2*2 + 2*9 + 4*8 = 54, r 10, 11 - 10 = 1
        {"RS", "224/0000001", 0, "10 digits"},
        {"RS", "22400000010", 1, "one digit more"},
        // S = 1*5 = 5, 11 - 5 = 6
        {"RO", "0000000001000-6", 0, "14 digits"},
        {"RO", "000000000100060", 1, "one digit more"},
        // "00010" padded to 13: S = 1*3 = 3, 11 - 3 = 8
        {"RO", "101.00010-8", 0, "9 digits"},
        {"RO", "101000109", 1, "9 digits, check digit"},
        // S = 2*1 + 4*2 + 1*8 = 18, 18 mod 9 = 0
        {"RR", "24000001-0", 0, "9 digits"},
        {"RR", "2400000100", 1, "one digit more"},
        // S = 2*9 + 5*8 = 58, r 3, 11 - 3 = 8
        {"SC", "250.000.008", 0, "9 digits"},
        {"SC", "2500000080", 1, "one digit more"},
        // S1 = 1*1 + 1*3 = 4, d1 = 4; S2 = 1*3 + 1*2 + 4*4 = 21, r 10, d2 = 0
        {"SP", "110.000.004.000", 0, "12 digits"},
        {"SP", "1100000040000", 1, "13 digits without the P"},
        // positions 2-9: S = 1*1 = 1, digit 1
        {"SP", "P-10000000.1/000", 0, "rural producer"},
        {"SP", "P1000000010000", 1, "rural producer, one digit more"},
        // S = 2*9 + 7*8 = 74, r 8, 11 - 8 = 3
        {"SE", "27.000.000-3", 0, "9 digits"},
        {"SE", "2700000030", 1, "one digit more"},
        // positions 3 and 4 skipped: S = 2*9 + 9*8 + 1*2 = 92, r 4, 11 - 4 = 7
        {"TO", "29.01.000001-7", 0, "11 digits"},
        {"TO", "290100000170", 1, "one digit more"},
    });
}

// Goiás issues registrations beginning with 15, and between 10103105 and
// 10119997 a remainder of 1 gives the check digit 1.
TEST(InscricaoEstadual, Goias)
{
    percorre({
        // S = 1*9 + 5*8 = 49, r 5, 11 - 5 = 6
        {"GO", "15.000.000-6", 0, "prefix 15"},
        {"GO", "150000007", 1, "prefix 15, check digit"},
        // S = 1*9 + 1*7 + 3*5 + 1*4 + 5*2 = 45, r 1
        {"GO", "10.103.105-1", 0, "first number of the range"},
        {"GO", "101031050", 1, "first number of the range, 0"},
        // S = 1*9 + 1*7 + 1*6 + 9*5 + 9*4 + 9*3 + 7*2 = 144, r 1
        {"GO", "10.119.997-1", 0, "last number of the range"},
        // S = 1*9 + 1*7 + 1*6 + 6*2 = 34, r 1
        {"GO", "101100061", 0, "inside the range"},
        {"GO", "101100060", 1, "inside the range, 0"},
        // S = 1*9 + 1*7 + 1*3 + 2*2 = 23, r 1
        {"GO", "101000120", 0, "below the range: 0"},
        {"GO", "101000121", 1, "below the range, 1"},
        // S = 1*9 + 1*7 + 2*6 + 2*3 = 34, r 1
        {"GO", "101200200", 0, "above the range: 0"},
        {"GO", "101200201", 1, "above the range, 1"},
        {"GO", "120000008", 1, "prefix 12"},
        {"GO", "300000006", 1, "prefix 30 (S = 3*9 = 27, r 5: 6)"},
    });
}

// The P belongs at the head of a rural producer's registration; elsewhere
// it is refused, even where the rule reads no digit.
TEST(InscricaoEstadual, PInItsPlaceOnly)
{
    percorre({
        {"RO", "P01000108", 1, "first three of the older form, unread by the rule"},
        {"RO", "101000108", 0, "the same with digits"},
        {"SP", "P1000000010P0", 1, "after the rural producer's check digit"},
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
        {"GO", "150000006", 0, "GO 15"},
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
