#include "logistics/documents/U_ImprimeDocumento.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include "logistics/documents/DocumentosTeste.h"
#include "platform/report/Report.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"

namespace zelva {
namespace {

// The test's models: 9901 with a parameter of each kind over a query that
// shows what reached it; 9902 and 9903 the Word and OpenDocument models
// over three rows; 9904 Word with two top-level queries; 9905 without any.
const char* const kConsultaEco =
    "SELECT :DATA_EXATA DATA_EXATA, :DATA_MAIUSCULA DATA_MAIUSCULA, :LISTA LISTA, :INTERNO INTERNO, "
    ":QUANTIA QUANTIA FROM DUAL";
// The numbers are computed from N so that each copy can be told from the others: row 2 gives
// "Contratante 2", "Rota 2", 1202 and 2350.5 * 2 = 4701, the values the Word test looks for in the
// second copy.
const char* const kTresLinhas =
    "SELECT 'Contratante ' || N EMPRESA, 'Rota ' || N SUBCONTRATADO, 1200 + N NUMERO_DOCUMENTO, 2350.5 * N VALOR\n"
    "  FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL)";

// Five models cover the cases the tests need, and a test that needs another row adds it before
// opening its screen. The helpers below return controls by name, because the screen creates them
// at run time and has no members for them.
class ImprimeDocumento : public test::DocumentosDemo {
protected:
    void SetUp() override
    {
        DocumentosDemo::SetUp();
        modelo(9901, "R", nullptr, test::fixtureLogistica("titulos.rtm"));
        consulta(99011, 9901, "ECO", QString::fromLatin1(kConsultaEco));
        parametro(9901, {.nome = "DATA_EXATA", .rotulo = "Emissão", .tipo = "Data", .tamanho = 90, .ordem = 1});
        // Differs from DATA_EXATA only in the case of its type. Both become date fields, but only
        // the exact "Data" is bound as a date; this one reaches the query as the text
        // "20/12/2026".
        parametro(9901, {.nome = "DATA_MAIUSCULA", .rotulo = "Entrega", .tipo = "DATA", .tamanho = 90, .ordem = 2});
        // Order 3 is also the key under which the list's items are stored, so the tests read them
        // back with lista(3). Changing the order here means changing those calls.
        parametro(9901,
                  {.nome = "LISTA", .rotulo = "Clientes", .tipo = "Lista de Valores", .tamanho = 200, .ordem = 3});
        // The default is there to be ignored: an internal parameter gets no field to hold
        // "oculto", and the query test expects its value to be null.
        parametro(9901, {.nome = "INTERNO",
                         .rotulo = "Interno",
                         .tipo = "Caracter",
                         .valorDefault = "oculto",
                         .ordem = 4,
                         .interno = 1});
        // The default is written with a decimal comma, as a user would type it. The field shows
        // "2,5" as it stands and the query receives the decimal 2.5.
        parametro(9901, {.nome = "QUANTIA",
                         .rotulo = "Quantia",
                         .tipo = "Numérico",
                         .valorDefault = "2,5",
                         .tamanho = 60,
                         .ordem = 5});
        // This type matches no kind of field, so the screen shows a caption alone. Though sixth in
        // order it takes the fifth row, because the internal parameter before it takes none.
        parametro(9901, {.nome = "AVISO", .rotulo = "Aviso", .tipo = "Observação", .ordem = 6});
        modelo(9902, "W", "contrato.docx", test::fixtureLogistica("contrato.docx"));
        consulta(99021, 9902, "CONTRATO", QString::fromLatin1(kTresLinhas));
        modelo(9903, "O", "declaracao.odt", test::fixtureLogistica("declaracao.odt"));
        consulta(99031, 9903, "DECLARACAO", QString::fromLatin1(kTresLinhas));
        modelo(9904, "W", "contrato.docx", test::fixtureLogistica("contrato.docx"));
        consulta(99041, 9904, "PRIMEIRA",
                 QStringLiteral("SELECT 'A' EMPRESA FROM DUAL UNION ALL SELECT 'B' FROM DUAL"));
        consulta(99042, 9904, "SEGUNDA", QStringLiteral("SELECT 'C' EMPRESA FROM DUAL"));
        // The last argument makes this a child of query 99041, so its row 'D' yields no copy. The
        // model gives 2 + 1 = 3 copies, from the two top-level queries.
        consulta(99043, 9904, "DETALHE", QStringLiteral("SELECT 'D' EMPRESA FROM DUAL"), 99041);
        // Has neither query nor parameter. Besides its own case it serves as the model to switch
        // to when a test wants the previous model's fields or copies gone.
        modelo(9905, "W", "contrato.docx", test::fixtureLogistica("contrato.docx"));
    }

    // Setting the text from code does not count as leaving the field, so the exit handler is
    // called by hand; without it no model is loaded and no parameter field exists. Parameters
    // added to a model must therefore be stored before this call.
    std::unique_ptr<TF_ImprimeDocumento> tela(const char* codigo)
    {
        auto t = std::make_unique<TF_ImprimeDocumento>();
        t->edtDocumento->setText(QString::fromLatin1(codigo));
        t->edtDocumentoExit(t->edtDocumento);
        return t;
    }
    // Returns null when there is no such control, which is how the tests prove that a parameter
    // has no field. Related controls go by prefix: lblAVISO is a caption, psqLISTA a search button
    // and lblPsqQUANTIA a looked-up description.
    static QWidget* campo(TF_ImprimeDocumento& t, const char* nome)
    {
        return t.gbParametros->findChild<QWidget*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
    }
    // Call it before the click. A run that fails or is cancelled must not be given this
    // expectation, since such a run does not end with this message.
    void esperaConcluido()
    {
        responder.expectMessage(QStringLiteral("Processo Concluído!"), mrOk, QStringLiteral(".:: Aviso ::."));
    }
    // The print dialog answered with the copies given, on the printer it
    // proposes (whatever this machine has).
    void esperaImpressao(int copias)
    {
        // The handler runs later, when the dialog opens, so it takes the copies by value; a
        // reference to the argument would be dangling by then. It also writes to the fixture
        // through this, and the cast holds only as long as the dialog of this name is a
        // QPrintDialog.
        responder.expectForm(QStringLiteral("PrintDialog1"), [this, copias](QDialog& d) {
            QPrinter* p = static_cast<QPrintDialog&>(d).printer();
            p->setCopyCount(copias);
            filaEscolhida = p->printerName();
            return mrOk;
        });
    }
    // Set only once the print dialog has been answered, so compare against it after the click. It
    // may be empty on a machine without printers, and the comparison still holds.
    QString filaEscolhida;
};

// Leaving the field twice with one code builds the fields once; each kind
// of TIPO gets its control (or its caption alone), 25 pixels a row, a list
// 50 high and a row more; internal parameters get none.
TEST_F(ImprimeDocumento, BuildsTheParameterFieldsOnceByTheirKinds)
{
    const auto t = tela("9901");
    // A second exit with the code unchanged. Had it built the fields again, the search by name two
    // lines down would find two DATA_EXATA controls.
    t->edtDocumentoExit(t->edtDocumento);
    EXPECT_EQ(t->lblDocumento->text(), QStringLiteral("Modelo 9901"));
    EXPECT_EQ(t->gbParametros->findChildren<QWidget*>(QStringLiteral("DATA_EXATA")).size(), 1);
    const auto* data = qobject_cast<DateEdit*>(campo(*t, "DATA_EXATA"));
    ASSERT_NE(data, nullptr);
    // The parameter has no default, yet its field starts on this day. The query test relies on the
    // same date without setting it.
    EXPECT_EQ(data->Value(), std::optional<TDateTime>(EncodeDate(2026, 12, 15)));
    EXPECT_EQ(data->geometry(), QRect(104, 25, 90, 21));
    EXPECT_EQ(data->property("Tag").toInt(), 1);
    EXPECT_NE(qobject_cast<DateEdit*>(campo(*t, "DATA_MAIUSCULA")), nullptr) << "DATA in another case is a date field";
    const auto* lista = qobject_cast<QPlainTextEdit*>(campo(*t, "LISTA"));
    ASSERT_NE(lista, nullptr);
    // The two date rows start at 25 and 50, so the list starts at 75. Being 50 high, it pushes the
    // next field to 75 + 50 = 125, where QUANTIA is expected.
    EXPECT_EQ(lista->geometry(), QRect(104, 75, 200, 50));
    EXPECT_EQ(lista->toolTip(), QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
    EXPECT_EQ(campo(*t, "INTERNO"), nullptr);
    const auto* quantia = qobject_cast<TDBEdit*>(campo(*t, "QUANTIA"));
    ASSERT_NE(quantia, nullptr);
    EXPECT_EQ(quantia->text(), QStringLiteral("2,5"));
    EXPECT_EQ(quantia->y(), 125);
    EXPECT_EQ(campo(*t, "AVISO"), nullptr);
    const auto* aviso = qobject_cast<QLabel*>(campo(*t, "lblAVISO"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->text(), QStringLiteral("Aviso"));
    // The fifth row starts at 150, and a caption sits 3 pixels below the top of its row.
    EXPECT_EQ(aviso->y(), 153);
    // Five rows are visible, the internal parameter not counted: 25 + 125 + 28 = 178, the 28 being
    // the list's extra.
    EXPECT_EQ(t->gbParametros->height(), 25 + 5 * 25 + 28);

    t->edtDocumento->setText(QStringLiteral("9905"));
    t->edtDocumentoExit(t->edtDocumento);
    // Looks for any direct child, captions and buttons included, right after the handler returns.
    // Controls merely scheduled for deletion would still be found here unless events had been
    // processed.
    EXPECT_TRUE(t->gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(t->gbParametros->height(), 25) << "a model without visible parameters";
}

TEST_F(ImprimeDocumento, AModelTheUserMayNotUseIsNotFound)
{
    auto t = std::make_unique<TF_ImprimeDocumento>();
    // One screen serves all three codes, which works because each differs from the one before. A
    // refused code is remembered too, so repeating one would not look it up again.
    for (const char* codigo : {"4403", "abc", "999999"}) {
        t->edtDocumento->setText(QString::fromLatin1(codigo));
        responder.expectMessage(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."));
        EXPECT_THROW(t->edtDocumentoExit(t->edtDocumento), EAbort) << codigo;
        EXPECT_EQ(t->lblDocumento->text(), QStringLiteral("<Nenhum>"));
        EXPECT_EQ(t->AntigoDocumento, QString::fromLatin1(codigo)) << "the code counts as loaded";
    }
    // The managers' run without a screen ends at the same dialog.
    responder.expectMessage(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."));
    EXPECT_THROW(t->ImprimeDocumentoSemTela({}, t->B_Visualiza, 4403), EAbort);
    EXPECT_TRUE(spooler.printed.isEmpty());
}

// What each kind of parameter hands its query: the exact "Data" a date,
// "DATA" the field's text, a list its whole text; an internal parameter
// its type without its default; and every list to ZELVA.CLAUSULA_IN under
// its ORDEM, a line a row, an empty one emptying the key.
TEST_F(ImprimeDocumento, TheFieldsFillTheQueriesAndTheListsTheKeyList)
{
    const auto t = tela("9901");
    qobject_cast<DateEdit*>(campo(*t, "DATA_MAIUSCULA"))->SetValue(EncodeDate(2026, 12, 20));
    qobject_cast<QPlainTextEdit*>(campo(*t, "LISTA"))->setPlainText(QStringLiteral("801\n802\n\n803"));
    // The sources must exist before they can be filled, and both calls need the same letter and
    // model. The normal buttons do this themselves; here the steps are made one by one so that the
    // query can be inspected between them.
    t->CriaFontesDados(QStringLiteral("D"), 9901);
    t->PreencheParametrosConsultas(QStringLiteral("D"), 9901);
    // Stored as "ECO" and found as "eco": the search by name ignores case.
    documentos::FonteDados* eco = t->Fontes().Acha(QStringLiteral("eco"));
    ASSERT_NE(eco, nullptr);
    TQuery& q = *eco->consulta;
    EXPECT_EQ(q.ParamByName(QStringLiteral("DATA_EXATA")).DataType(), TFieldType::DateTime);
    EXPECT_EQ(q.ParamByName(QStringLiteral("INTERNO")).DataType(), TFieldType::String);
    EXPECT_TRUE(q.ParamByName(QStringLiteral("INTERNO")).IsNull()) << "no default for an internal parameter";
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_EXATA")).AsDateTime(), EncodeDate(2026, 12, 15));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_MAIUSCULA")).AsString(), QStringLiteral("20/12/2026"));
    // The bound text keeps the blank line and has its line ends turned into CR LF, while the key
    // list read below drops the blank line. The same field thus gives two different results from
    // one filling.
    EXPECT_EQ(q.FieldByName(QStringLiteral("LISTA")).AsString(), QStringLiteral("801\r\n802\r\n\r\n803"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("QUANTIA")).AsDecimal(), Decimal::fromString(u"2.5"));
    EXPECT_EQ(lista(3), (QStringList{"801", "802", "803"}));

    qobject_cast<QPlainTextEdit*>(campo(*t, "LISTA"))->clear();
    // Filling again replaces what the key held instead of adding to it; otherwise 801 to 803 would
    // survive the emptied field.
    t->PreencheParametrosConsultas(QStringLiteral("D"), 9901);
    EXPECT_TRUE(lista(3).isEmpty());
    t->RemoveFontesDados(9901);
    EXPECT_EQ(t->Fontes().Acha(QStringLiteral("ECO")), nullptr);
}

// The look-ups bind what the user typed: a quote is a quote, not SQL.
TEST_F(ImprimeDocumento, LookUpsBindWhatWasTyped)
{
    // The look-up for the list: the code comes first, to be added to the field, and the name
    // second. Its :FILTRO is filled from another field of the screen, not from the list itself.
    consulta(99012, 9901, "CLIENTES",
             QStringLiteral(
                 "SELECT CODIGO_CLIENTE, NOME FROM ZELVA_FIN.CLIENTE WHERE NOME LIKE :FILTRO || '%' ORDER BY NOME"),
             0, 1);
    // The columns are the other way round from the query above. Typed text is matched against the
    // first, NOME, and the second, the code, becomes the description: "Açougue Dois Irmãos ME"
    // gives "804".
    consulta(99013, 9901, "NOMES", QStringLiteral("SELECT NOME, CODIGO_CLIENTE FROM ZELVA_FIN.CLIENTE"), 0, 1);
    parametro(9901, {.nome = "FILTRO", .rotulo = "Filtro", .tipo = "Caracter", .ordem = 7});
    executa(QStringLiteral(
        "UPDATE ZELVA.MODELO_DOCUMENTO_PARAMETRO SET PESQUISA_DESCRICAO = 1, ID_MODELO_DOCUMENTO_QUERY = "
        "99012 WHERE ID_MODELO_DOCUMENTO = 9901 AND NOME = 'LISTA'"));
    executa(QStringLiteral(
        "UPDATE ZELVA.MODELO_DOCUMENTO_PARAMETRO SET PESQUISA_DESCRICAO = 1, ID_MODELO_DOCUMENTO_QUERY = "
        "99013 WHERE ID_MODELO_DOCUMENTO = 9901 AND NOME = 'QUANTIA'"));
    // Opened only now, since the fields are built from the stored parameters and would not know of
    // the rows added and changed above.
    const auto t = tela("9901");
    auto* filtro = qobject_cast<QLineEdit*>(campo(*t, "FILTRO"));
    filtro->setText(QStringLiteral("Frigorífico"));
    auto* lista = qobject_cast<QPlainTextEdit*>(campo(*t, "LISTA"));
    lista->setPlainText(QStringLiteral("801"));
    QStringList linhas;
    // Notes the names in column 1 before picking the first row. The filter leaves a single
    // customer, so the pick is certain to be 802.
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&linhas](QDialog& d) {
        auto& p = dynamic_cast<TF_PesquisaGlobal5&>(d);
        for (int r = 0; r < p.DBGrid1->model()->rowCount(); ++r)
            linhas << p.DBGrid1->model()->data(p.DBGrid1->model()->index(r, 1)).toString();
        return test::escolhePrimeiraLinha()(d);
    });
    t->PesquisaListaValoresClick(campo(*t, "psqLISTA"));
    EXPECT_EQ(linhas, QStringList{"Frigorífico Boa Carne S.A."});
    EXPECT_EQ(lista->toPlainText(), QStringLiteral("801\n802"));
    // The local control hides the fixture's function of the same name, hence this->. The key was
    // written before the pick, so it holds 801 without the 802 just added.
    EXPECT_EQ(this->lista(3), QStringList{"801"}) << "the lists as they stood when the look-up opened";

    auto* quantia = qobject_cast<QLineEdit*>(campo(*t, "QUANTIA"));
    auto* descricao = qobject_cast<QLabel*>(campo(*t, "lblPsqQUANTIA"));
    ASSERT_NE(descricao, nullptr);
    // Joined into the SQL, the second text would turn into a condition that is true for every row
    // and bring back some code. Bound, it is a name nobody has, and the label must also lose the
    // "804" left by the first case.
    for (const auto& [digitado, esperado] :
         {std::pair{"Açougue Dois Irmãos ME", "804"}, std::pair{"d'Oeste' OR '1'='1", ""}, std::pair{"", ""}}) {
        quantia->setText(QString::fromUtf8(digitado));
        t->ParametroExit(quantia);
        EXPECT_EQ(descricao->text(), QString::fromUtf8(esperado)) << digitado;
    }
}

// The template in the viewer, saved as the viewer saves it and drawn back
// as pictures: the title, the columns and a row of each open title of the
// customers listed, due from the date on.
TEST_F(ImprimeDocumento, TheTemplatePreviewsAndItsPdfDrawsItsRows)
{
    const auto t = tela("4401");
    qobject_cast<DateEdit*>(campo(*t, "DATA_INICIAL"))->SetValue(EncodeDate(2026, 12, 1));
    qobject_cast<QPlainTextEdit*>(campo(*t, "CLIENTES"))->setPlainText(QStringLiteral("801\n802"));
    const QString pdf = pastas.filePath(QStringLiteral("titulos.pdf"));
    PreparedReport paginas;
    // The pages are taken and the PDF saved while the viewer is open; the checks on them wait
    // until the click has returned.
    responder.expectForm(QStringLiteral("F_Preview"), [&](QDialog& d) {
        auto& visualizador = dynamic_cast<TF_Preview&>(d);
        paginas = visualizador.Pages();
        visualizador.SalvaPdf(pdf);
        return mrOk;
    });
    t->B_VisualizaClick(t->B_Visualiza);
    ASSERT_EQ(paginas.PageCount(), 1);
    const QStringList textos = paginas.pages[0].Texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("Títulos a Receber por Cliente")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Títulos a receber por cliente"))) << "the model's description";
    EXPECT_TRUE(textos.contains(QStringLiteral("10234-1")));
    EXPECT_TRUE(textos.contains(QStringLiteral("4.850,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Página 1 de 1")));
    for (const QString& texto : textos)
        EXPECT_FALSE(texto.contains(QStringLiteral("Horizonte"))) << "customer 803 is not listed";
    EXPECT_EQ(t->Fontes().Todas().size(), 0u) << "the run's data objects go after it";

    // From here on the test needs an external tool. Everything about the pages' texts has been
    // checked by now, so a machine without it loses only the drawing checks, although the test is
    // reported as skipped.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QProcess desenho;
    // At 48 dots per inch a 297 mm page is about 561 pixels high, nearly 2 per millimetre: small
    // enough to scan pixel by pixel, fine enough to tell the bands apart.
    desenho.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("48"), pdf,
                             pastas.filePath(QStringLiteral("titulos"))});
    ASSERT_TRUE(desenho.waitForFinished(60000));
    ASSERT_EQ(desenho.exitCode(), 0) << desenho.readAllStandardError().toStdString();
    const QStringList pngs = QDir(pastas.path()).entryList({QStringLiteral("titulos*.png")});
    ASSERT_EQ(pngs.size(), 1);
    const QImage pagina(pastas.filePath(pngs.front()));
    ASSERT_FALSE(pagina.isNull());
    // Ink in the title band and on the detail's lines, none between the
    // last row and the page footer.
    const auto tinta = [&pagina](double deMm, double ateMm) {
        const int de = int(deMm / 297.0 * pagina.height());
        const int ate = int(ateMm / 297.0 * pagina.height());
        int escuros = 0;
        for (int y = de; y < ate; ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (qGray(pagina.pixel(x, y)) < 128)
                    ++escuros;
        return escuros;
    };
    // The end of the rows is measured from the prepared page and not fixed, because it moves with
    // the number of titles in the data.
    double fimLinhas = 0;
    for (const ReportItem& item : paginas.pages[0].items)
        if (item.band == u"Banda3")
            fimLinhas = std::max(fimLinhas, item.rect.bottom() / kReportUnitsPerMm);
    // With no detail row at all this would still be 0, and the strips below would be meaningless;
    // hence the fatal check.
    ASSERT_GT(fimLinhas, 35);
    EXPECT_GT(tinta(10, 17), 0) << "the title";
    EXPECT_GT(tinta(30, fimLinhas), 0) << "the rows";
    // Starts 1 mm below the last row so that a line rounded to the next pixel is not taken for
    // stray ink.
    EXPECT_EQ(tinta(fimLinhas + 1, 275), 0) << "nothing but the rows";
    EXPECT_GT(tinta(280, 287), 0) << "the page footer";
}

// The print button sends the template's pages to the printer in charge,
// asking nothing.
TEST_F(ImprimeDocumento, ThePrintButtonPrintsTheTemplate)
{
    const auto t = tela("4401");
    // This late date drops the 4.850,00 title that the preview test sees and keeps the 12.300,00
    // one. The customer list stays blank, and the report has rows all the same.
    qobject_cast<DateEdit*>(campo(*t, "DATA_INICIAL"))->SetValue(EncodeDate(2027, 2, 1));
    t->B_ImprimeClick(t->B_Imprime);
    ASSERT_EQ(impressora.printed.size(), 1u);
    EXPECT_EQ(impressora.printed[0].title, QStringLiteral("Títulos a Receber por Cliente"));
    EXPECT_TRUE(impressora.printed[0].pages[0].Texts().contains(QStringLiteral("12.300,00")));
    EXPECT_FALSE(impressora.printed[0].pages[0].Texts().contains(QStringLiteral("4.850,00"))) << "due before the date";
}

// Three rows give three copies, each with its row's values, a marker twice
// replaced twice; the preview shows them and ends concluded.
TEST_F(ImprimeDocumento, AWordModelGivesACopyPerRowAndShowsThem)
{
    const auto t = tela("9902");
    esperaConcluido();
    t->B_VisualizaClick(t->B_Visualiza);
    ASSERT_EQ(desktop.opened.size(), 3);
    QStringList nomes;
    for (const QString& c : desktop.opened)
        nomes << QFileInfo(c).fileName();
    // The number goes between the base name and the extension and counts the rows from 0, so the
    // copy of row N ends in N - 1.
    EXPECT_EQ(nomes, (QStringList{"contrato0.docx", "contrato1.docx", "contrato2.docx"}));
    // The copy of the second row. Its 4701 is 2350.5 * 2, and "Rota 2" appears in two paragraphs
    // from a single column. A marker without a matching column stays in the text as it was.
    EXPECT_EQ(test::paragrafos(desktop.opened[1]),
              (QStringList{"CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE", "Contratante: Contratante 2",
                           "Contratado: Rota 2 (CT-e nº 1202)", "Valor do frete: R$ 4701, ajustado com Rota 2.",
                           "Campo sem dados: <<SEM_COLUNA>>"}));
    EXPECT_TRUE(QFileInfo(desktop.opened[0]).absolutePath().startsWith(pastas.filePath(QStringLiteral("documentos"))));
    EXPECT_EQ(
        QFile::permissions(pastas.filePath(QStringLiteral("documentos")))
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
        QFileDevice::Permissions())
        << "the user's alone";

    // Another model, or closing, takes the run's copies away.
    t->edtDocumento->setText(QStringLiteral("9905"));
    t->edtDocumentoExit(t->edtDocumento);
    EXPECT_FALSE(QFile::exists(desktop.opened[0]));
}

// Word got the dialog's copies; OpenOffice them, or one when none; each
// copy went to the queue chosen, and the run ended with them.
TEST_F(ImprimeDocumento, PrintingHandsEachCopyToTheChosenQueue)
{
    struct Case {
        const char* modelo;
        int copiasDialogo;
        int copiasPedidas;
    };
    // Zero copies in the dialog is tried with the OpenDocument model, where it becomes one; the
    // last case shows that any other number passes through unchanged.
    const Case cases[] = {{"9902", 2, 2}, {"9903", 0, 1}, {"9903", 3, 3}};
    for (const Case& c : cases) {
        const auto t = tela(c.modelo);
        // The spooler's records belong to the fixture and outlive the screen, so they are cleared
        // for each case. Otherwise the second case would count 6 requests instead of 3.
        spooler.printed.clear();
        spooler.requests.clear();
        esperaImpressao(c.copiasDialogo);
        esperaConcluido();
        t->B_ImprimeClick(t->B_Imprime);
        // One request for each row of the query. The number of copies travels inside the request
        // and does not multiply the requests.
        ASSERT_EQ(spooler.requests.size(), 3u) << c.modelo;
        for (const PrintRequest& pedido : spooler.requests) {
            EXPECT_EQ(pedido.queue, filaEscolhida) << c.modelo;
            EXPECT_EQ(pedido.copies, c.copiasPedidas) << c.modelo << " " << c.copiasDialogo;
            EXPECT_GT(pedido.waitSeconds, 0) << "the copy goes once the spooler holds it";
        }
        EXPECT_TRUE(desktop.opened.isEmpty()) << "printing shows nothing";
        for (const QString& copia : spooler.printed)
            EXPECT_FALSE(QFile::exists(copia)) << "the instance ended";
    }
    // A cancelled dialog prints nothing and ends the run.
    const auto t = tela("9902");
    spooler.printed.clear();
    responder.expectForm(QStringLiteral("PrintDialog1"), mrCancel);
    t->B_ImprimeClick(t->B_Imprime);
    EXPECT_TRUE(spooler.printed.isEmpty());
    EXPECT_TRUE(t->Office().Copias().isEmpty());
}

// The managers print the commitment term with the preview button as the
// sender: the copies print, and show too.
TEST_F(ImprimeDocumento, TheWindowLessPrintWithThePreviewButtonPrintsAndShows)
{
    parametro(9902, {.nome = "NUMERO", .rotulo = "Número", .tipo = "Caracter", .ordem = 1});
    TF_ImprimeDocumento t;
    esperaImpressao(1);
    esperaConcluido();
    // No code is typed here: the call itself loads the model given and then fills its fields. The
    // name "numero" reaches the field NUMERO despite its case, and OUTRO, which has no field, is
    // passed over without a message.
    t.ImprimeDocumentoSemTela({{QStringLiteral("numero"), QStringLiteral("77")}, {QStringLiteral("OUTRO"), 1}},
                              t.B_Visualiza, 9902);
    EXPECT_EQ(qobject_cast<QLineEdit*>(campo(t, "NUMERO"))->text(), QStringLiteral("77"));
    EXPECT_EQ(spooler.printed.size(), 3);
    EXPECT_EQ(desktop.opened.size(), 3);

    // Its preview twin only shows them.
    spooler.printed.clear();
    desktop.opened.clear();
    esperaConcluido();
    // The same screen goes on to another model. No print dialog is announced this time, as the
    // preview call has no need of a printer.
    t.VisualizaDocumentoSemTela({}, t.B_Visualiza, 9903);
    EXPECT_TRUE(spooler.printed.isEmpty());
    EXPECT_EQ(desktop.opened.size(), 3);
}

// Copies follow the order of the queries, then of their rows: A and B from the first, C from the
// second. Without a query there is nothing to replace the markers with, so the single copy keeps
// <<EMPRESA>>.
TEST_F(ImprimeDocumento, EveryTopLevelQueryGivesACopyPerRowAndNoQueryOneCopy)
{
    struct Case {
        const char* modelo;
        QStringList primeiros;  // the first paragraph's "Contratante" line of each copy
    };
    const Case cases[] = {
        {"9904", {"Contratante: A", "Contratante: B", "Contratante: C"}},
        {"9905", {"Contratante: <<EMPRESA>>"}},
    };
    for (const Case& c : cases) {
        desktop.opened.clear();
        const auto t = tela(c.modelo);
        esperaConcluido();
        t->B_VisualizaClick(t->B_Visualiza);
        QStringList contratantes;
        // Takes the second paragraph; value() gives an empty text for a copy with fewer
        // paragraphs, so a broken copy fails the comparison instead of stopping the test run.
        for (const QString& copia : desktop.opened)
            contratantes << test::paragrafos(copia).value(1);
        EXPECT_EQ(contratantes, c.primeiros) << c.modelo;
    }
}

// Two models fail through their own content, one through the documents' folder and one run has no
// model at all. Each ends with a single warning and without an exception reaching the caller.
TEST_F(ImprimeDocumento, ARunThatFailsEndsWithItsMessageAndNotConcluded)
{
    modelo(9906, "W", "texto.txt", QByteArray("não é um documento"));
    modelo(9907, "W", "contrato.docx", test::fixtureLogistica("contrato.docx"));
    // A model's query is stored text and could hold any statement. This one must end in the
    // warning without being carried out, which the count of customers after the loop confirms.
    consulta(99071, 9907, "APAGA", QStringLiteral("DELETE FROM ZELVA_FIN.CLIENTE"));
    modelo(9908, "O", "declaracao.odt", test::fixtureLogistica("declaracao.odt"));
    struct Case {
        const char* modelo;
        QString mensagem;
        const char* caption;
    };
    const Case cases[] = {
        {"9906",
         QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do "
                        "Microsoft Office ou OpenOffice"),
         ".:: Advertência ::."},
        {"9907",
         QStringLiteral("Não foi possível acessar o modelo do Microsoft Word.\r\nVerifique se existe layout do modelo "
                        "cadastrado ou se o mesmo não está sendo visualizado!"),
         ".:: Advertência ::."},
    };
    for (const Case& c : cases) {
        const auto t = tela(c.modelo);
        responder.expectMessage(c.mensagem, mrOk, QString::fromUtf8(c.caption));
        t->B_VisualizaClick(t->B_Visualiza);
        EXPECT_TRUE(desktop.opened.isEmpty()) << c.modelo;
    }
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE")).toInt() > 0, true);

    // The documents' folder refused: the run cannot start.
    const auto t = tela("9908");
    // An ordinary file now bears the folder's name, so the folder can be neither used nor created
    // again. The old one has to be removed first, or the file could not be opened for writing.
    QFile arquivo(pastas.filePath(QStringLiteral("documentos")));
    QDir(arquivo.fileName()).removeRecursively();
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    responder.expectMessage(QStringLiteral("Não foi possível iniciar o OpenOffice.\r\nVerifique se este software está "
                                           "instalado!"),
                            mrOk, QStringLiteral(".:: Advertência ::."));
    t->B_VisualizaClick(t->B_Visualiza);

    // Never given a code, so the click stops at the message before any model is looked for.
    const auto vazio = std::make_unique<TF_ImprimeDocumento>();
    responder.expectMessage(QStringLiteral("Informe um modelo antes !!!"), mrOk, QStringLiteral(".:: Advertência ::."));
    vazio->B_VisualizaClick(vazio->B_Visualiza);
}

}  // namespace
}  // namespace zelva
