/*
 * Shapes text by format strings: fits a value to a width, lays a text into an edit mask, reads a
 * date with the day first and writes a date by a format. The four public functions keep no results
 * between calls and do not depend on one another. The local helpers sort mask characters into
 * places and literals and measure runs of a format letter.
 */
#include "frame/layout/TextoLayout.h"

#include <QDateTime>
#include <QRegularExpression>

#include "frame/layout/RecordKind.h"

namespace zelva::layout {
namespace {

bool posicaoDaMascara(QChar c)
{
    switch (c.unicode()) {
    case u'0':
    case u'9':
    case u'#':
    case u'L':
    case u'l':
    case u'A':
    case u'a':
    case u'C':
    case u'c': return true;
    default: return false;
    }
}

bool cabeNaPosicao(QChar posicao, QChar c)
{
    switch (posicao.unicode()) {
    case u'0': return c.isDigit();
    case u'9': return c.isDigit() || c == u' ';
    case u'#': return c.isDigit() || c == u' ' || c == u'+' || c == u'-';
    case u'L':
    case u'l': return c.isLetter();
    case u'A':
    case u'a': return c.isLetterOrNumber();
    // C and c arrive here and take whatever the text has; literals do not, since posicaoDaMascara
    // has already set them aside.
    default: return true;
    }
}

// The count of a run of one letter from i, case aside.
int repeticoes(const QString& formato, qsizetype i)
{
    const QChar letra = formato[i].toLower();
    int n = 1;
    while (i + n < formato.size() && formato[i + n].toLower() == letra)
        ++n;
    return n;
}

}  // namespace

QString completarTextoLayout(const QString& formato, const QString& valor)
{
    const qsizetype largura = formato.size();
    // The value is cut first because writeFilled copies its text whole, while the buffer has only
    // the format's width.
    const QStringView texto = valor.isEmpty() ? QStringView(u" ") : QStringView(valor).left(largura);
    QString saida(largura, Qt::Uninitialized);
    writeFilled(saida.data(), texto, largura, true, u' ');
    return saida;
}

QString aplicarMascaraTexto(const QString& mascara, const QString& texto)
{
    // Without a ";" indexOf gives -1, and left(-1) keeps the whole mask.
    const QStringView mascaraUtil = QStringView(mascara).left(mascara.indexOf(u';'));
    QString saida;
    saida.reserve(mascaraUtil.size());
    qsizetype t = 0;
    // `t` moves only when a character is used. With "00/00/0000" and "1/02/2024", the 1 takes the
    // first place, the "/" does not fit the second, which stays blank, and the literal then takes
    // it: "1 /02/2024". Text left over after the mask's end is dropped.
    for (const QChar m : mascaraUtil) {
        if (!posicaoDaMascara(m)) {
            saida += m;
            if (t < texto.size() && texto[t] == m)
                ++t;
            continue;
        }
        if (t < texto.size() && cabeNaPosicao(m, texto[t]))
            saida += texto[t++];
        else
            saida += u' ';
    }
    return saida;
}

std::optional<TDateTime> lerDataTexto(const QString& texto)
{
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate dia(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // Groups that did not match read as 0, so a date without a time is midnight. "31/02/2024" and
    // an hour of 25 match the pattern and are refused by the validity test below.
    const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!dia.isValid() || !hora.isValid())
        return std::nullopt;
    return fromQDateTime(QDateTime(dia, hora));
}

QString formatarDataHora(const QString& formato, TDateTime valor)
{
    const QDateTime quando = toQDateTime(valor);
    const auto dois = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    QString saida;
    bool depoisDaHora = false;
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = formato.indexOf(c, i + 1);
            // A quote left open runs to the end of the format.
            const qsizetype ate = fim < 0 ? formato.size() : fim;
            saida += QStringView(formato).mid(i + 1, ate - i - 1);
            i = ate + 1;
            continue;
        }
        // The length of the run picks the form: at nine o'clock "h" writes 9 and "hh" writes 09.
        const int n = repeticoes(formato, i);
        switch (c.toLower().unicode()) {
        case u'd': saida += n >= 2 ? dois(quando.date().day()) : QString::number(quando.date().day()); break;
        // The year 2024 is "24" for one or two letters and "2024" from three on.
        case u'y': saida += n >= 3 ? QString::number(quando.date().year()) : dois(quando.date().year() % 100); break;
        case u'h':
            saida += n >= 2 ? dois(quando.time().hour()) : QString::number(quando.time().hour());
            depoisDaHora = true;
            break;
        case u'n': saida += n >= 2 ? dois(quando.time().minute()) : QString::number(quando.time().minute()); break;
        // In "hh:mm dd/mm" the first mm is the minutes; it clears the flag, so the second is the
        // month.
        case u'm': {
            const int v = depoisDaHora ? quando.time().minute() : quando.date().month();
            saida += n >= 2 ? dois(v) : QString::number(v);
            depoisDaHora = false;
            break;
        }
        case u's': saida += n >= 2 ? dois(quando.time().second()) : QString::number(quando.time().second()); break;
        // The run is copied from the format itself, so its upper and lower case survive the
        // case-blind match.
        default: saida += QStringView(formato).mid(i, n); break;
        }
        i += n;
    }
    return saida;
}

}  // namespace zelva::layout
