#include "platform/core/WholeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

// What the batch asked of the disk, in order: "arquivo <name>", "pasta
// <name>", "sistema <folder>" for all of the folder's file system.
QStringList& asked()
{
    static QStringList calls;
    return calls;
}

// A file's name; "(temporário)" for one still under no name of its own.
QString nameOf(int fd)
{
    const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    const QString name = QFileInfo(target).fileName();
    return target.endsWith(QLatin1String("(deleted)")) || name.startsWith(u'.') ? QStringLiteral("(temporário)") : name;
}

int countFile(int fd)
{
    asked() << QStringLiteral("arquivo ") + nameOf(fd);
    return 0;
}

int countFolder(int fd)
{
    asked() << QStringLiteral("pasta ") + nameOf(fd);
    return 0;
}

int countFileSystem(int fd)
{
    asked() << QStringLiteral("sistema ") + nameOf(fd);
    return 0;
}

// The owner's, group's and others' permissions of a file.
QFileDevice::Permissions modeOf(const QString& file)
{
    return QFile::permissions(file)
           & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
              | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
              | QFileDevice::ExeOther);
}

int refuse(int)
{
    errno = ENOSPC;
    return -1;
}

class WholeFiles : public ::testing::Test {
protected:
    WholeFiles() : saved(FileBatch::Calls()) { FileBatch::Calls() = {&countFile, &countFolder, &countFileSystem}; }
    ~WholeFiles() override { FileBatch::Calls() = saved; }

    [[nodiscard]] QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const QString& file, const QByteArray& bytes, bool commit = true)
    {
        WholeFile whole(file);
        ASSERT_TRUE(whole.open()) << whole.errorString().toStdString();
        ASSERT_EQ(whole.device().write(bytes), bytes.size());
        if (commit) {
            ASSERT_TRUE(whole.commit()) << whole.errorString().toStdString();
        }
    }
    [[nodiscard]] QByteArray read(const QString& file) const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<ausente>");
    }
    [[nodiscard]] QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    FileBatch::SystemCalls saved;
    QTemporaryDir dir;
};

// Inside a batch each file is in place, whole, as soon as it is committed,
// and nothing waits for the disk until the batch is synced: then the
// folder's file system once, for all of its files and their names.
TEST_F(WholeFiles, ABatchWaitsForTheDiskOnce)
{
    asked().clear();
    {
        FileBatch batch;
        EXPECT_EQ(FileBatch::current(), &batch);
        for (const char* name : {"1.pdf", "2.pdf", "3.pdf"})
            write(path(name), QByteArray("boleto ") + name);
        EXPECT_EQ(read(path("2.pdf")), "boleto 2.pdf");
        EXPECT_EQ(names(), QStringList({"1.pdf", "2.pdf", "3.pdf"}));
        EXPECT_EQ(asked(), QStringList());
        batch.sync();
        EXPECT_EQ(asked(), QStringList{"sistema " + QFileInfo(dir.path()).fileName()});
        asked().clear();
        batch.sync();
        EXPECT_EQ(asked(), QStringList()) << "what was synced is not synced again";
    }
    EXPECT_EQ(FileBatch::current(), nullptr);
}

// A batch that ends unsynced syncs what it has: a lone file by itself,
// then its folder; a batch inside another is the one in force until it
// ends.
TEST_F(WholeFiles, ABatchEndingSyncsWhatIsLeft)
{
    asked().clear();
    {
        FileBatch outer;
        write(path("fora.pdf"), "fora");
        {
            FileBatch inner;
            EXPECT_EQ(FileBatch::current(), &inner);
            write(path("dentro.pdf"), "dentro");
            write(path("removido.pdf"), "removido");
            ASSERT_TRUE(QFile::remove(path("removido.pdf")));
        }
        EXPECT_EQ(FileBatch::current(), &outer);
        EXPECT_EQ(asked(), QStringList{"sistema " + QFileInfo(dir.path()).fileName()});
        asked().clear();
    }
    EXPECT_EQ(asked(), QStringList({"arquivo fora.pdf", "pasta " + QFileInfo(dir.path()).fileName()}));
}

// Whole or not at all, in a batch or not: a file not committed leaves the
// target as it was and no temporary beside it; a committed one replaces it.
TEST_F(WholeFiles, AFileIsWholeOrNotThere)
{
    for (const bool batched : {false, true}) {
        std::optional<FileBatch> batch;
        if (batched)
            batch.emplace();
        const QString file = path("arquivo.pdf");
        write(file, "antigo");
        write(file, "novo pela metade", false);
        EXPECT_EQ(read(file), "antigo") << batched;
        EXPECT_EQ(names(), QStringList{"arquivo.pdf"}) << batched;
        {
            WholeFile cancelled(file);
            ASSERT_TRUE(cancelled.open());
            cancelled.device().write("cancelado");
            cancelled.cancelWriting();
            EXPECT_FALSE(cancelled.commit()) << batched;
        }
        EXPECT_EQ(read(file), "antigo") << batched;
        write(file, "novo");
        EXPECT_EQ(read(file), "novo") << batched;
        EXPECT_EQ(names(), QStringList{"arquivo.pdf"}) << batched;
        QFile::remove(file);
    }
}

// Opened in a batch, a file keeps the target's permissions, or is its
// owner's alone when new; committed after its batch ended, it waits for the
// disk itself.
TEST_F(WholeFiles, AFileOutlivingItsBatch)
{
    const QString kept = path("mantido.pdf");
    write(kept, "antes");
    ASSERT_TRUE(QFile::setPermissions(
        kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    asked().clear();
    std::optional<WholeFile> late;
    {
        FileBatch batch;
        write(kept, "depois");
        late.emplace(path("juntado.pdf"));
        ASSERT_TRUE(late->open());
        late->device().write("juntado");
        batch.sync();
    }
    EXPECT_EQ(modeOf(kept),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    asked().clear();
    ASSERT_TRUE(late->commit());
    EXPECT_EQ(asked(), QStringList{"arquivo (temporário)"}) << "synced before it takes the name";
    EXPECT_EQ(read(path("juntado.pdf")), "juntado");
    EXPECT_EQ(modeOf(path("juntado.pdf")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A disk that refuses is told, naming the file; a file committed after its
// batch ended that cannot reach the disk does not take the name.
TEST_F(WholeFiles, ARefusingDiskIsTold)
{
    {
        FileBatch batch;
        write(path("cheio.pdf"), "cheio");
        FileBatch::Calls().file = &refuse;
        try {
            batch.sync();
            ADD_FAILURE() << "the batch synced on a full disk";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Não foi possível gravar o arquivo " + path("cheio.pdf")
                                       + " no disco: " + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
        write(path("cheio.pdf"), "cheio");
        write(path("lotado.pdf"), "lotado");
        FileBatch::Calls().fileSystem = &refuse;
        try {
            batch.sync();
            ADD_FAILURE() << "the batch synced on a full disk";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Não foi possível gravar a pasta " + dir.path()
                                       + " no disco: " + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
    }
    QFile::remove(path("lotado.pdf"));
    std::optional<WholeFile> late;
    {
        FileBatch batch;
        late.emplace(path("tarde.pdf"));
        ASSERT_TRUE(late->open());
        late->device().write("tarde");
    }
    EXPECT_FALSE(late->commit());
    EXPECT_EQ(late->errorString(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_FALSE(QFileInfo::exists(path("tarde.pdf")));
    EXPECT_EQ(names(), QStringList{"cheio.pdf"});
}

}  // namespace
}  // namespace zelva
