/*
 * Drives the list of receivable titles through its own widgets and dataset, over the fixture's
 * database, and checks which rows come back. The tests set the boxes and fields, call the click
 * handlers directly and read the result through titulos() and campo(), which work on the dataset's
 * current row. Reading the keys moves that row, so a test that needs a given title locates it
 * first. The counts build on one another: 58 titles in all, which the other tests narrow, split or
 * multiply.
 */
#include "receivables/U_Titulo_Receber_Novo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "receivables/ReceberFixture.h"

namespace zelva::test {
namespace {

class ListaTitulos : public Receber {
protected:
    // The base SetUp comes first, because the session and the rows changed here are used right
    // after it. The clock stands at 0.4 of a day, 09:36 on 17/12/2026, so what reads the session's
    // time gets the same answer on any day the tests run.
    void SetUp() override
    {
        Receber::SetUp();
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        // A title of another user.
        run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET USUARIO_CRIACAO = 'ANALISTA' WHERE SEQUENCIAL_TITULO_RECEBER = 7002;"));
    }
    void todos()
    {
        lista->CheckBox1->setChecked(true);
        lista->CheckBox2->setChecked(true);
        lista->CheckBox3->setChecked(true);
        lista->B_PesquisaClick();
    }
    // Gives the keys in the dataset's own order, so callers can check sorting as well as content.
    // It restarts at the first row wherever the cursor was, and leaves it past the last one.
    QStringList chaves()
    {
        QStringList out;
        for (titulos().First(); !titulos().Eof(); titulos().Next())
            out.append(campo("CHAVE").AsString());
        return out;
    }
    // Finds a column by the field it shows, not by its position, so moving columns in the grid
    // breaks no test. The name must match in case too; an unknown one throws with that name, which
    // ends the test there.
    TcxGridDBBandedColumn& coluna(const char* campoColuna)
    {
        TcxGridDBBandedTableView& v = *lista->view_TituloReceber;
        for (int i = 0; i < v.ColumnCount(); ++i)
            if (v.Columns(i).BoundFieldName() == QLatin1String(campoColuna))
                return v.Columns(i);
        throw std::runtime_error(campoColuna);
    }
};

TEST_F(ListaTitulos, EveryTitleForAUserWhoMaySeeThem)
{
    todos();
    EXPECT_EQ(chaves().size(), 58);
    EXPECT_TRUE(chaves().contains(QStringLiteral("7002")));
}

TEST_F(ListaTitulos, WithoutAnEmployeeRowOnlyOwnTitles)
{
    run(QStringLiteral("DELETE FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = 'DEMO';"));
    // True goes with the shorter list: it means the user is held to his own titles, not that he
    // may see the others.
    EXPECT_TRUE(TF_Titulo_Receber_Novo::VerificaVisualizarTituloReceber());
    todos();
    // 20 fewer than the full 58, with 7002, given to another user in SetUp, among those left out.
    EXPECT_EQ(chaves().size(), 38);
    EXPECT_FALSE(chaves().contains(QStringLiteral("7002")));
    // The row returns with no right named in it, which covers the second way to be restricted: an
    // employee without the right, not only a user without an employee.
    run(QStringLiteral("INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (90, 'Demo', 'DEMO');"));
    EXPECT_TRUE(TF_Titulo_Receber_Novo::VerificaVisualizarTituloReceber()) << "an empty right sees only own titles too";
}

TEST_F(ListaTitulos, SortingTwoColumnsReadsTheListInThatOrder)
{
    todos();
    lista->view_TituloReceberColumnHeaderClick(coluna("DATA_VENCIMENTO"), false);
    // A second plain click on the same column turns its order from ascending to descending. The
    // click on VALOR passes true, which keeps the due date as first key and adds VALOR after it.
    lista->view_TituloReceberColumnHeaderClick(coluna("DATA_VENCIMENTO"), false);
    lista->view_TituloReceberColumnHeaderClick(coluna("VALOR"), true);
    EXPECT_TRUE(titulos().SQL.Text().contains(QStringLiteral(" ORDER BY DATA_VENCIMENTO DESC ,VALOR ASC")))
        << titulos().SQL.Text().right(200).toStdString();
    // Above any due date, as dates count in days and those of 2027 are near 46,000. Equal
    // neighbours are allowed, since VALOR orders them.
    double anterior = 1e9;
    for (titulos().First(); !titulos().Eof(); titulos().Next()) {
        EXPECT_LE(campo("DATA_VENCIMENTO").AsDateTime(), anterior);
        anterior = campo("DATA_VENCIMENTO").AsDateTime();
    }
    EXPECT_EQ(chaves().first(), QStringLiteral("8207"));  // due 20/02/2027
}

TEST_F(ListaTitulos, BoletoGeradoSearchesWhatTheGridShows)
{
    // The demo's boletos are those of 7002, 7003, 7701 and 8203.
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->ComboBox1->setCurrentIndex(20);
    lista->ComboBox1Change();
    // Found by its text, so the operator's place in the box doesn't matter. If "=" were missing,
    // findText would give -1 and nothing would be selected.
    lista->ComboBox2->setCurrentIndex(lista->ComboBox2->findText(QStringLiteral("=")));
    lista->Word_Search->setText(QStringLiteral("SIM"));
    lista->B_PesquisaClick();
    // The search rewrites the typed word as the grid spells it: SIM becomes Sim, and NAO below
    // also gains its accent.
    EXPECT_EQ(lista->Word_Search->text(), QStringLiteral("Sim"));
    QStringList gerados = chaves();
    gerados.sort();
    EXPECT_EQ(gerados, (QStringList{"7002", "7003", "7701", "8203"}));
    lista->Word_Search->setText(QStringLiteral("NAO"));
    lista->B_PesquisaClick();
    EXPECT_EQ(lista->Word_Search->text(), QStringLiteral("Não"));
    // The 4 with a boleto and these 54 make up the 58, so no title falls outside both answers.
    EXPECT_EQ(chaves().size(), 54);
}

TEST_F(ListaTitulos, ACallersKeyFindsItsTitleWhateverTheFlags)
{
    lista->ComboBox1->setCurrentIndex(11);  // "Valor"
    // Closed before the parameters change, so that Open runs the query with the new ones. Only
    // ABERTO ends as "S" while 7006 is settled, so the status flags alone would leave it out.
    titulos().Close();
    titulos().ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    titulos().ParamByName(QStringLiteral("CHAVE")).SetAsInteger(7006);  // settled
    for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos().ParamByName(QString::fromLatin1(estado)).SetAsString(QStringLiteral("N"));
    titulos().ParamByName(QStringLiteral("ABERTO")).SetAsString(QStringLiteral("S"));
    titulos().Open();
    EXPECT_EQ(chaves(), QStringList{QStringLiteral("7006")});
}

TEST_F(ListaTitulos, AMarkIsPostedWithoutTheChecks)
{
    todos();
    // A title the checks would refuse: its budget item is no revenue.
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = '3.1.01' WHERE SEQUENCIAL_TITULO_RECEBER = 7004;"));
    lista->B_PesquisaClick();
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {7004}));
    // RecNo counts from 1 and MarcaLinha from 0.
    const int linha = titulos().RecNo() - 1;
    lista->MarcaLinha(linha);
    EXPECT_EQ(campo("CHECK").AsInteger(), 1);
    // Browse state shows that the mark was posted at once and no edit is left open on the row.
    EXPECT_EQ(titulos().State(), dsBrowse);
    lista->InverteMarcacao();
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {7004}));
    EXPECT_EQ(campo("CHECK").AsInteger(), 0);
    lista->B_PesquisaClick();
    // 7001 was unmarked before the inversion, so it is a title the inversion could have marked;
    // the new search must read it as 0.
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {7001}));
    EXPECT_EQ(campo("CHECK").AsInteger(), 0) << "a search starts without marks";
}

// Every cell of the grid as it shows it: the text and the colour of each
// row, once the list has read all it reads.
QStringList grade(TQueryModel& modelo)
{
    QStringList linhas;
    for (int r = 0; r < modelo.rowCount(); ++r) {
        // The colour is taken from the first column, once for the row. The bar before each cell
        // keeps a text that moved to its neighbour from comparing equal.
        QString linha = modelo.data(modelo.index(r, 0), Qt::ForegroundRole).toString();
        for (int c = 0; c < modelo.columnCount(); ++c)
            linha += u'|' + modelo.data(modelo.index(r, c)).toString();
        linhas.append(linha);
    }
    return linhas;
}

// A list of more titles than a screen shows: the search shows the first at
// once, the rest come from the event loop, and the grid then shows what
// reading them all at once showed. The editor's details wait meanwhile,
// since opening them would read every title first.
TEST_F(ListaTitulos, AListOfManyTitlesShowsTheFirstAtOnceAndThenAll)
{
    todos();
    EXPECT_TRUE(editor().Q_Comissao.Active()) << "with every title read";
    // Each copy of the demo's titles under new keys doubles them.
    for (int copia : {100000, 200000})
        run(QStringLiteral(
                "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE,"
                " CODIGO_REPRESENTANTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,"
                " DATA_VENCIMENTO, DATA_BAIXA, VALOR, VALOR_RECEBIDO, ORIGEM, MANUAL, CODIGO_INDICE,"
                " CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, USUARIO_CRIACAO, DATA_CRIACAO)"
                " SELECT SEQUENCIAL_TITULO_RECEBER + %1, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                " NUMERO_TITULO || '-%1', SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                " CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_BAIXA, VALOR,"
                " VALOR_RECEBIDO, ORIGEM, MANUAL, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,"
                " ID_ESPECIE_COBRANCA, USUARIO_CRIACAO, DATA_CRIACAO FROM ZELVA_FIN.TITULO_RECEBER;")
                .arg(copia));
    // The second pass also copies the copies of the first, so 7002 is now there as 7002, 107002,
    // 207002 and 307002.
    TQueryModel& modelo = *lista->view_TituloReceber->Model();
    todos();
    const int primeiros = titulos().FetchedRowCount();
    // Without rows left to read, the checks below would prove nothing about background reading.
    ASSERT_TRUE(titulos().CanFetchMore());
    EXPECT_EQ(modelo.rowCount(), primeiros);
    // Painting the first rows, their boleto column too, reads no more.
    lista->view_TituloReceber->resize(3000, 600);
    (void)lista->view_TituloReceber->grab();
    EXPECT_EQ(titulos().FetchedRowCount(), primeiros) << "painting the rows read every title";
    EXPECT_FALSE(editor().Q_Comissao.Active());
    // The limit on turns makes a list that never finishes fail at the next check instead of
    // hanging the run.
    for (int turno = 0; turno < 100000 && titulos().CanFetchMore(); ++turno)
        QCoreApplication::processEvents();
    EXPECT_FALSE(titulos().CanFetchMore());
    const QStringList aosPoucos = grade(modelo);
    EXPECT_GT(aosPoucos.size(), primeiros);

    // Set before the search, which then has to read every row in one go. The rows kept from the
    // gradual reading are what it is compared with, in number, text and colour.
    titulos().ReadsInBackground = false;
    lista->B_PesquisaClick();
    EXPECT_EQ(titulos().FetchedRowCount(), aosPoucos.size());
    EXPECT_EQ(grade(modelo), aosPoucos);
    EXPECT_TRUE(editor().Q_Comissao.Active());
}

TEST_F(ListaTitulos, AStatusBoxCannotBeLeftAlone)
{
    lista->CheckBox2->setChecked(false);
    lista->CheckBox3->setChecked(false);
    lista->CheckBox1->setChecked(false);
    // The handler gets the box just unticked and ticks another in its place: box 2 when 1 was the
    // last, box 1 when 2 was.
    lista->CheckBoxClick(lista->CheckBox1);
    EXPECT_TRUE(lista->CheckBox2->isChecked());
    lista->CheckBox2->setChecked(false);
    lista->CheckBoxClick(lista->CheckBox2);
    EXPECT_TRUE(lista->CheckBox1->isChecked());
}

}  // namespace
}  // namespace zelva::test
