/*
 * Checks Banco do Brasil's CNAB 240 remittance against a fixture batch and its expected file,
 * first through the record writer alone and then through the whole run. The field table reads the
 * expected file itself, so that the byte comparison rests on contents that have been checked. The
 * refusal tests change the batch by SQL before the run and compare the rejection log, the output
 * folder and the batch status. The clearing code has a table of its own, because it depends on
 * modality, payee bank and amount together.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBrasil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/records/cnab240/Cnab240RegistrosBrasil.h"
#include "platform/core/Errors.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

// Used by the writer, field and run tests alike, so a wanted change in the layout means renewing
// this file and then the field table that explains it.
const QString kGoldenBrasil = QStringLiteral("brasil.REM");
const QString kLoteBrasil = QStringLiteral("lote_brasil.sql");

using zelva::test::s;

// The fixture batch: one lote per record kind, 12 lotes.
TEST(BrasilArquivo, TheBatchOfEveryRecordKindGivesTheExpectedFile)
{
    test::LoteRemessa lote(kLoteBrasil, 6);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorBrasil());
    // The expected file header holds 14/12/2026 and 10:20:30 as the time of writing. The bytes can
    // only match while the batch is written under a clock set to that moment.
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenBrasil), obtido)), "igual");

    // R = file header + 12 lote headers + 25 details + 12 lote trailers +
    // file trailer, so that R - C = D.
    EXPECT_EQ(lote.S.QuantidadeRegistros, 51);
    // The 12 lotes give 24 headers and trailers, and the file adds 2 more. With 51 records that
    // leaves 51 - 26 = 25 details, the number checked next.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 26);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 25);
    // Amounts are checked apart from counts, since a record could be present and still carry the
    // wrong value into the total.
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);
}

// The expected file read against the bank's tables.
TEST(BrasilArquivo, TheExpectedFileHoldsTheTablesFields)
{
    // Positions 60 to 230 inclusive are 230 - 60 + 1 = 171 characters. The table uses this
    // string's own buffer, so the string must outlive it.
    const std::string brancos171(171, ' ');
    // Rows hold record number, first position, last position, expected text and reason; positions
    // count from 1 and include both ends. Amounts have no decimal point: in record 9, positions 18
    // to 41 are six digits for 8 records and eighteen for 10,029.99. In record 43 the first
    // fifteen digits are 150,000.00 and the next seven are 3.00. In record 29 the bar code's
    // amount 0000031240 is 300.00 nominal plus 12.40 of charges.
    const std::vector<test::CampoArquivo> campos = {
        {1, 1, 32, "00100000         212345678000195", "bank 001, registration kind 2, the CNPJ's digits"},
        {1, 33, 52, "0001234560126       ", "agreement code zero-filled to 9, product 0126"},
        {1, 53, 72, "030645000000012345X ", "agency, account, a one-character digit leaves 72 blank"},
        {1, 103, 132, "BANCO DO BRASIL               ", "bank name"},
        {1, 143, 171, "11412202610203000004203000000", "remittance, date and time of writing, batch 42, 030, 00000"},
        {1, 172, 240, "                                                      000            ",
         "blank but for 000 at 226-228"},
        {2, 9, 17, "C2003020 ", "DOC lote: service 20, modality 03, version 020"},
        {2, 33, 52, "0001234560126       ", "the lote header's agreement code"},
        {2, 223, 240, "                  ", "no payment form in the lote header"},
        {3, 18, 43, "70034101234 0000000567897 ", "4,999.99 by clearing 700; 29 blank for a DOC; trimmed digit"},
        {3, 74, 93, "4711                ", "the item number alone, without its kind"},
        {3, 218, 240, "            0          ", "218-229 blank, no notice to the payee"},
        {4, 118, 180, "13010100SP20122026000000000499999000000000000500000000000000500",
         "postal code, due date, amount, rebate and deductions"},
        {4, 211, 240, "                              ", "B is blank from 211"},
        {5, 18, 20, "018", "5,000.00 goes by TED"},
        {7, 18, 20, "000", "a payee at Banco do Brasil clears with 000"},
        {9, 18, 41, "000008000000000001002999", "three DOCs: header, three A, three B, trailer; their total"},
        {9, 60, 230, brancos171.c_str(), "a lote that is not of boletos is blank from 60"},
        {11, 18, 20, "000", "a salary card clears with 000"},
        {17, 74, 93, "7                   ", "a transfer's number"},
        {21, 18, 43, "000                       ", "a payment order names no account"},
        {25, 18, 61, "00198166600000899901090600003940911045678100", "the boleto's own bar code"},
        {25, 183, 224, "4718                06000039            09", "item number, nosso número, currency"},
        {26, 1, 20, "0010005300002J 00522", "J-52 takes the next number"},
        {27, 60, 66, "000000 ", "a boleto lote's trailer carries the debit notice"},
        {29, 18, 61, "34199166600000312401090600004040911045678100",
         "rebuilt bar code: factor 1666 for 20/12/2026, counted from the restart of 22/02/2025; check digit 9"},
        {29, 100, 144, "000000000030000000000000000000000000000001240", "nominal = paid - fine and interest"},
        {30, 132, 161, "2033444555000110FOMENTO PARANA", "the drawer"},
        {33, 92, 107, "1812202615122026", "O: the due date, then the batch's payment date"},
        {34, 9, 16, "00002W11", "W follows O with the next number"},
        {34, 177, 227, "010115  0112345678000195123456789012345612345678945", "revenue, contributor, FGTS id, seal"},
        {37, 111, 159, "0005610112345678000195163011202600000000000000123",
         "DARF: revenue and reference zero-filled"},
        {37, 190, 212, "00000000000060020122026", "interest and charges, due date"},
        {43, 143, 164, "0000000150000000000300", "DARF Simples: gross revenue, 3.00%"},
        {46, 133, 156, "123456780000000000202611", "DARJ: registration and the title's digits"},
        {49, 187, 230, "0000000000980000000000000049000000000001960 ", "GARE amounts in 15, 14 and 14 digits"},
        {51, 1, 35, "00199999         000012000051000000", "file trailer: 12 lotes, 51 records"},
    };
    // The second argument is the expected number of records, the same 51 that the first test finds
    // in the writer's count.
    test::confereCampos240(test::bytesFixture(kGoldenBrasil), 51, campos);
}

TEST(BrasilArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(kLoteBrasil, 6);
    // The entry function covers validation, naming, writing and marking; an empty return means
    // that no item was rejected.
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoBrasil)), "");
    QFile arquivo(lote.caminhoDeHoje());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The file on disk must equal the expected bytes too, so nothing may be changed between the
    // writer and the saved file.
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenBrasil), arquivo.readAll())), "igual");
    // Both columns are read in one query and joined by "|", which shows that the status E and the
    // file name were stored on the same row.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
              s(QStringLiteral("E|") + test::LoteRemessa::nomeDeHoje()));
}

// The bank's own checks, and what the file could not carry: refused before
// anything is written, never left out of a file that is then marked sent.
TEST(BrasilArquivo, ItemsTheFileCannotCarryRefuseTheBatch)
{
    // Template for the modalities without a record. The %1 is filled by arg() for 41, 43, 44, 45
    // and 47, and all five cases use item 4715, so the modality is the only thing that differs.
    const char* semRegistro = "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '%1' "
                              "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4715";
    struct Case {
        // These are QString, not plain character pointers, because some setups are built by arg()
        // while the table is being filled and need an owner.
        QString name;
        QString setup;
        QString log;  // the observations of the rejection log; empty: the run writes
    } cases[] = {
        {"a salary card outside the salary service",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = '20' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4714",
         "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"},
        {"a savings credit paying a supplier",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '05' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4715",
         "Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!"},
        {"a boleto outside the miscellaneous service",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = '20' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4718",
         "Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!"},
        {"a boleto without its free field",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CAMPO_LIVRE = NULL, VALOR_DOCUMENTO = 899.9 "
         "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4719",
         "Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!"},
        {"a transfer is not held to the title checks",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '04' WHERE TIPO = 'T'", ""},
        {"TED (41) has no record in this layout", QString::fromLatin1(semRegistro).arg("41"),
         "A modalidade de pagamento 41 não tem registro no arquivo CNAB 240!"},
        {"TED (43)", QString::fromLatin1(semRegistro).arg("43"),
         "A modalidade de pagamento 43 não tem registro no arquivo CNAB 240!"},
        {"TED (44)", QString::fromLatin1(semRegistro).arg("44"),
         "A modalidade de pagamento 44 não tem registro no arquivo CNAB 240!"},
        {"PIX by key (45)", QString::fromLatin1(semRegistro).arg("45"),
         "A modalidade de pagamento 45 não tem registro no arquivo CNAB 240!"},
        {"PIX by QR code (47)", QString::fromLatin1(semRegistro).arg("47"),
         "A modalidade de pagamento 47 não tem registro no arquivo CNAB 240!"},
        {"a DARF Simples without gross revenue",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 "
         "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4723",
         "Para a modalidade de pagamento 18, a receita bruta acumulada não pode ser zero!"},
        {"an item without FINALIDADE_DOC falls into no lote",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4713",
         "Finalidade do pagamento (FINALIDADE_DOC) não preenchida: o item ficaria fora do arquivo!"},
    };
    for (const Case& c : cases) {
        // The batch is loaded again for every case, so each UPDATE starts from the untouched
        // fixture.
        test::LoteRemessa lote(kLoteBrasil, 6);
        lote.tdb.connection().runScript(c.setup + u';');
        // The one case with an empty log is the counterpart of the others: transfers moved to
        // modality 04 must pass. It skips the checks below, which expect no file and an unmarked
        // batch and would fail after a successful run.
        if (c.log.isEmpty()) {
            EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoBrasil)), "") << s(c.name);
            continue;
        }
        // The log here holds the messages alone, without title key or supplier. The comparison is
        // of the whole text, so a second, unexpected rejection would fail the case as well.
        EXPECT_EQ(s(lote.rodaRecusada(GeraPagamentoEletronicoBrasil)), s(c.log)) << s(c.name);
        EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files).isEmpty()) << s(c.name);
        // Status A is the batch's state before the run, so it can still be corrected and run
        // again.
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A")
            << s(c.name);
    }
}

// A rebuilt bar code's factor comes from the due date through the boleto
// engine's one routine, so a due date it cannot name is refused rather than
// written as a longer bar code.
TEST(BrasilArquivo, ARebuiltBarCodeWhoseDueDateNoFactorNamesIsRefused)
{
    test::LoteRemessa lote(kLoteBrasil, 6);
    // Item 4719 is the boleto whose bar code is rebuilt from its parts, so its due date has to be
    // turned into a factor. A boleto that brings its own bar code would not exercise this path.
    lote.tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET DATA_VENCIMENTO_SEM_FORMATO = TO_DATE('01/01/1997','DD/MM/YYYY') "
        "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4719;"));
    const QString log = lote.rodaRecusada(GeraPagamentoEletronicoBrasil);
    // Only the start of the message is compared, up to the point that shows which date was refused
    // and why.
    EXPECT_TRUE(log.startsWith(QStringLiteral("Data de vencimento 01/01/1997 anterior ao início do fator"))) << s(log);
    // The log text above does not say which title failed, so the key is read from the log table.
    // Comparing the whole result with "609" also shows that just one row was logged.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"))), "609");
}

// For modality 03 a payee at Banco do Brasil gives 000 whatever the amount: 9,000.00 still gives
// 000, and bank "1" is read like "001". For other banks 5,000.00 is the first amount to give 018,
// and 4,999.99 still gives 700. Modalities 02, 04 and 05 give 000 even when the item carries 018.
// Modality 01 uses the item's own code, filled to three digits: "7" becomes 007.
TEST(BrasilArquivo, TheClearingCodeFollowsPayeeBankModalityAndAmount)
{
    struct Case {
        const char* modalidade;
        const char* banco;
        const char* compensacao;
        // A document amount of 5,000.00 gives 018 although the gross amount is 10.00, while
        // 4,999.99 in both gives 700. The two amounts are therefore not added together before the
        // limit is applied.
        double documento, bruto;
        const char* camara;
    } cases[] = {
        {"03", "341", "018", 0, 4999.99, "700"},
        {"03", "341", "018", 0, 5000.00, "018"},
        {"03", "341", "018", 5000.00, 10.00, "018"},
        {"03", "341", "018", 4999.99, 4999.99, "700"},
        {"03", "001", "018", 0, 9000.00, "000"},
        {"03", "1", "700", 0, 10.00, "000"},
        {"02", "341", "018", 0, 10.00, "000"},
        {"04", "104", "018", 0, 10.00, "000"},
        {"05", "237", "018", 0, 10.00, "000"},
        {"01", "341", "7", 0, 10.00, "007"},
        {"01", "341", "", 0, 10.00, "000"},
    };
    for (const Case& c : cases) {
        // The item is a plain map with just these four fields, so the rule is tested without a
        // database. A further field read by the clearing function would have to be defined here
        // too.
        remessa::CamposMapa item;
        item.Define(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QString::fromLatin1(c.banco));
        item.Define(QStringLiteral("CODIGO_COMPENSACAO"), QString::fromLatin1(c.compensacao));
        item.Define(QStringLiteral("VALOR_DOCUMENTO"), c.documento);
        item.Define(QStringLiteral("VALOR_BRUTO"), c.bruto);
        // All inputs are printed on failure, because several rows share a modality and bank and
        // differ only in the amounts.
        EXPECT_EQ(s(cnab240::brasil::CamaraCompensacao(QString::fromLatin1(c.modalidade), item)), c.camara)
            << c.modalidade << " " << c.banco << " " << c.compensacao << " " << c.documento << " " << c.bruto;
    }
}

}  // namespace
}  // namespace zelva
