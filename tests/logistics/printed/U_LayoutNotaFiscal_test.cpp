#include "logistics/printed/U_LayoutNotaFiscal.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "logistics/documents/DocumentosTeste.h"
#include "logistics/printed/PortaGerenciadorEdoc.h"
#include "logistics/printed/U_LayoutNotaFiscalDetalhe.h"
#include "platform/report/U_ReportDesigner.h"

namespace zelva {
namespace {

// The manager's invoice statements, as its stand-in gives them.
class GerenciadorLayoutFalso : public PortaGerenciadorEdoc {
public:
    // Each parameter of the statement has its type in the list beside it. With one Float and one
    // DateTime, a design that gave both the same type would fail its test.
    ConsultaGerenciador Q_NotaFiscal() const override
    {
        return {
            QStringLiteral(
                "SELECT NF.ID_NOTA_FISCAL, 4711 NUMERO_DOCUMENTO, 'Distribuidora de Carnes Bom Corte Ltda' NOME_DEST\n"
                "  FROM ZELVA_NFE.NOTA_FISCAL NF\n"
                " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND :DATA_EMISSAO IS NULL"),
            {{QStringLiteral("ID_NOTA_FISCAL"), db::FieldType::Float},
             {QStringLiteral("DATA_EMISSAO"), db::FieldType::DateTime}}};
    }
    ConsultaGerenciador Q_ItemNota() const override
    {
        return {QStringLiteral("SELECT I.DESCRICAO, I.QUANTIDADE FROM ZELVA_NFE.ITEM_NOTA I\n"
                               " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ORDER BY I.NUMERO_ITEM"),
                {{QStringLiteral("ID_NOTA_FISCAL"), db::FieldType::Float}}};
    }
    QString NFeSelecionada(const QString&) const override { return {}; }
};

// A template the reader accepts: the report line stands before the band, the order that the
// refused template in a later test breaks. It ends in a line break, and the round trip compares
// every byte, so that break must survive the editor.
const QByteArray kModelo =
    "modelo-relatorio 1\n"
    "relatorio titulo=\"Nota\" dados=RBpp_ItemNota\n"
    "banda tipo=titulo altura=20\n"
    "campo esquerda=0 topo=0 largura=200 altura=16 dados=RBpp_NotaFiscal campo=NOME_DEST\n";

const QString kSalvar = QStringLiteral("Deseja salvar as alterações?");

class LayoutNotaFiscal : public test::DocumentosDemo {
protected:
    void SetUp() override
    {
        DocumentosDemo::SetUp();
        // Called by hand, as the tests do not show the window themselves; the first test counts
        // the rows straight after it.
        lista.FormShow();
    }
    // The list on the layout of that description, in edit.
    TF_LayoutNotaFiscalDetalhe& detalheEm(const char* descricao)
    {
        // A description that is not found fails the test here. It is EXPECT because ASSERT returns
        // without a value, which a function returning a reference cannot do.
        EXPECT_TRUE(lista.MainTable.Locate(QStringLiteral("DESCRICAO"), {QString::fromLatin1(descricao)}));
        // Later tests change the description in this edit, cancel it, or expect to find it again
        // after the design.
        lista.MainTable.Edit();
        return *lista.F_LayoutNotaFiscalDetalhe;
    }
    // Reads through a query of its own and not through the list, so it sees what was saved and not
    // an edit still pending.
    QByteArray modeloGravado(const char* descricao)
    {
        TQuery q(dono);
        q.SQL.SetText(QStringLiteral("SELECT LAYOUT FROM ZELVA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :D"));
        q.ParamByName(QStringLiteral("D")).SetAsString(QString::fromLatin1(descricao));
        q.Open();
        // <sem linha> tells a missing row from a row with an empty template: a renamed layout
        // gives the first under its old description, a refused save gives the empty array.
        return q.IsEmpty() ? QByteArray("<sem linha>") : q.Fields(0).AsBytes();
    }
    // What the designer shows, and then typed into it and closed.
    void projeta(const QByteArray& texto, QString* mostrado = nullptr, QString* modelo = nullptr)
    {
        // This only queues the answer; it runs when a click opens the designer. The lambda copies
        // the pointers, so the strings behind them must still be alive then.
        responder.expectForm(QStringLiteral("RB_Designer"), [=](QDialog& d) {
            // A cast to a reference throws on another kind of dialog, so no other form can pass
            // for the designer.
            auto& projetista = dynamic_cast<TF_ReportDesigner&>(d);
            // Read before anything is typed, since setPlainText would replace the text the
            // designer opened with.
            if (mostrado)
                *mostrado = projetista.Editor->toPlainText();
            if (modelo)
                *modelo = projetista.L_Modelo->text();
            // A null array leaves the editor as it is, while an empty one that is not null would
            // clear it. A test passes QByteArray() to open the designer only to look.
            if (!texto.isNull())
                projetista.Editor->setPlainText(QString::fromUtf8(texto));
            // Closing after a change raises the save question, so a caller that passes a text must
            // queue the answer to it as well.
            projetista.close();
            return mrOk;
        });
    }

    // Declared ahead of the list, so it exists before the list is built and outlives it.
    GerenciadorLayoutFalso gerenciador;
    TF_LayoutNotaFiscal lista;
};

TEST_F(LayoutNotaFiscal, ListsTheLayoutsWithoutLocateNorPrint)
{
    EXPECT_EQ(lista.MainTable.RecordCount(), 2);
    EXPECT_FALSE(botaoVisivel(lista.B_Localiza));
    EXPECT_FALSE(botaoVisivel(lista.B_Print));
    EXPECT_TRUE(lista.B_Altera->isEnabled());
}

TEST_F(LayoutNotaFiscal, ANewLayoutDrawsItsCodeAsItIsInserted)
{
    lista.MainTable.Append();
    // The list starts with two layouts and the code drawn is 3, there right after Append and
    // before any Post.
    EXPECT_EQ(lista.MainTable.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsInteger(), 3);
    lista.MainTable.Cancel();
}

// The template is kept in LAYOUT of the row its description finds, and is
// what the designer shows the next time.
TEST_F(LayoutNotaFiscal, ATemplateIsSavedAndReloadedByItsDescription)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 132 COLUNAS");
    // A start value that is not empty: if the designer never opened, the isEmpty check below would
    // fail and not pass by chance.
    QString mostrado = QStringLiteral("<nada>");
    QString modelo;
    projeta(kModelo, &mostrado, &modelo);
    responder.expectMessage(kSalvar, mrYes);
    detalhe.B_AbrirArquivoClick();
    EXPECT_TRUE(mostrado.isEmpty()) << "no template stored yet";
    EXPECT_EQ(modelo, QStringLiteral("Modelo: FORMULARIO CONTINUO 132 COLUNAS"));
    EXPECT_EQ(modeloGravado("FORMULARIO CONTINUO 132 COLUNAS"), kModelo);
    EXPECT_EQ(detalhe.CurrentReport->PrinterName, QStringLiteral("Epson LX-300"));
    EXPECT_EQ(detalhe.RB_Designer, nullptr) << "freed when it closed";

    // Nothing is typed this time, so no save question is queued, and the designer must show what
    // the first round stored.
    projeta(QByteArray(), &mostrado);
    detalhe.B_AbrirArquivoClick();
    EXPECT_EQ(mostrado.toUtf8(), kModelo);
}

// The designer's pipelines are the manager's statements, their
// parameters of the manager's types.
TEST_F(LayoutNotaFiscal, TheDesignOffersTheManagersInvoiceFields)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 80 COLUNAS");
    detalhe.LoadReport();
    // The query's text may come back with \r\n breaks and one more at the end, while the manager's
    // uses \n. Both are evened out so that only the statement is compared.
    EXPECT_EQ(detalhe.Q_NotaFiscal.SQL.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(),
              gerenciador.Q_NotaFiscal().sql);
    EXPECT_EQ(detalhe.Q_ItemNota.SQL.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(),
              gerenciador.Q_ItemNota().sql);
    EXPECT_EQ(detalhe.Q_NotaFiscal.ParamByName(QStringLiteral("DATA_EMISSAO")).DataType(), db::FieldType::DateTime);
    EXPECT_EQ(detalhe.Q_NotaFiscal.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).DataType(), db::FieldType::Float);
    // On the report, Pipelines is a lookup called by name; ASSERT stops the test before an unset
    // one is called.
    ASSERT_TRUE(detalhe.CurrentReport->Pipelines);
    // Addresses are compared: the lookup must give the form's own query, not a copy of it.
    EXPECT_EQ(detalhe.CurrentReport->Pipelines(QStringLiteral("RBpp_NotaFiscal")), &detalhe.Q_NotaFiscal);
    // The lower-case name finds the same query, so the lookup ignores case.
    EXPECT_EQ(detalhe.CurrentReport->Pipelines(QStringLiteral("rbpp_itemnota")), &detalhe.Q_ItemNota);
    EXPECT_EQ(detalhe.CurrentReport->Pipelines(QStringLiteral("RBpp_Imprime_Comprovante_Retencao")), nullptr)
        << "a pipeline with no data source is not made";
    EXPECT_FALSE(detalhe.CurrentReport->Template.isEmpty()) << "the demo layout's template";

    // Loading again leaves one pipeline of each name.
    detalhe.LoadReport();
    // On the form, Pipelines is a container. Had the second load added its two to the first two,
    // the size would be 4.
    EXPECT_EQ(detalhe.Pipelines.size(), 2u);
}

TEST_F(LayoutNotaFiscal, CancelKeepsTheDesignerOpenAndNoLeavesWithoutSaving)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 132 COLUNAS");
    bool abertoDepoisDoCancela = false;
    // Written out here and not through projeta, because the window must be looked at between two
    // closes.
    responder.expectForm(QStringLiteral("RB_Designer"), [&](QDialog& d) {
        auto& projetista = dynamic_cast<TF_ReportDesigner&>(d);
        projetista.Editor->setPlainText(QString::fromUtf8(kModelo));
        projetista.close();
        abertoDepoisDoCancela = projetista.isVisible();
        projetista.close();
        return mrOk;
    });
    // The answers are used in the order queued, one for each close: cancel keeps the window, no
    // lets it go. Swapped, the first close would already leave.
    responder.expectMessage(kSalvar, mrCancel);
    responder.expectMessage(kSalvar, mrNo);
    detalhe.B_AbrirArquivoClick();
    EXPECT_TRUE(abertoDepoisDoCancela);
    // Empty and not <sem linha>: the row is there and nothing was written to its template.
    EXPECT_TRUE(modeloGravado("FORMULARIO CONTINUO 132 COLUNAS").isEmpty());
}

// A template the reader refuses is not saved: the designer stays open with
// the line at fault.
TEST_F(LayoutNotaFiscal, ATemplateThatDoesNotReadIsNotSaved)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 132 COLUNAS");
    bool aberto = false;
    responder.expectForm(QStringLiteral("RB_Designer"), [&](QDialog& d) {
        auto& projetista = dynamic_cast<TF_ReportDesigner&>(d);
        projetista.Editor->setPlainText(QStringLiteral("modelo-relatorio 1\nbanda tipo=rodape altura=10\n"));
        projetista.close();
        aberto = projetista.isVisible();
        // Emptying the editor does not take the change back: the next close still asks, which is
        // why a second save question is queued.
        projetista.Editor->setPlainText(QString());
        projetista.close();
        return mrOk;
    });
    // Three messages in turn: the first close asks and gets yes, the save stops with the reader's
    // message, and the second close asks again and gets no.
    responder.expectMessage(kSalvar, mrYes);
    responder.expectMessage(QStringLiteral("Modelo de relatório, linha 2: a banda vem depois do relatório"), mrOk);
    responder.expectMessage(kSalvar, mrNo);
    detalhe.B_AbrirArquivoClick();
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(modeloGravado("FORMULARIO CONTINUO 132 COLUNAS").isEmpty());
}

// The row is saved before the design, so its new description finds it.
TEST_F(LayoutNotaFiscal, AChangedDescriptionIsSavedBeforeTheDesign)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 132 COLUNAS");
    lista.MainTable.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("FORMULARIO 132 NOVO"));
    projeta(kModelo);
    responder.expectMessage(kSalvar, mrYes);
    detalhe.B_AbrirArquivoClick();
    EXPECT_EQ(modeloGravado("FORMULARIO 132 NOVO"), kModelo);
    // The row was renamed and no second one added, so the old description finds nothing.
    EXPECT_EQ(modeloGravado("FORMULARIO CONTINUO 132 COLUNAS"), QByteArray("<sem linha>"));
    // Saving the row ends its edit, so the edit has to be taken up again for the user to go on in
    // the detail form.
    EXPECT_EQ(lista.MainTable.State(), dsEdit) << "back in edit";
}

TEST_F(LayoutNotaFiscal, ALayoutWithoutDescriptionIsNotDesigned)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 132 COLUNAS");
    lista.MainTable.FieldByName(QStringLiteral("DESCRICAO")).Clear();
    responder.expectMessage(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"), mrOk,
                            QString::fromUtf8(kCaptionErro));
    // The message comes first and EAbort then ends the click. No designer is queued, as none may
    // open.
    EXPECT_THROW(detalhe.B_AbrirArquivoClick(), EAbort);
    lista.MainTable.Cancel();
}

// The designer's preview prints the template over the manager's queries.
TEST_F(LayoutNotaFiscal, TheDesignerPreviewsTheTemplate)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 80 COLUNAS");
    detalhe.LoadReport();
    // The designer works on the report that LoadReport has set, so the load comes first. It is
    // built here directly and not through the detail form's button, so no save question is queued.
    TF_ReportDesigner projetista(*detalhe.CurrentReport);
    responder.expectForm(QStringLiteral("F_Preview"), mrOk);
    projetista.B_VisualizaClick();
    // This template names a pipeline the form does not offer. The preview refuses it with the name
    // of the data, not with a line of the text.
    projetista.Editor->setPlainText(
        QStringLiteral("modelo-relatorio 1\nrelatorio dados=RBpp_Imprime_Comprovante_Retencao\n"
                       "banda tipo=detalhe altura=10\n"));
    responder.expectMessage(
        QStringLiteral(
            "O modelo de relatório usa os dados \"RBpp_Imprime_Comprovante_Retencao\", que o documento não tem."),
        mrOk);
    projetista.B_VisualizaClick();
}

TEST_F(LayoutNotaFiscal, TheDesignerSavesACopyOfTheTemplateToAFile)
{
    TF_LayoutNotaFiscalDetalhe& detalhe = detalheEm("FORMULARIO CONTINUO 80 COLUNAS");
    detalhe.LoadReport();
    TF_ReportDesigner projetista(*detalhe.CurrentReport);
    const QString arquivo = pastas.filePath(QStringLiteral("copia.rtm"));
    // The name offered is the layout's description with .rtm; the dialog answers with a path in
    // the test's folder.
    responder.expectFileDialog(QStringLiteral("FORMULARIO CONTINUO 80 COLUNAS.rtm"), arquivo);
    projetista.B_SalvarArquivoClick();
    EXPECT_EQ(test::conteudo(arquivo), detalhe.CurrentReport->Template);
    EXPECT_FALSE(detalhe.CurrentReport->Modified) << "a copy is no save of the layout";
}

}  // namespace
}  // namespace zelva
