/*
 * Decides from plain values which boleto actions a title allows, and builds the texts and numbers
 * that go with them. Each refusal function returns nothing when the action may go on; otherwise
 * the result carries the message, the kind of box and whether to abort. The tests run in a fixed
 * order, which settles the message shown when several reasons apply. Database access stays with
 * the caller: the search for a free title number works through the functions it is handed.
 */
#include "receivables/boletos/BoletoTituloRegras.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame/text/TextRoutines.h"

namespace zelva {
namespace {

const QString kHistoricoComplementar = QStringLiteral(
    "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!");

RecusaBoleto informacao(const QString& texto) { return {RecusaBoleto::Informacao, texto, false}; }

}  // namespace

// Both conditions are needed: a title without a boleto passes even when its kind of charge uses
// PlugBoleto.
std::optional<RecusaBoleto> RecusaAtualizar(const SituacaoBoletoTitulo& s)
{
    if (s.possuiBoleto && s.especiePlugBoleto)
        return RecusaBoleto{RecusaBoleto::Aviso,
                            QStringLiteral("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que "
                                           "utiliza PlugBoleto! Utilize as opções substituir ou complementar"),
                            true};
    return std::nullopt;
}

std::optional<RecusaBoleto> RecusaSemBoleto(const SituacaoBoletoTitulo& s)
{
    if (!s.possuiBoleto)
        return informacao(
            QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"));
    return std::nullopt;
}

// Origin is tested first, then settlement history, then bank withdrawal and value. A title with
// history is sent to "Complementar" whatever its value.
std::optional<RecusaBoleto> RecusaSubstituir(const SituacaoBoletoTitulo& s)
{
    if (s.originadoPorBoleto)
        return RecusaBoleto{RecusaBoleto::Erro,
                            QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de "
                                           "um Boleto Substituto ou Complementar! "),
                            true};
    if (s.possuiHistoricoBaixa)
        return informacao(kHistoricoComplementar);
    if (s.possuiRetiradaBanco == 1 && s.valorAtualizado > Currency())
        return std::nullopt;
    // With the withdrawal instruction present (1), an updated value of 0.00 is reported as already
    // settled and -5.00 as negative. Without it (0) the code skips this block and names the
    // missing instruction.
    if (s.possuiRetiradaBanco != 0) {
        // A negative updated value is no charge to substitute either: the
        // user is told so rather than left without an answer.
        if (s.valorAtualizado == Currency())
            return informacao(QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"));
        return informacao(QStringLiteral("Operação não permitida porque o valor atualizado do título é negativo. "
                                         "Por favor verifique!"));
    }
    return informacao(QStringLiteral("Operação não permitida! O título não possui a instrução (")
                      + s.codigoInstrucaoCancelamento + QStringLiteral(") de retirada do banco. Por favor verifique!"));
}

// The history test is the reverse of the one in RecusaSubstituir, so no title is accepted by both
// functions. The last message covers a missing withdrawal instruction as well as a value of zero
// or less, which is why it mentions both.
std::optional<RecusaBoleto> RecusaComplementar(const SituacaoBoletoTitulo& s)
{
    if (s.originadoPorBoleto)
        return RecusaBoleto{RecusaBoleto::Erro,
                            QStringLiteral("Não é permitido gerar um Boleto Complementar de um Título que foi originado "
                                           "de um Boleto Substituto ou Complementar! "),
                            true};
    if (!s.possuiHistoricoBaixa)
        return informacao(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! "
                                         "Por favor utilize a opção Substituir!"));
    if (s.possuiRetiradaBanco == 1 && s.valorAtualizado > Currency())
        return std::nullopt;
    return informacao(QStringLiteral("Operação não permitida! O título não possui a instrução (")
                      + s.codigoInstrucaoCancelamento
                      + QStringLiteral(") de retirada do banco, ou já está baixado. Por favor verifique!"));
}

// The date is checked first, so when both inputs are lacking the user hears about the date. A date
// of 0 counts as not given. The flag envio changes the wording only; the minimum of ten characters
// is the same, so nine are refused and ten pass.
std::optional<QString> RecusaDataBaseJustificativa(TDateTime dataBase, const QString& justificativa, bool envio)
{
    if (!(dataBase > 0))
        return QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
    if (justificativa.size() < 10)
        return envio ? QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor "
                                      "verifique.")
                     : QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor "
                                      "verifique.");
    return std::nullopt;
}

// Dates are day numbers with the time as the fraction, so rounding down compares whole days. With
// today at 45000.6 and the due date at 45010, a base of 45009 is refused and 45010 passes. With
// the due date at 44990, 44999 is refused and 45000 passes. A title due today takes the first
// branch.
std::optional<QString> ValidaDataBase(TDateTime dataBase, TDateTime vencimentoOriginal, TDateTime hoje)
{
    const double base = std::floor(dataBase);
    const double vencimento = std::floor(vencimentoOriginal);
    if (vencimento >= std::floor(hoje)) {
        if (base < vencimento)
            return QStringLiteral("A Data Base não pode ser menor que a data de vencimento!");
    } else if (base < std::floor(hoje)) {
        return QStringLiteral("A Data Base não pode ser menor que a data corrente!");
    }
    return std::nullopt;
}

bool RemessaPlugBoleto(const QString& tipoRemessa)
{
    return tipoRemessa == QLatin1String("PM") || tipoRemessa == QLatin1String("PA") || tipoRemessa == QLatin1String("PB");
}

QString ConfirmacaoBoletos(int marcados)
{
    // The plural starts at two: 1 gives "do boleto do Título selecionado" and 3 gives "dos boletos
    // dos Títulos selecionados".
    const QString s = marcados >= 2 ? QStringLiteral("s") : QString();
    return QStringLiteral("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s
           + QStringLiteral(" Título") + s + QStringLiteral(" selecionado") + s + QStringLiteral("?");
}

// The fifteen names set the column order. LinhaCsv does not check its count, so callers must pass
// fifteen values in this order.
QString CabecalhoCsv()
{
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                          "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

// Quotes inside a value are doubled on a copy, since replace changes the string in place. The
// values A, B"C and D give "A","B""C", "D", with the space before the last one. An empty list
// gives an empty line.
QString LinhaCsv(const QStringList& valores)
{
    QStringList campos;
    campos.reserve(valores.size());
    for (const QString& v : valores)
        campos << QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    // The type of settlement is followed by ", " as the header has it.
    QString linha;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0)
            linha += i == campos.size() - 1 ? QStringLiteral(", ") : QStringLiteral(",");
        linha += campos[i];
    }
    return linha;
}

QString ValorCsv(Currency valor) { return valor.toString(); }

// Separators are located in a normalised copy, while prefix and suffix are cut from the original
// and so keep their own characters. The positions agree because swapping one single-character
// separator for another keeps the length.
NumeroTituloPartes SeparaNumeroTitulo(const QString& numero, const QString& separador)
{
    // The installment sits after the first separator and, when there is a
    // third one, ends before it; what follows is the suffix. "/" counts as
    // a separator too.
    QString formatado = numero;
    // Slashes become hyphens first and hyphens then become the company's separator, so with "." as
    // separator both "/" and "-" also split the number.
    formatado.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (!separador.isEmpty())
        formatado.replace(QLatin1Char('-'), separador);
    const QString sep = separador.isEmpty() ? QStringLiteral("-") : separador;
    // With "-", the number "NF-10-A-7" has separators at 2, 5 and 7: the prefix is "NF", the
    // stretch between the first and third is "10-A", which gives installment 10, and the suffix is
    // "7". "123-2" has no third separator and gives "123", 2 and no suffix.
    const qsizetype primeiro = formatado.indexOf(sep);
    qsizetype terceiro = -1;
    for (qsizetype i = 0, n = 0; (i = formatado.indexOf(sep, i)) >= 0; i += sep.size())
        if (++n == 3) {
            terceiro = i;
            break;
        }
    NumeroTituloPartes partes;
    const qsizetype inicio = primeiro;  // 0-based start of the installment is inicio + 1
    if (primeiro >= 0)
        partes.prefixo = numero.left(primeiro);
    // Without any separator the whole number is read as the installment: "1234" gives an empty
    // prefix and 1234.
    const qsizetype de = primeiro >= 0 ? primeiro + sep.size() : 0;
    const QString trecho = (terceiro > inicio ? formatado.mid(de, terceiro - de) : formatado.mid(de)).trimmed();
    if (terceiro > 0)
        partes.sufixo = numero.mid(terceiro + sep.size());
    const QString digitos = SomenteNumeros(trecho);
    // A stretch without digits counts as installment 1, so "ABC-X" gives "ABC" and 1. Digits too
    // long for a 64-bit integer convert to 0.
    partes.parcela = digitos.isEmpty() ? 1 : digitos.toLongLong();
    return partes;
}

// If the source splits into "500" and 2, installment 3 is tried first. If title 88 holds that
// number, its own parts are read and installment 4 follows, until localiza returns 0.
QString GeraNumeroTituloComplementar(double sequencial, const ProcuraNumeroComplementar& procura)
{
    // The suffix goes back behind a slash, whichever separator the number had: parts "NF", 10 and
    // "7" give the formatted "NF" and 11 followed by "/7".
    const auto numeroDe = [&procura](const NumeroTituloPartes& p) {
        QString numero = procura.formata(p.prefixo.trimmed(), p.parcela + 1);
        if (!p.sufixo.isEmpty())
            numero += QLatin1Char('/') + p.sufixo;
        return numero;
    };
    QString numero = numeroDe(procura.partes(sequencial));
    // Each taken number leads to the title that holds it, whose next
    // installment is tried; a title found twice would loop forever.
    std::vector<double> vistos{sequencial};
    // The list starts with the source's key, so a chain that leads back to the source also ends.
    // In that case the result is the number last tried.
    for (double existente; (existente = procura.localiza(numero)) > 0;) {
        if (std::find(vistos.begin(), vistos.end(), existente) != vistos.end())
            break;
        vistos.push_back(existente);
        numero = numeroDe(procura.partes(existente));
    }
    return numero;
}

const std::vector<TagNotificacao>& TagsNotificacaoBoleto()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. A column cannot be derived from its tag: <CLIENTE_RAZAO_SOCIAL> reads
    // RAZAO_SOCIAL_CLIENTE and <TITULO_NUMERO_NOTA> reads NOTA_SAIDA.
    static const std::vector<TagNotificacao> tags = {
        {QStringLiteral("<EMPRESA_CNPJ>"), QStringLiteral("EMPRESA_CNPJ")},
        {QStringLiteral("<EMPRESA_RAZAO_SOCIAL>"), QStringLiteral("EMPRESA_RAZAO_SOCIAL")},
        {QStringLiteral("<EMPRESA_ENDERECO>"), QStringLiteral("EMPRESA_ENDERECO")},
        {QStringLiteral("<EMPRESA_CEP>"), QStringLiteral("EMPRESA_CEP")},
        {QStringLiteral("<EMPRESA_UF>"), QStringLiteral("EMPRESA_UF")},
        {QStringLiteral("<EMPRESA_CIDADE>"), QStringLiteral("EMPRESA_CIDADE")},
        {QStringLiteral("<LISTA_ANEXO>"), QString()},
        {QStringLiteral("<CLIENTE_CNPJ>"), QStringLiteral("CLIENTE_CNPJ")},
        {QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("RAZAO_SOCIAL_CLIENTE")},
        {QStringLiteral("<CLIENTE_LISTA_ATRASADOS>"), QString()},
        {QStringLiteral("<CLIENTE_TOTAL_ATRASADOS>"), QString()},
        {QStringLiteral("<CLIENTE_LISTA_VENCER>"), QString()},
        {QStringLiteral("<CLIENTE_TOTAL_VENCER>"), QString()},
        {QStringLiteral("<CLIENTE_LISTA_ABERTOS>"), QString()},
        {QStringLiteral("<CLIENTE_TOTAL_ABERTOS>"), QString()},
        {QStringLiteral("<CLIENTE_LIMITE_CREDITO>"), QString()},
        {QStringLiteral("<CLIENTE_SALDO_LIMITE_CREDITO>"), QString()},
        {QStringLiteral("<DATA_REMESSA>"), QString()},
        {QStringLiteral("<CONTA_REMESSA>"), QString()},
        {QStringLiteral("<AGENCIA_REMESSA>"), QString()},
        {QStringLiteral("<CLIENTE_TITULOS_VENCIMENTO_DIA>"), QString()},
        {QStringLiteral("<RAZAO_SOCIAL_REPRESENTANTE>"), QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")},
        {QStringLiteral("<TITULO_NUMERO_NOTA>"), QStringLiteral("NOTA_SAIDA")},
        {QStringLiteral("<TITULO_DATA_VENCIMENTO>"), QString()},
    };
    return tags;
}

}  // namespace zelva
