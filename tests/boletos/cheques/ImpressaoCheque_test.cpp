/*
 * Drives the cheque printing form and its helper dialogs against a test database, with no printer
 * and no person at the screen. The fixture opens the form on the demo account, sends its print
 * output to a file and scripts the answer to the dialogs a test expects. A test then presses a
 * button handler or calls a printing step directly, and reads the result back from the form, the
 * recorded pages and the movement table. Scripted answers must be queued before the call that
 * opens the dialog, and rows must be inserted or changed before the form loads its list.
 */
#include "boletos/cheques/U_Impressao_Cheque_Pevrona.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "boletos/cheques/C_Detail_Grid.h"
#include "boletos/cheques/U_Impressao_Cheque_Adiciona_Pevrona.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

using namespace zelva;

namespace {

// The question texts are compared word for word with what the form asks, accents and spaces
// included, so a change in the form's wording has to be made here too.
const QString kImprimeCheques = QStringLiteral("Deseja imprimir o(s) cheque(s) ?");
const QString kImprimeVersos = QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?");
const QString kImprimeCopias = QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?");
const QString kImprimeRelacao = QStringLiteral("Deseja imprimir a relação de cheques emitidos ?");

// Reads the expected bytes of a matrix printer file. A file that does not open marks the test as
// failed but does not stop it: the result is then an empty array, and the comparison that follows
// fails as well.
QByteArray golden(const char* nome)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/boletos/matricial/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// The demo account of cheques: Safra 422, agency 0042, account 0091010
// (9101), three cheques of 9.595,90 waiting for a number.
class ImpressaoCheque : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the connection already exists when the
    // shared database object receives it.
    ImpressaoCheque() { database.SetHandle(&tdb.connection()); }
    // Runs after the test body, when the forms held in its local variables are already destroyed,
    // so what happened during their destruction is part of the verdict too.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    void executa(const QString& sql) { tdb.connection().runScript(sql); }
    // First column of the first row, as text. The marker for no row keeps a missing record apart
    // from an empty value, so a wrong key shows up in the failure message.
    QString valor(const QString& sql)
    {
        auto s = tdb.connection().prepare(sql);
        s->execute();
        return s->next() ? s->value(0).toString() : QStringLiteral("<nenhuma linha>");
    }
    // The cheque number as stored. A cheque still waiting for one has "-" here, not an empty text.
    QString documento(int movimento)
    {
        return valor(QStringLiteral("SELECT DOCUMENTO FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = ")
                     + QString::number(movimento));
    }
    // Counts the work rows that belong to one form. COUNT gives a row even when nothing matches,
    // so a form without rows yields 0.
    int linhasDoFormulario(int id)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.WORK_CHEQUE WHERE ID_FORMULARIO = ") + QString::number(id))
            .toInt();
    }
    // A cheque of the account waiting for a number.
    void cheque(int movimento, const QString& nominal, double quanto, const QString& data = QStringLiteral("18/12/2026"))
    {
        // Each arg() fills the lowest marker still open, so the calls go by marker number and not
        // by place in the text: the date is %4 although it stands before the payee. The payee goes
        // in unescaped, so it must hold no apostrophe. Format 'f' with 2 places writes 150 as
        // 150.00, with the point that SQL needs whatever the locale.
        executa(QStringLiteral("INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                               "SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, "
                               "NOMINAL, VALOR, ORIGEM, SITUACAO, IMPRIME_RECIBO) VALUES (%1, 9101, "
                               "TO_DATE('%4', 'DD/MM/YYYY'), 3, 'CHE', '-', '%2', %3, 'B', 'L', 0);")
                    .arg(movimento)
                    .arg(nominal)
                    .arg(quanto, 0, 'f', 2)
                    .arg(data));
    }

    // The form on the demo account, its list shown, its set-up answered.
    std::unique_ptr<TF_Impressao_Cheque_Pevrona> formulario()
    {
        // Setting the text does not move the focus, so the exit handler is called by hand. It
        // fills in the account, which the list needs, and has to come before B_ExecutaClick.
        auto f = std::make_unique<TF_Impressao_Cheque_Pevrona>();
        f->E_Banco->setText(QStringLiteral("422"));
        f->BancoExit();
        f->B_ExecutaClick();
        // Stands in for the print set-up dialog: it counts the call, turns the output to a file in
        // the temporary folder and answers with confirma. The member is read when the set-up runs,
        // so a test may still change it after the form is made.
        f->RDprint.OnSetup = [this](TRDprint& rd) {
            ++setups;
            rd.Destino = diArquivo;
            rd.Arquivo = dir.filePath(QStringLiteral("cheques.txt"));
            return confirma;
        };
        return f;
    }
    // The batch questions after the faces: all answered No.
    void semExtras()
    {
        // Queued in the order the form asks them, after the answer to the first question. A test
        // whose batch prints nothing must not call this, since these questions are then not asked.
        responder.expectMessage(kImprimeVersos, mrNo);
        responder.expectMessage(kImprimeCopias, mrNo);
        responder.expectMessage(kImprimeRelacao, mrNo);
    }
    // The texts printed at a line of a page, as (column, text).
    static std::vector<std::pair<int, QString>> naLinha(const PaginaTexto& pagina, int linha)
    {
        std::vector<std::pair<int, QString>> textos;
        for (const TextoPagina& t : pagina.textos)
            if (t.linha == linha)
                textos.emplace_back(t.coluna, t.texto);
        return textos;
    }

    // Members are destroyed from the last to the first: the scope goes before the responder it
    // refers to, and the database object before the connection it was handed.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    QTemporaryDir dir;
    // Number of times the print set-up was opened; 0 proves that a batch stopped before reaching
    // the printer.
    int setups = 0;
    // Answer of the set-up: false acts as a user who cancels it.
    bool confirma = true;
};

TEST_F(ImpressaoCheque, ChoosingTheBankFillsTheAccountTheNextNumberAndThePendingCheques)
{
    const auto f = formulario();
    EXPECT_EQ(f->E_NomeBanco->text(), QStringLiteral("Banco Safra S.A."));
    EXPECT_EQ(f->E_Agencia->text(), QStringLiteral("0042"));
    EXPECT_EQ(f->L_NomeAgencia->text(), QStringLiteral("Agência Safra 0042"));
    EXPECT_EQ(f->E_Conta->text(), QStringLiteral("0091010"));
    EXPECT_EQ(f->L_NomeConta->text(), QStringLiteral("Safra 0091010 (cheques)"));
    EXPECT_EQ(f->seq_conta, 9101);
    // One more than the greatest number already used on the account, here 1000.
    EXPECT_EQ(f->E_Inicial->text(), QStringLiteral("1001"));
    EXPECT_EQ(f->E_Final->text(), QStringLiteral("999999"));
    EXPECT_EQ(f->Q_Work.RecordCount(), 3);
    // The sum of the three pending cheques: 1.850,00 + 320,00 + 7.425,90.
    EXPECT_EQ(f->E_Total->text(), QStringLiteral("9.595,90"));
    EXPECT_TRUE(f->B_Cheque->isEnabled());
}

// Compared as texts, "999" came after "1000" and gave 1000 again.
TEST_F(ImpressaoCheque, TheNextNumberFollowsTheGreatestNumberNotTheGreatestText)
{
    // As text "999" is the greater one, because '9' sorts after '1'. As numbers 1000 wins, and the
    // next is 1001.
    executa(QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '999' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9104;"
                           "UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '1000' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9105;"));
    const auto f = formulario();
    EXPECT_EQ(f->E_Inicial->text(), QStringLiteral("1001"));
}

TEST_F(ImpressaoCheque, AnAccountWithoutChequesStartsAtOne)
{
    // The two numbered movements stay on the account but stop being cheques, so their numbers no
    // longer count and the first cheque gets 1.
    executa(QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET CODIGO_ESPECIE_MOVIMENTO = 'DEB' "
                           "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (9104, 9105);"));
    const auto f = formulario();
    EXPECT_EQ(f->E_Inicial->text(), QStringLiteral("1"));
}

// Five pending, numbers 10 to 12: the first three in the order of their
// number, payee and key are numbered, two stay in the list.
TEST_F(ImpressaoCheque, ABatchOfTenToTwelveOverFivePendingNumbersThreeAndLeavesTwo)
{
    // The payees are chosen for their place in the order: Açougue sorts before the three demo
    // payees and Zebu after them. The cheque with the higher key, 9106, is therefore numbered
    // first.
    cheque(9106, QStringLiteral("Açougue Central Ltda"), 150.00);
    cheque(9107, QStringLiteral("Zebu Rações Ltda"), 99.00);
    const auto f = formulario();
    ASSERT_EQ(f->Q_Work.RecordCount(), 5);
    f->E_Inicial->setText(QStringLiteral("10"));
    f->E_Final->setText(QStringLiteral("12"));
    responder.expectMessage(kImprimeCheques, mrYes);
    semExtras();
    f->B_ChequeClick();

    // One set-up serves the whole batch, not one for each cheque.
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(documento(9106), QStringLiteral("10"));
    EXPECT_EQ(documento(9101), QStringLiteral("11"));
    EXPECT_EQ(documento(9102), QStringLiteral("12"));
    EXPECT_EQ(documento(9103), QStringLiteral("-"));
    EXPECT_EQ(documento(9107), QStringLiteral("-"));
    // The keys are kept in the order of printing, which is the order of the numbers 10, 11 and 12.
    EXPECT_EQ(f->clausula_in_movimento, QStringLiteral("9106,9101,9102"));
    EXPECT_EQ(f->Q_Work.RecordCount(), 2);
    // What the two cheques left over add up to: 7.425,90 + 99,00.
    EXPECT_EQ(f->E_Total->text(), QStringLiteral("7.524,90"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("cheques.txt"))));
}

// Both refusals come before the first question: no answer to it is scripted, and the set-up is not
// reached.
TEST_F(ImpressaoCheque, NumbersMustBeGivenAndInOrder)
{
    const auto f = formulario();
    f->E_Inicial->setText(QStringLiteral("0"));
    // The final number still has its default of 999999 here, so the zero in the initial one is
    // enough for the refusal.
    responder.expectMessage(QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
    f->B_ChequeClick();
    f->E_Inicial->setText(QStringLiteral("20"));
    f->E_Final->setText(QStringLiteral("19"));
    responder.expectMessage(QStringLiteral("Número inicial não pode ser maior que o final !"));
    f->B_ChequeClick();
    EXPECT_EQ(setups, 0);
}

// No leaves the batch as it was: pending, without numbers.
TEST_F(ImpressaoCheque, AnsweringNoLeavesTheBatchPendingAndUnnumbered)
{
    const auto f = formulario();
    // A No ends the whole run: the questions about backs, copies and list do not follow, which is
    // why semExtras is not called.
    responder.expectMessage(kImprimeCheques, mrNo);
    f->B_ChequeClick();
    EXPECT_EQ(setups, 0);
    for (int m : {9101, 9102, 9103})
        EXPECT_EQ(documento(m), QStringLiteral("-")) << m;
    EXPECT_EQ(f->Q_Work.RecordCount(), 3);
}

TEST_F(ImpressaoCheque, ACancelledSetUpNumbersNothing)
{
    const auto f = formulario();
    // Works although the form already exists, because the set-up handler reads the member at the
    // time of the call.
    confirma = false;
    responder.expectMessage(kImprimeCheques, mrYes);
    f->B_ChequeClick();
    EXPECT_EQ(setups, 1);
    // The user said Yes and then gave up in the set-up, so numbers may be stored only once the
    // set-up is confirmed. Otherwise cheques that were never printed would leave the list.
    for (int m : {9101, 9102, 9103})
        EXPECT_EQ(documento(m), QStringLiteral("-")) << m;
    EXPECT_EQ(f->Q_Work.RecordCount(), 3);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cheques.txt"))));
}

// Words past the second line would be cut off the cheque: it is refused,
// named, and stays in the list; the others are numbered without a gap.
TEST_F(ImpressaoCheque, AChequeWhoseWordsDoNotFitIsRefusedAndStaysPending)
{
    // The second of the three in printing order gets an amount too long in words, so that a number
    // wasted on the refused cheque would show as a gap.
    executa(QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET VALOR = 777777777.77 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9102;"));
    const auto f = formulario();
    responder.expectMessage(kImprimeCheques, mrYes);
    // The refusal is told once for the batch, with payee and amount, after the Yes and before the
    // questions about the extras.
    responder.expectMessage(QStringLiteral("O valor por extenso não cabe nas duas linhas do cheque; estes cheques não foram "
                                           "impressos e continuam na lista:\nPosto Estrada Real Ltda (777.777.777,77)"));
    semExtras();
    f->B_ChequeClick();
    EXPECT_EQ(documento(9101), QStringLiteral("1001"));
    EXPECT_EQ(documento(9102), QStringLiteral("-"));
    // The refused cheque stood between the two, yet the numbers run on from 1001 to 1002.
    EXPECT_EQ(documento(9103), QStringLiteral("1002"));
    ASSERT_EQ(f->Q_Work.RecordCount(), 1);
    EXPECT_EQ(f->Q_Work.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger(), 9102);
    // Looks through every text of every page, because a cheque dropped halfway could leave its
    // payee or date on the sheet.
    for (const PaginaTexto& p : f->RDprint.Paginas())
        for (const TextoPagina& t : p.textos)
            EXPECT_FALSE(t.texto.contains(QStringLiteral("Posto"))) << t.texto.toStdString();
}

// Three cheques a sheet, 80 columns each: the second and third shifted by
// 80 and 160, the fourth on a new page at the first place.
TEST_F(ImpressaoCheque, ChequesTakeTheirPlacesOnTheSheetAndTheFourthStartsANewPage)
{
    // Zebu sorts last, so this is the fourth cheque and the one that opens the second page.
    cheque(9106, QStringLiteral("Zebu Rações Ltda"), 99.00);
    const auto f = formulario();
    // Printing is called directly, past the button, so no question has to be scripted. The result
    // holds the cheques that were really printed.
    const std::vector<ChequeLote> impressos = f->Imprime_Cheque(f->LoteCheques());
    ASSERT_EQ(impressos.size(), 4u);
    const std::vector<PaginaTexto>& paginas = f->RDprint.Paginas();
    ASSERT_EQ(paginas.size(), 2u);
    const FormatoPagina formato = f->RDprint.Formato();
    // Three places of 80 columns side by side, on a page of 18 lines.
    EXPECT_EQ(formato.colunas, 240);
    EXPECT_EQ(formato.linhas, 18);
    EXPECT_EQ(formato.linhasPorPolegada, Seis);

    using Textos = std::vector<std::pair<int, QString>>;
    // The amount belongs in column 58 of its place: 58, 58 + 80 = 138 and 58 + 160 = 218.
    EXPECT_EQ(naLinha(paginas[0], 2),
              (Textos{{58, QStringLiteral("(1.850,00)")}, {138, QStringLiteral("(320,00)")}, {218, QStringLiteral("(7.425,90)")}}));
    EXPECT_EQ(naLinha(paginas[1], 2), (Textos{{58, QStringLiteral("(99,00)")}}));
    const Textos nominais = naLinha(paginas[0], 9);
    ASSERT_EQ(nominais.size(), 3u);
    // The payee is filled up with asterisks to 55 characters, 26 of name and 29 of filling, which
    // leaves no room to write anything after it.
    EXPECT_EQ(nominais[0], std::make_pair(6, QStringLiteral("Frigorífico Boi Gordo Ltda") + QString(29, u'*')));
    EXPECT_EQ(nominais[1].first, 86);
    EXPECT_EQ(nominais[2].first, 166);
    const Textos datas = naLinha(paginas[0], 11);
    // Two texts for each of the three cheques: city, day and month in one, the year in another
    // further right. Entries 0 and 1 are thus the first cheque.
    ASSERT_EQ(datas.size(), 6u);
    EXPECT_EQ(datas[0], std::make_pair(30, QStringLiteral("São Paulo, 16    Dezembro")));
    EXPECT_EQ(datas[1], std::make_pair(66, QStringLiteral("2026")));
    // The words and their filling take 53 characters between the brackets: 32 of words and 21
    // asterisks.
    EXPECT_EQ(naLinha(paginas[0], 5)[0],
              std::make_pair(10, QStringLiteral("(MIL OITOCENTOS E CINQUENTA REAIS") + QString(21, u'*') + u')'));
    // The words ended on the first line, so the second is nothing but filling. It is still
    // printed, to keep the blank line from being written on.
    EXPECT_EQ(naLinha(paginas[0], 7)[0], std::make_pair(2, u'(' + QString(54, u'*') + u')'));
    EXPECT_EQ(naLinha(paginas[1], 9)[0].first, 6);
    // Imprime_Cheque stores the number itself, without the button handler: 1001 for the first,
    // 1004 for the fourth.
    EXPECT_EQ(documento(9106), QStringLiteral("1004"));
}

TEST_F(ImpressaoCheque, TheAmountInFiguresLeadsTheWordsWhenTheCompanyAsksForIt)
{
    // Set before the form is made, so the company's setting is in place whenever the form reads
    // it.
    executa(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET IMPRIMIR_VALOR_EXTENSO = 1;"));
    const auto f = formulario();
    (void)f->Imprime_Cheque(f->LoteCheques());
    const QString linha1 = naLinha(f->RDprint.Paginas()[0], 5)[0].second;
    // The figures stand in brackets of their own ahead of the words, and the asterisk right after
    // REAIS shows that the filling still follows the words directly.
    EXPECT_TRUE(linha1.startsWith(QStringLiteral("(1.850,00)(MIL OITOCENTOS E CINQUENTA REAIS*"))) << linha1.toStdString();
    EXPECT_EQ(naLinha(f->RDprint.Paginas()[0], 7)[0].second, u'(' + QString(57, u'*') + u')');
}

// Each form keeps the rows it made, and removes them when it goes.
TEST_F(ImpressaoCheque, TwoFormsKeepTheirOwnListsAndEachRemovesItsOwn)
{
    // Not const, unlike the second form, because the test destroys it halfway with reset().
    auto primeiro = formulario();
    const auto segundo = formulario();
    ASSERT_NE(primeiro->IdFormulario, segundo->IdFormulario);
    EXPECT_EQ(linhasDoFormulario(primeiro->IdFormulario), 3);
    EXPECT_EQ(linhasDoFormulario(segundo->IdFormulario), 3);

    responder.expectMessage(kImprimeCheques, mrYes);
    semExtras();
    // The range 1001 to 1001 holds a single number, so one of the three cheques is printed and two
    // remain.
    primeiro->E_Final->setText(QStringLiteral("1001"));
    primeiro->B_ChequeClick();
    EXPECT_EQ(primeiro->Q_Work.RecordCount(), 2);
    segundo->AtualizaLista();
    // The second list still has three rows after being read again: printing in one form removes
    // the row from that form's own list and leaves the other's alone.
    EXPECT_EQ(segundo->Q_Work.RecordCount(), 3);

    // The number has to be saved first, since the form that holds it is gone after reset().
    const int id = primeiro->IdFormulario;
    primeiro.reset();
    EXPECT_EQ(linhasDoFormulario(id), 0);
    EXPECT_EQ(linhasDoFormulario(segundo->IdFormulario), 3);
    segundo->AtualizaLista();
    EXPECT_EQ(segundo->Q_Work.RecordCount(), 3);
}

TEST_F(ImpressaoCheque, AChequeAlreadyInTheListIsNotAddedAgain)
{
    const auto f = formulario();
    // The dialog works on the form passed by reference, so the form is declared first and outlives
    // it.
    TF_Impressao_Cheque_Adiciona_Pevrona adiciona(*f);
    // The pending ones are all in the list already.
    EXPECT_TRUE(adiciona.Q_Movimento.IsEmpty());
    responder.expectMessage(QStringLiteral("Este registro já existe !"));
    // The refusal is by key and comes with a message and a false result. The list keeps its three
    // rows, so the same cheque cannot be printed twice in a batch.
    EXPECT_FALSE(adiciona.AdicionaMovimento(9101));
    EXPECT_EQ(f->Q_Work.RecordCount(), 3);
}

TEST_F(ImpressaoCheque, PrintedChequesOfAPeriodAreAddedToTheList)
{
    const auto f = formulario();
    TF_Impressao_Cheque_Adiciona_Pevrona adiciona(*f);
    adiciona.rbImpressos->setChecked(true);
    // With printed cheques chosen a period is required: no dates were set yet, so the search stops
    // here and reports false.
    responder.expectMessage(QStringLiteral("Período inicial e/ou final não pode ficar em branco !"));
    EXPECT_FALSE(adiciona.B_ExecutaClick());
    // Both dates are filled in but reversed, which reaches the second check and not the one for
    // blanks.
    adiciona.SetDatas(QDate(2026, 12, 15), QDate(2026, 12, 14));
    responder.expectMessage(QStringLiteral("Período inicial não pode ser maior que o final !"));
    EXPECT_FALSE(adiciona.B_ExecutaClick());

    adiciona.SetDatas(QDate(2026, 12, 14), QDate(2026, 12, 15));
    ASSERT_TRUE(adiciona.B_ExecutaClick());
    EXPECT_EQ(adiciona.Q_Movimento.RecordCount(), 2);
    EXPECT_TRUE(adiciona.AdicionaMovimento(9105));
    EXPECT_EQ(f->Q_Work.RecordCount(), 4);
    // The cheque just added leaves the candidates: two were found, one went to the list and one is
    // left to choose.
    EXPECT_EQ(adiciona.Q_Movimento.RecordCount(), 1);
}

// Without a dataset the dialog used to end the host: it says it was opened
// the wrong way instead.
TEST_F(ImpressaoCheque, TheRecordDialogWithoutADatasetRaises)
{
    TF_Detail_Grid dialogo;
    // Caught by hand because the message is checked too, not just the type. Reaching ADD_FAILURE
    // means that no exception came.
    try {
        dialogo.FormActivate();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Procedimento inválido de ativação do formulário."));
    }
}

TEST_F(ImpressaoCheque, ThePayeeIsChangedInTheListAndPrintedSo)
{
    const auto f = formulario();
    // Makes 9102 the current row, the one the change dialog opens on.
    ASSERT_TRUE(f->Q_Work.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), {9102}));
    // The handler runs while the dialog is open and plays the user. The cast relies on this dialog
    // being derived from TF_Detail_Grid.
    responder.expectForm(QStringLiteral("F_Impressao_Cheque_Modifica_Pevrona"), [](QDialog& d) {
        auto& m = static_cast<TF_Detail_Grid&>(d);
        auto* nominal = d.findChild<QLineEdit*>(QStringLiteral("DBEdit_Nominal"));
        EXPECT_NE(nominal, nullptr);
        EXPECT_EQ(nominal->text(), QStringLiteral("Posto Estrada Real Ltda"));
        // The number is shown but cannot be edited here: numbers are given by the printing.
        EXPECT_FALSE(d.findChild<QLineEdit*>(QStringLiteral("DBEdit_Documento"))->isEnabled());
        // Focus and keystrokes are used in place of setText because Qt reports a typed change
        // differently: textEdited is emitted for keys and not for setText. Ctrl+A selects the old
        // name, so the first letter typed replaces it.
        nominal->setFocus(Qt::TabFocusReason);
        QTest::keyClick(nominal, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nominal, QStringLiteral("Auto Posto Estrada Real"));
        m.B_OKClick();
        return mrOk;
    });
    f->B_ModificaClick();
    // Room for one cheque only. The new name begins with "Auto" and sorts before Frigorífico, so
    // the changed cheque is now the first of the batch and the one chosen.
    f->E_Final->setText(QStringLiteral("1001"));
    const std::vector<ChequeLote> lote = f->LoteCheques();
    ASSERT_EQ(lote.size(), 1u);
    EXPECT_EQ(lote[0].nominal, QStringLiteral("Auto Posto Estrada Real"));
    (void)f->Imprime_Cheque(lote);
    // The new name has to reach the bank movement as well, so that the record agrees with the
    // paper.
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMINAL FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9102")),
              QStringLiteral("Auto Posto Estrada Real"));
}

// The backs list the titles each cheque pays; the cheque paying none takes
// no place on the sheet.
TEST_F(ImpressaoCheque, TheBacksListThePaidTitles)
{
    const auto f = formulario();
    f->Impressao_Verso();
    ASSERT_EQ(f->RDprint.Paginas().size(), 1u);
    const PaginaTexto& pagina = f->RDprint.Paginas()[0];
    using Textos = std::vector<std::pair<int, QString>>;
    // The first line takes 20 characters of the titles, so "DUP-7781-01, DUP-7781-02" breaks after
    // "DUP-778" and goes on with "1-02" on the next line, back at column 5. Cheque 9102 pays no
    // title, so 9103 moves up to the second place: 5 + 80 = 85 and 46 + 80 = 126.
    EXPECT_EQ(naLinha(pagina, 5), (Textos{{5, QStringLiteral("Este cheque destina-se ao pagamento de: ")},
                                          {46, QStringLiteral("DUP-7781-01, DUP-778")},
                                          {85, QStringLiteral("Este cheque destina-se ao pagamento de: ")},
                                          {126, QStringLiteral("NF-CTE 40210")}}));
    EXPECT_EQ(naLinha(pagina, 6), (Textos{{5, QStringLiteral("1-02")}}));
}

// A cheque paying fifteen titles: a copy of fourteen lines, the marks, a
// second page of one.
TEST_F(ImpressaoCheque, TheCopyOfAChequeOfFifteenTitlesIsTheGoldenFile)
{
    // Giving the demo cheques a number takes them out of the pending list, which leaves 9106 as
    // the one cheque to copy.
    executa(QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '000990' "
                           "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (9101, 9102, 9103);"));
    // The amount starts at 0 and is set to the sum of the titles further down, once the loop has
    // added them up.
    cheque(9106, QStringLiteral("Frigorífico Boi Gordo Ltda"), 0, QStringLiteral("21/12/2026"));
    QString script;
    double total = 0;
    for (int i = 1; i <= 15; ++i) {
        // Title i pays 100,50 times i: 100,50 for the first, 1.507,50 for the fifteenth, 12.060,00
        // together. Different amounts make a swapped or missing line visible in the file.
        const double pago = 100 * i + 0.5 * i;
        total += pago;
        // A marker used more than once is filled in all its places by one arg(): %1 is the key of
        // the title and of its payment, 9201 to 9215, and %4 is the title's value, the paid value
        // and the payment. The number is padded to three digits, so title 1 is NF 8001, and odd
        // and even titles get different kinds.
        script += QStringLiteral(
                      "INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FILIAL, "
                      "CODIGO_FORNECEDOR, NUMERO_TITULO, NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, "
                      "DATA_VENCIMENTO, VALOR_TITULO, VALOR_PAGO, ORIGEM, SITUACAO_APROVACAO, CODIGO_BANCO) VALUES (%1, 1, 1, "
                      "1, 'NF 8%2', '-', %3, TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('21/12/2026', 'DD/MM/YYYY'), "
                      "%4, %4, 'N', 'A', 422);\n"
                      "INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, "
                      "CODIGO_TIPO_BAIXA, SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (%1, %1, TO_DATE('21/12/2026', 'DD/MM/YYYY'), "
                      "%4, 1, 9106);\n")
                      .arg(9200 + i)
                      .arg(i, 3, 10, QLatin1Char('0'))
                      .arg(i % 2 ? 1 : 2)
                      .arg(pago, 0, 'f', 2);
    }
    script += QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET VALOR = %1 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9106;")
                  .arg(total, 0, 'f', 2);
    executa(script);
    const auto f = formulario();
    ASSERT_EQ(f->Q_Work.RecordCount(), 1);

    // Keeps what would be sent to the printer in memory. The scope puts it in place of the real
    // queue until the test ends, so it has to exist before ImprimeCopias is called.
    RecordingRawPrintQueue fila;
    RawPrintQueueScope escopo(fila);
    responder.expectForm(QStringLiteral("F_Impressao_Cheque_Pevrona_Numero"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Informe o número da cópia cheque..."));
        d.findChild<QSpinBox*>(QStringLiteral("E_Copia"))->setValue(41);
        return mrOk;
    });
    f->ImprimeCopias();
    // Both pages travel in a single file, so the queue receives one job.
    ASSERT_EQ(fila.sent.size(), 1u);
    EXPECT_EQ(fila.sent[0].fileName, QStringLiteral("Cheque.txt"));
    const QByteArray esperado = golden("Cheque.txt");
    EXPECT_EQ(fila.sent[0].content, esperado);
    // With the variable set, a difference rewrites the expected file from the new output. The run
    // still fails, because the comparison above has already been recorded; the next run compares
    // with the new file. Look at the change in the fixture before keeping it.
    if (fila.sent[0].content != esperado && qEnvironmentVariableIsSet("ZELVA_WRITE_GOLDEN")) {
        QFile out(QStringLiteral(ZELVA_FIXTURES_DIR "/boletos/matricial/Cheque.txt"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(fila.sent[0].content);
    }
}

// The demo's cheques: two titles, a commitment, one title; each copy
// numbered from the number asked.
TEST_F(ImpressaoCheque, CopiesListTheTitlesOrTheCommitmentOfEachCheque)
{
    const auto f = formulario();
    // The copies are bytes for the printer; Latin-1 turns each byte into one character, so the
    // column positions are kept.
    const QString texto = QString::fromLatin1(f->ArquivoCopias(7));
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    // The list's count compares whole lines, so the 46 spaces before the text are part of the
    // check. Asking for 7 gives the three cheques 7, 8 and 9.
    EXPECT_EQ(linhas.count(QString(46, u' ') + QStringLiteral("Copia: 7/1")), 1);
    EXPECT_EQ(linhas.count(QString(46, u' ') + QStringLiteral("Copia: 8/1")), 1);
    EXPECT_EQ(linhas.count(QString(46, u' ') + QStringLiteral("Copia: 9/1")), 1);
    // The cheque without titles shows its commitment, with dashes where the title would be.
    EXPECT_TRUE(texto.contains(QStringLiteral("       -  -         MATERIAL DE ESCRIT"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("    DUP NF 7781/1  "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("     NF CTE 40210  "))) << texto.toStdString();
}

TEST_F(ImpressaoCheque, CancellingTheCopyNumberSendsNothing)
{
    const auto f = formulario();
    RecordingRawPrintQueue fila;
    RawPrintQueueScope escopo(fila);
    responder.expectForm(QStringLiteral("F_Impressao_Cheque_Pevrona_Numero"), mrCancel);
    f->ImprimeCopias();
    EXPECT_TRUE(fila.sent.empty());
}

TEST_F(ImpressaoCheque, AQueueThatRefusesTheCopiesIsReported)
{
    const auto f = formulario();
    // This queue answers with a failure and its reason, which the form must carry into its own
    // message next to the file name.
    RecordingRawPrintQueue fila({false, QStringLiteral("lp: impressora desligada")});
    RawPrintQueueScope escopo(fila);
    responder.expectForm(QStringLiteral("F_Impressao_Cheque_Pevrona_Numero"), mrOk);
    responder.expectMessage(QStringLiteral("As cópias dos cheques não foram impressas: a impressora não aceitou o arquivo "
                                           "Cheque.txt (lp: impressora desligada)"));
    f->ImprimeCopias();
    // The refused job is recorded all the same: the form did hand it over, once, and did not try
    // again.
    EXPECT_EQ(fila.sent.size(), 1u);
}

// An empty batch gave the list a statement that failed: it says so.
TEST_F(ImpressaoCheque, TheListOfAnEmptyBatchSaysTheBatchIsEmpty)
{
    const auto f = formulario();
    // A range that ends before it starts holds no cheque, which is a simple way to an empty batch
    // while the list still has three rows.
    f->E_Inicial->setText(QStringLiteral("20"));
    f->E_Final->setText(QStringLiteral("19"));
    responder.expectMessage(QStringLiteral("Não há cheques no lote para a relação de cheques emitidos."));
    f->B_RelacaoClick();
    EXPECT_TRUE(f->clausula_in_movimento.isEmpty());
}

TEST_F(ImpressaoCheque, ReceiptsNeedSelectedCheques)
{
    const auto f = formulario();
    // Nothing is selected when the form opens, so the receipt button stops at this message.
    responder.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"));
    f->B_ReciboClick();
    f->B_SelecionaTodosClick();
    // The selection gives the movement keys in the order of the list, ready to be handed to the
    // receipts.
    EXPECT_EQ(f->MovimentosSelecionados(), (std::vector<int>{9101, 9102, 9103}));
}

}  // namespace
