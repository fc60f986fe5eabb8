/*
 * Runs TOpenDialog against a scripted responder instead of a real file window. Each test scripts
 * the name it expects to be proposed and the answer to give, installs the responder through a
 * scope, and only then calls Execute, checking its result and the FileName left behind.
 */
#include "platform/ui/OpenDialog.h"

#include <gtest/gtest.h>

#include "platform/ui/ScriptedResponder.h"

namespace zelva {
namespace {

TEST(TOpenDialog, AsksThroughTheDialogsService)
{
    // An empty optional stands for cancel, and an empty string must count the same. DefaultExt is
    // added only if the last part of the path has no dot: "/tmp/v1.0/lote" becomes
    // "/tmp/v1.0/lote.REM", while "/tmp/lote1.txt" stays.
    struct Case {
        const char* caso;
        const char* proposto;
        std::optional<QString> escolhido;
        bool executou;
        const char* nome;  // FileName afterwards
    } cases[] = {
        {"another name", "/tmp/PG161200.REM", QStringLiteral("/tmp/lote1.txt"), true, "/tmp/lote1.txt"},
        {"typed without extension gets the default", "/tmp/PG161200.REM", QStringLiteral("/tmp/lote2"), true,
         "/tmp/lote2.REM"},
        {"a dot in the folder is no extension", "/tmp/PG161200.REM", QStringLiteral("/tmp/v1.0/lote"), true,
         "/tmp/v1.0/lote.REM"},
        {"cancel keeps the proposed name", "/tmp/PG161200.REM", std::nullopt, false, "/tmp/PG161200.REM"},
        {"an empty answer is a cancel", "/tmp/PG161200.REM", QString(), false, "/tmp/PG161200.REM"},
    };
    for (const Case& c : cases) {
        // A new responder for each case keeps one case's problems out of the next. It is declared
        // before its scope, so it outlives it.
        ScriptedResponder respostas;
        respostas.expectFileDialog(QString::fromLatin1(c.proposto), c.escolhido);
        const DialogResponderScope escopo(respostas);
        TOpenDialog dialogo;
        dialogo.DefaultExt = QStringLiteral("REM");
        dialogo.FileName = QString::fromLatin1(c.proposto);
        EXPECT_EQ(dialogo.Execute(), c.executou) << c.caso;
        EXPECT_EQ(dialogo.FileName, QString::fromLatin1(c.nome)) << c.caso;
        EXPECT_TRUE(respostas.verify()) << c.caso << ": " << respostas.problems().toStdString();
    }
}

TEST(TOpenDialog, AnUnexpectedChoiceIsRecordedAndCancelled)
{
    ScriptedResponder respostas;
    // The scripted proposal differs from the FileName set below, so its answer, x.REM, must not be
    // handed out.
    respostas.expectFileDialog(QStringLiteral("/tmp/outro.REM"), QStringLiteral("/tmp/x.REM"));
    const DialogResponderScope escopo(respostas);
    TOpenDialog dialogo;
    dialogo.FileName = QStringLiteral("/tmp/PG161200.REM");
    EXPECT_FALSE(dialogo.Execute());
    EXPECT_FALSE(respostas.verify());
    EXPECT_TRUE(respostas.problems().contains(QStringLiteral("escolha de arquivo \"/tmp/PG161200.REM\"")))
        << respostas.problems().toStdString();
    // Stops here if the request was not recorded, since the next lines index it.
    ASSERT_EQ(respostas.requests().size(), 1u);
    EXPECT_EQ(respostas.requests()[0].kind, DialogRequest::FileChoice);
    EXPECT_EQ(respostas.requests()[0].chosenFile, nullptr);
}

}  // namespace
}  // namespace zelva
