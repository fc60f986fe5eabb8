/*
 * Holds two ways of finding an observation's placeholder values to the same result:
 * TConsultaObservacaoTitulos, which reads them for a whole dataset, and TConsultaObservacaoTitulo,
 * which looks them up title by title. The tests open a dataset of titles with abre and compare the
 * substituted texts row by row. The per-title way is the reference, so a change to the batch must
 * keep giving its texts, also for rows without a title and after a failed statement.
 */
#include "boletos/generation/ObservacaoTitulo.h"

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "support/TestDatabase.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

class ObservacaoTitulo : public ::testing::Test {
protected:
    ObservacaoTitulo() { database.SetHandle(&tdb.connection()); }

    // The COMMIT is appended after the caller's text, so sql must end with its own semicolon.
    void executa(const QString& sql) { tdb.connection().runScript(sql + QStringLiteral("\nCOMMIT;\n")); }

    void abre(const QString& sql)
    {
        titulos.Close();
        titulos.SQL.SetText(sql);
        titulos.Open();
    }

    // Each row's text with the values read for the whole dataset at once,
    // beside the same with each title's own look-ups.
    void comparaComOsDeCadaTitulo(const QString& texto)
    {
        // Built once, outside the loop: its Valores takes no dataset and answers for the row
        // titulos stands on, while cada is handed the dataset at each call.
        TConsultaObservacaoTitulos todos(titulos);
        TConsultaObservacaoTitulo cada;
        int linha = 0;
        for (titulos.First(); !titulos.Eof(); titulos.Next(), ++linha)
            EXPECT_EQ(SubstituiMarcadoresObservacao(texto, todos.Valores(texto), 1, 0).texto,
                      SubstituiMarcadoresObservacao(texto, cada.Valores(titulos, texto), 1, 0).texto)
                << texto.toStdString() << ", row " << linha;
    }

    [[nodiscard]] QString primeiro(const QString& texto)
    {
        titulos.First();
        TConsultaObservacaoTitulos todos(titulos);
        return SubstituiMarcadoresObservacao(texto, todos.Valores(texto), 1, 0).texto;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database;
    TQuery titulos{database};
};

// The look-ups are asked for separately, then all in one text, then not at all, so a value must
// not depend on which other placeholders are there.
const char* const kTextos[] = {
    "NF <numero nota>.",
    "Pedido <numero pedido>.",
    "Cliente <codigo cliente>/<codigo agente>.",
    "NF <numero nota>, pedido <numero pedido>, cliente <codigo cliente>/<codigo agente>. Desconto <valor desconto>.",
    "Sem marcadores.",
};

// Titles on notes, on orders, on both, on none, and a key without title.
TEST_F(ObservacaoTitulo, EveryTitleTakesItsOwnLookUps)
{
    // A second note after the first: the first row still gives the number.
    executa(
        QStringLiteral("INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                       " SEQUENCIAL_NOTA_SAIDA) VALUES (7701, 901);"));
    abre(
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, DESCONTO FROM ZELVA_FIN.TITULO_RECEBER\n"
                       " WHERE SEQUENCIAL_TITULO_RECEBER IN (4001, 7001, 7002, 7003, 7701, 7702, 7703, 7704, 8205)\n"
                       "UNION ALL SELECT 999999, NULL FROM DUAL\n"
                       "UNION ALL SELECT NULL, NULL FROM DUAL"));
    // Nine titles, the key 999999 and the NULL key. A title absent from the demo data would
    // otherwise shorten the comparison unnoticed.
    ASSERT_EQ(titulos.RecordCount(), 11);
    for (const char* texto : kTextos)
        comparaComOsDeCadaTitulo(QString::fromUtf8(texto));
}

// More titles than one statement takes: those past the first thousand are
// read too.
TEST_F(ObservacaoTitulo, TitlesPastTheFirstThousandAreReadToo)
{
    // Joining the titles with themselves repeats each of the four T titles over a block of rows,
    // and the ORDER BY puts the block of 7703 last.
    abre(
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER\n"
                       "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.TITULO_RECEBER D, ZELVA_FIN.TITULO_RECEBER E\n"
                       " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (7001, 7701, 7702, 7703)\n"
                       "   AND E.SEQUENCIAL_TITULO_RECEBER IN (7001, 7002, 7701, 7702, 7703, 7704)\n"
                       " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    // Three quarters of the rows must exceed 1000. With 56 titles in the table there are 4 x 56 x
    // 6 = 1344 rows in blocks of 336, and 7703 starts at row 1009.
    ASSERT_GT(titulos.RecordCount() * 3, 4 * 1000) << "the last title only past the thousandth row";
    titulos.Last();
    ASSERT_EQ(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger(), 7703);
    const QString codigo = QStringLiteral("<codigo cliente>");
    TConsultaObservacaoTitulos todos(titulos);
    TConsultaObservacaoTitulo cada;
    const QString doUltimo = SubstituiMarcadoresObservacao(codigo, todos.Valores(codigo), 1, 0).texto;
    EXPECT_FALSE(doUltimo.isEmpty()) << "the last title has a customer";
    EXPECT_EQ(doUltimo, SubstituiMarcadoresObservacao(codigo, cada.Valores(titulos, codigo), 1, 0).texto);
    comparaComOsDeCadaTitulo(QStringLiteral("NF <numero nota>, cliente <codigo cliente>."));
}

// A look-up whose statement fails leaves its placeholders on every row, as
// each title's own would.
TEST_F(ObservacaoTitulo, AFailingLookUpLeavesItsPlaceholders)
{
    executa(QStringLiteral("DROP TABLE ZELVA_MAT.NOTA_SAIDA;"));
    abre(
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELVA_FIN.TITULO_RECEBER\n"
                       " WHERE SEQUENCIAL_TITULO_RECEBER IN (7701, 7703)"));
    // The customer is found without NOTA_SAIDA, so its placeholder is still replaced: one failed
    // look-up does not stop the others.
    EXPECT_EQ(primeiro(QStringLiteral("NF <numero nota>, cliente <codigo cliente>.")),
              QStringLiteral("NF <numero nota>, cliente 7701."));
    comparaComOsDeCadaTitulo(QStringLiteral("NF <numero nota>, pedido <numero pedido>."));
}

}  // namespace
