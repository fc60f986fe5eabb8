#include "boletos/engine/zbCodigoBarra.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "frame/text/CheckDigits.h"
#include "frame/text/CodigoFebraban.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

void requireDigits(QStringView numero)
{
    for (const QChar c : numero)
        if (!isAsciiDigit(c))
            throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
}

// The letters the banks accept in place of accented capitals; every other
// character outside printable ASCII becomes a blank.
QChar plainCapital(QChar c)
{
    switch (c.unicode()) {
    case u'À': case u'Á': case u'Â': case u'Ã': case u'Ä': return u'A';
    case u'Ç': return u'C';
    case u'È': case u'É': case u'Ê': case u'Ë': return u'E';
    case u'Ì': case u'Í': case u'Î': case u'Ï': return u'I';
    case u'Ñ': return u'N';
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'Ö': return u'O';
    case u'Ù': case u'Ú': case u'Û': case u'Ü': return u'U';
    default: return u' ';
    }
}

const TDateTime kBaseFator = EncodeDate(1997, 10, 7);
const TDateTime kReinicioFator = EncodeDate(2025, 2, 22);
// From the restart on, the factor runs from 1000 to 9999 and starts again at
// 1000 the day after: every 9,000 days (2049-10-14, 2074-06-05, ...).
constexpr int kCicloFator = 9000;

}  // namespace

QString Formatar(const QString& texto, int tamanho, bool alinharEsquerda, QChar preenchimento)
{
    if (!isAsciiDigit(preenchimento) && !isAsciiLetter(preenchimento))
        preenchimento = u' ';
    preenchimento = preenchimento.toUpper();
    if (tamanho < 0)
        tamanho = 0;

    const QStringView aparado = trimControls(texto);
    const qsizetype first = aparado.isEmpty() ? 0 : aparado.data() - texto.constData();
    const qsizetype end = first + aparado.size();

    const bool ascii = std::all_of(texto.constData() + first, texto.constData() + end,
                                   [](QChar c) { return c.unicode() < 128; });
    if (ascii) {
        // Plain ASCII, the usual case, in one allocation and no case tables.
        const qsizetype n = end - first;
        const qsizetype kept = std::min<qsizetype>(n, tamanho);
        QString campo(tamanho, preenchimento);
        QChar* o = campo.data() + (alinharEsquerda ? 0 : tamanho - kept);
        const QChar* from = texto.constData() + (alinharEsquerda ? first : end - kept);
        for (qsizetype i = 0; i < kept; ++i) {
            const char16_t u = from[i].unicode();
            o[i] = u >= u'a' && u <= u'z' ? QChar(char16_t(u - 32)) : u < 32 || u == 127 || u == u'?' ? QChar(u' ') : QChar(u);
        }
        return campo;
    }

    QString value = texto.mid(first, end - first).toUpper();
    for (QChar& c : value) {
        const char16_t u = c.unicode();
        if (u < 32 || u > 126 || u == u'?')
            c = plainCapital(c);
    }
    const qsizetype fill = std::max<qsizetype>(0, tamanho - value.size());
    if (alinharEsquerda)
        return (value.left(tamanho) + QString(fill, preenchimento)).toUpper();
    return (QString(fill, preenchimento) + value.right(tamanho)).toUpper();
}

double StrToFloat(const QString& texto)
{
    const double valor = ConverteTextoValor(texto, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(valor))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return valor;
}

QString FormatarMascara(const QString& mascara, const QString& valor)
{
    // The mask proper ends at the first ";" that no "\" escapes; the field
    // after the second ";" is the blank character.
    QString mask;
    bool fromEnd = false;
    QChar blank = u' ';
    {
        qsizetype i = 0;
        if (i < mascara.size() && mascara[i] == u'!') {
            fromEnd = true;
            ++i;
        }
        for (; i < mascara.size(); ++i) {
            if (mascara[i] == u'\\' && i + 1 < mascara.size()) {
                mask += mascara[i];
                mask += mascara[++i];
                continue;
            }
            if (mascara[i] == u';')
                break;
            mask += mascara[i];
        }
        const QStringList fields = mascara.mid(i).split(u';');
        if (fields.size() >= 3 && !fields[2].isEmpty())
            blank = fields[2][0];
    }

    struct Slot { bool literal; QChar c; };
    std::vector<Slot> posicoes;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\\' && i + 1 < mask.size())
            posicoes.push_back({true, mask[++i]});
        else if (c == u'>' || c == u'<')
            continue;  // case switches take no position
        else if (QStringLiteral("#09LlAaCc").contains(c))
            posicoes.push_back({false, c});
        else
            posicoes.push_back({true, c});
    }

    QString out;
    if (fromEnd) {
        qsizetype v = valor.size();
        for (auto s = posicoes.rbegin(); s != posicoes.rend(); ++s) {
            if (s->literal)
                out.prepend(s->c);
            else
                out.prepend(v > 0 ? valor[--v] : blank);
        }
        return valor.left(v) + out;
    }
    qsizetype v = 0;
    for (const Slot& s : posicoes) {
        if (s.literal)
            out += s.c;
        else
            out += v < valor.size() ? valor[v++] : blank;
    }
    return out + valor.mid(v);
}

QString RemoverZerosEsquerda(const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = texto[i].unicode();
        if (u == u'-' || (u >= u'1' && u <= u'9'))
            return texto.mid(i);
    }
    return {};
}

QString TextoDigito(int digito)
{
    static const QString textos[11] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    return digito >= 0 && digito <= 10 ? textos[digito] : QString::number(digito);
}

// The frame's mod 10 is the rule of the boleto's fields too.
QString Modulo10(QStringView numero)
{
    requireDigits(numero);
    return TextoDigito(CalculaDigitoModulo(numero, 10));
}

// The frame's mod 11 is the same rule (weights from the right, remainder or
// 11 - remainder with "0" for 10 and 11), so there is one routine for both.
int RestoModulo11(QStringView numero, int base)
{
    requireDigits(numero);
    return CalculaRestoModulo11(numero, base);
}

QString Modulo11(QStringView numero, int base, bool resto)
{
    requireDigits(numero);
    return CalculaModulo11(numero, base, resto);
}

QString Modulo11Base9(QStringView numero) { return Modulo11(numero, 9, false); }

QString Modulo10Peso1973(QStringView numero)
{
    static constexpr char16_t pesos[] = u"019731973197319731973";
    constexpr qsizetype nPesos = std::size(pesos) - 1;
    requireDigits(numero);
    if (numero.size() > nPesos)
        throw Exception(QStringLiteral("Módulo 10 com pesos 1973: \"%1\" tem mais de %2 dígitos")
                            .arg(numero.toString())
                            .arg(nPesos));
    int sum = 0;
    for (qsizetype i = 0; i < numero.size(); ++i)
        sum += (numero[i].unicode() - u'0') * (pesos[i] - u'0');
    return TextoDigito(sum % 10);
}

QString Modulo11DigitoSafra(QStringView numero, int base, bool resto)
{
    const int r = RestoModulo11(numero, base);
    if (resto)
        return TextoDigito(r);
    return TextoDigito(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

namespace {

int fatorVencimento(TDateTime data)
{
    // A date of 0 is "not given": its factor would name no day the bank
    // knows, and a boleto carrying it could never be paid.
    if (data == 0)
        throw Exception(QStringLiteral("Data de vencimento não informada: não há fator de vencimento"));
    if (data < kBaseFator)
        throw Exception(QStringLiteral("Data de vencimento %1 anterior ao início do fator de vencimento (%2)")
                            .arg(DateToStr(data), DateToStr(kBaseFator)));
    if (data >= kReinicioFator)
        return int(std::int64_t(std::trunc(data - kReinicioFator)) % kCicloFator) + 1000;
    return int(std::trunc(data - kBaseFator));
}

// Writes n digits of value, zero-filled, at out.
void escreverDigitos(QChar* out, std::int64_t value, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + int(value % 10));
        value /= 10;
    }
}

bool todosDigitos(QStringView texto)
{
    // No early exit, so the loop over a whole code runs many characters at a
    // time.
    const char16_t* p = texto.utf16();
    unsigned foraDaFaixa = 0;
    for (qsizetype i = 0; i < texto.size(); ++i)
        foraDaFaixa |= unsigned(p[i] - u'0') > 9u ? 1u : 0u;
    return foraDaFaixa == 0;
}

}  // namespace

QString CalcularFatorVencimento(TDateTime data) { return QString::number(fatorVencimento(data)); }

QString TzbCobCodBar::LinhaDigitavel() const
{
    const QString& c = Codigo;
    if (c.size() == 44 && todosDigitos(c)) {
        // The usual case: the frame's line, punctuated 5.5 5.6 5.6 1 14.
        const QString digitos = ConverteCodigoBarraLinhaDigitavel(c);
        const QChar* d = digitos.constData();
        QString linha;
        linha.resize(54);  // every position is written below
        QChar* o = linha.data();
        const auto parte = [&](int de, int n, int em) { std::copy(d + de, d + de + n, o + em); };
        parte(0, 5, 0);
        o[5] = u'.';
        parte(5, 5, 6);
        o[11] = u' ';
        parte(10, 5, 12);
        o[17] = u'.';
        parte(15, 6, 18);
        o[24] = u' ';
        parte(21, 5, 25);
        o[30] = u'.';
        parte(26, 6, 31);
        o[37] = u' ';
        o[38] = d[32];
        o[39] = u' ';
        parte(33, 14, 40);
        return linha;
    }
    const QString campo1 = c.mid(0, 4) + c.mid(19, 5);
    const QString campo2 = c.mid(24, 10);
    const QString campo3 = c.mid(34, 10);
    const QString g1 = campo1 + Modulo10(campo1);
    const QString g2 = campo2 + Modulo10(campo2);
    const QString g3 = campo3 + Modulo10(campo3);
    return g1.left(5) + u'.' + g1.mid(5) + u' ' + g2.left(5) + u'.' + g2.mid(5) + u' ' + g3.left(5) + u'.' + g3.mid(5)
           + u' ' + c.mid(4, 1) + u' ' + c.mid(5, 14);
}

QString TzbCobCodBar::CodificaBarrasI25() const
{
    // One digit's five elements, "1" wide: two wide and three narrow each.
    static constexpr const char* kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                                 "10100", "01100", "00011", "10010", "01010"};
    if (!todosDigitos(Codigo))
        return QStringLiteral("Erro");
    const QString digitos = Codigo.size() % 2 == 0 ? Codigo : u'0' + Codigo;
    QString elementos = QStringLiteral("0000");
    elementos.reserve(4 + digitos.size() * 5 + 3);
    for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
        const char* barras = kPadroes[digitos[i].unicode() - u'0'];
        const char* espacos = kPadroes[digitos[i + 1].unicode() - u'0'];
        for (int e = 0; e < 5; ++e) {
            elementos += QLatin1Char(barras[e]);
            elementos += QLatin1Char(espacos[e]);
        }
    }
    return elementos + QStringLiteral("100");
}

QImage TzbCobCodBar::Imagem() const
{
    constexpr int kAltura = 50;
    const QString elementos = CodificaBarrasI25();
    if (elementos == QLatin1String("Erro"))
        return QImage(0, kAltura, QImage::Format_Mono);
    int largura = 0;
    for (const QChar e : elementos)
        largura += e == u'1' ? 3 : 1;
    // One bit a pixel, 0 white and 1 black, so every reader of the picture
    // sees the same two colours.
    QImage imagem(largura, kAltura, QImage::Format_Mono);
    imagem.setColor(0, qRgb(255, 255, 255));
    imagem.setColor(1, qRgb(0, 0, 0));
    imagem.fill(0);
    int coluna = 0;
    for (qsizetype i = 0; i < elementos.size(); ++i) {
        const int largo = elementos[i] == u'1' ? 3 : 1;
        if (i % 2 == 0)  // elements 1, 3, 5, ... are bars
            for (int x = coluna; x < coluna + largo; ++x)
                imagem.setPixel(x, 0, 1);
        coluna += largo;
    }
    // The bars run the whole height: every row is the first.
    for (int y = 1; y < kAltura; ++y)
        std::memcpy(imagem.scanLine(y), imagem.constScanLine(0), std::size_t(imagem.bytesPerLine()));
    return imagem;
}

QString MontarCodigoBarra(const QString& banco, TDateTime vencimento, std::int64_t centavos,
                          const QString& campoLivre)
{
    const QString codigoBanco = banco.size() == 3 && todosDigitos(banco) ? banco : Formatar(banco, 3, false, u'0');
    const int fator = fatorVencimento(vencimento);
    if (centavos < 0 || centavos > 9'999'999'999)
        throw Exception(QStringLiteral("Valor do documento fora do código de barras do banco %1: %2 centavos")
                            .arg(codigoBanco)
                            .arg(centavos));
    // The free field is joined unmeasured; one digit more or less would
    // shift the bank's fields and the bank would refuse every payment.
    if (campoLivre.size() != 25 || !todosDigitos(campoLivre))
        throw Exception(QStringLiteral("Campo livre do código de barras do banco %1 inválido: \"%2\" (deve ter 25 dígitos)")
                            .arg(codigoBanco, campoLivre));
    QString codigo;
    codigo.resize(44);  // every position is written below
    QChar* o = codigo.data();
    std::copy(codigoBanco.begin(), codigoBanco.end(), o);
    o[3] = u'9';
    o[4] = u'0';  // the place of the digit, weighed as nothing
    escreverDigitos(o + 5, fator % 10000, 4);
    escreverDigitos(o + 9, centavos, 10);
    std::copy(campoLivre.begin(), campoLivre.end(), o + 19);
    // The frame's bar-code digit: mod 11, weights 2 to 9, remainders 0, 1
    // and 10 give 1, the rule of every FEBRABAN bar code.
    o[4] = QChar(u'0' + CalculaDigitoCodigoBarras(codigo));
    return codigo;
}

}  // namespace zelva::boletos
