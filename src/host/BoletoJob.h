#pragma once

#include <QString>
#include <QTextStream>

#include "host/CommandLine.h"

namespace zelva::host {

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
    QString pdf{};     // the PDF to write, empty for none
    QString layout{};  // padrao, 104, 021 or sem-registro; empty, the bank's
    QString partes{};  // "comprovante", "registro", comma-separated
};

// boleto <banco> <vencimento> <valor> <nosso número> [--agencia A] [--conta C]
// [--carteira K] [--convenio X] [--pdf ARQUIVO [--layout L] [--comprovante]
// [--ficha-registro]]
[[nodiscard]] BoletoArgs parseBoleto(CommandArguments& arguments);

// The library's text for one boleto (bank with its digit and name, nosso
// número with its digit, bar code, digitable line; one a line, ending in a
// line break), asked of the library at `libraryPath` through its
// ex_demonstracao_boleto export, which also writes its PDF when asked. No session is needed: the engine reads
// nothing from the database. The library's refusal raises Exception with
// the library's message.
[[nodiscard]] QString demonstracaoBoleto(const QString& libraryPath, const BoletoArgs& boleto);

[[nodiscard]] int runBoleto(const BoletoArgs& boleto, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
