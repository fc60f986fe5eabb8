#include "host/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "platform/ui/Dialogs.h"

namespace zelva::host {
namespace {

// Answers every message with OK and keeps it.
class RecordingResponder : public DialogResponder {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        requests.push_back(request);
        return mrOk;
    }
    std::vector<DialogRequest> requests;
};

TEST(MainWindow, MenusCallTheFormExportsAndShowTheirFailures)
{
    QTemporaryDir dir;
    HostSession session({dir.filePath("zelva.db"), QStringLiteral(ZELVA_SOURCE_DIR "/db"), "DEMO", 2}, "demo");
    ExtensionLibrary library(checkedLibraryPath(QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so")));
    {
        HandOver handOver(session.database(), {"DEMO", dir.filePath("zelva.db"), "demo", 1, 2});
        library.DBSync(session.connection());
        handOver.Commit();
    }
    RecordingResponder responder;
    DialogResponderScope scope(responder);
    {
        MainWindow window(session, library);
        const QString shown = window.findChild<QPlainTextEdit*>("SessionText")->toPlainText();
        EXPECT_TRUE(shown.contains("PASSWORD=********\n")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("Empresa: 2 - ")) << shown.toStdString();
        EXPECT_FALSE(shown.contains("=demo")) << shown.toStdString();

        for (const QString& name : ExtensionLibrary::formExports()) {
            auto* action = window.findChild<QAction*>(name);
            ASSERT_NE(action, nullptr) << name.toStdString();
            const std::size_t before = responder.requests.size();
            action->trigger();
            ASSERT_EQ(responder.requests.size(), before + 1) << name.toStdString();
            const DialogRequest& shown = responder.requests.back();
            // The demonstration opens a working form; the others are not built yet.
            if (name == QLatin1String("ex_demonstracao_pesquisa")) {
                EXPECT_EQ(shown.kind, DialogRequest::ModalForm);
                EXPECT_EQ(shown.formName, QStringLiteral("F_PesquisaGlobal5"));
                continue;
            }
            EXPECT_EQ(shown.caption, QString::fromUtf8(kCaptionErro)) << name.toStdString();
            EXPECT_TRUE(shown.text.contains("ainda não está disponível")) << shown.text.toStdString();
        }
    }
    library.LibExit();
}

}  // namespace
}  // namespace zelva::host
