/*
 * Checks the Bradesco PAGFOR payment file, which has two variants that differ in the person a
 * payment line names. kEscritoresPagfor pairs each variant with its golden file, and its index
 * links the writers, the run's entry points and the field table. One test compares the writer's
 * bytes with the golden files and the next checks the fields inside those golden files, so
 * together they tie the output to the layout. The others take the full run through a normal batch,
 * amounts that binary fractions cannot hold exactly, and a batch without items.
 */
#include "bankfiles/records/pagfor/PagforRegistros.h"

#include <gtest/gtest.h>

#include <QFile>

#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/payment/pagfor/EscritorPagfor.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradescoV2.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedResponder.h"

namespace zelva {
namespace {

using pagfor::PessoaPaga;

using zelva::test::s;

// A row of the table below. It shares its name with the writer class, so the tests have to spell
// that one pagfor::EscritorPagfor.
struct EscritorPagfor {
    const char* nome;
    PessoaPaga pessoa;
    const char* golden;
};
// The order matters: the field table's escritor column and the entradas array of the run test use
// these indexes. A new or moved row needs the same change there and in the loops that stop at 2.
const EscritorPagfor kEscritoresPagfor[] = {
    {"payee when there is one", PessoaPaga::FavorecidoOuFornecedor, "pagfor_bradesco.REM"},
    {"always the supplier", PessoaPaga::Fornecedor, "pagfor_bradesco_v2.REM"},
};

TEST(PagforArquivo, TheBatchGivesTheExpectedFile)
{
    for (const EscritorPagfor& e : kEscritoresPagfor) {
        // A new batch for each writer, since totals and counts are kept outside the writer. The 10
        // details are the file's 12 records less header and trailer; the second pass expects 10
        // again, so a count carried over from the first would show.
        test::LoteRemessa lote(QStringLiteral("lote_pagfor.sql"), 8);
        const QByteArray obtido = lote.gravaRegistros(pagfor::EscritorPagfor(e.pessoa));
        EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QString::fromLatin1(e.golden)), obtido)), "igual")
            << e.nome;
        // The check wants the lines between header and trailer to be D, and
        // the two totals to agree.
        EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 10) << e.nome;
        // The same total for both variants: the choice of person changes the name, registration
        // and address fields, not the amounts.
        EXPECT_EQ(s(lote.S.ValorTotalArquivo.toString()), "6015.50") << e.nome;
        EXPECT_EQ(s(lote.S.ValorTotalPagamento.toString()), "6015.50") << e.nome;
    }
}

TEST(PagforArquivo, TheExpectedFilesHoldTheTablesFields)
{
    struct Campo {
        int escritor;  // -1 both, else the index in kEscritoresPagfor
        int linha, de, ate;
        const char* esperado;
        const char* porque;
    } campos[] = {
        {-1, 1, 1, 25, "0012345672012345678000195", "header: company code at the bank, CNPJ in 15"},
        {-1, 1, 26, 65, "COMERCIO ZELVA LTDA                     ", "accents removed, then upper-cased: no lower-case letter"},
        {-1, 1, 66, 92, "201000420000020261214102030", "service, origin, remittance number, today by the session clock"},
        {-1, 1, 495, 500, "000001", "header sequence"},
        {-1, 2, 96, 135, "23701234500000001234567 D301            ", "credit at Bradesco: bank, account, item key"},
        {-1, 2, 182, 249, "00000000" "0" "0000" "0000100000" "000000000101500" "000000000000000" "000000000001500",
         "no discount: no discount date; document = 1015.00 - 15.00; addition 10.00 expenses + 5.00 fine"},
        {-1, 2, 250, 261, "010000012345", "document type, title number 12-34/5 without - and /"},
        {-1, 2, 473, 500, "00298 11234567        000002", "origin L, account kind, complementary account, counter"},
        {0, 3, 2, 17, "1123456789000009", "a payee person: the CPF column as it is"},
        {1, 3, 2, 17, "2022333444000105", "the supplier company: its CNPJ in 15"},
        {0, 3, 48, 95, "                                        00000000", "a payee has no address"},
        {-1, 3, 182, 249,
         "20261220" "0" "0000" "0000101600" "000000000100000" "000000000002000" "000000000000000",
         "a discount without its date writes the due date; document = 1000.00 - 4.00 + 20.00; no addition"},
        {-1, 3, 374, 384, "D0000000101", "DOC kind upper-cased, purpose, account kind"},
        {-1, 4, 136, 150, "009012345678901", "Bradesco boleto: wallet and nosso numero"},
        {-1, 4, 374, 400, "044812345678901234567890049", "free field, bar-code digit, currency index"},
        {-1, 5, 99, 119, "00000 0000000000000  ", "another bank's boleto: no account"},
        {-1, 5, 195, 249, "0000000000000000000025050000000000000000000000000000000",
         "no document value: document, discount and addition zero"},
        {-1, 6, 120, 135, "DDA0001234567890", "tracked boleto: the tracking code, trimmed"},
        {-1, 6, 289, 289, "5", "tracked boleto movement"},
        {-1, 6, 374, 413, "000000123456789012345678949S 0001       ", "tracked boleto of another bank"},
        {-1, 7, 374, 413, "                                        ", "tracked boleto of Bradesco: blanks"},
        {-1, 8, 96, 119, "237" "03456" "7" "0000000000000" "  ", "payment order: agency and digit only"},
        {-1, 8, 374, 413, "PAGAR NO CAIXA A VISTA                  ", "instruction: accents removed, then upper-cased"},
        {-1, 9, 182, 234, "20261219" "0" "0000" "0000048200" "000000000048000" "000000000000200",
         "daily discount 0.50 for the 4 days from payment to due date"},
        {0, 11, 18, 95, "ZELVA FILIAL SUL                                                      00000000",
         "a transfer names the destination company without address"},
        {1, 11, 48, 95, "RODOVIA BR 116 KM 30                    96010000", "or with the supplier columns' address"},
        {-1, 11, 195, 204, "0000000000", "a transfer's document value is zeros"},
        {-1, 12, 1, 24, "900001200000000000601550", "trailer: 12 records, total 6015.50"},
        {-1, 12, 495, 500, "000012", "trailer sequence"},
    };
    for (int e = 0; e < 2; ++e) {
        const QList<QByteArray> linhas =
            test::bytesFixture(QString::fromLatin1(kEscritoresPagfor[e].golden)).split('\n');
        // Twelve records ending in CR LF, split at LF, give 13 pieces with the last one empty.
        // ASSERT is needed because the table below indexes linhas directly, and a shorter list
        // would be read past its end.
        ASSERT_EQ(linhas.size(), 13) << kEscritoresPagfor[e].nome;
        // mid(0, 12) leaves out the empty last piece, which would fail the length check. A record
        // of the wrong length would shift the fields behind the error and make the rows below hard
        // to read.
        for (const QByteArray& linha : linhas.mid(0, 12))
            ASSERT_EQ(linha.size(), 501) << kEscritoresPagfor[e].nome;  // 500 and the CR
        for (const Campo& c : campos) {
            if (c.escritor >= 0 && c.escritor != e)
                continue;
            // Turns inclusive positions into offset and length: 182 to 249 becomes offset 181 and
            // 68 characters.
            EXPECT_EQ(linhas[c.linha - 1].mid(c.de - 1, c.ate - c.de + 1).toStdString(), c.esperado)
                << kEscritoresPagfor[e].nome << ", line " << c.linha << ", " << c.de << "-" << c.ate << ": "
                << c.porque;
        }
    }
}

TEST(PagforArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    // Same order as kEscritoresPagfor, because e picks both the entry point and the golden file it
    // is compared with.
    const test::EntradaRemessa entradas[] = {GeraPagamentoEletronicoBradesco, GeraPagamentoEletronicoBradescoV2};
    for (int e = 0; e < 2; ++e) {
        test::LoteRemessa lote(QStringLiteral("lote_pagfor.sql"), 8);
        EXPECT_EQ(s(lote.rodaEntrada(entradas[e])), "") << kEscritoresPagfor[e].nome;
        const QString caminho = lote.caminhoDeHoje();
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << s(caminho);
        EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QString::fromLatin1(kEscritoresPagfor[e].golden)),
                                            arquivo.readAll())),
                  "igual")
            << kEscritoresPagfor[e].nome;
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
                  s(QStringLiteral("E|") + test::LoteRemessa::nomeDeHoje()));
        // Only the batch's account advances.
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                         "ORDER BY SEQUENCIAL_CONTA_CORRENTE"))),
                  "6 / 9");
    }
}

// Amounts the database keeps as binary fractions (0.1, 19.99 is 19.98999...)
// reach the file as their cents, and their total is exact: the trailer
// carries the sum of the records, and the check finds the batch's total, as
// the database sums it, equal to the file's.
TEST(PagforArquivo, AmountsAndTheirTotalAreExact)
{
    test::LoteRemessa lote(QStringLiteral("lote_pagfor.sql"), 8);
    // The order of the statements matters. Five items are kept, their charges are cleared and
    // their amounts set, and VALOR_TOTAL is summed last, so each row holds the total of the final
    // amounts. Summed earlier, it would keep the old total and disagree with the file's.
    lote.tdb.connection().runScript(QStringLiteral(
        "DELETE FROM ZELVA_FIN.TESTE_ITEM_REMESSA WHERE ORDEM > 5;\n"
        // Ten cents paid for a title with fifteen reais of charges would
        // give a negative document value, which the file cannot carry.
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET DESPESAS = 0, MULTA = 0, MORA_DIARIA = 0, DIAS_ATRASO = 0;\n"
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_BRUTO = 0.1 WHERE ORDEM = 1;\n"
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_BRUTO = 0.2 WHERE ORDEM = 2;\n"
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_BRUTO = 1234567.89 WHERE ORDEM = 3;\n"
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_BRUTO = 0.01 WHERE ORDEM = 4;\n"
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_BRUTO = 19.99 WHERE ORDEM = 5;\n"
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_TOTAL = (SELECT SUM(VALOR_BRUTO) FROM ZELVA_FIN.TESTE_ITEM_REMESSA);\n"));
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoBradesco)), "");
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "E");

    QFile arquivo(lote.caminhoDeHoje());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 8);  // header, five items, trailer, and nothing after the last CR LF
    // The amounts in cents, 15 digits wide. 19.99 has to give 1999: cutting the stored 19.98999...
    // instead of rounding it would give 1998.
    const char* const pagos[] = {"000000000000010", "000000000000020", "000000123456789", "000000000000001",
                                 "000000000001999"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(linhas[i + 1].mid(204, 15).toStdString(), pagos[i]) << "item " << i + 1 << ", positions 205-219";
    // 0.10 + 0.20 + 1234567.89 + 0.01 + 19.99 = 1234588.19. After the record type 9 come the
    // record count in 6 digits, header and trailer included, and the total in 17 digits.
    EXPECT_EQ(linhas[6].left(24).toStdString(), "9000007" "00000000123458819") << "trailer: 7 records, 1234588.19";
    EXPECT_EQ(s(lote.S.ValorTotalArquivo.toString()), "1234588.19");
    // Compared as Currency values with no tolerance, so a difference of one cent between the file
    // and the database fails.
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);
}

// A batch without items: no file, no message, nothing marked.
TEST(PagforArquivo, AnEmptyBatchDoesNothing)
{
    test::LoteRemessa lote(QStringLiteral("lote_pagfor.sql"), 8);
    lote.tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA_FIN.TESTE_ITEM_REMESSA;"));
    // No answers are scripted, so a message shown by the run is one the responder does not expect,
    // and verify() has to report it.
    ScriptedResponder responder;
    // Declared after the responder it refers to, so it is destroyed first and does not outlive it.
    DialogResponderScope escopo(responder);
    TF_Enviar_Pagamento_Banco* F = &lote.F;
    GeraPagamentoEletronicoBradesco(F, &lote.S);
    EXPECT_TRUE(responder.verify()) << s(responder.problems());
    // The batch keeps its A; a run that had marked it would leave E, as the tests above expect.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A");
}

}  // namespace
}  // namespace zelva
