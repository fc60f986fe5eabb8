/*
 * Drives the screen that prints a note's transit guide and inspection certificate, over demo
 * tables changed as a test needs, with a recording queue in place of the printer. configura stores
 * the names of the two print routines, tela opens the screen on a note and types its fields,
 * escolhe picks guide or certificate, and imprime runs the print handler. Results are read from
 * the bytes in fila, the page settings of RDprint1 and its laid-out pages. A dialog must be
 * announced to responder before the click that raises it. The last test calls a static text helper
 * without a screen.
 */
#include "logistics/printed/CertificadoVistoria.h"

#include <QAbstractButton>
#include <QLabel>

#include "logistics/documents/DocumentosTeste.h"
#include "logistics/printed/FormulariosTeste.h"
#include "logistics/printed/PortaGerenciadorEdoc.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/dotmatrix/U_RDprint_Preview.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"

namespace zelva {
namespace {

// The manager's selected note, as its stand-in gives it.
class GerenciadorCertificadoFalso : public PortaGerenciadorEdoc {
public:
    ConsultaGerenciador Q_NotaFiscal() const override { return {}; }
    ConsultaGerenciador Q_ItemNota() const override { return {}; }
    QString NFeSelecionada(const QString& campo) const override
    {
        // Any field other than CIDADE answers with the company's name, so a test can tell the city
        // from the company but not which other field was asked for.
        return campo == u"CIDADE" ? QStringLiteral("Campinas") : QStringLiteral("Frigorífico Ipê Amarelo Campinas");
    }
};

const QString kSemProdutos = QStringLiteral("Não há produtos para imprimir!");
const QString kSemGuia = QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!");

class CertificadoVistoria : public test::DocumentosDemo {
protected:
    // The guide has no default, while a test that leaves the certificate out gets Tavrelo's. The
    // UPDATE has no WHERE and so sets every row of the table.
    void configura(const char* guia, const char* certificado = "ex_impressao_certificado_sanitario_tavrelo")
    {
        executa(QStringLiteral(
                    "UPDATE ZELVA.CONFIG_ZELVA SET IMPRIME_GUIA_TRANSITO = :G, IMPRIME_CERTIFICADO_INSPECAO = :C"),
                {{"G", QString::fromLatin1(guia)}, {"C", QString::fromLatin1(certificado)}});
    }
    // The screen as a manager opens it for a note, shown, its seal and
    // transport typed.
    std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> tela(double nota = 7201)
    {
        // The key is resolved to a note first, and an unknown one raises there, before a screen
        // exists. The texts are typed after FormShow, so nothing it fills in can replace them.
        auto t = std::make_unique<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(NotaCertificadoDoSequencial(nota));
        t->FormShow();
        t->AdrockDateTimeEdit3->setText(QStringLiteral("14:30"));
        t->edNumeroLacre->setText(QStringLiteral("LC-88213"));
        t->edMeioTransporte->setText(QStringLiteral("CAMINHÃO FRIGORÍFICO"));
        t->edPlaca->setText(QStringLiteral("ABC1D23"));
        return t;
    }
    static void escolhe(TF_Rel_Nota_Avulsa_Certificado_Inspecao& t, int tipo)
    {
        // Index 0 is the guide and 1 the certificate. setChecked selects the button without a
        // mouse click, so no clicked signal is sent.
        t.rgTipoDocumento->Button(tipo)->setChecked(true);
    }
    // The handler is called directly with its own button as sender, not through Qt's event loop,
    // so an exception it lets out, such as EAbort, reaches the test's EXPECT_THROW.
    static void imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao& t) { t.B_ImprimeClick(t.B_Imprime); }
    // Puts the page settings into one text, lines before columns, so that a mismatch shows them
    // all at once: 51 lines of 136 columns read "51x136 lpp 6 cpp 17". Any line spacing but Oito
    // is told as 6.
    static QString formato(const TRDprint& r)
    {
        return QStringLiteral("%1x%2 lpp %3 cpp %4")
            .arg(r.TamanhoQteLinhas)
            .arg(r.TamanhoQteColunas)
            .arg(r.TamanhoQteLPP == Oito ? 8 : 6)
            .arg(CaracteresPorPolegada(r.FonteTamanhoPadrao));
    }
    // What the printer printed of a job sent, as text lines.
    static QStringList paginaImpressa(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& t, int pagina = 0)
    {
        return LinhasDaPagina(t.RDprint1.Paginas().at(std::size_t(pagina)), t.RDprint1.Formato());
    }

    // The queue is declared before the scope that refers to it. Members are destroyed in reverse
    // order, so the scope ends while the queue still exists.
    RecordingRawPrintQueue fila;
    RawPrintQueueScope filaDoTeste{fila};
};

TEST_F(CertificadoVistoria, ShowsTheDefaultsOfTheNotesCompany)
{
    const auto t = tela();
    EXPECT_EQ(t->edSerie->text(), QStringLiteral("2"));
    EXPECT_EQ(t->edGrau1->text(), QStringLiteral("4"));
    EXPECT_EQ(t->edGrau2->text(), QStringLiteral("GRAUS"));
    EXPECT_EQ(t->edVias->text(), QStringLiteral("3"));
    EXPECT_EQ(t->rgTipoDocumento->ItemIndex(), -1) << "no kind chosen at first";
    EXPECT_EQ(t->EdtSif->text(), QStringLiteral("2918"));
    // isVisibleTo asks whether the control would show if the screen did, so the check does not
    // depend on a window being on the display.
    EXPECT_TRUE(t->EdtSif->isVisibleTo(t.get()) && t->LblSIF->isVisibleTo(t.get()));

    // With both columns NULL the screen falls back to its own values. The series goes from the
    // stored 2 to 1, while the copies read 3 before and after.
    executa(
        QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = 0, SERIE_CERTIFICADO = NULL, "
                       "VIAS_CERTIFICADO = NULL WHERE CODIGO_EMPRESA = 1"));
    const auto semSif = tela();
    EXPECT_TRUE(semSif->EdtSif->text().isEmpty());
    // The negated "or" demands that both the box and its label are hidden; one of them left
    // visible fails the check.
    EXPECT_FALSE(semSif->EdtSif->isVisibleTo(semSif.get()) || semSif->LblSIF->isVisibleTo(semSif.get()));
    EXPECT_EQ(semSif->edSerie->text(), QStringLiteral("1"));
    EXPECT_EQ(semSif->edVias->text(), QStringLiteral("3"));
}

// One note, its load for two consignees in two cities: consignee,
// destination and address read "DIVERSOS", the note's number alone.
TEST_F(CertificadoVistoria, TheLinesOfANoteOfTwoConsigneesReadDiversos)
{
    const auto t = tela();
    // The screen's own query is run here without printing, so the columns are checked before any
    // layout touches them.
    TQuery& q = t->Q_Relatorio;
    q.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsInteger(7201);
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        for (const char* c : {"CONSIGNATARIO", "DESTINO", "ENDERECO_DESTINO"})
            EXPECT_EQ(q.FieldByName(QLatin1String(c)).AsString(), QStringLiteral("DIVERSOS")) << c;
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOTAS")).AsString(), QStringLiteral("4711"));
        // This is the number of the note's lines, three here, not the sum of their quantities. It
        // repeats on each row, as the weight does: 2400 + 3250.5 + 700.25 = 6350.75.
        EXPECT_EQ(q.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsInteger(), 3);
        EXPECT_EQ(q.FieldByName(QStringLiteral("PESO_TOTAL")).AsString(), QStringLiteral("6350.75"));
        linhas << q.FieldByName(QStringLiteral("DESCRICAO")).AsString() + u'|'
                      + q.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString() + u'|'
                      + q.FieldByName(QStringLiteral("PESO")).AsString();
    }
    // The rows come in the order of their descriptions, and a line without a kind of volume leaves
    // its middle part empty.
    EXPECT_EQ(linhas,
              (QStringList{"CARNE BOVINA CONGELADA SEM OSSO|CAIXAS|2400",
                           "CARNE BOVINA RESFRIADA COM OSSO|PEÇAS|3250.5", "Miúdos bovinos congelados||700.25"}));

    // Without a consignee on the lines, the query falls back to the customer of the note itself,
    // so one name, city and address replace "DIVERSOS".
    executa(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_NOTA_SERVICO SET CODIGO_CLIENTE = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 7201"));
    // The open result still holds the rows read before the update. Closing and opening runs the
    // statement again, with the parameter set above still in place.
    q.Close();
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString(),
              QStringLiteral("Distribuidora de Carnes Bom Corte Ltda"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESTINO")).AsString(), QStringLiteral("Londrina - PR"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ENDERECO_DESTINO")).AsString(), QStringLiteral("Avenida Brasil 1500"));
}

// Over lines of several notes the statement tells the first and the last
// number: the note query's own text, run over three notes.
TEST_F(CertificadoVistoria, TheNumbersOfSeveralNotesReadFromTheLowestToTheHighest)
{
    // The numbers go in out of order, so a query that took the first and last rows as stored would
    // give 12 and 11 instead of 10 and 12.
    for (const int numero : {12, 10, 11}) {
        executa(QStringLiteral("INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
                               "CODIGO_CLIENTE, SITUACAO) VALUES (:S, 1, :N, 7211, 'I')"),
                {{"S", 7400 + numero}, {"N", numero}});
        // The line takes the same key as its note, 7410 to 7412, and names no consignee, so the
        // note's customer is the one read.
        executa(QStringLiteral("INSERT INTO ZELVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, "
                               "SEQUENCIAL_NOTA_SAIDA, DESCRICAO, UNIDADE, QUANTIDADE, PESO) "
                               "VALUES (:S, :S, 'CORTE', 'KG', 1, 10)"),
                {{"S", 7400 + numero}});
    }
    const auto t = tela();
    const QString texto = t->Q_Relatorio.SQL.Text();
    // If the condition were worded otherwise, the replace below would change nothing and the query
    // would cover one note. The assertion stops the test there with a clear cause.
    ASSERT_TRUE(texto.contains(u"N.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"));
    TQuery q;
    // replace changes the string it is called on, so it works on a copy of the constant text. With
    // the parameter at 7410, the range takes in exactly the three notes added above.
    q.SQL.SetText(QString(texto).replace(QStringLiteral("N.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"),
                                         QStringLiteral("N.SEQUENCIAL_NOTA_SAIDA BETWEEN :NOTA_SAIDA AND 7412")));
    q.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsInteger(7410);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTAS")).AsString(), QStringLiteral("10 a 12"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_INI")).AsInteger(), 10);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_FIM")).AsInteger(), 12);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString(),
              QStringLiteral("Distribuidora de Carnes Bom Corte Ltda"));
}

TEST_F(CertificadoVistoria, NothingPrintsWithoutAKindOfDocument)
{
    const auto t = tela();
    // The answer is queued first because the handler shows its message during the click and waits
    // for a reply.
    responder.expectMessage(QStringLiteral("Informe o tipo de Documento para imprimir!"), mrOk,
                            QString::fromUtf8(kCaptionInformacao));
    imprime(*t);
    EXPECT_TRUE(fila.sent.empty());
}

// Lonvetra's guide of the demo note, byte for byte as the printer gets it.
TEST_F(CertificadoVistoria, AGuideGoesToThePrinterAsItsForm)
{
    configura("ex_impressao_guia_transito_lonvetra");
    const auto t = tela();
    escolhe(*t, 0);
    imprime(*t);
    ASSERT_EQ(fila.sent.size(), 1u);
    EXPECT_EQ(formato(t->RDprint1), QStringLiteral("51x136 lpp 6 cpp 17"));
    // The comparison gives "igual" when the bytes match the stored job. A change of a control code
    // or a blank fails it, even where the text reads the same.
    EXPECT_EQ(test::comparaComFixture(QStringLiteral("guia-lonvetra.prn"), fila.sent[0].content),
              QStringLiteral("igual"));
}

// The closing block prints the manager's selected note's city and company
// where the company asks for its data; the preview shows the job and
// sends nothing.
TEST_F(CertificadoVistoria, TheCertificatePreviewShowsTheManagersCompany)
{
    executa(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1"));
    configura("ex_impressao_guia_transito_lonvetra");
    const GerenciadorCertificadoFalso gerenciador;
    const auto t = tela();
    escolhe(*t, 1);
    responder.expectForm(QStringLiteral("F_RDprint_Preview"), mrOk);
    t->B_VisualizaClick(t->B_Visualiza);
    EXPECT_TRUE(fila.sent.empty());
    const QStringList pagina = paginaImpressa(*t);
    EXPECT_TRUE(pagina.at(25).contains(u"Campinas")) << pagina.at(25).toStdString();
    EXPECT_TRUE(pagina.at(27).endsWith(u"Frigorífico Ipê Amarelo Campinas")) << pagina.at(27).toStdString();
    // The screen's typed transport follows a fixed "Rodoviário - " on the form.
    EXPECT_TRUE(pagina.at(28).contains(u"Rodoviário - CAMINHÃO FRIGORÍFICO"));
    EXPECT_TRUE(pagina.at(26).contains(u"DIVERSOS"));
    // Quantities print with two decimals and weights with three, with a comma for decimals and a
    // point for thousands.
    EXPECT_EQ(
        pagina.at(11).trimmed(),
        QStringLiteral("120,00  CAIXAS        CARNE BOVINA CONGELADA SEM OSSO                         2.400,000"));
}

// Huldane's guide of edible products takes the larger form; its routine is
// another plant's, not the library's, so nothing reaches the printer.
TEST_F(CertificadoVistoria, AGuideOfAnotherPlantSetsItsPageButPrintsNothing)
{
    configura("ex_impressao_guia_transito_huldane");
    const auto t = tela();
    escolhe(*t, 0);
    responder.expectMessage(kSemGuia, mrOk, QString::fromUtf8(kCaptionErro));
    imprime(*t);
    // The flag is set by the check of the note's products, and it picks the 63-line form at 8
    // lines per inch over the 44-line one.
    EXPECT_EQ(t->layout_comestivel, 1);
    EXPECT_EQ(formato(t->RDprint1), QStringLiteral("63x140 lpp 8 cpp 17"));
    EXPECT_TRUE(fila.sent.empty()) << "an empty job feeds no form";

    // All three products of the note are made inedible, and the same screen prints again. The
    // smaller form then shows that the check runs at each print.
    executa(
        QStringLiteral("UPDATE ZELVA_VEN.PRODUTO SET COMESTIVEL = 0 WHERE SEQUENCIAL_PRODUTO IN (7221, 7222, 7223)"));
    responder.expectMessage(kSemGuia, mrOk, QString::fromUtf8(kCaptionErro));
    imprime(*t);
    EXPECT_EQ(formato(t->RDprint1), QStringLiteral("44x136 lpp 6 cpp 17"));

    // An empty routine name ends in the same message as a name with no routine behind it.
    configura("");
    responder.expectMessage(kSemGuia, mrOk, QString::fromUtf8(kCaptionErro));
    imprime(*t);
    EXPECT_TRUE(fila.sent.empty());
}

// Each print starts from the screen's own page: a guide's 8 lines per inch
// are not left to the next certificate.
TEST_F(CertificadoVistoria, EachPrintStartsFromTheScreensOwnPage)
{
    configura("ex_impressao_guia_transito_mirquesa", "ex_impressao_certificado_sanitario_tavrelo");
    // Both prints go through one screen. Opening a second one would start from a fresh page and
    // could not show a setting left behind by the guide.
    const auto t = tela();
    escolhe(*t, 0);
    imprime(*t);
    EXPECT_EQ(formato(t->RDprint1), QStringLiteral("64x160 lpp 8 cpp 17"));
    escolhe(*t, 1);
    imprime(*t);
    EXPECT_EQ(formato(t->RDprint1), QStringLiteral("44x142 lpp 6 cpp 17"));
    ASSERT_EQ(fila.sent.size(), 2u);
}

// Sinop's guide reads the Tavrelo lines, each product with the plant's
// inspection number, and prints Tavrelo's block at 20 characters per inch.
TEST_F(CertificadoVistoria, SinopsGuideReadsTheTavreloLines)
{
    configura("ex_impressao_guia_transito_sinop");
    const auto t = tela();
    escolhe(*t, 0);
    imprime(*t);
    ASSERT_EQ(fila.sent.size(), 1u);
    EXPECT_EQ(formato(t->RDprint1), QStringLiteral("44x136 lpp 6 cpp 20"));
    // Printing has moved the query through its rows and left it open, so the cursor goes back to
    // the first row before its fields are read.
    t->Q_Relatorio.First();
    EXPECT_EQ(t->Q_Relatorio.FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF")).AsString(), QStringLiteral("7222/2918"));
    // FindField returns null for a missing column, where FieldByName would raise. The missing
    // emission date tells that the guide ran the Tavrelo statement.
    EXPECT_EQ(t->Q_Relatorio.FindField(QStringLiteral("DATA_EMISSAO")), nullptr);
    EXPECT_TRUE(paginaImpressa(*t).at(26).contains(u"TAVRELO"));
}

TEST_F(CertificadoVistoria, ANoteWithoutProductsOpensNoJob)
{
    configura("ex_impressao_guia_transito_huldane");
    const auto t = tela();
    escolhe(*t, 0);
    executa(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_NOTA_SERVICO SET SEQUENCIAL_PRODUTO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 7201"));
    responder.expectMessage(kSemProdutos, mrOk, QString::fromUtf8(kCaptionErro));
    EXPECT_THROW(imprime(*t), EAbort) << "the edible check finds no product";
    // The exception comes before the job is opened, so no half-made job is left for the next
    // print.
    EXPECT_FALSE(t->RDprint1.Aberto());

    executa(QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 7201"));
    // An expected message answers one dialog, so it is queued again for the second click.
    responder.expectMessage(kSemProdutos, mrOk, QString::fromUtf8(kCaptionErro));
    EXPECT_THROW(imprime(*t), EAbort) << "a note not issued has no lines";
    EXPECT_FALSE(t->RDprint1.Aberto());
    EXPECT_TRUE(fila.sent.empty());
}

// The note is the one its caller hands: a manager opens the screen for
// each selected note, and no outgoing-note screen is there to ask.
TEST_F(CertificadoVistoria, EachScreenPrintsTheNoteItWasOpenedFor)
{
    executa(QStringLiteral(
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, CODIGO_CLIENTE, "
        "DATA_EMISSAO, SITUACAO) VALUES (7202, 1, 4712, 7212, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 'I')"));
    executa(
        QStringLiteral("INSERT INTO ZELVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                       "SEQUENCIAL_PRODUTO, DESCRICAO, UNIDADE, QUANTIDADE, PESO) VALUES (7241, 7202, 7222, 'Picanha', "
                       "'KG', 8, 160)"));
    configura("ex_impressao_guia_transito_lonvetra");
    const NotaCertificado nota = NotaCertificadoDoSequencial(7202);
    EXPECT_EQ(nota.numero, 4712);
    EXPECT_EQ(nota.empresa, 1);
    // The screen for 7202 is opened first and prints after the one for 7201 exists. A note kept in
    // state shared by the screens would by then be 7201, and the checks below would fail.
    const auto segunda = tela(7202);
    const auto primeira = tela(7201);
    escolhe(*segunda, 0);
    imprime(*segunda);
    const QStringList pagina = paginaImpressa(*segunda);
    EXPECT_TRUE(pagina.at(23).contains(u"4712")) << pagina.at(23).toStdString();
    EXPECT_TRUE(pagina.at(23).contains(u"160,000"));
    EXPECT_TRUE(pagina.at(26).contains(u"Casa de Carnes Pampa S.A."));
    EXPECT_TRUE(pagina.at(29).contains(u"Porto Alegre - RS"));
    EXPECT_TRUE(pagina.at(34).contains(u"15")) << "dated by its own note";
    // A key with no note raises instead of giving an empty record. The cast to void drops the
    // unused result.
    EXPECT_THROW((void)NotaCertificadoDoSequencial(9999), Exception);
}

// A note longer than its form goes on to the next, each full form closed
// by its own totals, the last by the block with the note's.
TEST_F(CertificadoVistoria, ALongNoteGoesOnToTheNextForm)
{
    // The two-digit numbers keep the names in order, CORTE 00 to CORTE 11, between the beef and
    // "Miúdos". With the note's three lines that makes 15, of which 11 fit on a form.
    for (int i = 0; i < 12; ++i)
        executa(QStringLiteral(
                    "INSERT INTO ZELVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                    "DESCRICAO, UNIDADE, QUANTIDADE, PESO) VALUES (:ID, 7201, :D, 'CX', 1, 10)"),
                {{"ID", 7300 + i}, {"D", QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'))}});
    configura("ex_impressao_guia_transito_lonvetra");
    const auto t = tela();
    escolhe(*t, 0);
    imprime(*t);
    ASSERT_EQ(t->RDprint1.Paginas().size(), 2u);
    const QStringList primeira = paginaImpressa(*t, 0);
    // The two cuts of beef and nine of the new lines fill the first form.
    EXPECT_TRUE(primeira.at(21).contains(u"CORTE 08"));
    // The subtotal covers this form alone: the beef's 160 and nine lines of 1 make 169, and 2400 +
    // 3250.5 + 90 make 5740.5.
    EXPECT_TRUE(primeira.at(22).trimmed().startsWith(u"169,00")) << primeira.at(22).toStdString();
    EXPECT_TRUE(primeira.at(22).endsWith(u" 5.740,500"));
    EXPECT_TRUE(primeira.at(23).isEmpty()) << "no block on a form that goes on";
    const QStringList segunda = paginaImpressa(*t, 1);
    EXPECT_TRUE(segunda.at(11).contains(u"CORTE 09"));
    EXPECT_TRUE(segunda.at(14).contains(u"Miúdos bovinos congelados"));
    EXPECT_TRUE(segunda.at(22).isEmpty()) << "no subtotal on the last form";
    // The closing block gives the whole note, not the rest of it: 6350.75 + 12 x 10 = 6470.75 in
    // weight, and 195 + 12 = 207 in quantity.
    EXPECT_TRUE(segunda.at(23).contains(u"6.470,750")) << segunda.at(23).toStdString();
    EXPECT_TRUE(segunda.at(23).contains(u"207,00"));
}

// Line breaks typed into a description would break the form's lines: they
// become blanks, up to the length of the trimmed line.
TEST(RemoveChar, LineBreaksOfALineBecomeBlanks)
{
    struct Caso {
        const char* linha;
        const char* limpa;
    };
    // The trimmed length sets how many characters are looked at, counted from the start of the
    // untrimmed line. "CARNE\nBOVINA\r" trims to 12, so the break in 13th place stays; "\nCARNE"
    // trims to 5, and its leading break is among those five.
    const Caso casos[] = {
        {"CARNE\r\nBOVINA", "CARNE  BOVINA"},
        {"CARNE\nBOVINA\r", "CARNE BOVINA\r"},
        {"\nCARNE", " CARNE"},
        {"SEM QUEBRA", "SEM QUEBRA"},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(QString::fromLatin1(c.linha)),
                  QString::fromLatin1(c.limpa))
            << c.linha;
}

}  // namespace
}  // namespace zelva
