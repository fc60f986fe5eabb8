#include "host/CommandLine.h"

#include <charconv>

namespace zelva::host {
namespace {

[[noreturn]] void refuse(const QString& why) { throw UsageError(why); }

int positiveNumber(const QString& option, const QString& text)
{
    const QByteArray digits = text.toLatin1();
    int value = 0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.constData(), end, value);
    if (digits.isEmpty() || ec != std::errc{} || stop != end || value <= 0)
        refuse(option + QStringLiteral(": \"") + text + QStringLiteral("\" não é um número inteiro positivo"));
    return value;
}

bool isPasswordOption(const QString& name)
{
    return name == QLatin1String("--password") || name == QLatin1String("--senha") || name == QLatin1String("-p");
}

}  // namespace

HostOptions parseCommandLine(const QStringList& arguments)
{
    HostOptions options;
    QStringList positional;
    bool modalGiven = false;
    bool boletoOptionGiven = false;
    bool remessaOptionGiven = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            positional.append(arg);
            continue;
        }
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? arg : arg.left(eq);
        if (isPasswordOption(name))
            refuse(QStringLiteral("a senha não é aceita na linha de comando (ficaria visível na lista de "
                                  "processos e no histórico do shell); defina ZELVA_PASSWORD ou digite-a "
                                  "quando for pedida"));
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            options.job = Job::Help;
            return options;
        }
        if (name == QLatin1String("--modal")) {
            if (eq >= 0)
                refuse(QStringLiteral("--modal não recebe valor"));
            modalGiven = true;
            continue;
        }
        auto value = [&]() -> QString {
            if (eq >= 0)
                return arg.mid(eq + 1);
            if (i + 1 >= arguments.size())
                refuse(name + QStringLiteral(": falta o valor"));
            return arguments[++i];
        };
        if (name == QLatin1String("--db"))
            options.database = value();
        else if (name == QLatin1String("--scripts"))
            options.scripts = value();
        else if (name == QLatin1String("--lib"))
            options.library = value();
        else if (name == QLatin1String("--user"))
            options.user = value();
        else if (name == QLatin1String("--empresa"))
            options.empresa = positiveNumber(name, value());
        else if (name == QLatin1String("--language"))
            options.language = positiveNumber(name, value());
        else if (name == QLatin1String("--lote")) {
            options.remessaLote = positiveNumber(name, value());
            remessaOptionGiven = true;
        } else if (name == QLatin1String("--dir")) {
            options.remessaDiretorio = value();
            remessaOptionGiven = true;
        } else if (QString* campo = name == QLatin1String("--agencia")    ? &options.boleto.agencia
                                : name == QLatin1String("--conta")      ? &options.boleto.conta
                                : name == QLatin1String("--carteira")   ? &options.boleto.carteira
                                : name == QLatin1String("--convenio")   ? &options.boleto.convenio
                                                                        : nullptr) {
            *campo = value();
            boletoOptionGiven = true;
        } else
            refuse(QStringLiteral("opção desconhecida: ") + name);
    }

    for (const auto* optional : {&options.database, &options.scripts, &options.library, &options.user})
        if (optional->has_value() && optional->value().isEmpty())
            refuse(QStringLiteral("uma opção foi dada com valor vazio"));

    const QString command = positional.isEmpty() ? QString() : positional.takeFirst();
    if (command.isEmpty()) {
        options.job = Job::Main;
    } else if (command == QLatin1String("sql")) {
        if (positional.size() != 1)
            refuse(QStringLiteral("sql: dê um único comando SQL entre aspas"));
        options.job = Job::Sql;
        options.statement = positional.takeFirst();
        if (options.statement.trimmed().isEmpty())
            refuse(QStringLiteral("sql: o comando SQL está vazio"));
    } else if (command == QLatin1String("abrir")) {
        if (positional.size() != 1)
            refuse(QStringLiteral("abrir: dê o nome de uma exportação, por exemplo ex_aprovacaotitulopagar"));
        options.job = Job::Abrir;
        options.exportName = positional.takeFirst();
    } else if (command == QLatin1String("screenshot")) {
        if (positional.size() != 2)
            refuse(QStringLiteral("screenshot: dê a exportação e o arquivo PNG, por exemplo "
                                  "screenshot ex_aprovacaotitulopagar tela.png"));
        options.job = Job::Screenshot;
        options.exportName = positional.takeFirst();
        options.pngFile = positional.takeFirst();
    } else if (command == QLatin1String("boleto")) {
        if (positional.size() != 4)
            refuse(QStringLiteral("boleto: dê banco, vencimento (dd/mm/aaaa), valor (1234,56) e nosso número, "
                                  "por exemplo: boleto 001 22/02/2025 1,00 0"));
        options.job = Job::Boleto;
        BoletoArgs& b = options.boleto;
        for (QString* campo : {&b.banco, &b.vencimento, &b.valor, &b.nossoNumero})
            *campo = positional.takeFirst();
        // The values go to the library one a line.
        for (const QString* campo : {&b.banco, &b.vencimento, &b.valor, &b.nossoNumero, &b.agencia, &b.conta,
                                     &b.carteira, &b.convenio})
            if (campo->contains(u'\n') || campo->contains(u'\r'))
                refuse(QStringLiteral("boleto: um valor não pode ter quebra de linha"));
    } else if (command == QLatin1String("remessa")) {
        if (positional.size() != 1)
            refuse(QStringLiteral("remessa: dê o banco e o lote, por exemplo: remessa cnab240 --lote 5"));
        options.job = Job::Remessa;
        options.remessaBanco = positional.takeFirst();
        if (options.remessaLote == 0)
            refuse(QStringLiteral("remessa: falta --lote N (o número do lote de pagamento)"));
        if (options.remessaDiretorio && options.remessaDiretorio->trimmed().isEmpty())
            refuse(QStringLiteral("remessa: --dir foi dado com valor vazio"));
    } else if (command == QLatin1String("retorno")) {
        if (positional.size() != 2)
            refuse(QStringLiteral("retorno: dê o banco e o arquivo de retorno, por exemplo: retorno itau RETORNO.RET"));
        options.job = Job::Retorno;
        options.retornoBanco = positional.takeFirst();
        options.retornoArquivo = positional.takeFirst();
    } else if (command == QLatin1String("janela")) {
        options.job = Job::Janela;
    } else if (command == QLatin1String("help") || command == QLatin1String("ajuda")) {
        options.job = Job::Help;
        return options;
    } else {
        refuse(QStringLiteral("comando desconhecido: ") + command);
    }
    if (!positional.isEmpty())
        refuse(QStringLiteral("argumento a mais: ") + positional.first());
    if (modalGiven && options.job != Job::Abrir)
        refuse(QStringLiteral("--modal vale só para o comando abrir"));
    if (boletoOptionGiven && options.job != Job::Boleto)
        refuse(QStringLiteral("--agencia, --conta, --carteira e --convenio valem só para o comando boleto"));
    if (remessaOptionGiven && options.job != Job::Remessa)
        refuse(QStringLiteral("--lote e --dir valem só para o comando remessa"));
    options.modal = modalGiven;
    return options;
}

QString usageText()
{
    return QStringLiteral(
        "Uso: zelva-host [opções] [comando]\n"
        "\n"
        "Comandos:\n"
        "  (nenhum)                  entrega a sessão à biblioteca e mostra o que ela adotou\n"
        "  sql \"COMANDO\"             executa um comando SQL na sessão e mostra o resultado\n"
        "  abrir <exportação> [--modal]\n"
        "                            abre um formulário da biblioteca (ex_aprovacaotitulopagar,\n"
        "                            ex_impressao_cheque_pevrona, ex_demonstracao_pesquisa)\n"
        "  janela                    janela principal com os menus da biblioteca\n"
        "  screenshot <exportação> <arquivo.png>\n"
        "                            abre o formulário da exportação fora da tela e grava sua imagem\n"
        "  boleto <banco> <vencimento dd/mm/aaaa> <valor 1234,56> <nosso número>\n"
        "         [--agencia A] [--conta C] [--carteira K] [--convenio X]\n"
        "                            mostra banco, nosso número com dígito, código de barras e\n"
        "                            linha digitável, para conferir com um boleto do banco\n"
        "  remessa <banco> --lote N [--dir PASTA]\n"
        "                            gera o arquivo de remessa do lote de pagamento N (bradesco,\n"
        "                            bradesco_v2, safra, bradescocnab240, cnab240, brasil, citibank,\n"
        "                            hsbc, itau, real, unibanco, santander); --dir troca a pasta\n"
        "                            só nesta execução\n"
        "  retorno <banco> ARQUIVO   lê o arquivo de retorno do banco (bradesco, bradescocnab240,\n"
        "                            cnab240, safra, brasil, hsbc, itau, real, unibanco, santander)\n"
        "                            e mostra as linhas do resultado com os textos das ocorrências\n"
        "\n"
        "Opções:\n"
        "  --db ARQUIVO              banco de dados (padrão: $ZELVA_DB ou data/zelva.db)\n"
        "  --scripts PASTA           pasta com schema/ e demo/ para criar o banco\n"
        "  --lib ARQUIVO             biblioteca a carregar (padrão: libzelvaext.so ao lado do programa)\n"
        "  --user USUÁRIO            usuário do banco (padrão: $ZELVA_USER ou DEMO)\n"
        "  --empresa N               empresa da sessão (padrão: 1)\n"
        "  --language N              idioma: 1 português, 2 espanhol, 3 inglês (padrão: 1)\n"
        "\n"
        "A senha vem de $ZELVA_PASSWORD ou é pedida no terminal, nunca da linha de comando.\n");
}

}  // namespace zelva::host
