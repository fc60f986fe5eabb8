/*
 * Checks where each value lands in a homologation key and what the comparison of two keys tells.
 * chave() builds the key, and the tests split it at "|" to look at single positions or to hand
 * lists to the comparison. Positions count from 0, in the key and in the labels alike, so a column
 * added or moved shifts the numbers written here.
 */
#include "boletos/checks/ChaveHomologacao.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using namespace zelva::boletos;

namespace {

// Every column's value is its own name, so a position shows where it came from.
QString chave(const QString& dadosAgencia = QStringLiteral("1234|5||||"))
{
    // Columns of TITULO come back bare and the others with their source in front, so a column read
    // from the wrong source fails too.
    return MontaChaveHomologacao([](const char* origem, const char* coluna) {
        return QLatin1String(origem) == QLatin1String("TITULO") ? QString::fromLatin1(coluna)
                                                                : QLatin1String(origem) + u'.' + QLatin1String(coluna);
    }, QStringLiteral("Obs"), QStringLiteral("01"), dadosAgencia);
}

}  // namespace

TEST(ChaveHomologacao, FiftyEightPositionsInOrder)
{
    const QStringList partes = chave(QStringLiteral("A|B|C|D|E|F")).split(u'|');
    ASSERT_EQ(partes.size(), 58);
    EXPECT_EQ(partes[0], QStringLiteral("NUMERO_DOCUMENTO_BOLETO"));
    EXPECT_EQ(partes[41], QStringLiteral("FINANCEIRO.IMPRIME_COMPROVANTE_ENTREGA"));
    EXPECT_EQ(partes[42], QStringLiteral("Obs"));
    EXPECT_EQ(partes[43], QStringLiteral("01"));
    EXPECT_EQ(partes[44], QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    // The agency data is one argument with five separators of its own, so it fills six positions,
    // 46 to 51.
    EXPECT_EQ(partes.mid(46, 6), (QStringList{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(partes[52], QStringLiteral("VENDAS.DESCONTO_ABATIMENTO_BOLETO"));
    EXPECT_EQ(partes[57], QStringLiteral("FLAG_MENSAGEM"));
    EXPECT_EQ(RotuloChaveHomologacao(57), QStringLiteral("Exibir Aviso de Término da Faixa"));
}

TEST(ChaveHomologacao, WhatChangedAndTheCount)
{
    const QStringList homologada = chave().split(u'|');
    QStringList atual = homologada;
    // Position 50 is the fifth agency value, empty in the default "1234|5||||", hence the empty
    // old value below. It is changed before 44 yet comes second in d: differences follow the
    // positions.
    atual[50] = QStringLiteral("99999");
    atual[44] = QStringLiteral("7");
    const auto d = ComparaChavesHomologacao(homologada, atual);
    ASSERT_EQ(d.size(), 2u);
    // The correspondent account's sequence and its number share one label.
    EXPECT_EQ(d[0].campo, QStringLiteral("Conta Correspondente"));
    EXPECT_EQ(d[1].campo, QStringLiteral("Conta Correspondente"));
    EXPECT_EQ(d[1].valorAntigo, QString());
    EXPECT_EQ(d[1].valorNovo, QStringLiteral("99999"));

    // A value holding "|" shifts the positions: only the count is told.
    const auto deslocada = ComparaChavesHomologacao(homologada, chave(QStringLiteral("1|2|3|4|5|6|7")).split(u'|'));
    ASSERT_EQ(deslocada.size(), 1u);
    EXPECT_EQ(deslocada[0].campo, kRotuloQuantidadeChave);
    // The count told is the list's size less one: 58 values give 57, and a seventh agency value
    // makes 59, told as 58.
    EXPECT_EQ(deslocada[0].valorAntigo, QStringLiteral("57"));
    EXPECT_EQ(deslocada[0].valorNovo, QStringLiteral("58"));

    // A key never stored has no value at all.
    const auto nunca = ComparaChavesHomologacao({}, homologada);
    ASSERT_EQ(nunca.size(), 1u);
    EXPECT_EQ(nunca[0].valorAntigo, QStringLiteral("-1"));
    EXPECT_EQ(nunca[0].valorNovo, QStringLiteral("57"));
    EXPECT_TRUE(ComparaChavesHomologacao(homologada, homologada).empty());
}
