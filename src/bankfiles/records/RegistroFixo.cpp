/*
 * Builds a fixed-position line by appending one field after another, each checked against the next
 * expected position of the bank's table. The fillers return the record, so a whole table can be
 * written as one chain of calls in table order. The expected position follows the table and not
 * the length of the line, so the two may part after an unfilled, omitted or over-long field. The
 * free functions prepare the texts, amounts and dates that go into the fields.
 */
#include "bankfiles/records/RegistroFixo.h"

#include <stdexcept>
#include <string>

#include <QDate>
#include <QTime>

#include "bankfiles/records/PaymentText.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"

namespace zelva::remessa {

// Each filler calls this before it appends, so a refused field leaves the line as it was. After a
// field 1-3 the next must start at 4: both 3-8 and 5-8 raise. A field of one position, with equal
// ends, is valid.
void RegistroFixo::declara(int de, int ate)
{
    // Checked in every build: a wrong table would shift every field after it.
    if (de != m_proxima || ate < de)
        throw std::logic_error("campo " + std::to_string(de) + "-" + std::to_string(ate)
                               + " fora de ordem: a posição seguinte é " + std::to_string(m_proxima));
    m_proxima = ate + 1;
}

RegistroFixo& RegistroFixo::Num(int de, int ate, const QString& valor)
{
    declara(de, ate);
    // Both ends count, hence the + 1: positions 4 to 8 are five characters, and 42 becomes 00042.
    m_linha += CompletaZerosEsquerda(valor, ate - de + 1);
    return *this;
}

RegistroFixo& RegistroFixo::Num(int de, int ate, std::int64_t valor)
{
    return Num(de, ate, QString::number(valor));
}

RegistroFixo& RegistroFixo::Alfa(int de, int ate, const QString& valor)
{
    declara(de, ate);
    m_linha += CompletaEspacosDireita(valor, ate - de + 1);
    return *this;
}

// The position is declared inside Alfa, as it is inside Num for Zeros; declaring it here as well
// would make the second check fail.
RegistroFixo& RegistroFixo::Brancos(int de, int ate) { return Alfa(de, ate, QString()); }

RegistroFixo& RegistroFixo::Zeros(int de, int ate) { return Num(de, ate, QString()); }

RegistroFixo& RegistroFixo::Livre(int de, int ate, const QString& valor)
{
    declara(de, ate);
    // An empty value adds nothing to the line, yet the table position still moves past the field.
    m_linha += valor;
    return *this;
}

RegistroFixo& RegistroFixo::Omite(int de, int ate)
{
    declara(de, ate);
    return *this;
}

QString Maiusculas(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - u'a' + u'A'));
    }
    return r;
}

// The order shows in the accented letters: ç passes the upper-casing untouched and ends as c here,
// while SemAcentosMaiusculas turns it into c first and ends with C.
QString MaiusculasSemAcentos(const QString& texto) { return RemoveAcentos(Maiusculas(texto)); }

QString SemAcentosMaiusculas(const QString& texto) { return Maiusculas(RemoveAcentos(texto)); }

QString Primeiros(const QString& texto, int n) { return texto.left(n); }

QString Caractere(const QString& texto, int posicao)
{
    return posicao >= 1 && posicao <= texto.size() ? QString(texto[posicao - 1]) : QString();
}

std::int64_t PercentualCentavos(std::int64_t baseCentavos, Currency percentual)
{
    // cents x (percent x 10000) / (100 x 10000). The product is taken in 128
    // bits: a large amount times a percentage with four decimals passes 2^63.
    const __int128 produto = __int128(baseCentavos) * percentual.raw();
    const __int128 absoluto = produto < 0 ? -produto : produto;
    constexpr __int128 divisor = 1'000'000;
    // The raw percentage counts ten-thousandths, so 3.25% is 32500: 1999 cents give 64,967,500,
    // and with the half added the division yields 65 cents.
    const auto centavos = std::int64_t((absoluto + divisor / 2) / divisor);
    return produto < 0 ? -centavos : centavos;
}

namespace {
QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

QString DataDDMMAAAA(TDateTime data)
{
    // Tested before the conversion, because day number 0 means no date here and must not be
    // written as a calendar day.
    if (data == 0)
        return QStringLiteral("00000000");
    const QDate d = toQDate(data);
    return doisDigitos(d.day()) + doisDigitos(d.month()) + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString DataAAAAMMDD(TDateTime data)
{
    if (data == 0)
        return QStringLiteral("00000000");
    const QDate d = toQDate(data);
    return QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) + doisDigitos(d.month()) + doisDigitos(d.day());
}

QString HoraHHNNSS(TDateTime data)
{
    const QTime t = toQDateTime(data).time();
    return doisDigitos(t.hour()) + doisDigitos(t.minute()) + doisDigitos(t.second());
}

QString NumeroTituloLimpo(const QString& numeroTitulo)
{
    QString n = numeroTitulo.left(10);
    const qsizetype traco = n.indexOf(u'-');
    if (traco >= 0)
        n.remove(traco, 1);
    const qsizetype barra = n.indexOf(u'/');
    if (barra >= 0)
        n.remove(barra, 1);
    return n;
}

bool NumeroTituloValido(const QString& numeroTitulo)
{
    const QString n = NumeroTituloLimpo(numeroTitulo);
    // The loop below would accept an empty text, which is what a number such as "-/" leaves.
    if (n.isEmpty())
        return false;
    for (const QChar c : n)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

}  // namespace zelva::remessa
