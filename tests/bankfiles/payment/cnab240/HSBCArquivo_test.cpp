/*
 * Pins the HSBC payment file at three levels. gravaRegistros drives EscritorHSBC directly and
 * returns the bytes, which are compared with a golden file and read by column. rodaEntrada and
 * rodaRecusada go through GeraPagamentoEletronicoHSBC, so the log text, the output folder and the
 * batch's SITUACAO can be looked at too. VerificaItemHSBC is called on bare field maps, without a
 * database. LoteRemessa holds the database, the folder and the totals S, while the detail count
 * sits apart in EstadoRemessa(), so a test writes first and reads the counters afterwards.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoHSBC.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/RemittanceFile.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"
#include "platform/core/DateTime.h"

namespace zelva {
namespace {

// The script holds two batches: 15 is a single DOC, and 16 is the one the golden file was made
// for. A changed item in batch 16 therefore needs a matching change in hsbc.REM and in the counts
// below.
const QString kLoteHSBC = QStringLiteral("lote_hsbc.sql");
const QString kGoldenHSBC = QStringLiteral("hsbc.REM");

using zelva::test::s;

// The smallest file: file header, lote header, A 00001, B 00002, the lote
// trailer counting 4, the file trailer 1 lote and 6 records; the counters
// keep R - C = D, 6 - 4 = 2.
TEST(HSBCArquivo, OneDocGivesSixRecords)
{
    test::LoteRemessa lote(kLoteHSBC, 15);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorHSBC());
    // A row is record, first column, last column, expected text and its meaning. Records and
    // columns count from 1 and both columns are included, so {2, 1, 16} is the first 16 bytes of
    // the second record. The 6 is the number of records the file must have.
    test::confereCampos240(obtido, 6,
                           {
                               {2, 1, 16, "39900011C2003020", "lote 1, credit, service 20, DOC, version 020"},
                               {3, 1, 14, "3990001300001A", "segment A numbered 1"},
                               {4, 1, 14, "3990001300002B", "segment B numbered 2"},
                               {5, 1, 41, "39900015         000004   000000000072550", "lote trailer: 4 records, 725.50"},
                               {6, 1, 29, "39999999         000001000006", "file trailer: 1 lote, 6 records"},
                           });
    EXPECT_EQ(lote.S.QuantidadeRegistros, 6);
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 4);
    // The detail count is not part of S. It comes from state that is reached without the lote, so
    // it is read right after the write, before another run can change it.
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 2);
}

// Every record kind, pinned byte for byte, and the fields that tell the
// modalities apart.
TEST(HSBCArquivo, EveryFormGivesTheExpectedFile)
{
    test::LoteRemessa lote(kLoteHSBC, 16);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorHSBC());
    // primeiraDiferenca answers "igual" when both byte strings agree. The file header carries
    // 14/12/2026 10:20:30 as the moment of generation, so the comparison holds only while the
    // writer works with that date and time.
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenHSBC), obtido)), "igual");
    // Eight lotes with a header and a trailer apiece, plus the two file records, give 2 * 8 + 2 =
    // 18 control records, and 33 - 18 = 15 details. The lote without items adds 2 to the first two
    // counts and nothing to the third.
    EXPECT_EQ(lote.S.QuantidadeRegistros, 33);
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 18);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 15);
    // 914440 cents is 9144.40. The sum kept for the file must also equal the batch's own total, so
    // an item left out of the file shows here even when the record counts still balance.
    EXPECT_EQ(lote.S.ValorTotalArquivo, Currency::fromCents(914440));
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);

    // The fields come from the golden file, not from obtido. The comparison above ties the writer
    // to the file and these rows tie the file to the layout, so a golden file regenerated with a
    // wrong field still fails. The bar code of record 22, for one, splits into 341, 9, 8, 1658,
    // 0000030000 and 25 digits of free field. The count is left open because the last row already
    // states 33 records.
    test::confereCampos240(
        test::bytesFixture(kGoldenHSBC), std::nullopt,
        {
            {1, 1, 52, "39900000         212345678000195012345              ",
             "registered by CNPJ, the company's code at the bank"},
            {1, 53, 72, "00423 0000001234567 ", "the account 0012345-67 split as 00123456 and 7"},
            {1, 103, 191,
             "HSBC BANK BRASIL S.A.                   114122026102030000042020"
             "01600CPGY2K              ",
             "bank name, remittance, date and time, file number, version, density, CPG Y2K"},
            {2, 143, 240,
             "AVENIDA SAO JOAO 1500                             "
             "SAO JOSE DOS CAMPOS 12210000SPN                 ",
             "address, a city cut to 20, postal code, state, N"},
            {3, 15, 43, "00000039900423 0000001232112 ", "an HSBC account: digit text 12 gives 1 and 2"},
            {3, 74, 135, "801                 10122026R$                  0000000100000N",
             "the item's own number, the due date, 1035.00 less 35.00 of additions"},
            {4, 18, 32, "211222333000181", "segment B: the payee's CNPJ"},
            {4, 118, 127, "13010100SP", "the supplier's postal code without its dash"},
            {5, 122, 134, "0000000500000", "a transfer keeps its whole amount"},
            {7, 18, 41, "000006   000000000600000", "lote 1: 6 records, 6000.00, what its A records pay"},
            {10, 18, 32, "100012345678909", "a person: kind 1, the CPF after three zeros"},
            {13, 24, 43, "00000 1111111111111 ", "modality 07: agency 00000, account and digit ones"},
            {16, 10, 13, "2234", "the INSS lote: service 22, modality 34"},
            {17, 24, 43, "00000 0000000000000 ", "INSS: no agency, account or digit"},
            {19, 40, 108, "123456780001952100122026000000000045600000000000000000000000000000600",
             "segment D: contributor, code, competence, 456.00, zeros, the additions 6.00"},
            {22, 18, 61, "34198165800000300001090100000540911045678100",
             "bank, currency, digit, factor, amount, free field"},
            {22, 92, 152, "12122026  0000000030000  0000000001000  000000000000015122026",
             "due date day first, title 300.00, rebate 10.00, no addition beside it"},
            {22, 155, 167, "0000000030000", "the bill's own amount is what is paid"},
            {23, 18, 57, "000003   000000000030000 000000000000000", "J lote: 3 records, 300.00, zeros at 43-57"},
            {25, 102, 129, "0000000089990  0000000000550", "11 days early at 0.50 a day"},
            {28, 24, 43, "00423 0000000000000 ", "a payment order names no account"},
            {32, 18, 41, "000002   000000000000000", "a lote without items: 2 records, zero"},
            {33, 1, 29, "39999999         000008000033", "8 lotes, 33 records"},
        });
}

// The bank's checks, and the items the file could not carry: each refuses
// the batch with its own log text, and no file is written.
TEST(HSBCArquivo, ItemsTheFileCannotCarryRefuseTheBatch)
{
    // An entry spoils one item of a batch that is otherwise accepted, so the expected text can
    // only come from that change. The nosso número case sets several columns at once: item 806 has
    // to become an HSBC bill with its agency, account and digits in place, so that the number is
    // the one thing missing.
    struct Case {
        const char* name;
        // One SQL statement without its closing semicolon, which the loop appends.
        const char* setup;
        // Compared whole, accents included, so a message reworded in the program has to be
        // reworded here.
        const char* log;
    } cases[] = {
        {"no supplier bank",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_BANCO_FORNECEDOR = ' ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 803",
         "Código banco fornecedor incorreto!"},
        {"a credit to HSBC without the account digit",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET DIGITO_CONTA_CORRENTE = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 801",
         "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
        {"an HSBC bill without an account",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CONTA_CORRENTE = '  ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 807",
         "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
        {"a payment order without the agency",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_AGENCIA_FORNECEDOR = ' ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 808",
         "Verifique a Agencia e dígito da Agência!"},
        {"a DOC without the account",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CONTA_CORRENTE = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 803",
         "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
        {"an HSBC bill without its carteira",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CARTEIRA = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 807",
         "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"},
        {"an HSBC boleto without its nosso número",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_BANCO_FORNECEDOR = '399', CODIGO_AGENCIA_FORNECEDOR = '0423', "
         "CONTA_CORRENTE = '0076543', DIGITO_CONTA_CORRENTE = '2', DIGITO_CODIGO_BARRA = '1', NOSSO_NUMERO = ' ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 806",
         "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        // Without these two the item would be left out of the file, or sent
        // as a credit to the supplier's account, and the batch marked sent.
        {"a modality the bank has no record for (PIX by key, 45)",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '45' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 804",
         "A modalidade de pagamento 45 não tem registro no arquivo CNAB 240!"},
        {"no DOC purpose",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 808",
         "Finalidade do pagamento (FINALIDADE_DOC) não preenchida: o item ficaria fora do arquivo!"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one UPDATE from reaching the next.
        test::LoteRemessa lote(kLoteHSBC, 16);
        lote.tdb.connection().runScript(QString::fromUtf8(c.setup) + u';');
        EXPECT_EQ(s(lote.rodaRecusada(GeraPagamentoEletronicoHSBC)), c.log) << c.name;
        // The folder must hold no file at all, and SITUACAO must still be A, where a finished run
        // leaves E.
        EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files).isEmpty()) << c.name;
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A") << c.name;
    }
}

// The checks a modality does not call for pass: an agency of blanks is
// something for the "empty" tests, and the bank's account checks are for
// payees at HSBC only.
TEST(HSBCArquivo, ChecksApplyOnlyWhereTheBankAsksForThem)
{
    using remessa::CamposMapa;
    // The maps hold just the fields a case needs, and the others are absent. The first two pass
    // because the payee's bank is 237 or 341, the last because modality 34 asks for no account
    // although the bank is 399. The blank account digit in the third passes, whereas the NULL
    // digit of item 801 above is refused.
    struct Case {
        const char* name;
        QVariantMap item;
    } cases[] = {
        {"a credit to another bank without account",
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", "237"}}},
        {"a bill of another bank without carteira",
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "341"}}},
        {"an HSBC credit whose agency and digit are blanks",
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", "0399"}, {"CODIGO_AGENCIA_FORNECEDOR", " "},
          {"CONTA_CORRENTE", "1"}, {"DIGITO_CONTA_CORRENTE", " "}}},
        {"an HSBC boleto of the transfer service without nosso número",
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", "399"}, {"CODIGO_AGENCIA_FORNECEDOR", "1"},
          {"CONTA_CORRENTE", "1"}, {"DIGITO_CONTA_CORRENTE", "1"}, {"CARTEIRA", "1"}, {"FINALIDADE_DOC", "50"}}},
        {"an INSS contribution", {{"MODALIDADE_PAGAMENTO", "34"}, {"CODIGO_BANCO_FORNECEDOR", "399"}}},
    };
    // The check returns a list of messages. Joined, an empty list gives an empty string, and a
    // failure shows all the messages at once.
    for (const Case& c : cases)
        EXPECT_EQ(s(cnab240::VerificaItemHSBC(CamposMapa(c.item)).join(u'|')), "") << c.name;
}

// The lote trailer sums what its records pay: for a bill, the payment value
// of segment J, even when the bill's amount is not its title value.
TEST(HSBCArquivo, TheBillLoteTotalIsThePaymentValues)
{
    // In the golden batch the title value and the bill's amount are both 300.00, so that file
    // cannot tell which of them feeds the payment field and the trailer. Raising VALOR_DOCUMENTO
    // alone to 310 parts them: columns 102-114 stay at 300.00 while 155-167 and the trailer move
    // to 310.00.
    test::LoteRemessa lote(kLoteHSBC, 16);
    lote.tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_DOCUMENTO = 310 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 806;"));
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorHSBC());
    test::confereCampos240(obtido, std::nullopt,
                           {
                               {22, 102, 114, "0000000030000", "the title value: 297.50 - 7.50 + 10.00"},
                               {22, 155, 167, "0000000031000", "the payment value: the bill's amount"},
                               {23, 27, 41, "000000000031000", "the trailer sums the payment values"},
                           });
}

TEST(HSBCArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(kLoteHSBC, 16);
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoHSBC)), "");
    QFile arquivo(lote.caminhoDeHoje());
    // ASSERT ends the test here. Without an open file, readAll would return nothing and the next
    // line would report a difference in content instead of the missing file.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenHSBC), arquivo.readAll())), "igual");
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "E");
}

}  // namespace
}  // namespace zelva
