#include "host/CommandLine.h"

#include <gtest/gtest.h>

namespace zelva::host {
namespace {

QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out.append(QString::fromUtf8(a));
    return out;
}

TEST(CommandLine, ReadsEachJobAndItsOptions)
{
    struct Case {
        std::initializer_list<const char*> input;
        Job job;
        const char* statement;
        const char* exportName;
        bool modal;
        int empresa;
        int language;
    } cases[] = {
        {{}, Job::Main, "", "", false, 1, 1},
        {{"--empresa", "2", "--language", "3"}, Job::Main, "", "", false, 2, 3},
        {{"--empresa=2"}, Job::Main, "", "", false, 2, 1},
        {{"sql", "select 1 from dual"}, Job::Sql, "select 1 from dual", "", false, 1, 1},
        {{"--db", "x.db", "sql", "select 1 from dual"}, Job::Sql, "select 1 from dual", "", false, 1, 1},
        {{"abrir", "ex_aprovacaotitulopagar"}, Job::Abrir, "", "ex_aprovacaotitulopagar", false, 1, 1},
        {{"abrir", "ex_aprovacaotitulopagar", "--modal"}, Job::Abrir, "", "ex_aprovacaotitulopagar", true, 1, 1},
        {{"--modal", "abrir", "ex_impressao_cheque_pevrona"},
         Job::Abrir, "", "ex_impressao_cheque_pevrona", true, 1, 1},
        {{"janela"}, Job::Janela, "", "", false, 1, 1},
        {{"--help"}, Job::Help, "", "", false, 1, 1},
    };
    for (const Case& c : cases) {
        const QStringList input = args(c.input);
        SCOPED_TRACE(input.join(' ').toStdString());
        const HostOptions o = parseCommandLine(input);
        EXPECT_EQ(o.job, c.job);
        EXPECT_EQ(o.statement, QString::fromUtf8(c.statement));
        EXPECT_EQ(o.exportName, QString::fromUtf8(c.exportName));
        EXPECT_EQ(o.modal, c.modal);
        EXPECT_EQ(o.empresa, c.empresa);
        EXPECT_EQ(o.language, c.language);
    }
}

TEST(CommandLine, KeepsPathsAndUserAsGiven)
{
    const HostOptions o = parseCommandLine(
        args({"--db", "/tmp/a.db", "--scripts=/tmp/db", "--lib", "lib/x.so", "--user", "consulta"}));
    EXPECT_EQ(o.database.value_or(""), "/tmp/a.db");
    EXPECT_EQ(o.scripts.value_or(""), "/tmp/db");
    EXPECT_EQ(o.library.value_or(""), "lib/x.so");
    EXPECT_EQ(o.user.value_or(""), "consulta");

    const HostOptions none = parseCommandLine({});
    EXPECT_FALSE(none.database.has_value());
    EXPECT_FALSE(none.user.has_value());
}

TEST(CommandLine, ReadsTheBoletoValuesAsTyped)
{
    struct Case {
        std::initializer_list<const char*> input;
        BoletoArgs expected;
    } cases[] = {
        {{"boleto", "001", "22/02/2025", "1,00", "0"}, {"001", "22/02/2025", "1,00", "0", "", "", "", ""}},
        {{"boleto", "237", "01/02/2025", "1234,56", "00010000000", "--agencia", "0101", "--conta=0326446",
          "--carteira", "09", "--convenio", "1234567"},
         {"237", "01/02/2025", "1234,56", "00010000000", "0101", "0326446", "09", "1234567"}},
        // Options may come before the command, as for every job.
        {{"--agencia", "0101", "boleto", "341", "10/03/2025", "10", "12345678"},
         {"341", "10/03/2025", "10", "12345678", "0101", "", "", ""}},
    };
    for (const Case& c : cases) {
        const QStringList input = args(c.input);
        SCOPED_TRACE(input.join(' ').toStdString());
        const HostOptions o = parseCommandLine(input);
        EXPECT_EQ(o.job, Job::Boleto);
        const BoletoArgs& b = o.boleto;
        const BoletoArgs& e = c.expected;
        EXPECT_EQ(QStringList({b.banco, b.vencimento, b.valor, b.nossoNumero, b.agencia, b.conta, b.carteira,
                               b.convenio}),
                  QStringList({e.banco, e.vencimento, e.valor, e.nossoNumero, e.agencia, e.conta, e.carteira,
                               e.convenio}));
    }
}

// The password would be visible to every user in the process list.
TEST(CommandLine, RefusesAPasswordInEveryForm)
{
    const std::initializer_list<const char*> cases[] = {
        {"--password", "demo"},
        {"--password=demo"},
        {"sql", "select 1 from dual", "--password", "demo"},
        {"--senha", "demo"},
        {"-p", "demo"},
    };
    for (const auto& c : cases) {
        const QStringList input = args(c);
        SCOPED_TRACE(input.join(' ').toStdString());
        try {
            (void)parseCommandLine(input);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_TRUE(e.Message().contains("ZELVA_PASSWORD")) << e.what();
            EXPECT_FALSE(e.Message().contains("demo")) << e.what();
        }
    }
}

TEST(CommandLine, RefusesWhatItCannotRun)
{
    struct Case {
        std::initializer_list<const char*> input;
        const char* messagePart;
    } cases[] = {
        {{"sql"}, "sql"},
        {{"sql", "  "}, "vazio"},
        {{"sql", "select 1 from dual", "extra"}, "sql"},
        {{"abrir"}, "abrir"},
        {{"retirar"}, "comando desconhecido: retirar"},
        {{"remessa"}, "remessa: dê o banco"},
        {{"remessa", "cnab240"}, "falta --lote"},
        {{"remessa", "cnab240", "itau", "--lote", "3"}, "remessa: dê o banco"},
        {{"remessa", "cnab240", "--lote", "0"}, "--lote"},
        {{"remessa", "cnab240", "--lote", "3", "--dir="}, "vazio"},
        {{"sql", "select 1 from dual", "--lote", "3"}, "valem só para o comando remessa"},
        {{"--empresa", "0"}, "--empresa"},
        {{"--empresa", "1x"}, "\"1x\""},
        {{"--empresa", "-3"}, "--empresa"},
        {{"--language", ""}, "--language"},
        {{"--db"}, "--db: falta o valor"},
        {{"--db="}, "vazio"},
        {{"--modal"}, "--modal"},
        {{"janela", "--modal"}, "--modal"},
        {{"--verbose"}, "opção desconhecida: --verbose"},
        {{"janela", "outra"}, "argumento a mais: outra"},
        {{"boleto", "001", "22/02/2025", "1,00"}, "boleto: dê banco"},
        {{"boleto", "001", "22/02/2025", "1,00", "0", "1"}, "boleto: dê banco"},
        {{"boleto", "001\n", "22/02/2025", "1,00", "0"}, "quebra de linha"},
        {{"boleto", "001", "22/02/2025", "1,00", "0", "--conta", "1\n2"}, "quebra de linha"},
        {{"sql", "select 1 from dual", "--agencia", "1"}, "valem só para o comando boleto"},
        {{"boleto", "001", "22/02/2025", "1,00", "0", "--carteira"}, "--carteira: falta o valor"},
    };
    for (const Case& c : cases) {
        const QStringList input = args(c.input);
        SCOPED_TRACE(input.join(' ').toStdString());
        try {
            (void)parseCommandLine(input);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.messagePart))) << e.what();
        }
    }
}

}  // namespace
}  // namespace zelva::host
