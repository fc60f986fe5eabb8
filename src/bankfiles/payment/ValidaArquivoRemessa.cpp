/*
 * Compares the lines of a remittance file, still held in memory, with the bank's layout and with
 * the writer's counters. VerificaLinhasRemessa makes five passes in a fixed order: line lengths,
 * first records, last records, record counts and the total. It touches no form and hands its
 * faults to a callback; ValidaArquivoRemessa feeds it from the two forms and the shared
 * RemittanceState, and turns the faults into message boxes and ErroRemessa. A wrong first record
 * ends the check, other faults let the later passes run, and a numeric column that cannot be read
 * leaves by exception.
 */
#include "bankfiles/payment/ValidaArquivoRemessa.h"

#include <algorithm>

#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/pagfor/PagforLeiaute.h"
#include "frame/layout/RecordLine.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// Layout names are compared exactly, case and inner space included, so "CNAB240" without the space
// matches none of the rules below.
const QString kCnab240 = QStringLiteral("CNAB 240");
const QString kCnab500 = QStringLiteral("CNAB 500");

// Which record checks a file gets after the length pass.
enum class Familia { Cnab240, Pagfor500, Posicoes320, Citibank, Outros };

// Chosen apart from the length rule, so the two can differ: banks 33 and 756 are measured at 240
// yet fall under Outros, which leaves them the length pass and the total. Bank 237 needs the
// layout name as well; with any name but these two it is also Outros. A new bank has to be entered
// in both functions.
Familia familiaDe(int banco, const QString& leiaute)
{
    if (banco == 1 || banco == 341 || banco == 356 || banco == 399 || (banco == 237 && leiaute == kCnab240))
        return Familia::Cnab240;
    if (banco == 237 && leiaute == kCnab500)
        return Familia::Pagfor500;
    if (banco == 409)
        return Familia::Posicoes320;
    if (banco == 745)
        return Familia::Citibank;
    return Familia::Outros;
}

struct RegraTamanho {
    int tamanho = 0;
    bool citibank = false;  // only "PAY" (600) and "TRL" (100) lines are measured
};

// The first row that applies wins, so a Bradesco batch whose layout says
// "CNAB 400" is measured against 400 and a Citibank one saying "CNAB 240"
// against 240.
RegraTamanho regraTamanho(int banco, const QString& leiaute)
{
    if (banco == 1)
        return {240};
    if (banco == 237 && leiaute == kCnab500)
        return {500};
    if (banco == 237 && leiaute == kCnab240)
        return {240};
    if (banco == 341 || banco == 356 || banco == 399)
        return {240};
    if (banco == 409)
        return {320};
    // From here on the bank's own rule has come first; the layout name decides for banks not
    // listed above, and for 745 when it says "CNAB 240".
    if (banco == 33 || banco == 756)
        return {240};
    if (leiaute == kCnab240)
        return {240};
    if (banco == 745)
        return {600, true};
    if (leiaute == QStringLiteral("CNAB 320"))
        return {320};
    if (leiaute == QStringLiteral("CNAB 400"))
        return {400};
    if (leiaute == kCnab500)
        return {500};
    if (leiaute == QStringLiteral("CNAB 600"))
        return {600};
    // No line with text in it has length 0, so an unknown pair fails at its first such line.
    return {0};
}

using layout::Field;
using layout::Kind;
using layout::RecordKind;
using layout::RecordLine;

// The columns the check reads of the layouts whose writers have no table
// here yet: the 320-position file and Citibank's trailer.
const RecordKind& registro320()
{
    // Positions count from 1 and include both ends: 1 + 313 + 6 columns make the 320 of the length
    // rule. The field names are the keys that inteiro is called with, so a name changed here must
    // change in the calls too.
    static const RecordKind k("Registro de 320 posições", {
        {"Tipo de registro", 1, 1, Kind::Num},
        {"Conteúdo", 2, 314, Kind::Alfa},
        {"Número sequencial", 315, 320, Kind::Num},
    });
    return k;
}

const RecordKind& trailerCitibank()
{
    // 3 + 15 + 82 columns make the 100 that the length pass asks of a "TRL" line.
    static const RecordKind k("Trailer Citibank", {
        {"Identificação do registro", 1, 3, Kind::Alfa},
        {"Quantidade de pagamentos", 4, 18, Kind::Num},
        {"Conteúdo", 19, 100, Kind::Alfa},
    });
    return k;
}

// A tested column read as a whole number the way the system's conversion
// reads it: blanks in front and a sign are allowed; anything else raises,
// naming the line and the field.
qint64 inteiro(const QString& linha, qsizetype numeroLinha, const RecordKind& kind, std::string_view campo)
{
    const RecordLine l(kind, linha, int(numeroLinha));
    const QString text = l.raw(campo);
    qsizetype i = 0;
    // Blanks are skipped in front only. "  12" gives 12, while "12 " stops at the last blank and
    // is refused below.
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negativo = text[i] == u'-';
        ++i;
    }
    // Remembers where the digits should begin, so that a blank field or a lone sign is told apart
    // from a real zero.
    const qsizetype inicio = i;
    qint64 valor = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The size test comes before the multiplication: a value of at most 2^58 times ten, plus
        // nine, still fits in 64 bits. A longer number stops the loop early and is refused like a
        // stray letter, instead of wrapping round to a wrong value.
        if (c < u'0' || c > u'9' || valor > (qint64(1) << 58))
            break;
        valor = valor * 10 + (c - u'0');
    }
    // Either no digit was read or something was left over. The call has to raise, since otherwise
    // the part read so far would be returned as the value.
    if (i == inicio || i != text.size())
        l.fail(campo, QStringLiteral("\"") + text + QStringLiteral("\" não é um valor inteiro válido"));
    return negativo ? -valor : valor;
}

QString numero(qint64 value) { return QString::number(value); }

}  // namespace

int TamanhoLinhaRemessa(int codigoBanco, const QString& leiaute)
{
    return regraTamanho(codigoBanco, leiaute).tamanho;
}

int VerificaLinhasRemessa(const TextLines& linhas, int codigoBanco, const QString& leiaute,
                          const ContadoresRemessa& contadores, const std::function<void(const QString&)>& mostra)
{
    int erro = 0;
    // The message goes out before the result is set. If mostra throws, no result reaches the
    // caller, which is why ValidaArquivoRemessa marks the state inside its callback.
    auto falha = [&](const QString& mensagem) {
        mostra(mensagem);
        erro = 1;
    };

    // 1. Lengths: the first wrong line only.
    const RegraTamanho regra = regraTamanho(codigoBanco, leiaute);
    // An empty list passes this step without a message; a missing first or last record is left to
    // the steps below.
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QStringView linha = linhas[i];
        bool errada = false;
        // A Citibank line that starts with neither mark is not measured at all.
        if (regra.citibank) {
            if (linha.startsWith(u"PAY"))
                errada = linha.size() != 600;
            else if (linha.startsWith(u"TRL"))
                errada = linha.size() != 100;
        } else {
            errada = linha.size() != regra.tamanho;
        }
        if (errada) {
            // Line numbers in messages count from 1, the index from 0. Character 13 breaks the
            // line in the message box.
            falha(QStringLiteral("Arquivo com erro na linha ") + numero(i + 1) + QStringLiteral(" (Tamanho inválido).")
                  + QChar(13) + QStringLiteral("Tente gerá-lo novamente!"));
            // One message is enough when the rule does not fit the file, as then nearly each line
            // would be reported.
            break;
        }
    }

    // Reading past the end gives an empty line, as the system's text files did.
    auto linha = [&linhas](qsizetype numeroLinha) {
        // Takes line numbers from 1 up; 0 would index before the start of the list. The callers
        // pass 1, 2 or n, which is at least 1.
        return numeroLinha <= linhas.size() ? linhas[numeroLinha - 1].toString() : QString();
    };

    // 2. First records: a fault here ends the check.
    const Familia familia = familiaDe(codigoBanco, leiaute);
    // How many lines this step has read, used below as the lowest number the last record can have.
    qsizetype lidas = 1;
    const QString primeira = linha(1);
    switch (familia) {
    case Familia::Cnab240:
        // The columns are compared as numbers, so "001" equals bank code 1. The record type is
        // read only once the bank code agrees, so letters in that column raise only then.
        if (inteiro(primeira, 1, cnab240::leiaute::headerArquivo(), "Banco") != codigoBanco
            || inteiro(primeira, 1, cnab240::leiaute::headerArquivo(), "Tipo de registro") != 0) {
            falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
            return erro;
        }
        {
            const QString segunda = linha(2);
            lidas = 2;
            // The second line must open the first lote: same bank code, record type 1.
            if (inteiro(segunda, 2, cnab240::leiaute::headerLote(), "Banco") != codigoBanco
                || inteiro(segunda, 2, cnab240::leiaute::headerLote(), "Tipo de registro") != 1) {
                falha(QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!"));
                return erro;
            }
        }
        break;
    case Familia::Pagfor500:
        // The header must be type 0 and carry sequence number 1. The trailer test in step 3 relies
        // on this start when it expects the last number to equal the line count.
        if (inteiro(primeira, 1, pagfor::leiaute::header(), "Tipo de registro") != 0
            || inteiro(primeira, 1, pagfor::leiaute::header(), "Número sequencial") != 1) {
            falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
            return erro;
        }
        break;
    case Familia::Posicoes320:
        if (inteiro(primeira, 1, registro320(), "Tipo de registro") != 0
            || inteiro(primeira, 1, registro320(), "Número sequencial") != 1) {
            falha(QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"));
            return erro;
        }
        break;
    // Neither family has a first record to test: a Citibank file starts straight with its
    // payments.
    case Familia::Citibank:
    case Familia::Outros:
        break;
    }

    // 3. Last records.
    const qsizetype n = std::max(lidas, linhas.size());
    const QString ultima = linha(n);
    const QString semTrailer =
        QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
    const QString trailerNaLinha =
        QStringLiteral("Problemas com o registro Trailler(linha ") + numero(n) + QStringLiteral(")! Tente gerá-lo novamente!");
    const QString faltandoLinhas = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
    switch (familia) {
    case Familia::Cnab240:
        // Type 9 marks the file trailer. Banks 1 and 399 get the wording without a line number,
        // the other banks of this family the one that names line n.
        if (inteiro(ultima, n, cnab240::leiaute::trailerArquivo(), "Tipo de registro") != 9)
            falha(codigoBanco == 1 || codigoBanco == 399 ? semTrailer : trailerNaLinha);
        break;
    case Familia::Pagfor500:
        if (inteiro(ultima, n, pagfor::leiaute::trailer(), "Tipo de registro") != 9)
            falha(semTrailer);
        else if (inteiro(ultima, n, pagfor::leiaute::trailer(), "Número sequencial") != n)
            falha(faltandoLinhas);
        break;
    case Familia::Posicoes320:
        if (inteiro(ultima, n, registro320(), "Tipo de registro") != 9)
            falha(trailerNaLinha);
        else if (inteiro(ultima, n, registro320(), "Número sequencial") != n)
            falha(faltandoLinhas);
        break;
    case Familia::Citibank:
        if (!ultima.startsWith(QStringLiteral("TRL")))
            falha(trailerNaLinha);
        else if (inteiro(ultima, n, trailerCitibank(), "Quantidade de pagamentos") != n - 1)
            falha(faltandoLinhas);
        break;
    case Familia::Outros:
        break;
    }

    // 4. Records against the writer's counters.
    const int D = contadores.QuantidadeRegistrosDetalhe;
    const int R = contadores.QuantidadeRegistros;
    const int C = contadores.QuantidadeRegistrosControle;
    const QString quantidadeTitulos = QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,")
                                      + QChar(13) + QStringLiteral("não confere com a quantidade gerada!");
    switch (familia) {
    case Familia::Cnab240:
        // All records less the control records must leave the detail count: R = 10 and C = 4 call
        // for D = 6.
        if (R - C != D)
            falha(codigoBanco == 1 ? QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,")
                                         + QChar(13) + QStringLiteral("não confere com a quantidade gerada!")
                                   : quantidadeTitulos);
        break;
    case Familia::Pagfor500:
        // Here the lines themselves are counted, less header and trailer: 12 lines call for D =
        // 10. R and C play no part.
        if (n - 2 != D)
            falha(quantidadeTitulos);
        break;
    case Familia::Posicoes320:
        // In this family R does not include the control records, so they are added: R = 8 and C =
        // 2 call for D = 10.
        if (R + C != D)
            falha(quantidadeTitulos);
        break;
    case Familia::Citibank:
    case Familia::Outros:
        break;
    }

    // 5. Total, to the cent: two totals that differ only beyond it agree, as
    // the file carries none of that difference.
    if (contadores.ValorTotalArquivo.cents() != contadores.ValorTotalPagamento.cents())
        falha(QStringLiteral("O Valor Total a Pagar não confere com a soma ") + QChar(13)
              + QStringLiteral("dos valores de pagamento de cada título!"));
    return erro;
}

// Call it after the writer has finished and while Q_Pagamento still stands on the batch's row, as
// bank, layout and counters are read at that moment.
void ValidaArquivoRemessa(TF_Enviar_Pagamento_Banco_Senha& S, TF_Enviar_Pagamento_Banco& F)
{
    RemittanceState& estado = EstadoRemessa();
    const int banco = F.Q_Pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    const QString leiaute = F.Q_Pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    ContadoresRemessa contadores;
    contadores.ValorTotalArquivo = S.ValorTotalArquivo;
    contadores.ValorTotalPagamento = S.ValorTotalPagamento;
    contadores.QuantidadeRegistrosControle = S.QuantidadeRegistrosControle;
    contadores.QuantidadeRegistros = S.QuantidadeRegistros;
    // The detail count lives in the shared state, while the other counters and both totals are
    // kept on S.
    contadores.QuantidadeRegistrosDetalhe = estado.QuantidadeRegistrosDetalhe;
    const TextLines linhas = estado.ArquivoRemessa.Records();
    const int erro = VerificaLinhasRemessa(linhas, banco, leiaute, contadores, [&estado](const QString& mensagem) {
        // Set before the message, so that a failure showing it still keeps
        // the batch unmarked.
        estado.ErroRemessa = 1;
        MessageDlg(mensagem, mtInformation, {mbOK});
    });
    // Repeats what the callback has already done for each fault; a result of 0 leaves an earlier 1
    // in place.
    if (erro != 0)
        estado.ErroRemessa = 1;
}

}  // namespace zelva
