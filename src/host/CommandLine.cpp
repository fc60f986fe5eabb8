/*
 * Turns the host's command line into a command, its common options and its own parsed arguments,
 * and writes the help from the same tables. parseCommandLine reads from left to right, storing
 * common options at once but keeping a command's options by name, because the command may come
 * after them. Only then is the command looked up, foreign options refused and the command's parse
 * run on what is left. Refusals made here are raised as UsageError.
 */
#include "host/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace zelva::host {
namespace {

[[noreturn]] void refuse(const QString& why) { throw UsageError(why); }

bool isPasswordOption(const QString& name)
{
    return name == QLatin1String("--password") || name == QLatin1String("--senha") || name == QLatin1String("-p");
}

bool isHelpOption(const QString& name)
{
    return name == QLatin1String("--help") || name == QLatin1String("-h");
}

QString nonEmpty(const QString& value)
{
    if (value.isEmpty())
        refuse(QStringLiteral("uma opção foi dada com valor vazio"));
    return value;
}

// The options every command takes, as the help lists them.
struct CommonOption {
    const char* name;
    const char* placeholder;
    const char* help;
    void (*set)(CommonOptions& options, const QString& name, const QString& value);
};

constexpr CommonOption kCommonOptions[] = {
    {"--db", "ARQUIVO", "banco de dados (padrão: $ZELVA_DB ou data/zelva.db)",
     [](CommonOptions& o, const QString&, const QString& v) { o.database = nonEmpty(v); }},
    {"--scripts", "PASTA", "pasta com schema/ e demo/ para criar o banco",
     [](CommonOptions& o, const QString&, const QString& v) { o.scripts = nonEmpty(v); }},
    {"--lib", "ARQUIVO", "biblioteca a carregar (padrão: libzelvaext.so ao lado do programa)",
     [](CommonOptions& o, const QString&, const QString& v) { o.library = nonEmpty(v); }},
    {"--user", "USUÁRIO", "usuário do banco (padrão: $ZELVA_USER ou DEMO)",
     [](CommonOptions& o, const QString&, const QString& v) { o.user = nonEmpty(v); }},
    {"--empresa", "N", "empresa da sessão (padrão: 1)",
     [](CommonOptions& o, const QString& n, const QString& v) { o.empresa = positiveNumber(n, v); }},
    {"--language", "N", "idioma: 1 português, 2 espanhol, 3 inglês (padrão: 1)",
     [](CommonOptions& o, const QString& n, const QString& v) { o.language = positiveNumber(n, v); }},
};

// Asked for help, the host shows it whatever else the line holds.
const Command& helpCommand()
{
    // Dereferenced unchecked: the table of commands must keep a row named "help".
    return *findCommand(QStringLiteral("help"));
}

const CommonOption* commonOption(const QString& name)
{
    for (const CommonOption& option : kCommonOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// The command that declares an option, and how it declares it.
std::pair<const Command*, const OptionDeclaration*> ownerOf(const QString& name)
{
    // The first command that declares the name answers for all. Commands sharing an option must
    // therefore agree on takesValue, since options are read before the command is known.
    for (const Command& command : commands())
        for (const OptionDeclaration& declared : command.options)
            if (declared.name == name)
                return {&command, &declared};
    return {nullptr, nullptr};
}

// "a", "a e b", "a, b e c".
QString enumeration(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + items.last();
}

void refuseForeignOptions(const Command& command, const CommandArguments& own)
{
    for (const auto& [name, value] : own.options) {
        if (std::any_of(command.options.begin(), command.options.end(),
                        [&](const OptionDeclaration& declared) { return declared.name == name; }))
            continue;
        // Own options were found by ownerOf while parsing, so at least one owner exists and the
        // dereference below holds. Several owners are listed by name; a single owner has all its
        // options listed instead, as in "--a e --b valem só para o comando x".
        QStringList owners;
        for (const Command& other : commands())
            if (std::any_of(other.options.begin(), other.options.end(),
                            [&](const OptionDeclaration& declared) { return declared.name == name; }))
                owners.append(other.name());
        if (owners.size() > 1)
            refuse(name + QStringLiteral(" vale só para os comandos ") + enumeration(owners));
        const Command& owner = *ownerOf(name).first;
        QStringList names;
        for (const OptionDeclaration& declared : owner.options)
            names.append(declared.name);
        refuse(enumeration(names) + (names.size() == 1 ? QStringLiteral(" vale") : QStringLiteral(" valem"))
               + QStringLiteral(" só para o comando ") + owner.name());
    }
}

constexpr qsizetype kDescriptionColumn = 28;
constexpr qsizetype kLineWidth = 94;

// Words filled into lines starting at the description column.
QStringList wrapped(const QString& text)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. The sum may reach 94, so a line holds up to 94 - 28
        // = 66 characters. A longer word is not cut and gets a line of its own.
        if (!line.isEmpty() && kDescriptionColumn + line.size() + 1 + word.size() > kLineWidth) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

QString usageEntry(const QString& synopsis, const QStringList& description)
{
    const QString indent(kDescriptionColumn, u' ');
    // The size tested below counts two leading blanks and the line break: "--db ARQUIVO" gives 15,
    // within 28, so the break is dropped and the line padded to 28 before the help. A synopsis of
    // up to 25 characters fits this way, with at least one blank left between the two.
    QString out;
    for (const QString& line : synopsis.split(u'\n'))
        out += QStringLiteral("  ") + line + u'\n';
    if (description.isEmpty())
        return out;
    // A short usage line takes the description's first line beside it.
    if (!synopsis.contains(u'\n') && out.size() <= kDescriptionColumn)
        out = out.chopped(1).leftJustified(kDescriptionColumn) + description.first() + u'\n';
    else
        out += indent + description.first() + u'\n';
    for (const QString& line : description.mid(1))
        out += indent + line + u'\n';
    return out;
}

}  // namespace

std::optional<QString> CommandArguments::option(const QString& name) const
{
    // Searched from the back, so "--lote 1 --lote 2" gives "2". A flag that was given returns ""
    // and only an absent option returns nullopt, so callers must test presence, not the text.
    const auto given = std::find_if(options.rbegin(), options.rend(), [&](const auto& o) { return o.first == name; });
    if (given == options.rend())
        return std::nullopt;
    return given->second;
}

const Command* findCommand(const QString& name)
{
    // A line without a command arrives as an empty QString, which equals the "" in a command's
    // names.
    for (const Command& command : commands())
        if (command.names.contains(name))
            return &command;
    return nullptr;
}

int positiveNumber(const QString& option, const QString& text)
{
    const QByteArray digits = text.toLatin1();
    int value = 0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.constData(), end, value);
    // from_chars skips no blanks, takes no "+" and stops at the first character that does not fit:
    // "12a" leaves stop before end. Overflow sets ec, while "0" and "-3" are read as numbers and
    // fall to the last test.
    if (digits.isEmpty() || ec != std::errc{} || stop != end || value <= 0)
        refuse(option + QStringLiteral(": \"") + text + QStringLiteral("\" não é um número inteiro positivo"));
    return value;
}

ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine line;
    CommandArguments own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            own.positional.append(arg);
            continue;
        }
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? arg : arg.left(eq);
        // Tested on the name alone and before any lookup, so "--senha=x" is refused too, without
        // its value entering the message.
        if (isPasswordOption(name))
            refuse(QStringLiteral("a senha não é aceita na linha de comando (ficaria visível na lista de "
                                  "processos e no histórico do shell); defina ZELVA_PASSWORD ou digite-a "
                                  "quando for pedida"));
        if (isHelpOption(name)) {
            line.command = &helpCommand();
            return line;
        }
        // Called only for an option that takes a value, because taking the next argument moves i
        // past it. That argument is taken even when it begins with "-". After "=" the value may be
        // empty or hold more "=": "--db=a=b" gives "a=b".
        auto value = [&]() -> QString {
            if (eq >= 0)
                return arg.mid(eq + 1);
            if (i + 1 >= arguments.size())
                refuse(name + QStringLiteral(": falta o valor"));
            return arguments[++i];
        };
        if (const CommonOption* common = commonOption(name)) {
            common->set(line.common, name, value());
        } else if (const OptionDeclaration* declared = ownerOf(name).second) {
            if (!declared->takesValue && eq >= 0)
                refuse(name + QStringLiteral(" não recebe valor"));
            own.options.emplace_back(name, declared->takesValue ? value() : QString());
        } else {
            refuse(QStringLiteral("opção desconhecida: ") + name);
        }
    }

    // The first positional is the command wherever it stands: in "--lote 3 x" the 3 was consumed
    // as a value, so x is the name.
    const QString name = own.positional.isEmpty() ? QString() : own.positional.takeFirst();
    line.command = findCommand(name);
    if (!line.command)
        refuse(QStringLiteral("comando desconhecido: ") + name);
    if (line.command == &helpCommand())
        return line;
    // Done before parse, so that another command's option is reported as such and not hidden
    // behind a complaint about the arguments.
    refuseForeignOptions(*line.command, own);
    if (line.command->parse)
        line.arguments = line.command->parse(own);
    // parse takes off the positionals it uses. Whatever remains, or everything when the command
    // has no parse, is one too many.
    if (!own.positional.isEmpty())
        refuse(QStringLiteral("argumento a mais: ") + own.positional.first());
    return line;
}

QString usageText(bool withLists)
{
    QString out = QStringLiteral("Uso: zelva-host [opções] [comando]\n\nComandos:\n");
    for (const Command& command : commands()) {
        QStringList description = command.description;
        if (withLists)
            for (const ChoiceList& choice : command.choices)
                if (const QStringList names = choice.names(); !names.isEmpty())
                    description += wrapped(choice.label + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
        out += usageEntry(command.synopsis, description);
    }
    out += QStringLiteral("\nOpções:\n");
    for (const CommonOption& option : kCommonOptions)
        out += usageEntry(QString::fromUtf8(option.name) + u' ' + QString::fromUtf8(option.placeholder),
                          {QString::fromUtf8(option.help)});
    // Added by hand because the entries of kCommonOptions take a value and a setter, while this
    // option ends the parse at once.
    out += usageEntry(QStringLiteral("--help"), {QStringLiteral("mostra este uso")});
    out += QStringLiteral("\nA senha vem de $ZELVA_PASSWORD ou é pedida no terminal, nunca da linha de comando.\n");
    return out;
}

}  // namespace zelva::host
