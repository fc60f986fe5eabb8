/*
 * Checks text helpers for SQL and typed input: replacement, switching named blocks of a statement
 * on and off, joining and splitting lines, and tests of characters and e-mail addresses. An
 * inactive block lies inside one SQL comment with its parameter marks doubled. Activating it
 * closes that comment right after the opening marker and makes the marks single again;
 * deactivating does the reverse.
 */
#include "frame/text/SqlBlocks.h"

#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::s;
using zelva::test::q;

TEST(SqlBlocks, SubstituiTextoNeverRescansWhatItInserted)
{
    // In the first row a rescan of the inserted text would find new matches without end; a single
    // pass turns three letters into six.
    const struct { const char* texto; const char* busca; const char* substituto; const char* esperado; } cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"abcabc", "bc", "X", "aXaX"},
        {"aaaa", "aa", "b", "bb"},          // occurrences do not overlap
        {"sem ocorrência", "xyz", "1", "sem ocorrência"},
        {"texto", "", "1", "texto"},        // an empty search finds nothing
        {"", "a", "b", ""},
        {"A a", "a", "b", "A b"},           // case counts
        {"::x ::y", "::", ":", ":x :y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(SubstituiTexto(q(c.texto), q(c.busca), q(c.substituto))), c.esperado)
            << c.texto << " / " << c.busca << " / " << c.substituto;
}

TEST(SqlBlocks, AtivaBlocoSQLSwitchesBothWays)
{
    // The two texts are exact inverses, blanks included, so each serves both as input and as
    // expected result. The mark of :C lies outside the block and stays single in both.
    const char* inativo = "SELECT * FROM T WHERE 1 = 1 /*FILTRO(R) AND A = ::A AND B = ::B FILTRO(R)*/ AND C = :C";
    const char* ativo = "SELECT * FROM T WHERE 1 = 1 /*FILTRO(I)*/ AND A = :A AND B = :B /*FILTRO(F)*/ AND C = :C";
    // A block changes only when its opening marker has a closing one after it. Otherwise the text
    // comes back as it was and without an error, so a caller cannot tell from the call that a name
    // matched nothing.
    const struct { const char* caso; const char* sql; QStringList blocos; bool ativar; const char* esperado; } cases[] = {
        {"activate", inativo, {QStringLiteral("FILTRO")}, true, ativo},
        {"deactivate doubles every mark inside", ativo, {QStringLiteral("FILTRO")}, false, inativo},
        {"marks outside the block stay", "/*X(R) ::A X(R)*/ :B", {QStringLiteral("X")}, true, "/*X(I)*/ :A /*X(F)*/ :B"},
        {"every block of the name", "/*X(R)::A X(R)*/ + /*X(R)::B X(R)*/", {QStringLiteral("X")}, true,
         "/*X(I)*/:A /*X(F)*/ + /*X(I)*/:B /*X(F)*/"},
        {"names in their order", "/*A(R)::P A(R)*/ /*B(R)::Q B(R)*/", {QStringLiteral("A"), QStringLiteral("B")}, true,
         "/*A(I)*/:P /*A(F)*/ /*B(I)*/:Q /*B(F)*/"},
        {"only the named block", "/*A(R)::P A(R)*/ /*B(R)::Q B(R)*/", {QStringLiteral("B")}, true,
         "/*A(R)::P A(R)*/ /*B(I)*/:Q /*B(F)*/"},
        {"no markers: unchanged", "SELECT :A FROM DUAL", {QStringLiteral("X")}, true, "SELECT :A FROM DUAL"},
        {"already active: unchanged", ativo, {QStringLiteral("FILTRO")}, true, ativo},
        {"no closing marker: unchanged", "/*X(R) ::A", {QStringLiteral("X")}, true, "/*X(R) ::A"},
        {"a closing marker before the block is not its end", "X(R)*/ /*X(R) ::A X(R)*/", {QStringLiteral("X")}, true,
         "X(R)*/ /*X(I)*/ :A /*X(F)*/"},
        {"no names", inativo, {}, true, inativo},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(AtivaBlocoSQLTexto(q(c.sql), c.blocos, c.ativar)), c.esperado) << c.caso;
}

TEST(SqlBlocks, JoiningAndSplitting)
{
    // The lines are trimmed and joined by one blank. The empty line counts as a line too, which is
    // why two blanks stand between DUAL and WHERE; the final line break adds none.
    EXPECT_EQ(s(JuntaLinhas(q("  SELECT *\r\n   FROM DUAL  \n\nWHERE 1 = 1\r\n"))), "SELECT * FROM DUAL  WHERE 1 = 1");
    EXPECT_EQ(s(JuntaLinhas(QString())), "");

    // Each character of delimitadores separates on its own, so ";," cuts at either one. Two
    // separators give three pieces, and an empty text still gives one empty piece, not an empty
    // list.
    const struct { const char* texto; const char* delimitadores; QStringList esperado; } cases[] = {
        {"a;b,c", ";,", {"a", "b", "c"}},
        {"li\r\nnha;x", ";", {"linha", "x"}},  // the break joins the lines with nothing between
        {"a\rb\nc", ";", {"abc"}},
        {"a;;b;", ";", {"a", "", "b", ""}},    // empty pieces are kept
        {"", ";", {""}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeparaTexto(q(c.texto), q(c.delimitadores)), c.esperado) << c.texto;
}

TEST(SqlBlocks, CharacterChecks)
{
    // The cedilla letters go while ã stays, and blanks are kept, so the one before the removed Ç
    // ends the result.
    EXPECT_EQ(s(RemoveCaracteresEspeciais(q("Ação! <Nome>: sim? Ç"))), "Aão Nome sim ");
    EXPECT_EQ(s(RemoveCaracteresEspeciais(q("ok-1_2.3"))), "ok-1_2.3");

    // Stricter than the removal above: blanks and accented letters fail here, so a text cleaned by
    // RemoveCaracteresEspeciais can still be refused.
    const struct { const char* texto; bool valido; } cases[] = {
        {"", true}, {"abc_XYZ-09.", true}, {"a b", false}, {"é", false}, {"a@b", false}, {"a/b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerificaCaracteresValidos(q(c.texto)), c.valido) << c.texto;
}

TEST(SqlBlocks, ValidaEmail)
{
    // An empty or blank text passes, so a caller that requires an address must check for that
    // itself. With five characters in the domain, b.com and bc.de pass but bcd.e fails, because at
    // least two characters must follow the dot. The text is not trimmed before the check: one
    // blank at the end of a good address refuses it.
    const struct { const char* email; bool valido; } cases[] = {
        // main path
        {"a@b.com", true},                 // one-letter local part, five-character domain, dot third
        {"financeiro@empresa.com.br", true},
        {"nome.sobrenome-1@x_y.org", true},
        // no address given
        {"", true},
        {"   ", true},
        // limits of the domain
        {"a@bc.d", false},                 // its only dot is the next-to-last character
        {"a@bcd.e", false},
        {"a@b.cd", false},                 // a domain of four
        {"a@b.c", false},                  // a domain of three
        {"a@bcdef", false},                // no dot
        {"a@bc.de", true},
        // the parts
        {"@empresa.com", false},
        {"semarroba.com", false},
        {"a@b@empresa.com", false},        // a second @ lands in the domain
        {"a b@empresa.com", false},
        {"joão@empresa.com", false},
        {"a@empresa.com ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidaEmail(q(c.email)), c.valido) << '"' << c.email << '"';
}

}  // namespace
}  // namespace zelva
