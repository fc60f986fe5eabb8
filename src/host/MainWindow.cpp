#include "host/MainWindow.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <QAction>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>

#include "host/AbrirJob.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "host/RemessaJob.h"
#include "host/RetornoJob.h"
#include "host/SessionReport.h"
#include "host/interface/HostObjects.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/ExportRegistry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {
namespace {

// The menus in the order a person looks through them; those the library
// leaves empty are taken away.
constexpr const char* kMenus[] = {"Cadastros",          "Financeiro/Pagamentos", "Financeiro/Retornos",
                                  "Financeiro/Boletos", "Financeiro/Duplicatas", "Telas"};

constexpr const char* kDemonstracaoBoleto = "TF_DemonstracaoBoleto";

// A menu text shows an ampersand only when it is doubled.
QString literal(const QString& text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

QString textoGerador(const ExportEntry& gerador)
{
    QString texto = gerador.key + QStringLiteral(" (");
    texto += gerador.bankCode == 0 ? QStringLiteral("todos os bancos")
                                   : QStringLiteral("banco ") + QString::number(gerador.bankCode);
    if (!gerador.layout.isEmpty())
        texto += QStringLiteral(", ") + gerador.layout;
    return literal(texto + QStringLiteral(")..."));
}

QString textoTela(const RegisteredScreen& tela)
{
    return literal(tela.caption.trimmed() + QStringLiteral(" - ") + tela.name);
}

// Empty menus go, the deepest first, so that a menu whose entries were all
// empty menus goes too.
void removeMenusVazios(QWidget* dono)
{
    for (QAction* entrada : dono->actions()) {
        if (QMenu* submenu = entrada->menu()) {
            removeMenusVazios(submenu);
            if (submenu->isEmpty())
                delete submenu;
        }
    }
}

template <typename T>
std::intptr_t endereco(T** variavel)
{
    return reinterpret_cast<std::intptr_t>(variavel);
}

}  // namespace

MainWindow::MainWindow(HostSession& session, ExtensionLibrary& library, QWidget* parent)
    : QMainWindow(parent),
      m_session(session),
      m_library(library),
      m_sessionText(new QPlainTextEdit(this)),
      m_resultText(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("ZELVA - ") + session.settings().user + QStringLiteral(" @ ")
                   + session.settings().databaseFile);
    for (QPlainTextEdit* text : {m_sessionText, m_resultText}) {
        text->setReadOnly(true);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    m_sessionText->setObjectName(QStringLiteral("SessionText"));
    m_resultText->setObjectName(QStringLiteral("ResultText"));
    m_resultText->setPlaceholderText(QStringLiteral("O resultado de uma leitura de retorno aparece aqui."));
    auto* partes = new QSplitter(Qt::Vertical, this);
    partes->addWidget(m_sessionText);
    partes->addWidget(m_resultText);
    setCentralWidget(partes);

    QMenu* sessao = menuBar()->addMenu(QStringLiteral("&Sessão"));
    QAction* mostrar = sessao->addAction(QStringLiteral("&Dados da sessão"));
    connect(mostrar, &QAction::triggered, this, &MainWindow::showSession);
    sessao->addSeparator();
    QAction* sair = sessao->addAction(QStringLiteral("Sai&r"));
    connect(sair, &QAction::triggered, this, &QWidget::close);
    for (const char* path : kMenus)
        (void)menu(QString::fromLatin1(path));

    const ExportRegistry& exports = ExportRegistry::instance();
    const auto acao = [this](QMenu* onde, const QString& texto, const QString& nome, auto&& trabalho) {
        QAction* action = onde->addAction(texto);
        action->setObjectName(nome);
        connect(action, &QAction::triggered, this, std::forward<decltype(trabalho)>(trabalho));
    };

    for (const ExportEntry& form : exports.entries(ExportKind::Form))
        acao(menu(form.menu), form.caption, form.name, [this, name = form.name] { openForm(name); });

    QMenu* pagamentos = menu(QStringLiteral("Financeiro/Pagamentos"));
    pagamentos->addSeparator();
    acao(pagamentos, QStringLiteral("&Enviar pagamento eletrônico ao banco..."),
         QStringLiteral("F_Enviar_Pagamento_Banco"), [this] { enviaPagamento(); });
    QMenu* geradores = pagamentos->addMenu(QStringLiteral("Enviar &pelo gerador"));
    for (const ExportEntry& gerador : exports.entries(ExportKind::PaymentWriter))
        acao(geradores, textoGerador(gerador), gerador.name, [this, key = gerador.key] { enviaPagamento(key); });

    for (const ExportEntry& leitor : exports.entries(ExportKind::ReturnReader))
        acao(menu(QStringLiteral("Financeiro/Retornos")),
             literal(QStringLiteral("Retorno ") + leitor.key + QStringLiteral("...")), leitor.name,
             [this, key = leitor.key] { processaRetorno(key); });

    if (ScreenRegistry::instance().contains(QString::fromLatin1(kDemonstracaoBoleto)))
        acao(menu(QStringLiteral("Financeiro/Boletos")), QStringLiteral("&Demonstração de boleto..."),
             QStringLiteral("F_DemonstracaoBoleto"), [this] { abreTela(QString::fromLatin1(kDemonstracaoBoleto)); });
    for (const auto& [kind, path] : {std::pair(ExportKind::TitlesPrintout, "Financeiro/Boletos"),
                                     std::pair(ExportKind::InvoicePrintout, "Financeiro/Duplicatas")})
        for (const ExportEntry& impressao : exports.entries(kind))
            acao(menu(QString::fromLatin1(path)), impressao.caption, impressao.name,
                 [this, impressao] { imprime(impressao); });

    std::vector<RegisteredScreen> telas = ScreenRegistry::instance().screens();
    std::stable_sort(telas.begin(), telas.end(), [](const RegisteredScreen& a, const RegisteredScreen& b) {
        return a.caption.trimmed() < b.caption.trimmed();
    });
    for (const RegisteredScreen& tela : telas)
        acao(menu(QStringLiteral("Telas")), textoTela(tela), tela.name, [this, name = tela.name] { abreTela(name); });

    removeMenusVazios(menuBar());

    resize(760, 520);
    showSession();
}

QMenu* MainWindow::menu(const QString& path)
{
    QWidget* dono = menuBar();
    QMenu* achado = nullptr;
    for (const QString& nome : path.split(u'/')) {
        const QString titulo = u'&' + nome;
        achado = nullptr;
        for (QAction* entrada : dono->actions())
            if (entrada->menu() && entrada->menu()->title() == titulo)
                achado = entrada->menu();
        if (!achado)
            achado = dono == menuBar() ? menuBar()->addMenu(titulo) : static_cast<QMenu*>(dono)->addMenu(titulo);
        dono = achado;
    }
    return achado;
}

template <typename Work>
void MainWindow::executa(Work&& work)
{
    try {
        work();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
    }
}

void MainWindow::openForm(const QString& exportName)
{
    executa([&] { m_library.openForm(exportName, true); });
    showSession();
}

void MainWindow::abreTela(const QString& name)
{
    executa([&] { (void)abrePorNome(m_library, name, true); });
    showSession();
}

void MainWindow::enviaPagamento(const QString& gerador)
{
    executa([&] {
        TF_Enviar_Pagamento_Banco form(this);
        form.OnEnvia = [this, gerador](TF_Enviar_Pagamento_Banco& f) {
            executa([&] {
                const int banco = f.Q_Pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
                const QString leiaute = f.Q_Pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
                const QString deQuem = QStringLiteral("o banco ") + QString::number(banco) + QStringLiteral(" (")
                                       + leiaute + QStringLiteral(")");
                const QStringList aceitos = ExportRegistry::instance().writersFor(banco, leiaute);
                if (aceitos.isEmpty())
                    throw Exception(QStringLiteral("Não há gerador de remessa para ") + deQuem + u'.');
                if (!gerador.isEmpty() && !aceitos.contains(gerador))
                    throw Exception(QStringLiteral("O gerador ") + gerador + QStringLiteral(" não gera remessa para ")
                                    + deQuem + QStringLiteral("; use ") + aceitos.join(QStringLiteral(" ou ")) + u'.');
                // The bank's own writer comes first; the generic CNAB 240
                // one only serves banks without one.
                const auto exportacao = m_library.exportFunction<std::intptr_t, std::intptr_t>(
                    exportRemessa(gerador.isEmpty() ? aceitos.first() : gerador));
                (void)preparaPastaRemessa(f, std::nullopt);
                enviaRemessa(f, exportacao);
            });
        };
        form.AbrePagamentos();
        (void)ShowModal(form);
    });
    showSession();
}

void MainWindow::processaRetorno(const QString& banco)
{
    executa([&] {
        TF_Processar_Retorno form(this);
        form.edtBanco->setText(banco);
        form.OnLe = [this](TF_Processar_Retorno& f) {
            const auto exportacao
                = m_library.exportFunction<std::intptr_t>(exportRetorno(f.edtBanco->text().trimmed()));
            f.Edit2->setText(QFileInfo(f.Edit2->text().trimmed()).absoluteFilePath());
            // A reading that fails leaves no rows of the one before in view.
            const QString arquivo = QStringLiteral("Arquivo: ") + f.Edit2->text() + u'\n';
            m_resultText->setPlainText(arquivo);
            const bool lida = leRetorno(f, exportacao);
            m_resultText->setPlainText(arquivo + (lida ? formataRetorno(f, m_session.database())
                                                       : QStringLiteral("Leitura interrompida.\n")));
        };
        (void)ShowModal(form);
    });
    showSession();
}

void MainWindow::imprime(const ExportEntry& impressao)
{
    executa([&] {
        if (impressao.kind == ExportKind::InvoicePrintout) {
            TF_Nota_Saida* nota = nullptr;
            m_library.exportFunction<std::intptr_t>(impressao.name)(endereco(&nota));
            return;
        }
        TDataSet* titulos = nullptr;
        TRDprint* rdprint = nullptr;
        m_library.exportFunction<std::intptr_t, std::intptr_t>(impressao.name)(endereco(&titulos), endereco(&rdprint));
    });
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
