// Any text through the text and check-digit routines and the document
// validators, with numbers from the input's first bytes: none fails but as
// it says it does (EConvertError), and what each promises of its result
// holds.

#include <cstring>

#include "FuzzSupport.h"
#include "frame/text/CheckDigits.h"
#include "frame/text/CodigoFebraban.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/validators/DocumentValidators.h"

namespace {

using namespace zelva;
using zelva::fuzz::finding;

// The condition is worked out before the call, so an exception from the routine under test never
// reaches this function. A false one ends the process, and the checks after it do not run.
void expect(bool holds, const char* rule, const QString& input)
{
    if (!holds)
        finding(QString::fromLatin1(rule), input);
}

// An empty text passes, so a routine that drops every character still satisfies the rule.
bool onlyOf(const QString& text, bool (*allowed)(QChar))
{
    for (const QChar c : text)
        if (!allowed(c))
            return false;
    return true;
}

// Swallows EConvertError alone; any other exception leaves the target and ends the run. An
// expect() inside the step still counts, because it aborts instead of throwing.
template <typename F>
void tolerating(F&& step)
{
    try {
        step();
    } catch (const EConvertError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelva::fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One byte for the width and eight for the day; exactly 9 bytes leave an empty text, which is
    // still tested.
    if (size < 9)
        return 0;
    // The first byte a width or count, the next eight a day number.
    const int width = int(data[0]) - 16;
    double day = 0;
    // Copied, not cast, since data + 1 need not be aligned for a double. Every bit pattern gets
    // through, NaN and infinities included.
    std::memcpy(&day, data + 1, sizeof day);
    const QString text = zelva::fuzz::textOf(data + 9, size - 9);

    expect(onlyOf(SomenteNumeros(text), [](QChar c) { return c >= u'0' && c <= u'9'; }), "SomenteNumeros kept a non-digit", text);
    expect(onlyOf(ApenasAlfanumericos(text),
                  [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }),
           "ApenasAlfanumericos kept another character", text);
    const QString trimmed = TiraEspacos(text);
    expect(!trimmed.startsWith(u' ') && !trimmed.endsWith(u' '), "TiraEspacos left a blank at an end", text);
    // The width runs from -16 (byte 0) to 239 (byte 255); a zero or negative one holds for any
    // result.
    expect(CompletaZerosEsquerda(text, width).size() >= width, "CompletaZerosEsquerda gave less than the width", text);
    expect(CompletaEspacosDireita(text, width).size() >= std::max<qsizetype>(width, text.size()),
           "CompletaEspacosDireita cut the text", text);
    // Eight characters at most keep the result within 239 * 8 = 1912. "ab" with width 3 must give
    // 6 characters, with width -1 none.
    expect(ReplicaTexto(text.left(8), width).size() == (width > 0 ? width * text.left(8).size() : 0),
           "ReplicaTexto gave another length", text);
    (void)ApagaTexto(text, width, int(data[1]) - 16);
    (void)RemoveAcentos(text);
    (void)PegaMesExtenso(width);
    (void)FormataNumero15(text);
    (void)ConverteTextoValor(text, 0);
    expect(SHA1ParaHexa(CalculaSHA1(text)).size() == 40, "SHA1ParaHexa gave no 40 digits", text);
    tolerating([&] { (void)Codifica64(text); });
    (void)DecodificaDataHora(day);
    (void)DateTimeToStr(day);
    (void)toQDate(day);

    tolerating([&] { (void)ValidaCodigoBarras(text); });
    tolerating([&] { (void)ValidaLinhaDigitavel(text); });
    // A valid code in any form stands for a valid 44-digit code, and a valid
    // bar code turns into a valid line.
    tolerating([&] {
        // Leaves only the lambda; the checks below still run.
        if (!ValidaCodigoFebraban(text))
            return;
        const QString codigo = CodigoBarraFebraban(text);
        expect(ValidaCodigoBarras(codigo) || ValidaCodigoArrecadacao(codigo), "a valid code stands for an invalid one", text);
        // The bar code test comes first and picks the converter, so a code that passed both would
        // be checked as a bar code.
        expect(ValidaCodigoBarras(codigo) ? ValidaLinhaDigitavel(ConverteCodigoBarraLinhaDigitavel(codigo))
                                          : ValidaLinhaArrecadacao(ConverteCodigoBarraLinhaArrecadacao(codigo)),
               "a valid code gave an invalid line", text);
    });
    (void)CalculaDigitoCodigoBarras(text);
    tolerating([&] { (void)CalculaDigitoModulo11(text); });
    tolerating([&] { (void)CalculaModulo11(text, width, data[1] & 1); });
    tolerating([&] { (void)CalculaRestoModulo11(text, width); });
    // The low bit of data[1], also the day's first byte, picks the modulus: odd 10, even 11. A
    // remainder by 11 can be 10, yet one digit is required. Outside tolerating(), even an
    // EConvertError ends the run.
    const int digit = CalculaDigitoModulo(text, data[1] & 1 ? 10 : 11);
    expect(digit >= 0 && digit <= 9, "CalculaDigitoModulo gave no digit", text);

    TCheckCGC cnpj;
    // The text goes in unfiltered and the verdict is dropped: here only an exception or a crash
    // counts.
    cnpj.CGC = text;
    (void)cnpj.Valid();
    TCheckCPF cpf;
    cpf.CPF = text;
    (void)cpf.Valid();
    return 0;
}
