/*
 * Turns a text into Code 128 bars in two steps, both done in the constructor. First encode picks
 * the symbol sets and yields the symbol values with the check symbol; then each value's widths are
 * spread into a list of equal modules, with the stop added last. Drawing reads only that list, so
 * a finished object never fails on its text: refusals come as exceptions from the constructor.
 */
#include "platform/report/barcode/Code128.h"

#include <QPainter>

#include "platform/core/Errors.h"

namespace zelva::barcode {
namespace {

// The widths of bar, space, bar, space, bar, space of each symbol value
// (the stop has a seventh element, its final bar).
constexpr const char* kPatterns[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

// These values are also indexes into kPatterns. In encode, kCodeB and kCodeC double as the name of
// the current set, with 0 meaning that no start symbol was written yet.
constexpr int kCodeB = 100;
constexpr int kCodeC = 99;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;

// ASCII digits only: QChar::isDigit also takes other scripts' digits, which would break the
// subtraction of u'0' in encode.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype digitRun(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

// Set C pays for the symbol that switches to it from four digits on; a
// text of digits alone starts in it from two.
std::vector<int> encode(QStringView text)
{
    // For example "12345" is an odd run of five: start B (104), "1" as 17, the switch to C (99),
    // then the pairs 23 and 45. The weighted sum is 104 + 17 + 2*99 + 3*23 + 4*45 = 568, and 568 %
    // 103 gives the check symbol 53.
    std::vector<int> values;
    int set = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype run = digitRun(text, i);
        const qsizetype pairs = run / 2;
        // The run can equal the whole text only at i = 0, so the second case adds just the
        // two-digit text: "42" goes in C, while "A42" stays in B.
        const bool useC = run >= 4 || (run == text.size() && run % 2 == 0 && run >= 2);
        if (useC) {
            // An odd run keeps its first digit in B, so the pairs end with it.
            if (run % 2 == 1) {
                if (set != kCodeB)
                    values.push_back(set == 0 ? kStartB : kCodeB);
                set = kCodeB;
                values.push_back(text[i].unicode() - 32);
                ++i;
            }
            if (set != kCodeC)
                values.push_back(set == 0 ? kStartC : kCodeC);
            set = kCodeC;
            for (qsizetype p = 0; p < pairs; ++p, i += 2)
                values.push_back((text[i].unicode() - u'0') * 10 + (text[i + 1].unicode() - u'0'));
            continue;
        }
        const QChar c = text[i];
        if (c.unicode() < 32 || c.unicode() > 126)
            throw Exception(QStringLiteral("O código de barras (Code 128) não pode levar o caractere U+%1 de \"%2\".")
                                .arg(uint(c.unicode()), 4, 16, QLatin1Char('0'))
                                .arg(text.toString()));
        if (set != kCodeB)
            values.push_back(set == 0 ? kStartB : kCodeB);
        set = kCodeB;
        values.push_back(c.unicode() - 32);
        ++i;
    }
    // Tested before front(), which is undefined on an empty vector.
    if (values.empty())
        throw Exception(QStringLiteral("O código de barras (Code 128) não pode ser vazio."));
    // The start symbol and the first one after it both weigh 1, hence the sum opens with the front
    // value and k runs from 1.
    int sum = values.front();
    for (std::size_t k = 1; k < values.size(); ++k)
        sum += values[k] * int(k);
    values.push_back(sum % 103);
    return values;
}

}  // namespace

Code128::Code128(QStringView text) : m_text(text.toString()), m_values(encode(text))
{
    // Even positions in a pattern are bars. Six elements end in a space, so the next symbol can
    // begin with a bar. A 44-digit key gives 24 values, thus 24 * 11 + 13 = 277 modules.
    for (int value : m_values)
        for (const char* w = kPatterns[value]; *w; ++w)
            m_modules.insert(m_modules.end(), std::size_t(*w - '0'), (w - kPatterns[value]) % 2 == 0);
    for (const char* w = kPatterns[kStop]; *w; ++w)
        m_modules.insert(m_modules.end(), std::size_t(*w - '0'), (w - kPatterns[kStop]) % 2 == 0);
}

void Code128::paint(QPainter& painter, const QRectF& bars) const
{
    const double module = bars.width() / double(m_modules.size());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Equal neighbours are drawn as one rectangle, so a fractional module width leaves no seams
    // inside a bar. Spaces are not painted: the background must already be light.
    for (std::size_t i = 0; i < m_modules.size();) {
        std::size_t end = i;
        while (end < m_modules.size() && m_modules[end] == m_modules[i])
            ++end;
        if (m_modules[i])
            painter.drawRect(QRectF(bars.left() + double(i) * module, bars.top(), double(end - i) * module, bars.height()));
        i = end;
    }
    painter.restore();
}

QImage Code128::image(int moduleWidth, int height) const
{
    // With 277 modules at 2 pixels the picture is (277 + 20) * 2 = 594 wide, and paint gets
    // exactly 554 for the bars, so their edges fall on whole pixels.
    QImage picture(int(m_modules.size() + 2 * kQuietZone) * moduleWidth, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, QRectF(kQuietZone * moduleWidth, 0, double(m_modules.size() * std::size_t(moduleWidth)), height));
    return picture;
}

}  // namespace zelva::barcode
