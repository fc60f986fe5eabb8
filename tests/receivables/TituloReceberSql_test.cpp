/*
 * Covers the functions that turn the search choices of the receivable titles into SQL text, and
 * then the statement they produce. The first tests work on text and values alone: blocks are
 * switched on in the base statement, each block gets its operator, and the ordering takes the
 * place of a marker. The fixture at the end runs the statement on a test database with its clock
 * fixed, and compares the keys that come back for each status choice. Those steps pass the SQL on
 * as a string, so each one works on the previous one's result.
 */
#include "receivables/TituloReceberSql.h"

#include <gtest/gtest.h>

#include "frame/SqlRoutines.h"
#include "frame/text/SqlBlocks.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

TEST(TituloReceberSql, SearchFieldsAndTheirOperators)
{
    // Fields are addressed by index here and in the block tests below, so a field inserted in the
    // middle would shift the numbers used in both.
    ASSERT_EQ(CamposPesquisaTituloReceber().size(), 22u);
    EXPECT_EQ(OperadoresCampoTituloReceber(0).first(), QStringLiteral("Contendo"));
    // "Contendo" is not offered for a number or a date.
    for (int numerico : {1, 6, 7, 11, 14, 17})
        EXPECT_EQ(OperadoresCampoTituloReceber(numerico),
                  (QStringList{"=", "<", "<=", ">", ">=", "<>"}))
            << numerico;
    // The period is a range between two dates, so a single comparison sign would have no meaning
    // for it.
    EXPECT_EQ(OperadoresCampoTituloReceber(kCampoPeriodo), QStringList{"Entre"});
}

TEST(TituloReceberSql, TheBlockComparesWithTheChosenOperatorOnly)
{
    // Two blocks are switched on so that a change to block 0 can be seen to leave block 11 alone.
    QString sql = AtivaBlocoSQLTexto(SqlTituloReceber(), {BlocoPesquisa(0), BlocoPesquisa(11)}, true);
    sql = MontaCondicaoPesquisa(sql, 0, QStringLiteral("Iniciado"));
    EXPECT_TRUE(sql.contains(QStringLiteral("T.NUMERO_TITULO LIKE :NUMERO_TITULO")));
    EXPECT_TRUE(sql.contains(QStringLiteral("T.VALOR == :VALOR"))) << "another field's block keeps its design text";
    // Works on the text returned by the first call, so both operators end up in one statement:
    // LIKE for field 0 and >= for field 11.
    sql = MontaCondicaoPesquisa(sql, 11, QStringLiteral(">="));
    EXPECT_TRUE(sql.contains(QStringLiteral("T.VALOR >= :VALOR")));
    // The operator enters the text: only those offered are taken.
    EXPECT_THROW((void)MontaCondicaoPesquisa(sql, 0, QStringLiteral("= 1 OR 1 =")), EConvertError);
}

TEST(TituloReceberSql, BoletoGeradoIsSearchedAsShown)
{
    // Case and the missing tilde are both forgiven, since the value has to match the accented text
    // that is shown.
    EXPECT_EQ(NormalizaBoletoGerado(QStringLiteral("NAO")), QStringLiteral("Não"));
    EXPECT_EQ(NormalizaBoletoGerado(QStringLiteral("não")), QStringLiteral("Não"));
    EXPECT_EQ(NormalizaBoletoGerado(QStringLiteral("SIM")), QStringLiteral("Sim"));
    // A partial word is passed through as typed, because only a whole answer is mapped.
    EXPECT_EQ(NormalizaBoletoGerado(QStringLiteral("Si")), QStringLiteral("Si"));
}

// Open titles by their due date against today, 17/12/2026; settled ones
// whatever their date.
TEST(TituloReceberSql, TheColourOfATitle)
{
    const TDateTime hoje = EncodeDate(2026, 12, 17);
    const struct {
        const char* caso;
        bool liquidado;
        // A variant, so that a missing due date can be told from a real one. Read as the number
        // zero it would lie far before today and turn the title red instead of blue.
        QVariant vencimento;
        QColor cor;
    } casos[] = {
        {"open, due yesterday", false, EncodeDate(2026, 12, 16), Qt::red},
        {"open, due yesterday at noon", false, EncodeDate(2026, 12, 16) + 0.5, Qt::red},
        {"open, due today", false, hoje, Qt::blue},
        {"open, due today at noon", false, hoje + 0.5, Qt::blue},
        {"open, due tomorrow", false, EncodeDate(2026, 12, 18), Qt::blue},
        {"open, no due date", false, QVariant(), Qt::blue},
        {"settled, due long ago", true, EncodeDate(2025, 1, 10), Qt::black},
        {"settled, due tomorrow", true, EncodeDate(2026, 12, 18), Qt::black},
    };
    // The fraction of a date is its time of day, so 16/12 + 0.5 is still before 17/12 and red,
    // while 17/12 + 0.5 is not overdue and stays blue.
    for (const auto& c : casos)
        EXPECT_EQ(CorTituloReceber(c.liquidado, c.vencimento, hoje), c.cor) << c.caso;
}

TEST(TituloReceberSql, TheGridOrderingReplacesTheMarker)
{
    // The flag beside each column means descending: true gives DESC, false gives ASC, in the order
    // of the list.
    const QString ordem = OrdenacaoCxGrid({{QStringLiteral("DATA_VENCIMENTO"), true}, {QStringLiteral("VALOR"), false}});
    EXPECT_EQ(ordem, QStringLiteral("DATA_VENCIMENTO DESC ,VALOR ASC"));
    const QString ordenado = AplicaOrdenacao(SqlTituloReceber(), ordem);
    EXPECT_TRUE(ordenado.endsWith(QStringLiteral(" ORDER BY DATA_VENCIMENTO DESC ,VALOR ASC  \n")));
    // Ordered again: the earlier ordering goes, the marker comes back.
    const QString outra = AplicaOrdenacao(ordenado, QStringLiteral("CHAVE ASC"));
    EXPECT_EQ(outra.count(QStringLiteral("ORDER BY")), 1);
    EXPECT_TRUE(outra.endsWith(QStringLiteral(" ORDER BY CHAVE ASC  \n")));
    // An empty ordering puts the marker back, so the text can be sorted again later.
    EXPECT_TRUE(AplicaOrdenacao(ordenado, QString()).endsWith(QStringLiteral("/*ORDENACAO*/\n")));
}

// The statement on the demo's titles, as the owner reads them on 17/12/2026.
class TituloReceberConsulta : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 0.4 of a day is 09:36, so the database's current time has a time part while the HOJE
        // parameter below is a bare date.
        tdb.state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        database.SetHandle(&tdb.connection());
    }
    // The TDatabase was given just the address of tdb's connection, so it lets go of it before the
    // fixture is destroyed.
    void TearDown() override { database.SetHandle(nullptr); }

    QStringList chaves(const QStringList& blocos)
    {
        TQuery q(database);
        q.SQL.SetText(AtivaBlocoSQLTexto(SqlTituloReceber(), blocos, true));
        // Which parameters exist depends on the blocks that are on, so they are cleared by
        // position first and the three with a value are then set by name.
        for (int i = 0; i < q.ParamCount(); ++i)
            q.Params(i).SetNull();
        q.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(EncodeDate(2026, 12, 17));
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(QStringLiteral("DEMO"));
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out.append(q.FieldByName(QStringLiteral("CHAVE")).AsString());
        // Sorted as text, so the expected lists do not depend on the statement's order. For the
        // four-digit keys below this is also numeric order.
        out.sort();
        return out;
    }

    // Declared before the TDatabase and so destroyed after it, which keeps the connection alive
    // for as long as the TDatabase exists.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

// The status table (the blocks each choice of boxes turns on, tested with
// the payables' list that shares it) over the demo's titles.
TEST_F(TituloReceberConsulta, EveryStateOfTheDemo)
{
    // With no status block on, the statement returns every title. The three lists below hold 41, 6
    // and 11 keys with none repeated, and 41 + 6 + 11 = 58, so each title falls under exactly one
    // status.
    EXPECT_EQ(chaves({}).size(), 58);
    EXPECT_EQ(chaves(BlocosEstado(true, false, false)),
              (QStringList{"4001", "7002", "7003", "7004", "7008", "7009", "7010", "7011", "7701", "7702", "7703", "7704",
                           "8201", "8202", "8203", "8204", "8205", "8206", "8207", "9001", "9002", "9003", "9004", "9005",
                           "9061", "9062", "9102", "9103", "9104", "9105", "9106", "9107", "9108", "9111", "9112", "9113",
                           "9115", "9627", "9628", "9911", "9912"}));
    EXPECT_EQ(chaves(BlocosEstado(false, false, true)), (QStringList{"7001", "7005", "7007", "7012", "9101", "9114"}));
    EXPECT_EQ(chaves(BlocosEstado(false, true, false)),
              (QStringList{"7006", "7013", "7014", "9621", "9622", "9623", "9624", "9625", "9626", "9901", "9902"}));
}

}  // namespace
}  // namespace zelva
