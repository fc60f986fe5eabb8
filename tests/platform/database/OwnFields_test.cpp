/*
 * Checks the fields a query has beyond its SELECT list: calculated ones, set by the OnCalcFields
 * handler, and look-up ones, read from the row of another dataset whose keys match. Both are
 * worked out from the row being read, and a handler may in turn read a look-up field, so a change
 * in the look-up dataset can reach a calculated text. Observers hear of such changes as layout or
 * reset events. The tests read whole columns without moving the current row, as a grid would.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

using namespace zelva;
using zelva::test::errorOf;
using zelva::test::TestDatabase;

namespace {

// Bank 237 has two branches, so the code alone does not settle a name and both keys are needed.
// Title 3 names a bank that does not exist and title 4 has null keys. Title 3 also has a null
// JUROS, and title 4 adds 0.1 and 0.2, whose sum as doubles is not exactly 0.3.
const char* const kTitulosCampos =
    "CREATE TABLE ZELVA.BANCO_T (CD NUMBER(4), AG VARCHAR2(4), NOME VARCHAR2(30));\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (1, '0001', 'Brasil');\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (237, '0001', 'Bradesco');\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (237, '0002', 'Bradesco Centro');\n"
    "CREATE TABLE ZELVA.TITULO_T (NR NUMBER(9), CD_BANCO NUMBER(4), AG VARCHAR2(4), VALOR NUMBER(15,2), JUROS "
    "NUMBER(15,2));\n"
    "INSERT INTO ZELVA.TITULO_T VALUES (1, 237, '0002', 100, 1.5);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES (2, 1, '0001', 20.25, 0);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES (3, 999, '0001', 7, NULL);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES (4, NULL, NULL, 0.1, 0.2);\n";

// Counts what observers are told, by kind.
class Counter : public TDataSetObserver {
public:
    void dataSetEvent(TQuery&, const TDataSetEvent& e) override { seen << int(e.kind); }
    void dataSetDestroyed(TQuery&) override {}
    // Filters by kind, so a test can expect exactly one event of a kind whatever else was sent.
    [[nodiscard]] int count(TDataEvent kind) const { return int(seen.count(int(kind))); }
    QList<int> seen;
};

struct OwnFieldsFixture {
    OwnFieldsFixture() : db(QString::fromUtf8(kTitulosCampos))
    {
        database.SetHandle(&db.connection());
        Q_Titulo.SQL.Add(QStringLiteral("SELECT NR, CD_BANCO, AG, VALOR, JUROS FROM ZELVA.TITULO_T ORDER BY NR"));
        Q_Titulo.CachedUpdates = true;
        Q_Banco.SQL.Add(QStringLiteral("SELECT CD, AG, NOME FROM ZELVA.BANCO_T ORDER BY CD, AG"));
        Q_Banco.CachedUpdates = true;
    }

    // TOTAL = VALOR + JUROS, counting the rows set.
    void calculateTotal()
    {
        Q_Titulo.AddCalculatedField(QStringLiteral("TOTAL"), TFieldType::Float);
        Q_Titulo.OnCalcFields = [this](TQuery& q) {
            ++calculations;
            q.FieldByName(QStringLiteral("TOTAL"))
                .SetAsCurrency(q.FieldByName(QStringLiteral("VALOR")).AsCurrency() + q.FieldByName(QStringLiteral("JUROS")).AsCurrency());
        };
    }

    // The values of a column on every row, "a|b|c", read as a grid reads them.
    QString column(const QString& name)
    {
        // Matches the name exactly, case included, unlike FieldByName, and gives -1 when the query
        // has no such column.
        const int index = [&] {
            for (int i = 0; i < Q_Titulo.FieldCount(); ++i)
                if (Q_Titulo.Fields(i).FieldName() == name)
                    return i;
            return -1;
        }();
        QStringList cells;
        for (int r = 0; r < Q_Titulo.RecordCount(); ++r)
            cells << Q_Titulo.RowDisplayText(r, index);
        return cells.join(QLatin1Char('|'));
    }

    TestDatabase db;
    TDatabase database;
    // Declared before Q_Titulo and so destroyed after it: the look-up dataset outlives the query
    // whose fields read it.
    TQuery Q_Banco{database};
    TQuery Q_Titulo{database};
    int calculations = 0;
};

TEST(CalculatedFields, OnCalcFieldsSetsEachRowOnce)
{
    OwnFieldsFixture f;
    f.calculateTotal();
    f.Q_Titulo.SetDisplayFormat(QStringLiteral("TOTAL"), QStringLiteral("#,##0.00"));
    f.Q_Titulo.Open();
    ASSERT_EQ(f.Q_Titulo.FieldCount(), 6);
    // Own fields come after the five selected columns, so TOTAL is at index 5.
    TField& total = f.Q_Titulo.Fields(5);
    EXPECT_EQ(total.FieldName(), QStringLiteral("TOTAL"));
    EXPECT_EQ(total.FieldKind(), fkCalculated);
    EXPECT_EQ(f.Q_Titulo.FieldByName(QStringLiteral("valor")).FieldKind(), fkData);
    EXPECT_EQ(f.calculations, 0) << "nothing read yet";
    EXPECT_EQ(f.column(QStringLiteral("TOTAL")), QStringLiteral("101,50|20,25|7,00|0,30")) << "0.1 + 0.2 as amounts";
    // One call for each of the four rows. The reads below must find the kept values and leave the
    // count at 4.
    EXPECT_EQ(f.calculations, 4);
    f.Q_Titulo.Next();
    EXPECT_EQ(total.AsFloat(), 20.25) << "the current row reads its own";
    EXPECT_EQ(f.Q_Titulo.RowValue(0, 5).toDouble(), 101.5);
    EXPECT_EQ(f.calculations, 4) << "set once a row";

    f.Q_Titulo.Edit();
    // Row 2 has VALOR 20.25, so typing 2 in JUROS gives 22.25 even before the post: an edit makes
    // the kept total out of date.
    f.Q_Titulo.FieldByName(QStringLiteral("JUROS")).SetAsFloat(2);
    EXPECT_EQ(total.AsFloat(), 22.25) << "follows what is typed";
    f.Q_Titulo.Post();
    EXPECT_EQ(total.AsFloat(), 22.25);
    // Locate searches calculated values too; 7 is the total of title 3.
    EXPECT_TRUE(f.Q_Titulo.Locate(QStringLiteral("TOTAL"), {7.0}));
    EXPECT_EQ(f.Q_Titulo.RecNo(), 3);

    EXPECT_TRUE(errorOf([&] { total.SetAsFloat(1); }).startsWith(QStringLiteral("O conjunto de dados não está em modo de edição")))
        << "outside OnCalcFields it is a field as any other";
    // A handler that sets a selected column is refused, but the error appears at the first read of
    // a calculated field and not at Open, because the handler runs only when a value is needed.
    f.Q_Titulo.OnCalcFields = [](TQuery& q) { q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(0); };
    f.Q_Titulo.Close();
    f.Q_Titulo.Open();
    EXPECT_EQ(errorOf([&] { (void)total.AsFloat(); }),
              QStringLiteral("Em OnCalcFields só se dá valor a campos calculados (campo VALOR)"));
    EXPECT_EQ(f.Q_Titulo.FieldByName(QStringLiteral("TOTAL")).FieldName(), QStringLiteral("TOTAL")) << "kept across reopening";
}

TEST(CalculatedFields, AFieldAddedToAnOpenQueryIsALayoutChange)
{
    OwnFieldsFixture f;
    f.Q_Titulo.Open();
    Counter counter;
    f.Q_Titulo.AddObserver(&counter);
    // Adds the field and then assigns the handler; the pair must send a single layout change.
    f.calculateTotal();
    EXPECT_EQ(counter.count(TDataEvent::LayoutChanged), 1);
    EXPECT_EQ(f.Q_Titulo.FieldCount(), 6);
    EXPECT_EQ(f.column(QStringLiteral("TOTAL")), QStringLiteral("101,50|20,25|7,00|0,30"));
    // Names clash regardless of case, with a selected column here and with another calculated
    // field below. Both are refused when the field is added.
    EXPECT_EQ(errorOf([&] { f.Q_Titulo.AddCalculatedField(QStringLiteral("valor"), TFieldType::Float); }),
              QStringLiteral("Campo 'valor' já existe na consulta: ") + f.Q_Titulo.SQL.Text().trimmed());
    EXPECT_THROW(f.Q_Titulo.AddCalculatedField(QStringLiteral("Total"), TFieldType::Float), EDatabaseError);
    f.Q_Titulo.RemoveObserver(&counter);
}

TEST(LookupFields, ShowTheRowOfTheLookupDataset)
{
    OwnFieldsFixture f;
    // Keys pair up by position, CD_BANCO with CD and AG with AG, and the blank after the semicolon
    // is ignored. The reference is used until the end, through the opening and closing of both
    // queries.
    TField& banco = f.Q_Titulo.AddLookupField(QStringLiteral("NOME_BANCO"), QStringLiteral("CD_BANCO;AG"), f.Q_Banco,
                                              QStringLiteral("CD; AG"), QStringLiteral("NOME"));
    f.Q_Titulo.Open();
    EXPECT_EQ(banco.FieldKind(), fkLookup);
    EXPECT_EQ(f.column(QStringLiteral("NOME_BANCO")), QStringLiteral("|||")) << "the look-up dataset is closed";
    Counter counter;
    f.Q_Titulo.AddObserver(&counter);
    f.Q_Banco.Open();
    // Until the look-up dataset opens, the type of NOME is unknown. Opening it makes the field a
    // string of size 30, as the column is declared, and grids have to lay out again.
    EXPECT_EQ(counter.count(TDataEvent::LayoutChanged), 1) << "the field now has its result field's kind";
    EXPECT_EQ(banco.DataType(), TFieldType::String);
    EXPECT_EQ(banco.Size(), 30);
    EXPECT_EQ(f.column(QStringLiteral("NOME_BANCO")), QStringLiteral("Bradesco Centro|Brasil||")) << "no match; a null key";
    EXPECT_EQ(banco.AsString(), QStringLiteral("Bradesco Centro"));
    EXPECT_EQ(errorOf([&] { banco.SetAsString(QStringLiteral("x")); }), QStringLiteral("O campo 'Nome banco' é somente leitura"));

    // Sorted by CD and AG, the last bank row is 237/0002, the one that title 1 shows.
    f.Q_Banco.Last();
    f.Q_Banco.Edit();
    f.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Bradesco Paulista"));
    EXPECT_EQ(banco.AsString(), QStringLiteral("Bradesco Centro")) << "not before the post";
    f.Q_Banco.Post();
    EXPECT_EQ(banco.AsString(), QStringLiteral("Bradesco Paulista"));
    EXPECT_EQ(counter.count(TDataEvent::Reset), 1) << "grids read the rows again";

    f.Q_Titulo.Edit();
    // Takes title 1 from 237/0002 to 1/0001. The name must follow the keys in the edited row, not
    // those last posted.
    f.Q_Titulo.FieldByName(QStringLiteral("CD_BANCO")).SetAsInteger(1);
    f.Q_Titulo.FieldByName(QStringLiteral("AG")).SetAsString(QStringLiteral("0001"));
    EXPECT_EQ(banco.AsString(), QStringLiteral("Brasil")) << "follows the keys typed";
    f.Q_Titulo.Cancel();
    f.Q_Banco.Close();
    EXPECT_TRUE(banco.IsNull());
    f.Q_Titulo.RemoveObserver(&counter);
}

TEST(LookupFields, OnCalcFieldsReadsThemAndTheLookupDatasetMayGoFirst)
{
    OwnFieldsFixture f;
    // Held by pointer so that it can be destroyed while the query that reads it is still open.
    auto Q_Nomes = std::make_unique<TQuery>(f.database);
    // Grouping leaves one row for each bank, so the code is key enough. For 237 the smaller of the
    // two names is Bradesco.
    Q_Nomes->SQL.Add(QStringLiteral("SELECT CD, MIN(NOME) NOME FROM ZELVA.BANCO_T GROUP BY CD"));
    Q_Nomes->Open();
    f.Q_Titulo.AddLookupField(QStringLiteral("BANCO"), QStringLiteral("CD_BANCO"), *Q_Nomes, QStringLiteral("CD"),
                              QStringLiteral("NOME"));
    f.Q_Titulo.AddCalculatedField(QStringLiteral("DESCRICAO"), TFieldType::String, 40);
    f.Q_Titulo.OnCalcFields = [](TQuery& q) {
        q.FieldByName(QStringLiteral("DESCRICAO"))
            .SetAsString(q.FieldByName(QStringLiteral("NR")).AsString() + QStringLiteral(" - ")
                         + q.FieldByName(QStringLiteral("BANCO")).AsString());
    };
    f.Q_Titulo.Open();
    EXPECT_EQ(f.column(QStringLiteral("DESCRICAO")), QStringLiteral("1 - Bradesco|2 - Brasil|3 - |4 - "));
    // Destroying the look-up dataset empties the look-up field and also outdates the texts already
    // worked out from it: title 1 goes from "1 - Bradesco" to "1 - ".
    Q_Nomes.reset();
    EXPECT_EQ(f.column(QStringLiteral("BANCO")), QStringLiteral("|||"));
    EXPECT_EQ(f.column(QStringLiteral("DESCRICAO")), QStringLiteral("1 - |2 - |3 - |4 - "));
}

TEST(LookupFields, AKeyTheQueryLacksIsRefusedAtOpen)
{
    OwnFieldsFixture f;
    // CODIGO is not among the selected columns. While the query is closed its columns are not
    // checked, so the field is accepted now and refused at Open, which leaves the query closed.
    f.Q_Titulo.AddLookupField(QStringLiteral("BANCO"), QStringLiteral("CODIGO"), f.Q_Banco, QStringLiteral("CD"),
                              QStringLiteral("NOME"));
    EXPECT_TRUE(errorOf([&] { f.Q_Titulo.Open(); }).startsWith(QStringLiteral("Campo 'CODIGO' não encontrado na consulta")));
    EXPECT_FALSE(f.Q_Titulo.Active());
    // Two keys against one can be seen without opening anything, so this is refused as the field
    // is added.
    EXPECT_EQ(errorOf([&] {
                  f.Q_Titulo.AddLookupField(QStringLiteral("X"), QStringLiteral("CD_BANCO;AG"), f.Q_Banco, QStringLiteral("CD"),
                                            QStringLiteral("NOME"));
              }),
              QStringLiteral("Campo de pesquisa 'X': 2 campo(s) chave e 1 na pesquisa"));
}

}  // namespace
