/*
 * Pins the Banco Real remittance through one batch that holds the record kinds of the layout.
 * EscritorReal writes it and the bytes are compared with the golden file, whose columns are
 * checked apart against the bank's tables. GeraPagamentoEletronicoReal is run for the outcome
 * around the file: the emptied log, the file on disk, and a batch marked sent or, after a refusal,
 * left as it was. ValoresItemReal, CodigoBarrasReal and VersaoLoteReal are called directly for
 * cases the batch does not cover.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoReal.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/RemittanceFile.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"
#include "platform/core/DateTime.h"

namespace zelva {
namespace {

// Script and golden file belong together: a changed item in the script changes the file, the
// counts, the total and often the column rows below.
const QString kLoteReal = QStringLiteral("lote_real.sql");
const QString kGoldenReal = QStringLiteral("real.REM");
// The batch of the script that the database tests here load.
constexpr double kBatch = 20;

using zelva::test::s;

// The fixture batch: one lote of each record kind the layout writes.
TEST(RealArquivo, TheBatchOfEveryRecordKindGivesTheExpectedFile)
{
    test::LoteRemessa lote(kLoteReal, kBatch);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorReal());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenReal), obtido)), "igual");

    // R counts every record, C the headers and trailers, D the details: the
    // post-write check wants R - C = D. The total is the amounts paid.
    EXPECT_EQ(lote.S.QuantidadeRegistros, 39);
    // Ten lotes with a header and a trailer apiece, plus the file header and trailer: 2 * 10 + 2 =
    // 22, and 39 - 22 = 17 details.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 22);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 17);
    // 444781 cents is 4447.81. The boleto enters with the 567.80 paid, although its
    // VALOR_DOCUMENTO is missing.
    EXPECT_EQ(lote.S.ValorTotalArquivo, Currency::fromCents(444781));
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);
}

// The boleto is written by its own due date alone: without the title's
// original one the file is the same.
TEST(RealArquivo, TheBoletoNeedsNoOriginalDueDate)
{
    // The golden file was made with the original due date present. Equal bytes without it show
    // that neither the bar code factor nor the due date field of the boleto draws on it.
    test::LoteRemessa lote(kLoteReal, kBatch);
    lote.tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET DATA_VENCIMENTO_ORIGINAL = NULL WHERE ORDEM = 5;\n"));
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorReal());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenReal), obtido)), "igual");
}

// Fields of the expected file read against the bank's tables, so that the
// file itself is known to hold what the tables say.
TEST(RealArquivo, TheExpectedFileHoldsTheTablesFields)
{
    // A row is record, first and last column, text and meaning, counted from 1 with both ends
    // included. Rows may overlap: column 72 is read again by itself to show the blank after a
    // one-character digit. The five 15-digit amounts at 136-210 of record 4 hold interest 10.00
    // and fine 20.00, which are the 30.00 of additions. In record 28 the rate is 1.50 per cent,
    // written 0000150 with two implied decimals, from 150.00 over 10000.00.
    const std::vector<test::CampoArquivo> campos = {
        {1, 1, 32, "35600000         212345678000195", "file header: bank, lote 0000, record 0, kind 2, CNPJ"},
        {1, 33, 52, "05500123456PG       ", "agreement: agency in 4, account in 7, PG"},
        {1, 53, 72, "0055010000001234567 ", "agency, its digit, account, digit"},
        {1, 72, 72, " ", "a one-character account digit leaves 72 blank"},
        {1, 73, 132, "COMERCIO ZELVA LTDA           ABN AMRO REAL S.A.            ", "name, the bank's name"},
        {1, 143, 171, "11412202610203000004204000000", "remittance, date and time, number, version 040, density"},
        {2, 1, 17, "35600011C0103030 ", "lote 1: credit, service 01, DOC 03, version 030"},
        {2, 33, 52, "05500123456PG       ", "the lote header carries the whole agreement code"},
        {2, 143, 172, "AVENIDA SAO JOAO 1500         ", "address upper, no accents"},
        {2, 193, 222, "SAO PAULO           01310100SP", "city, postal code, UF"},
        // Three DOCs: A and B each, numbered 1 to 6; the trailer counts 8.
        {3, 9, 43, "00001A00001823701234500000099887712", "A: clearing, bank, agency, account, two digits"},
        {3, 74, 104, "601                 13122026BRL", "the item's own number, the due date, currency"},
        // 1000.00 paid, its 30.00 of additions and 50.00 of discount in B:
        // the credit is the amount due, never 1020.00.
        {3, 120, 134, "000000000100000", "the amount paid"},
        {3, 218, 240, "            0          ", "no DOC purpose nor account kind; notice 0"},
        {4, 9, 14, "00002B", "B follows its A"},
        {4, 118, 135, "13010100SP00000000", "postal code split, UF, no due date"},
        {4, 136, 210, "000000000000000000000000000000000000000005000000000000001000000000000002000",
         "no document amount, rebate 0, discount 50.00, interest 10.00, fine 20.00"},
        {6, 9, 14, "00004B", "the second B"},
        {6, 18, 32, "100012345678909", "a person: kind 1, the CPF's digits"},
        {6, 118, 125, "12345678", "postal code 12345-678 as 12345 and 678"},
        {7, 30, 43, "0000000998871 ", "the transfer's account and its one digit"},
        {8, 9, 14, "00006B", "the third B"},
        {9, 1, 41, "35600015         000008000000000000155000", "lote 1: 8 records, 1550.00"},
        {10, 9, 16, "C2020010", "modality 20: version 010"},
        {11, 14, 14, "A", "and its items get A and B"},
        {12, 14, 14, "B", "then B"},
        // The boleto without VALOR_DOCUMENTO: its factor for 26/12/2026 is
        // 1672 (counted again from 1000 since 22/02/2025), its check digit 4.
        {15, 18, 61, "34194167200000567801091000007340911045678100", "the rebuilt bar code"},
        {15, 92, 152, "2612202600000000005678000000000000000000000000000000015122026",
         "due date, face value, no discount or interest, payment date"},
        {15, 153, 167, "000000000056780", "the amount paid, not the missing document amount"},
        {15, 183, 230, "605                 10000073                    ", "own number, bank's number, blanks"},
        {16, 18, 41, "000003000000000000056780", "lote 3: 3 records, the amount paid"},
        {18, 9, 18, "00001O0008", "the FGTS bill: O"},
        {18, 92, 122, "2212202615122026000000000031245", "due date, payment date, amount"},
        {19, 9, 18, "00002W11  ", "then W, numbered after it"},
        {19, 177, 227, "010181  0112345678000195123456789012345612345678901",
         "FGTS, revenue, contributor, FGTS id, seal and its digit"},
        {20, 18, 23, "000004", "lote 4: header, O, W, trailer"},
        {22, 14, 14, "N", "DARF: N"},
        {22, 18, 134, "607                                     COMERCIAL IPE AMARELO LTDA    1512202600000000009876"
                      "50561  021122233300018116",
         "own number, taxpayer, payment date, amount, revenue, kind, id, tax 16"},
        {22, 135, 212, "301120260000000000000012300000000009876500000000000000000000000000000020122026",
         "period, reference zero-filled, principal, fine, interest, due date"},
        {25, 133, 185, "17112026000000000045600000000000000000000000000000000", "GPS: competence, amount, no additions"},
        {28, 133, 179, "18301120260000000010000000000150000000000015000",
         "DARF Simples: period, revenue, 150.00 / 10000.00 = 0000150, principal"},
        {31, 133, 201, "221812202611004249011400000000000001120260000000000007000000000020000",
         "GARE: due date, state registration, debt, period, instalment, revenue"},
        {34, 111, 164, "      0212345678000195262026001234567SP350950001234" "11 ",
         "licensing: year, renavam, UF, municipality, plate ABC1234 as 0001234, option, 1 to withdraw"},
        {37, 111, 140, "1406  021234567800019519      ", "a municipal tax: the complement's common part only"},
        {38, 1, 41, "35600105         000003000000000000004500", "the last lote"},
        {39, 1, 35, "35699999         000010000039000000", "file trailer: 10 lotes, 39 records"},
    };
    // Only the golden file is read here, so a failure means that the file and the tables disagree,
    // whatever the writer does. Once this test and the byte comparison both pass, the writer
    // follows the tables as well.
    test::confereCampos240(test::bytesFixture(kGoldenReal), 39, campos);
}

// The run empties the log of an earlier run first, writes, passes its
// check and marks the batch.
TEST(RealArquivo, TheRunEmptiesTheLogWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(kLoteReal, kBatch);
    // The planted row belongs to no item of this batch. A run that cleared just the entries of its
    // own items would leave it behind, and the count at the end would be 1.
    lote.tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)"
        " VALUES (999, 555, 'De outro lote');\n"));
    // An empty text means the run refused nothing.
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoReal)), "");
    QFile arquivo(lote.caminhoDeHoje());
    // Stops the test if there is no file, since the comparison after it would otherwise read an
    // empty array.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenReal), arquivo.readAll())), "igual");
    // The query's two columns come back joined by a bar, so this checks both at once: the batch is
    // marked E and keeps the name of the file just written.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
              s(QStringLiteral("E|") + test::LoteRemessa::nomeDeHoje()));
    // Zero proves two things: the old entry is gone and the run added none of its own.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"))), "0");
}

// What the file cannot carry is refused before it is made: no item is left
// out of a file that is then marked sent, and no write stops half-way.
TEST(RealArquivo, ItemsTheFileCannotCarryRefuseTheBatch)
{
    // The cases without a modality and without a service type both touch item 2, but must be told
    // apart by their texts. In the bar code case the free field still has 25 characters, so the
    // code has its 44; it is refused because the last two, XY, are not digits. A length check
    // alone would let it through.
    struct Caso {
        const char* nome;
        // One UPDATE that picks the item by ORDEM, its place in the batch: 5 is the boleto, 9 the
        // DARF Simples. The loop adds the semicolon.
        const char* ajuste;
        const char* log;
    } casos[] = {
        {"a PIX transfer, which the layout has no record for",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '45' WHERE ORDEM = 4",
         "A modalidade de pagamento 45 não tem registro no arquivo CNAB 240!"},
        {"a tax without the layout's form (DARJ)",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '21' WHERE ORDEM = 12",
         "A modalidade de pagamento 21 não tem registro no arquivo CNAB 240!"},
        {"an item without service type, which would fall in no lote",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = NULL WHERE ORDEM = 2",
         "Finalidade do pagamento (FINALIDADE_DOC) não preenchida: o item ficaria fora do arquivo!"},
        {"an item without modality, in the bank's words",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = ' ' WHERE ORDEM = 2",
         "Modalidade/Lançamento de pagamento inválida ou não preenchida!"},
        {"a boleto to rebuild without a due date",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET DATA_VENCIMENTO_SEM_FORMATO = NULL WHERE ORDEM = 5",
         "Data de vencimento não informada: não há fator de vencimento"},
        {"a boleto whose parts make no bar code",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CAMPO_LIVRE = '10910000073409110456781XY' WHERE ORDEM = 5",
         "O código de barras deve ter 44 dígitos!"},
        {"a DARF Simples without gross revenue",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 WHERE ORDEM = 9",
         "Para a modalidade de pagamento 18, a receita bruta acumulada não pode ser zero!"},
    };
    for (const Caso& c : casos) {
        // Each case starts from the untouched fixture, so its message is the only one to expect.
        test::LoteRemessa lote(kLoteReal, kBatch);
        lote.tdb.connection().runScript(QString::fromUtf8(c.ajuste) + QStringLiteral(";\n"));
        EXPECT_EQ(s(lote.rodaRecusada(GeraPagamentoEletronicoReal)), c.log) << c.nome;
        // Checked along with the log text because a refusal that came after the file was opened
        // could still leave a partial file behind.
        EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files).isEmpty()) << c.nome;
        // The batch stays at A, not at the E of a finished run.
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A") << c.nome;
    }
}

// The item's additions and deductions on the payment date 15/12/2026.
TEST(RealArquivo, ItemAmountsFollowTheBanksRules)
{
    // The day from which this bank's daily discount is counted: from 15/12 to the due date 18/12
    // is 3 days, 3.00 at 1.00 a day. No date of today is passed in, unlike in the Itau
    // calculation.
    const TDateTime pagamento = EncodeDate(2026, 12, 15);
    // The same day as pagamento, as a QDate for the item maps. The percentage discount applies
    // because DATA_DESCONTO1 falls on the payment date.
    const QDate noDia(2026, 12, 15);
    struct Caso {
        const char* nome;
        QVariantMap item;
        // In cents and by position. The third case adds 10 per cent of 500.00 and 3 days at 1.00,
        // 53.00 in all. The fourth has a rebate of 7.00, which shuts out the daily discount: 7.00
        // + 50.00 = 57.00, not 60.00.
        std::int64_t acrescimos, deducoes, valorItem;
    } casos[] = {
        {"late without charges: the fine and the interest",
         {{"TIPO", "D"}, {"DIAS_ATRASO", 3}, {"MULTA", "20.00"}, {"VALOR_MORA", "3.00"}, {"MORA_DIARIA", "1.00"},
          {"VALOR_BRUTO", "500.00"}},
         2300, 0, 47700},
        {"late with charges: the charges and the fine, the interest left out",
         {{"TIPO", "D"}, {"DIAS_ATRASO", 3}, {"DESPESAS", "5.00"}, {"MULTA", "20.00"}, {"VALOR_MORA", "3.00"},
          {"MORA_DIARIA", "1.00"}, {"VALOR_BRUTO", "500.00"}},
         2500, 0, 47500},
        {"a percentage discount on its date and a daily one",
         {{"TIPO", "D"}, {"TIPO_DESCONTO", "P"}, {"DESCONTO", "10"}, {"DATA_DESCONTO1", noDia},
          {"DESCONTO_DIARIO", "1.00"}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 18)}, {"VALOR_BRUTO", "500.00"}},
         0, 5300, 55300},
        {"with a rebate, the dated discount alone",
         {{"TIPO", "D"}, {"ABATIMENTO", "7.00"}, {"TIPO_DESCONTO", "P"}, {"DESCONTO", "10"}, {"DATA_DESCONTO1", noDia},
          {"DESCONTO_DIARIO", "1.00"}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 18)}, {"VALOR_BRUTO", "500.00"}},
         0, 5700, 55700},
        {"a transfer has none",
         {{"TIPO", "T"}, {"DESPESAS", "5.00"}, {"ABATIMENTO", "5.00"}, {"VALOR_BRUTO", "100.00"}}, 0, 0, 10000},
    };
    for (const Caso& c : casos) {
        // The nominal value is the gross amount less additions plus deductions: 500.00 - 23.00 =
        // 477.00 for the late item, 500.00 - 25.00 = 475.00 once charges replace the interest, and
        // 500.00 + 53.00 = 553.00 for the discounts. A transfer returns its 100.00 untouched.
        const cnab240::ValoresItem v = cnab240::ValoresItemReal(remessa::CamposMapa(c.item), pagamento);
        EXPECT_EQ(v.acrescimos, c.acrescimos) << c.nome;
        EXPECT_EQ(v.deducoes, c.deducoes) << c.nome;
        EXPECT_EQ(v.nominal(), c.valorItem) << c.nome;
    }
}

// A boleto without VALOR_DOCUMENTO is rebuilt with the factor of its due
// date, which restarts at 1000 on 22/02/2025: the days since 07/10/1997
// would need five digits and lengthen the record.
TEST(RealArquivo, ARebuiltBarCodeTakesTheRestartedDueFactor)
{
    // The first two dates lie on either side of the restart, with factors 9999 and 1000. The third
    // is 672 days after it and gives 1672, the boleto of the golden file.
    struct Caso {
        QDate vencimento;
        // Bank 341, currency 9, check digit, four digits of factor, ten of amount, 25 of free
        // field. The check digit depends on the factor, so it changes between cases too: 4, 1 and
        // 4.
        const char* codigo;
    } casos[] = {
        {QDate(2025, 2, 21), "34194999900000567801091000007340911045678100"},
        {QDate(2025, 2, 22), "34191100000000567801091000007340911045678100"},
        {QDate(2026, 12, 26), "34194167200000567801091000007340911045678100"},
    };
    // VALOR_DOCUMENTO is zero, so the amount is taken from VALOR_BRUTO: 567.80 becomes 0000056780.
    // The original due date is a decoy from before the restart; if it were used, the three cases
    // would share the factor 9583.
    for (const Caso& c : casos) {
        // The original due date is not the one the boleto is paid by.
        const remessa::CamposMapa item({{"CODIGO_BANCO_FORNECEDOR", "341"}, {"VALOR_DOCUMENTO", 0},
                                        {"VALOR_BRUTO", "567.80"}, {"CAMPO_LIVRE", "1091000007340911045678100"},
                                        {"DATA_VENCIMENTO_SEM_FORMATO", c.vencimento},
                                        {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 1, 2)}});
        EXPECT_EQ(s(cnab240::CodigoBarrasReal(item)), c.codigo) << s(c.vencimento.toString(Qt::ISODate));
    }
}

TEST(RealArquivo, TheLoteVersionFollowsTheModality)
{
    // The versions follow no range of codes: 21 gives 030 although its neighbours 20 and 22 give
    // 010. The table therefore lists modalities one by one. It tests the function alone, which
    // answers for 21 even though the run refuses an item of that modality.
    struct Caso {
        const char* modalidade;
        const char* versao;
    } casos[] = {
        {"01", "030"}, {"03", "030"}, {"41", "030"}, {"30", "030"}, {"31", "030"}, {"11", "010"},
        {"16", "010"}, {"19", "010"}, {"20", "010"}, {"21", "030"}, {"22", "010"}, {"27", "010"},
    };
    // The golden file shows both values in place: 030 in the header of the DOC lote, modality 03,
    // and 010 in that of modality 20.
    for (const Caso& c : casos)
        EXPECT_EQ(s(cnab240::VersaoLoteReal(QString::fromLatin1(c.modalidade))), c.versao) << c.modalidade;
}

}  // namespace
}  // namespace zelva
