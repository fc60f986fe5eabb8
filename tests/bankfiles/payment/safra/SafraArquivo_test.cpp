/*
 * Runs a three-item Safra batch through the payment remittance and compares the result with a
 * fixed expected file. The first case writes the records alone, through EscritorSafra; the third
 * goes through the entry GeraPagamentoEletronicoSafra and must give the same bytes, plus the marks
 * the run leaves in the database. The second reads the expected file itself by columns, so the
 * fixture is held to stated field values and not only to equality with the output. The last
 * empties the batch and expects no file and no change of status.
 */
#include "bankfiles/payment/safra/U_GeraPagamentoEletronicoSafra.h"

#include <gtest/gtest.h>

#include <QFile>

#include "bankfiles/records/RemittanceFile.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::s;

TEST(SafraArquivo, TheBatchGivesTheExpectedFile)
{
    test::LoteRemessa lote(QStringLiteral("lote_safra.sql"), 8);
    const QByteArray obtido = lote.gravaRegistros(safra::EscritorSafra());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("safra.REM")), obtido)), "igual");
    // The detail count is read from EstadoRemessa(), not from lote. It is 3 for the TED, the
    // cheque and the bill: header and trailer are not in it, although the file has five lines.
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 3);
    EXPECT_EQ(s(lote.S.ValorTotalArquivo.toString()), "1750.50");
    EXPECT_EQ(s(lote.S.ValorTotalPagamento.toString()), "1750.50");
}

// A TED, a cheque and a bill: five records numbered 1 to 5; the trailer's
// additions and deductions come from the bill alone.
TEST(SafraArquivo, TheExpectedFileHoldsTheTablesFields)
{
    struct Campo {
        int linha, de, ate;
        const char* esperado;
        const char* porque;
    } campos[] = {
        {1, 1, 46, "01REMESSA11PAGTOS FORNECED12345678S  0000042  ", "header: service, company code, agency"},
        {1, 47, 100, "COMERCIO ZELVA LTDA           422BANCO SAFRA S.A141226",
         "names without accents in capitals, bank name cut to 15, today"},
        {1, 388, 400, "S000042000001", "batch number, record 1"},
        {2, 1, 37, "1021234567800019512345678   0000042  ", "the company's CNPJ in digits, code and agency"},
        {2, 38, 62, "D000000000000000000004711", "company reference: kind and item in 24"},
        {2, 63, 110, "11222333000108DM 12345678  1                2C01",
         "supplier document (no payee), kind upper-cased, 123-4/5678-9 less - and /, company payee 2"},
        {2, 111, 145, "0000000601151226" "0000000100000TED341", "title, due date, the gross amount of a transfer"},
        {2, 146, 216, "00009110000000056789                    0000042                60701190",
         "payee agency and account, paying agency, ISPB"},
        {2, 361, 400, "1512260000000100000R$          3  000002", "payment date, amount, currency, agency digit"},
        {3, 63, 110, "1234567890000005 CH 77     1                 C02", "a payee: its document and no kind"},
        {3, 127, 200, "0000000025050CHQ00000000000000000000000                    0000000        ",
         "cheque: zeros where a transfer has the account"},
        {3, 264, 293, "MARIA CONCEICAO               ", "the payee's name"},
        {4, 127, 145, "0000000049800COB237", "a bill writes its title value: 500 - 8 + 6"},
        {4, 186, 263, "0000042" "0000000000012345" "                                       " "237" "0000000000600",
         "nosso numero from its 16th character, deductions 6.00 (rebate 4, discount 2)"},
        {4, 304, 360, "23797167200000500000448123456789012345678900" "0000000000800",
         "bar code, additions 8.00 (expenses 5, fine 3 of a late title)"},
        {5, 1, 1, "9", "trailer"},
        {5, 125, 139, "000000000175050", "file total: 1000 + 250.50 + 500"},
        {5, 249, 263, "000000000000800", "the bill group's additions"},
        {5, 346, 379, "000000000000600    000000000175050", "the bill group's deductions, the total again"},
        {5, 395, 400, "000005", "five records"},
    };
    // The last record also ends in CR LF, so the split on LF gives five records and an empty sixth
    // piece.
    const QList<QByteArray> linhas = test::bytesFixture(QStringLiteral("safra.REM")).split('\n');
    ASSERT_EQ(linhas.size(), 6);
    // The sizes are asserted, not just expected, because the loop below indexes lines and columns
    // without a check of its own.
    for (const QByteArray& linha : linhas.mid(0, 5))
        ASSERT_EQ(linha.size(), 401);  // 400 and the CR
    // Turns inclusive columns into an offset and a length: the file total in 125-139 is mid(124,
    // 15).
    for (const Campo& c : campos)
        EXPECT_EQ(linhas[c.linha - 1].mid(c.de - 1, c.ate - c.de + 1).toStdString(), c.esperado)
            << "line " << c.linha << ", " << c.de << "-" << c.ate << ": " << c.porque;
}

TEST(SafraArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(QStringLiteral("lote_safra.sql"), 8);
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoSafra)), "");
    QFile arquivo(lote.caminhoDeHoje());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Same fixture as the direct write, so the entry may neither add to the records nor change
    // them.
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("safra.REM")), arquivo.readAll())), "igual");
    // valor joins the columns of a row with a bar and the rows with a slash. A finished run leaves
    // status E and today's file name.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
              s(QStringLiteral("E|") + test::LoteRemessa::nomeDeHoje()));
    // Only the batch's account advances.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                          "ORDER BY SEQUENCIAL_CONTA_CORRENTE"))),
              "6 / 9");
}

TEST(SafraArquivo, AnEmptyBatchDoesNothing)
{
    test::LoteRemessa lote(QStringLiteral("lote_safra.sql"), 8);
    lote.tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA_FIN.TESTE_ITEM_REMESSA;"));
    ScriptedResponder responder;
    // The scope has to be in force before the entry is called. That is why the entry is called
    // directly here and not through rodaEntrada.
    DialogResponderScope escopo(responder);
    TF_Enviar_Pagamento_Banco* F = &lote.F;
    GeraPagamentoEletronicoSafra(F, &lote.S);
    EXPECT_TRUE(responder.verify()) << s(responder.problems());
    EXPECT_FALSE(QFile::exists(lote.caminhoDeHoje()));
    // The batch keeps status A; only a run that wrote its file is expected to reach E.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A");
}

}  // namespace
}  // namespace zelva
