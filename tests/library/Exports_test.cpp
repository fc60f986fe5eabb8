// The library as the host meets it: loaded with dlopen, reached by name.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>

#include <QCoreApplication>
#include <QFileInfo>

#include "frame/text/TextRoutines.h"
#include "platform/database/Database.h"
#include "platform/ui/Translation.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Owns one dlopen handle for the length of a scope. RTLD_NOW resolves the library's undefined
// functions at load time, so a missing one fails here and not in the middle of a later call;
// RTLD_LOCAL keeps its symbols out of the global scope, which leaves dlsym on this handle as the
// way in. The constructor does not report failure, so each test checks handle() first.
class LoadedLibrary {
public:
    LoadedLibrary() : m_handle(dlopen(ZELVA_BIN_DIR "/libzelvaext.so", RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    // F is the caller's promise: the cast checks nothing, so the alias has to match the export's
    // real signature. An unknown name gives a null pointer, which must not be called; the first
    // test covers the names used here.
    template <class F>
    F* entry(const char* name) const
    {
        return reinterpret_cast<F*>(dlsym(m_handle, name));
    }
    void* handle() const { return m_handle; }

private:
    void* m_handle;
};

using Sync = void(intptr_t, intptr_t, intptr_t);
using Exit = void();
using Payment = void(intptr_t, intptr_t);
using Return = void(intptr_t);

TEST(Exports, EveryEntryPointIsThere)
{
    LoadedLibrary lib;
    // Has to stop the test: with glibc a null handle means RTLD_DEFAULT, and dlsym would then
    // search the program itself instead of the library.
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    const char* const names[] = {
        "DBSync", "LibExit", "ex_aprovacaotitulopagar", "ex_impressao_cheque_pevrona",
        "ex_gera_pagamento_eletronico_bradesco", "ex_gera_pagamento_eletronico_bradesco_v2",
        "ex_gera_pagamento_eletronico_safra", "ex_gera_pagamento_eletronico_bradescocnab240",
        "ex_gera_pagamento_eletronico_cnab240", "ex_gera_pagamento_eletronico_brasil",
        "ex_gera_pagamento_eletronico_citibank", "ex_gera_pagamento_eletronico_hsbc",
        "ex_gera_pagamento_eletronico_itau", "ex_gera_pagamento_eletronico_real",
        "ex_gera_pagamento_eletronico_unibanco", "ex_gera_pagamento_eletronico_santander",
        "ex_processar_retorno_bradesco", "ex_processar_retorno_bradescocnab240", "ex_processar_retorno_cnab240",
        "ex_processar_retorno_safra", "ex_processar_retorno_brasil", "ex_processar_retorno_hsbc",
        "ex_processar_retorno_itau", "ex_processar_retorno_real", "ex_processar_retorno_unibanco",
        "ex_processar_retorno_santander", "ex_imprime_boletos_nota_saida_banco_do_brasil",
        "ex_imprime_boletos_nota_saida_bradesco", "ex_imprime_boletos_nota_saida_credinosp",
        "ex_imprime_boletos_nota_saida_real", "ex_impressao_boleto_gorvale", "ex_impressao_duplicata_lunquavert",
        "ex_impressao_duplicata_vordalina", "ex_demonstracao_boleto",
    };
    // Goes on after a miss, so one run lists every absent name.
    for (const char* name : names)
        EXPECT_NE(dlsym(lib.handle(), name), nullptr) << name;
}

TEST(Exports, TheLibraryNamesItsOwnFileWhileLoaded)
{
    // Canonical on both sides, so a symbolic link in the build path does not make equal files
    // differ.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    {
        // The inner block ends the library's life before the last check. PegaNomeModulo is called
        // from the test program both times, and its answer changes from the library's path to the
        // program's once dlclose has run.
        LoadedLibrary lib;
        ASSERT_NE(lib.handle(), nullptr) << dlerror();
        EXPECT_EQ(PegaNomeModulo().toStdString(),
                  QFileInfo(QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so")).canonicalFilePath().toStdString());
    }
    EXPECT_EQ(PegaNomeModulo().toStdString(), program.toStdString());
}

TEST(Exports, TheHostHandsOverItsSessionAndReadsWhatTheLibraryTook)
{
    // The *BDE* rows come back as parameters with the prefix removed and C_VALUE after an equals
    // sign: '*BDE*LANGUAGE' with '3' becomes LANGUAGE=3, and the same 3 becomes the dispatcher's
    // language.
    test::TestDatabase tdb(QStringLiteral(
        "INSERT INTO ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*USER NAME', 1, 'DEMO');\n"
        "INSERT INTO ZELVA.ZELVA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 2, '3');\n"));
    // Declared after tdb, so it is destroyed first and the connection outlives the library that
    // was handed its address.
    LoadedLibrary lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    db::Connection* session = &tdb.connection();
    lib.entry<Sync>("DBSync")(0, reinterpret_cast<intptr_t>(session), 0);

    TDatabase* database = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    ASSERT_NE(database, nullptr);
    // The very same connection object, not a second one opened with equal settings.
    EXPECT_EQ(database->Handle(), session);
    EXPECT_EQ(database->Params.Lines(), (QStringList{QStringLiteral("USER NAME=DEMO"), QStringLiteral("LANGUAGE=3")}));
    TsiLangDispatcher* dispatcher = TsiLangDispatcher::Find(QStringLiteral("siLangDispatcher_Main"));
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->ActiveLanguage(), 3);

    // Called while the library is still loaded; it has to take Data_Base out of the registry, or
    // later tests in this process would find a session whose connection is gone.
    lib.entry<Exit>("LibExit")();
    EXPECT_EQ(TDatabase::FindDatabase(QStringLiteral("Data_Base")), nullptr);
}

// Every writer is built and reaches its routine through the export: without
// the host's form and dialog it names itself and what is missing.
TEST(Exports, EachWriterWithoutTheHostObjectsNamesItsRoutine)
{
    LoadedLibrary lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    struct Case {
        const char* exportName;
        const char* routine;
    };
    // The routine name is listed and not derived, because its capitals follow no single rule: hsbc
    // becomes HSBC but real becomes Real.
    const Case writers[] = {
        {"ex_gera_pagamento_eletronico_brasil", "GeraPagamentoEletronicoBrasil"},
        {"ex_gera_pagamento_eletronico_hsbc", "GeraPagamentoEletronicoHSBC"},
        {"ex_gera_pagamento_eletronico_real", "GeraPagamentoEletronicoReal"},
        {"ex_gera_pagamento_eletronico_santander", "GeraPagamentoEletronicoSantander"},
    };
    // The export receives the address of this variable, so it gets a valid pointer to a form that
    // is null, together with a dialog argument of 0.
    void* form = nullptr;
    for (const Case& c : writers) {
        // Caught inside the loop, so one writer's failure does not hide the next, and while lib is
        // still loaded, since the exception may need code from it.
        try {
            lib.entry<Payment>(c.exportName)(reinterpret_cast<intptr_t>(&form), 0);
            ADD_FAILURE() << c.exportName << ": no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString::fromUtf8(c.routine)
                          + QStringLiteral(": o formulário de envio de pagamentos e o seu diálogo não foram informados."))
                << c.exportName;
        }
    }
    lib.entry<Exit>("LibExit")();
}

TEST(Exports, AFailingExportSaysWhyThroughTheExport)
{
    LoadedLibrary lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    void* form = nullptr;
    try {
        lib.entry<Return>("ex_processar_retorno_real")(reinterpret_cast<intptr_t>(&form));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("ProcessarRetornoREAL: "))) << e.what();
    }
    // A form that reads the database, opened with none connected.
    try {
        // Relies on no session being registered at this point, which holds because the handover
        // test ends with LibExit.
        lib.entry<Payment>("ex_impressao_cheque_pevrona")(0, 1);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("não está conectado"))) << e.what();
    }
    lib.entry<Exit>("LibExit")();
}

}  // namespace
}  // namespace zelva
