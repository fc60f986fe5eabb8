/*
 * Compares the Citibank remittance of a seeded batch with a stored file, byte for byte, by two
 * routes: the record writer alone and the full entry function, which also marks the batch. A
 * separate test reads fields of the stored file itself, so that the reference is tied to the
 * payment rules and not just to the writer's output. The last test has a run refused and expects
 * no file.
 */
#include "bankfiles/payment/citibank/U_GeraPagamentoEletronicoCitiBank.h"

#include <gtest/gtest.h>

#include <QFile>

#include "bankfiles/records/RemittanceFile.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::s;

TEST(CitibankArquivo, TheBatchGivesTheExpectedFile)
{
    test::LoteRemessa lote(QStringLiteral("lote_citibank.sql"), 8);
    const QByteArray obtido = lote.gravaRegistros(citibank::EscritorCitibank());
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("citibank.REM")), obtido)), "igual");
    EXPECT_EQ(lote.S.QuantidadeRegistros, 3);
    EXPECT_EQ(lote.S.QuantidadeRegistrosControle, 1);
    // Equals the sequence number of the last PAY record, as the three are numbered from 2.
    EXPECT_EQ(EstadoRemessa().QuantidadeRegistrosDetalhe, 4);
    // The TRL total is the sum of the gross amounts, not of the PAY amounts.
    EXPECT_EQ(s(lote.S.ValorTotalArquivo.toString()), "3500.00");
    // Gross amounts are 1000 + 500 + 2000 = 3500.00; the PAY amounts, 988 + 505 + 2000, would give
    // 3493.00.
    EXPECT_EQ(s(lote.S.ValorTotalPagamento.toString()), "3500.00");
}

// Three PAY records numbered 2 to 4 and the TRL record.
TEST(CitibankArquivo, TheExpectedFileHoldsTheTablesFields)
{
    // Positions count from 1 and include both ends, so 49 to 90 is read as mid(48, 42). Amounts
    // are in cents: 000000000098800 is 988.00.
    struct Campo {
        int linha, de, ate;
        const char* esperado;
        const char* porque;
    } campos[] = {
        {1, 1, 48, "PAY0760012345678261215018000000000007001" "00000002", "account, date YYMMDD, item, sequence 2"},
        {1, 49, 90, "11222333000181BRL          000000000098800",
         "payee's digits; 1000 less 12 (charges 10 and the fine 2 of a late title; no interest)"},
        {1, 163, 166, "0101", "document kind, fixed 01"},
        {1, 167, 180, "DISTRIBUIDORA ", "payee name without accents, upper-cased"},
        {1, 247, 301, "RUA DA CONCEICAO 12           SAO PAULO      SP01001000", "address, city, state, CEP in 8"},
        {1, 313, 345, "3410911    000000000056789 01    ", "another bank: bank, agency, account"},
        {1, 434, 448, "000000000000001", "no Citibank account, indicator 00, branch 001"},
        {2, 41, 48, "00000003", "sequence 3"},
        {2, 76, 90, "000000000050500", "500 plus the discount of 5 dated on the payment date"},
        {2, 313, 338, "0000000    000000000000000", "a payee at Citibank: zeros and blanks"},
        {2, 434, 498, "123456789001012" "00074591090340000174091910456781003616720000050000",
         "its account's first 10, indicator 01, branch, the 47-digit line after three zeros"},
        {3, 41, 48, "00000004", "sequence 4"},
        {3, 76, 90, "000000000200000", "a transfer pays its gross amount"},
        {4, 1, 63, "TRL000000000000003000000000350000000000000000000000000000000003", "three payments, 3500.00"},
    };
    const QList<QByteArray> linhas = test::bytesFixture(QStringLiteral("citibank.REM")).split('\n');
    // Four records and the empty piece after the final line feed.
    ASSERT_EQ(linhas.size(), 5);
    for (const QByteArray& linha : linhas.mid(0, 3))
        ASSERT_EQ(linha.size(), 601);  // 600 and the CR
    ASSERT_EQ(linhas[3].size(), 101);
    for (const Campo& c : campos)
        EXPECT_EQ(linhas[c.linha - 1].mid(c.de - 1, c.ate - c.de + 1).toStdString(), c.esperado)
            << "line " << c.linha << ", " << c.de << "-" << c.ate << ": " << c.porque;
}

TEST(CitibankArquivo, TheRunWritesChecksAndMarksTheBatch)
{
    test::LoteRemessa lote(QStringLiteral("lote_citibank.sql"), 8);
    EXPECT_EQ(s(lote.rodaEntrada(GeraPagamentoEletronicoCitiBank)), "");
    QFile arquivo(lote.caminhoDeHoje());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(s(test::primeiraDiferenca(test::bytesFixture(QStringLiteral("citibank.REM")), arquivo.readAll())),
              "igual");
    // An equal file is not enough: the run must also leave the batch with status E.
    EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "E");
}

TEST(CitibankArquivo, AnAdministrativeChequeNeedsItsBranch)
{
    test::LoteRemessa lote(QStringLiteral("lote_citibank.sql"), 8);
    // Changes the first item before the run, giving it this modality and no branch; the other
    // items stay as seeded.
    lote.tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET MODALIDADE_PAGAMENTO = '073', CODIGO_FILIAL = NULL WHERE ORDEM = 1;\n"));
    EXPECT_EQ(s(lote.rodaRecusada(GeraPagamentoEletronicoCitiBank)),
              "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!");
    // The refusal must leave nothing at today's path, not even a partial file.
    EXPECT_FALSE(QFile::exists(lote.caminhoDeHoje()));
}

}  // namespace
}  // namespace zelva
