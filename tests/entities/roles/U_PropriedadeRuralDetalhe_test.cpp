/*
 * Drives the rural property detail form through its own handlers, against the test database, and
 * checks the result in its fields, its widgets and the stored rows. The first fixture opens the
 * form on one property, already in edit, and the tests write fields, press buttons and read the
 * tables back by SQL. Dialogs and messages are announced to the responder before the call that
 * raises them, so the order of those two steps matters. The second fixture adds a fake HTTP server
 * with a table of replies, so that a press of the monitoring button can be followed from the
 * request to the stored row.
 */
#include "entities/roles/U_PropriedadeRuralDetalhe.h"

#include <map>
#include <memory>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include "entities/EntidadeFixture.h"
#include "entities/roles/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "entities/roles/U_PropriedadeRuralDetalheDocumentos.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/EnvScope.h"
#include "support/FakeHttpServer.h"

namespace zelva::test {
namespace {

using Request = FakeHttpServer::Request;
using Reply = FakeHttpServer::Reply;

// Fazenda Boa Vista (2, in Pará, of the rancher the service knows) and
// Fazenda Santa Helena (1, in Campinas), as the demo has them.
class PropriedadeDetalhe : public EntidadeTeste {
protected:
    // Builds a new form at each call and destroys the previous one, so a field, dataset or widget
    // reference taken from an earlier call dangles. A test that changes the database for the form
    // to see must do so before calling this.
    TF_PropriedadeRuralDetalhe& abre(double id)
    {
        tela = std::make_unique<TF_PropriedadeRuralDetalhe>();
        tela->Q_PropriedadeRural.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(id);
        tela->Q_PropriedadeRural.Open();
        tela->MainTable = &tela->Q_PropriedadeRural;
        // The tests write fields straight after opening, so the row is put in edit before the form
        // is shown.
        tela->Q_PropriedadeRural.Edit();
        tela->FormShow();
        return *tela;
    }
    // Looks the field up in the current form, so abre() must have run first.
    TField& campo(const char* nome) { return tela->Q_PropriedadeRural.FieldByName(QString::fromLatin1(nome)); }
    // Gives the result as UTF-8 in a std::string, which compares directly with plain literals and
    // prints readably when a check fails.
    std::string valor(const QString& sql) { return value(sql).toStdString(); }

    void TearDown() override
    {
        // The form goes before the base fixture is torn down. Left to the member's destructor, it
        // would outlive that step, since the destructor runs after TearDown().
        tela.reset();
        EntidadeTeste::TearDown();
    }

    std::unique_ptr<TF_PropriedadeRuralDetalhe> tela;
};

TEST_F(PropriedadeDetalhe, AdeparaShowsOnlyForPara)
{
    // The call to abre() is sequenced before the argument, so tela.get() is already the new form.
    // isVisibleTo() tells whether the field would show if the form did, which needs no window on
    // screen.
    EXPECT_TRUE(abre(2).edtNumeroAdepara->isVisibleTo(tela.get()));
    EXPECT_TRUE(tela->lblNumeroAdepara->isVisibleTo(tela.get()));
    EXPECT_FALSE(abre(1).edtNumeroAdepara->isVisibleTo(tela.get()));
}

TEST_F(PropriedadeDetalhe, ProducerRegistrationCaptionFollowsTheRancher)
{
    // The same property is opened three times, because the caption is checked on a freshly shown
    // form: a rancher of type J gives the first text, type F the second. With the country and name
    // configured below, that name wins although the rancher is still of type F.
    EXPECT_EQ(abre(2).lblInscricaoProdutor->text(), QStringLiteral("Inscrição Produtor"));
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET TIPO_PESSOA = 'F' WHERE CODIGO_ENTIDADE = 1003;"));
    EXPECT_EQ(abre(2).lblInscricaoProdutor->text(), QStringLiteral("Inscrição Estadual"));
    run(QStringLiteral(
        "UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 5860, NOMENCLATURA_INSC_PRODUTOR = 'RUC';"));
    EXPECT_EQ(abre(2).lblInscricaoProdutor->text(), QStringLiteral("RUC"));
}

// The opener's list may lack the columns the detail needs: it reads its
// own row of the list's key.
TEST_F(PropriedadeDetalhe, OpensItsOwnRowOfTheListsKey)
{
    // The list holds just three columns and no NUMERO_CAR, TIPO_ENTIDADE or POSSUI_CNPJ, so the
    // values checked in the dialog can only come from a row the form read itself.
    TQuery listaCliente;
    listaCliente.SQL.Add(
        QStringLiteral("SELECT ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NOME FROM ZELVA_AGR.PROPRIEDADE_RURAL"
                       " WHERE ID_PROPRIEDADE_RURAL = 2"));
    listaCliente.CachedUpdates = true;
    listaCliente.Open();
    // Built here and not by abre(), because AlteraRegistro() has to do the opening that abre()
    // would do by hand.
    TF_PropriedadeRuralDetalhe detalhe;
    // The checks run while AlteraRegistro() has the form up, so the callback can use the local
    // form by reference. It answers with cancel.
    responder.expectForm(QStringLiteral("F_PropriedadeRuralDetalhe"), [&](QDialog&) {
        EXPECT_EQ(detalhe.Q_PropriedadeRural.FieldByName(QStringLiteral("NUMERO_CAR")).AsString(),
                  QStringLiteral("PA-1504208-9C2E4F6A8B0D1E3F5A7C9E1B3D5F7A9C"));
        EXPECT_EQ(detalhe.Q_PropriedadeRural.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString(),
                  QStringLiteral("J"));
        EXPECT_EQ(detalhe.Q_PropriedadeRural.FieldByName(QStringLiteral("POSSUI_CNPJ")).AsInteger(), 1);
        EXPECT_EQ(detalhe.edtDescricao->text(), QStringLiteral("Fazenda Boa Vista"));
        EXPECT_EQ(detalhe.Q_Propriedade_Rural_Distancia.RecordCount(), 2);
        return mrCancel;
    });
    detalhe.AlteraRegistro(listaCliente);
}

TEST_F(PropriedadeDetalhe, SavingWithoutDistancesIsRefused)
{
    // The distances go before the form opens, so that its distance query starts out empty.
    run(QStringLiteral("DELETE FROM ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA WHERE ID_PROPRIEDADE_RURAL = 1;"));
    abre(1);
    campo("DESCRICAO").SetAsString(QStringLiteral("Fazenda Santa Helena II"));
    responder.expectMessage(QStringLiteral("É necessário informar a distância da propriedade rural"));
    tela->B_GravaClick();
    // Reads the table and not the form's field, which was given the new name before the save was
    // refused.
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO FROM ZELVA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 1")),
              "Fazenda Santa Helena");
}

TEST_F(PropriedadeDetalhe, SavingWritesTheProperty)
{
    // Property 1 keeps its one distance row here, so the save that is refused above goes through,
    // and no message is expected.
    abre(1);
    campo("DESCRICAO").SetAsString(QStringLiteral("Fazenda Santa Helena II"));
    tela->B_GravaClick();
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO FROM ZELVA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 1")),
              "Fazenda Santa Helena II");
}

// A distance row: both distances saved at once, none dropped, one alone refused.
TEST_F(PropriedadeDetalhe, DistanceRowsNeedBothDistances)
{
    TQuery& d = abre(1).Q_Propriedade_Rural_Distancia;
    const QString conta =
        QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA WHERE ID_PROPRIEDADE_RURAL = 1");

    // First case: a company but neither distance. Post() aborts and the new row is given up, so
    // the dataset is back in browse and the table still has its one row.
    tela->b_IncluiDistanciaClick();
    d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
    EXPECT_THROW(d.Post(), EAbort);
    EXPECT_EQ(d.State(), dsBrowse);
    EXPECT_EQ(value(conta), QStringLiteral("1"));

    // Second case: 120 of asphalt and no dirt distance. Post() aborts after a message, but the row
    // stays in insert, so what was typed is kept and can be completed.
    tela->b_IncluiDistanciaClick();
    d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
    d.FieldByName(QStringLiteral("DISTANCIA_ASFALTO")).SetAsFloat(120);
    responder.expectMessage(QStringLiteral("Informe a distância corretamente! "));
    EXPECT_THROW(d.Post(), EAbort);
    EXPECT_EQ(d.State(), dsInsert);

    // Completes the same pending row instead of starting another; this time the post goes through
    // and the table has two rows.
    d.FieldByName(QStringLiteral("DISTANCIA_TERRA")).SetAsFloat(4.5);
    d.Post();
    EXPECT_EQ(value(conta), QStringLiteral("2"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
              QStringLiteral("Indústria de Alimentos Serra Azul S.A."));
    // The total is the sum of both distances: 120 + 4.5 = 124.5.
    EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("DISTANCIA_TOTAL")).AsFloat(), 124.5);

    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    // Deletes the current row, which is the one just posted, once the question is answered with
    // yes.
    tela->b_ExcluiDistanciaClick();
    EXPECT_EQ(value(conta), QStringLiteral("1"));
}

// A document the service knows is only marked deleted; one never sent goes.
TEST_F(PropriedadeDetalhe, DeletingDocumentsKeepsThoseTheServiceKnows)
{
    TQuery& docs = abre(2).Q_Documentos;
    ASSERT_EQ(docs.RecordCount(), 2);
    for (int id : {1, 2}) {
        // Finds the document by key on each turn, since the deletion before it moves the dataset's
        // current row.
        ASSERT_TRUE(docs.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), {id}));
        responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
        tela->b_ExcluiArquivoClick();
    }
    // The form's list hides both documents, also the one that is still in the table.
    EXPECT_EQ(docs.RecordCount(), 0);
    // The query has no filter by property, so it covers the whole table. "1:1" means that document
    // 1 alone is left, with EXCLUIDO set to 1, and that document 2 is gone.
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(ID_PROPRIEDADE_RURAL_DOCTOS || ':' || EXCLUIDO, ',') WITHIN GROUP "
                                   "(ORDER BY 1) FROM ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS")),
              "1:1");
}

// Leaving the CEP finds its city by the city's key, as the look-up joins
// them, also for a city whose code is not its key.
TEST_F(PropriedadeDetalhe, CepExitFillsTheCityOrWarns)
{
    // The new city has key 7001 and code 99, and the CEP row points to 7001. A search by code
    // would not find it.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (7001, 99, 'Redenção', 'PA');\n"
        "INSERT INTO ZELVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('68550-000', 'Avenida Brasil', "
        "7001, 'Centro');"));
    const struct {
        const char* cep;
        const char* cidade;
        const char* aviso;
    } cases[] = {
        {"68550-000", "Redenção", nullptr}, {"13015-904", "Campinas", nullptr}, {"77777-777", "", "CEP Inválido!!"}};
    // A case without a warning expects its city; the one with a warning leaves the city unchecked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cep);
        // A new form for each case, so that the city filled in by one cannot satisfy the next.
        abre(1);
        campo("CEP").SetAsString(QString::fromLatin1(c.cep));
        if (c.aviso)
            responder.expectMessage(QString::fromUtf8(c.aviso));
        tela->edtCEPExit(tela->edtCEP);
        if (!c.aviso) {
            EXPECT_EQ(campo("CIDADE").AsString(), QString::fromUtf8(c.cidade));
        }
        // The CEP stays as typed, also when it is unknown.
        EXPECT_EQ(campo("CEP").AsString(), QString::fromLatin1(c.cep));
    }
    // The Adepara field follows the city while the form is open: the property in Pará shows it,
    // and moving the CEP to Campinas hides it without reopening.
    EXPECT_TRUE(abre(2).edtNumeroAdepara->isVisibleTo(tela.get()));
    campo("CEP").SetAsString(QStringLiteral("13015-904"));
    tela->edtCEPExit(tela->edtCEP);
    EXPECT_FALSE(tela->edtNumeroAdepara->isVisibleTo(tela.get()));
}

TEST_F(PropriedadeDetalhe, ClosingWithAnUnknownCepStaysOpen)
{
    abre(1);
    campo("CEP").SetAsString(QStringLiteral("77777-777"));
    responder.expectMessage(QStringLiteral("CEP não encontrado!"));
    // Starts from another action, so caNone can only have been set by FormClose().
    TCloseAction acao = caHide;
    tela->FormClose(acao);
    EXPECT_EQ(acao, caNone);
}

// The document dialog: read-only once the service has the document; a new
// type brings the first of its subtypes; the PDF goes by its own statement.
TEST_F(PropriedadeDetalhe, DocumentDialogFollowsTheServicesCopy)
{
    // The dialog is reached through the form, so this reference is good until the next abre().
    TF_PropriedadeRuralDetalheDocumentos& dialogo = *abre(2).F_Documentos;
    TQuery& docs = tela->Q_Documentos;
    ASSERT_TRUE(docs.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), {1}));
    // Document 1 is the one the service has, so its type and file button are locked.
    responder.expectForm(QStringLiteral("F_PropriedadeRuralDetalheDocumentos"), [&](QDialog&) {
        EXPECT_FALSE(dialogo.lcbTipo->isEnabled());
        EXPECT_FALSE(dialogo.b_Arquivo->isEnabled());
        return mrCancel;
    });
    tela->b_AlteraArquivoClick();

    ASSERT_TRUE(docs.Locate(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), {2}));
    const QString pdf = QStringLiteral(ZELVA_FIXTURES_DIR "/geo/car.pdf");
    responder.expectForm(QStringLiteral("F_PropriedadeRuralDetalheDocumentos"), [&](QDialog&) {
        EXPECT_TRUE(dialogo.lcbTipo->isEnabled());
        // Type 1 is written to the field directly, and the exit handler then sets the subtype to
        // 11, the first of that type.
        docs.FieldByName(QStringLiteral("TIPO")).SetAsInteger(1);
        dialogo.lcbTipoExit(dialogo.lcbTipo);
        EXPECT_EQ(docs.FieldByName(QStringLiteral("SUB_TIPO")).AsInteger(), 11);
        // The file is handed over before the dialog is confirmed, as both belong to the same edit
        // of the document.
        dialogo.GravaArquivo(pdf);
        dialogo.B_GravaClick();
        return mrOk;
    });
    tela->b_AlteraArquivoClick();
    // The stored name is the bare "car.pdf" without its folder, and the stored length must equal
    // the file's size in bytes, which shows that the whole PDF arrived.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT TIPO || '|' || SUB_TIPO || '|' || NOME_ARQUIVO || '|' || LENGTH(ARQUIVO) FROM "
                             "ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS WHERE ID_PROPRIEDADE_RURAL_DOCTOS = 2")),
        "1|11|car.pdf|" + std::to_string(QFile(pdf).size()));
}

// Each tab hands the focus to its first control; the production system
// always starts again on its first inner tab.
TEST_F(PropriedadeDetalhe, ChangingTabsFocusesTheirFirstControl)
{
    abre(2);
    // QTabWidget reports a change only when the page really changes, so each case must differ from
    // the tab before it. With tsGeral last, it is reached from another tab.
    const struct {
        QWidget* aba;
        QWidget* foco;
    } cases[] = {{tela->tsComplementares, tela->edtNIRF},
                 {tela->tsHistoricoBloqueio, tela->dbgHistoricoBloqueio},
                 {tela->tsCaracterizacao, tela->rgCurralApartacao->Button(0)},
                 {tela->tsGeral, tela->edtDescricao}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aba->objectName().toStdString());
        // Leaves the inner pages on tsManejo before each change, so finding tsInfraestrutura
        // afterwards proves that the change of tab put it there.
        tela->pgcSistemaProdutivo->setCurrentWidget(tela->tsManejo);
        tela->PageControl1->setCurrentWidget(c.aba);
        // focusWidget() names the child that would get the focus if the form were activated, so
        // the check does not need an active window.
        EXPECT_EQ(tela->focusWidget(), c.foco);
        if (c.aba == tela->tsCaracterizacao) {
            EXPECT_EQ(tela->pgcSistemaProdutivo->currentWidget(), tela->tsInfraestrutura);
        }
    }
}

// The yes/no items and the production choices show the stored row and go
// back to it with the property.
TEST_F(PropriedadeDetalhe, ProductionSystemShowsAndSavesTheRow)
{
    abre(2);
    EXPECT_EQ(tela->rgCurralApartacao->ItemIndex(), 0) << "Sim";
    // Writing the field moves the radio group at once: "0" selects item 1, the "Não".
    campo("CURRAL_APARTACAO").SetAsString(QStringLiteral("0"));
    EXPECT_EQ(tela->rgCurralApartacao->ItemIndex(), 1) << "Não";
    campo("PECUARIA_LEITE").SetAsString(QStringLiteral("1"));
    campo("TIPOS_ROCADA").SetAsString(QStringLiteral("H"));
    tela->B_GravaClick();
    // "01H1" reads as the three values written above, 0, 1 and H, followed by BALANCA, which was
    // not touched and must survive the save.
    EXPECT_EQ(valor(QStringLiteral("SELECT CURRAL_APARTACAO || PECUARIA_LEITE || TIPOS_ROCADA || BALANCA FROM "
                                   "ZELVA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 2")),
              "01H1");
}

// The other destination of dead animals is asked for only with "Outros",
// as stored and as clicked.
TEST_F(PropriedadeDetalhe, OtherDestinationShowsOnlyForOutros)
{
    // Asks relative to tsManejo and not to the form, because a page that is not the current tab is
    // hidden and would make the answer false in any case. It reads tela at each call, so it
    // follows a reopened form.
    const auto visivel = [this] { return tela->mmDestinoMortoOutros->isVisibleTo(tela->tsManejo); };
    // The comma operator opens the form first and then asks about visibility.
    EXPECT_TRUE((abre(2), visivel()));
    EXPECT_FALSE((abre(1), visivel())) << "no destination chosen";
    const struct {
        int item;
        bool outros;
    } cliques[] = {{2, true}, {0, false}, {1, false}, {2, true}};
    // The clicks start from property 1, which has no destination. Item 2 is "Outros": the memo
    // appears with it, goes away with items 0 and 1, and comes back.
    for (const auto& c : cliques) {
        SCOPED_TRACE(c.item);
        tela->rgDestinoAnimalMorto->Button(c.item)->click();
        EXPECT_EQ(visivel(), c.outros);
    }
}

// F3 on the company's code searches the companies and brings the chosen
// one with its name; on another column it is the grid's.
TEST_F(PropriedadeDetalhe, CompanySearchFillsTheDistanceRow)
{
    TQuery& d = abre(1).Q_Propriedade_Rural_Distancia;
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    // Declared after the search form, so it runs before that form is destroyed, also when the test
    // ends early. The global pointer never refers to a dead form.
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });

    // Column 2 is not the company's code: no search form is expected and the key comes back
    // unchanged, left for the grid.
    tela->dbgDistancia->SetFocusedColumn(2);
    int tecla = Qt::Key_F3;
    tela->dbgDistanciaKeyDown(tecla);
    EXPECT_EQ(tecla, Qt::Key_F3);

    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&pesquisa](QDialog&) {
        pesquisa.Query.Locate(QStringLiteral("Código"), {2});
        // RecNo() counts from 1 and the model's rows from 0, hence the subtraction.
        pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(pesquisa.Query.RecNo() - 1, 0));
        pesquisa.DBGrid1DblClick();
        return TModalResult(pesquisa.result());
    });
    tela->dbgDistancia->SetFocusedColumn(0);
    tela->dbgDistanciaKeyDown(tecla);
    // The handler takes the key by reference and sets it to zero once it has used it, so that the
    // grid does not act on it as well.
    EXPECT_EQ(tecla, 0);
    // The chosen company goes into the existing row, which is left in edit and not yet posted.
    EXPECT_EQ(d.State(), dsEdit);
    EXPECT_EQ(d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 2);
    EXPECT_EQ(d.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
              QStringLiteral("Indústria de Alimentos Serra Azul S.A."));
}

// Leaving a cell of a row being typed shows the company's name and the
// total at once, which are not typed; a row only looked at is left alone.
TEST_F(PropriedadeDetalhe, LeavingADistanceCellRecomputesTheRow)
{
    TQuery& d = abre(1).Q_Propriedade_Rural_Distancia;
    TDBGrid& grade = *tela->dbgDistancia;
    for (int i = 0; i < grade.Columns.Count(); ++i) {
        // Inside this loop the local name hides the fixture's campo().
        const QString campo = grade.Columns[i].BoundFieldName();
        EXPECT_EQ(static_cast<bool>(grade.Columns[i].ReadOnly), campo == u"RAZAO_SOCIAL" || campo == u"DISTANCIA_TOTAL")
            << campo.toStdString();
    }
    const auto total = [&d] { return d.FieldByName(QStringLiteral("DISTANCIA_TOTAL")).AsFloat(); };
    // Walks across the cells without typing. The dataset must stay in browse, as a recomputation
    // that wrote to the row would put it in edit.
    grade.SetFocusedColumn(0);
    grade.SetFocusedColumn(3);
    grade.SetFocusedColumn(2);
    EXPECT_EQ(d.State(), dsBrowse);

    tela->b_IncluiDistanciaClick();
    grade.SetFocusedColumn(0);
    d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
    // The field was set in code, so it is the move to another column that brings the company's
    // name.
    grade.SetFocusedColumn(2);
    EXPECT_EQ(d.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
              QStringLiteral("Indústria de Alimentos Serra Azul S.A."));
    d.FieldByName(QStringLiteral("DISTANCIA_ASFALTO")).SetAsFloat(120);
    grade.SetFocusedColumn(3);
    // With the dirt distance still empty, the total is the asphalt distance alone: 120 + nothing =
    // 120.
    EXPECT_DOUBLE_EQ(total(), 120);
    d.FieldByName(QStringLiteral("DISTANCIA_TERRA")).SetAsFloat(4.5);
    grade.SetFocusedColumn(4);
    EXPECT_DOUBLE_EQ(total(), 124.5);
    // The moves recompute the row but do not post it.
    EXPECT_EQ(d.State(), dsInsert);
}

// Wraps a body as a successful JSON reply; a caller that needs another status changes it on the
// result.
Reply json(const QByteArray& corpo)
{
    return {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = corpo};
}

// The monitoring button against the geo-monitoring service on 127.0.0.1.
class MonitoramentoPropriedade : public PropriedadeDetalhe {
protected:
    void SetUp() override
    {
        TQuery q;
        // The form takes the service's address from this row, so changing it sends the requests to
        // the fake server. It must be done before a test presses the button.
        q.SQL.Add(QStringLiteral("UPDATE ZELVA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = 6501"));
        q.ParamByName(QStringLiteral("URL")).SetAsString(servidor.url(QStringLiteral("/api/")));
        q.ExecSQL();
        // The login comes before the other calls, so its reply is set here for all the tests of
        // this fixture.
        respostas["POST /api/login"] = json(R"({"X-Token":"tk-1"})");
        // The table is searched when a request arrives, so a test can add replies after SetUp().
        // The key is the method, a space and the path, such as "GET /api/solicitacao/58213"; a
        // route that was not set gets a 404 with an error body.
        servidor.respondWith([this](const Request& r) {
            const auto it = respostas.find(r.method + ' ' + r.target);
            Reply falta = json(R"({"error":true,"message":"rota desconhecida"})");
            falta.status = 404;
            return it == respostas.end() ? falta : it->second;
        });
    }

    // The newest request, as the list shows it.
    std::string maisNova(const char* colunas)
    {
        // The columns are pasted in as SQL by the first arg(), so they must be plain ASCII and
        // hold no marker such as %2, which the second arg() would replace. The descending order
        // puts the newest request first.
        return valor(
            QStringLiteral("SELECT %1 FROM ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_PROPRIEDADE_RURAL = %2 "
                           "ORDER BY ID_ORDEM_COMPRA_MONITORAMENTO DESC")
                .arg(QString::fromLatin1(colunas))
                .arg(propriedade));
    }

    // The priority dialog answered with a priority and an observation.
    void pedePrioridade(int prioridade, const QString& observacao)
    {
        // Captures by copy, because the dialog opens after this method has returned and its
        // parameters are gone.
        responder.expectForm(QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento"), [=](QDialog& d) {
            auto& p = static_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(d);
            // The dialog's property panel is hidden when it is opened from the property itself.
            EXPECT_FALSE(p.pnlPropriedade->isVisibleTo(&p));
            p.SetPrioridade(prioridade);
            p.mmObservacao->setPlainText(observacao);
            p.btnSolicitarClick();
            return mrOk;
        });
    }

    // The property whose requests maisNova() reads; it must match the one the test opens.
    int propriedade = 2;
    EnvScope senha{"ZELVA_SMGEO_SENHA", "senha-geo"};
    FakeHttpServer servidor;
    std::map<QByteArray, Reply> respostas;
};

TEST_F(MonitoramentoPropriedade, NewRequestAddsARowWithTheServiceId)
{
    // Without earlier requests the button offers a new one, as its tip shows.
    run(QStringLiteral("DELETE FROM ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO;"));
    respostas["POST /api/solicitacao"] = json(R"({"insert_id":60001,"status":"recebida"})");
    abre(2);
    EXPECT_EQ(tela->btnMonitoramento->toolTip(), QStringLiteral("Solicitar Monitoramento"));
    pedePrioridade(1, QStringLiteral("embarque na sexta"));
    responder.expectMessage(QStringLiteral("Operação realizada com sucesso!"));
    tela->btnMonitoramentoClick();

    const auto pedidos = servidor.requests();
    // The login and then the request itself, which is why the body is checked at index 1.
    ASSERT_EQ(pedidos.size(), 2u);
    // The rancher and the property go by the ids the service knows, 4410 and 321877, and not by
    // their keys 1003 and 2. The priority goes as text.
    EXPECT_EQ(pedidos[1].body,
              QByteArrayLiteral(R"({"pecuarista":"4410","propriedade":"321877","unidade_origem":"IPE-SP-01",)"
                                R"("prioridade":"1","observacoes":"embarque na sexta"})"));
    // The service's insert_id, 60001, is kept as the request's id. NVL makes an empty message
    // visible as "-".
    EXPECT_EQ(
        maisNova(
            "ID_SOLICITACAO || '|' || SITUACAO_SOLICITACAO || '|' || USUARIO_SOLICITACAO || '|' || NVL(MENSAGEM, '-')"),
        "60001|0|ZELVA|-");
    EXPECT_EQ(tela->Q_Monitoramento.FieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).AsString(),
              QStringLiteral("Em Aberto"));
    // With a request open, the same button now consults it instead of asking for another.
    EXPECT_EQ(tela->btnMonitoramento->toolTip(), QStringLiteral("Consultar Monitoramento"));
}

TEST_F(MonitoramentoPropriedade, PendingRequestIsReadWithoutTheDialog)
{
    // The two replies share the id 58213 of the stored pending request: the first tells that it is
    // concluded, the second brings the result.
    respostas["GET /api/solicitacao/58213"] =
        json(R"([{"status":"concluida","status_solicitacao":"2","data_conclusao":"2025-12-16 11:20:00"}])");
    // The raw string has two backslashes before each slash of the link. JSON decoding leaves one,
    // and the stored link must have none.
    respostas["GET /api/monitoramento/58213"] = json(
        R"([{"id":"M-9031","situacao":"1","biomas":"Amazônia","anotacoes":"sem sobreposição","PDF":"https:\\/\\/smgeo.invalid\\/r\\/9031.pdf",)"
        R"("data_monitoramento":"2025-12-16 10:55:00"}])");
    abre(2);
    EXPECT_EQ(tela->btnMonitoramento->toolTip(), QStringLiteral("Consultar Monitoramento"));
    responder.expectMessage(QStringLiteral("Operação realizada com sucesso!"));
    tela->btnMonitoramentoClick();

    // The conclusion date comes from the first reply, 11:20, and not from the 10:55 of the
    // monitoring itself.
    EXPECT_EQ(
        maisNova(
            "ID_SOLICITACAO || '|' || SITUACAO_SOLICITACAO || '|' || ID_MONITORAMENTO || '|' || SITUACAO_MONITORAMENTO "
            "|| '|' || BIOMA || '|' || ANOTACOES || '|' || LINK_PDF_RESULTADO || '|' || "
            "TO_CHAR(DATA_CONCLUSAO, 'DD/MM/YYYY HH24:MI')"),
        "58213|2|M-9031|1|Amazônia|sem sobreposição|https://smgeo.invalid/r/9031.pdf|16/12/2025 11:20");
    EXPECT_EQ(tela->Q_Monitoramento.FieldByName(QStringLiteral("DESCRICAO_MONITORAMENTO")).AsString(),
              QStringLiteral("Liberado"));
    // Once the request is concluded, the button offers a new one again.
    EXPECT_EQ(tela->btnMonitoramento->toolTip(), QStringLiteral("Solicitar Monitoramento"));
}

TEST_F(MonitoramentoPropriedade, InsufficientDataAsksAgainAndCancellingSendsNothing)
{
    // There is no filter, so all stored requests become insufficient and the newest one is too,
    // whichever it is.
    run(QStringLiteral("UPDATE ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO SET SITUACAO_SOLICITACAO = 3;"));
    abre(2);
    responder.expectForm(QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento"), mrCancel);
    tela->btnMonitoramentoClick();
    // Not even the login is sent when the dialog is cancelled.
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO")), QStringLiteral("2"));
}

// Requests the service cannot take are recorded without enough data, with
// the reason.
TEST_F(MonitoramentoPropriedade, RefusedRequestsAreRecordedAsInsufficientData)
{
    const struct {
        const char* nome;
        const char* preparo;
        const char* mensagem;
    } cases[] = {
        {"pecuarista sem id no serviço", "UPDATE ZELVA_PEC.PECUARISTA SET ID_INTEGRACAO = NULL;",
         "Vínculo não localizado para a propriedade CAR PA-1504208-9C2E4F6A8B0D1E3F5A7C9E1B3D5F7A9C"},
        {"propriedade sem CAR",
         "UPDATE ZELVA_PEC.PROPRIEDADE_RURAL SET NUMERO_CAR = NULL WHERE ID_PROPRIEDADE_RURAL = 2;",
         "Monitoramento Propriedade Rural - CAR não Informado"},
    };
    // The changes of the first case stay in force for the second, which therefore has neither the
    // rancher's id nor the CAR. That the CAR message comes then shows that the CAR is checked
    // first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        // The earlier requests are removed for each case, so that the row read below is the one
        // just recorded.
        run(QStringLiteral("DELETE FROM ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO;") + QString::fromUtf8(c.preparo));
        abre(2);
        pedePrioridade(0, QString());
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        tela->btnMonitoramentoClick();
        // Situation 3 with "-" for the service's id, since no request was accepted. The stored
        // message is the same text that was shown.
        EXPECT_EQ(maisNova("SITUACAO_SOLICITACAO || '|' || NVL(ID_SOLICITACAO, '-') || '|' || MENSAGEM"),
                  "3|-|" + std::string(c.mensagem));
        EXPECT_EQ(tela->Q_Monitoramento.FieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).AsString(),
                  QStringLiteral("Dados Insuficientes"));
        EXPECT_EQ(tela->btnMonitoramento->toolTip(), QStringLiteral("Consultar Monitoramento"));
    }
}

}  // namespace
}  // namespace zelva::test
