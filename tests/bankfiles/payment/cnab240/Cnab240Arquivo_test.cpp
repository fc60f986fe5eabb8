/*
 * Checks the shared CNAB 240 layout with a batch of bank 756: the writer's bytes, the fields of
 * the expected file, the complete run, a batch without items and the refusals. Each test loads its
 * own batch, some change it by SQL first, and then either the writer or the entry function works
 * on it. Most refusals come from the checks made before writing, while the negative amount is
 * refused by the field itself. In both situations no file may remain and the batch status must
 * stay as it was.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "bankfiles/records/RemittanceFile.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedResponder.h"

namespace zelva {
namespace {

// Shared by the writer, field and run tests, which all expect the same bytes from the same batch
// script.
const QString kGoldenCnab240 = QStringLiteral("cnab240_generico.REM");

using zelva::test::s;

// The fixture batch of bank 756, every modality the layout writes.
TEST(Cnab240Arquivo, TheBatchOfEveryModalityGivesTheExpectedFile)
{
    test::LoteRemessa lote(QStringLiteral("lote_cnab240.sql"), 7);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorCNAB240());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenCnab240), obtido)), "igual");

    // R counts every record, C the headers and trailers, D the details: the
    // post-write check wants R - C = D.
    EXPECT_EQ(lote.S.QuantidadeRegistros, 35);
    // The 8 lotes give 16 headers and trailers and the file itself 2 more, so C is 18 and D is 35
    // - 18 = 17.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 18);
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 17);
    // The counts alone would not notice a wrong amount, so the total written is held against the
    // total the batch is to pay.
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);
}

// A few fields of the expected file read against the layout's tables, so
// that the file itself is known to hold what the tables say.
TEST(Cnab240Arquivo, TheExpectedFileHoldsTheTablesFields)
{
    // Rows give record number, first and last position (from 1, both included), expected text and
    // reason. Amounts are written in cents without a point. In record 13 the nominal value
    // 1,222.56 is the 1,234.56 paid less 12.00 of charges, and the bar code's ten amount digits
    // 0000123456 hold the paid sum. In record 4 the deductions are 5.00 of rebate plus 50.00,
    // giving 55.00. In record 10 the discount is 1.50 x 4 = 6.00.
    const std::vector<test::CampoArquivo> campos = {
        {1, 1, 8, "75600000", "file header: bank, lote 0000, record 0"},
        {1, 18, 32, "212345678000195", "registration kind \"02\" as the number 2, then the CNPJ's digits"},
        {1, 33, 52, "123456789012        ", "agreement code, blank-filled"},
        {1, 59, 72, "0000000987651X", "account, then both digits of DIGITO_CONTA upper-cased"},
        {1, 73, 102, "COMERCIO ZELVA LTDA           ", "accents removed, then upper-cased: no lower-case letter"},
        {1, 144, 171, "1412202610203000004208101600", "session clock's date and time, number, version, density"},
        {1, 172, 191, "PIX                 ", "a PIX batch says so"},
        {2, 9, 16, "C2041045", "credit, service type 20, modality 41, version 045"},
        {2, 33, 52, "123456789           ", "first 9 of the agreement code, then 11 blanks"},
        {2, 213, 224, "01310100SP01", "postal code, complement, UF upper-cased, payment form 01"},
        {12, 14, 16, "040", "boleto lotes carry version 040"},
        {12, 223, 224, "  ", "and no payment form"},
        {22, 14, 16, "012", "bill lotes carry version 012"},
        {3, 9, 43, "00001A0000183410123400000000567897 ", "segment A: clearing, bank, agency, account, trimmed digit"},
        {3, 74, 104, "D101                15122026BRL", "item key, payment date, currency"},
        {3, 120, 134, "000000000050000", "VALOR_BRUTO x 100"},
        {3, 218, 226, "0100020PP", "service complement, FINALIDADE_DOC in 5, savings account for a TED"},
        {9, 225, 226, "  ", "credit in account leaves the account kind blank"},
        {4, 118, 127, "13010100SP", "segment B: postal code as eight digits, UF"},
        {4, 151, 180, "000000000000500000000000005500", "rebate, then deductions: rebate and 10% of 500.00"},
        {10, 166, 195, "000000000000600000000000000325", "daily discount 1.50 for the 4 days to the due date, interest"},
        {8, 151, 195, "000000000000000000000000000000000000000000000", "a transfer has no deductions"},
        {13, 18, 61, "34192123400001234561091234567890123456789012", "segment J: the bar code from its parts"},
        {13, 100, 144, "000000000122256000000000000000000000000001200", "nominal = paid - charges, deductions, charges"},
        {15, 18, 61, "23799166600000089900448123456789012345678900",
         "rebuilt bar code: factor 1666 counted from 22/02/2025, check digit 9"},
        {14, 14, 35, "J 00522012345678000195", "segment J-52: payer"},
        {23, 14, 17, "O000", "segment O"},
        {24, 9, 16, "00002W11", "segment W follows O with the next number"},
        {24, 177, 189, "0112345678945", "the seal and its digit"},
        {27, 111, 142, "0561  01123456780001951630112026", "segment N, DARF: revenue, contributor, modality, period"},
        {27, 190, 212, "00000000000150015122026", "interest plus other entities, due date"},
        {30, 135, 185, "112026000000000088000000000000012000000000000000000", "GPS: competence, amounts, zeros"},
        {33, 143, 164, "0000000020000000000212", "DARF Simples: revenue, 425.00 / 20000.00 = 2.125% to even"},
        {17, 18, 41, "000006000000000000132446", "lote trailer: 6 records, 1234.56 + 89.90 in 18 digits"},
        {35, 1, 35, "75699999         000008000035000000", "file trailer: 8 lotes, 35 records"},
    };
    test::confereCampos240(test::bytesFixture(kGoldenCnab240), 35, campos);
}

// The whole run: validation passes, the file is named, written, checked and
// the batch marked.
TEST(Cnab240Arquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(QStringLiteral("lote_cnab240.sql"), 7);
    // An empty return stands for a run without rejections, so the checks below can rely on a file
    // having been written.
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoCNAB240)), "");

    const QString caminho = lote.caminhoDeHoje();
    QFile arquivo(caminho);
    // Nothing after this makes sense without the file, so the test stops here and prints the path
    // it looked for.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << s(caminho);
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenCnab240), arquivo.readAll())), "igual");
    // Columns are joined by "|" and rows by " / ". That is why the counters of the two accounts
    // further down read as "6 / 10", in the order of the account key.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
              s(QStringLiteral("E|") + test::LoteRemessa::nomeDeHoje()));
    // This writer advances the counter of every account.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                     "ORDER BY SEQUENCIAL_CONTA_CORRENTE"))),
              "6 / 10");
}

// A batch without items has no lote: the file is its header and trailer.
TEST(Cnab240Arquivo, ABatchWithoutItemsIsHeaderAndTrailer)
{
    test::LoteRemessa lote(QStringLiteral("lote_cnab240.sql"), 7);
    // Both tables are emptied, items and lotes, since a lote row left behind would describe a lote
    // with nothing in it.
    lote.tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA_FIN.TESTE_ITEM_REMESSA;\n"
                                                   "DELETE FROM ZELVA_FIN.TESTE_LOTE_REMESSA;"));
    const QList<QByteArray> linhas = lote.gravaRegistros(cnab240::EscritorCNAB240()).split('\n');
    // Two records that each end in a line break split into three pieces, the last one being the
    // empty rest after the final break. ASSERT is needed because the next lines index into the
    // list.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].left(8).toStdString(), "75600000");
    // After bank, lote 9999 and record kind 9 come nine blanks, then 000000 lotes and 000002
    // records: the trailer counts the header and itself.
    EXPECT_EQ(linhas[1].left(35).toStdString(), "75699999         000000000002000000");
    // Header and trailer are both control records, so R - C is 2 - 2 and D must be 0. A detail
    // count carried over from an earlier batch would show up here.
    EXPECT_EQ(lote.S.QuantidadeRegistros - lote.S.QuantidadeRegistrosControle, EstadoRemessa().QuantidadeRegistrosDetalhe);
}

// Items the file could not carry are refused before anything is written:
// no file, the batch unmarked, one log row per failing check.
TEST(Cnab240Arquivo, ItemsTheFileCannotCarryRefuseTheBatch)
{
    struct Case {
        const char* name;
        const char* setup;
        // Several rejections are joined by " / ". The case without density leaves two items and so
        // expects two entries, one for each. An item that is a transfer is logged with title key
        // 0, as in "0|1".
        const char* log;  // title key|supplier|message, in the order logged
    } cases[] = {
        {"an item without FINALIDADE_DOC would fall into no lote",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 108",
         "508|9008|Finalidade do pagamento (FINALIDADE_DOC) não preenchida: o item ficaria fora do arquivo!"},
        {"a PIX transfer has no record in this layout",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '45' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 202",
         "0|1|A modalidade de pagamento 45 não tem registro no arquivo CNAB 240!"},
        {"a bank without density rejects every item, naming the bank",
         "UPDATE ZELVA_FIN.TESTE_PARAMETRO_REMESSA SET DENSIDADE_GRAVACAO_PAGFOR = NULL; "
         "DELETE FROM ZELVA_FIN.TESTE_ITEM_REMESSA WHERE ORDEM > 2",
         "501|9001|Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
         "corretamente no Cadastro do Banco 756 / "
         "0|1|Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
         "corretamente no Cadastro do Banco 756"},
        {"a boleto without its due date",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET DATA_VENCIMENTO_ORIGINAL = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 103",
         "503|9003|A data de vencimento não está preenchida: o arquivo a exige!"},
        {"a free field short of 25 characters",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CAMPO_LIVRE = '109123456789' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 105",
         "505|9005|O campo livre do código de barras deve ter 25 caracteres!"},
        {"a bar code that is not 44 digits",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_BARRA_BOLETO = '8580000001234560179202361215000000000000000'"
         " WHERE SEQUENCIAL_ITEM_PAGAMENTO = 106",
         "506|9006|O código de barras deve ter 44 dígitos!"},
        {"a bar code whose amount does not fit its ten digits",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_DOCUMENTO = 123456789012 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 103",
         "503|9003|O código de barras deve ter 44 dígitos!"},
        {"a DARF Simples without gross revenue",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 109",
         "509|9009|Para a modalidade de pagamento 18, a receita bruta acumulada não pode ser zero!"},
    };
    for (const Case& c : cases) {
        // Loading the batch anew undoes the previous case, including the one that deletes items
        // and clears a bank parameter.
        test::LoteRemessa lote(QStringLiteral("lote_cnab240.sql"), 7);
        lote.tdb.connection().runScript(QString::fromUtf8(c.setup) + u';');
        // The parameter query was opened with the batch, before the script ran, and would go on
        // showing the old values. Reopening it is what lets the case that clears
        // DENSIDADE_GRAVACAO_PAGFOR take effect.
        lote.F.Q_Parametro.Close();
        lote.F.Q_Parametro.Open();
        // The whole log is compared, so a case fails if a further check also rejects the item or
        // if the entries come in another order.
        EXPECT_EQ(s(lote.rodaRecusadaPorItem(GeraPagamentoEletronicoCNAB240)), c.log) << c.name;
        EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files).isEmpty()) << c.name;
        // A refused batch keeps status A, so it does not pass for a sent one and can be run again
        // after the data is corrected.
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A") << c.name;
    }
}

}  // namespace
}  // namespace zelva

namespace zelva {
namespace {

// Fixed fault: a negative amount reached a Pic 9 field as "000000000-15000",
// passed the post-write check and the batch was marked sent. The field now
// refuses it naming the item and the field, the run logs the refusal as a
// rejection of the lote, no file is left and the batch stays as it was.
TEST(Cnab240Arquivo, ANegativeAmountIsNeverWritten)
{
    test::LoteRemessa lote(QStringLiteral("lote_cnab240.sql"), 7);
    // The rebate of -150 becomes -15000 once it is written in cents, which is the value named in
    // the message. The field covers positions 151 to 165 of segment B and has digits only, with no
    // place for a sign.
    lote.tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET ABATIMENTO = -150 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 101;"));
    // The entry starts with "0|0" because the refusal is logged for the lote and not for a title.
    // The item, title, segment and field are therefore found only in the message text.
    EXPECT_EQ(s(lote.rodaRecusadaPorItem(GeraPagamentoEletronicoCNAB240)),
              "0|0|Item D101 do título NF-1001/1 (Segmento B), Valor do abatimento (posições 151-165): "
              "\"-15000\" é negativo");
    // Hidden files are listed as well, unlike in the other refusal tests. The refusal comes from a
    // field being written, so a leftover working file must not go unnoticed either.
    EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A");
}

}  // namespace
}  // namespace zelva
