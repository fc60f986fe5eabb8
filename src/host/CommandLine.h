#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/core/Errors.h"

namespace zelva::host {

// A command line the host cannot run: the text says what is wrong with it.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

enum class Job {
    Main,    // no command: hand the session over and show what the library adopted
    Sql,     // sql "STATEMENT"
    Abrir,   // abrir <export> [--modal]
    Janela,  // the main window
    Boleto,  // boleto <banco> <vencimento> <valor> <nosso número> [--agencia A] [--conta C] ...
    Screenshot,  // screenshot <export> <file.png>
    Remessa,     // remessa <bank> --lote N [--dir D]
    Retorno,     // retorno <bank> FILE
    Help
};

// The values of the boleto command, as typed; the library reads them.
struct BoletoArgs {
    QString banco;
    QString vencimento;  // dd/mm/aaaa
    QString valor;       // 1234,56
    QString nossoNumero;
    QString agencia;
    QString conta;
    QString carteira;
    QString convenio;
};

// What the command line asked for. Options left out stay empty here; the
// session decides their defaults (environment, then built-in).
struct HostOptions {
    Job job = Job::Main;
    QString statement;   // sql
    QString exportName;  // abrir, screenshot
    QString pngFile;     // screenshot
    bool modal = false;  // abrir
    BoletoArgs boleto;   // boleto
    QString remessaBanco;                    // remessa
    int remessaLote = 0;                     // remessa --lote
    std::optional<QString> remessaDiretorio; // remessa --dir
    QString retornoBanco;                    // retorno
    QString retornoArquivo;                  // retorno
    std::optional<QString> database;
    std::optional<QString> scripts;
    std::optional<QString> library;
    std::optional<QString> user;
    int empresa = 1;
    int language = 1;
};

// Reads the arguments after the program name. Options take their value as
// the next argument or after '='. A password is never taken from here: it
// would be visible to every user of the machine in the process list.
[[nodiscard]] HostOptions parseCommandLine(const QStringList& arguments);

[[nodiscard]] QString usageText();

}  // namespace zelva::host
