#pragma once

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "platform/ui/Dialogs.h"
#include "support/TestDatabase.h"

namespace zelva::host {

// Answers every message with OK and cancels every form and file choice, so
// that nothing a screen shows as it opens waits.
class AnswersEverything : public DialogResponder {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        switch (request.kind) {
        case DialogRequest::Message:
            return request.buttons.Contains(mbOK) ? mrOk : mrNo;
        case DialogRequest::ModalForm:
        case DialogRequest::FileChoice:
            return mrCancel;
        case DialogRequest::ModelessForm:
            return mrNone;
        }
        return mrCancel;
    }
};

// A demo database of the test's own (a copy of the one the host builds),
// with the library as built loaded and synchronised on its session, as the
// host leaves it before its window or a job runs.
class DemoLibrary : public ::testing::Test {
protected:
    explicit DemoLibrary(int empresa = 2, QString user = QStringLiteral("DEMO"),
                         QString password = QStringLiteral("demo"))
        : m_empresa(empresa), m_user(std::move(user)), m_password(std::move(password))
    {}

    void SetUp() override
    {
        m_previous = QDir::currentPath();
        // The writers put their files under the current folder.
        QDir::setCurrent(m_dir.path());
        test::copyHostDemoDatabase(m_dir.filePath("zelva.db"));
        m_session = std::make_unique<HostSession>(
            SessionSettings{m_dir.filePath("zelva.db"), QStringLiteral(ZELVA_SOURCE_DIR "/db"), m_user, m_empresa},
            m_password);
        m_library = std::make_unique<ExtensionLibrary>(checkedLibraryPath(QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so")));
        HandOver handOver(m_session->database(), {m_user, m_dir.filePath("zelva.db"), m_password, 1, m_empresa});
        m_library->DBSync(m_session->connection());
        handOver.Commit();
    }
    void TearDown() override
    {
        m_library->LibExit();
        m_library.reset();
        m_session.reset();
        QDir::setCurrent(m_previous);
    }

    int m_empresa;
    QString m_user;
    QString m_password;
    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<ExtensionLibrary> m_library;
};

}  // namespace zelva::host
