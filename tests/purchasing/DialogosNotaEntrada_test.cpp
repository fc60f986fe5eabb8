/*
 * Drives the dialogs of the entry-note list through their click handlers: the XML export, the
 * change history and the write-off justification. Expected messages and forms are registered with
 * responder before the click that raises them, and a form's callback then plays the user inside
 * that dialog. Notes are ticked in the grid's dataset, and the results are read back from the
 * database, the ZIP file written or the dataset's fields.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <zip.h>

#include <map>

#include "edoc/kit/KitGravador.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/U_ExportarDocumentos.h"
#include "purchasing/U_HistoricoAlteracaoNFEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva::test {
namespace {

class DialogosNota : public SessaoNotas {
protected:
    // Reads what the export left under key 25 of the list table, sorted so that a comparison with
    // a fixed list does not depend on row order.
    QStringList listadas()
    {
        return firstColumn(tdb.connection(),
                           QStringLiteral("SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 25 ORDER BY NUMERO"));
    }
    // Ticks one note as the user would in the grid, by editing and posting its SELECAO field. The
    // grid must already be loaded, so the tests call lista() first. The ASSERT leaves only this
    // helper, not the calling test, when the note is not found.
    void marca(double nota)
    {
        ASSERT_TRUE(notas->qryGrid.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {nota}));
        notas->qryGrid.Edit();
        notas->qryGrid.FieldByName(QStringLiteral("SELECAO")).SetAsInteger(1);
        notas->qryGrid.Post();
    }
    // The members of a ZIP file by name.
    static std::map<QString, QByteArray> membros(const QString& arquivo)
    {
        std::map<QString, QByteArray> lidos;
        int erro = 0;
        zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
        // An archive that cannot be opened gives an empty map, which the caller's check of the
        // size reports.
        if (!zip)
            return lidos;
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(zip, zip_uint64_t(i), 0, &st);
            // The buffer takes the uncompressed size, which is what zip_fread delivers. Name and
            // bytes are copied into the map before zip_close, because st.name belongs to the open
            // archive.
            QByteArray bytes(qsizetype(st.size), '\0');
            zip_file_t* f = zip_fopen_index(zip, zip_uint64_t(i), 0);
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
            lidos[QString::fromUtf8(st.name)] = bytes;
        }
        zip_close(zip);
        return lidos;
    }
};

// Exporting needs ticked notes that all have their XML; the list of the
// last try is emptied when one lacks it.
TEST_F(DialogosNota, ExportingNeedsTickedNotesWithTheirXml)
{
    TF_NotasEntrada& l = lista();
    responder.expectMessage(QStringLiteral("Selecione ao menos uma nota para continuar."));
    EXPECT_THROW(l.btnExportarClick(), EAbort);
    // 6001 is exported in the next test, so 6002 is the note lacking its XML here. One such note
    // is enough to refuse both.
    marca(6001);
    marca(6002);
    responder.expectMessage(QStringLiteral("Existe(m) Nota(s) selecionada(s) sem arquivo XML, por favor verifique."));
    EXPECT_THROW(l.btnVisualizarClick(), EAbort);
    EXPECT_TRUE(listadas().isEmpty());
}

// Two notes' XML exported into the folder chosen, zipped. Fixed fault: an
// empty folder put the files into the root of the drive; it is refused,
// as a folder that does not exist.
TEST_F(DialogosNota, TwoNotesAreExportedZippedIntoTheFolderTyped)
{
    edoc::KitGravador kit;
    // The factory stays in place until the end of the test. The kit is declared before it and
    // therefore outlives it.
    const edoc::FabricaComponenteKitScope fabrica(kit.fabrica());
    TF_NotasEntrada& l = lista();
    marca(6001);
    marca(6009);
    QTemporaryDir pasta;
    // The callback runs during btnExportarClick below, not here; it holds pasta by reference, so
    // the folder must be declared in the same scope.
    responder.expectForm(QStringLiteral("F_ExportarDocumentos"), [this, &pasta](QDialog& d) {
        auto& exportar = static_cast<TF_ExportarDocumentos&>(d);
        EXPECT_EQ(exportar.vQtdRegistros, 2);
        EXPECT_EQ(exportar.vCodigoEmpresa, 1);
        EXPECT_EQ(exportar.rgTipoArquivo->ItemIndex(), 0);
        // The list holds other numbers than the notes' own sequence: ticking 6001 and 6009 lists
        // 9301 and 9302.
        EXPECT_EQ(listadas(), QStringList({"9301", "9302"}));
        // The path edit is still empty at this first click. Each refusal aborts the click but
        // leaves the dialog usable, so the same form is tried three times.
        responder.expectMessage(QStringLiteral("Atenção! Informe a pasta para onde os arquivos serão exportados."));
        EXPECT_THROW(exportar.btnExportarClick(), EAbort);
        exportar.edtCaminho->setText(pasta.filePath(QStringLiteral("nao-existe")));
        responder.expectMessage(
            QStringLiteral("Atenção! A pasta \"%1\" não existe.").arg(pasta.filePath(QStringLiteral("nao-existe"))));
        EXPECT_THROW(exportar.btnExportarClick(), EAbort);
        exportar.edtCaminho->setText(pasta.path());
        responder.expectMessage(QStringLiteral("XML(s) exportado(s) com sucesso!"));
        exportar.btnExportarClick();
        return mrOk;
    });
    l.btnExportarClick();
    // The whole folder is compared, so a loose XML left beside the ZIP would fail the test.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList({"ArquivosCompactados - XML.zip"}));
    const auto zip = membros(pasta.filePath(QStringLiteral("ArquivosCompactados - XML.zip")));
    ASSERT_EQ(zip.size(), 2U);
    EXPECT_TRUE(zip.at(QStringLiteral("35261211222333000181550010000045011123456783.xml")).startsWith("<nfeProc"));
    EXPECT_TRUE(zip.at(QStringLiteral("35261212345678000195550010000077881876543214.xml")).startsWith("<nfeProc"));
}

// A note without history shows an empty list; its rows order by the
// column clicked.
TEST_F(DialogosNota, TheHistoryOfANote)
{
    // One form serves both notes: setting the sequence and calling FormShow again must replace the
    // previous note's rows.
    TF_HistoricoAlteracaoNFEntrada historico;
    historico.SetSequencialNota(6003);
    historico.FormShow();
    EXPECT_TRUE(historico.Q_Historico.IsEmpty());
    historico.SetSequencialNota(6001);
    historico.FormShow();
    ASSERT_EQ(historico.Q_Historico.RecordCount(), 2);
    EXPECT_EQ(historico.Q_Historico.FieldByName(QStringLiteral("VALOR_ANTERIOR")).AsString(),
              QStringLiteral("07/12/2026"));
    // Before the click the first row is the one whose old value is 07/12/2026; after it the first
    // row is DATA_ENTRADA. The count is checked again because sorting must not lose rows.
    historico.DBGrid1TitleClick(historico.DBGrid1->Column(3));
    EXPECT_EQ(historico.Q_Historico.FieldByName(QStringLiteral("NOME_CAMPO")).AsString(),
              QStringLiteral("DATA_ENTRADA"));
    EXPECT_EQ(historico.Q_Historico.RecordCount(), 2);
}

// The justification of a write-off: only an empty text is refused, blanks
// are one; the memo takes 250 characters. The header editor writes it with
// the user and the day.
TEST_F(DialogosNota, TheWriteOffsJustification)
{
    {
        TF_Consulta_Divergencia_Baixar justificativa;
        responder.expectMessage(QStringLiteral("Justificativa inválida !"));
        EXPECT_THROW(justificativa.B_OKClick(), EAbort);
        justificativa.Memo1->setPlainText(QStringLiteral("   "));
        justificativa.B_OKClick();
        EXPECT_EQ(justificativa.ModalResult(), mrOk);
        // 300 characters go in and 250 stay: the text is cut, not refused.
        justificativa.Memo1->setPlainText(QString(300, u'x'));
        EXPECT_EQ(justificativa.Memo1->toPlainText().size(), 250);
    }
    lista();
    vaiPara(6001);
    TF_NotasEntradaDetalhe& editor = *notas->F_NotasEntradaDetalhe;
    // The note must be in edit mode before the write-off, which fills three of its fields. The
    // Cancel at the end discards them, so nothing is posted.
    notas->Q_Nota_Entrada.Edit();
    responder.expectForm(QStringLiteral("F_Consulta_Divergencia_Baixar"), [](QDialog& d) {
        auto& justificativa = static_cast<TF_Consulta_Divergencia_Baixar&>(d);
        justificativa.Memo1->setPlainText(QStringLiteral("Diferença de frete aceita pela compradora."));
        justificativa.B_OKClick();
        return justificativa.ModalResult();
    });
    editor.b_baixarClick();
    EXPECT_EQ(campo("USUARIO_BAIXA_DIVERGENCIA").AsString(), QStringLiteral("DEMO"));
    // The fraction is part of a day: 0.4 × 24 h = 9.6 h, that is 09:36. The time is therefore
    // stored along with the day.
    EXPECT_EQ(campo("DATA_BAIXA_DIVERGENCIA").AsDateTime(), EncodeDate(2026, 12, 17) + 0.4);
    EXPECT_EQ(campo("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(),
              QStringLiteral("Diferença de frete aceita pela compradora."));
    notas->Q_Nota_Entrada.Cancel();
}

}  // namespace
}  // namespace zelva::test
