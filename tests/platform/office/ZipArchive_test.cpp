/*
 * Checks the writing and reading of ZIP archives: members are deflated unless asked otherwise, the
 * file appears at its path when the writer is closed, and unsuitable member names are refused. The
 * first test reads the result with libzip directly, so the writer is not judged by the project's
 * own reader; later ones use ZipArchiveReader and copy members from one archive to another.
 */
#include "platform/office/ZipArchive.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// The file is closed, and so flushed, when f goes out of scope, before the caller gets the path.
QString grava(const QTemporaryDir& dir, const char* nome, const QByteArray& bytes)
{
    const QString caminho = dir.filePath(QString::fromLatin1(nome));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return caminho;
}

// A missing member gives a marker text instead of stopping, so the caller's comparison fails with
// something readable. It expects deflated members, so it is of no use for stored ones.
QByteArray membro(zip_t* zip, const char* nome)
{
    zip_stat_t st;
    if (zip_stat(zip, nome, 0, &st) != 0)
        return "<ausente>";
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << nome;
    // The size in the stat record is the unpacked one, so the buffer fits the whole content and a
    // single read can fill it.
    QByteArray bytes(qsizetype(st.size), '\0');
    zip_file_t* f = zip_fopen(zip, nome, 0);
    zip_fread(f, bytes.data(), st.size);
    zip_fclose(f);
    return bytes;
}

TEST(ZipArchive, TheMembersAreDeflatedAndTheArchiveAppearsOnClose)
{
    QTemporaryDir dir;
    const QString a = grava(dir, "a.xml", QByteArray(2000, 'a'));
    // Four bytes gain nothing from deflating, yet membro expects that method here too: it does not
    // depend on the size.
    const QString b = grava(dir, "b.xml", "<b/>");
    const QString destino = dir.filePath(QStringLiteral("pacote.zip"));
    ZipArchiveWriter zip(destino);
    zip.AddFile(a, QStringLiteral("a.xml"));
    // The name in the archive is given apart from the source path. It holds accents and is looked
    // up below by its UTF-8 bytes.
    zip.AddFile(b, QStringLiteral("Ação.xml"));
    EXPECT_FALSE(QFile::exists(destino)) << "not before it is closed";
    zip.Close();

    int erro = 0;
    zip_t* lido = zip_open(QFile::encodeName(destino).constData(), ZIP_RDONLY, &erro);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(zip_get_num_entries(lido, 0), 2);
    EXPECT_EQ(membro(lido, "a.xml"), QByteArray(2000, 'a'));
    EXPECT_EQ(membro(lido, "Ação.xml"), QByteArray("<b/>"));
    zip_close(lido);
}

TEST(ZipArchive, AnUnclosedArchiveLeavesNothingAndBadMembersAreRefused)
{
    QTemporaryDir dir;
    const QString a = grava(dir, "a.xml", "<a/>");
    const QString destino = dir.filePath(QStringLiteral("pacote.zip"));
    {
        // The block ends without Close although one good member was added, so the destructor has
        // to give the archive up rather than finish it.
        ZipArchiveWriter zip(destino);
        zip.AddFile(a, QStringLiteral("a.xml"));
        EXPECT_THROW(zip.AddFile(a, QStringLiteral("../fora.xml")), Exception);
        EXPECT_THROW(zip.AddFile(dir.filePath(QStringLiteral("nenhum.xml")), QStringLiteral("nenhum.xml")), Exception);
    }
    EXPECT_FALSE(QFile::exists(destino));
}

QByteArray arquivo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// What an office document's parts need: folders in the names, a member
// kept without compression, another archive's member copied as it lies.
TEST(ZipArchive, ReadsMembersInOrderAndCopiesThemAsTheyLie)
{
    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("origem.zip"));
    {
        ZipArchiveWriter zip(origem);
        zip.AddBytes("application/vnd.oasis.opendocument.text", QStringLiteral("mimetype"), true);
        zip.AddBytes(QByteArray(5000, 'x'), QStringLiteral("word/document.xml"));
        zip.Close();
    }
    const ZipArchiveReader leitor(arquivo(origem), QStringLiteral("O modelo"));
    EXPECT_EQ(leitor.Names(), (QStringList{QStringLiteral("mimetype"), QStringLiteral("word/document.xml")}));
    EXPECT_TRUE(leitor.Stored(QStringLiteral("mimetype")));
    EXPECT_FALSE(leitor.Stored(QStringLiteral("word/document.xml")));
    // The limit is inclusive: 5000 bytes pass with a limit of 5000 and raise with 4999.
    EXPECT_EQ(leitor.Read(QStringLiteral("word/document.xml"), 5000), QByteArray(5000, 'x'));
    EXPECT_THROW((void)leitor.Read(QStringLiteral("word/document.xml"), 4999), Exception);
    EXPECT_THROW((void)leitor.Read(QStringLiteral("falta.xml"), 10), Exception);
    // Asking with Contains is the way to test for a member without an exception; Read raises for
    // the same name.
    EXPECT_FALSE(leitor.Contains(QStringLiteral("falta.xml")));

    const QString copia = dir.filePath(QStringLiteral("copia.zip"));
    ZipArchiveWriter zip(copia);
    // No compression is asked for here. The member keeps the method it has in the source, which is
    // why mimetype is still stored in the copy.
    zip.AddMember(leitor, QStringLiteral("mimetype"));
    zip.AddMember(leitor, QStringLiteral("word/document.xml"));
    zip.Close();
    const ZipArchiveReader copiado(arquivo(copia), QStringLiteral("A cópia"));
    EXPECT_EQ(copiado.Names(), leitor.Names());
    EXPECT_TRUE(copiado.Stored(QStringLiteral("mimetype")));
    EXPECT_EQ(copiado.Read(QStringLiteral("word/document.xml"), 5000), QByteArray(5000, 'x'));
}

TEST(ZipArchive, RefusesMemberPathsThatLeaveTheFolderAndBytesThatAreNoArchive)
{
    QTemporaryDir dir;
    ZipArchiveWriter zip(dir.filePath(QStringLiteral("a.zip")));
    // In turn: a parent folder, an absolute path, an empty segment, a "." segment, a backslash as
    // separator, and no name at all.
    for (const char* caminho : {"../fora.xml", "/raiz.xml", "word//a.xml", "word/./a.xml", "word\\a.xml", ""})
        EXPECT_THROW(zip.AddBytes("x", QString::fromLatin1(caminho)), Exception) << caminho;
    // Added to the same writer, so the refusals before it leave the writer usable. Dots and
    // underscores inside a segment are allowed.
    EXPECT_NO_THROW(zip.AddBytes("x", QStringLiteral("word/_rels/document.xml.rels")));
    // The bytes begin with the signature of a ZIP member, so looking at the first four alone would
    // not be enough to tell.
    EXPECT_FALSE(ZipArchiveReader::IsArchive("PK\x03\x04 não é um zip"));
    EXPECT_THROW(ZipArchiveReader("nada", QStringLiteral("O modelo")), Exception);
}

}  // namespace
}  // namespace zelva
