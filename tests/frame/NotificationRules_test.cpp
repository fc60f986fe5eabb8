/*
 * Tests the rules behind notification e-mails as plain functions, with no database or dialog: file
 * sizes as text, address checks, replacement of variables, validation of a list and the e-mail
 * kind of a process. Most tests walk a table of inputs and expected results, and the failing input
 * is printed with the result.
 */
#include "frame/NotificationRules.h"

#include <gtest/gtest.h>
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// The unit changes above a limit, not at it: 1024 is still in bytes and 1025 is the first in Kb.
// At most two decimals appear, with a decimal comma and no trailing zeros: 1025 / 1024 is about
// 1.001 and gives 1, 1536 / 1024 gives 1,5.
TEST(NotificationRules, FileSizes)
{
    const struct { std::int64_t bytes; const char* texto; } cases[] = {
        {0, "0 bytes"},
        {1024, "1024 bytes"},
        {1025, "1 Kb"},
        {1536, "1,5 Kb"},
        {1048576, "1024 Kb"},              // exactly one megabyte is still shown in kilobytes
        {1048577, "1 Mb"},
        {3 * 1048576 + 1048576 / 4, "3,25 Mb"},
        {1073741824, "1024 Mb"},
        {1073741825, "1 Gb"},
        {std::int64_t(5) * 1073741824, "5 Gb"},  // above 32 bits
        {-1, "-1 bytes"},                  // a file that is not there
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatarTamanhoArquivo(c.bytes).toStdString(), c.texto) << c.bytes;
}

// An address needs one @ and a dot, and neither may stand at an end or beside the other. Letters
// are limited to plain ones: ã is refused, and so is ², which Unicode counts as a number.
TEST(NotificationRules, AddressesAsTheSenderTakesThem)
{
    const struct { const char* email; bool valido; } cases[] = {
        {"ab@cd.com", true},
        {"financeiro@empresa.com.br", true},
        {"a@bc.de", false},            // 7 characters
        {"abcdefgh", false},           // no @
        {"ab@cd@ef.com", false},       // a second @
        {"abcd@efgh", false},          // no dot
        {".ab@cd.com", false},
        {"ab@cd.com.", false},
        {"@abcd.com", false},
        {"abcd.com@", false},
        {"ab@.cd.com", false},
        {"ab.@cd.com", false},
        {"joão@cd.com", false},
        {"ab cd@ef.com", true},        // a blank is not among the refused characters
        {"ab;cd@ef.com", false},
        {"ab+cd@ef.com", false},
        {"ab²@cd.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emailValido(q(c.email)), c.valido) << c.email;
}

// Tags match without regard to case, and each occurrence is replaced. The value of <VALOR> is
// itself <TITULO>, and it stays as it is: inserted text is not searched again for an earlier tag.
// Without tags the message comes back unchanged.
TEST(NotificationRules, VariablesOfTheEntity)
{
    const std::vector<TTag> tags = {{QStringLiteral("<TITULO>"), QStringLiteral("123/1")},
                                    {QStringLiteral("<lista_anexo>"), QStringLiteral("a.pdf; b.pdf")},
                                    {QStringLiteral("<VALOR>"), QStringLiteral("<TITULO>")}};
    EXPECT_EQ(SubstituiVariavelMensagem(tags, q("Título <Titulo> e <TITULO>: <LISTA_ANEXO> <VALOR>")),
              q("Título 123/1 e 123/1: a.pdf; b.pdf <TITULO>"));
    EXPECT_EQ(SubstituiVariavelMensagem({}, q("sem <TITULO>")), q("sem <TITULO>"));

    TEntidade entidade;
    // A tag's value may be given as a number as well as text.
    entidade.adicionarTag(QStringLiteral("<TITULO>"), 7);
    entidade.adicionarTag(TTag{QStringLiteral("<LISTA_ANEXO>"), QString()});
    // The look-up ignores case too and returns null for an unknown name, so callers have to check
    // the result.
    ASSERT_NE(entidade.tag(QStringLiteral("<lista_anexo>")), nullptr);
    EXPECT_EQ(entidade.tag(QStringLiteral("<NADA>")), nullptr);
}

// The refusal names the entity by key and name, as in '12 - Distribuidora Vale Verde Ltda!'. A
// message of blanks counts as missing. Several recipients are separated by semicolons and each
// must be valid: a trailing semicolon leaves an empty address, and 'para@cliente' lacks a dot, so
// both lists are refused.
TEST(NotificationRules, ValidationNamesTheEntity)
{
    // Builds a list with one notification, which the list owns, and turns the result into text; an
    // empty text means that nothing was refused.
    const auto uma = [](const char* mensagem, const char* remetente, const char* assunto, const char* destinatario) {
        std::vector<std::unique_ptr<TNotificacoes>> lista;
        auto n = std::make_unique<TNotificacoes>();
        n->chave = 12;
        n->nome = q("Distribuidora Vale Verde Ltda");
        n->mensagem = q(mensagem);
        n->remetente = q(remetente);
        n->assunto = q(assunto);
        n->destinatario = q(destinatario);
        lista.push_back(std::move(n));
        const auto recusa = validaNotificacoes(lista);
        return recusa ? recusa->toStdString() : std::string();
    };
    const std::string entidade = "12 - Distribuidora Vale Verde Ltda!";
    const struct { const char* mensagem; const char* remetente; const char* assunto; const char* destinatario;
                   std::string recusa; } cases[] = {
        {"texto", "de@empresa.com", "assunto", "para@cliente.com", ""},
        {"texto", "de@empresa.com", "assunto", "para@cliente.com;outro@cliente.com", ""},
        {"  ", "de@empresa.com", "assunto", "para@cliente.com",
         "É Necessário Informar uma Mensagem para a Entidade: " + entidade},
        {"texto", "", "assunto", "para@cliente.com", "É Necessário Informar o Remetente para a Entidade: " + entidade},
        {"texto", "de@empresa.com", "", "para@cliente.com", "É Necessário Informar o Assunto para a Entidade: " + entidade},
        {"texto", "de@empresa.com", "assunto", "", "É Necessário informar o Email para a Entidade: " + entidade},
        {"texto", "de@empresa.com", "assunto", "para@cliente.com;", "Email Inválido para a Entidade: " + entidade},
        {"texto", "de@empresa.com", "assunto", "para@cliente;outro@cliente.com", "Email Inválido para a Entidade: " + entidade},
        {"", "", "", "", "É Necessário Informar uma Mensagem para a Entidade: " + entidade},  // the first reason only
    };
    for (const auto& c : cases)
        EXPECT_EQ(uma(c.mensagem, c.remetente, c.assunto, c.destinatario), c.recusa) << c.destinatario;
}

// Maps the process number to its two-letter kind for the numbers 1 to 3.
TEST(NotificationRules, EmailKindOfTheProcess)
{
    EXPECT_EQ(tipoEmailProcesso(1), QStringLiteral("FI"));
    EXPECT_EQ(tipoEmailProcesso(2), QStringLiteral("CP"));
    EXPECT_EQ(tipoEmailProcesso(3), QStringLiteral("PE"));
}

}  // namespace
}  // namespace zelva
