#include "bankfiles/records/safra/SafraRegistros.h"

#include <gtest/gtest.h>

#include <QDate>

namespace zelva::safra {
namespace {

// The bank's codes, compared whole. A fragment of a code ("C", "DO", "CH")
// once fell into the transfer or cheque group because the code was looked
// for inside "CC, DOC, TED"; it names no transfer and now settles as a bill,
// the group of every code that is not a transfer or a cheque.
TEST(SafraRegistros, TheGroupOfAModality)
{
    struct Caso {
        const char* modalidade;
        Grupo grupo;
    } casos[] = {
        {"CC", Grupo::Transferencia}, {"DOC", Grupo::Transferencia}, {"TED", Grupo::Transferencia},
        {"TED ", Grupo::Transferencia}, {"CHQ", Grupo::Cheque},      {"COB", Grupo::Cobranca},
        {"CAB", Grupo::Cobranca},     {"", Grupo::Cobranca},          {"DO", Grupo::Cobranca},
        {"C", Grupo::Cobranca},       {"CH", Grupo::Cobranca},        {", ", Grupo::Cobranca},
        {"01", Grupo::Cobranca},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GrupoDaModalidade(QString::fromLatin1(c.modalidade)), c.grupo) << '"' << c.modalidade << '"';
}

// A COB or CAB bill without a document value carries neither additions nor
// deductions; another modality keeps them.
TEST(SafraRegistros, ABillWithoutDocumentValueHasNoAdditions)
{
    struct Caso {
        const char* modalidade;
        const char* documento;
        std::int64_t acrescimos, titulo;
    } casos[] = {
        {"COB", "0", 0, 10000},
        {"CAB", "0", 0, 10000},
        {"COB", "100", 500, 9500},
        {"TED", "0", 500, 9500},
    };
    for (const Caso& c : casos) {
        remessa::CamposMapa item({{"TIPO", "D"},
                                  {"MODALIDADE_PAGAMENTO", c.modalidade},
                                  {"VALOR_DOCUMENTO", c.documento},
                                  {"DESPESAS", "5"},
                                  {"VALOR_BRUTO", "100"}});
        const ValoresSafra v = ValoresItemSafra(item, fromQDate(QDate(2026, 12, 15)));
        EXPECT_EQ(v.acrescimos, c.acrescimos) << c.modalidade << " " << c.documento;
        EXPECT_EQ(v.titulo(), c.titulo) << c.modalidade << " " << c.documento;
    }
}

}  // namespace
}  // namespace zelva::safra
