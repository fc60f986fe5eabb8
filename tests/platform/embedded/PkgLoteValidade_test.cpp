// The lot stand-ins on the demo's lot item 6401 (note 6401, 5 sacks of salt
// against purchase order 2026/6401, whose item registered lots 6401 and
// 6402): the generation that ties the order's free lots to the item, and
// the product's quantity converted to its material's stock unit.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/database/Query.h"
#include "SessaoRotinas.h"

namespace zelva {
namespace {

// A lot of the same order item already taken by another item (6402 of the
// same note), one of another material on the same order, and a product of
// the salt without a unit of its own and one in a unit the salt has no
// factor for.
const char* const kLotes =
    "INSERT INTO ZELVA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,\n"
    "       QUANTIDADE) VALUES (6402, 2026, 6401, 9001, 10);\n"
    "INSERT INTO ZELVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE,\n"
    "       ID_ITEM_COMPRA) VALUES (6403, 6402, 9411, 1, 6401);\n"
    "INSERT INTO ZELVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_PRODUTO, QUANTIDADE, ID_ITEM_COMPRA)\n"
    "    VALUES (6404, 9411, 10, 6402);\n"
    "INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (9412, 'Sal a granel', "
    "9411);\n"
    "INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_MATERIAL, UNIDADE_MEDIDA)\n"
    "    VALUES (9413, 'Sal em fardo', 9411, 'TON');\n";

class Lotes : public test::SessaoRotinas {
protected:
    Lotes() : SessaoRotinas(QString::fromUtf8(kLotes), EncodeDate(2026, 12, 17) + 0.4) {}

    void gera(double item, double material)
    {
        TQuery bloco(database);
        bloco.SQL.Add(QStringLiteral("BEGIN"));
        bloco.SQL.Add(
            QStringLiteral(" zelva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item,:codigo_material);"));
        bloco.SQL.Add(QStringLiteral("COMMIT;"));
        bloco.SQL.Add(QStringLiteral("END;"));
        bloco.ParamByName(QStringLiteral("sequencial_item")).SetAsFloat(item);
        bloco.ParamByName(QStringLiteral("codigo_material")).SetAsFloat(material);
        bloco.ExecSQL();
    }

    // "lot:item" of every lot of the test, in key order ("-" no item).
    QStringList donos()
    {
        TQuery q(database);
        q.SQL.Add(
            QStringLiteral("SELECT ID_LOTE_VALIDADE, NVL(TO_CHAR(SEQUENCIAL_ITEM_ENTRADA), '-')"
                           "  FROM ZELVA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE BETWEEN 6401 AND 6404"
                           " ORDER BY ID_LOTE_VALIDADE"));
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString() + u':' + q.Fields(1).AsString();
        return linhas;
    }
};

TEST_F(Lotes, TheItemTakesTheFreeLotsOfItsOrdersForItsMaterialOnly)
{
    gera(6401, 9411);
    EXPECT_EQ(donos(), (QStringList{"6401:6401", "6402:6401", "6403:6402", "6404:-"}));
    // Once more: nothing moves, the other item keeps its lot.
    gera(6401, 9411);
    EXPECT_EQ(donos(), (QStringList{"6401:6401", "6402:6401", "6403:6402", "6404:-"}));
}

TEST_F(Lotes, AnItemOfANoteWithoutOrdersTakesNothing)
{
    gera(6201, 9411);
    EXPECT_EQ(donos(), (QStringList{"6401:-", "6402:-", "6403:6402", "6404:-"}));
}

TEST_F(Lotes, TheProductsQuantityInItsMaterialsStockUnit)
{
    struct Caso {
        const char* produto;
        const char* quantidade;
        const char* esperada;
    } casos[] = {
        {"9411", "3", "180"},      // sacks of 60 kg
        {"9411", "0.125", "7.5"},  // the database's own product
        {"9412", "42.5", "42.5"},  // no unit of its own: the material's
        {"9413", "1", "<null>"},   // a unit without a factor for the salt
        {"99999", "1", "<null>"},  // no such product
        {"9411", "NULL", "<null>"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(valor(QStringLiteral("ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(%1, %2)")
                            .arg(QString::fromLatin1(c.produto), QString::fromLatin1(c.quantidade))),
                  QString::fromLatin1(c.esperada))
            << c.produto << " " << c.quantidade;
}

}  // namespace
}  // namespace zelva
