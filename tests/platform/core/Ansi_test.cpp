#include "platform/core/Ansi.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

TEST(Windows1252, Vectors)
{
    struct Case { const char16_t* texto; const char* bytes; };
    const Case cases[] = {
        {u"ABC 123", "ABC 123"},
        {u"Ação é já", "A\xE7\xE3o \xE9 j\xE1"},
        {u"€ “x” – ™ Œ ž Ÿ", "\x80 \x93x\x94 \x96 \x99 \x8C \x9E \x9F"},
        {u"ÿ\u00A0", "\xFF\xA0"},
        // outside the code page: one "?" per character, positions kept
        {u"a\u4E2Db", "a?b"},
        {u"\U0001F600z", "?z"},
        {u"x\xD800", "x?"},
        {u"", ""},
        // long ASCII runs with the others at each place of four characters
        {u"ABCDEFGH€IJKLMNO", "ABCDEFGH\x80IJKLMNO"},
        {u"ABCDEFGHIJKçLMNOP", "ABCDEFGHIJK\xE7LMNOP"},
        {u"ABC\U0001F600DEFGH", "ABC?DEFGH"},
        {u"ABCDEF\U0001F600GH\u4E2D", "ABCDEF?GH?"},
        {u"ABCDEFG\xD800", "ABCDEFG?"},
    };
    for (const Case& c : cases) {
        const QString texto = QString::fromUtf16(c.texto);
        EXPECT_EQ(toWindows1252(texto), QByteArray(c.bytes)) << texto.toStdString();
        // A file's next line goes after the bytes already there.
        QByteArray arquivo("HEADER\r\n");
        appendWindows1252(arquivo, texto);
        EXPECT_EQ(arquivo, QByteArray("HEADER\r\n") + c.bytes) << texto.toStdString();
        if (!QByteArray(c.bytes).contains('?')) {
            EXPECT_EQ(fromWindows1252(QByteArray(c.bytes)), texto) << c.bytes;
        }
    }
}

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    const QString texto = fromWindows1252(todos);
    EXPECT_EQ(texto.size(), 256);
    EXPECT_EQ(toWindows1252(texto), todos);
}

TEST(SplitLines, LineEnds)
{
    struct Case { const char* texto; QStringList linhas; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        // CR LF is one line end; LF CR are two
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\nc\r\rd", {"a", "b", "c", "", "d"}},
        {"\n\n", {"", ""}},
        {"\r", {""}},
        {"\r\n", {""}},
        {"abc", {"abc"}},
        {"", {}},
    };
    // The byte form cuts the same lines as the text form.
    for (const Case& c : cases) {
        EXPECT_EQ(splitLines(QString::fromLatin1(c.texto)), c.linhas) << QByteArray(c.texto).toPercentEncoding().constData();
        EXPECT_EQ(splitLines(QLatin1StringView(c.texto)), c.linhas) << QByteArray(c.texto).toPercentEncoding().constData();
    }
}

}  // namespace
}  // namespace zelva
