/*
 * Runs the routine that ties suppliers to material groups through an anonymous block and reads the
 * resulting rows back from the table. The fixture seeds its own families, groups and links, so the
 * expected lists can be written out by hand. One test drives the routine with named groups and
 * with zeros, calling it twice per case. The other inserts a duplicate directly, showing the key
 * constraint that a careless repeat would run into.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "SessaoRotinas.h"

namespace zelva {
namespace {

// Two families with two active groups each and an inactive one; supplier
// 77 serves group 11 already.
const char* const kGrupos =
    "INSERT INTO ZELVA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'Embalagens');\n"
    "INSERT INTO ZELVA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (2, 'Insumos');\n"
    "INSERT INTO ZELVA_MAT.GRUPO (CODIGO_GRUPO, CODIGO_FAMILIA, NOME, ATIVO) VALUES (11, 1, 'Caixas', 1);\n"
    "INSERT INTO ZELVA_MAT.GRUPO (CODIGO_GRUPO, CODIGO_FAMILIA, NOME, ATIVO) VALUES (12, 1, 'Fitas', 1);\n"
    "INSERT INTO ZELVA_MAT.GRUPO (CODIGO_GRUPO, CODIGO_FAMILIA, NOME, ATIVO) VALUES (13, 1, 'Antigos', 0);\n"
    "INSERT INTO ZELVA_MAT.GRUPO (CODIGO_GRUPO, CODIGO_FAMILIA, NOME, ATIVO) VALUES (21, 2, 'Sal', 1);\n"
    "INSERT INTO ZELVA_MAT.GRUPO (CODIGO_GRUPO, CODIGO_FAMILIA, NOME, ATIVO) VALUES (22, 2, 'Temperos', 1);\n"
    "INSERT INTO ZELVA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (77, 1, 11);\n"
    "INSERT INTO ZELVA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (88, 2, 21);\n";

class GrupoFornecedor : public test::SessaoRotinas {
protected:
    // The seed goes through fromUtf8 because SessaoRotinas takes its script as a QString.
    GrupoFornecedor() : SessaoRotinas(QString::fromUtf8(kGrupos), 46000) {}

    // The call as the add-every-group dialog makes it.
    void incluir(double familia, double fornecedor, double grupo)
    {
        // The three values are bound as floats, and a zero travels as the number 0, not as NULL.
        TQuery bloco(database);
        bloco.SQL.Add(QStringLiteral("BEGIN"));
        bloco.SQL.Add(QStringLiteral(
            "  zelva_mat.pkg_grupo_fornecedor.incluir(:p_codigo_familia, :p_codigo_fornecedor, :p_codigo_grupo);"));
        bloco.SQL.Add(QStringLiteral("END;"));
        bloco.ParamByName(QStringLiteral("p_codigo_familia")).SetAsFloat(familia);
        bloco.ParamByName(QStringLiteral("p_codigo_fornecedor")).SetAsFloat(fornecedor);
        bloco.ParamByName(QStringLiteral("p_codigo_grupo")).SetAsFloat(grupo);
        bloco.ExecSQL();
    }

    // "family/group" of the supplier's rows of the two families, in key order.
    QStringList servidos(double fornecedor)
    {
        // Limiting the list to families 1 and 2 keeps it to the seeded groups, even when a call
        // with family 0 adds links elsewhere. A supplier with no rows there gives an empty list.
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT CODIGO_FAMILIA, CODIGO_GRUPO FROM ZELVA_MAT.GRUPO_FORNECEDOR"));
        q.SQL.Add(QStringLiteral(
            " WHERE CODIGO_FORNECEDOR = :F AND CODIGO_FAMILIA IN (1, 2) ORDER BY CODIGO_FAMILIA, CODIGO_GRUPO"));
        q.ParamByName(QStringLiteral("F")).SetAsFloat(fornecedor);
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString() + u'/' + q.Fields(1).AsString();
        return linhas;
    }
};

// A zero in grupo asks for the active groups of the family, and a zero in both fields for those of
// every family. esperados is the supplier's whole list after the call, the seeded 1/11 included,
// not just what was added.
struct Inclusao {
    double familia;
    double grupo;
    QStringList esperados;
};

TEST_F(GrupoFornecedor, ZeroStandsForAllAndNothingServedTwice)
{
    // Family 1 with group 0 adds 12 but leaves out the inactive 13, while naming 13 outright adds
    // it.
    const Inclusao casos[] = {
        {1, 12, {"1/11", "1/12"}},
        {1, 11, {"1/11"}},
        {1, 0, {"1/11", "1/12"}},
        {2, 0, {"1/11", "2/21", "2/22"}},
        {0, 0, {"1/11", "1/12", "2/21", "2/22"}},
        {1, 13, {"1/11", "1/13"}},
    };
    for (const Inclusao& c : casos) {
        // Each case starts again from the single link 1/11; without this, rows from an earlier
        // case would show up in the next list.
        TQuery limpa(database);
        limpa.SQL.Add(
            QStringLiteral("DELETE FROM ZELVA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FORNECEDOR = 77"
                           " AND NOT (CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 11)"));
        limpa.ExecSQL();
        incluir(c.familia, 77, c.grupo);
        EXPECT_EQ(servidos(77), c.esperados) << c.familia << '/' << c.grupo;
        // The same call again must neither fail on the key nor change the list.
        incluir(c.familia, 77, c.grupo);
        EXPECT_EQ(servidos(77), c.esperados) << "again " << c.familia << '/' << c.grupo;
    }
    EXPECT_EQ(servidos(88), QStringList{"2/21"}) << "another supplier's groups stay as they were";
    // No cleanup precedes this call, so the 1/13 left by the last case is still there and accounts
    // for the + 1 below. With the seeded groups alone that is 4 active ones plus 13, 5 rows.
    // Counting in SQL also covers groups outside the seed.
    incluir(0, 77, 0);
    EXPECT_EQ(valor(QStringLiteral("(SELECT COUNT(*) FROM ZELVA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FORNECEDOR = 77)")),
              valor(QStringLiteral("(SELECT COUNT(*) + 1 FROM ZELVA_MAT.GRUPO WHERE NVL(ATIVO, 1) = 1)")))
        << "every active group of every family, and the inactive one asked for by name";
}

TEST_F(GrupoFornecedor, ADuplicateIsRefusedByTheConstraintsName)
{
    // The row repeats the seeded link of supplier 77 and bypasses the package, so the constraint
    // itself has to refuse it.
    TQuery insere(database);
    insere.SQL.Add(
        QStringLiteral("INSERT INTO ZELVA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO)"
                       " VALUES (77, 1, 11)"));
    try {
        insere.ExecSQL();
        FAIL() << "a second row of the same key was written";
    } catch (const EDatabaseError& e) {
        // Only the constraint's name is looked for, leaving the rest of the message free to vary.
        EXPECT_TRUE(e.ServerMessage().contains(u"ZELVA_MAT.MAT0148_0005")) << e.ServerMessage().toStdString();
    }
}

}  // namespace
}  // namespace zelva
