/*
 * Checks how password values are masked in session parameters and the exact text of the session
 * report, once with all values present and once with placeholders for the absent ones.
 */
#include "host/SessionReport.h"

#include <gtest/gtest.h>

namespace zelva::host {
namespace {

// The cases fix the rule: the name before the first '=' decides, in upper or lower case, and the
// whole rest is masked, so "a=b" goes as one value. PASSWORD inside a value or in a line without
// '=' changes nothing. An empty value gets the same eight asterisks, so the mask does not tell its
// length.
TEST(SessionReport, MasksPasswordValues)
{
    struct Case {
        const char* line;
        const char* shown;
    } cases[] = {
        {"PASSWORD=demo", "PASSWORD=********"},
        {"password=demo", "password=********"},
        {"PASSWORD=", "PASSWORD=********"},
        {"PASSWORD=a=b", "PASSWORD=********"},
        {"ROLE PASSWORD=X1", "ROLE PASSWORD=********"},
        {"SENHA=x", "SENHA=********"},
        {"USER NAME=DEMO", "USER NAME=DEMO"},
        {"SERVER NAME=/tmp/PASSWORD.db", "SERVER NAME=/tmp/PASSWORD.db"},
        {"sem igual PASSWORD", "sem igual PASSWORD"},
        {"", ""},
    };
    for (const Case& c : cases) {
        TStrings params;
        params.Add(QString::fromUtf8(c.line));
        EXPECT_EQ(maskedParameters(params), QStringList{QString::fromUtf8(c.shown)}) << c.line;
    }
}

TEST(SessionReport, PrintsTheAdoptedSessionWithoutThePassword)
{
    AdoptedSession s;
    s.parameters = {"USER NAME=DEMO", "PASSWORD=********"};
    s.language = 3;
    // The report prints "Inglês" for this name, so the adopted name does not appear as stored.
    s.languageName = "English";
    s.company = 2;
    s.razaoSocial = "Indústria de Alimentos Serra Azul S.A.";
    s.serverDate = EncodeDate(2025, 2, 22);  // midnight still shows the time
    EXPECT_EQ(formatAdoptedSession(s).toStdString(),
              "Parâmetros da sessão (Data_Base):\n"
              "  USER NAME=DEMO\n"
              "  PASSWORD=********\n"
              "Idioma: 3 - Inglês\n"
              "Empresa: 2 - Indústria de Alimentos Serra Azul S.A.\n"
              "Data do servidor: 22/02/2025 00:00:00\n");

    // Without parameters, language or company name, each line still appears with its placeholder;
    // the company keeps its number 9.
    AdoptedSession empty;
    empty.company = 9;
    empty.serverDate = EncodeDate(2025, 2, 22) + EncodeTime(13, 5, 7);
    EXPECT_EQ(formatAdoptedSession(empty).toStdString(),
              "Parâmetros da sessão (Data_Base):\n"
              "  (nenhum)\n"
              "Idioma: (a biblioteca não tem o despachante de idiomas)\n"
              "Empresa: 9 - (não cadastrada)\n"
              "Data do servidor: 22/02/2025 13:05:07\n");
}

}  // namespace
}  // namespace zelva::host
