/*
 * Checks the Itau remittance from the writer's bytes up to the marked batch. Batches 9 and 10 of
 * one script are written by EscritorItau and compared with two golden files, whose columns are
 * then read against the layout. GeraPagamentoEletronicoItau is run whole, once to succeed and then
 * once for each spoiled item, where the log is read with the numbers of the item it concerns.
 * ValoresTituloItem, which gives a title's additions, deductions and face value, is tested on
 * field maps with fixed dates, so it needs no database.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoItau.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/records/cnab240/Cnab240TituloItem.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

// Batch 9 of this script gives cnab240_itau_exemplo.REM and batch 10 gives cnab240_itau.REM. An
// item changed in the script has to be followed in the golden file of its batch.
const QString kLoteItau = QStringLiteral("lote_itau.sql");

using zelva::test::s;

// Two TEDs and a tracked bill of one service type: lote 1 is A, B, A, B
// (6 records with its header and trailer), lote 2 J, J-52, B (5), 13 records
// in the file.
TEST(ItauArquivo, TwoTedsAndABillGiveTwoLotesOfSixAndFiveRecords)
{
    test::LoteRemessa lote(kLoteItau, 9);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorItau());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("cnab240_itau_exemplo.REM")), obtido)),
              "igual");
    EXPECT_EQ(lote.S.QuantidadeRegistros, 13);
    // Two records for the file and two for each of the 2 lotes make 6. The 7 details are A, B, A,
    // B in the first lote and J, J-52, B in the second, and 13 - 6 = 7.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 6);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 7);
    // 1150.00 is the 850.00 of the two TEDs plus the 300.00 of the bill, the same amounts the two
    // lote trailers carry.
    EXPECT_EQ(lote.S.ValorTotalArquivo, Currency::fromCents(115000));
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);

    // Rows name their record, so their order here is free: record 5 stands before record 4 to keep
    // the two account digit forms together. A two-character digit fills columns 42-43, and a
    // single one goes to 43 after a blank. The bar code of record 9 is 001, 9, check digit 3,
    // factor 1661, 0000030000 and 25 digits of free field; counted from 1000 on 22/02/2025, factor
    // 1661 is 15/12/2026.
    test::confereCampos240(test::bytesFixture(QStringLiteral("cnab240_itau_exemplo.REM")), 13,
            {
                {1, 1, 32, "34100000      080212345678000195", "bank, version 080, registration kind 2, CNPJ"},
                {1, 53, 102, "00911 000000044556 7COMERCIO ZELVA LTDA           ", "agency, account, digit, name"},
                {1, 103, 171, "BANCO ITAU SA                           11412202610203000000000000000",
                 "bank name, remittance, date and time, zeros"},
                {2, 9, 17, "C2041040 ", "credit, service 20, modality 41, lote version 040"},
                {2, 143, 177, "AVENIDA SAO JOAO 1500         00000", "address, number as zeros"},
                {3, 9, 43, "00001A00000023701234 00000099887712", "another bank: agency in 5, account in 12, digits 12"},
                {3, 74, 134, "401                 15122026009000000000000000000000000050000",
                 "the item's own number, payment date, currency 009, no PIX, amount"},
                {3, 198, 217, "00000011222333000181", "document number zeros, payee CNPJ"},
                {5, 42, 43, " 7", "a one-digit account digit: a blank and the digit"},
                {4, 128, 149, "FINANCEIRO@ACAO.COM.BR", "segment B carries the e-mail"},
                {7, 1, 59, "34100015         000006000000000000085000000000000000000000", "lote 1: 6 records, 850.00"},
                {9, 18, 61, "00193166100000300000000001234567890123456789", "segment J: the bar code from its parts"},
                {10, 14, 19, "J00052", "J-52 with movement 000"},
                {11, 9, 14, "00003B", "segment B after J-52"},
                {12, 18, 41, "000005000000000000030000", "lote 2: 5 records, 300.00"},
                {13, 1, 29, "34199999         000002000013", "file trailer: 2 lotes, 13 records"},
            });
}

TEST(ItauArquivo, EveryOtherFormGivesTheExpectedFile)
{
    test::LoteRemessa lote(kLoteItau, 10);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorItau());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("cnab240_itau.REM")), obtido)), "igual");
    // Checked as a difference, because the total of 44 is already pinned on the golden file below.
    // Ten lotes give 2 * 10 + 2 = 22 control records, which leaves 22 details.
    EXPECT_EQ(lote.S.QuantidadeRegistros - lote.S.QuantidadeRegistrosControle,
              int(EstadoRemessa().QuantidadeRegistrosDetalhe));
    // 583095 cents is 5830.95, the amounts due. The late boleto counts in it with 103.50, not with
    // its face value of 100.00.
    EXPECT_EQ(lote.S.ValorTotalArquivo, Currency::fromCents(583095));
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);

    // The QR code payment takes A, B, J and J-52 (records 11 to 14); it has no bar code, hence the
    // 44 zeros in its J. The string of zeros is a temporary that lives until the whole call ends,
    // long enough for its c_str() to be read. In record 33 the percentage has two implied
    // decimals: 600.00 / 10000.00 is 6 per cent, written 0600.
    test::confereCampos240(test::bytesFixture(QStringLiteral("cnab240_itau.REM")), 44,
            {
                {3, 18, 43, "00034100911 000000000000 0", "a cheque to an Itau payee names no account"},
                {7, 18, 43, "009                       ", "PIX by key: clearing 009"},
                {7, 105, 119, "607469480400000", "ISPB, 04 and zeros"},
                {8, 15, 17, "02 ", "the key's kind"},
                {8, 128, 146, "jose@exemplo.com.br", "the e-mail key as the payee registered it"},
                {11, 105, 119, "607469480400000", "the QR code payment's A carries the PIX block too"},
                {12, 128, 150, "COBRANCA@RAPIDOS.COM.BR", "its B the e-mail, plain and upper"},
                {13, 18, 61, std::string(44, '0').c_str(), "its J 44 zeros as bar code"},
                {13, 100, 114, "000000000007550", "and the gross amount as face value"},
                {14, 132, 170, "QR0002012636BR.GOV.BCB.PIX0136         ", "J-52 carries the QR code from 132"},
                {14, 209, 217, "chave-503", "and the key from 209"},
                // A late boleto: 103.50 due, 3.50 of fine and interest, face
                // value 100.00. The bank pays the amount due.
                {17, 100, 144, "000000000010000000000000000000000000000000350", "face value, no discount, fine + interest"},
                {17, 153, 167, "000000000010350", "the amount due is what is paid"},
                {20, 18, 41, "000005000000000000010350", "and what the lote trailer sums"},
                {22, 66, 95, "Companhia de Saneamento       ", "segment O: the name as given"},
                {22, 104, 136, "REA000000000031245000000000031245", "currency and the amount due twice"},
                {23, 18, 56, "000003000000000000031245000000000031245", "the O form of the lote trailer"},
                {25, 18, 29, "012100112026", "GPS: tax 01, payment code, competence"},
                {25, 44, 99, "00000000100000000000000120000000000000000000000000100000",
                 "INSS amount, other entities (the charges), update, collected"},
                {27, 18, 79, "00000400000000100000000000001000000000000001200000000000100000",
                 "GPS trailer: the second total repeats the lote total"},
                {29, 18, 63, "0205612123456780001953011202612345678901234567", "DARF: revenue, kind, CNPJ, period, ref"},
                {33, 47, 63, "0010000000600    ", "DARF Simples: revenue, 600.00 / 10000.00 = 0600"},
                {38, 128, 166, "1133334444 0000000000045000000000002500", "GARE's B: telephone, additions, fees"},
                {41, 18, 108, "07    2123456780001952026001234567SP5030800001231000000001000000000000000300000000000097000",
                 "IPVA: tax 07, base year, renavam, state, municipality, plate digits, amounts"},
                {43, 38, 51, "00000000003000", "IPVA trailer: the lote's discounts"},
                {44, 1, 29, "34199999         000010000044", "10 lotes, 44 records"},
            });
}

TEST(ItauArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    // The same batch as the writer test, this time through the entry point, so the bytes on disk
    // must match what the writer alone gives.
    test::LoteRemessa lote(kLoteItau, 10);
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoItau)), "");
    // The path depends on the current day, and the file exists only after the run above.
    QFile arquivo(lote.caminhoDeHoje());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("cnab240_itau.REM")), arquivo.readAll())),
              "igual");
    // E marks the batch as sent; it is set only on a run that wrote its file and passed the check.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "E");
}

// The writer's checks, and what it would have left out of the file while
// the batch's total still counted it.
TEST(ItauArquivo, ItemsTheFileCannotCarryRefuseTheBatch)
{
    // The log is expected per item, as two numbers and the text: item 501 gives 901|9301 and item
    // 505 gives 905|9305. Where two messages are logged they are joined by " / " in the order they
    // were written. The item without modality shows this, since the writer and then the run
    // complain about it, each in its own words.
    struct Case {
        const char* name;
        // A single UPDATE, closed with a semicolon by the loop. The boleto case leaves 8 digits of
        // free field where 25 are needed to complete the 19 digits of bank, currency, check digit,
        // factor and amount. The DARF Simples case zeroes the gross revenue, which is the divisor
        // of the percentage in its record.
        const char* setup;
        const char* log;
    } cases[] = {
        {"no service type",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = ' ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 501",
         "901|9301|\"Tipo de Serviço\" inválido ou não preenchido!"},
        {"a utility bill without its digitable line",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET LINHA_DIGITAVEL_BOLETO = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 505",
         "905|9305|\"Pagamento\" obriga que seja informado a linha digitável do boleto!"},
        {"a modality Itau has no record for (a bar-code bill, 11)",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '11' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 505",
         "905|9305|A modalidade de pagamento 11 não tem registro no arquivo CNAB 240!"},
        {"a boleto whose parts make no bar code",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CAMPO_LIVRE = '04481234' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 504",
         "904|9304|O código de barras deve ter 44 dígitos!"},
        {"a title without modality is logged by the writer, then by the run",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 501",
         "901|9301|Modalidade/Lançamento de pagamento inválida ou não preenchida! / "
         "901|9301|Modalidade de pagamento inválida ou não preenchida!"},
        {"a DARF Simples without gross revenue",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 508",
         "908|9308|Para a modalidade de pagamento 18, a receita bruta acumulada não pode ser zero!"},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt for each case, so that an earlier UPDATE cannot add its own
        // message to the log.
        test::LoteRemessa lote(kLoteItau, 10);
        lote.tdb.connection().runScript(QString::fromUtf8(c.setup) + u';');
        EXPECT_EQ(s(lote.rodaRecusadaPorItem(GeraPagamentoEletronicoItau)), c.log) << c.name;
        // A refused batch leaves nothing in the folder, not even a partly written file.
        EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

// The item amounts, by the bank's rules, for the cases they tell apart.
TEST(ItauArquivo, ItemAmountsFollowTheBanksRules)
{
    // Payment date and today differ by a day on purpose. The daily discount runs from today: 14/12
    // to 18/12 is 4 days at 1.00, and with the rebate of 5.00 that makes 9.00. Counted from the
    // payment date it would be 3 days and 8.00.
    const TDateTime pagamento = EncodeDate(2026, 12, 15);
    const TDateTime hoje = EncodeDate(2026, 12, 14);
    struct Case {
        const char* name;
        QVariantMap item;
        // Integer cents, filled by position in the order additions, deductions, title value. The
        // map gives its amounts as text with a decimal point, so "103.50" there is 10350 in these
        // terms.
        std::int64_t acrescimos, deducoes, titulo;
    } cases[] = {
        {"late: the fine and the interest",
         {{"TIPO", "D"}, {"DIAS_ATRASO", 3}, {"MULTA", "2.00"}, {"VALOR_MORA", "1.50"}, {"VALOR_BRUTO", "103.50"}},
         350, 0, 10000},
        {"late with charges: the charges and the fine, the interest left out",
         {{"TIPO", "D"}, {"DIAS_ATRASO", 3}, {"DESPESAS", "5.00"}, {"MULTA", "2.00"}, {"VALOR_MORA", "1.50"},
          {"VALOR_BRUTO", "103.50"}},
         700, 0, 9650},
        {"a percentage discount on its date, no rebate: it takes the rebate's place",
         {{"TIPO", "D"}, {"DATA_DESCONTO1", QDate(2026, 12, 15)}, {"TIPO_DESCONTO", "P"}, {"DESCONTO", "10"},
          {"VALOR_BRUTO", "200.00"}},
         0, 2000, 22000},
        {"a rebate and a daily discount from today to the due date",
         {{"TIPO", "D"}, {"ABATIMENTO", "5.00"}, {"DESCONTO_DIARIO", "1.00"},
          {"DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 18)}, {"VALOR_BRUTO", "100.00"}},
         0, 900, 10900},
        {"a transfer has none",
         {{"TIPO", "T"}, {"DESPESAS", "5.00"}, {"ABATIMENTO", "5.00"}, {"VALOR_BRUTO", "100.00"}}, 0, 0, 10000},
    };
    for (const Case& c : cases) {
        // The title value is worked back from the gross amount: additions come off and deductions
        // go back on. The late item gives 103.50 - 3.50 = 100.00. With charges the additions are
        // 5.00 + 2.00 = 7.00, leaving 96.50. Ten per cent of 200.00 is a deduction of 20.00, hence
        // 220.00. The transfer keeps its 100.00, although charges and a rebate are filled in,
        // because its TIPO is T.
        const cnab240::ValoresTitulo v = cnab240::ValoresTituloItem(remessa::CamposMapa(c.item), pagamento, hoje);
        EXPECT_EQ(v.acrescimos(), c.acrescimos) << c.name;
        EXPECT_EQ(v.deducoes(), c.deducoes) << c.name;
        EXPECT_EQ(v.titulo(), c.titulo) << c.name;
    }
}

}  // namespace
}  // namespace zelva
