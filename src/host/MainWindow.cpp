#include "host/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "host/RemessaJob.h"
#include "host/SessionReport.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/ExportRegistry.h"
#include "platform/ui/Dialogs.h"

namespace zelva::host {

MainWindow::MainWindow(HostSession& session, ExtensionLibrary& library, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_library(library), m_sessionText(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("ZELVA - ") + session.settings().user + QStringLiteral(" @ ")
                   + session.settings().databaseFile);
    m_sessionText->setObjectName(QStringLiteral("SessionText"));
    m_sessionText->setReadOnly(true);
    m_sessionText->setFont(QFont(QStringLiteral("monospace")));
    setCentralWidget(m_sessionText);

    QMenu* sessao = menuBar()->addMenu(QStringLiteral("&Sessão"));
    QAction* mostrar = sessao->addAction(QStringLiteral("&Dados da sessão"));
    connect(mostrar, &QAction::triggered, this, &MainWindow::showSession);
    sessao->addSeparator();
    QAction* sair = sessao->addAction(QStringLiteral("Sai&r"));
    connect(sair, &QAction::triggered, this, &QWidget::close);

    QMenu* financeiro = menuBar()->addMenu(QStringLiteral("&Financeiro"));
    for (const ExportEntry& form : ExportRegistry::instance().entries(ExportKind::Form)) {
        QAction* action = financeiro->addAction(form.caption);
        action->setObjectName(form.name);
        connect(action, &QAction::triggered, this, [this, name = form.name] { openForm(name); });
    }
    financeiro->addSeparator();
    QAction* envia = financeiro->addAction(QStringLiteral("&Enviar pagamento eletrônico ao banco..."));
    envia->setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco"));
    connect(envia, &QAction::triggered, this, &MainWindow::enviaPagamento);

    resize(720, 420);
    showSession();
}

void MainWindow::openForm(const QString& exportName)
{
    try {
        m_library.openForm(exportName, true);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
    }
    showSession();
}

void MainWindow::enviaPagamento()
{
    try {
        TF_Enviar_Pagamento_Banco form(this);
        form.OnEnvia = [this](TF_Enviar_Pagamento_Banco& f) {
            try {
                const int banco = f.Q_Pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
                const QString leiaute = f.Q_Pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
                const QStringList bancos = ExportRegistry::instance().writersFor(banco, leiaute);
                if (bancos.isEmpty()) {
                    MessageDlg(QStringLiteral("Não há gerador de remessa para o banco ") + QString::number(banco)
                                   + QStringLiteral(" (") + leiaute + QStringLiteral(")."),
                               mtError, {mbOK});
                    return;
                }
                // The bank's own writer comes first; the generic CNAB 240
                // one only serves banks without one.
                const auto exportacao
                    = m_library.exportFunction<std::intptr_t, std::intptr_t>(exportRemessa(bancos.first()));
                (void)preparaPastaRemessa(f, std::nullopt);
                enviaRemessa(f, exportacao);
            } catch (const std::exception& e) {
                MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
            }
        };
        form.AbrePagamentos();
        (void)ShowModal(form);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
    }
    showSession();
}

void MainWindow::showSession()
{
    try {
        m_sessionText->setPlainText(formatAdoptedSession(readAdoptedSession(m_session.database())));
        statusBar()->showMessage(QStringLiteral("Sessão de ") + m_session.settings().user);
    } catch (const std::exception& e) {
        m_sessionText->setPlainText(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace zelva::host
