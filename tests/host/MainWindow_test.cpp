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
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>

#include "host/DemoLibrary.h"
#include "host/HandOver.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "host/ListaTelas.h"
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
class Window : public DemoLibrary {};

// Every action of the menus by its objectName, with the menu path it sits
// in (titles without their accelerator marks).
std::map<QString, QString> acoesDosMenus(const MainWindow& window)
{
    std::map<QString, QString> acoes;
    std::vector<std::pair<const QWidget*, QString>> menus{{window.menuBar(), QString()}};
    while (!menus.empty()) {
        const auto [menu, caminho] = menus.back();
        menus.pop_back();
        for (const QAction* entrada : menu->actions()) {
            if (const QMenu* submenu = entrada->menu()) {
                const QString titulo = submenu->title().remove(u'&');
                menus.emplace_back(submenu, caminho.isEmpty() ? titulo : caminho + u'/' + titulo);
            } else if (!entrada->isSeparator()) {
                acoes[entrada->objectName()] = caminho;
            }
        }
    }
    return acoes;
}

// Every export the library registered has an action, in the menu a person
// would look in; no menu is left empty or gives one accelerator to two
// entries.
TEST_F(Window, MenusReachEveryExport)
{
    RecordingResponder responder;
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    const std::map<QString, QString> acoes = acoesDosMenus(window);

    const std::pair<ExportKind, const char*> kinds[] = {
        {ExportKind::Form, nullptr},
        {ExportKind::PaymentWriter, "Financeiro/Remessas e Retornos/Enviar pelo gerador"},
        {ExportKind::ReturnReader, "Financeiro/Remessas e Retornos/Processar retorno"},
        {ExportKind::TitlesPrintout, "Financeiro/Cobrança e Boletos"},
        {ExportKind::InvoicePrintout, "Financeiro/Cobrança e Boletos"},
    };
    for (const auto& [kind, path] : kinds) {
        const std::vector<ExportEntry> entries = ExportRegistry::instance().entries(kind);
        EXPECT_FALSE(entries.empty()) << int(kind);
        for (const ExportEntry& entry : entries) {
            const auto found = acoes.find(entry.name);
            ASSERT_NE(found, acoes.end()) << entry.name.toStdString();
            EXPECT_EQ(found->second, path ? QString::fromUtf8(path) : entry.menu) << entry.name.toStdString();
        }
    }

    std::vector<const QWidget*> menus{window.menuBar()};
    while (!menus.empty()) {
        const QWidget* menu = menus.back();
        menus.pop_back();
        std::map<QString, QString> teclas;
        for (const QAction* entrada : menu->actions()) {
            const QString texto = entrada->menu() ? entrada->menu()->title() : entrada->text();
            const QKeySequence tecla = QKeySequence::mnemonic(texto);
            if (!tecla.isEmpty()) {
                const auto [antes, nova] = teclas.emplace(tecla.toString(), texto);
                EXPECT_TRUE(nova) << tecla.toString().toStdString() << ": " << antes->second.toStdString() << " e "
                                  << texto.toStdString();
            }
            if (const QMenu* submenu = entrada->menu()) {
                EXPECT_FALSE(submenu->isEmpty()) << submenu->title().toStdString();
                menus.push_back(submenu);
            }
        }
    }
    EXPECT_TRUE(responder.requests.empty());
}

// The return items name the bank, not the reader's key.
TEST_F(Window, ReturnItemsNameTheirBank)
{
    MainWindow window(*m_session, *m_library);
    QStringList textos;
    for (const QMenu* menu : window.findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("Processar &retorno"))
            for (const QAction* item : menu->actions())
                textos << item->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("Retorno Bradesco CNAB 240..."))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Retorno Itaú..."))) << textos.join(u'|').toStdString();
    for (const ExportEntry& leitor : ExportRegistry::instance().entries(ExportKind::ReturnReader))
        EXPECT_FALSE(textos.contains(QStringLiteral("Retorno ") + leitor.key + QStringLiteral("...")))
            << leitor.key.toStdString();
}

// The screens a clerk starts the day's work from stand in the module menus
// where their registrations put them, and each item opens its screen.
TEST_F(Window, EveryScreenAUserStartsFromIsReachableFromTheMenus)
{
    const struct {
        const char* acao;  // a screen's class name, or the export that opens it
        const char* path;
    } inicio[] = {
        {"TF_Entidade2", "Cadastros"},
        {"TF_ConsultaPreCadastroEntidade", "Cadastros"},
        {"TF_Tipo_Tabela", "Cadastros"},
        {"TF_Banco", "Cadastros"},
        {"TF_CepCadastro", "Cadastros"},
        {"TF_Titulo_Pagar", "Financeiro/Contas a Pagar"},
        {"ex_aprovacaotitulopagar", "Financeiro/Contas a Pagar"},
        {"ex_impressao_cheque_pevrona", "Financeiro/Contas a Pagar"},
        {"TF_Titulo_Receber_Novo", "Financeiro/Contas a Receber"},
        {"TF_Recebimento_Titulo", "Financeiro/Contas a Receber"},
        {"TF_Solicita_Alteracao_Limite_Credito", "Financeiro/Contas a Receber"},
        {"TF_Instrucao_Titulo", "Financeiro/Cobrança e Boletos"},
        {"TF_DemonstracaoBoleto", "Financeiro/Cobrança e Boletos"},
        {"TF_Movimento_Bancario_Novo", "Financeiro/Movimento Bancário"},
        {"F_Enviar_Pagamento_Banco", "Financeiro/Remessas e Retornos"},
        {"F_Telas", "Telas"},
    };
    // The class of each form shown, read while it is shown.
    class Classes : public DialogResponder {
    public:
        TModalResult answer(const DialogRequest& request) override
        {
            if (request.kind == DialogRequest::ModalForm)
                classes.append(QString::fromLatin1(request.form->metaObject()->className()));
            else
                messages.append(request.text);
            return request.kind == DialogRequest::ModalForm ? mrCancel : mrOk;
        }
        QStringList classes;
        QStringList messages;
    } responder;
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    const std::map<QString, QString> acoes = acoesDosMenus(window);
    for (const auto& i : inicio) {
        const auto found = acoes.find(QString::fromLatin1(i.acao));
        ASSERT_NE(found, acoes.end()) << i.acao;
        EXPECT_EQ(found->second, QString::fromUtf8(i.path)) << i.acao;
    }

    for (const RegisteredScreen& screen : ScreenRegistry::instance().screens()) {
        if (screen.menuPath.isEmpty())
            continue;
        const std::string name = screen.name.toStdString();
        const auto found = acoes.find(screen.name);
        ASSERT_NE(found, acoes.end()) << name;
        EXPECT_EQ(found->second, screen.menuPath) << name;
        auto* action = window.findChild<QAction*>(screen.name);
        EXPECT_EQ(action->text(), screen.menuItem) << name;
        responder.classes.clear();
        action->trigger();
        EXPECT_EQ(responder.classes.value(0).toStdString(), "zelva::" + name) << responder.messages.join(" | ").toStdString();
    }
    EXPECT_TRUE(responder.messages.isEmpty()) << responder.messages.join(" | ").toStdString();
}

// Answers the list of screens by typing a search and choosing the first
// row it leaves; keeps what it saw and the forms opened after it.
class ProcuraTela : public DialogResponder {
public:
    explicit ProcuraTela(QString procura) : m_procura(std::move(procura)) {}
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind != DialogRequest::ModalForm)
            return mrOk;
        if (request.formName != QLatin1String("F_Telas")) {
            abertas.append(QString::fromLatin1(request.form->metaObject()->className()));
            return mrCancel;
        }
        auto& lista = static_cast<ListaTelas&>(*request.form);
        tamanho = lista.size();
        area = lista.screen()->availableGeometry().size();
        linhas = lista.G_Telas->rowCount();
        lista.E_Procura->setText(m_procura);
        for (int linha = 0; linha < lista.G_Telas->rowCount(); ++linha)
            if (!lista.G_Telas->isRowHidden(linha))
                mostradas.append(lista.G_Telas->item(linha, 1)->text());
        return lista.escolhida().isEmpty() ? mrCancel : mrOk;
    }
    QSize tamanho;
    QSize area;
    int linhas = 0;
    QStringList mostradas;
    QStringList abertas;

private:
    QString m_procura;
};

// Telas lists every registered screen in a window that fits the screen;
// typing filters it, whatever the case and accents, and the row chosen
// opens.
TEST_F(Window, TelasFindsAScreenAsTheUserTypes)
{
    const struct {
        const char* procura;
        std::vector<const char*> mostradas;  // every row left, in the list's order
    } cases[] = {
        {"boleto substituto",
         {"TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza", "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"}},
        {"TF_BANCO_DETALHE_EXTRATO", {"TF_Banco_Detalhe_Extrato_Bancario"}},
        {"menu contas a pagar", {"TF_Titulo_Pagar"}},
        {"LIQUIDACAO   titulos", {"TF_Recebimento_Titulo"}},
        {"nenhuma tela tem este nome", {}},
    };
    for (const auto& c : cases) {
        ProcuraTela responder{QString::fromUtf8(c.procura)};
        DialogResponderScope scope(responder);
        MainWindow window(*m_session, *m_library);
        window.findChild<QAction*>(QStringLiteral("F_Telas"))->trigger();

        EXPECT_EQ(responder.linhas, int(ScreenRegistry::instance().screens().size())) << c.procura;
        EXPECT_LE(responder.tamanho.width(), responder.area.width()) << c.procura;
        EXPECT_LE(responder.tamanho.height(), responder.area.height()) << c.procura;
        QStringList esperadas;
        for (const char* tela : c.mostradas)
            esperadas.append(QString::fromLatin1(tela));
        EXPECT_EQ(responder.mostradas.join(", ").toStdString(), esperadas.join(", ").toStdString()) << c.procura;
        const QString aberta = esperadas.isEmpty() ? QString() : QStringLiteral("zelva::") + esperadas.first();
        EXPECT_EQ(responder.abertas.join(", ").toStdString(), aberta.toStdString()) << c.procura;
    }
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
    QString resultado;
    FormAndMessages responder(QStringLiteral("F_DemonstracaoBoleto"), [&](QDialog& form) {
        resultado = form.findChild<QPlainTextEdit*>(QStringLiteral("M_Resultado"))->toPlainText();
    });
    DialogResponderScope scope(responder);
    MainWindow window(*m_session, *m_library);
    window.findChild<QAction*>(QStringLiteral("TF_DemonstracaoBoleto"))->trigger();
    EXPECT_TRUE(responder.shown);
    EXPECT_TRUE(responder.messages.isEmpty()) << responder.messages.join(" | ").toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral("\nLinha digitável: 2379"))) << resultado.toStdString();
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
