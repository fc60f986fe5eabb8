/*
 * Searches a result by a chosen column, operator and word, over SQL given by the caller. prepara
 * wraps and opens that SQL and fills the column list; abre adds the modal show, takes the chosen
 * value and closes the query. The word search and the title ordering each edit a copy of the
 * current Query.SQL and reopen it, so each works on the text the other left. A derived dialog must
 * create its button and call montaPainel before prepara is used.
 */
#include "frame/search/C_PesquisaColunas.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "platform/ui/Application.h"

namespace zelva {

namespace {

QRadioButton* radio(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

TF_PesquisaColunas::TF_PesquisaColunas(const QString& formName, const QString& toolBarName,
                                       const QString& pesquisar1Caption, const QStringList& operadoresTexto,
                                       QWidget* parent)
    : TF_PesquisaBase(formName, toolBarName, pesquisar1Caption, parent),
      ComboBox1(new QComboBox(Panel1)),
      ComboBox2(new QComboBox(Panel1)),
      Word_Search(new QLineEdit(Panel1)),
      RadioMaiuscula(radio(QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"), Panel1)),
      RadioMinuscula(radio(QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"), Panel1)),
      RadioIdentico(radio(QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"), Panel1)),
      PopupMenu2(new QMenu(this)),
      Localizar1(new QAction(PopupMenu2))
{
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(140);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(false);
    // The text operators come first, so the position of the comparisons depends on how many the
    // derived dialog passes: after two of them, "=" is operator 3 for prepara.
    ComboBox2->addItems(operadoresTexto);
    ComboBox2->addItems({QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula->setChecked(true);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcuts(atalhosEnter());
    PopupMenu2->addAction(Localizar1);
    Word_Search->installEventFilter(this);

    DBGrid1->OnTitleClick = [this](TColumn& column) { DBGrid1TitleClick(column); };
    ConnectHandler(Localizar1, &QAction::triggered, this, &TF_PesquisaColunas::Localizar1Click);
}

// This cannot run in this class's constructor: botaoPesquisa() is pure virtual here, and the
// derived object that answers it is not built yet.
void TF_PesquisaColunas::montaPainel(QWidget* menuOwner)
{
    auto* layout = new QGridLayout(Panel1);
    layout->addWidget(ComboBox1, 0, 0);
    layout->addWidget(ComboBox2, 0, 1);
    layout->addWidget(Word_Search, 0, 2);
    layout->addWidget(botaoPesquisa(), 0, 3);
    auto* radios = new QHBoxLayout;
    radios->addWidget(RadioMaiuscula);
    radios->addWidget(RadioMinuscula);
    radios->addWidget(RadioIdentico);
    radios->addStretch();
    layout->addLayout(radios, 1, 0, 1, 4);
    layout->setColumnStretch(2, 1);

    // Enter searches only while the focus is in menuOwner or its children. The grid keeps Enter
    // for OK1 as long as menuOwner does not contain it.
    Localizar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    menuOwner->addAction(Localizar1);
    menuOwner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(menuOwner, &QWidget::customContextMenuRequested, PopupMenu2,
            [this, menuOwner](const QPoint& pos) { PopupMenu2->popup(menuOwner->mapToGlobal(pos)); });
    // The form's own menu, besides the grid's.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });
}

void TF_PesquisaColunas::prepara(const QString& sql, int defaultField, int defaultOperator, pgStyle style,
                                 const QString& orderField)
{
    Query.Close();
    Query.SQL = SqlPesquisa(sql, orderField);
    // The query opens before the list is filled because the column names come from its fields.
    abreQuery();
    const bool palavra = style == pgWordSearch;
    botaoPesquisa()->setVisible(palavra);
    Panel1->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        // Preparing the dialog again would otherwise append the new columns to the old ones.
        ComboBox1->clear();
        for (int i = 0; i < Query.FieldCount(); ++i)
            ComboBox1->addItem(Query.Fields(i).FieldName());
        // Positions count from 1: defaultField 2 selects index 1, and 0 gives index -1, which in
        // Qt means no selection.
        ComboBox1->setCurrentIndex(defaultField - 1);
        // Called after the default is selected, so defaultField counts the query's own columns,
        // before a dialog changes the list.
        ajustaColunas();
        ComboBox2->setCurrentIndex(defaultOperator - 1);
    }
}

QVariant TF_PesquisaColunas::abre(const QString& sql, int resultField, int defaultField, int defaultOperator,
                                  pgStyle style, const QString& orderField)
{
    prepara(sql, defaultField, defaultOperator, style, orderField);
    // Stays null when the dialog is cancelled or has no rows.
    QVariant result;
    try {
        if (mostra())
            result = valorColuna(resultField);
    } catch (...) {
        // The query is closed on this path too, and the failure still reaches the caller.
        fechaQuery();
        throw;
    }
    fechaQuery();
    return result;
}

void TF_PesquisaColunas::pesquisa()
{
    const Ampulheta ampulheta;
    // The change is made on a copy, so an exception while the condition is built leaves the query
    // open on its old text.
    TStrings sql = Query.SQL;
    const TCondicaoPesquisa condicao = CondicaoPesquisa(ComboBox1->currentText(), ComboBox2->currentText(),
                                                        Word_Search->text(),
                                                        CaixaEscolhida(*RadioMaiuscula, *RadioMinuscula));
    // Only the condition line enters the SQL text; the typed word travels separately as the
    // parameter value.
    AplicaCondicao(sql, condicao.Linha);
    ReabrePesquisa(Query, sql, condicao.Valor);
}

void TF_PesquisaColunas::DBGrid1TitleClick(TColumn& Column)
{
    const Ampulheta ampulheta;
    TStrings sql = Query.SQL;
    OrdenaPorMarcador(sql, Column.FieldName);
    Query.Close();
    Query.SQL = sql;
    // The search word is not bound again here: the query keeps the value of a parameter whose name
    // stays in the text.
    abreQuery();
}

// The search runs as the button's handler, not through the button: the
// word edit's Enter searches even while B_Localiza waits for a word.
void TF_PesquisaColunas::Localizar1Click()
{
    clicaPesquisa();
    DBGrid1->setFocus();
}

void TF_PesquisaColunas::Word_SearchKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        clicaPesquisa();
}

bool TF_PesquisaColunas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        const Qt::KeyboardModifiers shift = static_cast<QKeyEvent*>(event)->modifiers();
        RunGuarded([&] { Word_SearchKeyDown(key, shift); });
        // A key handler can take the event by setting key to 0. Word_SearchKeyDown leaves it
        // unchanged, so the edit also receives the Enter that started a search.
        if (key == 0)
            return true;
    }
    return TF_PesquisaBase::eventFilter(watched, event);
}

}  // namespace zelva
