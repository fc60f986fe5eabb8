#include "host/MainWindow.h"

#include <map>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Query.h"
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

// The window on a demo database of its own, with the library as built
// loaded and synchronised.
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        // The writers put their files under the current folder.
        QDir::setCurrent(m_dir.path());
        m_session = std::make_unique<HostSession>(
            SessionSettings{m_dir.filePath("zelva.db"), QStringLiteral(ZELVA_SOURCE_DIR "/db"), "DEMO", 2}, "demo");
        m_library = std::make_unique<ExtensionLibrary>(checkedLibraryPath(QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so")));
        HandOver handOver(m_session->database(), {"DEMO", m_dir.filePath("zelva.db"), "demo", 1, 2});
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

    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<ExtensionLibrary> m_library;
};

TEST_F(Window, MenusCallTheFormExportsAndShowTheirFailures)
{
    RecordingResponder responder;
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    const QString session = window.findChild<QPlainTextEdit*>("SessionText")->toPlainText();
    EXPECT_TRUE(session.contains("PASSWORD=********\n")) << session.toStdString();
    EXPECT_TRUE(session.contains("Empresa: 2 - ")) << session.toStdString();
    EXPECT_FALSE(session.contains("=demo")) << session.toStdString();

    for (const ExportEntry& form : ExportRegistry::instance().entries(ExportKind::Form)) {
        const std::string name = form.name.toStdString();
        auto* action = window.findChild<QAction*>(form.name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), form.caption) << name;
        const std::size_t before = responder.requests.size();
        action->trigger();
        ASSERT_EQ(responder.requests.size(), before + 1) << name;
        const DialogRequest& shown = responder.requests.back();
        // A built export opens its form; one whose routine is not built yet says so.
        if (shown.kind == DialogRequest::Message) {
            EXPECT_EQ(shown.caption, QString::fromUtf8(kCaptionErro)) << name;
            EXPECT_TRUE(shown.text.contains("ainda não está disponível")) << name << ": " << shown.text.toStdString();
            continue;
        }
        EXPECT_EQ(shown.kind, DialogRequest::ModalForm) << name;
        if (form.name == QLatin1String("ex_demonstracao_pesquisa")) {
            EXPECT_EQ(shown.formName, QStringLiteral("F_PesquisaGlobal5"));
        }
    }
}

// Sends every batch awaiting sending from the host's sending form, the
// errors shown for each kept by its batch; file choices are cancelled.
class SendsEveryBatch : public DialogResponder {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind == DialogRequest::ModalForm && request.formName == QLatin1String("F_Enviar_Pagamento_Banco")) {
            auto& form = static_cast<TF_Enviar_Pagamento_Banco&>(*request.form);
            std::vector<int> lotes;
            for (form.Q_Pagamento.First(); !form.Q_Pagamento.Eof(); form.Q_Pagamento.Next())
                lotes.push_back(form.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsInteger());
            for (const int lote : lotes) {
                m_lote = lote;
                errors[lote];
                if (form.SelecionaPagamento(lote))
                    form.B_EnviaClick();
            }
            return mrCancel;
        }
        if (request.kind == DialogRequest::Message && request.caption == QString::fromUtf8(kCaptionErro))
            errors[m_lote].append(request.text);
        if (request.kind == DialogRequest::FileChoice)
            return mrCancel;
        return request.kind == DialogRequest::ModelessForm ? mrNone : mrOk;
    }
    std::map<int, QStringList> errors;

private:
    int m_lote = 0;
};

// Each batch goes to the writer its bank registered: it is sent, or the
// writer is not built yet and says so.
TEST_F(Window, TheSendingActionTakesTheBanksWriterFromTheRegistry)
{
    SendsEveryBatch responder;
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    window.findChild<QAction*>(QStringLiteral("F_Enviar_Pagamento_Banco"))->trigger();

    ASSERT_FALSE(responder.errors.empty());
    for (const auto& [lote, errors] : responder.errors) {
        TQuery situacao(m_session->database());
        situacao.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :LOTE"));
        situacao.ParamByName(QStringLiteral("LOTE")).SetAsInteger(lote);
        situacao.Open();
        const QString shown = errors.join(QStringLiteral(" | "));
        if (situacao.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("E")) {
            EXPECT_TRUE(errors.isEmpty()) << "batch " << lote << ": " << shown.toStdString();
            continue;
        }
        ASSERT_EQ(errors.size(), 1) << "batch " << lote << ": " << shown.toStdString();
        EXPECT_TRUE(errors.first().contains("ainda não está disponível")) << "batch " << lote << ": " << shown.toStdString();
    }
}

}  // namespace
}  // namespace zelva::host
