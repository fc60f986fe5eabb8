/*
 * Drives the rancher form on demo entities, among them 1003, which already is a rancher, and 1006,
 * which is new to the role, then reads the outcome back by SQL. The fixture opens the entity,
 * builds and shows the form on it, and puts a temporary private folder and a recording file opener
 * in place of the real ones. Messages, file dialogs and modal forms are answered by expectations
 * registered on the responder, so each has to be registered before the click that raises it.
 * Settings and rows a form must see are changed by SQL before that form is opened. Where a check
 * aborts a save, the test expects both the message and an EAbort, then looks at what was or was
 * not written.
 */
#include "entities/roles/U_Entidade2_Pecuarista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include "entities/registry/DetalheFixture.h"
#include "entities/roles/U_EntidadePecuaristaDocumentos.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/FakeHttpServer.h"

namespace zelva::test {
namespace {

// Tail of the refusal message. It begins with the quote that closes the file name, so a test
// writes its own start up to the name, such as O anexo "x.doc, and appends this. The text is not
// ASCII and has to go through fromUtf8.
const char* const kRecusaTipo = "\" não é um documento que o sistema abra (PDF e imagens). Por favor verifique.";

// The rancher form on an entity of the demo, shown, with the private folder
// and the desktop under the test's control.
class Pecuarista : public DetalheTeste {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works with a folder
        // that could not be created.
        ASSERT_TRUE(dir.isValid());
        // Set before a form exists. Only the path is handed over: nothing here creates the folder
        // itself.
        qputenv("ZELVA_ANEXOS_PASTA", pasta().toUtf8());
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, so it is never left alive over an
        // entity that has already been closed.
        form.reset();
        // The variable belongs to the whole process and would otherwise point later tests at a
        // folder that is deleted with this fixture.
        qunsetenv("ZELVA_ANEXOS_PASTA");
        DetalheTeste::TearDown();
    }

    // Opens the entity and then a new rancher form on it. The reference returned lasts until the
    // next call or TearDown, since both destroy the form; a test that loops must take it again on
    // each round.
    TF_Entidade2_Pecuarista& pecuarista(int codigo)
    {
        // Without this the old form would live until the assignment below, that is, through the
        // opening of another entity and the construction of its successor. Edits a refused save
        // left pending go away with it.
        form.reset();
        abre(codigo);
        form = std::make_unique<TF_Entidade2_Pecuarista>();
        form->show();
        // Delivers the events that showing the form has queued, so that visibility and height are
        // settled before a test reads them.
        QApplication::processEvents();
        return *form;
    }
    // This and doc() go through the current form without a check, so pecuarista() has to be called
    // first.
    TField& pec(const char* nome) { return form->Q_Pecuarista.FieldByName(QString::fromLatin1(nome)); }
    TField& doc(const char* nome) { return form->Q_Documentos.FieldByName(QString::fromLatin1(nome)); }
    QString pasta() const { return dir.filePath(QStringLiteral("privada")); }
    // Writes a file for a file dialog to offer. It lies beside the private folder, not in it, so a
    // file later found in that folder must have been put there by the form. The checks are EXPECT
    // because a fatal assertion needs a function returning void; the file is flushed and closed
    // when f goes out of scope.
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(conteudo), conteudo.size());
        return caminho;
    }
    // The key is returned as text, ready to be put into other statements. For an entity new to the
    // role it is worth asking only after the form has written the rancher.
    QString idPecuarista(int codigo)
    {
        return value(
            QStringLiteral("SELECT ID_PECUARISTA FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(idDe(codigo)));
    }
    // A file that cannot be opened gives a marker text instead of empty bytes, so a failed
    // comparison shows why it failed.
    static QByteArray conteudo(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(não abriu)");
    }
    // The one file the desktop was asked to open: in the private folder.
    QString abertoNaPasta()
    {
        EXPECT_EQ(desktop.opened.size(), 1);
        // The check above does not end the function, and taking the first item of an empty list is
        // undefined, hence the early return.
        if (desktop.opened.isEmpty())
            return {};
        // Taking the entry out, rather than reading it, leaves the list ready for the next check.
        const QString aberto = desktop.opened.takeFirst();
        // Compares the file's directory with the folder itself, so a file in a subfolder would
        // fail as well.
        EXPECT_EQ(QFileInfo(aberto).absolutePath(), QFileInfo(pasta()).absoluteFilePath());
        return aberto;
    }

    QTemporaryDir dir;
    RecordingFileOpener desktop;
    // Declared after desktop, which it refers to: members are destroyed in reverse order, so the
    // scope ends while the opener still exists.
    FileOpenerScope escopo{desktop};
    std::unique_ptr<TF_Entidade2_Pecuarista> form;
};

// An entity new to the role opens on an inserted record that takes its
// document and states nothing; only a company keeps its person type.
TEST_F(Pecuarista, ANewRancherTakesTheEntitysDocumentAndStatesNothing)
{
    // The last case first turns the entity's person type into 'E' and still expects 'F', while 'J'
    // is carried over unchanged. That update stays in the database for the rest of the test.
    const struct {
        int codigo;
        const char* ajuste;
        const char* tipoPessoa;
    } casos[] = {
        {1006, "", "F"},
        {1001, "", "J"},
        {1006, "UPDATE ZELVA_VEN.ENTIDADE SET TIPO_PESSOA = 'E' WHERE CODIGO_ENTIDADE = 1006", "F"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        if (*c.ajuste)
            run(QString::fromLatin1(c.ajuste));
        TF_Entidade2_Pecuarista& f = pecuarista(c.codigo);
        // Fatal, because the defaults checked below mean something only on a record that has just
        // been inserted.
        ASSERT_EQ(f.Q_Pecuarista.State(), dsInsert);
        // CURRVAL is the last number this session drew from the sequence, so equality shows that
        // the form took its key from there and drew no other since.
        EXPECT_EQ(pec("ID_PECUARISTA").AsString(),
                  value(QStringLiteral("SELECT ZELVA_PEC.SQ_PECUARISTA.CURRVAL FROM DUAL")));
        EXPECT_EQ(pec("ID_ENTIDADE").AsInteger(), idDe(c.codigo));
        EXPECT_EQ(pec("CPF_CNPJ").AsString(), campo("CPF_CNPJ").AsString());
        EXPECT_EQ(pec("TIPO_PESSOA").AsString(), QLatin1String(c.tipoPessoa));
        EXPECT_EQ(pec("PREVIDENCIA_CONTRIBUICAO").AsString(), QStringLiteral("1"));
        EXPECT_EQ(pec("INCIDENCIA_FUNRURAL").AsString(), QStringLiteral("R"));
        // Null is ruled out apart from the zero test, so a field that was never filled in does not
        // pass as 0.
        for (const char* zero : {"DESTACA_FUNRURAL", "ALIQUOTA_FUNRURAL", "UTILIZA_CNPJ_SEFAZ", "POSSUI_CNPJ",
                                 "NR_LOTE_INICIAL", "NR_LOTE_FINAL"})
            EXPECT_TRUE(!pec(zero).IsNull() && pec(zero).AsDecimal().isZero()) << zero;
    }
}

// Without reserved lots the box is hidden, the form is 413 high and lots 0
// are saved; with them the form is 502 high and each bad range is refused
// with the record left being inserted, while equal bounds are saved.
TEST_F(Pecuarista, ReservedLotsShowTheirBoxAndAreChecked)
{
    {
        // The inner block ends the life of this reference, because the next pecuarista() call
        // destroys the form behind it.
        TF_Entidade2_Pecuarista& f = pecuarista(1006);
        EXPECT_FALSE(f.gbLotes->isVisible());
        EXPECT_EQ(f.height(), 413);
        f.B_GravaClick();
        EXPECT_EQ(value(QStringLiteral("SELECT NR_LOTE_INICIAL || '-' || NR_LOTE_FINAL FROM ZELVA_PEC.PECUARISTA"
                                       " WHERE ID_ENTIDADE = %1")
                            .arg(idDe(1006))),
                  QStringLiteral("0-0"));
    }
    // Takes back the save above, both the link and the rancher row, so that 1006 is new to the
    // role again. A single arg() fills every %1. The setting has to be in place before the form is
    // opened below.
    run(QStringLiteral("DELETE FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1 AND ID_TIPO_ENTIDADE = 15;"
                       "DELETE FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1;"
                       "UPDATE ZELVA.CONFIG_ZELVA SET LOTES_ABATE_MANUAL_RESERVADOS = 1")
            .arg(idDe(1006)));
    TF_Entidade2_Pecuarista& f = pecuarista(1006);
    EXPECT_TRUE(f.gbLotes->isVisible());
    EXPECT_EQ(f.height(), 502);
    // The cases also fix the order of the checks. With 0 and 0 the complaint is about the initial
    // lot, not the final one; with 10 and -1 the final lot is refused for its sign although it is
    // also below the initial one; 10 and 9 passes both sign checks and fails only the comparison.
    const struct {
        int de, ate;
        const char* recusa;
    } recusas[] = {
        {0, 0, "Atenção! O campo Lote Inicial deve conter valor maior que Zero. "},
        {-4, 10, "Atenção! O campo Lote Inicial deve conter valor maior que Zero. "},
        {10, -1, "Atenção! O campo Lote Final deve conter valor maior que Zero. "},
        {10, 9, "Atenção! O Lote Final não pode ser menor que o Lote Inicial. "},
    };
    for (const auto& r : recusas) {
        pec("NR_LOTE_INICIAL").SetAsInteger(r.de);
        pec("NR_LOTE_FINAL").SetAsInteger(r.ate);
        responder.expectMessage(QString::fromUtf8(r.recusa));
        EXPECT_THROW(f.B_GravaClick(), EAbort) << r.de << ' ' << r.ate;
        // The record is still being inserted, which is why the same form can take the next pair of
        // numbers without being reopened.
        EXPECT_EQ(f.Q_Pecuarista.State(), dsInsert);
    }
    // None of the four refused saves may have left a row behind.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(idDe(1006))),
              QStringLiteral("0"));
    // The smallest range that passes: 1300 is above zero and not less than 1300.
    pec("NR_LOTE_INICIAL").SetAsInteger(1300);
    pec("NR_LOTE_FINAL").SetAsInteger(1300);
    f.B_GravaClick();
    EXPECT_EQ(f.result(), mrOk);
    EXPECT_EQ(value(QStringLiteral("SELECT NR_LOTE_INICIAL || '-' || NR_LOTE_FINAL FROM ZELVA_PEC.PECUARISTA"
                                   " WHERE ID_ENTIDADE = %1")
                        .arg(idDe(1006))),
              QStringLiteral("1300-1300"));
}

// Unticking "Destaca Funrural" takes the rate to 0 on the revenue; ticking
// it and choosing the payroll frees the rate again.
TEST_F(Pecuarista, TheRateFollowsTheFunruralChoices)
{
    TF_Entidade2_Pecuarista& f = pecuarista(1003);
    EXPECT_TRUE(f.edtAliquotaFunrural->isEnabled());
    // An exact comparison is fine here, as 1.5 has an exact binary form.
    EXPECT_EQ(pec("ALIQUOTA_FUNRURAL").AsFloat(), 1.5);
    // Clicking the control, rather than setting the field, runs the form's own reaction to the
    // user's change.
    f.cbDestacaFunrural->click();
    EXPECT_EQ(pec("DESTACA_FUNRURAL").AsString(), QStringLiteral("0"));
    EXPECT_EQ(pec("ALIQUOTA_FUNRURAL").AsFloat(), 0.0);
    EXPECT_EQ(pec("INCIDENCIA_FUNRURAL").AsString(), QStringLiteral("R"));
    EXPECT_FALSE(f.edtAliquotaFunrural->isEnabled());
    EXPECT_TRUE(f.rgIncidenciaFunrural->ReadOnly());
    // Ticking again unlocks only the choice of incidence. That choice still stands on revenue,
    // 'R', so the rate stays disabled until the payroll is chosen.
    f.cbDestacaFunrural->click();
    EXPECT_FALSE(f.rgIncidenciaFunrural->ReadOnly());
    EXPECT_FALSE(f.edtAliquotaFunrural->isEnabled());
    // Button 1 stores 'F' and button 0 stores 'R', so the position of the buttons matters to this
    // test.
    f.rgIncidenciaFunrural->Button(1)->click();
    EXPECT_EQ(pec("INCIDENCIA_FUNRURAL").AsString(), QStringLiteral("F"));
    EXPECT_TRUE(f.edtAliquotaFunrural->isEnabled());
    f.rgIncidenciaFunrural->Button(0)->click();
    EXPECT_FALSE(f.edtAliquotaFunrural->isEnabled());
}

// With the documents validated, a CNPJ for the counter-note must be one;
// without the box ticked it is not looked at.
TEST_F(Pecuarista, TheCounterNoteCnpjIsValidated)
{
    // For the base 11.444.777/0001 the weighted sum is 214, with remainder 5 by 11, giving 11 - 5
    // = 6; with that 6 added the second sum is 230, remainder 10, giving 1. The check digits are
    // therefore 61, and 62 is wrong. The middle case really stores the wrong number, and the last
    // one overwrites it.
    const struct {
        int possui;
        const char* cnpj;
        bool recusa;
    } casos[] = {
        {1, "11.444.777/0001-62", true},
        {0, "11.444.777/0001-62", false},
        {1, "11.444.777/0001-61", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cnpj);
        TF_Entidade2_Pecuarista& f = pecuarista(1003);
        pec("POSSUI_CNPJ").SetAsInteger(c.possui);
        pec("CNPJ").SetAsString(QLatin1String(c.cnpj));
        if (c.recusa) {
            responder.expectMessage(QStringLiteral("CNPJ Inválido!"), mrOk, QStringLiteral("Atenção"));
            EXPECT_THROW(f.B_GravaClick(), EAbort);
            // The rancher already existed, so the refused save leaves it being edited, not
            // inserted.
            EXPECT_EQ(f.Q_Pecuarista.State(), dsEdit);
        } else {
            f.B_GravaClick();
            EXPECT_EQ(
                value(QStringLiteral("SELECT CNPJ FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(idDe(1003))),
                QLatin1String(c.cnpj));
        }
    }
}

// A company abroad that validates the RUC checks its last digit by mod 11,
// except for a natural person.
TEST_F(Pecuarista, ACompanyAbroadChecksTheRucDigit)
{
    // Both settings are written before the loop, so every form opened in it starts under them.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 600, VALIDA_RUC_REGISTRO_EXTERIOR = 1"));
    // For 80000519, weights from 2 upwards starting at the right give 9*2 + 1*3 + 5*4 + 8*9 = 113.
    // The remainder by 11 is 3, and 11 - 3 = 8, so -8 is right and -7 is wrong. The accepted cases
    // change the stored row, which is why each case sets both the type and the document again.
    const struct {
        const char* tipo;
        const char* documento;
        bool recusa;
    } casos[] = {
        {"J", "80000519-7", true},
        {"A", "80000519-7", true},
        {"F", "80000519-7", false},
        {"J", "80000519-8", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.documento);
        TF_Entidade2_Pecuarista& f = pecuarista(1003);
        pec("TIPO_PESSOA").SetAsString(QLatin1String(c.tipo));
        pec("CPF_CNPJ").SetAsString(QLatin1String(c.documento));
        if (c.recusa) {
            responder.expectMessage(QStringLiteral("Dígito Verificador do RUC inválido! "));
            EXPECT_THROW(f.B_GravaClick(), EAbort);
        } else {
            f.B_GravaClick();
            EXPECT_EQ(f.result(), mrOk);
        }
    }
}

// The entity's new document reaches the rancher only when the rancher kept
// the old one.
TEST_F(Pecuarista, AnEntitysNewDocumentLeavesADifferentRancherDocumentAlone)
{
    // Makes the rancher's document differ from the entity's before the entity is opened and given
    // a third number.
    run(QStringLiteral(
        "UPDATE ZELVA_PEC.PECUARISTA SET CPF_CNPJ = '11.222.333/0001-81'"
        " WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1003)"));
    // Only the entity's form is used here. No rancher form is open, so pec() and doc() must not be
    // called in this test.
    TF_Entidade2_Detalhe& d = abre(1003);
    edita();
    poe("CPF_CNPJ", QStringLiteral("11.444.777/0001-61"));
    ASSERT_TRUE(d.GravaDadosEntidade());
    EXPECT_EQ(value(QStringLiteral("SELECT CPF_CNPJ FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(idDe(1003))),
              QStringLiteral("11.222.333/0001-81"));
}

// Each card added is the current one and ends the one before it at the
// server's time; the rancher is written first, the card's file with it;
// the list keeps every card, oldest first, and the current one opens from
// the private folder as it was stored.
TEST_F(Pecuarista, ANewSignatureCardEndsTheCurrentOne)
{
    TF_Entidade2_Pecuarista& f = pecuarista(1006);
    // The literal holds a zero byte, so its size has to be given or the array would stop there.
    // The 20 bytes are 19 written ones plus the closing zero. The bytes 00, 01 and FF would show
    // up any handling of the file as text.
    const QByteArray pdf("%PDF-1.4\n\x00\x01\xff cartao", 20);
    responder.expectFileDialog(QString(), arquivo(QStringLiteral("cartao_2025.pdf"), "%PDF-1.4 primeiro"));
    f.b_IncluiCartaoClick();
    // Asked only now, because the rancher's row did not exist until the first card was added.
    const QString id = idPecuarista(1006);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND ID_TIPO_ENTIDADE = 15")
                        .arg(idDe(1006))),
              QStringLiteral("1"));
    // After writing the rancher the form goes on editing that same record, so the second card is
    // added to it and not to a new one.
    EXPECT_EQ(f.Q_Pecuarista.State(), dsEdit);
    responder.expectFileDialog(QString(), arquivo(QStringLiteral("cartao_2026.png"), pdf));
    f.b_IncluiCartaoClick();
    EXPECT_FALSE(database.InTransaction());
    // NVL2 yields 'encerrado' when the end date is filled in and 'vigente' when it is null.
    // Ordering by key puts the cards in the order they were added.
    EXPECT_EQ(values(QStringLiteral("SELECT CARTAO_ASSINATURA_NOME || '|' || USUARIO || '|'"
                                    " || NVL2(DATA_VIGENCIA, 'encerrado', 'vigente')"
                                    " FROM ZELVA_PEC.PECUARISTA_ASSINATURA WHERE ID_PECUARISTA = %1"
                                    " ORDER BY ID_PECUARISTA_ASSINATURA")
                         .arg(id)),
              QStringList({QStringLiteral("cartao_2025.pdf|ZELVA|encerrado"),
                           QStringLiteral("cartao_2026.png|ZELVA|vigente")}));
    // The current card has a null end date and fails both comparisons, so the count of 1 is the
    // ended card, closed no earlier than it was added and not in the future.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA_ASSINATURA WHERE ID_PECUARISTA = %1"
                                   " AND DATA_VIGENCIA >= DATA_INCLUSAO AND DATA_VIGENCIA <= SYSDATE")
                        .arg(id)),
              QStringLiteral("1"));
    ASSERT_EQ(f.Q_CartaoAssinatura.RecordCount(), 2);
    f.Q_CartaoAssinatura.First();
    EXPECT_EQ(f.Q_CartaoAssinatura.FieldByName(QStringLiteral("CARTAO_ASSINATURA_NOME")).AsString(),
              QStringLiteral("cartao_2025.pdf"));
    f.Q_CartaoAssinatura.Last();
    f.b_VisualizaCartaoClick();
    const QString aberto = abertoNaPasta();
    EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("cartao_2026.png"));
    // Compared byte for byte, zero byte included, with what was given to the file dialog.
    EXPECT_EQ(conteudo(aberto), pdf);

    // A document kind the system does not open is refused before anything
    // is written.
    responder.expectFileDialog(QString(), arquivo(QStringLiteral("cartao.doc"), "texto"));
    responder.expectMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O anexo \"cartao.doc")
                            + QString::fromUtf8(kRecusaTipo));
    EXPECT_THROW(f.b_IncluiCartaoClick(), EAbort);
    // The count stays at the two cards already stored.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA_ASSINATURA WHERE ID_PECUARISTA = %1").arg(id)),
        QStringLiteral("2"));
}

// A card without a file name is told so; a stored name that climbs out of
// the folder or is no PDF or picture is refused: no file is written
// anywhere and nothing opens.
TEST_F(Pecuarista, AStoredCardNameNeitherLeavesThePrivateFolderNorOpens)
{
    // The names are SQL literals pasted into the update, hence NULL without quotes and the names
    // with theirs. The messages name only the last part of the path: '../x.doc' is reported as
    // x.doc.
    const struct {
        const char* nome;
        const char* mensagem;
    } casos[] = {
        {"NULL", "Cartão de Assinatura não anexado! Verifique."},
        {"'../x.doc'", "OPERAÇÃO NÃO PERMITIDA! O anexo \"x.doc"},
        {"'../../x.sh'", "OPERAÇÃO NÃO PERMITIDA! O anexo \"x.sh"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // There is no WHERE, so every stored card gets the name, including the one of 1003.
        run(QStringLiteral("UPDATE ZELVA_PEC.PECUARISTA_ASSINATURA SET CARTAO_ASSINATURA_NOME = %1")
                .arg(QLatin1String(c.nome)));
        TF_Entidade2_Pecuarista& f = pecuarista(1003);
        const QString mensagem = QString::fromUtf8(c.mensagem);
        // The two outcomes differ in control flow: a refused name aborts, while a card without a
        // file is only reported and the call returns normally.
        if (mensagem.startsWith(u"OPERAÇÃO")) {
            responder.expectMessage(mensagem + QString::fromUtf8(kRecusaTipo));
            EXPECT_THROW(f.b_VisualizaCartaoClick(), EAbort);
        } else {
            responder.expectMessage(mensagem);
            f.b_VisualizaCartaoClick();
        }
        EXPECT_TRUE(desktop.opened.isEmpty());
        // The private folder is a direct child of dir, so '../x.doc' taken as it stands would land
        // here. The two checks below cover a name cut down to its last part and written inside the
        // folder.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.doc"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(pasta()).filePath(QStringLiteral("x.doc"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(pasta()).filePath(QStringLiteral("x.sh"))));
    }
}

// The checks of a document, on rancher 1003, which holds a type-1
// certificate issued on 02/09/2025: what each type needs, and one
// certificate per issue day, whatever its time, deleted ones not counted.
TEST_F(Pecuarista, ADocumentIsCheckedByItsType)
{
    const TDateTime emissao = EncodeDate(2025, 9, 2);
    // A date of 0 means that the field is not set at all. The afternoon case adds 0.65 of a day,
    // 15:36, to the stored day, so it is refused only if the time is left out of the comparison.
    const struct {
        const char* caso;
        int tipo;
        TDateTime emissao;
        const char* resultado;
        TDateTime validade;
        const char* recusa;
    } casos[] = {
        {"certidão sem emissão", 1, 0, "N", 0, "Informe a Data de Emissão Certidão! "},
        {"certidão sem resultado", 1, EncodeDate(2025, 10, 1), "", 0, "Informe o Resultado! "},
        {"certidão do mesmo dia, à tarde", 1, emissao + 0.65, "P", 0,
         "Não é possível inserir este documento, pois já existe outro documento com a mesma data de emissão "
         "certidão! "},
        {"outro tipo, mesmo dia", 3, emissao, "", 0, ""},
        {"tipo 2 sem validade", 2, 0, "", 0, "Informe a Data de Validade! "},
        {"tipo 4 sem validade", 4, 0, "", 0, "Informe a Data de Validade! "},
        {"tipo 4 com validade", 4, 0, "", EncodeDate(2026, 6, 30), ""},
        {"certidão de outro dia", 1, EncodeDate(2025, 9, 3), "N", 0, ""},
    };
    TF_Entidade2_Pecuarista& f = pecuarista(1003);
    const QString id = idPecuarista(1003);
    // Starts at the one certificate 1003 already has. Three of the eight cases are accepted, so it
    // ends at 4.
    int gravados = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // All the cases share one form and one list, unlike the tests that reopen the form on each
        // round.
        f.Q_Documentos.Append();
        doc("DESCRICAO").SetAsString(QString::fromUtf8(c.caso));
        doc("TIPO").SetAsInteger(c.tipo);
        if (c.emissao != 0)
            doc("DATA_EMISSAO_CERTIDAO").SetAsDateTime(c.emissao);
        doc("RESULTADO").SetAsString(QString::fromLatin1(c.resultado));
        if (c.validade != 0)
            doc("DATA_VALIDADE").SetAsDateTime(c.validade);
        if (*c.recusa) {
            responder.expectMessage(QString::fromUtf8(c.recusa));
            EXPECT_THROW(f.Q_Documentos.Post(), EAbort);
            // Drops the refused record, so that the next case does not begin with it still
            // pending.
            f.Q_Documentos.Cancel();
        } else {
            f.Q_Documentos.Post();
            ++gravados;
        }
        // Counted in the table after every case, which shows that a refused document leaves
        // nothing and an accepted one is there at once.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA = %1")
                            .arg(id)),
                  QString::number(gravados));
    }
    // Marks the certificate of 02/09/2025 as deleted behind the open form, which is not reopened.
    // TRUNC drops the time so that the day alone is matched.
    run(QStringLiteral("UPDATE ZELVA_PEC.PECUARISTA_DOCUMENTOS SET EXCLUIDO = 1 WHERE TIPO = 1 AND ID_PECUARISTA = %1"
                       " AND TRUNC(DATA_EMISSAO_CERTIDAO) = TO_DATE('02/09/2025', 'DD/MM/YYYY')")
            .arg(id));
    f.Q_Documentos.Append();
    doc("TIPO").SetAsInteger(1);
    doc("DATA_EMISSAO_CERTIDAO").SetAsDateTime(emissao);
    doc("RESULTADO").SetAsString(QStringLiteral("N"));
    // No message is expected: a refusal would throw here and fail the test.
    f.Q_Documentos.Post();
    EXPECT_FALSE(database.InTransaction());
}

// A document the service holds cannot be changed, and its delete only
// marks it; one it does not hold goes; one of a type the view does not
// know is kept but not listed.
TEST_F(Pecuarista, HeldDocumentsAreFrozenAndOnlyMarkedDeleted)
{
    // Done before the form is opened, so that its list already loads the document as held by the
    // service.
    run(QStringLiteral("UPDATE ZELVA_PEC.PECUARISTA_DOCUMENTOS SET ID_INTEGRACAO = 77"));
    TF_Entidade2_Pecuarista& f = pecuarista(1003);
    const QString id = idPecuarista(1003);
    ASSERT_EQ(f.Q_Documentos.RecordCount(), 1);
    responder.expectMessage(QStringLiteral("Já foi integrado a NicePlanet"));
    EXPECT_THROW(f.b_AlteraDocumentoClick(), EAbort);
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    f.b_ExcluiDocumentoClick();
    EXPECT_TRUE(f.Q_Documentos.IsEmpty());
    // The list is empty but the row remains, with its integration number and the deleted mark:
    // 77|1.
    EXPECT_EQ(value(QStringLiteral("SELECT ID_INTEGRACAO || '|' || EXCLUIDO FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS"
                                   " WHERE ID_PECUARISTA = %1")
                        .arg(id)),
              QStringLiteral("77|1"));

    // Both documents are posted without an integration number, so the delete below takes the other
    // path. Type 9 is the one the view leaves out.
    for (int tipo : {3, 9}) {
        f.Q_Documentos.Append();
        doc("TIPO").SetAsInteger(tipo);
        doc("DESCRICAO").SetAsString(QStringLiteral("Tipo %1").arg(tipo));
        f.Q_Documentos.Post();
    }
    // Reopens the lists so that the count comes from the view and not from the rows just appended.
    f.AbreListas();
    ASSERT_EQ(f.Q_Documentos.RecordCount(), 1);
    EXPECT_EQ(doc("DESCRICAO_TIPO").AsString(), QStringLiteral("3 - Contrato de Arrendamento"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA = %1"
                                   " AND TIPO = 9 AND EXCLUIDO = 0")
                        .arg(id)),
              QStringLiteral("1"));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    f.b_ExcluiDocumentoClick();
    // The count does not filter on EXCLUIDO, so 0 means that the row is gone and not merely
    // marked.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA = %1"
                                   " AND TIPO = 3")
                        .arg(id)),
              QStringLiteral("0"));
}

// "Incluir arquivo" writes the rancher first and opens the dialog on a new
// document: its PDF goes into the row with the name beside it, and the
// dialog's save writes the document, in a transaction of its own.
TEST_F(Pecuarista, TheDocumentsDialogAddsADocumentWithItsPdf)
{
    TF_Entidade2_Pecuarista& f = pecuarista(1006);
    const QByteArray pdf("%PDF-1.4 licença");
    const QString origem = arquivo(QStringLiteral("licenca_ambiental.pdf"), pdf);
    // The handler runs later, while the dialog opened by the click is up. It fills in the document
    // through the rancher form's own query, which shows that the dialog works on that same record
    // and not on a copy.
    responder.expectForm(QStringLiteral("F_EntidadePecuaristaDocumentos"), [this](QDialog& d) {
        auto& dialogo = dynamic_cast<TF_EntidadePecuaristaDocumentos&>(d);
        doc("DESCRICAO").SetAsString(QStringLiteral("Licença de operação"));
        doc("TIPO").SetAsInteger(4);
        doc("DATA_VALIDADE").SetAsDateTime(EncodeDate(2027, 3, 31));
        dialogo.b_ArquivoClick();
        dialogo.B_GravaClick();
        // The dialog's own result is passed on, so a save that did not go through is not reported
        // as accepted.
        return TModalResult(dialogo.result());
    });
    // Registered after the handler but still before the click, and used by the b_ArquivoClick
    // inside it.
    responder.expectFileDialog(QString(), origem);
    f.b_IncluiDocumentoClick();
    const QString id = idPecuarista(1006);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(database.InTransaction());
    // A query of its own, because the stored file has to be compared as bytes.
    TQuery guardado(database);
    guardado.SQL.SetText(
        QStringLiteral("SELECT DESCRICAO, TIPO, NOME_ARQUIVO, ARQUIVO, EXCLUIDO"
                       " FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA = :ID"));
    guardado.ParamByName(QStringLiteral("ID")).SetAsString(id);
    guardado.Open();
    ASSERT_EQ(guardado.RecordCount(), 1);
    EXPECT_EQ(guardado.Fields(0).AsString(), QStringLiteral("Licença de operação"));
    EXPECT_EQ(guardado.Fields(1).AsInteger(), 4);
    EXPECT_EQ(guardado.Fields(2).AsString(), QStringLiteral("licenca_ambiental.pdf"));
    EXPECT_EQ(guardado.Fields(3).AsBytes(), pdf);
    EXPECT_EQ(guardado.Fields(4).AsInteger(), 0);
    ASSERT_EQ(f.Q_Documentos.RecordCount(), 1);
    EXPECT_EQ(doc("DESCRICAO_TIPO").AsString(), QStringLiteral("4 - Licença Ambiental"));
}

// The search offers only the processes not yet linked; nothing chosen adds
// nothing; a process with the validity of a linked one is refused; another
// one is linked.
TEST_F(Pecuarista, LawsuitsAreLinkedOncePerValidity)
{
    // Process 3 is given the validity of process 1, which 1003 already has, while 2 has another.
    // That makes 3 the one to be refused and 2 the one to be linked.
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, NUMERO_PROCESSO, CODIGO_EMPRESA,"
                       " CODIGO_TIPO_PROCESSO, INICIO_VALIDADE, FIM_VALIDADE)"
                       " VALUES (3, '50001234520254036100', 1, 1, TO_DATE('01/01/2025', 'DD/MM/YYYY'),"
                       " TO_DATE('31/12/2026', 'DD/MM/YYYY'))"));
    TF_Entidade2_Pecuarista& f = pecuarista(1003);
    const QString id = idPecuarista(1003);
    ASSERT_EQ(f.Q_Processos.RecordCount(), 1);
    EXPECT_EQ(f.Q_Processos.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("Judicial"));
    // Prepares the answer to the next search and opens nothing itself. Without a key the search is
    // cancelled; with one, that process is chosen as a user would in the grid. When a list is
    // given, it receives the keys on offer.
    const auto escolhe = [this](const std::optional<int> chave, QStringList* oferecidas = nullptr) {
        // Captured by value, because the handler runs after escolhe has returned. The list behind
        // the pointer must live until the click.
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [chave, oferecidas](QDialog& d) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(d);
            TQuery& q = pesquisa.Query;
            for (q.First(); oferecidas && !q.Eof(); q.Next())
                *oferecidas << q.FieldByName(QStringLiteral("Chave Processo")).AsString();
            if (!chave)
                return mrCancel;
            EXPECT_TRUE(q.Locate(QStringLiteral("Chave Processo"), {*chave}));
            // RecNo counts from 1 and grid rows from 0, so record 2 is row 1.
            pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(q.RecNo() - 1, 0));
            pesquisa.DBGrid1DblClick();
            return TModalResult(pesquisa.result());
        });
    };
    QStringList oferecidas;
    escolhe(std::nullopt, &oferecidas);
    f.b_IncluiProcessoClick();
    // Process 1 is missing because it is already linked. Process 3 is offered in spite of its
    // validity, which is checked only once it has been chosen.
    EXPECT_EQ(oferecidas, QStringList({QStringLiteral("2"), QStringLiteral("3")}));
    const QString ligados =
        QStringLiteral(
            "SELECT ID_REINF_PROCESSO FROM ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL WHERE ID_PECUARISTA = %1"
            " ORDER BY ID_REINF_PROCESSO")
            .arg(id);
    EXPECT_EQ(values(ligados), QStringList({QStringLiteral("1")}));

    escolhe(3);
    responder.expectMessage(QStringLiteral("Operação Não Permitida. Já Existe Um Processo com a mesma Validade!"), mrOk,
                            QStringLiteral("Atenção"));
    EXPECT_THROW(f.b_IncluiProcessoClick(), EAbort);
    EXPECT_EQ(values(ligados), QStringList({QStringLiteral("1")}));

    escolhe(2);
    f.b_IncluiProcessoClick();
    EXPECT_EQ(values(ligados), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(f.Q_Processos.RecordCount(), 2);
}

// The file the service returned is fetched into the private folder and
// opened; a download the service refuses is told and opens nothing, and a
// name that is no PDF or picture is refused before anything is fetched.
TEST_F(Pecuarista, TheServicesReturnFileIsDownloadedOrTheFailureTold)
{
    FakeHttpServer servidor;
    // pedidos is the number of requests the server must see. At 0 the name is refused before the
    // download and the call aborts; at 1 with an error status the failure is only reported and the
    // call returns.
    const struct {
        const char* caso;
        int status;
        const char* nome;
        QString mensagem;
        bool abre;
        int pedidos;
    } casos[] = {
        {"404", 404, "certidao_ibama_2025.pdf",
         QStringLiteral("Não foi possível baixar o arquivo de retorno da NicePlanet: o serviço respondeu 404."), false,
         1},
        {"500", 500, "certidao_ibama_2025.pdf",
         QStringLiteral("Não foi possível baixar o arquivo de retorno da NicePlanet: o serviço respondeu 500."), false,
         1},
        {"nome perigoso", 200, "../x.doc",
         QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O anexo \"x.doc") + QString::fromUtf8(kRecusaTipo), false, 0},
        {"baixado", 200, "certidao_ibama_2025.pdf", QString(), true, 1},
    };
    const QByteArray pdf("%PDF-1.4 certidão devolvida");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both values go into one arg() call, which replaces them in a single pass, so a percent
        // sign in the address is not taken for a marker.
        run(QStringLiteral(
                "UPDATE ZELVA_PEC.PECUARISTA_DOCUMENTOS SET URL_RETORNO_NICEPLANET = '%1', NOME_ARQUIVO = '%2'")
                .arg(servidor.url(QStringLiteral("/retorno/77.pdf")), QLatin1String(c.nome)));
        TF_Entidade2_Pecuarista& f = pecuarista(1003);
        // The server lives through all the cases and its list of requests keeps growing, so each
        // case counts only what it added.
        const std::size_t antes = servidor.requests().size();
        // A reply is prepared only where a request is expected, so that none is left over from the
        // refused name for the case after it.
        if (c.pedidos > 0)
            servidor.reply(c.status, c.status == 200 ? pdf : QByteArray("não encontrado"), "application/pdf");
        if (!c.mensagem.isEmpty())
            responder.expectMessage(c.mensagem);
        if (c.pedidos == 0)
            EXPECT_THROW(f.AbreArquivoRetorno(), EAbort);
        else
            f.AbreArquivoRetorno();
        EXPECT_EQ(servidor.requests().size() - antes, std::size_t(c.pedidos));
        if (c.abre)
            EXPECT_EQ(conteudo(abertoNaPasta()), pdf);
        else
            EXPECT_TRUE(desktop.opened.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.doc"))));
    }
}

}  // namespace
}  // namespace zelva::test
