/*
 * Encodes each sample with CodificaURL, compares the result with a literal, then decodes it
 * through QUrl and wants the sample back.
 */
#include "frame/text/UrlText.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace zelva {
namespace {

TEST(UrlText, CodificaURL)
{
    // Escapes go by UTF-8 byte, not by character: ç is C3 A7, so it becomes %C3%A7.
    const struct { const char* texto; const char* codificado; } cases[] = {
        {"NFe35241211222333000181550010000012341123456780", "NFe35241211222333000181550010000012341123456780"},
        {"a b", "a%20b"},
        {"x=1&y=2", "x%3D1%26y%3D2"},
        {"fulano@empresa.com.br;ciclano@x.com", "fulano%40empresa.com.br%3Bciclano%40x.com"},
        {"Ação", "A%C3%A7%C3%A3o"},
        {"-._~", "-._~"},
        {"+/%", "%2B%2F%25"},
        {"linha\r\n", "linha%0D%0A"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString texto = QString::fromUtf8(c.texto);
        // The streamed sample tells which row failed, since EXPECT_EQ lets the loop go on.
        EXPECT_EQ(CodificaURL(texto).toStdString(), c.codificado) << c.texto;
        EXPECT_EQ(QUrl::fromPercentEncoding(CodificaURL(texto).toLatin1()), texto) << c.texto;
    }
}

}  // namespace
}  // namespace zelva
