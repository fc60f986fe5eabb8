/*
 * Checks the payable titles list at two levels. Plain tests call the rule functions for state
 * blocks, search text, row colours and PagFor pictures without a database. The fixture's tests
 * drive the list form on demo titles: most place the query's cursor on a title with abreNo, then
 * edit, delete or print it, and read the result back from the form or the database. A scripted
 * responder answers messages and dialogs, so an expectation has to be registered before the call
 * that opens its dialog. A refused post, delete or receipt shows its message and then throws
 * EAbort.
 */
#include "payables/U_Titulo_Pagar.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>

#include "frame/SqlRoutines.h"
#include "frame/filters/C_FiltroGlobal.h"
#include "payables/TituloPagarRegras.h"
#include "platform/core/Errors.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputBox.h"
#include "payables/SessaoTitulosPagar.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The table covers all eight combinations of the three flags. Open alone takes blocks A and B, and
// adding overdue to it leaves A. With all three flags on, or all three off, no block is picked.
// The order of the blocks is compared too.
TEST(TituloPagarRegras, StateFiltersPickTheirBlocks)
{
    struct Case {
        bool aberto, liquidado, vencido;
        QStringList blocos;
    } cases[] = {
        {true, false, false, {"CRITERIO-A", "CRITERIO-B"}},
        {true, true, false, {"CRITERIO-F"}},
        {true, false, true, {"CRITERIO-A"}},
        {false, true, false, {"CRITERIO-D"}},
        {false, true, true, {"CRITERIO-C"}},
        {false, false, true, {"CRITERIO-A", "CRITERIO-C"}},
        {true, true, true, {}},
        {false, false, false, {}},
    };
    // The three flags are streamed so that a failure names its case: 101 is open and overdue
    // without settled.
    for (const Case& c : cases)
        EXPECT_EQ(BlocosEstado(c.aberto, c.liquidado, c.vencido), c.blocos) << c.aberto << c.liquidado << c.vencido;
}

TEST(TituloPagarRegras, SearchTextAndOperators)
{
    // The outer spaces have to go before the wildcards are added. Otherwise " boi gordo " would
    // become "% BOI GORDO %" and miss a name that begins or ends with the text.
    EXPECT_EQ(TextoPesquisa(QStringLiteral(" boi gordo "), CasoPesquisa::Maiusculas, QStringLiteral("Contendo")),
              QStringLiteral("%BOI GORDO%"));
    // The wildcard goes on the side left free: after the text for a beginning, before it for an
    // ending, and nowhere for a plain comparison such as "=".
    EXPECT_EQ(TextoPesquisa(QStringLiteral("Boi"), CasoPesquisa::Minusculas, QStringLiteral("Iniciado")), QStringLiteral("boi%"));
    EXPECT_EQ(TextoPesquisa(QStringLiteral("Boi"), CasoPesquisa::Identico, QStringLiteral("Finalizado")), QStringLiteral("%Boi"));
    EXPECT_EQ(TextoPesquisa(QStringLiteral("Boi"), CasoPesquisa::Identico, QStringLiteral("=")), QStringLiteral("Boi"));
    // A worded operator has to be turned into SQL, while a comparison sign passes through
    // unchanged.
    EXPECT_EQ(OperadorSql(QStringLiteral("Contendo")), QStringLiteral("LIKE"));
    EXPECT_EQ(OperadorSql(QStringLiteral(">=")), QStringLiteral(">="));
    // Numbers and dates compare only.
    EXPECT_EQ(OperadoresPesquisa(1).first(), QStringLiteral("="));
    EXPECT_EQ(OperadoresPesquisa(7).size(), 6);
    // Field 4 is the one the list test below searches by "Favorecido", a text field, so its
    // operators start with a worded one.
    EXPECT_EQ(OperadoresPesquisa(4).first(), QStringLiteral("Contendo"));
}

TEST(TituloPagarRegras, RowColoursAndPagForPictures)
{
    // Dates are day counts whose fraction is the time of day, so hoje + 0.75 is 18:00 today. That
    // title is still blue: a title turns red once its due date lies before the start of today.
    const double hoje = 46373;  // 17/12/2026
    struct Case {
        const char* caso;
        bool selecionadaComFoco, liquidado;
        std::optional<double> vencimento;
        CorTituloPagar cor;
    } cases[] = {
        {"open, due before today", false, false, hoje - 1, CorTituloPagar::Vermelha},
        {"open, due today", false, false, hoje + 0.75, CorTituloPagar::Azul},
        {"open, due later", false, false, hoje + 10, CorTituloPagar::Azul},
        {"open, no due date", false, false, std::nullopt, CorTituloPagar::Azul},
        {"settled, was due before", false, true, hoje - 30, CorTituloPagar::Padrao},
        {"settled, due later", false, true, hoje + 3, CorTituloPagar::Padrao},
        {"selected in the focused grid", true, false, hoje - 1, CorTituloPagar::Branca},
        {"selected and settled", true, true, hoje - 1, CorTituloPagar::Branca},
    };
    // The cases also fix the precedence. Selection in the focused grid wins over everything,
    // settled comes next, and the due date matters for open titles alone, where a missing one
    // counts as not overdue.
    for (const Case& c : cases)
        EXPECT_EQ(CorTextoTituloPagar(c.selecionadaComFoco, c.liquidado, c.vencimento, hoje), c.cor) << c.caso;
    // Both 1 and -1 mean a return is awaited, so a test for "greater than zero" would not do.
    EXPECT_EQ(FiguraRetornoPagFor(1), FiguraPagFor::AguardaRetorno);
    EXPECT_EQ(FiguraRetornoPagFor(-1), FiguraPagFor::AguardaRetorno);
    EXPECT_EQ(FiguraRetornoPagFor(0), FiguraPagFor::SemRetornoPendente);
}

// The list on the demo titles as DEMO sees them on 17/12/2026.
class TituloPagarLista : public test::SessaoTitulosPagar {
protected:
    // Returns the keys in list order and leaves the cursor past the last row. A test that goes on
    // to edit, delete or print has to call abreNo again, unless the action itself needs no
    // particular row.
    QStringList chaves()
    {
        QStringList out;
        for (lista->Q_TituloPagar.First(); !lista->Q_TituloPagar.Eof(); lista->Q_TituloPagar.Next())
            out.append(lista->Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString());
        return out;
    }

    // Makes the title the current row, which is the one that editing, deleting and the receipt
    // work on. A miss is recorded as a failure but ends this helper alone, so the calling test
    // carries on.
    void abreNo(int chave)
    {
        ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {chave}));
    }
};

TEST_F(TituloPagarLista, StateFiltersAndSearch)
{
    lista->FormShow();
    // FormShow is what sets "T" here; a list that was never shown has "O", as DeleteGuards checks.
    EXPECT_EQ(lista->v_origem, QStringLiteral("T"));
    // "Abertos" alone: open and not yet due; 2008 was due on the 15th, 2010
    // on the 10th (2020 is the companions' title of db/demo/66, 6701 the
    // modality editor's).
    EXPECT_EQ(chaves(), (QStringList{"2007", "2003", "2002", "2005", "2001", "6701", "2004", "2006", "2020", "2009"}));
    // Adding the overdue titles to the ten open ones brings in 2008 and 2010, which makes twelve.
    // The search button then runs the query again with the new state.
    lista->CheckBox3->setChecked(true);
    lista->B_PesquisaClick();
    EXPECT_EQ(chaves().size(), 12);
    EXPECT_TRUE(chaves().contains(QStringLiteral("2008")));
    EXPECT_TRUE(chaves().contains(QStringLiteral("2010")));

    // "Contendo" on "Favorecido" under "Maiúsculas".
    lista->ComboBox1->setCurrentIndex(4);
    // The field is chosen before the operator, since the operators on offer differ from field to
    // field.
    lista->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
    lista->Word_Search->setText(QStringLiteral("transportes"));
    lista->B_PesquisaClick();
    // The typed text travels as a bound parameter and not as part of the SQL, so both are checked:
    // the condition here and the value "%TRANSPORTES%" below.
    EXPECT_TRUE(lista->Q_TituloPagar.SQL.Text().contains(QStringLiteral("NVL(C.NOME, F.RAZAO_SOCIAL) LIKE :FAVORECIDO")));
    EXPECT_EQ(lista->Q_TituloPagar.ParamByName(QStringLiteral("FAVORECIDO")).Bound().value.toString(),
              QStringLiteral("%TRANSPORTES%"));
    EXPECT_TRUE(chaves().isEmpty()) << "LIKE keeps the case, as Oracle's does";
    lista->RadioIdentico->setChecked(true);
    lista->Word_Search->setText(QStringLiteral("Transportes"));
    lista->B_PesquisaClick();
    // 2010 and 2008 are among the matches because the overdue box is still ticked from the step
    // above.
    EXPECT_EQ(chaves(), (QStringList{"2010", "2008", "2002"}));

    // The company filter.
    lista->Word_Search->clear();
    // The company is looked up by its code, not by its place in the list. Setting the index from
    // code opens no popup, so the close-up handler that applies the filter is called by hand.
    lista->Combo_Empresa->setCurrentIndex(lista->Combo_Empresa->findData(2));
    lista->Combo_EmpresaCloseUp();
    EXPECT_EQ(chaves(), (QStringList{"2009"}));
}

// The Filtro lists the titles' fields by the titles of the list's columns;
// the condition chosen there is still written with the fields' names.
TEST_F(TituloPagarLista, TheFiltroListsTheFieldsByTheListsColumns)
{
    lista->FormShow();
    responder.expectForm(QStringLiteral("F_FiltroGlobal"), [&](QDialog& d) {
        auto& filtro = static_cast<TF_FiltroGlobal&>(d);
        // Exactly one match per caption means a field is neither missing nor listed twice.
        for (const char* titulo : {"Vencimento", "Emissão", "Vr. Aberto", "Banco Pgto."})
            EXPECT_EQ(filtro.ListFieldWhere->findItems(QString::fromUtf8(titulo), Qt::MatchExactly).size(), 1)
                << titulo;
        // Two runs of capitals joined by an underscore give away a raw field name such as
        // VALOR_ABERTO. A name of a single word would not be caught by this pattern.
        static const QRegularExpression nomeDeColuna(QStringLiteral("[A-Z]+_[A-Z]+"));
        for (int i = 0; i < filtro.ListFieldWhere->count(); ++i)
            EXPECT_FALSE(nomeDeColuna.match(filtro.ListFieldWhere->item(i)->text()).hasMatch())
                << filtro.ListFieldWhere->item(i)->text().toStdString();
        filtro.ListFieldWhere->setCurrentItem(
            filtro.ListFieldWhere->findItems(QStringLiteral("Vr. Aberto"), Qt::MatchExactly).first());
        // Registered from inside the filter's own handler, because the input box opens while the
        // click on the button below is still running.
        responder.expectForm(QStringLiteral("InputBox"), [](QDialog& box) {
            static_cast<TInputBox&>(box).Edit->setText(QStringLiteral("1000"));
            return mrOk;
        });
        filtro.SpeedButton16->click();  // >
        // The caption "Vr. Aberto" is translated back to its quoted field name, and the typed 1000
        // is written as a bare number. The leading space belongs to the expected text.
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QStringLiteral(" \"VALOR_ABERTO\" > 1000"));
        return mrCancel;
    });
    lista->B_FiltroClick();
}

TEST_F(TituloPagarLista, AbatementFollowsTheAdjustingOccurrences)
{
    lista->FormShow();
    // 2002 has an occurrence of 150 that adjusts the abatement; 2004 none,
    // so a typed abatement does not stand.
    for (const auto& [chave, digitado, esperado] : {std::tuple{2002, 10.0, 150.0}, std::tuple{2004, 35.0, 0.0}}) {
        // The typed amount is replaced during Post: 10 on title 2002 becomes the occurrence's 150,
        // and 35 on title 2004 falls to 0. Reading the field straight after Post shows the final
        // amount.
        abreNo(chave);
        lista->Q_TituloPagar.Edit();
        lista->Q_TituloPagar.FieldByName(QStringLiteral("ABATIMENTO")).SetAsFloat(digitado);
        lista->Q_TituloPagar.Post();
        EXPECT_EQ(lista->Q_TituloPagar.FieldByName(QStringLiteral("ABATIMENTO")).AsFloat(), esperado) << chave;
    }
    // Drops the two posted changes, which are still pending in the query.
    lista->Q_TituloPagar.CancelUpdates();
}

TEST_F(TituloPagarLista, PostRefusals)
{
    lista->FormShow();
    abreNo(2001);
    lista->Q_TituloPagar.Edit();
    // A discount of 5 with the limit date cleared is the pair that Post has to refuse.
    lista->Q_TituloPagar.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(5);
    lista->Q_TituloPagar.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    responder.expectMessage(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
                                           "Por favor, verifique!"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);
    EXPECT_EQ(lista->Q_TituloPagar.State(), dsEdit) << "the record stays in edit";
    // The refused record is still in edit, so it is cancelled before the cursor moves to another
    // title.
    lista->Q_TituloPagar.Cancel();

    // The favoured party of an approved title whose species needs approval.
    abreNo(2007);
    // The update has no WHERE, so all species need approval from here on and the refusal does not
    // hang on which species title 2007 has.
    sessao->runScript(QStringLiteral("UPDATE ZELVA_FIN.ESPECIE_TITULO SET NECESSITA_APROVACAO = 1;\n"));
    lista->Q_TituloPagar.Edit();
    lista->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).SetAsInteger(3);
    responder.expectMessage(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
                                           "desfaça o processo de aprovação!"));
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);
    lista->Q_TituloPagar.Cancel();
}

TEST_F(TituloPagarLista, ANewTitleGetsItsDefaults)
{
    lista->FormShow();
    lista->Q_TituloPagar.Append();
    const auto campo = [this](const char* nome) -> TField& { return lista->Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); };
    // The key is given on Append, before anything is posted. The check sets a lower bound and not
    // an exact value, and that bound lies well above the demo keys used in these tests.
    EXPECT_GE(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 100000);
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 1) << "the current company when <Todas> is chosen";
    EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("D"));
    EXPECT_EQ(campo("USUARIO_CRIACAO").AsString(), QStringLiteral("DEMO"));
    EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), QStringLiteral("DUP")) << "DUP first when granted";
    EXPECT_EQ(campo("TIPO_DESCONTO").AsString(), QStringLiteral("P"));
    EXPECT_EQ(campo("DATA_EMISSAO").AsString(), QStringLiteral("17/12/2026"));
    // No supplier yet.
    responder.expectMessage(QStringLiteral("Fornecedor inexistente ou inativo!"));
    // The defaults alone do not make a title that can be posted: the supplier has no default, and
    // without one the record is refused.
    EXPECT_THROW(lista->Q_TituloPagar.Post(), EAbort);
    lista->Q_TituloPagar.Cancel();
}

TEST_F(TituloPagarLista, DeleteGuards)
{
    // Never shown (as the note screens use it): the origin guard is theirs,
    // the approval guard stays.
    lista->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    // FormShow would normally prepare the query, so here the parameters are filled by hand before
    // Open.
    lista->Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(QStringLiteral("DEMO"));
    lista->Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(2006);
    // With all three states let through, the key parameter alone narrows the list to title 2006.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        lista->Q_TituloPagar.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    lista->Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
    lista->Q_TituloPagar.Open();
    ASSERT_EQ(chaves(), (QStringList{"2006"}));
    EXPECT_EQ(lista->v_origem, QStringLiteral("O"));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    lista->B_ExcluiClick();
    EXPECT_TRUE(chaves().isEmpty()) << "a note's title deleted by its note screen";

    // Showing the form changes v_origem from "O" to "T", which brings the origin guard into force
    // for the deletes that follow.
    lista->FormShow();
    abreNo(2001);  // origin M, and endorsed
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The guards run after the user has confirmed, so two messages are expected, in this order.
    // Title 2001 would fail on both counts, and getting this message shows that the origin is
    // checked before the endorsement.
    responder.expectMessage(QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                                           "Adiantamentos e Conversão por suas respectivas Telas!"));
    EXPECT_THROW(lista->B_ExcluiClick(), EAbort);
    abreNo(2002);
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // Title 2002 gets past the origin guard and is stopped by its endorsement.
    responder.expectMessage(QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"));
    EXPECT_THROW(lista->B_ExcluiClick(), EAbort);
    EXPECT_TRUE(chaves().contains(QStringLiteral("2002")));
}

// A delete that reached the database leaves one audit row with what the
// title was; a delete the guards refused leaves none.
TEST_F(TituloPagarLista, ADeleteIsAuditedOnceItIsInTheDatabase)
{
    // Reads the audit table afresh at each call through a query of its own, so the list's cursor
    // does not move. A row becomes one string with its values joined by "|", which lets a whole
    // row be compared at once.
    const auto auditoria = [this] {
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("SELECT USUARIO, TO_CHAR(DATA, 'DD/MM/YYYY'), FORM, ACTION, OBSERVACAO FROM ZELVA.LOG_ZELVA\n"
                                     " WHERE FORM = 'F_Titulo_Pagar'"));
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next()) {
            QStringList valores;
            for (int i = 0; i < q.FieldCount(); ++i)
                valores.append(q.Fields(i).AsString());
            linhas.append(valores.join(QLatin1Char('|')));
        }
        return linhas;
    };
    ASSERT_TRUE(auditoria().isEmpty());
    lista->FormShow();
    abreNo(2002);  // endorsed: refused
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    responder.expectMessage(QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"));
    EXPECT_THROW(lista->B_ExcluiClick(), EAbort);
    EXPECT_TRUE(auditoria().isEmpty()) << auditoria().join(QLatin1Char('\n')).toStdString();

    // The user said no: nothing deleted, nothing recorded.
    abreNo(2006);
    // With "T" the origin guard could refuse this title before the audit is reached.
    lista->v_origem = QStringLiteral("O");  // the note's screen deletes its own title
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
    lista->B_ExcluiClick();
    EXPECT_TRUE(auditoria().isEmpty());

    // Answering no left the cursor on 2006, so the second click acts on the same title without
    // another abreNo.
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    lista->B_ExcluiClick();
    EXPECT_FALSE(chaves().contains(QStringLiteral("2006")));
    // The row describes the title as it was before the delete. It had not been paid, so the text
    // after "Baixa:" is blank and the paid amount reads 0,00.
    EXPECT_EQ(auditoria(), (QStringList{QStringLiteral("DEMO|17/12/2026|F_Titulo_Pagar|EXCLUSAO|Número: 000124/1; Emissao: "
                                                       "05/12/2026; Vencimento: 04/01/2027; Valor: 777,00; Baixa: ; "
                                                       "Valor Pago: 0,00")}));
    // Nothing is left waiting to be written once the audit row is in the table.
    EXPECT_TRUE(lista->Log_Zelva.isEmpty());
}

// The grid draws the demo titles by state (2008 overdue, 2007 due
// tomorrow, 2101 settled), gives PagFor back its width when the mouse is
// released, and walks the columns with Enter.
TEST_F(TituloPagarLista, TheGridDrawsEachTitleByItsState)
{
    // The boxes are ticked before FormShow so that its first query already brings the overdue and
    // settled titles.
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->FormShow();
    // RecNo counts from 1 and the grid's rows from 0, hence the minus one. The false asks for the
    // colour of a row that is not selected, since selection would hide the state's colour.
    const auto cor = [this](int chave) {
        abreNo(chave);
        return lista->CorTextoLinha(lista->Q_TituloPagar.RecNo() - 1, false);
    };
    EXPECT_EQ(cor(2008), CorTituloPagar::Vermelha);
    EXPECT_EQ(cor(2007), CorTituloPagar::Azul);
    EXPECT_EQ(cor(2101), CorTituloPagar::Padrao);
    // The cursor is still on 2101, left there by the last call of cor.
    EXPECT_EQ(lista->FiguraPagForLinha(lista->Q_TituloPagar.RecNo() - 1), FiguraPagFor::SemRetornoPendente);

    TcxGridDBTableView& grade = *lista->cxGrid1DBTableView1;
    TcxGridDBColumn& pagFor = *grade.GetColumnByFieldName(QStringLiteral("RETORNO"));
    pagFor.Width = 120;
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5), grade.viewport()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    // The event goes to the viewport because that is the widget on which a Qt item view receives
    // its mouse events. The width set to 120 above has to be back at 40 afterwards.
    QApplication::sendEvent(grade.viewport(), &solta);
    EXPECT_EQ(pagFor.Width.Value(), 40);

    // A widget has to be visible before it can take the focus.
    lista->show();
    grade.setFocus();
    // Starting on the last column but one lets two presses cover both cases: a step to the last
    // column, then the wrap to column 0.
    grade.setCurrentIndex(grade.model()->index(0, grade.model()->columnCount() - 2));
    for (int esperada : {grade.model()->columnCount() - 1, 0}) {
        QChar enter(13);
        lista->FormKeyPress(&grade, enter);
        // The key is passed by reference and comes back as 0, which marks it as handled.
        EXPECT_EQ(enter, QChar(0));
        EXPECT_EQ(grade.currentIndex().column(), esperada);
    }
}

TEST_F(TituloPagarLista, ReceiptNeedsTheCurrentRowMarked)
{
    lista->FormShow();
    abreNo(2007);
    // Marks the user took off: the row he is on is no longer marked.
    QItemSelectionModel* selecao = lista->cxGrid1DBTableView1->selectionModel();
    // Clearing the marks leaves the query's cursor on 2007, so being the current row is not enough
    // for a receipt.
    selecao->clearSelection();
    responder.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
    EXPECT_THROW(lista->B_ReciboClick(), EAbort);

    // Marked, the keys go to the key list 0 and the receipt of what was
    // paid on it shows.
    selecao->select(lista->cxGrid1DBTableView1->model()->index(lista->Q_TituloPagar.RecNo() - 1, 0),
                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog& form) {
        // The cast to a reference throws if the form shown is not the preview, instead of reading
        // pages from the wrong type.
        const PreparedReport& paginas = dynamic_cast<TF_Preview&>(form).Pages();
        EXPECT_EQ(paginas.PageCount(), 1);
        EXPECT_EQ(paginas.pages.at(0).TextOf(QStringLiteral("ppLabelValor1")), QStringLiteral("650,00"));
        return mrOk;
    });
    lista->B_ReciboClick();
    TQuery q(database);
    q.SQL.SetText(QStringLiteral("SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 0"));
    q.Open();
    // The marked title's key is found in the table itself, which shows that it was written there
    // and not just kept in the form.
    EXPECT_EQ(q.Fields(0).AsInteger(), 2007);

    // A title with an abatement and no money paid has no receipt.
    abreNo(2002);
    // The Select flag adds to what is marked, so 2007 would stay marked beside 2002 without this.
    selecao->clearSelection();
    selecao->select(lista->cxGrid1DBTableView1->model()->index(lista->Q_TituloPagar.RecNo() - 1, 0),
                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The message names the title by its number, FR-8841, and not by its key.
    responder.expectMessage(QStringLiteral("Não existe pagamento para o título FR-8841!"));
    EXPECT_THROW(lista->B_ReciboClick(), EAbort);
}

}  // namespace
}  // namespace zelva
