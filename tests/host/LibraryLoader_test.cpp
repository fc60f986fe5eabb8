#include "host/LibraryLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/ErrorText.h"
#include "support/LibraryPath.h"

namespace zelva::host {
using zelva::test::errorOf;

namespace {

using zelva::test::kLibrary;

TEST(LibraryLoader, LoadsTheBuiltLibraryAndFindsItsExports)
{
    const QString path = checkedLibraryPath(kLibrary);
    LibraryLoader loader(path);
    for (const char* name : {"DBSync", "LibExit", "ex_aprovacaotitulopagar", "ex_impressao_cheque_pevrona",
                             "ex_gera_pagamento_eletronico_itau", "ex_processar_retorno_santander"})
        EXPECT_NE(loader.symbol(name), nullptr) << name;
}

TEST(LibraryLoader, NamesTheExportItCannotFind)
{
    LibraryLoader loader(checkedLibraryPath(kLibrary));
    const QString error = errorOf([&] { (void)loader.symbol("ex_nao_existe"); });
    EXPECT_TRUE(error.contains("não exporta ex_nao_existe")) << error.toStdString();
}

TEST(LibraryLoader, RefusesPathsThatAreNoLibraryFile)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("texto.so");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("não sou uma biblioteca\n");
    }
    struct Case {
        QString path;
        QString messagePart;
    } cases[] = {
        {dir.filePath("falta.so"), "Biblioteca não encontrada: " + dir.filePath("falta.so")},
        {dir.path(), "A biblioteca não é um arquivo comum: " + dir.path()},
    };
    for (const Case& c : cases) {
        const QString error = errorOf([&] { (void)checkedLibraryPath(c.path); });
        EXPECT_TRUE(error.contains(c.messagePart)) << c.path.toStdString() << ": " << error.toStdString();
    }

    // A regular file passes the check; dlopen then says what is wrong with it.
    const QString error = errorOf([&] { LibraryLoader loader(checkedLibraryPath(text)); });
    EXPECT_TRUE(error.startsWith("Não foi possível carregar a biblioteca " + text + ": ")) << error.toStdString();
    EXPECT_GT(error.size(), QString("Não foi possível carregar a biblioteca " + text + ": ").size());
}

// dlopen must never be left to search for a bare or relative name.
TEST(LibraryLoader, MakesARelativePathAbsolute)
{
    QTemporaryDir dir;
    QFile::copy(kLibrary, dir.filePath("libcopia.so"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString checked = checkedLibraryPath("libcopia.so");
    QDir::setCurrent(previous);
    EXPECT_EQ(checked, QDir(dir.path()).absoluteFilePath("libcopia.so"));

    const QString error = errorOf([] { LibraryLoader loader("libzelvaext.so"); });
    EXPECT_TRUE(error.contains("não é absoluto")) << error.toStdString();
}

TEST(LibraryLoader, OpensOnlyTheFormExports)
{
    ExtensionLibrary library(checkedLibraryPath(kLibrary));
    const QString error = errorOf([&] { library.openForm("DBSync", true); });
    EXPECT_TRUE(error.contains("\"DBSync\" não é uma exportação que abre formulário")) << error.toStdString();
    EXPECT_TRUE(error.contains("ex_aprovacaotitulopagar")) << error.toStdString();
}

// The exception object of a failing export is the library's: the host must
// still read it after the library is gone (it prints it after unloading).
TEST(LibraryLoader, AnExportsFailureOutlivesTheLibrary)
{
    QString message;
    try {
        ExtensionLibrary library(checkedLibraryPath(kLibrary));
        library.openForm("ex_impressao_cheque_pevrona", true);
    } catch (const Exception& e) {
        message = e.Message();
    }
    // The cheque form reads the database, and none is connected here.
    EXPECT_TRUE(message.contains("não está conectado")) << message.toStdString();
}

}  // namespace
}  // namespace zelva::host
