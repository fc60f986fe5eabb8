/*
 * Runs the change-history search over six log rows and compares what the form lists. The fixture
 * hands the log script to its base class, sets the form's dates and table, clicks its button and
 * flattens the result into "field|code" strings. The last test looks at the form before a search;
 * the others search first and then read the list.
 */
#include "entities/registry/U_Historico_Entidade.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QToolButton>

#include "entities/EntidadeFixture.h"

namespace zelva::test {
namespace {

// Changes on one day at its first and last minute and on the days around
// it, and a supplier change whose key is the code of customer 1001.
constexpr const char* kLog = R"(
INSERT INTO ZELVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO,
                                 VALOR_ANTERIOR, VALOR_ATUAL)
    VALUES (11, TO_DATE('09/07/2026 23:59:00', 'DD/MM/YYYY HH24:MI:SS'), 'ANA', 'ZELVA_FIN.CLIENTE', '1001', 'FONE', 'a', 'b');
INSERT INTO ZELVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO,
                                 VALOR_ANTERIOR, VALOR_ATUAL)
    VALUES (12, TO_DATE('10/07/2026 00:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'ANA', 'ZELVA_FIN.CLIENTE', '1001', 'FAX', 'c', 'd');
INSERT INTO ZELVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO,
                                 VALOR_ANTERIOR, VALOR_ATUAL)
    VALUES (13, TO_DATE('10/07/2026 23:59:00', 'DD/MM/YYYY HH24:MI:SS'), 'ANA', 'ZELVA_VEN.ENTIDADE', '1002', 'CEP', 'e', 'f');
INSERT INTO ZELVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO,
                                 VALOR_ANTERIOR, VALOR_ATUAL)
    VALUES (14, TO_DATE('11/07/2026 00:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'ANA', 'ZELVA_FIN.CLIENTE', '1001', 'UF', 'g', 'h');
INSERT INTO ZELVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO,
                                 VALOR_ANTERIOR, VALOR_ATUAL)
    VALUES (15, TO_DATE('10/07/2026 12:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'ANA', 'ZELVA_MAT.FORNECEDOR', '1001', 'FONE', 'i', 'j');
INSERT INTO ZELVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO,
                                 VALOR_ANTERIOR, VALOR_ATUAL)
    VALUES (16, TO_DATE('10/07/2026 12:30:00', 'DD/MM/YYYY HH24:MI:SS'), 'ANA', 'ZELVA_MAT.FORNECEDOR', '7', 'FONE', 'k', 'l');
)";

class Historico : public EntidadeTeste {
protected:
    // The base class receives the log script before the form member below is constructed, as C++
    // builds bases first.
    Historico() : EntidadeTeste(QString::fromUtf8(kLog)) {}

    // The listed rows: field, entity code.
    QStringList lista()
    {
        QStringList r;
        // This is the form's own dataset, not a copy, so the walk moves its cursor and leaves it
        // at the end.
        TQuery& q = historico.MainTable;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString() + u'|'
                     + q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString();
        return r;
    }

    void pesquisa(const QDate& inicial, const QDate& final, const QString& tabela = QStringLiteral("<<TODAS>>"))
    {
        historico.SetDatas(inicial, final);
        historico.cbTabela->setCurrentText(tabela);
        // The click runs the search before it returns, so callers can read the list at once; a
        // message the search will raise must be expected before this call.
        historico.b_executa->click();
    }

    TF_Historico_Entidade historico;
};

TEST_F(Historico, EqualDatesListTheWholeDayNewestFirst)
{
    pesquisa(QDate(2026, 7, 10), QDate(2026, 7, 10));
    // The day runs from 00:00 (FAX) to 23:59 (CEP), newest first. Row 14, at 00:00 on the 11th,
    // stays out, and so does row 16, whose key 7 is no customer's.
    EXPECT_EQ(lista(), QStringList({"CEP|1002", "FONE|1001", "FAX|1001"}));
}

TEST_F(Historico, AChangeAtTheFinalDatesLastMinuteIsIncluded)
{
    pesquisa(QDate(2026, 7, 9), QDate(2026, 7, 9));
    EXPECT_EQ(lista(), QStringList({"FONE|1001"}));
    pesquisa(QDate(2026, 7, 1), QDate(2026, 7, 11));
    // Five of the six rows: the range covers all their dates, and only the row with key 7 is
    // dropped.
    EXPECT_EQ(lista().size(), 5);
}

TEST_F(Historico, OneTableListsOnlyItsChangesWhoseKeyIsACustomerCode)
{
    pesquisa(QDate(2026, 7, 10), QDate(2026, 7, 10), QStringLiteral("ZELVA_MAT.FORNECEDOR"));
    EXPECT_EQ(lista(), QStringList({"FONE|1001"})) << "the key 7 is no customer's";
    // Read after lista() has walked to the end, so it relies on the last row staying current; with
    // one row listed there is no other it could be.
    EXPECT_EQ(historico.MainTable.FieldByName(QStringLiteral("VALORES")).AsString(),
              QStringLiteral("Campo: FONE Valor Anterior: i Valor Atual: j"));
}

TEST_F(Historico, AClearedDateIsRefused)
{
    pesquisa(QDate(2026, 7, 10), QDate(2026, 7, 10));
    responder.expectMessage(QStringLiteral("Informe uma data inicial e final."));
    // The search before this one left three rows, so a refused search that emptied or refilled the
    // list would show in the count below.
    historico.edtDataFinal->clear();
    historico.b_executa->click();
    EXPECT_EQ(lista().size(), 3) << "the list stays as it was";

    responder.expectMessage(QStringLiteral("A data inicial não pode ser maior que a data final."));
    // Both dates are filled here, the initial one a day after the final, so the order check is
    // what answers.
    pesquisa(QDate(2026, 7, 11), QDate(2026, 7, 10));
}

TEST_F(Historico, TheTableChoiceListsTheRegistrysTables)
{
    EXPECT_EQ(historico.cbTabela->itemText(0), QStringLiteral("<<TODAS>>"));
    // The extra entry is "<<TODAS>>", at index 0 ahead of the tables.
    EXPECT_EQ(historico.cbTabela->count(), TabelasHistoricoEntidade().size() + 1);
    EXPECT_FALSE(historico.MainTable.Active()) << "nothing is listed before the first search";
}

}  // namespace
}  // namespace zelva::test
