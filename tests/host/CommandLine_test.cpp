/*
 * Checks how the host reads its command line, without running any job. Lists of words go through
 * parseCommandLine, and the tests look either at the command, its typed arguments and the common
 * options that come back, or at the message of the UsageError thrown. The help text is checked
 * against the same table of commands and against the export and screen registries. The tests that
 * walk commands() take in a new command by themselves, while the tables of cases need a row added
 * by hand.
 */
#include "host/CommandLine.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "host/AbrirJob.h"
#include "host/BoletoJob.h"
#include "host/SqlJob.h"
#include "platform/core/ExportRegistry.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {
namespace {

// Turns a row's words into the list the parser takes, one entry per word and without any shell
// splitting, so a word may hold blanks, a line break or nothing at all.
QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out.append(QString::fromUtf8(a));
    return out;
}

// Each row also states the defaults: company 1 and language 1 unless an option says otherwise.
// Options count the same before and after the command, and --help wins over the command it is
// given with.
TEST(CommandLine, ReadsEachJobAndItsOptions)
{
    struct Case {
        // An initializer_list does not own its words. They live as long as the table only because
        // each list is written in place inside it.
        std::initializer_list<const char*> input;
        // Empty for a line that names no command: the parser then still gives a command, one whose
        // name is empty.
        const char* command;
        // Compared only in the rows whose command is sql; exportName and modal only in those of
        // abrir. Elsewhere these columns are not looked at.
        const char* statement;
        const char* exportName;
        bool modal;
        int empresa;
        int language;
    } cases[] = {
        {{}, "", "", "", false, 1, 1},
        {{"--empresa", "2", "--language", "3"}, "", "", "", false, 2, 3},
        {{"--empresa=2"}, "", "", "", false, 2, 1},
        {{"sql", "select 1 from dual"}, "sql", "select 1 from dual", "", false, 1, 1},
        {{"--db", "x.db", "sql", "select 1 from dual"}, "sql", "select 1 from dual", "", false, 1, 1},
        {{"abrir", "ex_aprovacaotitulopagar"}, "abrir", "", "ex_aprovacaotitulopagar", false, 1, 1},
        {{"abrir", "ex_aprovacaotitulopagar", "--modal"}, "abrir", "", "ex_aprovacaotitulopagar", true, 1, 1},
        {{"--modal", "abrir", "ex_impressao_cheque_pevrona"}, "abrir", "", "ex_impressao_cheque_pevrona", true, 1, 1},
        {{"abrir", "TF_Erro"}, "abrir", "", "TF_Erro", false, 1, 1},
        {{"janela"}, "janela", "", "", false, 1, 1},
        {{"--help"}, "help", "", "", false, 1, 1},
        {{"sql", "--help"}, "help", "", "", false, 1, 1},
        {{"ajuda"}, "help", "", "", false, 1, 1},
    };
    for (const Case& c : cases) {
        const QStringList input = args(c.input);
        SCOPED_TRACE(input.join(' ').toStdString());
        const ParsedCommandLine line = parseCommandLine(input);
        // Fatal, because the next lines read through the pointer.
        ASSERT_NE(line.command, nullptr);
        EXPECT_EQ(line.command->name(), QString::fromUtf8(c.command));
        // The arguments are asked for by type, so the command must be known before argumentsAs is
        // called with the type that belongs to it.
        if (line.command->name() == QLatin1String("sql")) {
            EXPECT_EQ(line.argumentsAs<SqlArgs>().statement, QString::fromUtf8(c.statement));
        }
        if (line.command->name() == QLatin1String("abrir")) {
            EXPECT_EQ(line.argumentsAs<AbrirArgs>().name, QString::fromUtf8(c.exportName));
            EXPECT_EQ(line.argumentsAs<AbrirArgs>().modal, c.modal);
        }
        EXPECT_EQ(line.common.empresa, c.empresa);
        EXPECT_EQ(line.common.language, c.language);
    }
}

TEST(CommandLine, KeepsPathsAndUserAsGiven)
{
    // The options are copied out, since the parsed line itself is gone at the end of the
    // statement. Both spellings, with a blank and with an equals sign, are mixed here.
    const CommonOptions o = parseCommandLine(
        args({"--db", "/tmp/a.db", "--scripts=/tmp/db", "--lib", "lib/x.so", "--user", "consulta"})).common;
    // With value_or an option that was lost shows as a plain mismatch with the empty text.
    EXPECT_EQ(o.database.value_or(""), "/tmp/a.db");
    EXPECT_EQ(o.scripts.value_or(""), "/tmp/db");
    EXPECT_EQ(o.library.value_or(""), "lib/x.so");
    EXPECT_EQ(o.user.value_or(""), "consulta");

    // Options not given stay without a value, so the caller can tell them from options given and
    // apply its own default.
    const CommonOptions none = parseCommandLine({}).common;
    EXPECT_FALSE(none.database.has_value());
    EXPECT_FALSE(none.user.has_value());
}

// The parser hands the values on as text and judges neither dates nor amounts: 10 stays 10 and is
// not turned into 10,00. Their check belongs to the library.
TEST(CommandLine, ReadsTheBoletoValuesAsTyped)
{
    struct Case {
        std::initializer_list<const char*> input;
        // Filled by position: the four values every boleto needs, then agency, account, portfolio
        // and agreement.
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
        const ParsedCommandLine line = parseCommandLine(input);
        EXPECT_EQ(line.command->name(), QStringLiteral("boleto"));
        const BoletoArgs& b = line.argumentsAs<BoletoArgs>();
        const BoletoArgs& e = c.expected;
        // Both sides list the eight fields in the same order, so a value that landed in its
        // neighbour's field is caught.
        EXPECT_EQ(QStringList({b.banco, b.vencimento, b.valor, b.nossoNumero, b.agencia, b.conta, b.carteira,
                               b.convenio}),
                  QStringList({e.banco, e.vencimento, e.valor, e.nossoNumero, e.agencia, e.conta, e.carteira,
                               e.convenio}));
    }
}

// The password would be visible to every user in the process list.
TEST(CommandLine, RefusesAPasswordInEveryForm)
{
    // The long name with its value apart and joined, the same after a command, the Portuguese name
    // and the short one. A new spelling of the option needs a row here.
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
            // The message must point to the environment variable to use instead, and must not
            // repeat the value typed, which would put it on the terminal or in a log.
            EXPECT_TRUE(e.Message().contains("ZELVA_PASSWORD")) << e.what();
            EXPECT_FALSE(e.Message().contains("demo")) << e.what();
        }
    }
}

// A line that breaks a rule is refused with a UsageError while it is read, before any job starts.
// An exception of another type is not caught here and fails the test.
TEST(CommandLine, RefusesWhatItCannotRun)
{
    struct Case {
        std::initializer_list<const char*> input;
        // Just enough of the message to tell which rule refused the line, such as falta --lote
        // against the bank missing.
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
        {{"sql", "select 1 from dual", "--notas", "1"}, "--notas vale só para os comandos matricial e duplicata-padrao"},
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

// An option of one command, given to any other, is refused with the name
// of the command it belongs to (of each, when several declare it).
TEST(CommandLine, ACommandsOwnOptionsAreRefusedOnTheOthers)
{
    // Several commands may declare the same option, so ownership is asked of each command's own
    // table.
    const auto declares = [](const Command& command, const QString& name) {
        return std::any_of(command.options.begin(), command.options.end(),
                           [&](const OptionDeclaration& declared) { return declared.name == name; });
    };
    // Tries every option of every command on every command. The owner drops out by itself, because
    // it declares the option.
    for (const Command& owner : commands())
        for (const OptionDeclaration& option : owner.options)
            for (const Command& other : commands()) {
                // The help command is left out. Comparing addresses works because the loop goes by
                // reference over the table that findCommand points into.
                if (declares(other, option.name) || &other == findCommand(QStringLiteral("help")))
                    continue;
                QStringList input;
                // The command with the empty name is reached by giving no word; an empty word
                // would be an argument.
                if (!other.name().isEmpty())
                    input << other.name();
                // An option that takes a value gets one, --lote=1 for instance, so that the
                // refusal cannot be about a missing value.
                input << (option.takesValue ? option.name + QStringLiteral("=1") : option.name);
                SCOPED_TRACE(input.join(' ').toStdString());
                try {
                    (void)parseCommandLine(input);
                    ADD_FAILURE() << "accepted";
                } catch (const UsageError& e) {
                    // With a single owner its name must follow the phrase directly. With several,
                    // as in --notas vale só para os comandos matricial e duplicata-padrao, it need
                    // only appear somewhere in the message.
                    EXPECT_TRUE(e.Message().contains(QStringLiteral("só para o comando ") + owner.name())
                                || (e.Message().contains(QStringLiteral("só para os comandos "))
                                    && e.Message().contains(owner.name())))
                        << e.what();
                }
            }
}

TEST(CommandLine, HelpListsEveryCommandAndOption)
{
    const QString help = usageText(false);
    for (const Command& command : commands()) {
        // A synopsis may have several lines, and each must start a line of the help, indented by
        // two blanks.
        for (const QString& line : command.synopsis.split(u'\n'))
            EXPECT_TRUE(help.contains(QStringLiteral("\n  ") + line)) << line.toStdString() << "\n" << help.toStdString();
        for (const OptionDeclaration& option : command.options)
            EXPECT_TRUE(help.contains(option.name)) << option.name.toStdString();
    }
    // The common options belong to no command, so they are listed by hand. The blank after the
    // name keeps a longer option with the same beginning from passing for it.
    for (const char* option : {"--db", "--scripts", "--lib", "--user", "--empresa", "--language", "--help"})
        EXPECT_TRUE(help.contains(QStringLiteral("\n  ") + QString::fromLatin1(option) + u' ')) << option;
}

// The banks and screens come from the registries, only when the library
// was loaded for the help.
TEST(CommandLine, HelpNamesWhatIsRegistered)
{
    ExportEntry escritor;
    escritor.kind = ExportKind::PaymentWriter;
    escritor.name = QStringLiteral("ex_gera_pagamento_eletronico_teste_ajuda");
    escritor.key = QStringLiteral("teste_ajuda");
    // Both registrations are named objects, so they are alive while the two help texts below are
    // made.
    const ExportRegistration registro(escritor);
    const ScreenRegistration tela("TF_TesteAjuda", {.caption = "Ajuda"}, [] { return std::make_unique<QDialog>(); });

    const QString comListas = usageText(true);
    EXPECT_TRUE(comListas.contains(QStringLiteral("teste_ajuda"))) << comListas.toStdString();
    EXPECT_TRUE(comListas.contains(QStringLiteral("TF_TesteAjuda"))) << comListas.toStdString();
    // The entries are still registered at this point, so their absence comes from the argument
    // false and not from an empty registry.
    const QString semListas = usageText(false);
    EXPECT_FALSE(semListas.contains(QStringLiteral("teste_ajuda"))) << semListas.toStdString();
    EXPECT_FALSE(semListas.contains(QStringLiteral("TF_TesteAjuda"))) << semListas.toStdString();
}

}  // namespace
}  // namespace zelva::host
