/*
 * Checks the Bradesco CNAB 240 remittance from the record writer up to the finished run, using one
 * fixture batch and one expected file. The writer's bytes are compared with the expected file,
 * that file is read field by field, and the entry function must then produce the same bytes and
 * mark the batch. The refusal test changes one item per case and wants a log entry, no file and an
 * unmarked batch. The last two tests call the lote header and clearing house functions directly,
 * with no database batch behind them.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "bankfiles/records/FonteCampos.h"
#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

// The expected file belongs to the batch script below. A change to either one also touches the
// record counts and the field table in the tests.
const QString kGoldenBradesco = QStringLiteral("cnab240_bradesco.REM");
const QString kLoteBradesco = QStringLiteral("lote_bradesco240.sql");

using zelva::test::s;

// The fixture batch: DOC, TED, PIX by key and by QR code, a rebuilt
// Bradesco boleto, an FGTS bill, a GARE and a DARJ.
TEST(BradescoCnab240Arquivo, TheBatchOfEveryModalityGivesTheExpectedFile)
{
    test::LoteRemessa lote(kLoteBradesco, 8);
    const QByteArray obtido = lote.gravaRegistros(cnab240::EscritorBradescoCNAB240());
    // The comparison yields "igual" when both byte arrays match, so a failure prints whatever it
    // returned for the mismatch instead.
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenBradesco), obtido)), "igual");

    // 8 lotes: R = 1 + 16 + 22 details + 1, so that R - C = D.
    EXPECT_EQ(lote.S.QuantidadeRegistros, 40);
    // Control records are the file header and trailer plus one header and one trailer for each of
    // the 8 lotes: 2 + 16 = 18. That leaves 40 - 18 = 22 details.
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 18);
    // The detail count is not part of lote.S. It is read through EstadoRemessa(), so it has to be
    // checked after the write above.
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 22);
    // Ties the money to the records: an item dropped from the file, or added twice, would part
    // these two totals even if every count agreed.
    EXPECT_EQ(lote.S.ValorTotalArquivo, lote.S.ValorTotalPagamento);
}

// The expected file read against Bradesco's tables.
TEST(BradescoCnab240Arquivo, TheExpectedFileHoldsTheTablesFields)
{
    // Positions 132 to 240 inclusive are 240 - 132 + 1 = 109 characters. The table takes a pointer
    // from c_str(), so this string is declared first and must live until the check is done.
    const std::string brancos109(109, ' ');
    // Each row gives the record's number in the file, first and last position (counted from 1,
    // both included), the expected text and the reason. The text must be exactly last - first + 1
    // long, so trailing blanks count: 71 to 72 is "0 ". In record 27 the 44 characters split into
    // bank 237, currency 9, check digit 8, factor 1666, amount 0000031240 and 25 free digits. The
    // amount is the nominal 300.00 plus 12.40 of fine and interest.
    const std::vector<test::CampoArquivo> campos = {
        {1, 1, 32, "23700000         212345678000195", "bank 237, registration kind 2, the CNPJ's digits"},
        {1, 71, 72, "0 ", "a one-character account digit leaves 72 blank"},
        {1, 103, 132, "BANCO BRADESCO                ", "bank name"},
        {1, 158, 174, "00004208901600PIX", "batch number, version 089, density 01600, PIX batch"},
        {2, 9, 16, "C2003045", "DOC lote: service 20, modality 03, version 045"},
        {2, 33, 52, "123456789           ", "first 9 of the agreement code"},
        {2, 223, 224, "01", "debit to the account"},
        {3, 18, 43, "7003410123400000000567897 ", "DOC to another bank: 700, its account, trimmed digit"},
        {3, 218, 226, "20     PP", "DOC purpose in 218-219, no TED purpose, savings account 12"},
        {5, 18, 20, "000", "a payee at Bradesco clears with 000"},
        {5, 42, 43, "45", "both digits of the account"},
        {7, 225, 226, "CC", "any other account kind is a current account"},
        {9, 18, 23, "000008", "three DOCs: header, three A, three B, trailer"},
        {10, 14, 16, "045", "TED lote version"},
        {11, 18, 20, "018", "a TED to another bank clears with 018"},
        {11, 218, 226, "  00020CC", "the TED purpose in 220-224"},
        {12, 227, 240, "              ", "Bradesco's B leaves 227-240 blank"},
        {15, 18, 43, "009                       ", "PIX: clearing 009 and no account"},
        {15, 178, 217, "0001234567890960746948CC                ", "PIX information"},
        {15, 218, 229, "            ", "no DOC or TED purpose, no account kind"},
        {16, 15, 17, "03 ", "kind of PIX key"},
        {16, 63, 86, "0001234567890960746948CC", "PIX information, then the key from 128"},
        {16, 128, 146, "jose@exemplo.com.br", "the key as given"},
        {17, 9, 61, "00003J00000000000000000000000000000000000000000000000", "PIX J: 44 zeros for a bar code"},
        {18, 9, 19, "00004J 0152", "PIX J-52 takes the next number and instruction 01"},
        {18, 132, 240, brancos109.c_str(), "a transfer by key has nothing from 132"},
        {22, 33, 62, "QR0002012636BR.GOV.BCB.PIX0136", "QR code payment: the code in segment B"},
        {24, 132, 161, "QR0002012636BR.GOV.BCB.PIX0136", "and in J-52 from 132"},
        {24, 211, 229, "chave-aleatoria-306", "the key from 211"},
        {26, 14, 16, "040", "boleto lote version"},
        {27, 18, 61, "23798166600000312400448123456789012345678900",
         "rebuilt bar code: factor 1666 for 20/12/2026, counted from the restart of 22/02/2025"},
        {27, 100, 144, "000000000030000000000000000000000000000001240", "nominal = paid - fine and interest"},
        {28, 132, 161, "2033444555000110FOMENTO PARANA", "the drawer"},
        {32, 9, 16, "00002W11", "W follows O with the next number"},
        {32, 177, 227, "010115  0112345678000195123456789012345612345678945", "revenue, contributor, FGTS id, seal"},
        {35, 133, 173, "22151220261100424901140000000000000112026", "GARE: tax, due date, registration, debt"},
        {35, 187, 230, "0000000000980000000000000049000000000001960 ", "GARE amounts in 15, 14 and 14 digits"},
        {38, 133, 156, "123456780000000000202611", "DARJ: registration and the title's digits"},
        {38, 217, 230, "15122026112026", "due date, period"},
        {40, 1, 35, "23799999         000008000040000000", "file trailer: 8 lotes, 40 records"},
    };
    // Reads the expected file, not fresh output; the byte comparison in the first test is what
    // carries these findings over to the writer. The 40 is the same record count as there.
    test::confereCampos240(test::bytesFixture(kGoldenBradesco), 40, campos);
}

TEST(BradescoCnab240Arquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(kLoteBradesco, 8);
    // An empty return means the run rejected nothing.
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoBradescoCNAB240)), "");
    QFile arquivo(lote.caminhoDeHoje());
    // ASSERT stops the test here, since comparing the contents of a file that did not open would
    // only add a misleading second failure.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(kGoldenBradesco), arquivo.readAll())), "igual");
    // The columns of a row come back joined by "|". Status E with the file's name is the mark of a
    // sent batch; the refusal test below expects the status to stay A.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO, NOME_ARQUIVO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))),
              s(QStringLiteral("E|") + test::LoteRemessa::nomeDeHoje()));
}

// Fixed faults and the writer's own checks: what the file could not carry
// is refused before anything is written, never left out of a file that is
// then marked sent.
TEST(BradescoCnab240Arquivo, ItemsTheFileCannotCarryRefuseTheBatch)
{
    // Each setup is one UPDATE without its closing semicolon, which the loop adds. A null log
    // means that only the start of the logged text is compared.
    struct Case {
        const char* name;
        const char* setup;
        const char* log;  // title key|supplier|message
    } cases[] = {
        {"an item without FINALIDADE_DOC falls into no lote",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 304",
         "704|9104|Finalidade do pagamento (FINALIDADE_DOC) não preenchida: o item ficaria fora do arquivo!"},
        {"modality 05 passes the account check but has no record",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '05' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 304",
         "704|9104|A modalidade de pagamento 05 não tem registro no arquivo CNAB 240!"},
        {"a Bradesco boleto without carteira",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CARTEIRA = ' ' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 307",
         "707|9107|O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        {"a rebuilt bar code whose due date no factor names",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET DATA_VENCIMENTO_ORIGINAL = TO_DATE('01/01/1997','DD/MM/YYYY') "
         "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 307",
         nullptr},
        {"a TED without the payee's bank",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_BANCO_FORNECEDOR = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 304",
         "704|9104|Código banco fornecedor incorreto!"},
    };
    for (const Case& c : cases) {
        // A new batch for each case keeps one case's UPDATE from reaching the next.
        test::LoteRemessa lote(kLoteBradesco, 8);
        lote.tdb.connection().runScript(QString::fromUtf8(c.setup) + u';');
        const QString log = lote.rodaRecusadaPorItem(GeraPagamentoEletronicoBradescoCNAB240);
        // The due date case checks only the title key and supplier, 707 and 9107, so the wording
        // of the date message can change without breaking this test.
        if (c.log)
            EXPECT_EQ(s(log), c.log) << c.name;
        else
            EXPECT_TRUE(log.startsWith(QStringLiteral("707|9107|"))) << c.name << ": " << s(log);
        // The folder must be empty: a refused batch may not leave even a partial file that someone
        // could send.
        EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files).isEmpty()) << c.name;
        EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A") << c.name;
    }
}

// Bradesco takes its agreement code as text: a short one is blank-filled,
// where the shared table zero-fills it.
TEST(BradescoCnab240Arquivo, TheLoteHeaderCarriesAShortAgreementCodeAsText)
{
    // Only the agreement code is defined, because the 20 characters compared below depend on
    // nothing else in the account.
    remessa::CamposMapa conta;
    conta.Define(QStringLiteral("CODIGO_CONVENIO_PAGAMENTO"), QStringLiteral("12345"));
    cnab240::Lote lote;
    lote.codigoBanco = QStringLiteral("237");
    lote.numero = 1;
    // The overload that takes a layout table gets Bradesco's own; the call after it, without one,
    // uses the shared table. Account and lote are the same, so any difference comes from the
    // table.
    const QString bradesco = cnab240::RegistroHeaderLote(cnab240::leiaute::headerLoteBradesco(), conta, lote);
    const QString generico = cnab240::RegistroHeaderLote(conta, lote);
    // mid() counts from 0, so mid(32, 20) is positions 33 to 52. The code "12345" is followed by
    // 15 blanks here, but becomes the nine digits 000012345 and 11 blanks in the shared layout.
    EXPECT_EQ(s(bradesco.mid(32, 20)), "12345               ");
    EXPECT_EQ(s(generico.mid(32, 20)), "000012345           ");
}

// The modality decides first and the bank only matters for some. PIX (45 and 47) gives 009 even
// for bank 237 or with no bank. Modality 03 gives 000 for a payee at 237 and 700 for one at 341.
// The TED modalities 41, 43 and 44 give 018, and 01 gives 000 although the bank is 341.
TEST(BradescoCnab240Arquivo, TheClearingHouseFollowsModalityAndPayeeBank)
{
    struct Case {
        const char* modalidade;
        const char* banco;
        const char* camara;
    } cases[] = {
        {"45", "237", "009"}, {"47", "", "009"}, {"03", "237", "000"}, {"03", "341", "700"},
        {"41", "1", "018"},   {"43", "1", "018"}, {"44", "1", "018"},  {"01", "341", "000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s(cnab240::CamaraBradesco(QString::fromLatin1(c.modalidade), QString::fromLatin1(c.banco))),
                  c.camara)
            << c.modalidade << " " << c.banco;
}

}  // namespace
}  // namespace zelva
