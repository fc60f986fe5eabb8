#include "host/MainWindow.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "host/HandOver.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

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

// Where an action sits: its menu's titles from the menu bar down, without
// the accelerator marks.
QString caminho(const QAction* action)
{
    for (QObject* dono : action->associatedObjects()) {
        QStringList titulos;
        for (auto* menu = qobject_cast<QMenu*>(dono); menu; menu = qobject_cast<QMenu*>(menu->parentWidget()))
            titulos.prepend(menu->title().remove(u'&'));
        if (!titulos.isEmpty())
            return titulos.join(u'/');
    }
    return QStringLiteral("<fora dos menus>");
}

// Every export the library registered and every registered screen has an
// action, in the menu a person would look in.
TEST_F(Window, MenusReachEveryExportAndScreen)
{
    RecordingResponder responder;
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);

    const std::pair<ExportKind, const char*> kinds[] = {
        {ExportKind::Form, nullptr},
        {ExportKind::PaymentWriter, "Financeiro/Pagamentos/Enviar pelo gerador"},
        {ExportKind::ReturnReader, "Financeiro/Retornos"},
        {ExportKind::TitlesPrintout, "Financeiro/Boletos"},
        {ExportKind::InvoicePrintout, "Financeiro/Duplicatas"},
    };
    for (const auto& [kind, path] : kinds) {
        const std::vector<ExportEntry> entries = ExportRegistry::instance().entries(kind);
        EXPECT_FALSE(entries.empty()) << int(kind);
        for (const ExportEntry& entry : entries) {
            const auto* action = window.findChild<QAction*>(entry.name);
            ASSERT_NE(action, nullptr) << entry.name.toStdString();
            EXPECT_EQ(caminho(action), path ? QString::fromLatin1(path) : entry.menu) << entry.name.toStdString();
        }
    }
    for (const RegisteredScreen& screen : ScreenRegistry::instance().screens()) {
        const auto* action = window.findChild<QAction*>(screen.name);
        ASSERT_NE(action, nullptr) << screen.name.toStdString();
        EXPECT_EQ(caminho(action), QStringLiteral("Telas")) << screen.name.toStdString();
        EXPECT_TRUE(action->text().endsWith(QStringLiteral(" - ") + screen.name)) << action->text().toStdString();
    }

    const struct {
        const char* action;
        const char* path;
    } grouped[] = {
        {"ex_demonstracao_pesquisa", "Cadastros"},
        {"ex_aprovacaotitulopagar", "Financeiro/Pagamentos"},
        {"F_Enviar_Pagamento_Banco", "Financeiro/Pagamentos"},
        {"F_DemonstracaoBoleto", "Financeiro/Boletos"},
    };
    for (const auto& g : grouped) {
        const auto* action = window.findChild<QAction*>(QString::fromLatin1(g.action));
        ASSERT_NE(action, nullptr) << g.action;
        EXPECT_EQ(caminho(action), QString::fromLatin1(g.path)) << g.action;
    }
    // A menu the library left nothing in is not offered.
    std::vector<const QWidget*> menus{window.menuBar()};
    while (!menus.empty()) {
        const QWidget* menu = menus.back();
        menus.pop_back();
        for (const QAction* entrada : menu->actions()) {
            if (const QMenu* submenu = entrada->menu()) {
                EXPECT_FALSE(submenu->isEmpty()) << submenu->title().toStdString();
                menus.push_back(submenu);
            }
        }
    }
    EXPECT_TRUE(responder.requests.empty());
}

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
        ASSERT_GT(responder.requests.size(), before) << name;
        const DialogRequest& shown = responder.requests[before];
        // A built export opens its form; one whose routine is not built yet says so.
        if (shown.kind == DialogRequest::Message) {
            EXPECT_EQ(shown.caption, QString::fromUtf8(kCaptionErro)) << name;
            EXPECT_TRUE(shown.text.contains("ainda não está disponível")) << name << ": " << shown.text.toStdString();
            continue;
        }
        EXPECT_EQ(shown.kind, DialogRequest::ModalForm) << name;
        if (form.name == QLatin1String("ex_demonstracao_pesquisa")) {
            EXPECT_EQ(shown.formName, QStringLiteral("F_PesquisaGlobal5"));
            // The choice is told in the window, not only on the terminal.
            ASSERT_EQ(responder.requests.size(), before + 2);
            EXPECT_EQ(responder.requests.back().caption, QString::fromUtf8(kCaptionInformacao));
            EXPECT_TRUE(responder.requests.back().text.startsWith(QStringLiteral("Banco escolhido: ")))
                << responder.requests.back().text.toStdString();
        }
    }
}

// The window has no title dataset, print component or invoice form of its
// own: the printouts get none and say what they miss, in the window.
TEST_F(Window, PrintoutsOfTheMenuSayWhatTheHostDidNotGiveThem)
{
    RecordingResponder responder;
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    for (const ExportKind kind : {ExportKind::TitlesPrintout, ExportKind::InvoicePrintout}) {
        for (const ExportEntry& impressao : ExportRegistry::instance().entries(kind)) {
            const std::size_t before = responder.requests.size();
            window.findChild<QAction*>(impressao.name)->trigger();
            ASSERT_EQ(responder.requests.size(), before + 1) << impressao.name.toStdString();
            EXPECT_TRUE(responder.requests.back().text.contains("o programa não passou"))
                << responder.requests.back().text.toStdString();
        }
    }
}

// Answers the one form it expects with an action of its own; keeps every
// message; cancels file choices.
class FormAndMessages : public DialogResponder {
public:
    FormAndMessages(QString formName, std::function<void(QDialog&)> action)
        : m_formName(std::move(formName)), m_action(std::move(action))
    {
    }
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind == DialogRequest::ModalForm && request.formName == m_formName && !shown) {
            shown = true;
            m_action(*request.form);
            return mrCancel;
        }
        if (request.kind == DialogRequest::Message)
            messages.append(request.text);
        else if (request.kind != DialogRequest::ModalForm || request.formName != QLatin1String("F_Preview"))
            others.append(request.formName + request.fileName);
        return request.kind == DialogRequest::FileChoice ? mrCancel : mrOk;
    }
    bool shown = false;
    QStringList messages;
    QStringList others;

private:
    QString m_formName;
    std::function<void(QDialog&)> m_action;
};

QString situacao(TDatabase& database, int lote)
{
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :LOTE"));
    q.ParamByName(QStringLiteral("LOTE")).SetAsInteger(lote);
    q.Open();
    return q.FieldByName(QStringLiteral("SITUACAO")).AsString();
}

// A writer chosen in the menu sends the batches of the banks it serves and
// names the writers of any other.
TEST_F(Window, AWriterOfTheMenuSendsOnlyTheBatchesItServes)
{
    FormAndMessages responder(QStringLiteral("F_Enviar_Pagamento_Banco"), [](QDialog& dialog) {
        auto& form = static_cast<TF_Enviar_Pagamento_Banco&>(dialog);
        for (const int lote : {1, 5}) {
            ASSERT_TRUE(form.SelecionaPagamento(lote)) << lote;
            form.B_EnviaClick();
        }
    });
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    window.findChild<QAction*>(QStringLiteral("ex_gera_pagamento_eletronico_cnab240"))->trigger();

    ASSERT_TRUE(responder.shown);
    ASSERT_FALSE(responder.messages.isEmpty());
    EXPECT_EQ(responder.messages.first(),
              QStringLiteral("O gerador cnab240 não gera remessa para o banco 237 (CNAB 500); use bradesco ou bradesco_v2."));
    EXPECT_EQ(situacao(m_session->database(), 1), QStringLiteral("A"));
    EXPECT_EQ(situacao(m_session->database(), 5), QStringLiteral("E")) << responder.messages.join(" | ").toStdString();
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

// A reader chosen in the menu reads the file picked on the return form: the
// form's grid and the window's result view show the rows.
TEST_F(Window, AReaderOfTheMenuShowsTheRowsItRead)
{
    const QString arquivo = QStringLiteral(ZELVA_FIXTURES_DIR "/bankfiles/return/cnab240/bradesco.ret");
    int linhas = -1;
    FormAndMessages responder(QStringLiteral("F_Processar_Retorno"), [&](QDialog& dialog) {
        auto& form = static_cast<TF_Processar_Retorno&>(dialog);
        EXPECT_EQ(form.edtBanco->text(), QStringLiteral("bradescocnab240"));
        form.Edit2->setText(arquivo);
        form.B_LeClick();
        linhas = form.cxGrid1->model()->rowCount();
    });
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    window.findChild<QAction*>(QStringLiteral("ex_processar_retorno_bradescocnab240"))->trigger();

    ASSERT_TRUE(responder.shown);
    // The records of the file that match no payment of the database are said.
    EXPECT_EQ(responder.messages,
              QStringList{QStringLiteral("Atenção! Registros do retorno sem pagamento a retornar no sistema, que não serão "
                                         "processados: 103 (linha 6), 104 (linha 7), 109 (linha 8), 105 (linha 11), "
                                         "106 (linha 13), 107 (linha 14), 108 (linha 15).")})
        << responder.messages.join(" | ").toStdString();
    EXPECT_EQ(linhas, 2);
    const QString resultado = window.findChild<QPlainTextEdit*>(QStringLiteral("ResultText"))->toPlainText();
    EXPECT_TRUE(resultado.startsWith(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral("\n"))) << resultado.toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral("\nLinhas: 2\n"))) << resultado.toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral("IR1 BD: Inclusão efetuada com sucesso: pagamento agendado")))
        << resultado.toStdString();
}

// A screen of the menu opens modally on the demo data: the boleto
// demonstration shows the boleto it computed.
TEST_F(Window, AScreenOfTheMenuOpensOnTheDemoData)
{
    for (const char* acao : {"F_DemonstracaoBoleto", "TF_DemonstracaoBoleto"}) {
        QString resultado;
        FormAndMessages responder(QStringLiteral("F_DemonstracaoBoleto"), [&](QDialog& form) {
            resultado = form.findChild<QPlainTextEdit*>(QStringLiteral("M_Resultado"))->toPlainText();
        });
        DialogResponderScope scope(responder);
        MainWindow window(*m_session, *m_library);
        window.findChild<QAction*>(QString::fromLatin1(acao))->trigger();
        EXPECT_TRUE(responder.shown) << acao;
        EXPECT_TRUE(responder.messages.isEmpty()) << acao << ": " << responder.messages.join(" | ").toStdString();
        EXPECT_TRUE(resultado.contains(QStringLiteral("\nLinha digitável: 2379"))) << acao << ": " << resultado.toStdString();
    }
}

// The caption the menus and "telas" show is the one the screen opens with.
TEST_F(Window, EveryScreenOpensWithTheCaptionItRegistered)
{
    RecordingResponder responder;
    DialogResponderScope scope(responder);
    for (const RegisteredScreen& screen : ScreenRegistry::instance().screens()) {
        const std::unique_ptr<QDialog> form = ScreenRegistry::instance().build(screen.name);
        EXPECT_EQ(form->windowTitle(), screen.caption) << screen.name.toStdString();
    }
    EXPECT_TRUE(responder.requests.empty());
}

}  // namespace
}  // namespace zelva::host
