// The host's commands: one row each, with its usage, its own options, how
// its arguments are read and the job it runs. The host is a static library
// of the program and the tests, whose self-registering objects the linker
// would drop: the table is written out here instead.

#include "host/CommandLine.h"

#include "host/AbrirJob.h"
#include "host/BoletoJob.h"
#include "host/DuplicataPadraoJob.h"
#include "host/EdocJob.h"
#include "host/GerarBoletosJob.h"
#include "host/HelpJob.h"
#include "host/JanelaJob.h"
#include "host/MainJob.h"
#include "host/MatricialJob.h"
#include "host/RemessaJob.h"
#include "host/RetornoJob.h"
#include "host/Screenshot.h"
#include "host/SqlJob.h"
#include "host/TelasJob.h"
#include "platform/core/ExportRegistry.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {
namespace {

// Wraps a command's typed parse function so that rows with different argument types fit one table:
// the result is put in a std::any, the type the row's run callable takes. Arguments is deduced
// from the function's return type, so parser(parseEdoc) gives a callable whose any holds an
// EdocPedido. Rows whose command has no arguments of its own leave parse empty instead.
template <class Arguments>
auto parser(Arguments (*parse)(CommandArguments&))
{
    // The function pointer is captured by value, because the parameter is gone by the time a
    // command line is read. std::any needs a copyable type, so an arguments struct with a
    // std::unique_ptr member would not compile here. A UsageError thrown while parsing passes
    // through to the caller.
    return [parse](CommandArguments& arguments) { return std::any(parse(arguments)); };
}

// The other half of parser: unpacks the any and calls the typed run function. The two halves of a
// row must name the same type, as parseEdoc returning EdocPedido and runEdoc taking const
// EdocPedido& do. The compiler can't check this, since the any hides the type: a row pairing
// parseSql with runEdoc would build and then throw std::bad_any_cast when the command runs.
template <class Arguments>
auto runner(int (*run)(const Arguments&, const CommonOptions&, QTextStream&))
{
    // Casting to a const reference reads the arguments in place, without a copy, so the caller's
    // any has to live until run returns. The cast wants the exact stored type: an int, for
    // example, is not converted to a long.
    return [run](const std::any& arguments, const CommonOptions& common, QTextStream& out) {
        return run(std::any_cast<const Arguments&>(arguments), common, out);
    };
}

// A command of no arguments of its own.
auto runner(int (*run)(const CommonOptions&, QTextStream&))
{
    // The any is ignored, so it may be empty, as it is when a row has no parse. Overload
    // resolution picks this version by the number of parameters: runHelp takes two and lands here,
    // while runSql takes three and goes to the template.
    return [run](const std::any&, const CommonOptions& common, QTextStream& out) { return run(common, out); };
}

// Names a set of accepted words under a label and gives the way to fetch them, not the words
// themselves. A row may carry several: matricial lists its boletos and its duplicatas apart, from
// two export kinds.
ChoiceList exports(const QString& label, ExportKind kind)
{
    // The registry is read when the list is asked for, not when the table is built. The table is
    // built once, perhaps before the library is loaded, so keys fetched here and stored would stay
    // as they were at that moment. kind is captured by value because the parameter does not
    // outlive this call.
    return {label, [kind] { return ExportRegistry::instance().keys(kind); }};
}

// The screens' counterpart of exports, reading the screen registry. abrir and screenshot carry
// both lists, as their first argument may be a form's export or a screen's class name.
ChoiceList screens()
{
    // Deferred for the same reason as in exports: the names are those registered at the time of
    // the call.
    return {QStringLiteral("telas"), [] { return ScreenRegistry::instance().names(); }};
}

}  // namespace

// To add a command, add a row here. The flag beside an option tells whether a value follows it:
// --registro CHAVE has true, --modal has false. A row may have several names, as help and ajuda
// share one, and the row with the empty name stands for a command line that gives no command.
// Synopsis and options are separate texts, so a new option has to be written in both.
const std::vector<Command>& commands()
{
    // A function-local static is built on the first call, once even if threads race for it, and
    // after that the same table is returned. This also avoids relying on the order in which
    // globals of different source files are initialised. The designated initialisers must follow
    // the order in which Command declares its members, or the row does not compile.
    static const std::vector<Command> table{
        {.names = {QString()},
         .synopsis = QStringLiteral("(nenhum)"),
         .description = {QStringLiteral("entrega a sessão à biblioteca e mostra o que ela adotou")},
         .options = {},
         .choices = {},
         .needsDisplay = false,
         .parse = {},
         .run = runner(runMain)},
        {.names = {QStringLiteral("sql")},
         .synopsis = QStringLiteral("sql \"COMANDO\""),
         .description = {QStringLiteral("executa um comando SQL na sessão e mostra o resultado")},
         .options = {},
         .choices = {},
         .needsDisplay = false,
         .parse = parser(parseSql),
         .run = runner(runSql)},
        {.names = {QStringLiteral("abrir")},
         .synopsis = QStringLiteral("abrir <exportação ou tela> [--modal] [--registro CHAVE]"),
         .description = {QStringLiteral("abre um formulário da biblioteca (ex_...) ou, pelo nome da classe"),
                         QStringLiteral("(TF_...), uma tela sobre os dados de demonstração; --registro"),
                         QStringLiteral("escolhe o registro nas telas que o oferecem (telas mostra a chave)")},
         .options = {{QStringLiteral("--modal"), false}, {QStringLiteral("--registro"), true}},
         .choices = {exports(QStringLiteral("exportações"), ExportKind::Form), screens()},
         .needsDisplay = false,
         .parse = parser(parseAbrir),
         .run = runner(runAbrir)},
        {.names = {QStringLiteral("janela")},
         .synopsis = QStringLiteral("janela"),
         .description = {QStringLiteral("janela principal com os menus da biblioteca")},
         .options = {},
         .choices = {},
         .needsDisplay = true,
         .parse = {},
         .run = runner(runJanela)},
        {.names = {QStringLiteral("screenshot")},
         .synopsis = QStringLiteral("screenshot <exportação ou tela> <arquivo.png> [--registro CHAVE]"),
         .description = {QStringLiteral("abre o formulário ou a tela como abrir, mas sem exibi-lo, e grava"),
                         QStringLiteral("a sua imagem")},
         .options = {{QStringLiteral("--registro"), true}},
         .choices = {exports(QStringLiteral("exportações"), ExportKind::Form), screens()},
         .needsDisplay = false,
         .parse = parser(parseScreenshot),
         .run = runner(runScreenshot)},
        {.names = {QStringLiteral("telas")},
         .synopsis = QStringLiteral("telas"),
         .description = {QStringLiteral("lista as telas que abrir e screenshot abrem, com o título de cada"),
                         QStringLiteral("uma e o menu ou a exportação que a abre")},
         .options = {},
         .choices = {},
         .needsDisplay = false,
         .parse = {},
         .run = runner(runTelas)},
        {.names = {QStringLiteral("boleto")},
         .synopsis = QStringLiteral("boleto <banco> <vencimento dd/mm/aaaa> <valor 1234,56> <nosso número>\n"
                                    "       [--agencia A] [--conta C] [--carteira K] [--convenio X]\n"
                                    "       [--pdf ARQUIVO [--layout padrao|104|021|sem-registro] [--comprovante]\n"
                                    "       [--ficha-registro]]"),
         .description = {QStringLiteral("mostra banco, nosso número com dígito, código de barras e"),
                         QStringLiteral("linha digitável, para conferir com um boleto do banco; --pdf"),
                         QStringLiteral("grava o boleto impresso, da empresa de demonstração a um cliente")},
         .options = {{QStringLiteral("--agencia"), true},
                     {QStringLiteral("--conta"), true},
                     {QStringLiteral("--carteira"), true},
                     {QStringLiteral("--convenio"), true},
                     {QStringLiteral("--pdf"), true},
                     {QStringLiteral("--layout"), true},
                     {QStringLiteral("--comprovante"), false},
                     {QStringLiteral("--ficha-registro"), false}},
         .choices = {},
         .needsDisplay = false,
         .parse = parser(parseBoleto),
         .run = runner(runBoleto)},
        {.names = {QStringLiteral("remessa")},
         .synopsis = QStringLiteral("remessa <banco> --lote N [--dir PASTA]"),
         .description = {QStringLiteral("gera o arquivo de remessa do lote de pagamento N com o gerador"),
                         QStringLiteral("do banco; --dir troca a pasta só nesta execução")},
         .options = {{QStringLiteral("--lote"), true}, {QStringLiteral("--dir"), true}},
         .choices = {exports(QStringLiteral("bancos"), ExportKind::PaymentWriter)},
         .needsDisplay = false,
         .parse = parser(parseRemessa),
         .run = runner(runRemessa)},
        {.names = {QStringLiteral("retorno")},
         .synopsis = QStringLiteral("retorno <banco> ARQUIVO"),
         .description = {QStringLiteral("lê o arquivo de retorno do banco e mostra as linhas do resultado"),
                         QStringLiteral("com os textos das ocorrências")},
         .options = {},
         .choices = {exports(QStringLiteral("bancos"), ExportKind::ReturnReader)},
         .needsDisplay = false,
         .parse = parser(parseRetorno),
         .run = runner(runRetorno)},
        {.names = {QStringLiteral("matricial")},
         .synopsis = QStringLiteral("matricial <impressão> --titulos K,K [--primeiro N] ARQUIVO\n"
                                    "       matricial ex_impressao_duplicata_lunquavert --notas K,K ARQUIVO"),
         .description = {QStringLiteral("imprime boletos (a partir do formulário N) ou duplicatas dos títulos"),
                         QStringLiteral("de demonstração, ou as duplicatas das notas, na impressão matricial,"),
                         QStringLiteral("com as páginas no ARQUIVO, e mostra como ficaram os títulos")},
         .options = {{QStringLiteral("--titulos"), true},
                     {QStringLiteral("--primeiro"), true},
                     {QStringLiteral("--notas"), true}},
         .choices = {exports(QStringLiteral("boletos"), ExportKind::TitlesPrintout),
                     exports(QStringLiteral("duplicatas"), ExportKind::InvoicePrintout)},
         .needsDisplay = false,
         .parse = parser(parseMatricial),
         .run = runner(runMatricial)},
        {.names = {QStringLiteral("duplicata-padrao")},
         .synopsis = QStringLiteral("duplicata-padrao --notas K,K ARQUIVO"),
         .description = {QStringLiteral("grava no ARQUIVO (PDF) as duplicatas padrão das notas de saída: uma"),
                         QStringLiteral("página por título, com a 1ª e a 2ª via")},
         .options = {{QStringLiteral("--notas"), true}},
         .choices = {},
         .needsDisplay = false,
         .parse = parser(parseDuplicataPadrao),
         .run = runner(runDuplicataPadrao)},
        {.names = {QStringLiteral("gerar-boletos")},
         .synopsis = QStringLiteral("gerar-boletos --titulos K,K [--operacao I|N|V] [--regerar]"),
         .description = {QStringLiteral("gera os boletos dos títulos a receber (nosso número, PDF, registro,"),
                         QStringLiteral("aviso por e-mail), junta os PDFs em Merge.pdf e mostra o caminho")},
         .options = {{QStringLiteral("--titulos"), true},
                     {QStringLiteral("--operacao"), true},
                     {QStringLiteral("--regerar"), false}},
         .choices = {},
         .needsDisplay = false,
         .parse = parser(parseGerarBoletos),
         .run = runner(runGerarBoletos)},
        {.names = {QStringLiteral("edoc")},
         .synopsis =
             QStringLiteral("edoc tx2 nfe|nfse|nfce|cte|mdfe <id> <arquivo> | edoc pdv enviar <cupom> [--fita f.txt]"),
         .description = {QStringLiteral(
                             "documentos fiscais eletrônicos: tx2 grava no arquivo o TX2 da nota (nfe, nfse),"),
                         QStringLiteral("do cupom (nfce) ou do CTe (cte) como o servidor de documentos o recebe"),
                         QStringLiteral("(Windows-1252, CR LF);"),
                         QStringLiteral("pdv faz o papel do ponto de venda: envia o cupom e grava a fita no arquivo")},
         .options = {{QStringLiteral("--fita"), true}},
         .choices = {},
         .needsDisplay = false,
         .parse = parser(parseEdoc),
         .run = runner(runEdoc)},
        {.names = {QStringLiteral("help"), QStringLiteral("ajuda")},
         .synopsis = QStringLiteral("help"),
         .description = {QStringLiteral("mostra este uso")},
         .options = {},
         .choices = {},
         .needsDisplay = false,
         .parse = {},
         .run = runner(runHelp)},
    };
    // The reference stays valid until the program ends its statics, and since the vector is const
    // its rows never move, so a caller may keep a pointer to a row.
    return table;
}

}  // namespace zelva::host
