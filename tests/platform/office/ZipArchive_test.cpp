#include "platform/office/ZipArchive.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

QString grava(const QTemporaryDir& dir, const char* nome, const QByteArray& bytes)
{
    const QString caminho = dir.filePath(QString::fromLatin1(nome));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return caminho;
}

QByteArray membro(zip_t* zip, const char* nome)
{
    zip_stat_t st;
    if (zip_stat(zip, nome, 0, &st) != 0)
        return "<ausente>";
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << nome;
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
    const QString b = grava(dir, "b.xml", "<b/>");
    const QString destino = dir.filePath(QStringLiteral("pacote.zip"));
    ZipArchiveWriter zip(destino);
    zip.AddFile(a, QStringLiteral("a.xml"));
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
        ZipArchiveWriter zip(destino);
        zip.AddFile(a, QStringLiteral("a.xml"));
        EXPECT_THROW(zip.AddFile(a, QStringLiteral("../fora.xml")), Exception);
        EXPECT_THROW(zip.AddFile(dir.filePath(QStringLiteral("nenhum.xml")), QStringLiteral("nenhum.xml")), Exception);
    }
    EXPECT_FALSE(QFile::exists(destino));
}

}  // namespace
}  // namespace zelva
