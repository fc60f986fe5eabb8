#include "host/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "host/SessionReport.h"
#include "platform/ui/Dialogs.h"

namespace zelva::host {
namespace {

struct FormMenuItem {
    const char* exportName;
    const char* caption;
};

// The forms the library opens, as the ERP's menu names them.
constexpr FormMenuItem kFormItems[] = {
    {"ex_aprovacaotitulopagar", "&Aprovação de títulos a pagar..."},
    {"ex_impressao_cheque_pevrona", "&Impressão de cheques..."},
};

}  // namespace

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
    for (const FormMenuItem& item : kFormItems) {
        QAction* action = financeiro->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.exportName));
        const QString exportName = QString::fromLatin1(item.exportName);
        connect(action, &QAction::triggered, this, [this, exportName] { openForm(exportName); });
    }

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
