/*
 * Exercises the fiscal component kit behind the document manager: how a component is configured
 * for a company, and how notes are exported as XML or DANFE. A recording kit takes the place of
 * the real one and logs its calls as text, which most checks compare. Notes are chosen through a
 * numbered list that must be filled before an export, and dialogs and file opening are also
 * replaced by recorders. The exports are then checked on disk, in the destination folder and in
 * the temporary one.
 */
#include "edoc/kit/ConfiguracaoKit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/kit/KitGravador.h"
#include "edoc/kit/U_eDoc_Nativo.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The first two must equal the keys the test database already holds for notes 9001 and 9002; the
// third is given to note 9003 by the fixture.
const char* const kChave1 = "35261211222333000181550010000190011482137057";
const char* const kChave2 = "35261211222333000181550010000190021730519261";
const char* const kChave3 = "35261211222333000181550010000190031000000011";

class Kit : public ::testing::Test {
protected:
    Kit()
    {
        database.SetHandle(&tdb.connection());
        // A component is configured only when its ini exists, so these three are and the NFC-e
        // one, left out here, is not.
        for (const char* ini : {"nfeConfig.ini", "cteConfig.ini", "mdfeConfig.ini"})
            escreve(pasta.filePath(QString::fromLatin1(ini)), "[Config]\n");
        // The stored XML contains the note's own id, so a file saved under the wrong key shows up
        // when its bytes are compared.
        tdb.connection().runScript(QStringLiteral(
            "UPDATE ZELVA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<nfeProc>' || ID_NOTA_FISCAL || '</nfeProc>'"
            " WHERE ID_NOTA_FISCAL IN (9001, 9002);"
            "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, CHAVE_ACESSO,"
            " ARQUIVO_NFE) VALUES (9003, 19003, '1', 'A', 2, '%1', '<nfeProc>9003</nfeProc>');")
                                       .arg(QLatin1String(kChave3)));
    }
    // A separate void function because a fatal ASSERT returns from where it stands, which a
    // constructor does not allow. A failure here ends only this call, and the fixture goes on
    // being built.
    static void escreve(const QString& caminho, const QByteArray& bytes)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        // A missing file gives a marker text, so it cannot be mistaken for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // Sets the notes of the next export. List 25 is emptied first, because ids from an earlier
    // call in the same test would otherwise be exported again.
    static void lista(std::initializer_list<int> notas)
    {
        LimpaClausulaIn(25);
        for (int n : notas)
            InsereClausulaIn(25, n);
    }
    // The members of an archive and their bytes.
    static std::map<QString, QByteArray> membros(const QString& arquivo)
    {
        std::map<QString, QByteArray> m;
        int erro = 0;
        // An archive that cannot be opened gives an empty map, so the caller's check on the number
        // of members fails.
        zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
        if (!zip)
            return m;
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(zip, zip_uint64_t(i), 0, &st);
            // st.size is the uncompressed size, so the buffer holds the whole member.
            QByteArray bytes(qsizetype(st.size), '\0');
            zip_file_t* f = zip_fopen_index(zip, zip_uint64_t(i), 0);
            zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
            m[QString::fromUtf8(st.name)] = bytes;
        }
        zip_close(zip);
        return m;
    }

    // The order of the members matters. The connection must outlive the TDatabase, pasta must
    // exist before its path goes into the environment variable, and kit, responder and abertos
    // come before the scopes that refer to them.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    QTemporaryDir pasta;
    QTemporaryDir destino;
    test::EnvScope componente{"ZELVA_EDOC_PASTA_COMPONENTE", pasta.path().toLocal8Bit()};
    KitGravador kit;
    FabricaComponenteKitScope fabrica{kit.fabrica()};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    RecordingFileOpener abertos;
    FileOpenerScope abridor{abertos};
};

TEST_F(Kit, AComponentReceivesItsFileThenTheCompanysValuesInOrder)
{
    const auto nfe = CriarComponenteNFe(2);
    const QString ini = pasta.path() + QStringLiteral("/nfeConfig.ini");
    // The file is loaded before the company's values are set, so the company's values are applied
    // last. The password is logged by length alone: "demo-certificado-2" has 18 characters.
    EXPECT_EQ(kit.chamadas, (QStringList{QStringLiteral("NFe.SetAtualizarArquivoServidores(false)"),
                                         QStringLiteral("NFe.LoadConfig(") + ini + u')',
                                         QStringLiteral("NFe.SetCNPJ(44555666000181)"), QStringLiteral("NFe.SetUF(RS)"),
                                         QStringLiteral("NFe.SetCaminhoCertificado(/etc/zelva/certificados/serra-azul.pfx)"),
                                         QStringLiteral("NFe.SetSenhaCertificado(18 caracteres)"),
                                         QStringLiteral("NFe.SetLogotipoEmitente(/etc/zelva/logotipos/serra-azul.png)")}));
    // The password itself is kept in a list apart from the call log, so a failure that prints the
    // calls does not show it.
    EXPECT_EQ(kit.senhas, QStringList{QStringLiteral("NFe=demo-certificado-2")});

    // Empties the log, so the count below covers one component: the seven calls above less
    // SetLogotipoEmitente make six.
    kit.chamadas.clear();
    const auto semLogo = CriarComponenteNFe(1);
    EXPECT_EQ(kit.chamadas.size(), 6) << "company 1 has no logo: " << kit.chamadas.join(u'\n').toStdString();
    EXPECT_EQ(kit.chamadas.last(), QStringLiteral("NFe.SetSenhaCertificado(16 caracteres)"));

    kit.chamadas.clear();
    const auto nfce = CriarComponenteNFCe(1);
    EXPECT_TRUE(kit.chamadas.isEmpty()) << "no nfceConfig.ini: the component is left alone";
    EXPECT_EQ(nfce->Tipo(), TipoComponenteKit::NFCe);
}

TEST_F(Kit, TheKitBranchOfTheFactoryConfiguresItsThreeComponents)
{
    const auto gerenciador = CriarGerenciadorEdoc(2);
    ASSERT_NE(dynamic_cast<TF_eDoc_Nativo*>(gerenciador.get()), nullptr);
    QStringList carregados;
    // Reduces a logged call to its name and bare file name, since the temporary folder changes
    // from run to run: "NFe.LoadConfig(/tmp/x/nfeConfig.ini)" becomes
    // "NFe.LoadConfig(nfeConfig.ini)". chopped(1) removes the closing bracket before the path is
    // taken apart.
    for (const QString& c : kit.chamadas)
        if (c.contains(QStringLiteral(".LoadConfig(")))
            carregados << c.section(u'(', 0, 0) + u'(' + QFileInfo(c.section(u'(', 1).chopped(1)).fileName() + u')';
    EXPECT_EQ(carregados, (QStringList{QStringLiteral("NFe.LoadConfig(nfeConfig.ini)"), QStringLiteral("CTe.LoadConfig(cteConfig.ini)"),
                                       QStringLiteral("MDFe.LoadConfig(mdfeConfig.ini)")}));
    // Three components with seven calls each; company 2 has a logo, so none is skipped.
    EXPECT_EQ(kit.chamadas.size(), 3 * 7);
    try {
        (void)gerenciador->gerenciarNFe(9001);
        ADD_FAILURE() << "the kit manager is not built";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TF_eDoc_Nativo.gerenciarNFe: o gerenciador de documentos eletrônicos pelo "
                                 "componente fiscal ainda não está disponível nesta versão."));
    }
}

TEST_F(Kit, OneXmlGoesToTheFolderAndSeveralAreZipped)
{
    lista({9001});
    responder.expectMessage(QStringLiteral("XML(s) exportado(s) com sucesso!"));
    // In these tests the second argument selects XML (0) or DANFE (1), and the fourth is the
    // number of notes in the list.
    ImprimirDanfeCompactarXml(true, 0, 1, 1, destino.path(), QString());
    EXPECT_EQ(le(destino.filePath(QLatin1String(kChave1) + QStringLiteral(".xml"))), QByteArray("<nfeProc>9001</nfeProc>"));
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files).size(), 1) << "no zip for one note";

    lista({9001, 9002});
    responder.expectMessage(QStringLiteral("XML(s) exportado(s) com sucesso!"));
    ImprimirDanfeCompactarXml(true, 0, 1, 2, destino.path(), QString());
    const auto zip = membros(destino.filePath(QStringLiteral("ArquivosCompactados - XML.zip")));
    ASSERT_EQ(zip.size(), 2U);
    EXPECT_EQ(zip.at(QLatin1String(kChave1) + QStringLiteral(".xml")), QByteArray("<nfeProc>9001</nfeProc>"));
    EXPECT_EQ(zip.at(QLatin1String(kChave2) + QStringLiteral(".xml")), QByteArray("<nfeProc>9002</nfeProc>"));
    const QString temporaria = PegaDiretorioTemporarioEdoc();
    EXPECT_TRUE(QFile::exists(temporaria + QLatin1String(kChave2) + QStringLiteral(".xml"))) << "written in the temporary folder";
    // The single XML of the first export and the zip of the second. The two files that were zipped
    // stay in the temporary folder and are not copied here.
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(Kit, DanfesAreExportedZippedOrMergedAndOpened)
{
    lista({9001, 9002, 9003});
    responder.expectMessage(QStringLiteral("Danfe(s) exportado(s) com sucesso!"));
    ImprimirDanfeCompactarXml(true, 1, 1, 3, destino.path(), QString());
    EXPECT_EQ(membros(destino.filePath(QStringLiteral("ArquivosCompactados - Danfe.zip"))).size(), 3U);
    // The PDF is made in the temporary folder before it is zipped. With an empty template argument
    // the kit's own portrait template is used.
    EXPECT_TRUE(kit.chamadas.contains(QStringLiteral("NFe.ExportarDanfe(1, ") + PegaDiretorioTemporarioEdoc()
                                      + QLatin1String(kChave3) + QStringLiteral(".pdf, /opt/kit/Templates/Danfe/retrato.rtm)")))
        << kit.chamadas.join(u'\n').toStdString();

    responder.expectMessage(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."));
    // With false as the first argument nothing is exported to the chosen folder: the three DANFEs
    // end up in one PDF that is opened, and the template given is used instead of the default.
    ImprimirDanfeCompactarXml(false, 1, 1, 3, destino.path(), QStringLiteral("/modelos/paisagem.rtm"));
    ASSERT_EQ(abertos.opened.size(), 1);
    const QFileInfo junto(abertos.opened.front());
    // The pattern is anchored at both ends because contains() would otherwise accept it inside a
    // longer name.
    EXPECT_TRUE(junto.fileName().contains(QRegularExpression(QStringLiteral("^Danfe[0-9]{14}\\.pdf$"))))
        << junto.fileName().toStdString();
    EXPECT_EQ(junto.absolutePath() + u'/', PegaDiretorioTemporarioEdoc());
    // The last logged call has the template as its third argument; the text from there on includes
    // the closing bracket.
    EXPECT_EQ(kit.chamadas.last().section(QStringLiteral(", "), 2), QStringLiteral("/modelos/paisagem.rtm)"));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(Kit, AKitFailureOrABadKeyStopsTheExport)
{
    lista({9001});
    // Makes the recording kit fail. No message is scripted here, so the success dialog is not
    // expected after a failure.
    kit.falhaDanfe = QStringLiteral("Modelo não encontrado");
    try {
        ImprimirDanfeCompactarXml(true, 1, 1, 1, destino.path(), QString());
        ADD_FAILURE() << "the kit failed";
    } catch (const Exception& e) {
        // The kit's own text follows the fixed heading after a carriage return, so the cause
        // reaches the user.
        EXPECT_EQ(e.Message(), QStringLiteral(" Falha ao obter a DANFE da NFe!\rModelo não encontrado"));
    }

    // The file name is built from the key, so a key with path steps in it would place the file
    // outside the destination folder.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = '../../etc/x' WHERE ID_NOTA_FISCAL = 9001;"));
    // Exports XML this time, so the exception comes from the key and not from the DANFE failure
    // set above.
    EXPECT_THROW(ImprimirDanfeCompactarXml(true, 0, 1, 1, destino.path(), QString()), Exception);
    // Neither refused export may leave a file behind, not even a partial one.
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST_F(Kit, TheTemporaryFolderIsTheUsersAlone)
{
    const QString temporaria = PegaDiretorioTemporarioEdoc();
    ASSERT_TRUE(temporaria.endsWith(u'/'));
    // The slash is removed so that isSymLink looks at the entry itself; with it the path could be
    // resolved through a link.
    const QFileInfo info(temporaria.chopped(1));
    EXPECT_TRUE(info.isDir());
    EXPECT_FALSE(info.isSymLink());
    // The folder receives fiscal documents, so neither the group nor others may read or write in
    // it.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
    // Both functions must name the same folder, down to the final slash.
    EXPECT_EQ(GetNomeDiretorioTemp(), temporaria);
}

}  // namespace
}  // namespace zelva::edoc
