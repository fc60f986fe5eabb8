/*
 * Checks the Santander CNAB 240 payment file, from single rules up to the complete run. The batch
 * tests load one SQL fixture into a LoteRemessa, let either the record writer or the full entry
 * point process a batch, and then compare bytes, counters and totals. These results sit in lote.S
 * and in the state behind EstadoRemessa(), so they are read after the write they belong to. The
 * refusal test breaks one row per case and expects log entries and no file. The last two tests
 * call the agreement and discount rules directly, without a database.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoSantander.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/records/cnab240/Cnab240RegistrosSantander.h"
#include "bankfiles/records/cnab240/Cnab240TituloItem.h"
#include "platform/core/DateTime.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

// The script holds more than one batch, and the number given to LoteRemessa picks one: 12 is a
// single DOC, 13 has the 11 lotes of the golden file.
const QString kLoteSantander = QStringLiteral("lote_santander.sql");
const QString kGoldenSantander = QStringLiteral("santander.TXT");

using zelva::test::s;

// One DOC: the lote's header, A, B and trailer (4 records), 6 in the file.
TEST(SantanderArquivo, OneDocIsALoteOfFourRecords)
{
    test::LoteRemessa lote(kLoteSantander, 12);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorSantander());
    EXPECT_EQ(lote.S.QuantidadeRegistros, 6);
    // Control records are the headers and trailers of both levels: 2 for the file and 2 for the
    // lote make 4. Segments A and B are the 2 details, which gives the 6 records.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 4);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 2);
    EXPECT_EQ(lote.S.ValorTotalArquivo, Currency::fromCents(72550));
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);
    // Each row is line, first position, last position, expected text and reason. Positions count
    // from 1 and include both ends, so 9 to 14 holds the six characters 00001A. Amounts have two
    // implied decimals: 000000000000072550 in the lote trailer is 725.50.
    test::confereCampos240(obtido, 6,
            {
                {2, 1, 17, "03300011C2003031 ", "lote 1, credit, service 20, modality 03, version 031"},
                {3, 9, 14, "00001A", "segment A first"},
                {4, 9, 14, "00002B", "then its B"},
                {5, 1, 41, "03300015         000004000000000000072550", "4 records, 725.50"},
                {6, 1, 29, "03399999         000001000006", "1 lote, 6 records"},
            });
}

TEST(SantanderArquivo, EveryRecordKindGivesTheExpectedFile)
{
    test::LoteRemessa lote(kLoteSantander, 13);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorSantander());
    // primeiraDiferenca gives "igual" when the bytes match; comparing it as text puts the
    // difference itself into the failure message. A match says nothing about whether the golden
    // file is right, which is why the field table follows.
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenSantander), obtido)), "igual");
    EXPECT_EQ(lote.S.QuantidadeRegistros, 46);
    // 11 lotes with a header and a trailer each make 22 control records, and the file's own two
    // make 24. The 22 details bring the file to 46.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 24);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 22);
    EXPECT_EQ(lote.S.ValorTotalArquivo, Currency::fromCents(468242));
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);

    test::confereCampos240(obtido, 46,
            {
                {1, 1, 17, "03300000         ", "bank 033, lote 0000, record 0"},
                {1, 18, 72, "21234567800019500334321000013000456043210000013000456X ",
                 "kind 2, CNPJ, agreement in 20, agency, no agency digit gives 0, account, digit upper"},
                {1, 103, 132, "Banco Santander               ", "the bank's name as written"},
                {1, 143, 171, "11412202610203000004306000000", "remittance, date and time, number, 060, 00000"},
                {2, 143, 222, "AVENIDA SAO JOAO 1500         00000               SAO PAULO           01310100SP",
                 "address, number as zeros, city, postal code, state"},
                {3, 15, 43, "00001823701234 00000099887712", "clearing, bank, agency, account, two-digit digit"},
                {3, 74, 104, "601                 15122026BRL", "the item's own number, payment date, currency"},
                {3, 120, 177, "0000000000100000000000000000000445500000000000000000010000",
                 "gross amount, the bank's number, no effective date, effective amount"},
                {3, 178, 240, "Pedido 4471 de novembro                             0          ",
                 "other information as given, blanks, notice 0"},
                {4, 118, 180, "13010100SP18122026000000000011000000000000000000000000000001000",
                 "postal code in 8, state upper, due date, item value 110.00, no rebate, the DESCONTO column"},
                {4, 211, 240, "1020           01830          ", "time of writing, 0183, notice 0"},
                {5, 42, 43, "7 ", "a one-digit account digit and a blank"},
                {6, 136, 210, "000000000024500000000000000000000000000000000000000000000050000000000000500",
                 "late: item value 245.00 less fine 5.00 and interest 0.50, both carried"},
                {7, 18, 41, "000006000000000000035050", "lote 1: 6 records, 100.00 + 250.50"},
                {10, 136, 150, "000000000050000", "a transfer has no additions"},
                {12, 9, 16, "C2035030", "OCT: form of entry 35, version 030"},
                {13, 73, 88, "OCT identificada", "segment I's description"},
                {13, 113, 184, "00000000000800015122026604                 00000000000013000456013000456",
                 "item value, payment date, own number, the company's code, the agreement in 9"},
                {16, 14, 61, "J00003391167200000300009123456700000000123450101", "segment J: the bar code"},
                {17, 1, 20, "0330004300002J 00522", "J-52: the account's bank, the next number, 52"},
                {17, 132, 147, "2000000000000000", "a drawer of no kind is 2"},
                {19, 9, 16, "C2011010", "bill: version 010"},
                {20, 92, 162, "2212202615122026000000000031245606                 00000000000013000456",
                 "segment O: due date, payment date, amount, own number, the company's code"},
                {23, 96, 110, "000000000100000", "DARF: the gross amount"},
                {23, 133, 212, "16151220261234567890123456700000000010000000000000000000000000000000300020122026",
                 "period, reference, principal, no fine, the charges, due date"},
                {27, 117, 185, "011122233300018117112026000000000045600000000000000600000000000000000",
                 "GPS: kind, taxpayer, 17, competence, amount, other entities, no update"},
                {31, 143, 164, "0000000010000000000150", "DARF Simples: revenue 10000.00, 150.00 is 1.50%"},
                {35, 133, 230, "2220122026110042490114000000000000011202600000000000010000000000200000000000000025000000000000400 ",
                 "GARE: modality, due date, registration, no debt, period, instalment, revenue, interest, fine"},
                {39, 133, 175, "252026123456789SP5030800001233 001234567890",
                 "IPVA: tax, year, renavam, state, town, plate digits, option 3, blank, new renavam"},
                {43, 162, 163, "51", "licensing: option 5 and the vehicle document"},
                {46, 1, 29, "03399999         000011000046", "11 lotes, 46 records"},
            });
}

TEST(SantanderArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(kLoteSantander, 13);
    // The empty string stands for a run without complaint. The file is then read back from disk,
    // which covers what gravaRegistros alone does not show: the name, the saved bytes and the
    // marked batch.
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoSantander, QStringLiteral(".TXT"), QStringLiteral(" gerado!"))),
              "");
    QFile arquivo(lote.caminhoDeHoje(QStringLiteral(".TXT")));
    // ASSERT ends the test when the file cannot be opened, since comparing an unread file would
    // add a misleading second failure.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenSantander), arquivo.readAll())), "igual");
    // valor joins columns with a bar. The stored name has no extension, although the file on disk
    // was opened with .TXT.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
              "E|PG141203");
}

// A lote of Q_Lote whose items the items query does not return used to get
// its trailer without a header, and a number the file trailer counted: such
// a lote now writes nothing, and the lotes written keep their numbers 1 to n.
TEST(SantanderArquivo, ALoteWithoutItemsWritesNothing)
{
    test::LoteRemessa lote(kLoteSantander, 13);
    // The UPDATE moves the eleven lotes with items up to 2 to 12, and the inserts put one lote
    // without items before them and one after. It has to run first, or it would shift the new lote
    // 1 as well. The result must still equal the golden file, whose lotes are numbered 1 to 11, so
    // the writer has to count the lotes it writes and cannot copy NUMERO_LOTE.
    lote.tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TESTE_LOTE_REMESSA SET NUMERO_LOTE = NUMERO_LOTE + 1, QTDE_LOTES = 12 "
        "WHERE SEQUENCIAL_PAGAMENTO = 13;\n"
        "INSERT INTO ZELVA_FIN.TESTE_LOTE_REMESSA VALUES (13, 1, '20', '05', 12);\n"
        "INSERT INTO ZELVA_FIN.TESTE_LOTE_REMESSA VALUES (13, 13, '', '01', 12);\n"));
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorSantander());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenSantander), obtido)), "igual");
    // 46 again: the two empty lotes may not add to the record count that the file trailer carries.
    EXPECT_EQ(lote.S.QuantidadeRegistros, 46);
}

// The writer's checks, and what it would otherwise have left out of the file
// or written longer than its line.
TEST(SantanderArquivo, ItemsTheFileCannotCarryRefuseTheBatch)
{
    // setup is one UPDATE without its semicolon, which the loop appends. log is the expected log,
    // with bars between fields and a slash between entries; the first field is 0 for the item that
    // has no title. One item can log twice, as 606 does, because a failed check does not stop the
    // next one.
    struct Case {
        const char* name;
        const char* setup;
        const char* log;
    } cases[] = {
        {"an agreement whose company code does not fit segment I's 9 positions",
         "UPDATE ZELVA_FIN.TESTE_PARAMETRO_REMESSA SET CODIGO_CONVENIO_SANTANDER = '334321001234567890'",
         "1604|9604|O convênio Santander 334321001234567890 não cabe nas 9 posições do segmento I (OCT identificada): "
         "o código da empresa no banco deve ter até 9 dígitos!"},
        {"a modality Santander has no record for (TED 41)",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '41' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 601",
         "1601|9601|A modalidade de pagamento 41 não tem registro no arquivo CNAB 240!"},
        {"a payment by digitable line, which has neither the line nor a record",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '13' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 606",
         "1606|9606|\"Pagamento\" obriga que seja informado a linha digitável do boleto! / "
         "1606|9606|A modalidade de pagamento 13 não tem registro no arquivo CNAB 240!"},
        {"a title without service type",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = ' ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 601",
         "1601|9601|\"Tipo de Serviço\" inválido ou não preenchido!"},
        {"a transfer without service type: no title, the other company's code",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 603",
         "0|2|\"Tipo de Serviço\" inválido ou não preenchido!"},
        {"a title without modality is logged by the writer, then by the run",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 601",
         "1601|9601|Modalidade/Lançamento de pagamento inválida ou não preenchida! / "
         "1601|9601|Modalidade de pagamento inválida ou não preenchida!"},
        {"a boleto whose bar code is short of 44 digits",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_BARRA_BOLETO = '0339916720000030000912345670000000012345010' "
         "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 605",
         "1605|9605|O código de barras deve ter 44 dígitos!"},
        {"a DARF Simples without gross revenue",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 609",
         "1609|9607|Para a modalidade de pagamento 18, a receita bruta acumulada não pode ser zero!"},
    };
    for (const Case& c : cases) {
        // A new batch for each case keeps the UPDATEs apart. With a shared one, the log would also
        // name the items broken by earlier cases.
        test::LoteRemessa lote(kLoteSantander, 13);
        // Has to come before the query is reopened: the first case edits the account's parameters,
        // and the reopened Q_Parametro is what brings that edit to the run.
        lote.tdb.connection().runScript(QString::fromUtf8(c.setup) + u';');
        // The account's row as the host reads it when the user sends.
        lote.F.Q_Parametro.Close();
        lote.F.Q_Parametro.Open();
        EXPECT_EQ(s(lote.rodaRecusadaPorItem(GeraPagamentoEletronicoSantander)), c.log) << c.name;
        // One bad item refuses the whole batch: neither a partial file nor one that merely leaves
        // the item out may remain in the folder.
        EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

// The 9 positions of segment I: the company's code at the bank, the last
// 12 characters of the agreement, when its significant digits fit.
TEST(SantanderArquivo, TheAgreementOfSegmentIFitsOrIsRefused)
{
    struct Case {
        const char* convenio;
        const char* esperado;  // nullptr: refused
    } cases[] = {
        {"334321000013000456", "013000456"},
        {"0334321000123456789", "123456789"},
        {"334321000000000000", "000000000"},
        {"334321001234567890", nullptr},
        {"3343210000ABC12345", nullptr},
    };
    for (const Case& c : cases) {
        // 334321000013000456 ends in 000013000456, whose significant digits 13000456 are padded to
        // 013000456. 334321001234567890 ends in 001234567890, and its ten significant digits are
        // one too many; it is refused, not cut. The last case has just eight characters after its
        // zeros, so there it is the letters that refuse it. An all-zero code is accepted as nine
        // zeros.
        const auto obtido = cnab240::santander::ConvenioSegmentoI(QString::fromLatin1(c.convenio));
        // An unexpected refusal shows up as the text <recusado> in an ordinary mismatch, because
        // value_or does not throw on an empty optional.
        if (c.esperado == nullptr)
            EXPECT_FALSE(obtido.has_value()) << c.convenio;
        else
            EXPECT_EQ(s(obtido.value_or(QStringLiteral("<recusado>"))), c.esperado) << c.convenio;
    }
}

// The daily discount of a title without rebate counts only the days still
// ahead of today, and only while the due date is not before the payment.
TEST(SantanderArquivo, TheDailyDiscountCountsTheDaysAhead)
{
    // Today is a fixed date handed to the rule, so the number of days does not depend on the clock
    // of the machine.
    const TDateTime hoje = EncodeDate(2026, 12, 14);
    // deducoes is in cents. At 1.00 a day, from the 14th to a due date on the 17th, 3 days give
    // 300. The last case has the same due date, but payment on the 18th falls after it and the
    // discount drops to 0.
    struct Case {
        const char* name;
        TDateTime pagamento;
        QDate vencimento;
        std::int64_t deducoes;
    } cases[] = {
        {"due today", hoje, QDate(2026, 12, 14), 0},
        {"due three days ahead", hoje, QDate(2026, 12, 17), 300},
        {"due before the payment date", EncodeDate(2026, 12, 18), QDate(2026, 12, 17), 0},
    };
    for (const Case& c : cases) {
        // Just the fields this case needs. A rebate is left out on purpose, because the daily
        // discount applies to a title without one.
        const remessa::CamposMapa item(QVariantMap{{"TIPO", "D"}, {"DESCONTO_DIARIO", "1.00"},
                                                   {"DATA_VENCIMENTO_ORIGINAL", c.vencimento},
                                                   {"VALOR_BRUTO", "100.00"}});
        EXPECT_EQ(cnab240::ValoresTituloItem(item, c.pagamento, hoje).deducoes(), c.deducoes) << c.name;
    }
}

}  // namespace
}  // namespace zelva
