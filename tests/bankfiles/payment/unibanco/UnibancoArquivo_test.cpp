/*
 * Puts a ten-item Unibanco batch through the payment remittance, then checks what makes the run
 * refuse a batch. The records are first compared with the expected file as a whole, and that file
 * is then read by columns. The run through GeraPagamentoEletronicoUnibanco keeps just the first
 * three items, so its lines are checked directly and not against the fixture. The last case spoils
 * one item at a time and expects the log text, no file and an unmarked batch.
 */
#include "bankfiles/payment/unibanco/U_GeraPagamentoEletronicoUnibanco.h"

#include <gtest/gtest.h>

#include <QFile>

#include "bankfiles/records/RemittanceFile.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::s;

TEST(UnibancoArquivo, TheBatchGivesTheExpectedFile)
{
    test::LoteRemessa lote(QStringLiteral("lote_unibanco.sql"), 8);
    const QByteArray obtido = lote.gravaRegistros(unibanco::EscritorUnibanco());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("unibanco.REM")), obtido)), "igual");
    // The check of this layout wants R + C = D, and both totals the sum of V.
    EXPECT_EQ(lote.S.QuantidadeRegistros, 10);
    // Twelve lines less ten payments leave two, the header and the trailer. Unlike the Safra
    // count, QuantidadeRegistrosDetalhe takes in these two as well.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 2);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 12);
    EXPECT_EQ(s(lote.S.ValorTotalArquivo.toString()), "10547.01");
    EXPECT_EQ(s(lote.S.ValorTotalPagamento.toString()), "10547.01");
}

TEST(UnibancoArquivo, TheExpectedFileHoldsTheTablesFields)
{
    struct Campo {
        int linha, de, ate;
        const char* esperado;
        const char* porque;
    } campos[] = {
        {1, 1, 36, "01REMESSA08CONTAS A PAGAR02311234567", "header: service and the company's account"},
        {1, 37, 90, "COMERCIO ZELVA LTDA           409UNIBANCO       141226", "name without accents, today"},
        {1, 315, 320, "000001", "header sequence"},
        {2, 1, 67, "202311234567                    0341              40110000000012345",
         "31: payee bank, operation 1, purpose 1, V = 123.45"},
        {2, 68, 94, "000000000005001141226151226", "item number, today, payment date"},
        {2, 125, 168, "34191167200000123451090300001740911045678100", "bar code parts and free field"},
        {2, 263, 280, "034100000000012345", "control: 0341 and 14 zeros plus 12345, times 1"},
        {2, 315, 320, "000002", "sequence"},
        {3, 1, 72, "102311234567023112345670231123456701       000000000000000000000500214" "01",
         "30: record 1, the account three times, item in 25"},
        {3, 129, 167, "000000000000000000000292500000000000750",
         "D 0; V = 300 - 7.50 (fine 6 and interest 1.50 of a late title); A 7.50"},
        {4, 263, 314, "2863161700053852470288999000000160          00617  X",
         "02: control (040902310000654321 + 115000) x 7; CNPJ; purpose 3 is 00617; digit upper-cased"},
        {5, 30, 50, "100023705520000765431", "01: CEP complement, bank, agency, account 9 digits and the digit's first"},
        {5, 197, 219, "AGENCIA BANCO BRADES000", "bank name cut to 20 with its prefix"},
        {5, 263, 280, "071116560002596293", "01: control (023705520000765431 + 100000) x 3"},
        {5, 307, 314, "13010 32", "CEP, agency digit, the account digit's second character"},
        {6, 33, 50, "000001000000000123", "05: gross revenue 100000.00, V 1234.56 is 1.23% of it"},
        {6, 263, 280, "000000000000246912",
         "05: its own operand (zeros) plus 123456, times 2; never the last 01 record's operand"},
        {7, 33, 68, "12345678901234567 40110000000050000" "2", "06: reference, contributor kind 1 gives 2"},
        {7, 237, 280, "1  202612200000000500601  123456789012395670",
         "06: due date year first, item, control (reference and 0 plus 50000) x 1"},
        {8, 68, 82, "200012345678909", "07: document kind, the contributor's digits in 14"},
        {8, 263, 280, "000000000000000000", "07: no clearing code: operation 0, control zeros"},
        {9, 30, 50, "00004090231" "0000000000", "04: CEP complement of 86000-000, bank, agency, zeros"},
        {9, 263, 296, "0409023100000200000100098765432100", "04: control, person kind 01, the CPF's digits"},
        {10, 220, 247, "0000000007788991477445151226", "03: order number digits, 77445 to Unibanco, due date"},
        {10, 263, 314, "20451155000092391500000000000000005009             4",
         "03: control (040902310000112233 + 72550) x 5, item in 20, account digit"},
        {11, 41, 67, "000099887740310000000500000", "a transfer: one-character digit, V = gross, no charges"},
        {12, 1, 26, "90000100000001054701000012", "trailer: 10 payments, the sum of V, 12 lines"},
        {12, 315, 320, "000012", "trailer sequence"},
    };
    // The thirteenth piece is the empty rest after the final line end. Both size checks stop the
    // test on failure, because the loop after them indexes the lines directly.
    const QList<QByteArray> linhas = test::bytesFixture(QStringLiteral("unibanco.REM")).split('\n');
    ASSERT_EQ(linhas.size(), 13);
    for (const QByteArray& linha : linhas.mid(0, 12))
        ASSERT_EQ(linha.size(), 321);  // 320 and the CR
    // The trailer sequence in 315-320, for example, is read as mid(314, 6).
    for (const Campo& c : campos)
        EXPECT_EQ(linhas[c.linha - 1].mid(c.de - 1, c.ate - c.de + 1).toStdString(), c.esperado)
            << "line " << c.linha << ", " << c.de << "-" << c.ate << ": " << c.porque;
}

// Three items of modalities 31, 30 and 02: five lines numbered 1 to 5, and a
// run that empties the log of an earlier run, passes its check and marks.
TEST(UnibancoArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(QStringLiteral("lote_unibanco.sql"), 8);
    // QTD_PAGAMENTOS is brought down to the three items left, the count the trailer shows below.
    // The inserted log row belongs to another batch, and the run must still come back with an
    // empty text.
    lote.tdb.connection().runScript(QStringLiteral(
        "DELETE FROM ZELVA_FIN.TESTE_ITEM_REMESSA WHERE ORDEM > 3;\n"
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET QTD_PAGAMENTOS = 3;\n"
        "INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)"
        " VALUES (999, 555, 'De outro lote');\n"));
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoUnibanco)), "");
    QFile arquivo(lote.caminhoDeHoje());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 6);
    // First character of each line: 0 for the header, 2 for modality 31, 1 for 30, 2 for 02 and 9
    // for the trailer. The record type therefore does not follow the modality one to one.
    const char* tipos = "02129";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(linhas[i].at(0), tipos[i]) << "line " << i + 1;
        // Five zeros and one digit make the six-column sequence, which holds only while the file
        // has fewer than ten lines.
        EXPECT_EQ(linhas[i].mid(314, 6).toStdString(), "00000" + std::to_string(i + 1)) << "line " << i + 1;
    }
    // Three payments in six digits, the sum in thirteen, five lines in six. The sum is 123.45 +
    // 292.50 + 1150.00 = 1565.95; the second amount is already the title's 300.00 less 7.50 of
    // fine and interest.
    EXPECT_EQ(linhas[4].mid(0, 26).toStdString(), "9000003000000015659500000" "5");
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
              s(QStringLiteral("E|") + test::LoteRemessa::nomeDeHoje()));
    // Every parameter row advances.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                          "ORDER BY SEQUENCIAL_CONTA_CORRENTE"))),
              "6 / 10");
}

// What the file has no record for, or cannot be written without, is refused
// before the file is made: the item is never left out of a file marked sent.
TEST(UnibancoArquivo, ItemsTheFileCannotCarryAreRefused)
{
    // One spoiled item is enough to refuse all ten. The log is compared whole and in order, with a
    // slash between messages: the TED and the bar-code boleto each break two rules, so checking
    // goes on after the first finding. The order number '.' is not blank but still counts as
    // missing, since the record takes only its digits.
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* log;
    } casos[] = {
        {"a modality without a record", "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '41' WHERE ORDEM = 10",
         "A modalidade 41 não tem registro no arquivo do Unibanco: o item ficaria fora do arquivo!"},
        {"a DARF simples without gross revenue",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 WHERE ORDEM = 5",
         "Na modalidade 05 (DARF simples) é necessário informar a receita bruta acumulada: o arquivo leva o "
         "percentual do imposto sobre ela!"},
        {"a TED to another bank by DOC clearing",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_BANCO_FORNECEDOR = '341', CODIGO_COMPENSACAO = '018' WHERE ORDEM = 3",
         "Para esta modalidade DOC/TED deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED! / "
         "Para esta modalidade DOC/TED o banco do favorecido deve ser 409-Unibanco!"},
        {"an ordered account without its order number",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET NUMERO_TITULO_BANCO = '.' WHERE ORDEM = 9",
         "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"},
        {"an unregistered boleto", "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CAMPO_LIVRE = '5234567890123456789012345' WHERE ORDEM = 2",
         "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!"},
        {"a bar-code boleto without its reading",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FATOR_VENCIMENTO = NULL, NOSSO_NUMERO = NULL WHERE ORDEM = 1",
         "É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento! / "
         "É necessário informar o \"Nosso Número\" na modalidade de pagamento!"},
    };
    // Each case loads its own batch, so the UPDATE of one cannot reach the next and every log text
    // comes from a single change.
    for (const Caso& c : casos) {
        test::LoteRemessa lote(QStringLiteral("lote_unibanco.sql"), 8);
        // The statements in the table carry no final semicolon; it is added here for the script.
        lote.tdb.connection().runScript(QString::fromUtf8(c.ajuste) + QStringLiteral(";\n"));
        EXPECT_EQ(s(lote.rodaRecusada(GeraPagamentoEletronicoUnibanco)), c.log) << c.nome;
        EXPECT_FALSE(QFile::exists(lote.caminhoDeHoje())) << c.nome;
        // The status stays A, where a finished run stores E and the file name, so a refused batch
        // is not recorded as sent.
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A") << c.nome;
    }
}

}  // namespace
}  // namespace zelva
