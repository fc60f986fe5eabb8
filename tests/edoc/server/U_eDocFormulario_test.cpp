/*
 * Covers printing on paper forms for a company without electronic notes: the user confirms the
 * number in a dialog, the note is printed and its SITUACAO goes from 'D' to 'A'. Tests open the
 * manager on one note, hand imprimirNotasFormulario the screen's own selection or a query of the
 * fixture, and read the outcome from the recording printer, the recording form spooler and the
 * NOTA_FISCAL table. Others look at the print panel's buttons, and at which buttons come back
 * after the documents step for two country codes. Dialog answers are queued before the call that
 * shows the dialog.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QVariant>

#include "edoc/server/U_eDoc.h"
#include "platform/database/Database.h"
#include "platform/report/PaperForms.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/CapturaImpressora.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

const QString kTitulo = QStringLiteral("Formulário de Confirmação");

// A company without electronic notes, two categories (one with a layout of
// two pipelines, one with none) and notes in typing of each.
const char* const kCenario = R"(
UPDATE ZELVA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1;
INSERT INTO ZELVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT)
VALUES (9901, 'FORMULARIO TESTE', 'modelo-relatorio 1
relatorio titulo="Nota" dados=RBpp_ItemNota papel=210x280 margens=8,8,10,10
banda tipo=titulo altura=40
campo esquerda=0 topo=0 largura=200 altura=18 dados=RBpp_NotaFiscal campo=NUMERO_DOCUMENTO
banda tipo=detalhe altura=16
campo esquerda=0 topo=0 largura=360 altura=14 dados=RBpp_ItemNota campo=DESCRICAO
');
INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ID_LAYOUT_NOTA_FISCAL)
VALUES (9902, 'VENDA BALCAO', 9901);
INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO)
VALUES (9903, 'REMESSA SEM LAYOUT');
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, CATEGORIA,
                                   ORIGEM, DATA_CRIACAO)
VALUES (99101, 8101, '1', 'D', 1, 9902, 'A', TO_DATE('01/12/2026 08:00', 'DD/MM/YYYY HH24:MI'));
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, CATEGORIA,
                                   ORIGEM, DATA_CRIACAO)
VALUES (99102, 8102, '1', 'D', 1, 9903, 'A', TO_DATE('01/12/2026 09:00', 'DD/MM/YYYY HH24:MI'));
INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, CATEGORIA,
                                   ORIGEM, DATA_CRIACAO)
VALUES (99103, 8103, '1', 'P', 1, 9902, 'A', TO_DATE('01/12/2026 10:00', 'DD/MM/YYYY HH24:MI'));
INSERT INTO ZELVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, DESCRICAO)
VALUES (99111, 99101, 1, 'Costela bovina resfriada');
INSERT INTO ZELVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, DESCRICAO)
VALUES (99112, 99101, 2, 'Acém bovino resfriado');
)";

// Note 99101 has two items and a category with a layout, 99102 a category without one, and 99103
// is 'P' and so not printable. The tests lean on these differences and on the ascending ids, which
// put 99101 ahead of the other two.
class FormularioEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        tdb.connection().runScript(QString::fromUtf8(kCenario));
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString situacao(int id)
    {
        return tdb.value(
            QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id));
    }
    // The manager on the note, as a company without electronic notes opens it.
    std::unique_ptr<TF_eDoc> gerenciador(int id)
    {
        auto tela = std::make_unique<TF_eDoc>();
        tela->consultaServidorAoAbrir = false;
        // EXPECT_TRUE and not ASSERT_TRUE, since the latter returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(tela->prepararNFe(id));
        return tela;
    }
    // The notes given, in order, as the selection the panel prints.
    TQuery& selecao(const QString& ids)
    {
        // One query serves all calls, so a reference returned earlier shows the new rows after the
        // next call. It is closed before its text changes; the id -1 gives an empty selection.
        TQuery& q = notas;
        q.Close();
        q.SQL.SetText(QStringLiteral("SELECT ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SITUACAO FROM ZELVA_NFE.NOTA_FISCAL"
                                     " WHERE ID_NOTA_FISCAL IN (%1) ORDER BY ID_NOTA_FISCAL")
                          .arg(ids));
        q.Open();
        return q;
    }
    // The number dialog answered as given; the number it asked for kept.
    void confirmaNumero(TModalResult resposta)
    {
        // The lambda runs later, when the dialog opens, so resposta is captured by value. An
        // unknown property gives an invalid QVariant, which converts to 0, so a dialog without
        // v_numero_nota fails the comparison with 8101.
        responder.expectForm(QStringLiteral("F_eDocValidaNumeroNota"), [this, resposta](QDialog& d) {
            numeroPedido = d.property("v_numero_nota").toDouble();
            return resposta;
        });
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    // A recorder or responder is declared before the scope that installs it, so on destruction the
    // scope goes first and does not outlive what it refers to.
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    RecordingPaperFormSpooler spooler;
    PaperFormSpoolerScope spoolerEmUso{spooler};
    test::CapturaImpressora impressora;
    ReportPrinterScope impressoraEmUso{impressora};
    double numeroPedido = 0;
    TQuery notas{QStringLiteral("Data_Base")};
};

TEST_F(FormularioEdoc, PrintsTheNoteOnAnEighteenCentimetreFormAndSetsItPrinted)
{
    auto tela = gerenciador(99101);
    // isVisibleTo and not isVisible: the screen is not shown in the test, so isVisible would be
    // false for the panel whatever its own state.
    EXPECT_TRUE(tela->Pnl_Impressao->isVisibleTo(tela.get()));
    confirmaNumero(mrOk);
    tela->imprimirNotasFormulario(tela->selecionarNFe());

    EXPECT_EQ(numeroPedido, 8101);
    ASSERT_EQ(impressora.printed.size(), 1U);
    const QPageLayout pagina = ReportPageLayout(impressora.printed[0]);
    // The layout's text says papel=210x280, yet the page is expected at 180 by 180 mm, so the
    // form's size overrides the layout's. 180 mm is 510.24 points; rounded to whole points that is
    // 179.92 mm, within the half millimetre allowed.
    EXPECT_NEAR(pagina.fullRect(QPageLayout::Millimeter).width(), 180, 0.5);
    EXPECT_NEAR(pagina.fullRect(QPageLayout::Millimeter).height(), 180, 0.5);
    // The title is the layout row's DESCRICAO and not the titulo="Nota" inside its text.
    EXPECT_EQ(impressora.printed[0].title, QStringLiteral("FORMULARIO TESTE"));
    const QStringList textos = impressora.printed[0].pages.at(0).Texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("8101"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Costela bovina resfriada")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Acém bovino resfriado")));
    ASSERT_EQ(spooler.formList.size(), 1U);
    EXPECT_EQ(spooler.formList[0].name, QStringLiteral("Custom"));
    // The spooler's sizes are in thousandths of a millimetre: 180 mm x 1000 = 180000.
    EXPECT_EQ(spooler.formList[0].size.width(), 180000);
    EXPECT_EQ(spooler.selectedForm, QStringLiteral("Custom"));
    EXPECT_EQ(situacao(99101), QStringLiteral("A"));
}

TEST_F(FormularioEdoc, LeavingTheNumberCheckPrintsNothing)
{
    auto tela = gerenciador(99101);
    confirmaNumero(mrCancel);
    tela->imprimirNotasFormulario(tela->selecionarNFe());
    EXPECT_TRUE(impressora.printed.empty());
    EXPECT_EQ(situacao(99101), QStringLiteral("D"));
}

TEST_F(FormularioEdoc, ACategoryWithoutLayoutStopsAtItsNoteAndKeepsTheOnesPrinted)
{
    auto tela = gerenciador(99101);
    // The number dialog is scripted once, for 99101. Note 99102 is stopped before its number would
    // be asked, and the first note's print and change to 'A' stay as they are.
    confirmaNumero(mrOk);
    responder.expectMessage(
        QStringLiteral("Layout não cadastrado na Categoria REMESSA SEM LAYOUT! Por favor, verifique!"));
    tela->imprimirNotasFormulario(selecao(QStringLiteral("99101, 99102")));
    EXPECT_EQ(numeroPedido, 8101);
    EXPECT_EQ(impressora.printed.size(), 1U);
    EXPECT_EQ(situacao(99101), QStringLiteral("A"));
    EXPECT_EQ(situacao(99102), QStringLiteral("D"));
}

TEST_F(FormularioEdoc, SelectionsThatCannotPrintAreRefusedBeforeThePrinterIsTouched)
{
    struct Caso {
        const char* nome;
        QString ids;
        QString aviso;
    };
    QStringList muitas;
    // 51 is the first count over the limit of 50. These notes are in typing and have the category
    // with a layout, so their count is the one thing wrong with them; the ids run from 99200 to
    // 99250, clear of the scenario's.
    for (int i = 0; i < 51; ++i) {
        tdb.connection().runScript(
            QStringLiteral(
                "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SITUACAO, CODIGO_EMPRESA,"
                " CATEGORIA) VALUES (%1, %2, 'D', 1, 9902);")
                .arg(99200 + i)
                .arg(8200 + i));
        muitas << QString::number(99200 + i);
    }
    const std::vector<Caso> casos{
        {"vazia", QStringLiteral("-1"), QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
        {"51 notas", muitas.join(u','), QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas")},
        {"uma em P", QStringLiteral("99101, 99103"),
         QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!")},
    };
    auto tela = gerenciador(99101);
    // The recorders are not cleared between cases: a refusal leaves them empty, so anything
    // recorded in one case would fail the next ones too. No number dialog is scripted, as the
    // refusal comes before it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        responder.expectMessage(c.aviso);
        tela->imprimirNotasFormulario(selecao(c.ids));
        EXPECT_TRUE(spooler.calls.isEmpty());
        EXPECT_TRUE(impressora.printed.empty());
    }
    EXPECT_EQ(situacao(99101), QStringLiteral("D"));
}

TEST_F(FormularioEdoc, CancellingFromThePanelAsksFirstAndLeavesThePanelEnabled)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 99101;"));
    auto tela = gerenciador(99101);
    responder.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mrNo);
    tela->BtnCancelaIntegralClick();
    EXPECT_EQ(situacao(99101), QStringLiteral("A"));
    EXPECT_TRUE(tela->BtnCancelaIntegral->isEnabled());
    EXPECT_FALSE(tela->BtnCancelaFormulario->isEnabled());
}

TEST_F(FormularioEdoc, TheFormOnlyCancelStaysOffOutsideTheLoadingList)
{
    auto tela = gerenciador(99101);
    tela->habilitaControlesImpressao(true, false);
    EXPECT_TRUE(tela->BtnCancelaIntegral->isEnabled());
    EXPECT_TRUE(tela->btnDocumentosPy->isEnabled());
    EXPECT_FALSE(tela->BtnCancelaFormulario->isEnabled());
    tela->habilitaControlesImpressao(false, true);
    EXPECT_FALSE(tela->BtnCancelaIntegral->isEnabled());
    EXPECT_TRUE(tela->btnComprovantePy->isEnabled());
    EXPECT_TRUE(tela->btnDocumentosPy->isEnabled());
}

// The demo's company without electronic notes prints its counter sale on
// the demo's 80-column form.
TEST_F(FormularioEdoc, TheDemoCounterSalePrintsOnItsCategorysForm)
{
    // 8851 is not among the scenario's notes: it comes with the test database, and its category
    // brings its own layout, so nothing here depends on layout 9901.
    auto tela = gerenciador(8851);
    EXPECT_TRUE(tela->Pnl_Impressao->isVisibleTo(tela.get()));
    confirmaNumero(mrOk);
    tela->imprimirNotasFormulario(tela->selecionarNFe());
    ASSERT_EQ(impressora.printed.size(), 1U);
    EXPECT_EQ(impressora.printed[0].title, QStringLiteral("FORMULARIO CONTINUO 80 COLUNAS"));
    const QStringList textos = impressora.printed[0].pages.at(0).Texts();
    for (const char* texto :
         {"851", "LATICÍNIOS RIO CLARO LTDA", "Contrafilé bovino resfriado", "Acém bovino resfriado"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_EQ(situacao(8851), QStringLiteral("A"));
}

// "Documentos" gives its buttons back as the company prints: through the
// print panel in country 5860, through the document-server buttons
// elsewhere; each road leaves the other's buttons as they were.
TEST_F(FormularioEdoc, DocumentsHandTheButtonsBackThroughTheCompanysPanel)
{
    struct Caso {
        int pais;
        bool painelDurante;
        bool painelDepois;
        bool servidorDurante;
        bool servidorDepois;
    };
    // A row gives the panel's state during and after the step, then that of the server buttons.
    // For 5860 the panel goes from off to on and the server buttons stay off; for 55 it is the
    // other way round.
    const Caso casos[] = {{5860, false, true, false, false}, {55, false, false, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pais);
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = %1; COMMIT;").arg(c.pais));
        auto tela = gerenciador(99101);
        // Each road starts with its buttons on and the other's off, so that
        // the run shows which one it took.
        tela->habilitaControlesImpressao(c.pais == 5860, false);
        tela->habilitarBotoes(c.pais != 5860, false);
        // Both start as true, so the false expected during the step can come from the hook alone.
        bool painelDurante = true;
        bool servidorDurante = true;
        tela->ganchosPasso[QStringLiteral("imprimirDocumentosFinanceiros")] = [&](TQuery&) {
            painelDurante = tela->btnDocumentosPy->isEnabled();
            servidorDurante = tela->btnEnvia->isEnabled();
        };
        tela->btnDocumentosClick();
        // Fatal when the step did not run exactly once, because the states taken in the hook would
        // then mean nothing.
        ASSERT_EQ(tela->passosExecutados.count(QStringLiteral("imprimirDocumentosFinanceiros")), 1);
        EXPECT_EQ(painelDurante, c.painelDurante);
        EXPECT_EQ(servidorDurante, c.servidorDurante);
        for (QPushButton* b : {tela->btnDocumentosPy, tela->btnComprovantePy, tela->BtnCancelaIntegral})
            EXPECT_EQ(b->isEnabled(), c.painelDepois) << b->objectName().toStdString();
        EXPECT_EQ(tela->btnEnvia->isEnabled(), c.servidorDepois);
    }
}

}  // namespace
}  // namespace zelva::edoc
