#pragma once

#include <any>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "platform/core/Errors.h"

namespace zelva::host {

// A command line the host cannot run: the text says what is wrong with it.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

// The options every command takes. Those left out stay empty here; the
// session decides their defaults (environment, then built-in).
struct CommonOptions {
    std::optional<QString> database;
    std::optional<QString> scripts;
    std::optional<QString> library;
    std::optional<QString> user;
    int empresa = 1;
    int language = 1;
};

// An option of one command: --lote N takes a value, --modal none.
struct OptionDeclaration {
    QString name;
    bool takesValue = true;
};

// What the line gave a command besides the common options: its positional
// arguments after its name, and its own options in the order given (a flag
// holds "").
struct CommandArguments {
    QStringList positional;
    std::vector<std::pair<QString, QString>> options;

    // The last value given to the option.
    [[nodiscard]] std::optional<QString> option(const QString& name) const;
};

// A list the help shows under a command when the library beside the
// program loads, so that it names what the library has (banks, screens).
struct ChoiceList {
    QString label;
    std::function<QStringList()> names;
};

// One command of the host: a row of the table in Commands.cpp.
struct Command {
    QStringList names;        // as typed, the first one shown; "" is the line without a command
    QString synopsis;         // the usage line
    QStringList description;  // the help's lines beside or under it
    std::vector<OptionDeclaration> options;
    std::vector<ChoiceList> choices;
    bool needsDisplay = false;
    // Takes the command's own arguments off, refusing with UsageError what
    // it cannot run; empty for a command that takes none.
    std::function<std::any(CommandArguments&)> parse;
    std::function<int(const std::any& arguments, const CommonOptions& common, QTextStream& out)> run;

    [[nodiscard]] const QString& name() const { return names.first(); }
};

// The table of commands, in the order the help lists them.
[[nodiscard]] const std::vector<Command>& commands();
// The command of a name as typed; nullptr when there is none.
[[nodiscard]] const Command* findCommand(const QString& name);

// What the command line asked for.
struct ParsedCommandLine {
    const Command* command = nullptr;
    CommonOptions common;
    std::any arguments;  // what the command's parse gave

    template <class Arguments>
    [[nodiscard]] const Arguments& argumentsAs() const
    {
        return std::any_cast<const Arguments&>(arguments);
    }
};

// Reads the arguments after the program name. Options take their value as
// the next argument or after '=', and may come before or after the command.
// A password is never taken from here: it would be visible to every user of
// the machine in the process list.
[[nodiscard]] ParsedCommandLine parseCommandLine(const QStringList& arguments);

// An option's value as a number greater than zero.
[[nodiscard]] int positiveNumber(const QString& option, const QString& text);

// The help, from the table. With the lists, what each command takes that
// the loaded library has.
[[nodiscard]] QString usageText(bool withLists);

}  // namespace zelva::host
