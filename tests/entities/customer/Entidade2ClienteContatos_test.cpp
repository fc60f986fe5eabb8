#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

// Demo customer 1001 has the contacts Marina Lopes and Paulo Henrique and
// the sections 1 (table 71) and 2 (table 72) of company 1; table 77 is
// company 2's.
class ContatosCliente : public ClienteTeste {
protected:
    // The form shown on its contacts' or its sections' tab.
    TF_Entidade2_Cliente& mostrado(bool secoes)
    {
        TF_Entidade2_Cliente& c = cliente(1001);
        c.PageControl1->setCurrentWidget(secoes ? c.TabSecoes : c.TabContatoCliente);
        c.show();
        return c;
    }
    TField& contato(const char* nome) { return form->qryContatoCliente.FieldByName(QString::fromLatin1(nome)); }
    TField& secao(const char* nome) { return form->Q_Secao.FieldByName(QString::fromLatin1(nome)); }
    QString contatos() { return values(QStringLiteral("SELECT NOME FROM ZELVA_FIN.CLIENTE_CONTATO WHERE CODIGO_CLIENTE = 1001 ORDER BY NOME")).join(u'|'); }
    QString secoes()
    {
        return values(QStringLiteral("SELECT ID_SECAO_COMERCIAL || '/' || SEQUENCIAL_TABELA_PRECO FROM ZELVA_VEN.SECAO_COMERCIAL_CLIENTE"
                                     " WHERE CODIGO_CLIENTE = 1001 ORDER BY ID_SECAO_COMERCIAL_CLIENTE"))
            .join(u'|');
    }
};

// contacts

// Name, birthday and phone are needed; the e-mail is not. A row missing one
// is refused without a message and stays in edit; a whole one is written
// with the customer's code.
TEST_F(ContatosCliente, AContactNeedsNameBirthdayAndPhone)
{
    struct Caso {
        const char* falta;
        bool gravado;
    };
    const Caso casos[] = {{"NOME", false}, {"DATA_ANIVERSARIO", false}, {"TELEFONE", false}, {"E_MAIL", true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.falta);
        TF_Entidade2_Cliente& c = cliente(1001);
        c.SpeedButton27->click();
        ASSERT_EQ(c.qryContatoCliente.State(), dsInsert);
        contato("NOME").SetAsString(QStringLiteral("Ana Souza"));
        contato("DATA_ANIVERSARIO").SetText(QStringLiteral("21/06/1990"));
        contato("TELEFONE").SetAsString(QStringLiteral("(19) 3333-4444"));
        contato("E_MAIL").SetAsString(QStringLiteral("ana@valeverde.com.br"));
        contato(caso.falta).Clear();
        if (caso.gravado) {
            c.qryContatoCliente.Post();
            EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || TELEFONE || '|' || NVL(E_MAIL, '-')"
                                           "  FROM ZELVA_FIN.CLIENTE_CONTATO WHERE NOME = 'Ana Souza'")),
                      QStringLiteral("1001|(19) 3333-4444|-"));
        } else {
            EXPECT_THROW(c.qryContatoCliente.Post(), EAbort);
            EXPECT_EQ(c.qryContatoCliente.State(), dsInsert);
            EXPECT_EQ(contatos(), QStringLiteral("Marina Lopes|Paulo Henrique"));
        }
    }
}

// The down arrow writes a whole new contact and goes on to a new row; on an
// incomplete one it keeps the row in edit, and a second blank row is
// never started.
TEST_F(ContatosCliente, TheDownArrowWritesAWholeContactAndKeepsAnIncompleteOne)
{
    TF_Entidade2_Cliente& c = mostrado(false);
    TQuery& q = c.qryContatoCliente;
    c.SpeedButton27->click();
    contato("NOME").SetAsString(QStringLiteral("Ana Souza"));
    QTest::keyClick(c.DBGrid16, Qt::Key_Down);
    EXPECT_EQ(q.State(), dsInsert) << "no birthday nor phone yet";
    EXPECT_EQ(contatos(), QStringLiteral("Marina Lopes|Paulo Henrique"));

    contato("DATA_ANIVERSARIO").SetText(QStringLiteral("21/06/1990"));
    contato("TELEFONE").SetAsString(QStringLiteral("(19) 3333-4444"));
    QTest::keyClick(c.DBGrid16, Qt::Key_Down);
    EXPECT_EQ(contatos(), QStringLiteral("Ana Souza|Marina Lopes|Paulo Henrique"));
    EXPECT_EQ(q.State(), dsInsert) << "a new row follows the last one";
    EXPECT_EQ(q.RecordCount(), 4);

    EXPECT_THROW(q.Append(), EAbort) << "the new row is still blank";
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 3);
}

// "Modifica" puts the row in edit at its first column; what is changed is
// written by its key. "Exclui" asks first.
TEST_F(ContatosCliente, ModifyEditsTheRowAndDeleteAsksFirst)
{
    TF_Entidade2_Cliente& c = mostrado(false);
    TQuery& q = c.qryContatoCliente;
    ASSERT_TRUE(q.Locate(QStringLiteral("NOME"), {QStringLiteral("Paulo Henrique")}));
    c.SpeedButton28->click();
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(c.DBGrid16->SelectedIndex(), 0);
    contato("E_MAIL").SetAsString(QStringLiteral("paulo@valeverde.com.br"));
    q.Post();
    EXPECT_EQ(value(QStringLiteral("SELECT E_MAIL FROM ZELVA_FIN.CLIENTE_CONTATO WHERE ID_CLIENTE_CONTATO = 2")),
              QStringLiteral("paulo@valeverde.com.br"));

    responder.expectMessage(QStringLiteral("Deseja excluir o registro ?"), mrNo);
    c.SpeedButton29->click();
    EXPECT_EQ(contatos(), QStringLiteral("Marina Lopes|Paulo Henrique"));
    responder.expectMessage(QStringLiteral("Deseja excluir o registro ?"), mrYes);
    c.SpeedButton29->click();
    EXPECT_EQ(contatos(), QStringLiteral("Marina Lopes"));
}

// Typed into the grid, the row stays in edit from cell to cell.
TEST_F(ContatosCliente, CellsTypedKeepTheRowInEdit)
{
    TF_Entidade2_Cliente& c = mostrado(false);
    c.SpeedButton27->click();
    QAbstractItemModel* m = c.DBGrid16->model();
    const int linha = c.qryContatoCliente.RecNo() - 1;
    EXPECT_TRUE(m->setData(m->index(linha, 0), QStringLiteral("Ana Souza")));
    EXPECT_TRUE(m->setData(m->index(linha, 1), QStringLiteral("21/06/1990")));
    EXPECT_EQ(c.qryContatoCliente.State(), dsInsert);
    EXPECT_EQ(contato("DATA_ANIVERSARIO").AsString(), QStringLiteral("21/06/1990"));
    EXPECT_TRUE(m->setData(m->index(linha, 2), QStringLiteral("(19) 3333-4444")));
    QTest::keyClick(c.DBGrid16, Qt::Key_Up);
    EXPECT_EQ(contatos(), QStringLiteral("Ana Souza|Marina Lopes|Paulo Henrique"));
}

// sections

// The section list shows each section and table with its description;
// the descriptions are not typed into.
TEST_F(ContatosCliente, TheSectionsShowTheirDescriptions)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    QAbstractItemModel* m = c.DBGrid17->model();
    QStringList linhas;
    for (int r = 0; r < m->rowCount(); ++r)
        linhas << QStringList{m->index(r, 0).data().toString(), m->index(r, 1).data().toString(),
                              m->index(r, 2).data().toString(), m->index(r, 3).data().toString()}
                      .join(u'/');
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1/Açougue/71/Seções Varejo"),
                                   QStringLiteral("2/Frios e Laticínios/72/Seções Atacado")}));
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
}

// A click on a title orders the sections by that column, the other way
// round at the second click; the list stays the customer's.
TEST_F(ContatosCliente, ATitleClickOrdersTheSections)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    const auto descricoes = [&c] {
        QStringList texto;
        for (int r = 0; r < c.DBGrid17->model()->rowCount(); ++r)
            texto << c.DBGrid17->model()->index(r, 1).data().toString();
        return texto.join(u'|');
    };
    c.DBGrid17->ClickHeader(1);
    EXPECT_EQ(descricoes(), QStringLiteral("Açougue|Frios e Laticínios"));
    c.DBGrid17->ClickHeader(1);
    EXPECT_EQ(descricoes(), QStringLiteral("Frios e Laticínios|Açougue"));
}

// Out of the last column a whole row is written and the cursor is back on
// the first column; out of the last column of a row only looked at, a new
// row starts. Leaving the section or the table fills its description.
TEST_F(ContatosCliente, LeavingTheLastColumnWritesTheRowOrStartsANewOne)
{
    TF_Entidade2_Cliente& c = mostrado(true);
    TQuery& q = c.Q_Secao;
    c.DBGrid17->setFocus();
    c.DBGrid17->SetFocusedColumn(3);
    c.DBGrid17->SetFocusedColumn(0);
    EXPECT_EQ(q.State(), dsInsert) << "a browsed row left at its end";
    EXPECT_EQ(c.DBGrid17->SelectedIndex(), 0);

    secao("ID_SECAO_COMERCIAL").SetAsInteger(3);
    c.DBGrid17->SetFocusedColumn(2);
    EXPECT_EQ(secao("DESCRICAO_SECAO").AsString(), QStringLiteral("Padaria"));
    secao("NUMERO_TABELA").SetAsInteger(71);
    c.DBGrid17->SetFocusedColumn(3);
    EXPECT_EQ(secao("DESCRICAO_TABELA").AsString(), QStringLiteral("Seções Varejo"));
    QTest::keyClick(c.DBGrid17, Qt::Key_Tab);
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(c.DBGrid17->SelectedIndex(), 0);
    EXPECT_EQ(secoes(), QStringLiteral("1/901|2/902|3/901"));
}

// An incomplete section is neither written nor followed by a blank row.
TEST_F(ContatosCliente, AnIncompleteSectionIsRefusedSilently)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& q = c.Q_Secao;
    c.b_add_secao->click();
    ASSERT_EQ(q.State(), dsInsert);
    EXPECT_THROW(q.Append(), EAbort);
    secao("ID_SECAO_COMERCIAL").SetAsInteger(3);
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), dsInsert);
    EXPECT_EQ(secoes(), QStringLiteral("1/901|2/902"));
}

// Another company's table number is refused with a warning and never
// stored without its key; the table search offers the current company's
// tables alone.
TEST_F(ContatosCliente, AnotherCompanysTableIsNotTaken)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& q = c.Q_Secao;
    c.b_add_secao->click();
    secao("ID_SECAO_COMERCIAL").SetAsInteger(3);
    secao("NUMERO_TABELA").SetAsInteger(77);
    c.DBGrid17ColExit(2);
    EXPECT_TRUE(secao("DESCRICAO_TABELA").IsNull());
    responder.expectMessage(QStringLiteral("Tabela de Preço 77 não cadastrada nesta empresa!"));
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), dsInsert);
    EXPECT_EQ(secoes(), QStringLiteral("1/901|2/902"));

    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    QStringList oferecidas;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&oferecidas](QDialog& f) {
        TQuery& p = dynamic_cast<TF_PesquisaGlobal5&>(f).Query;
        for (p.First(); !p.Eof(); p.Next())
            oferecidas << p.FieldByName(QStringLiteral("Número")).AsString();
        return mrCancel;
    });
    c.DBGrid17->SetFocusedColumn(2);
    int tecla = Qt::Key_F3;
    c.DBGrid17KeyDown(tecla);
    EXPECT_FALSE(oferecidas.contains(QStringLiteral("77")));
    EXPECT_TRUE(oferecidas.contains(QStringLiteral("71")));
}

// F3 on the section column puts the chosen section and its description in
// the row.
TEST_F(ContatosCliente, TheSectionSearchFillsTheRow)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&pesquisa](QDialog&) {
        pesquisa.Query.Locate(QStringLiteral("Código"), {3});
        pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(pesquisa.Query.RecNo() - 1, 0));
        pesquisa.DBGrid1DblClick();
        return TModalResult(pesquisa.result());
    });
    c.DBGrid17->SetFocusedColumn(0);
    int tecla = Qt::Key_F3;
    c.DBGrid17KeyDown(tecla);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(c.Q_Secao.State(), dsEdit);
    EXPECT_EQ(secao("ID_SECAO_COMERCIAL").AsString(), QStringLiteral("3"));
    EXPECT_EQ(secao("DESCRICAO_SECAO").AsString(), QStringLiteral("Padaria"));
}

}  // namespace
}  // namespace zelva::test
