/*
 * Shows the screens in a table the user narrows by typing, and gives back the class name of the
 * row chosen. The constructor sorts the screens once; from then on row n, m_telas[n] and
 * m_textos[n] are the same screen, because filtering hides rows and never moves them. Each change
 * of the search text runs filtra, which also picks the current row, and both ways of accepting ask
 * escolhida first, so the dialog is not accepted with nothing chosen.
 */
#include "host/ListaTelas.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/text/TextRoutines.h"

namespace zelva::host {
namespace {

QString paraProcura(const QString& texto)
{
    // The typed words and the row texts both pass through here; folding only one side would lose
    // matches.
    return RemoveAcentos(texto).toCaseFolded();
}

}  // namespace

QString ondeFica(const RegisteredScreen& tela)
{
    if (tela.menuPath.isEmpty())
        return tela.openedBy;
    QStringList partes = tela.menuPath.split(u'/');
    // The item is added after the split, so a slash in its text does not make another level.
    // "Financeiro" with "&Caixa..." ends as "menu Financeiro > Caixa".
    partes.append(QString(tela.menuItem).remove(QStringLiteral("...")));
    // A doubled ampersand is a real one and waits as \x01 while the single marks go: "A && &B"
    // becomes "A & B".
    for (QString& parte : partes)
        parte.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return QStringLiteral("menu ") + partes.join(QStringLiteral(" > "));
}

ListaTelas::ListaTelas(std::vector<RegisteredScreen> telas, QWidget* parent)
    : QDialog(parent), E_Procura(new QLineEdit(this)), G_Telas(new QTableWidget(this)), m_telas(std::move(telas))
{
    setObjectName(QStringLiteral("F_Telas"));
    setWindowTitle(QStringLiteral("Telas"));
    // Must come before the rows are filled, since they take their index from this order. Screens
    // with equal titles stay in the order they were given.
    std::stable_sort(m_telas.begin(), m_telas.end(), [](const RegisteredScreen& a, const RegisteredScreen& b) {
        return paraProcura(a.caption.trimmed()) < paraProcura(b.caption.trimmed());
    });

    E_Procura->setObjectName(QStringLiteral("E_Procura"));
    E_Procura->setPlaceholderText(QStringLiteral("Digite parte do título, do nome ou do menu da tela"));
    E_Procura->setClearButtonEnabled(true);
    E_Procura->installEventFilter(this);
    auto* rotulo = new QLabel(QStringLiteral("&Procurar:"), this);
    rotulo->setBuddy(E_Procura);

    G_Telas->setObjectName(QStringLiteral("G_Telas"));
    G_Telas->setColumnCount(3);
    G_Telas->setHorizontalHeaderLabels({QStringLiteral("Título"), QStringLiteral("Tela"), QStringLiteral("Onde fica")});
    G_Telas->setRowCount(int(m_telas.size()));
    G_Telas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G_Telas->setSelectionBehavior(QAbstractItemView::SelectRows);
    G_Telas->setSelectionMode(QAbstractItemView::SingleSelection);
    G_Telas->setWordWrap(false);
    G_Telas->verticalHeader()->hide();
    for (int linha = 0; linha < int(m_telas.size()); ++linha) {
        const RegisteredScreen& tela = m_telas[std::size_t(linha)];
        const QString celulas[] = {tela.caption.trimmed(), tela.name, ondeFica(tela)};
        for (int coluna = 0; coluna < 3; ++coluna) {
            auto* item = new QTableWidgetItem(celulas[coluna]);
            item->setToolTip(celulas[coluna]);
            G_Telas->setItem(linha, coluna, item);
        }
        // The blanks between the cells keep a typed word, which has none itself, from matching
        // across two cells.
        m_textos.push_back(paraProcura(celulas[0] + u' ' + celulas[1] + u' ' + celulas[2]));
    }
    QHeaderView* cabecalho = G_Telas->horizontalHeader();
    cabecalho->setSectionResizeMode(QHeaderView::Interactive);
    G_Telas->resizeColumnToContents(1);
    G_Telas->setColumnWidth(0, 300);
    cabecalho->setStretchLastSection(true);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* abrir = botoes->addButton(QStringLiteral("&Abrir"), QDialogButtonBox::AcceptRole);
    abrir->setObjectName(QStringLiteral("B_Abrir"));
    abrir->setDefault(true);
    botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("B_Fechar"));

    auto* procura = new QHBoxLayout;
    procura->addWidget(rotulo);
    procura->addWidget(E_Procura, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(procura);
    layout->addWidget(G_Telas, 1);
    layout->addWidget(botoes);

    connect(E_Procura, &QLineEdit::textChanged, this, &ListaTelas::filtra);
    connect(G_Telas, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!escolhida().isEmpty())
            accept();
    });
    connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (!escolhida().isEmpty())
            accept();
    });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // However many screens there are, the list scrolls inside a window that
    // fits the screen it opens on.
    const QRect area = screen()->availableGeometry();
    // With 1366 x 768 available this gives 960 x 614: the width stops at its limit, the height at
    // eight tenths.
    resize(std::min(960, area.width() * 9 / 10), std::min(620, area.height() * 8 / 10));
    // An empty search shows every row and makes the first current, so Enter works at once.
    filtra(QString());
    E_Procura->setFocus();
}

void ListaTelas::filtra(const QString& texto)
{
    // "rec  tit" gives two words, found in either order. A blank text gives none, and all_of over
    // no words is true, so every row shows.
    const QStringList palavras = paraProcura(texto).split(u' ', Qt::SkipEmptyParts);
    int primeira = -1;
    for (int linha = 0; linha < G_Telas->rowCount(); ++linha) {
        const QString& onde = m_textos[std::size_t(linha)];
        const bool mostra
            = std::all_of(palavras.begin(), palavras.end(), [&](const QString& palavra) { return onde.contains(palavra); });
        G_Telas->setRowHidden(linha, !mostra);
        if (mostra && primeira < 0)
            primeira = linha;
    }
    // Hiding a row does not stop it from being current, so the current row is set anew each time,
    // or cleared when nothing matches.
    if (primeira >= 0)
        G_Telas->setCurrentCell(primeira, 0);
    else
        G_Telas->setCurrentItem(nullptr);
}

QString ListaTelas::escolhida() const
{
    const int linha = G_Telas->currentRow();
    // currentRow() is -1 when no cell is current.
    if (linha < 0 || G_Telas->isRowHidden(linha))
        return {};
    return m_telas[std::size_t(linha)].name;
}

// The arrows and page keys move through the list while the search keeps
// the focus, so the user types and picks without leaving the keyboard.
bool ListaTelas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == E_Procura && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown) {
            // The table gets its own copy of the key, modifiers included. sendEvent delivers it
            // before returning and does not take ownership, so it can live on the stack. Other
            // keys, Home and End among them, still edit the search text.
            QKeyEvent copia(QEvent::KeyPress, tecla, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(G_Telas, &copia);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zelva::host
