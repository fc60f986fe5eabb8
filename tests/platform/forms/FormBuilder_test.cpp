/*
 * Builds screens from FormDeclaration constants and checks what comes out: widgets, layout, data
 * binding, events and refusals. FormBuilder pairs each declared name with a member handed in by
 * ZELVA_MEMBER, fills the pointers and sets up the queries; a query can be opened only after that
 * and after TDatabase has its connection. FormBuilderTest shares one bank-and-titles screen,
 * TF_Teste, among its tests, while the other tests use small screens for one feature apiece.
 * Message boxes are answered by a ScriptedResponder, so an expected message is queued before the
 * action that raises it. The refusal tests look for the names in the message and for members still
 * untouched.
 */
#include "platform/forms/FormBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/ComposedText.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataCheckGroup.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

// GoogleTest finds this printer through the namespace of its argument. QString lives in the global
// one, so the function has to stand outside zelva; otherwise a failed comparison would not print
// the strings readably.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace zelva {
namespace {

using namespace forms;

// The rows the expectations count on: bank 1 has titles 10 and 11, the second without date or
// amount, and bank 237 has only title 20. Changing a row here changes row counts, first values and
// messages in several tests below.
const char* const kTabelas =
    "CREATE TABLE ZELVA.BANCO_T (COD NUMBER(5) PRIMARY KEY, NOME VARCHAR2(30));\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (1, 'Banco do Brasil');\n"
    "INSERT INTO ZELVA.BANCO_T VALUES (237, 'Bradesco');\n"
    "CREATE TABLE ZELVA.TITULO_T (NR NUMBER(5) PRIMARY KEY, COD_BANCO NUMBER(5), VENCIMENTO DATE,\n"
    "    VALOR NUMBER(15,2));\n"
    "INSERT INTO ZELVA.TITULO_T VALUES (10, 1, TO_DATE('10/01/2026','DD/MM/YYYY'), 24018.95);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES (11, 1, NULL, NULL);\n"
    "INSERT INTO ZELVA.TITULO_T VALUES (20, 237, TO_DATE('05/03/2026','DD/MM/YYYY'), 7.5);\n";

// A screen of a bank and its titles: the bank in an edit with its look-up
// button, the titles in a list that follows the bank, the current title's
// due date and amount in the kit's edits.
class TF_Teste : public QDialog {
public:
    // Queries, update objects and data sources are held by value, so they exist before the build
    // and are only configured by it. A refused build therefore shows in them as empty SQL and not
    // as a null pointer.
    TQuery Q_Banco;
    TQuery Q_Titulo;
    TUpdateSQL UPD_Banco;
    TUpdateSQL UPD_Titulo;
    TDataSource DS_Banco;
    TDataSource DS_Titulo;
    // The visual members are pointers that stay null until the build creates their widgets; the
    // refusal tests read that null as proof that nothing was made.
    TDBEdit* DBEdit1 = nullptr;
    LookupButton* SpeedButton1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    DateEdit* DBDateEdit1 = nullptr;
    AmountEdit* edtValor = nullptr;
    QPushButton* B_Falha = nullptr;
    // Made by the screen itself and not declared. It gives the focus somewhere to go, since an
    // edit hands over its text when it is left.
    QLineEdit* proximo = new QLineEdit(this);

    int pesquisas = 0;
    // Counts calls, so a test can tell one look-up from two and from none.
    void SpeedButton1Click() { ++pesquisas; }
    void B_FalhaClick() { throw Exception(QStringLiteral("O título não pode ser gravado.")); }
    // Keeps only the field name, so the test need not hold on to the column.
    void DBGrid1TitleClick(TGridViewColumn& Column) { colunaClicada = Column.BoundFieldName(); }
    QString colunaClicada;
};

// The titles follow the bank through .master and .linkFields: the COD of the current bank fills
// :COD in the second query. The update texts are mere comments, which is enough because updates
// are cached and no test applies them. The Text control has no name and so needs no member. The
// refusal test alters entries by index, for instance controls[3] for DBDateEdit1 and handlers[2]
// for the title click, so an entry inserted or moved here must be followed there.
const FormDeclaration kTeste{
    .name = "F_Teste",
    .caption = "Teste",
    .datasets = {{.name = "Q_Banco",
                  .sql = "SELECT COD, NOME FROM ZELVA.BANCO_T ORDER BY COD",
                  .update = "UPD_Banco",
                  .insertSql = "/* em memória */",
                  .cachedUpdates = true},
                 {.name = "Q_Titulo",
                  .sql = "SELECT NR, COD_BANCO, VENCIMENTO, VALOR FROM ZELVA.TITULO_T\n"
                         " WHERE COD_BANCO = :COD\n"
                         " ORDER BY NR",
                  .update = "UPD_Titulo",
                  .modifySql = "/* em memória */",
                  .master = "DS_Banco",
                  .linkFields = "COD",
                  .cachedUpdates = true}},
    .dataSources = {{.name = "DS_Banco", .dataset = "Q_Banco"}, {.name = "DS_Titulo", .dataset = "Q_Titulo"}},
    .controls = {{.name = "DBEdit1", .kind = Kind::Edit, .row = 0, .dataSource = "DS_Banco", .field = "COD",
                  .caption = "Banco", .width = 60, .lookup = "SpeedButton1", .readOnly = ReadOnlyRule::UnlessInserting},
                 {.name = "SpeedButton1", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_Banco", .field = "NOME"},
                 {.name = "DBDateEdit1", .kind = Kind::DateEdit, .row = 1, .dataSource = "DS_Titulo", .field = "VENCIMENTO",
                  .caption = "Vencimento"},
                 {.name = "edtValor", .kind = Kind::AmountEdit, .row = 2, .dataSource = "DS_Titulo", .field = "VALOR",
                  .caption = "Valor"},
                 {.name = "DBGrid1", .kind = Kind::Grid, .row = 3, .dataSource = "DS_Titulo", .readOnly = ReadOnlyRule::Always},
                 {.name = "B_Falha", .kind = Kind::Button, .row = 4, .caption = "&Grava"}},
    .columns = {{.grid = "DBGrid1", .field = "NR", .caption = "Título", .width = 60},
                {.grid = "DBGrid1", .field = "VALOR", .caption = "Valor", .width = 90, .format = ",0.00"}},
    .handlers = {{.control = "SpeedButton1", .event = Event::Click, .handler = "SpeedButton1Click"},
                 {.control = "B_Falha", .event = Event::Click, .handler = "B_FalhaClick"},
                 {.control = "DBGrid1", .event = Event::TitleClick, .handler = "DBGrid1TitleClick"}},
};

// Hands over every named member of TF_Teste that the declaration speaks of, since a name found on
// one side only is refused. What the screen made for itself, such as proximo and the counters, is
// not listed. The declaration is a parameter so that an altered copy can be tried with the same
// members.
void build(TF_Teste& f, const FormDeclaration& declaration = kTeste)
{
    FormBuilder(declaration)
        .Build(f, {ZELVA_MEMBER(Q_Banco), ZELVA_MEMBER(Q_Titulo), ZELVA_MEMBER(UPD_Banco), ZELVA_MEMBER(UPD_Titulo),
                   ZELVA_MEMBER(DS_Banco), ZELVA_MEMBER(DS_Titulo), ZELVA_MEMBER(DBEdit1), ZELVA_MEMBER(SpeedButton1),
                   ZELVA_MEMBER(DBDateEdit1), ZELVA_MEMBER(edtValor), ZELVA_MEMBER(DBGrid1), ZELVA_MEMBER(B_Falha),
                   ZELVA_MEMBER(SpeedButton1Click), ZELVA_MEMBER(B_FalhaClick), ZELVA_MEMBER(DBGrid1TitleClick)});
}

// The screen built on the test tables, shown and active so that focus and
// short cuts move as a user moves them, every message answered from the
// script.
class FormBuilderTest : public ::testing::Test {
protected:
    // The order matters: the connection is set before a query opens, and the build comes before
    // that too, as it gives the queries their SQL.
    FormBuilderTest()
    {
        database.SetHandle(&db.connection());
        build(form);
        // The master opens first. It stands on bank 1, which gives :COD its value when the titles
        // open.
        form.Q_Banco.Open();
        form.Q_Titulo.Open();
        form.show();
        // Qt gives keyboard focus only within the active window; without this the hasFocus checks
        // and the moves between edits would not work.
        QApplication::setActiveWindow(&form);
    }
    // Checks the script after every test of the fixture, so a test that queues a message does not
    // need a check of its own at the end.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // Types into the edit as a user does, over what it held (nothing: the
    // text deleted), and moves on.
    void digita(QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        // Typing an empty text presses no key, so the selected contents have to be deleted
        // explicitly.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        // Leaving the edit is what makes it check its text and write the field. After a refusal
        // the focus is back in the edit, which the date tests look for.
        form.proximo->setFocus(Qt::TabFocusReason);
    }
    // Reads the field of the current title, the row the date and amount edits are showing.
    TField& titulo(const char* name) { return form.Q_Titulo.FieldByName(QString::fromLatin1(name)); }

    // Members are destroyed from the last to the first, so the form goes before the responder, the
    // database and the connection its queries use. The scope must also come after the responder it
    // refers to.
    test::TestDatabase db{QString::fromUtf8(kTabelas)};
    TDatabase database;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    TF_Teste form;
};

TEST_F(FormBuilderTest, EachDeclaredNameIsItsMembersObjectName)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("F_Teste"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Teste"));
    // The list is given its type because the members are pointers to different widget classes.
    // Searching by object name has to return the member's own pointer, which rules out a second
    // widget under the same name being found first.
    for (QWidget* member : std::initializer_list<QWidget*>{form.DBEdit1, form.SpeedButton1, form.DBDateEdit1,
                                                            form.edtValor, form.DBGrid1, form.B_Falha}) {
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(form.findChild<QWidget*>(member->objectName()), member) << member->objectName().toStdString();
    }
    // Text from the first bank shows the edit is bound to its field and not merely created.
    EXPECT_EQ(form.DBEdit1->text(), QStringLiteral("1"));
    EXPECT_EQ(form.B_Falha->text(), QStringLiteral("&Grava"));
    EXPECT_TRUE(form.DBGrid1->ReadOnly());
    // Compared by address: the name UPD_Titulo in the declaration must lead to this very object.
    EXPECT_EQ(form.Q_Titulo.UpdateObject, &form.UPD_Titulo);
}

// Closing a form's queries (FechaQueries) finds the declared ones.
TEST_F(FormBuilderTest, TheDeclaredQueriesBelongToTheForm)
{
    // The queries are plain members of the form, so the build has to tell them who their owner is.
    // They are looked up by address and no order is assumed.
    const std::vector<TQuery*> owned = TQuery::OwnedBy(&form);
    EXPECT_NE(std::find(owned.begin(), owned.end(), &form.Q_Banco), owned.end());
    EXPECT_NE(std::find(owned.begin(), owned.end(), &form.Q_Titulo), owned.end());
}

// A piece written once and used twice, the text whole to its last
// character and a declaration taking it as it takes a literal.
constexpr std::string_view kBancoDoTitulo = "(SELECT B.NOME FROM ZELVA.BANCO_T B WHERE B.COD = T.COD_BANCO)";
// The std::string exists only while the constant is evaluated and cannot itself last into run
// time, so the text is given as a lambda for Composed to evaluate. The result is then used for
// .sql just as a literal is. The piece appears twice, once bare and once inside UPPER.
constexpr auto kSqlTitulos = Composed<[] {
    return "SELECT T.NR, " + std::string(kBancoDoTitulo) + " NOME,\n       UPPER(" + std::string(kBancoDoTitulo)
           + ") NOME_MAIUSCULO\n  FROM ZELVA.TITULO_T T WHERE T.NR = :NR";
}>();

TEST(FormBuilder, ADatasetsTextMayBeComposedOfPieces)
{
    test::TestDatabase db{QString::fromUtf8(kTabelas)};
    TDatabase database;
    database.SetHandle(&db.connection());
    // A screen with a query and nothing to show, as a declaration need not have controls.
    struct TF_Composta : QDialog {
        TQuery Q_Titulo;
    } form;
    // .params declares NR, which ParamByName looks up further down.
    const FormDeclaration declaration{.datasets = {{.name = "Q_Titulo", .sql = kSqlTitulos, .params = "NR"}}};
    FormBuilder(declaration).Build(form, {ZELVA_MEMBER(Q_Titulo)});
    // The expected text goes through TStrings too, so both sides get the same treatment of line
    // breaks and only a real difference in the text can fail the comparison.
    TStrings esperado;
    esperado.SetText(
        QStringLiteral("SELECT T.NR, (SELECT B.NOME FROM ZELVA.BANCO_T B WHERE B.COD = T.COD_BANCO) NOME,\n"
                       "       UPPER((SELECT B.NOME FROM ZELVA.BANCO_T B WHERE B.COD = T.COD_BANCO)) NOME_MAIUSCULO\n"
                       "  FROM ZELVA.TITULO_T T WHERE T.NR = :NR"));
    EXPECT_EQ(form.Q_Titulo.SQL.Text(), esperado.Text());
    // Title 20 belongs to bank 237, Bradesco, and UPPER makes it BRADESCO. Reading the second
    // computed column proves the composed text runs to its end, beyond merely looking right.
    form.Q_Titulo.ParamByName(QStringLiteral("NR")).SetAsInteger(20);
    form.Q_Titulo.Open();
    EXPECT_EQ(form.Q_Titulo.FieldByName(QStringLiteral("NOME_MAIUSCULO")).AsString(), QStringLiteral("BRADESCO"));
}

// A header laid as a grid, as a drawn form has it: a code with its look-up
// in the cell after its caption, a second field in the columns after, and
// below a titled group whose list takes the height left.
class TF_Grade : public QDialog {
public:
    QFrame* Panel1 = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    LookupButton* SpeedButton1 = nullptr;
    TDBEdit* DBEdit2 = nullptr;
    QGroupBox* gbLista = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QPushButton* B_Modifica = nullptr;
};

// With .grid set, a caption takes the column before its control: DBEdit1 in column 1 has "Banco"
// in column 0, and DBEdit2 in column 3 has "Número" in column 2. The columns of captioned fields
// must leave that room. SpeedButton1 names the same cell as DBEdit1 on purpose, to stand beside
// it. Nothing is bound to data, as only the layout is tested.
const FormDeclaration kGrade{
    .datasets = {},
    .dataSources = {},
    .controls = {{.name = "Panel1", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
                 {.name = "DBEdit1", .kind = Kind::Edit, .parent = "Panel1", .row = 0, .column = 1, .caption = "Banco",
                  .width = 60, .lookup = "SpeedButton1"},
                 {.name = "SpeedButton1", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 1},
                 {.name = "DBEdit2", .kind = Kind::Edit, .parent = "Panel1", .row = 0, .column = 3, .caption = "Número"},
                 {.name = "gbLista", .kind = Kind::GroupBox, .row = 1, .caption = "Títulos"},
                 {.name = "DBGrid1", .kind = Kind::Grid, .parent = "gbLista", .row = 0},
                 {.name = "B_Modifica", .kind = Kind::Button, .row = 2, .caption = "&Modifica", .menuOf = "DBGrid1",
                  .shortcut = "Return;Enter"}},
    .columns = {},
    .handlers = {},
};

TEST(FormBuilder, AGridPutsEachCaptionBeforeItsCellAndAListsGroupTakesTheHeight)
{
    TF_Grade f;
    // The screen brings its own layout here and the build fills it, which is what allows the cast
    // to QBoxLayout further down.
    new QVBoxLayout(&f);
    FormBuilder(kGrade).Build(
        f, {ZELVA_MEMBER(Panel1), ZELVA_MEMBER(DBEdit1), ZELVA_MEMBER(SpeedButton1), ZELVA_MEMBER(DBEdit2),
            ZELVA_MEMBER(gbLista), ZELVA_MEMBER(DBGrid1), ZELVA_MEMBER(B_Modifica)});
    auto* grade = qobject_cast<QGridLayout*>(f.Panel1->layout());
    ASSERT_NE(grade, nullptr);
    // Returns a caption's text with the widget it belongs to, so one comparison checks both. The
    // cell must be occupied, as itemAtPosition gives null for an empty one; a widget that is no
    // label yields an empty pair and fails the comparison.
    const auto caption = [&](int row, int column) {
        auto* label = qobject_cast<QLabel*>(grade->itemAtPosition(row, column)->widget());
        return label ? std::pair(label->text(), label->buddy()) : std::pair(QString(), static_cast<QWidget*>(nullptr));
    };
    EXPECT_EQ(caption(0, 0), std::pair(QStringLiteral("Banco"), static_cast<QWidget*>(f.DBEdit1)));
    EXPECT_EQ(caption(0, 2), std::pair(QStringLiteral("Número"), static_cast<QWidget*>(f.DBEdit2)));
    // The code and its look-up share their cell, side by side.
    QLayout* celula = grade->itemAtPosition(0, 1)->layout();
    ASSERT_NE(celula, nullptr);
    // The order within the shared cell is the code first and then its button.
    EXPECT_EQ(celula->indexOf(f.DBEdit1), 0);
    EXPECT_EQ(celula->indexOf(f.SpeedButton1), 1);
    EXPECT_EQ(grade->itemAtPosition(0, 3)->widget(), f.DBEdit2);

    EXPECT_EQ(f.gbLista->title(), QStringLiteral("Títulos"));
    auto* corpo = static_cast<QBoxLayout*>(f.layout());
    // A stretch of 1 against 0 means extra height goes to the group and the header keeps its own.
    // The group gets it for the list inside; nothing in its own declaration asks for it.
    EXPECT_EQ(corpo->stretch(corpo->indexOf(f.gbLista)), 1) << "the group holding the list fills down";
    EXPECT_EQ(corpo->stretch(corpo->indexOf(f.Panel1)), 0);
    const QList<QAction*> menu = f.DBGrid1->actions();
    // The button declared with .menuOf also appears as an action of the list, and it is the only
    // one there.
    ASSERT_EQ(menu.size(), 1);
    // "Return;Enter" gives two short cuts, since Qt tells the main Return key from Enter on the
    // keypad.
    EXPECT_EQ(menu.first()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}));
}

// A name written one way in the declaration and another in the members, or an
// entry of the wrong kind, is refused when the form is built, naming both
// sides.
TEST(FormBuilder, ASpecTheMembersDoNotMatchIsRefusedNamingBoth)
{
    // A case is one change to a good declaration together with the names its refusal must mention.
    struct Case {
        const char* what;
        std::function<void(FormDeclaration&)> change;
        std::vector<const char*> named;  // what the message names
    };
    // Each change breaks one rule. The misspelt names must be reported with the member they nearly
    // match. CODIGO is refused because the query's text has only :COD. The last case moves a
    // handler that takes a column to DblClick, an event that has no column to give it.
    const Case cases[] = {
        {"a misnamed control", [](FormDeclaration& s) { s.controls[0].name = "DBEdit01"; }, {"DBEdit01", "DBEdit1"}},
        {"a misnamed handler", [](FormDeclaration& s) { s.handlers[1].handler = "B_FalhaClik"; },
         {"B_FalhaClik", "B_FalhaClick"}},
        {"a member with no entry", [](FormDeclaration& s) { s.dataSources.pop_back(); }, {"DS_Titulo"}},
        {"an entry with no member", [](FormDeclaration& s) { s.controls.push_back({.name = "DBEdit9", .row = 5}); },
         {"DBEdit9"}},
        {"a control of another class", [](FormDeclaration& s) { s.controls[3].kind = Kind::Edit; },
         {"DBDateEdit1", "TDBEdit", "DateEdit"}},
        {"a parameter not in the text", [](FormDeclaration& s) { s.datasets[1].linkFields = "CODIGO"; },
         {"CODIGO", "Q_Titulo"}},
        {"a handler asking what its event does not give",
         [](FormDeclaration& s) { s.handlers[2].event = Event::DblClick; }, {"DBGrid1TitleClick", "DblClick"}},
    };
    for (const Case& c : cases) {
        // A fresh copy and a fresh form for each case, so that one change cannot carry over into
        // the next.
        FormDeclaration declaration = kTeste;
        c.change(declaration);
        TF_Teste f;
        const QString error = test::errorOf([&] { build(f, declaration); });
        for (const char* name : c.named)
            EXPECT_TRUE(error.contains(QString::fromLatin1(name))) << c.what << ": " << error.toStdString();
        // The faults lie in different parts of the declaration, yet the first control is still
        // null, so the checking has to be finished before the first widget is created.
        EXPECT_EQ(f.DBEdit1, nullptr) << c.what << ": nothing is built";
        EXPECT_TRUE(f.Q_Titulo.SQL.Text().isEmpty()) << c.what;
    }
}

TEST_F(FormBuilderTest, AnImpossibleDateIsRefusedNamingTheField)
{
    EXPECT_EQ(form.DBDateEdit1->text(), QStringLiteral("10/01/2026"));
    // Queued before the typing, because leaving the edit raises the message at once. The field is
    // named by its caption, Vencimento, and not by the column.
    responder.expectMessage(QStringLiteral("'31/02/2026' não é uma data válida (campo Vencimento)"));
    // Eight digits without separators are read as day, month and year, and the message shows them
    // with the slashes in place.
    digita(form.DBDateEdit1, QStringLiteral("31022026"));
    EXPECT_TRUE(form.DBDateEdit1->hasFocus()) << "the edit keeps the date to be mended";
    // The refused date does not reach the field, which still holds the value from the table.
    EXPECT_EQ(titulo("VENCIMENTO").AsDateTime(), EncodeDate(2026, 1, 10));

    // Typing over the refused text is enough to recover. The year 26 is taken as 2026 and shown in
    // full afterwards.
    digita(form.DBDateEdit1, QStringLiteral("28/02/26"));
    EXPECT_EQ(titulo("VENCIMENTO").AsDateTime(), EncodeDate(2026, 2, 28));
    EXPECT_EQ(form.DBDateEdit1->text(), QStringLiteral("28/02/2026"));
    // An emptied edit is a valid entry and sets the field to NULL; it raises no message.
    digita(form.DBDateEdit1, QString());
    EXPECT_TRUE(titulo("VENCIMENTO").IsNull());
}

// The kit's date edit bound to no field refuses the same way.
TEST_F(FormBuilderTest, AnImpossibleDateInAnEditOfItsOwn)
{
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Data da Baixa"), &form);
    auto* data = new DateEdit(&form);
    // With no declared caption to go by, the edit gets its name for the message from the label
    // whose buddy it is.
    rotulo->setBuddy(data);
    linha->addWidget(rotulo);
    linha->addWidget(data);
    // The form had no layout of its own, so this one was made by the build; the cast relies on its
    // being a box layout.
    static_cast<QBoxLayout*>(form.layout())->addLayout(linha);
    // Widgets added to a window already on screen stay hidden until shown, and a hidden edit
    // cannot take the focus.
    rotulo->show();
    data->show();
    responder.expectMessage(QStringLiteral("'31/02/2026' não é uma data válida (campo Data da Baixa)"));
    digita(data, QStringLiteral("31/02/2026"));
    EXPECT_TRUE(data->hasFocus());
    // Asking for the value while the text is wrong fails with the same words, this time as an
    // exception for the caller and not as a message box.
    EXPECT_EQ(test::errorOf([&] { (void)data->Value(); }),
              QStringLiteral("'31/02/2026' não é uma data válida (campo Data da Baixa)"));
    digita(data, QStringLiteral("01/03/2026"));
    EXPECT_EQ(data->Value(), EncodeDate(2026, 3, 1));
}

TEST_F(FormBuilderTest, TheAmountEditHoldsCurrency)
{
    EXPECT_EQ(form.edtValor->text(), QStringLiteral("24.018,95"));
    // Amounts are stated in whole cents, so no rounding enters the expected values: "1234,5" is
    // 123450 cents and is shown as "1.234,50". The largest is 9999999999999 cents, far beyond 32
    // bits, hence the 64-bit type. The one-cent and seven-cent rows would expose a detour through
    // binary fractions.
    const struct {
        const char* typed;
        std::int64_t cents;
        const char* shown;
    } cases[] = {
        {"1.234,56", 123456, "1.234,56"},
        {"1234,56", 123456, "1.234,56"},
        {"1234,5", 123450, "1.234,50"},
        {"0,07", 7, "0,07"},
        {"0,01", 1, "0,01"},
        {"0,10", 10, "0,10"},
        {"-0,01", -1, "-0,01"},
        {"-3,5", -350, "-3,50"},
        {"999.999.999,99", 99999999999, "999.999.999,99"},
        {"99.999.999.999,99", 9999999999999, "99.999.999.999,99"},
    };
    for (const auto& c : cases) {
        digita(form.edtValor, QString::fromLatin1(c.typed));
        // The same amount is checked in the field, in the text shown after leaving, and in the
        // edit's own Value, as the three could drift apart.
        EXPECT_EQ(titulo("VALOR").AsCurrency(), Currency::fromCents(c.cents)) << c.typed;
        EXPECT_EQ(form.edtValor->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(form.edtValor->Value(), Currency::fromCents(c.cents)) << c.typed;
    }
    digita(form.edtValor, QString());
    EXPECT_TRUE(titulo("VALOR").IsNull());
    // An empty amount is the absence of a value and not zero.
    EXPECT_EQ(form.edtValor->Value(), std::nullopt);

    // A point that groups no thousands is no amount, whatever a double would make of it.
    for (const char* ponto : {"1.5", "1.2"}) {
        responder.expectMessage(QStringLiteral("'%1' não é um valor válido (campo Valor)").arg(QLatin1String(ponto)));
        digita(form.edtValor, QString::fromLatin1(ponto));
        // The field was emptied just above and must stay so, since a refused text is not written.
        EXPECT_TRUE(titulo("VALOR").IsNull()) << ponto;
    }
    form.edtValor->setFocus();
    // The edit still holds the refused "1.2" and the keys add to it: x is dropped, then 1 and the
    // comma with 2 and 3 are taken, and 4 is dropped as a third decimal, which leaves "1.21,23".
    QTest::keyClicks(form.edtValor, QStringLiteral("x1,234"));
    EXPECT_EQ(form.edtValor->text(), QStringLiteral("1.21,23")) << "letters and a third decimal are not taken";
    // Gives up the row's edit, so the unfinished text is not left pending when the form is taken
    // down.
    form.Q_Titulo.Cancel();
}

TEST_F(FormBuilderTest, AnAmountEditOfItsOwnReadsWhatIsTyped)
{
    // Bound to no field, so the value has to come from the edit's own text.
    auto* valor = new AmountEdit(&form);
    form.layout()->addWidget(valor);
    valor->show();
    valor->setFocus();
    QTest::keyClicks(valor, QStringLiteral("1.234,56"));
    // Read while the focus is still in the edit: the value follows the typing and does not wait
    // for the edit to be left.
    EXPECT_EQ(valor->Value(), Currency::fromCents(123456));
    form.proximo->setFocus();
    EXPECT_EQ(valor->text(), QStringLiteral("1.234,56"));
    // A value set by code is formatted just as a typed one, with the thousands grouped.
    valor->SetValue(Currency::fromCents(2401895));
    EXPECT_EQ(valor->text(), QStringLiteral("24.018,95"));
}

// The titles follow the bank the list of banks is on.
TEST_F(FormBuilderTest, TheDetailFollowsItsMaster)
{
    const QAbstractItemModel* titulos = form.DBGrid1->model();
    EXPECT_EQ(titulos->rowCount(), 2);
    // Column 1 is VALOR, whose format ",0.00" asks for grouping and two decimals; the signs shown
    // are a point and a comma in that order.
    EXPECT_EQ(titulos->data(titulos->index(0, 1)).toString(), QStringLiteral("24.018,95"));
    // Only the master is moved. The titles are read again for bank 237 with no call on their
    // query, and the list, the amount and the date must all show title 20.
    form.Q_Banco.Next();
    EXPECT_EQ(titulos->rowCount(), 1);
    EXPECT_EQ(titulo("NR").AsInteger(), 20);
    EXPECT_EQ(form.edtValor->text(), QStringLiteral("7,50"));
    EXPECT_EQ(form.DBDateEdit1->text(), QStringLiteral("05/03/2026"));
    // Clicking the first header passes its column to the handler, which noted the field name.
    form.DBGrid1->ClickHeader(0);
    EXPECT_EQ(form.colunaClicada, QStringLiteral("NR"));
}

// What a handler raises reaches the error dialog, as from any handler.
TEST_F(FormBuilderTest, AHandlersFailureReachesTheErrorDialog)
{
    // The handler throws inside a button click. The failure has to be caught there and shown in
    // the dialog with the error caption, so that click() returns normally; Qt does not support
    // exceptions passing through its event handling.
    responder.expectMessage(QStringLiteral("O título não pode ser gravado."), mrOk, QString::fromUtf8(kCaptionErro));
    form.B_Falha->click();
}

TEST_F(FormBuilderTest, F3InTheCodeOpensItsLookUp)
{
    EXPECT_EQ(form.SpeedButton1->toolTip(), QStringLiteral("Pesquisa (F3)"));
    EXPECT_EQ(form.SpeedButton1->text(), QStringLiteral("..."));
    // The button can be reached with the Tab key as well as with the mouse.
    EXPECT_NE(form.SpeedButton1->focusPolicy() & Qt::TabFocus, 0);
    form.DBEdit1->setFocus();
    // The key is pressed in the edit, and .lookup in the declaration leads it to the button; the
    // counter shows one call to the handler.
    QTest::keyClick(form.DBEdit1, Qt::Key_F3);
    EXPECT_EQ(form.pesquisas, 1);
    form.SpeedButton1->setFocus();
    // The button answers F3 on its own as well. One press must add exactly one call, which would
    // show if the edit and the button both acted.
    QTest::keyClick(form.SpeedButton1, Qt::Key_F3);
    EXPECT_EQ(form.pesquisas, 2);
    // Disabling the button also stops the key pressed in the edit, so the short cut cannot get
    // round a look-up that is switched off.
    form.SpeedButton1->setEnabled(false);
    form.DBEdit1->setFocus();
    QTest::keyClick(form.DBEdit1, Qt::Key_F3);
    EXPECT_EQ(form.pesquisas, 2) << "a disabled look-up stays shut";
}

// A screen laid out by hand gets the same button under its member's name.
TEST(LookupButton, MadeByHandBehavesAsTheDeclaredOne)
{
    QWidget tela;
    // The parent owns the button, so nothing has to be deleted here. The name given becomes the
    // object name, as it does for a declared control.
    auto* botao = new LookupButton(&tela, "b_agente");
    int cliques = 0;
    QObject::connect(botao, &QToolButton::clicked, [&cliques] { ++cliques; });
    EXPECT_EQ(botao->objectName(), QStringLiteral("b_agente"));
    EXPECT_EQ(botao->text(), QStringLiteral("..."));
    EXPECT_EQ(botao->toolTip(), QStringLiteral("Pesquisa (F3)"));
    EXPECT_NE(botao->focusPolicy() & Qt::TabFocus, 0);
    tela.show();
    QApplication::setActiveWindow(&tela);
    botao->setFocus();
    // There is no edit beside it, so the key must be handled by the button itself.
    QTest::keyClick(botao, Qt::Key_F3);
    EXPECT_EQ(cliques, 1);
}

// The key is typed while the bank is new, and only shown after.
TEST_F(FormBuilderTest, AKeyIsTypedOnlyWhileItsRowIsNew)
{
    // ReadOnlyRule::UnlessInserting makes the edit follow the state of its dataset. Appending a
    // row opens it and cancelling closes it again, with no call on the edit from the test.
    EXPECT_TRUE(form.DBEdit1->ReadOnly());
    form.Q_Banco.Append();
    EXPECT_FALSE(form.DBEdit1->ReadOnly());
    form.Q_Banco.Cancel();
    EXPECT_TRUE(form.DBEdit1->ReadOnly());
}


// A run of pages built into the tab widget the screen made itself: a
// caption the screen names stands as its field's caption, and the list's
// buttons stand in a column at its right; a page given a parent neither
// declared nor handed in is refused naming it.
class TF_Abas : public QDialog {
public:
    // Created by the screen, so it must be handed to the builder as a parent; the other pointers
    // here start null and are filled by the build.
    QTabWidget* PageControl1 = new QTabWidget(this);
    TDataSource DS_Banco;
    QWidget* tsBanco = nullptr;
    QLabel* lblNome = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QToolButton* B_Adiciona = nullptr;
    QToolButton* B_Exclui = nullptr;
};

// Neither DS_Banco nor PageControl1 is declared, so both names have to come from outside. DBEdit1
// has no caption of its own because lblNome stands in the column before it. The two buttons name
// columns 1 and 2, but .stacked puts them one above the other beside the list, in the order
// declared.
const FormDeclaration kAbas{
    .controls = {{.name = "tsBanco", .kind = Kind::Page, .parent = "PageControl1", .caption = "Banco"},
                 {.name = "lblNome", .kind = Kind::Label, .parent = "tsBanco", .row = 0, .column = 0, .caption = "Nome"},
                 {.name = "DBEdit1", .kind = Kind::Edit, .parent = "tsBanco", .row = 0, .column = 1,
                  .dataSource = "DS_Banco", .field = "NOME"},
                 {.name = "DBGrid1", .kind = Kind::Grid, .parent = "tsBanco", .row = 1, .column = 0,
                  .dataSource = "DS_Banco"},
                 {.name = "B_Adiciona", .kind = Kind::ToolButton, .parent = "tsBanco", .row = 1, .column = 1,
                  .caption = "Adiciona", .stacked = true},
                 {.name = "B_Exclui", .kind = Kind::ToolButton, .parent = "tsBanco", .row = 1, .column = 2,
                  .caption = "Exclui", .stacked = true, .hint = "Exclui o banco"}},
};

// Outside supplies an object that entries may refer to, and Into a widget that may hold controls.
// Both must be called before Build, which looks the names up. Leaving out Into gives the refused
// variant.
void buildAbas(TF_Abas& f, const FormDeclaration& declaration, bool handsTheTabs)
{
    FormBuilder builder(declaration);
    builder.Outside("DS_Banco", f.DS_Banco);
    if (handsTheTabs)
        builder.Into("PageControl1", *f.PageControl1);
    builder.Build(f, {ZELVA_MEMBER(tsBanco), ZELVA_MEMBER(lblNome), ZELVA_MEMBER(DBEdit1), ZELVA_MEMBER(DBGrid1),
                      ZELVA_MEMBER(B_Adiciona), ZELVA_MEMBER(B_Exclui)});
}

// The days of the week a customer pays on: a box each, and in the field
// the indexes of the boxes checked.
class TF_Dias : public QDialog {
public:
    TQuery Q_Cliente;
    TUpdateSQL UPD_Cliente;
    TDataSource DS_Cliente;
    // Shows several choices from one text field, a box for each item.
    TDBCheckGroup* rdgDiasSemana = nullptr;
};

// The boxes are numbered from 0 in the order of .items, so Dom is 0, Seg 1 and Sab 6. Reordering
// the items would change the meaning of what is stored.
const FormDeclaration kDias{
    .datasets = {{.name = "Q_Cliente",
                  .sql = "SELECT COD, DIAS FROM ZELVA.CLIENTE_T",
                  .update = "UPD_Cliente",
                  .modifySql = "/* em memória */",
                  .cachedUpdates = true}},
    .dataSources = {{.name = "DS_Cliente", .dataset = "Q_Cliente"}},
    .controls = {{.name = "rdgDiasSemana",
                  .kind = Kind::CheckGroup,
                  .dataSource = "DS_Cliente",
                  .field = "DIAS",
                  .caption = "Dias Semana",
                  .items = "Dom;Seg;Ter;Qua;Qui;Sex;Sab"}},
};

TEST(FormBuilder, ACheckGroupShowsAndWritesTheIndexesOfItsBoxes)
{
    test::TestDatabase db{
        QStringLiteral("CREATE TABLE ZELVA.CLIENTE_T (COD NUMBER(5) PRIMARY KEY, DIAS VARCHAR2(20));\n"
                       "INSERT INTO ZELVA.CLIENTE_T VALUES (1, '1;3');\n")};
    TDatabase database;
    database.SetHandle(&db.connection());
    TF_Dias f;
    FormBuilder(kDias).Build(
        f, {ZELVA_MEMBER(Q_Cliente), ZELVA_MEMBER(UPD_Cliente), ZELVA_MEMBER(DS_Cliente), ZELVA_MEMBER(rdgDiasSemana)});
    f.Q_Cliente.Open();
    EXPECT_EQ(f.rdgDiasSemana->title(), QStringLiteral("Dias Semana"));
    EXPECT_EQ(f.rdgDiasSemana->Items().size(), 7);
    // The stored text "1;3" checks the second and fourth boxes, Seg and Qua.
    EXPECT_EQ(f.rdgDiasSemana->Checked(), QList<int>({1, 3}));
    f.rdgDiasSemana->Button(0)->click();
    // Writes the state of the boxes to the field at once, without waiting for the group to be
    // left.
    f.rdgDiasSemana->UpdateRecord();
    // Dom was checked last and yet comes first: the indexes are written in the order of the boxes
    // and not of the clicks.
    EXPECT_EQ(f.Q_Cliente.FieldByName(QStringLiteral("DIAS")).AsString(), QStringLiteral("0;1;3"));
}

// A list whose code column carries the "..." and answers it.
class TF_Botao : public QDialog {
public:
    TQuery Q_Titulo;
    TDataSource DS_Titulo;
    TDBGrid* DBGrid1 = nullptr;
    QPushButton* B_Grava = nullptr;
    // Notes the column it was called with, which is what the test is after.
    void DBGrid1EditButtonClick(TGridViewColumn& Column) { clicada = Column.BoundFieldName(); }
    QString clicada;
};

// clang-format off
const FormDeclaration kBotao{
    .datasets = {{.name = "Q_Titulo", .sql = "SELECT NR, COD_BANCO FROM ZELVA.TITULO_T ORDER BY NR"}},
    .dataSources = {{.name = "DS_Titulo", .dataset = "Q_Titulo"}},
    .controls = {{.name = "DBGrid1", .kind = Kind::Grid, .row = 0, .dataSource = "DS_Titulo"},
                 {.name = "B_Grava", .kind = Kind::Button, .row = 1, .caption = "&Grava"}},
    .columns = {{.grid = "DBGrid1", .field = "NR", .caption = "Título"},
                {.grid = "DBGrid1", .field = "COD_BANCO", .caption = "Banco", .ellipsis = true}},
    .handlers = {{.control = "DBGrid1", .event = Event::EditButtonClick, .handler = "DBGrid1EditButtonClick"}},
};
// clang-format on

void buildBotao(TF_Botao& f, const FormDeclaration& declaration)
{
    // Used for both the good declaration and the altered one, so the only difference between them
    // is the control the event hangs on.
    FormBuilder(declaration)
        .Build(f, {ZELVA_MEMBER(Q_Titulo), ZELVA_MEMBER(DS_Titulo), ZELVA_MEMBER(DBGrid1), ZELVA_MEMBER(B_Grava),
                   ZELVA_MEMBER(DBGrid1EditButtonClick)});
}

// The column declared with the ellipsis carries it and its "..." reaches
// the grid's handler with the column; the event on what is not a list is
// refused, naming both.
TEST(FormBuilder, AnEllipsisColumnsButtonReachesTheListsHandler)
{
    TF_Botao f;
    buildBotao(f, kBotao);
    // The first column has no .ellipsis and keeps the plain style, so the button belongs to the
    // column and not to the list.
    EXPECT_EQ(f.DBGrid1->Columns[0].ButtonStyle.Value(), cbsNone);
    ASSERT_EQ(f.DBGrid1->Columns[1].ButtonStyle.Value(), cbsEllipsis);
    // An assertion that stops the test, because the next line calls the handler.
    ASSERT_TRUE(f.DBGrid1->OnEditButtonClick);
    // The event is called directly with the column, so no cell has to be opened for editing.
    f.DBGrid1->OnEditButtonClick(f.DBGrid1->Columns[1]);
    EXPECT_EQ(f.clicada, QStringLiteral("COD_BANCO"));

    FormDeclaration noBotao = kBotao;
    // A push button has no such event. The handler itself is still valid, so the refusal is about
    // the pair of control and event, and both are named.
    noBotao.handlers[0].control = "B_Grava";
    TF_Botao g;
    const QString error = test::errorOf([&] { buildBotao(g, noBotao); });
    EXPECT_TRUE(error.contains(QStringLiteral("B_Grava")) && error.contains(QStringLiteral("EditButtonClick")))
        << error.toStdString();
    EXPECT_EQ(g.DBGrid1, nullptr);
}

TEST(FormBuilder, PagesGoIntoTheTabsTheScreenMade)
{
    TF_Abas f;
    buildAbas(f, kAbas, true);
    ASSERT_EQ(f.PageControl1->count(), 1);
    EXPECT_EQ(f.PageControl1->widget(0), f.tsBanco);
    EXPECT_EQ(f.PageControl1->tabText(0), QStringLiteral("Banco"));
    // The label was declared apart from the edit, and the build joined the two because they stand
    // side by side.
    EXPECT_EQ(f.lblNome->buddy(), f.DBEdit1);
    EXPECT_EQ(f.B_Exclui->toolTip(), QStringLiteral("Exclui o banco"));
    f.resize(600, 400);
    f.PageControl1->resize(600, 400);
    f.show();
    // Positions are settled only once the window is shown and the pending layout events have run;
    // the comparisons below would otherwise read starting values.
    QApplication::processEvents();
    // The same left edge with a smaller y means one above the other, and the last check puts that
    // column to the right of the list.
    EXPECT_EQ(f.B_Adiciona->x(), f.B_Exclui->x());
    EXPECT_LT(f.B_Adiciona->y(), f.B_Exclui->y());
    EXPECT_GT(f.B_Adiciona->x(), f.DBGrid1->geometry().right());

    TF_Abas semAbas;
    // The same declaration without the tab widget handed in: the page's parent is then an unknown
    // name and the build stops before making the page.
    const QString error = test::errorOf([&] { buildAbas(semAbas, kAbas, false); });
    EXPECT_TRUE(error.contains(QStringLiteral("PageControl1"))) << error.toStdString();
    EXPECT_EQ(semAbas.tsBanco, nullptr);
}

// Two views of one list chosen by radios: the radios of one parent exclude
// each other, and a click reaches its handler.
class TF_Vistas : public QDialog {
public:
    // Radios with the same parent exclude each other in Qt by default, so it is enough that both
    // are created on this form.
    QRadioButton* rbAtivo = nullptr;
    QRadioButton* rbExcluido = nullptr;
    QString vista;
    void rbAtivoClick() { vista = QStringLiteral("ativo"); }
    void rbExcluidoClick() { vista = QStringLiteral("excluido"); }
};

// clang-format off
const FormDeclaration kVistas{
    .controls = {{.name = "rbAtivo", .kind = Kind::RadioButton, .row = 0, .column = 0, .caption = "Ativo"},
                 {.name = "rbExcluido", .kind = Kind::RadioButton, .row = 0, .column = 1, .caption = "Excluído"}},
    .handlers = {{.control = "rbAtivo", .event = Event::Click, .handler = "rbAtivoClick"},
                 {.control = "rbExcluido", .event = Event::Click, .handler = "rbExcluidoClick"}},
};
// clang-format on

TEST(FormBuilder, TheRadiosOfOneParentExcludeEachOtherAndReachTheirHandlers)
{
    TF_Vistas f;
    FormBuilder(kVistas).Build(f, {ZELVA_MEMBER(rbAtivo), ZELVA_MEMBER(rbExcluido), ZELVA_MEMBER(rbAtivoClick),
                                   ZELVA_MEMBER(rbExcluidoClick)});
    EXPECT_EQ(f.rbExcluido->text(), QStringLiteral("Excluído"));
    // The two clicks are made in turn, so the text shows that each radio has its own handler and
    // the last check that the second one released the first.
    f.rbAtivo->click();
    EXPECT_EQ(f.vista, QStringLiteral("ativo"));
    f.rbExcluido->click();
    EXPECT_EQ(f.vista, QStringLiteral("excluido"));
    EXPECT_FALSE(f.rbAtivo->isChecked());
}

// A part two screens share: its page and button, and the handler each
// screen writes its own way, bound once on the part and composed into each
// screen's own members.
struct ParteBotao {
    // A part is an ordinary base class and not a widget; its pointers are filled by the build of
    // whichever screen inherits it.
    QWidget* tsParte = nullptr;
    QPushButton* B_Parte = nullptr;
    // Bound once, through the part. The call is virtual, so a click runs the version the screen
    // wrote.
    virtual void B_ParteClick() = 0;

protected:
    // Protected, so a screen cannot be deleted through a pointer to its part, which would be wrong
    // with a destructor that is not virtual.
    ~ParteBotao() = default;
};

// Keeps the part's list of members in one place. It takes the part by reference, so any screen
// derived from ParteBotao can pass itself.
PartMembers partesBotao(ParteBotao& parte)
{
    return PartMembers(parte, {ZELVA_MEMBER(tsParte), ZELVA_MEMBER(B_Parte), ZELVA_MEMBER(B_ParteClick)});
}

class TF_ComParte : public QDialog, public ParteBotao {
public:
    // Null at first, unlike in TF_Abas: here the tab widget is itself declared and made by the
    // build.
    QTabWidget* PageControl1 = nullptr;
    QPushButton* B_Proprio = nullptr;
    QString clicado;
    void B_ParteClick() override { clicado = QStringLiteral("parte"); }
};

// clang-format off
const FormDeclaration kComParte{
    .controls = {{.name = "PageControl1", .kind = Kind::PageControl, .row = 0},
                 {.name = "tsParte", .kind = Kind::Page, .parent = "PageControl1", .caption = "Parte"},
                 {.name = "B_Parte", .kind = Kind::Button, .parent = "tsParte", .row = 0, .caption = "&Parte"},
                 {.name = "B_Proprio", .kind = Kind::Button, .row = 1, .caption = "&Próprio"}},
    .handlers = {{.control = "B_Parte", .event = Event::Click, .handler = "B_ParteClick"}},
};
// clang-format on

TEST(FormBuilder, APartBringsItsMembersAndHandlersBoundOnce)
{
    TF_ComParte f;
    // The screen lists only its own two members and the part adds three more; together they must
    // cover the declaration, with no name twice.
    FormBuilder(kComParte).Build(f, {ZELVA_MEMBER(PageControl1), ZELVA_MEMBER(B_Proprio)}, partesBotao(f));
    ASSERT_NE(f.B_Parte, nullptr);
    // A page's direct parent is the stack inside QTabWidget, and the tab widget is one step
    // further up.
    EXPECT_EQ(f.tsParte->parent()->parent(), f.PageControl1);
    EXPECT_EQ(f.B_Parte->objectName(), QStringLiteral("B_Parte"));
    f.B_Parte->click();
    EXPECT_EQ(f.clicado, QStringLiteral("parte")) << "the part's handler reaches the screen's own";
}

// A part's name the screen binds again, or one its declaration lacks, is
// refused as the screen's own would be.
TEST(FormBuilder, APartsNameBoundTwiceOrUndeclaredIsRefused)
{
    struct Case {
        const char* what;
        // A whole build and not just a change to the declaration, because the first case differs
        // in the members passed.
        std::function<void(TF_ComParte&)> build;
        std::vector<const char*> named;
    };
    const Case cases[] = {
        {"bound by the screen and its part",
         [](TF_ComParte& f) {
             // B_Parte comes both from the screen's list and from the part's, and the message must
             // say it was bound twice.
             FormBuilder(kComParte).Build(
                 f, {ZELVA_MEMBER(PageControl1), ZELVA_MEMBER(B_Proprio), ZELVA_MEMBER(B_Parte)}, partesBotao(f));
         },
         {"B_Parte", "duas vezes"}},
        {"a part without its declaration",
         [](TF_ComParte& f) {
             FormDeclaration semParte = kComParte;
             // Index 2 is B_Parte in kComParte, so that list's order matters here. With the
             // handlers cleared too, the part brings two names nobody declared, and one message
             // must report both.
             semParte.controls.erase(semParte.controls.begin() + 2);
             semParte.handlers.clear();
             FormBuilder(semParte).Build(f, {ZELVA_MEMBER(PageControl1), ZELVA_MEMBER(B_Proprio)}, partesBotao(f));
         },
         {"B_Parte", "B_ParteClick", "sem declaração"}},
    };
    for (const Case& c : cases) {
        TF_ComParte f;
        const QString error = test::errorOf([&] { c.build(f); });
        for (const char* name : c.named)
            EXPECT_TRUE(error.contains(QString::fromUtf8(name))) << c.what << ": " << error.toStdString();
        // B_Proprio is correct in both cases, so its null pointer shows that a fault in the part
        // stops the whole screen.
        EXPECT_EQ(f.B_Proprio, nullptr) << c.what << ": nothing is built";
    }
}

// A list of titles hanging on its bank: a new title draws its number and
// takes its bank's code, the screen's own new-row hook seeing both; a title
// goes only after the question naming it.
const char* const kSequenciaTitulos = "CREATE SEQUENCE ZELVA.SQ_TITULO_T START WITH 100;\n";

class TF_Satelite : public QDialog {
public:
    TQuery Q_Banco;
    TQuery Q_Titulo;
    TUpdateSQL UPD_Titulo;
    TDataSource DS_Banco;
    QString vistoNoNovo;
    int excluidos = 0;
    // Records what the new row holds when the screen's own hook runs, as "number/bank". Either
    // value left blank would show that the hook ran too early.
    void Q_TituloNewRecord(TQuery& DataSet)
    {
        vistoNoNovo = DataSet.FieldByName(QStringLiteral("NR")).AsString() + QLatin1Char('/')
                      + DataSet.FieldByName(QStringLiteral("COD_BANCO")).AsString();
    }
    // Counts the deletions that got as far as the screen's hook.
    void Q_TituloBeforeDelete(TQuery&) { ++excluidos; }
};

// clang-format off
FormDeclaration satelite(const char* master, const char* masterKey)
{
    // The two arguments choose where a new title gets its bank. In "COD_BANCO=COD" the left side
    // is the field to fill and the right side is a field of the master's row, or a parameter of
    // the list when no master is named. The %1 of the question is filled from .confirmField. The
    // titles are not linked to the bank by .master on the dataset, so a test sets :COD itself.
    return {
        .datasets = {{.name = "Q_Banco", .sql = "SELECT COD, NOME FROM ZELVA.BANCO_T ORDER BY COD"},
                     {.name = "Q_Titulo", .sql = "SELECT NR, COD_BANCO, VALOR FROM ZELVA.TITULO_T WHERE COD_BANCO = :COD ORDER BY NR",
                      .params = "COD", .update = "UPD_Titulo", .insertSql = "/* em memória */", .deleteSql = "/* em memória */",
                      .cachedUpdates = true}},
        .dataSources = {{.name = "DS_Banco", .dataset = "Q_Banco"}},
        .handlers = {{.control = "Q_Titulo", .event = Event::OnNewRecord, .handler = "Q_TituloNewRecord"},
                     {.control = "Q_Titulo", .event = Event::BeforeDelete, .handler = "Q_TituloBeforeDelete"}},
        .satellites = {{.dataset = "Q_Titulo", .key = "NR", .sequence = "ZELVA.SQ_TITULO_T", .master = master,
                        .masterKey = masterKey, .confirmDelete = "Deseja excluir o título %1?", .confirmField = "NR"}},
    };
}
// clang-format on

void buildSatelite(TF_Satelite& f, const FormDeclaration& declaration)
{
    FormBuilder(declaration)
        .Build(f, {ZELVA_MEMBER(Q_Banco), ZELVA_MEMBER(Q_Titulo), ZELVA_MEMBER(UPD_Titulo), ZELVA_MEMBER(DS_Banco),
                   ZELVA_MEMBER(Q_TituloNewRecord), ZELVA_MEMBER(Q_TituloBeforeDelete)});
}

TEST(FormBuilder, ASatellitesNewRowDrawsItsKeyAndTakesItsRecords)
{
    // The sequence is created in this database only for the satellite tests; it starts with 100,
    // which the expected numbers depend on.
    test::TestDatabase db{QString::fromUtf8(kTabelas) + QString::fromUtf8(kSequenciaTitulos)};
    TDatabase database;
    database.SetHandle(&db.connection());
    // The same link is taken from two sources and must give the same row, so one set of
    // expectations serves both.
    const struct {
        const char* what;
        const char* master;
        const char* masterKey;
    } cases[] = {
        {"the record's data source", "DS_Banco", "COD_BANCO=COD"},
        {"the list's parameter", "", "COD_BANCO=COD"},
    };
    // Kept outside the loops, because the sequence goes on counting from one screen to the next:
    // the first draws 100 and 101, the second 102 and 103.
    int numero = 100;
    for (const auto& c : cases) {
        TF_Satelite f;
        buildSatelite(f, satelite(c.master, c.masterKey));
        f.Q_Banco.Open();
        f.Q_Banco.Next();  // Bradesco, 237
        // Set by hand to the bank the master stands on, so that the record and the parameter both
        // say 237.
        f.Q_Titulo.ParamByName(QStringLiteral("COD")).SetAsInteger(237);
        f.Q_Titulo.Open();
        for (int i = 0; i < 2; ++i, ++numero) {
            f.Q_Titulo.Append();
            EXPECT_EQ(f.vistoNoNovo, QString::number(numero) + QStringLiteral("/237")) << c.what;
            // The posted row stays among the cached updates and the next Append starts from a
            // finished row.
            f.Q_Titulo.Post();
        }
    }
}

TEST(FormBuilder, ASatellitesRowGoesOnlyAfterItsQuestion)
{
    test::TestDatabase db{QString::fromUtf8(kTabelas) + QString::fromUtf8(kSequenciaTitulos)};
    TDatabase database;
    database.SetHandle(&db.connection());
    ScriptedResponder responder;
    // These tests do without the fixture, so they put their own responder in place for as long as
    // the scope lives.
    const DialogResponderScope scope{responder};
    TF_Satelite f;
    buildSatelite(f, satelite("DS_Banco", "COD_BANCO=COD"));
    // Bank 1 has titles 10 and 11. The list opens on 10, the number the question must show.
    f.Q_Titulo.ParamByName(QStringLiteral("COD")).SetAsInteger(1);
    f.Q_Titulo.Open();
    ASSERT_EQ(f.Q_Titulo.RecordCount(), 2);
    responder.expectMessage(QStringLiteral("Deseja excluir o título 10?"), mrNo, QStringLiteral("Mensagem"));
    // A "no" is turned into EAbort, so the code after Delete in a caller does not run as if the
    // row had gone.
    EXPECT_THROW(f.Q_Titulo.Delete(), EAbort);
    EXPECT_EQ(f.Q_Titulo.RecordCount(), 2);
    // The question comes before the hook. In the reverse order the screen would have acted on a
    // deletion that was then declined.
    EXPECT_EQ(f.excluidos, 0) << "the screen's own hook runs only once the row may go";
    responder.expectMessage(QStringLiteral("Deseja excluir o título 10?"), mrYes, QStringLiteral("Mensagem"));
    f.Q_Titulo.Delete();
    EXPECT_EQ(f.Q_Titulo.RecordCount(), 1);
    EXPECT_EQ(f.excluidos, 1);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// A satellite naming what its screen does not declare, or half of what
// goes together, is refused before anything is built.
TEST(FormBuilder, ASatelliteThatDoesNotHoldTogetherIsRefused)
{
    struct Case {
        const char* what;
        std::function<void(SatelliteDeclaration&)> change;
        std::vector<const char*> named;
    };
    // Some settings go in pairs, and half a pair is refused: a key needs its sequence, a master
    // needs its key, and a question holding %1 needs the field to fill it. The sequence must be a
    // bare name, with its schema if wanted, so a text with further words is refused. Q_Banco is
    // declared, but as a dataset, and a master must be a data source.
    const Case cases[] = {
        {"a list not declared", [](SatelliteDeclaration& s) { s.dataset = "Q_Titulos"; }, {"Q_Titulos"}},
        {"a key without its sequence", [](SatelliteDeclaration& s) { s.sequence = ""; }, {"Q_Titulo", "sequência"}},
        {"a sequence that is no name",
         [](SatelliteDeclaration& s) { s.sequence = "ZELVA.SQ_TITULO_T FROM DUAL; --"; },
         {"Q_Titulo", "sequência"}},
        {"a record that is no data source", [](SatelliteDeclaration& s) { s.master = "Q_Banco"; }, {"Q_Banco"}},
        {"a record without its key", [](SatelliteDeclaration& s) { s.masterKey = ""; }, {"Q_Titulo", "chave"}},
        {"a parameter the list lacks",
         [](SatelliteDeclaration& s) {
             // With no master the right side of the key is looked for among the list's parameters.
             // The list has only COD, so BANCO is not found.
             s.master = "";
             s.masterKey = "COD_BANCO=BANCO";
         },
         {"BANCO", "Q_Titulo"}},
        {"a question without its field", [](SatelliteDeclaration& s) { s.confirmField = ""; }, {"Q_Titulo", "%1"}},
    };
    for (const Case& c : cases) {
        FormDeclaration declaration = satelite("DS_Banco", "COD_BANCO=COD");
        // The declaration has a single satellite, and each case changes it in a fresh copy.
        c.change(declaration.satellites[0]);
        TF_Satelite f;
        const QString error = test::errorOf([&] { buildSatelite(f, declaration); });
        for (const char* name : c.named)
            EXPECT_TRUE(error.contains(QString::fromUtf8(name))) << c.what << ": " << error.toStdString();
        // This screen has no widgets to look at, so the untouched SQL of the query serves as the
        // sign that the refusal came first.
        EXPECT_TRUE(f.Q_Titulo.SQL.Text().isEmpty()) << c.what << ": nothing is built";
    }
}

}  // namespace
}  // namespace zelva
