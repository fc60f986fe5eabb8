/*
 * Builds the host's window from what the library registered and runs the work its menus ask for.
 * The constructor makes the known menus in table order, fills them from the screen and export
 * registries, deletes those left empty and then adds the screen search. Actions that open, send,
 * read or print go through executa, which shows a failure as a message, and afterwards the session
 * text is read again. The window keeps references to the session and the library, so both must
 * outlive it.
 */
#include "host/MainWindow.h"

#include <algorithm>
#include <cstdint>
#include <map>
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
#include "host/ListaTelas.h"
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

// The module menus in the order a user of the ERP looks through them, with
// their accelerators; those the library leaves empty are taken away. A menu
// path a registration names that is not here follows them.
constexpr struct {
    // The last part of the path must equal the title without its marks ("Remessas e Retornos" for
    // "R&emessas e Retornos"): menu() finds a menu by its title and would otherwise add another on
    // each call.
    const char* path;
    const char* title;
} kMenus[] = {
    {"Cadastros", "&Cadastros"},
    {"Financeiro", "&Financeiro"},
    {"Financeiro/Contas a Pagar", "Contas a &Pagar"},
    {"Financeiro/Contas a Receber", "Contas a &Receber"},
    {"Financeiro/Cobrança e Boletos", "&Cobrança e Boletos"},
    {"Financeiro/Movimento Bancário", "&Movimento Bancário"},
    {"Financeiro/Remessas e Retornos", "R&emessas e Retornos"},
    {"Compras", "C&ompras"},
    {"Fiscal", "F&iscal"},
};

// Both constants must be spelled as in the table, or menu() makes a new menu beside the intended
// one.
constexpr const char* kCobranca = "Financeiro/Cobrança e Boletos";
constexpr const char* kRemessas = "Financeiro/Remessas e Retornos";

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

// A return reader named as the clerk knows the bank and its file; a reader
// not listed here keeps its key.
QString textoLeitor(const ExportEntry& leitor)
{
    static const std::map<QString, const char*> nomes = {
        {QStringLiteral("bradesco"), "Bradesco"},
        {QStringLiteral("bradescocnab240"), "Bradesco CNAB 240"},
        {QStringLiteral("brasil"), "Banco do Brasil"},
        {QStringLiteral("cnab240"), "CNAB 240 (FEBRABAN)"},
        {QStringLiteral("hsbc"), "HSBC"},
        {QStringLiteral("itau"), "Itaú"},
        {QStringLiteral("real"), "Real"},
        {QStringLiteral("safra"), "Safra"},
        {QStringLiteral("santander"), "Santander"},
        {QStringLiteral("unibanco"), "Unibanco"},
    };
    // The lookup is exact, case included. An unlisted key "xyz" gives "Retorno xyz...".
    const auto nome = nomes.find(leitor.key);
    return literal(QStringLiteral("Retorno ") + (nome == nomes.end() ? leitor.key : QString::fromUtf8(nome->second))
                   + QStringLiteral("..."));
}

// The text without its accelerator marks, as it reads.
QString semAcelerador(QString text)
{
    // Doubled ampersands wait as \x01 while the single ones are removed, so "R&emessas" gives
    // "Remessas" and "P && D" gives "P & D".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// A title for a menu no table names: its first letter not yet an
// accelerator among its neighbours.
QString comAcelerador(const QWidget* dono, const QString& nome)
{
    QString usadas;
    for (const QAction* vizinho : dono->actions()) {
        // The mnemonic is Alt plus a letter; key() drops the Alt, leaving the letter to compare in
        // lower case.
        const QKeySequence tecla = QKeySequence::mnemonic(vizinho->text());
        if (!tecla.isEmpty())
            usadas += QKeySequence(tecla[0].key()).toString().toLower();
    }
    // Beside Sessão, Cadastros, Financeiro, Compras and Fiscal the letters s, c, f, o and i are
    // taken, so "Fiscalização" becomes "Fisc&alização". With no free letter the name stays
    // unmarked.
    for (qsizetype i = 0; i < nome.size(); ++i)
        if (nome[i].isLetter() && !usadas.contains(nome[i].toLower()))
            return QString(nome).insert(i, u'&');
    return nome;
}

// Empty menus go, the deepest first, so that a menu whose entries were all
// empty menus goes too.
void removeMenusVazios(QWidget* dono)
{
    // actions() returns a list of its own, so deleting a submenu, which takes its entry out of the
    // owner, does not disturb the loop.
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
    // The exports take integers, so the address of the caller's pointer variable travels as one.
    // That variable must live until the call returns.
    return reinterpret_cast<std::intptr_t>(variavel);
}

// One item of the module menus that a registration gave: a screen's or a
// form export's.
struct ItemMenu {
    QString path;
    QString text;
    int order = 0;
    // Decides what name means: an export for openForm when true, a screen for abreTela when false.
    bool exportacao = false;
    QString name;
};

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
    // Called for its side effect: the menus exist in table order before any registration can add
    // one of its own.
    for (const auto& m : kMenus)
        (void)menu(QString::fromUtf8(m.path));

    // The object name is the screen's or export's name, not the visible text, so an action can be
    // found whatever its caption.
    const auto acao = [this](QMenu* onde, const QString& texto, const QString& nome, auto&& trabalho) {
        QAction* action = onde->addAction(texto);
        action->setObjectName(nome);
        connect(action, &QAction::triggered, this, std::forward<decltype(trabalho)>(trabalho));
        return action;
    };

    // The screens where their registrations put them, then the form exports
    // of the same menus.
    const ExportRegistry& exports = ExportRegistry::instance();
    std::vector<ItemMenu> itens;
    for (const RegisteredScreen& tela : ScreenRegistry::instance().screens())
        if (!tela.menuPath.isEmpty())
            itens.push_back({tela.menuPath, tela.menuItem, tela.menuOrder, false, tela.name});
    for (const ExportEntry& form : exports.entries(ExportKind::Form))
        itens.push_back({form.menu, form.caption, 0, true, form.name});
    // One sort serves all menus, since each receives its items in this sequence. Screens precede
    // exports whatever their order number, so a screen with order 20 stands before an export,
    // which has 0. Ties go by the text as it reads, without marks.
    std::stable_sort(itens.begin(), itens.end(), [](const ItemMenu& a, const ItemMenu& b) {
        if (a.exportacao != b.exportacao)
            return b.exportacao;
        if (a.order != b.order)
            return a.order < b.order;
        return semAcelerador(a.text).localeAwareCompare(semAcelerador(b.text)) < 0;
    });
    for (const ItemMenu& item : itens) {
        // The name is captured by value because itens is gone once the constructor ends.
        if (item.exportacao)
            acao(menu(item.path), item.text, item.name, [this, name = item.name] { openForm(name); });
        else
            acao(menu(item.path), item.text, item.name, [this, name = item.name] { abreTela(name); });
    }

    // The dot-matrix printouts after the screens of collection, boletos
    // apart from duplicatas.
    QMenu* cobranca = menu(QString::fromUtf8(kCobranca));
    for (const ExportKind kind : {ExportKind::TitlesPrintout, ExportKind::InvoicePrintout}) {
        const std::vector<ExportEntry> impressoes = exports.entries(kind);
        // Asked anew for each kind: boletos get a separator only if screens stand above them,
        // duplicatas if anything does, and a kind without entries gets none.
        if (!impressoes.empty() && !cobranca->isEmpty())
            cobranca->addSeparator();
        for (const ExportEntry& impressao : impressoes)
            acao(cobranca, impressao.caption, impressao.name, [this, impressao] { imprime(impressao); });
    }

    QMenu* remessas = menu(QString::fromUtf8(kRemessas));
    acao(remessas, QStringLiteral("&Enviar pagamento eletrônico ao banco..."), QStringLiteral("F_Enviar_Pagamento_Banco"),
         [this] { enviaPagamento(); });
    // Filled only by registered writers; with none it stays empty and is removed below.
    QMenu* geradores = remessas->addMenu(QStringLiteral("Enviar &pelo gerador"));
    for (const ExportEntry& gerador : exports.entries(ExportKind::PaymentWriter))
        acao(geradores, textoGerador(gerador), gerador.name, [this, key = gerador.key] { enviaPagamento(key); });
    remessas->addSeparator();
    QMenu* retornos = remessas->addMenu(QStringLiteral("Processar &retorno"));
    for (const ExportEntry& leitor : exports.entries(ExportKind::ReturnReader))
        acao(retornos, textoLeitor(leitor), leitor.name, [this, key = leitor.key] { processaRetorno(key); });

    // Must follow all the filling above. After it, cobranca, geradores and retornos may point to
    // deleted menus, so do not use them further down.
    removeMenusVazios(menuBar());

    QMenu* telas = menuBar()->addMenu(QStringLiteral("&Telas"));
    acao(telas, QStringLiteral("&Procurar tela..."), QStringLiteral("F_Telas"), [this] { procuraTela(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    resize(760, 520);
    showSession();
}

QMenu* MainWindow::menu(const QString& path)
{
    QWidget* dono = menuBar();
    QMenu* achado = nullptr;
    QStringList caminho;
    // Goes down one level per part of the path, making what is missing. For "Estoque/Saldos" it
    // looks for "Estoque" on the bar, then for "Saldos" inside it, and returns the latter.
    for (const QString& nome : path.split(u'/')) {
        caminho.append(nome);
        achado = nullptr;
        for (QAction* entrada : dono->actions())
            if (entrada->menu() && semAcelerador(entrada->menu()->title()) == nome)
                achado = entrada->menu();
        if (!achado) {
            const QString completo = caminho.join(u'/');
            QString titulo;
            // The whole path is compared, not just its last part, so the same name under another
            // parent does not take this title.
            for (const auto& m : kMenus)
                if (completo == QString::fromUtf8(m.path))
                    titulo = QString::fromUtf8(m.title);
            if (titulo.isEmpty())
                titulo = comAcelerador(dono, nome);
            // QWidget has no addMenu, hence the two calls. Past the first part the owner is a
            // QMenu, which makes the cast valid.
            achado = dono == menuBar() ? menuBar()->addMenu(titulo) : static_cast<QMenu*>(dono)->addMenu(titulo);
        }
        dono = achado;
    }
    return achado;
}

template <typename Work>
void MainWindow::executa(Work&& work)
{
    // An exception must not leave a slot and enter Qt's event loop. EAbort ends the work without a
    // message; failures inside the library arrive here as host exceptions, made by callExport.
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
    // Runs after a failure too, since executa has already dealt with it and the work may have got
    // part of the way.
    showSession();
}

void MainWindow::abreTela(const QString& name)
{
    executa([&] { (void)abrePorNome(m_library, name, true); });
    showSession();
}

void MainWindow::procuraTela()
{
    // The list stays alive until the chosen screen closes, so its current row can still be read
    // after the dialog is accepted.
    executa([&] {
        ListaTelas lista(ScreenRegistry::instance().screens(), this);
        if (ShowModal(lista) != mrOk || lista.escolhida().isEmpty())
            return;
        (void)abrePorNome(m_library, lista.escolhida(), true);
    });
    showSession();
}

void MainWindow::enviaPagamento(const QString& gerador)
{
    executa([&] {
        TF_Enviar_Pagamento_Banco form(this);
        // The inner executa reports a failed send from within the form's event, so the form stays
        // open for another try. The outer one covers building and opening the form.
        form.OnEnvia = [this, gerador](TF_Enviar_Pagamento_Banco& f) {
            executa([&] {
                // Read at the moment of sending, so bank and layout are those of the payment then
                // current in the form.
                const int banco = f.Q_Pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
                const QString leiaute = f.Q_Pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
                const QString deQuem = QStringLiteral("o banco ") + QString::number(banco) + QStringLiteral(" (")
                                       + leiaute + QStringLiteral(")");
                const QStringList aceitos = ExportRegistry::instance().writersFor(banco, leiaute);
                if (aceitos.isEmpty())
                    throw Exception(QStringLiteral("Não há gerador de remessa para ") + deQuem + u'.');
                // A writer picked from the menu must be among those accepted for this payment. If
                // "c" was picked and "a" and "b" are accepted, the message ends in "use a ou b.".
                if (!gerador.isEmpty() && !aceitos.contains(gerador))
                    throw Exception(QStringLiteral("O gerador ") + gerador + QStringLiteral(" não gera remessa para ")
                                    + deQuem + QStringLiteral("; use ") + aceitos.join(QStringLiteral(" ou ")) + u'.');
                // The bank's own writer comes first; the generic CNAB 240
                // one only serves banks without one.
                const auto exportacao = m_library.exportFunction<std::intptr_t, std::intptr_t>(
                    exportRemessa(gerador.isEmpty() ? aceitos.first() : gerador));
                (void)preparaPastaRemessa(f, std::nullopt);
                // The export was looked up before the folder was prepared, so a missing one stops
                // the send earlier.
                enviaRemessa(f, exportacao);
            });
        };
        // If this throws, the form is never shown and the outer executa gives the message.
        form.AbrePagamentos();
        (void)ShowModal(form);
    });
    showSession();
}

void MainWindow::processaRetorno(const QString& banco)
{
    executa([&] {
        TF_Processar_Retorno form(this);
        // Only a starting value: the reader is chosen from the field's text when the reading
        // starts, so the user may change it.
        form.edtBanco->setText(banco);
        form.OnLe = [this](TF_Processar_Retorno& f) {
            const auto exportacao
                = m_library.exportFunction<std::intptr_t>(exportRetorno(f.edtBanco->text().trimmed()));
            // The absolute path goes back into the field before leRetorno receives the form; a
            // relative one is taken from the current folder.
            f.Edit2->setText(QFileInfo(f.Edit2->text().trimmed()).absoluteFilePath());
            // A reading that fails leaves no rows of the one before in view.
            const QString arquivo = QStringLiteral("Arquivo: ") + f.Edit2->text() + u'\n';
            m_resultText->setPlainText(arquivo);
            const bool lida = leRetorno(f, exportacao);
            // A false result is a reading that stopped without an exception; no rows are formatted
            // then.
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
        // The two kinds of printout have different signatures, one address for an invoice and two
        // for titles. exportFunction cannot check this, so the kind must decide which call is
        // made.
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
    // Has its own handler because it runs outside executa, in the constructor as well. A failed
    // read is shown in the pane, and the window still opens.
    try {
        m_sessionText->setPlainText(formatAdoptedSession(readAdoptedSession(m_session.database())));
        statusBar()->showMessage(QStringLiteral("Sessão de ") + m_session.settings().user);
    } catch (const std::exception& e) {
        m_sessionText->setPlainText(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace zelva::host
