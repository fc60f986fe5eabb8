/*
 * Covers the printed promissory note, from the title keys to the text of each element on the
 * prepared pages. AbreTitulos takes the keys, Prepare then builds the pages, and the tests read
 * them by element name without a printer or a viewer. The data is the demo's, changed by a short
 * script where a test needs a certain date, amount or missing receipts.
 */
#include "receivables/U_RRelatorioNotaPromissoria.h"

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "platform/report/ReportPages.h"
#include "support/TestDatabase.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// The notes of the demo's conversion (9911 and 9912, both over the
// receipts of 10301-1 and 10301-2), on the demo database.
class NotaPromissoria : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The report works as an ordinary user: DEMO logs in and then enables the role with its
        // password, so the statements run with the role's rights and not with those of tdb's own
        // connection.
        sessao = tdb.login(q("DEMO"), q("demo"));
        sessao->prepare(q("SET ROLE ZELVA_USER IDENTIFIED BY PAPEL1"))->execute();
        // Takes a plain pointer, while sessao keeps ownership of the session. TearDown therefore
        // clears the handle before the session is destroyed.
        database.SetHandle(sessao.get());
    }
    void TearDown() override { database.SetHandle(nullptr); }
    // Scripts run on tdb's own connection, not on the DEMO session that the TDatabase uses.
    void run(const char* script) { tdb.connection().runScript(q(script)); }

    // The role gets its password and is granted to DEMO in this script, which has to come before
    // the login and the SET ROLE in SetUp.
    test::TestDatabase tdb{q("ALTER ROLE ZELVA_USER IDENTIFIED BY PAPEL1;\nGRANT ZELVA_USER TO DEMO;\n"), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{q("Data_Base")};
};

TEST_F(NotaPromissoria, TheNoteWritesItsDateAndAmountInWords)
{
    // Values chosen for their edge cases: a day that needs its leading zero, a month with a
    // cedilla, and an amount with both thousands and cents.
    run("UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('05/03/2025', 'DD/MM/YYYY'), VALOR = 1250.50"
        " WHERE SEQUENCIAL_TITULO_RECEBER = 9911;");
    TF_RRelatorioNotaPromissoria nota;
    nota.AbreTitulos({9911});
    const PreparedReport paginas = nota.Prepare();
    ASSERT_EQ(paginas.PageCount(), 1);
    const ReportPage& p = paginas.pages.at(0);
    EXPECT_EQ(p.TextOf(q("dia_vencimento")), q("05"));
    EXPECT_EQ(p.TextOf(q("mes_vencimento")), q("Março"));
    EXPECT_EQ(p.TextOf(q("ano_vencimento")), q("2025"));
    EXPECT_EQ(p.TextOf(q("valor")), q("R$1.250,50"));
    EXPECT_TRUE(p.TextOf(q("QRLabel_Data1"))
                    .startsWith(q("cinco dia(s) do mês de Março do ano de dois mil e vinte e cinco * * *")))
        << p.TextOf(q("QRLabel_Data1")).left(90).toStdString();
    // The date in words fits on the first line, so the second one holds nothing but the filler.
    EXPECT_TRUE(p.TextOf(q("QRLabel_Data2")).startsWith(q("* * *")));
    EXPECT_TRUE(p.TextOf(q("QRLabel_Valor1"))
                    .startsWith(q("mil duzentos e cinquenta reais e cinquenta centavos * * *")))
        << p.TextOf(q("QRLabel_Valor1")).left(90).toStdString();
    // Each line is filled with asterisks up to its end, so that nothing can be written in after
    // the words.
    for (const char* linha : {"QRLabel_Data1", "QRLabel_Data2", "QRLabel_Valor1", "QRLabel_Valor2"})
        EXPECT_TRUE(p.TextOf(q(linha)).endsWith(q(" * * * *"))) << linha;
    EXPECT_EQ(p.TextOf(q("razao_social_empresa")), q("Indústria de Alimentos Serra Azul S.A."));
    EXPECT_EQ(p.TextOf(q("cidade_uf")), q("Caxias do Sul/RS"));
    EXPECT_EQ(p.TextOf(q("data_emissao")), q("Caxias do Sul/RS, 16/12/2026"));
    EXPECT_EQ(p.TextOf(q("razao_social_cliente")), q("Açougue Dois Irmãos ME"));
    EXPECT_EQ(p.TextOf(q("rg_cliente")), q("RG: 110.042.490.114"));
    EXPECT_EQ(p.TextOf(q("endereco_cliente")), q("Rua das Palmeiras 215 - Centro - São Paulo/SP"));
    // The three memos are parallel columns with one line per receipt: 10301-1 goes with 300,00 and
    // 10301-2 with 200,00. These are the receipts' amounts and need not add up to the note's own
    // 1.250,50.
    EXPECT_EQ(p.TextOf(q("QRMemo_Numero")), q("10301-1\n10301-2"));
    EXPECT_EQ(p.TextOf(q("QRMemo_Valor")), q("300,00\n200,00"));
    EXPECT_EQ(p.TextOf(q("QRMemo_Liquidado")), q("300,00\n200,00"));
    EXPECT_EQ(p.TextOf(q("QRLabel_Referente")), q("Nota Promissória referente ao(s) Título(s) :"));
}

// One note per key, each with its own list; a note with no receipts
// still prints the caption over one empty row.
TEST_F(NotaPromissoria, OneNotePerTitleEachWithItsList)
{
    // Removes just the links of 9912, so one note keeps its receipts while the other has none.
    run("DELETE FROM ZELVA_FIN.LINK_RECEBIMENTO_NOTA WHERE SEQUENCIAL_TITULO_RECEBER = 9912;");
    TF_RRelatorioNotaPromissoria nota;
    // The keys are given as 9912, 9911, yet the pages come out as 9911, 9912: the order of the
    // keys does not decide the order of the notes.
    nota.AbreTitulos({9912, 9911});
    const PreparedReport paginas = nota.Prepare();
    ASSERT_EQ(paginas.PageCount(), 2);
    EXPECT_EQ(paginas.pages.at(0).TextOf(q("numero_titulo")), q("9911"));
    EXPECT_EQ(paginas.pages.at(0).TextOf(q("QRMemo_Numero")), q("10301-1\n10301-2"));
    const ReportPage& semRecebimentos = paginas.pages.at(1);
    EXPECT_EQ(semRecebimentos.TextOf(q("numero_titulo")), q("9912"));
    EXPECT_EQ(semRecebimentos.TextOf(q("QRLabel_Referente")), q("Nota Promissória referente ao(s) Título(s) :"));
    // The second page must not repeat the receipts of the page before it.
    EXPECT_EQ(semRecebimentos.TextOf(q("QRMemo_Numero")), QString());
    // A short amount: its second line is asterisks alone.
    EXPECT_TRUE(semRecebimentos.TextOf(q("QRLabel_Valor1")).startsWith(q("duzentos e cinquenta reais * ")));
    EXPECT_TRUE(semRecebimentos.TextOf(q("QRLabel_Valor2")).startsWith(q("* * ")));
}

// With nothing listed the report still prints: one blank page, no note.
TEST_F(NotaPromissoria, NoKeysPrintNoNote)
{
    TF_RRelatorioNotaPromissoria nota;
    // An empty key list is valid input and must not fail when the report is opened.
    nota.AbreTitulos({});
    EXPECT_EQ(nota.Prepare().PageCount(), 1);
}

}  // namespace
}  // namespace zelva
