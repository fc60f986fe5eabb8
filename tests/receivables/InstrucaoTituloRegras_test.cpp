/*
 * Checks the rules of a title's instructions as free functions over plain values: which complement
 * a kind takes, when a note scrolls, why a deletion is refused and which buttons a row leaves
 * enabled. The tables run through combinations of the inputs, and the deletion test also fixes
 * which refusal wins when two apply.
 */
#include <gtest/gtest.h>

#include "receivables/InstrucaoTituloRegras.h"

namespace zelva::test {
namespace {

TEST(InstrucaoTituloRegras, TheComplementFollowsTheKind)
{
    struct Caso {
        int complemento;
        const char* tipo;
        bool editavel;
        const char* mascara;
        bool ponto;
        bool somenteLeitura;
    };
    // With no complement the kind no longer matters: D and N give the same result. V is the odd
    // one, editable and read-only at once, because its complement is the fixed "." as well.
    const Caso casos[] = {
        {1, "D", true, "00/00/9999", false, false},  // 99/99/0000 in the edit's notation
        {1, "C", true, "", false, false},
        {1, "V", true, "", true, true},
        {0, "D", false, "", true, false},  // no complement: always "."
        {0, "N", false, "", true, false},
    };
    for (const Caso& c : casos) {
        const ComplementoInstrucao r = ComplementoPorTipo(c.complemento, QString::fromLatin1(c.tipo));
        EXPECT_EQ(r.editavel, c.editavel) << c.complemento << c.tipo;
        EXPECT_EQ(r.mascara, QString::fromLatin1(c.mascara)) << c.complemento << c.tipo;
        EXPECT_EQ(r.ponto, c.ponto) << c.complemento << c.tipo;
        EXPECT_EQ(r.somenteLeitura, c.somenteLeitura) << c.complemento << c.tipo;
    }
}

TEST(InstrucaoTituloRegras, OnlyNotesOverFiveHundredCharactersScroll)
{
    EXPECT_FALSE(ObservacaoInstrucaoRola(QString()));
    // Exactly 500 characters still fit; the 501st makes the note scroll.
    EXPECT_FALSE(ObservacaoInstrucaoRola(QString(500, u'a')));
    EXPECT_TRUE(ObservacaoInstrucaoRola(QString(501, u'a')));
}

// Updating instructions go last-created first; a goods-return instruction
// never goes here.
TEST(InstrucaoTituloRegras, DeletionOrderOfUpdatingInstructions)
{
    const TDateTime primeira = EncodeDate(2026, 12, 10) + EncodeTime(9, 0, 0);
    const TDateTime ultima = EncodeDate(2026, 12, 15) + EncodeTime(16, 45, 0);
    // The arguments are updating or not, the newest creation time, this instruction's own time and
    // goods return. The refusal comes back as text, and an empty optional means the deletion may
    // go on.
    const auto ordem = RecusaExclusaoInstrucao(true, ultima, primeira, false);
    ASSERT_TRUE(ordem.has_value());
    EXPECT_TRUE(ordem->startsWith(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas")));
    // Equal times mean this is the newest instruction, so it may go.
    EXPECT_FALSE(RecusaExclusaoInstrucao(true, ultima, ultima, false).has_value());
    EXPECT_FALSE(RecusaExclusaoInstrucao(false, ultima, primeira, false).has_value()) << "not an updating one";
    EXPECT_FALSE(RecusaExclusaoInstrucao(true, std::nullopt, primeira, false).has_value());
    EXPECT_EQ(RecusaExclusaoInstrucao(false, std::nullopt, primeira, true), TextoInstrucaoDevolucao());
    EXPECT_EQ(RecusaExclusaoInstrucao(true, ultima, primeira, true), ordem) << "the order is checked first";
}

TEST(InstrucaoTituloRegras, ButtonsFollowTheRowAndItsApproval)
{
    struct Caso {
        LinhaInstrucao linha;
        int aprovacaoPagamento;
        bool exclui;
        bool modifica;
    };
    // A bank return or a file blocks only the deletion, and an approval blocks only the change.
    // The approved row appears twice, with the setting at 1 and at 0, to show that the approval
    // counts only while the setting is on.
    const Caso casos[] = {
        {{}, 1, false, false},
        {{true, {}, {}, 0, "N"}, 1, true, true},
        {{true, 12, {}, 0, "N"}, 0, false, true},   // came back from the bank
        {{true, {}, 41, 0, "N"}, 0, false, true},   // went out in a file
        {{true, {}, {}, 1, "A"}, 1, true, false},   // approved: no change
        {{true, {}, {}, 1, "N"}, 1, true, true},
        {{true, {}, {}, 1, "A"}, 0, true, true},    // approvals not in use
    };
    for (const Caso& c : casos) {
        const BotoesInstrucao b = EstadoBotoesInstrucao(c.linha, c.aprovacaoPagamento);
        EXPECT_EQ(b.exclui, c.exclui) << c.linha.existe << c.linha.necessitaAprovacao << c.aprovacaoPagamento;
        EXPECT_EQ(b.modifica, c.modifica) << c.linha.existe << c.linha.necessitaAprovacao << c.aprovacaoPagamento;
    }
}

}  // namespace
}  // namespace zelva::test
