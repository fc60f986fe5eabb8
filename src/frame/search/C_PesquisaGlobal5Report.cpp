/*
 * Lets the user search a statement's rows and returns the choice as texts: one row's fields or, in
 * multi-select mode, one column of the ticked rows. Open works from parametrosPesquisa, filled by
 * the caller beforehand. prepara runs the bare statement to learn its fields, fills the lists,
 * binds the grid columns and runs the first search through B_LocalizaClick, which may already
 * choose a lone row. Ticks live in the query's SEL field, and resultado reads them before Open
 * closes the query and clears the parameters.
 */
#include "frame/search/C_PesquisaGlobal5Report.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaBase.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The colour of the selected row, 6A240A as the system wrote it (blue,
// green, red): a dark blue.
const QColor kAzulSelecao(0x0A, 0x24, 0x6A);

// Must match the order of the AddColumn calls in the constructor, where the tick column is added
// first.
constexpr int kColunaMarca = 0;
constexpr const char* kSel = "SEL";

QToolButton* botao(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(70);
    return button;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QFrame* painel(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

// The grid's drawing: the tick column as check boxes that the user turns
// over with a click, and every cell in the colours of the form's handler.
class MarcasECores : public QStyledItemDelegate {
public:
    MarcasECores(TF_PesquisaGlobal5Report& form, QObject* parent) : QStyledItemDelegate(parent), m_form(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base goes first: it fills the text the check state is read from, and the palette
        // that is overwritten below.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == kColunaMarca) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            // Only the text "1" counts as ticked; 0 or an empty value draws an empty box. The text
            // is then cleared so the digit does not appear beside it.
            option->checkState = option->text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
            option->text.clear();
        }
        QColor font;
        QColor brush;
        m_form.cxGrid1DBTableView1CustomDrawCell(index.row(), option->state & QStyle::State_Selected, font, brush);
        // Both groups are set so that the colours stay the same when the window loses focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            option->palette.setColor(group, QPalette::Text, font);
            option->palette.setColor(group, QPalette::HighlightedText, font);
            option->palette.setColor(group, QPalette::Highlight, brush);
        }
        option->backgroundBrush = brush;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // The tick is written through the form's query, not through the model, which is why the
        // grid can be read-only. Returning true keeps the default handling from acting on the same
        // release.
        if (index.column() == kColunaMarca && event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            RunGuarded([&] { m_form.AlternaMarca(index.row()); });
            return true;
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    // Borrowed, not owned: the delegate is a child of the grid, which itself sits inside the form.
    TF_PesquisaGlobal5Report& m_form;
};

}  // namespace

// Widgets take their panels as parents in the initialiser list. C++ initialises members in the
// order the class declares them, so a panel must be declared before what it holds, and Query
// before DataSource1.
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : QDialog(parent),
      Query(QStringLiteral("Data_Base")),
      DataSource1(&Query),
      Panel1(painel(this, "Panel1")),
      Panel3(painel(Panel1, "Panel3")),
      RadioMaiuscula(radio(Panel3, "RadioMaiuscula", QStringLiteral("&Maiúsculas"))),
      RadioMinuscula(radio(Panel3, "RadioMinuscula", QStringLiteral("Mi&núsculas"))),
      RadioIdentico(radio(Panel3, "RadioIdentico", QStringLiteral("&Idêntico"))),
      Panel5(painel(Panel1, "Panel5")),
      ComboBox1(new QComboBox(Panel5)),
      ComboBox2(new QComboBox(Panel5)),
      Word_Search(new QLineEdit(Panel5)),
      pnlAtivo(painel(Panel1, "pnlAtivo")),
      chkAtivos(new QCheckBox(QStringLiteral("Ativos"), pnlAtivo)),
      chkInativos(new QCheckBox(QStringLiteral("Inativos"), pnlAtivo)),
      ToolBar2(new QToolBar(this)),
      B_OK(botao(ToolBar2, "B_OK", QStringLiteral("&OK"), QString())),
      B_Cancela(botao(ToolBar2, "B_Cancela", QStringLiteral("&Cancela"), QString())),
      B_Localiza(botao(ToolBar2, "B_Localiza", QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"))),
      B_Tabela(botao(ToolBar2, "B_Tabela", QStringLiteral("&Tabela"), QString())),
      pnlMultiplasSelecao(painel(this, "pnlMultiplasSelecao")),
      b_SelecionarTodos(botao(pnlMultiplasSelecao, "b_SelecionarTodos", QStringLiteral("Selecionar Todos"),
                              QStringLiteral("Selecionar Todos"))),
      b_DesmarcarTodos(botao(pnlMultiplasSelecao, "b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"),
                             QStringLiteral("Desmarcar Todos"))),
      b_InverterSelecao(botao(pnlMultiplasSelecao, "b_InverterSelecao", QStringLiteral("Inverter Seleção"),
                              QStringLiteral("Inverter Seleção"))),
      cxGrid1(painel(this, "cxGrid1")),
      cxGrid1DBTableView1(new TcxGridDBTableView(cxGrid1)),
      PopupMenu1(new QMenu(this)),
      PopupMenu2(new QMenu(this))
{
    reservaEscAosPopups();
    precedenciaDeAtalhos();
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(780, 440);
    Query.Owner = this;
    // The ticks are posted to the cache alone: the update object writes
    // nothing.
    Query.CachedUpdates = true;
    Query.UpdateObject = &UPD_Query;

    RadioMaiuscula->setChecked(true);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(140);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The order is part of the contract with callers: DefaultOperator counts these entries from 1,
    // so 3 selects "Contendo" and 4 selects "=". The chosen text itself goes to CondicaoPesquisa.
    ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));

    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->addWidget(B_OK);
    ToolBar2->addWidget(B_Cancela);
    ToolBar2->addWidget(B_Localiza);
    B_Localiza->setEnabled(false);
    // The table button was never given a use: it stays in the bar, hidden.
    ToolBar2->addWidget(B_Tabela)->setVisible(false);

    auto* radios = new QVBoxLayout(Panel3);
    radios->setContentsMargins(4, 2, 4, 2);
    radios->addWidget(RadioMaiuscula);
    radios->addWidget(RadioMinuscula);
    radios->addWidget(RadioIdentico);
    auto* palavra = new QHBoxLayout(Panel5);
    palavra->setContentsMargins(4, 2, 4, 2);
    palavra->addWidget(ComboBox1);
    palavra->addWidget(ComboBox2);
    palavra->addWidget(Word_Search, 1);
    auto* situacoes = new QVBoxLayout(pnlAtivo);
    situacoes->setContentsMargins(4, 2, 4, 2);
    situacoes->addWidget(chkAtivos);
    situacoes->addWidget(chkInativos);
    auto* topo = new QHBoxLayout(Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(Panel3);
    topo->addWidget(Panel5, 1);
    topo->addWidget(pnlAtivo);
    Panel1->setFrameShape(QFrame::StyledPanel);

    auto* marcas = new QHBoxLayout(pnlMultiplasSelecao);
    marcas->setContentsMargins(4, 2, 4, 2);
    marcas->addWidget(b_SelecionarTodos);
    marcas->addWidget(b_DesmarcarTodos);
    marcas->addWidget(b_InverterSelecao);
    marcas->addStretch(1);

    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DataSource1);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setItemDelegate(new MarcasECores(*this, cxGrid1DBTableView1));
    grdColunSelecionado = &cxGrid1DBTableView1->AddColumn(QString(), QString(), 24);
    // Nine columns limit what is shown, not what is searched or returned: later fields still
    // appear in ComboBox1 and in the row that textosDaLinha gives.
    for (int i = 0; i < 9; ++i)
        DataColumns[i] = &cxGrid1DBTableView1->AddColumn(QString(), QString(), 100);
    grdAtivo = &cxGrid1DBTableView1->AddColumn(QString(), QString(), 40, false);
    cxGrid1DBTableView1->OnDblClick = [this] { cxGrid1DBTableView1DblClick(); };
    auto* grade = new QVBoxLayout(cxGrid1);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(cxGrid1DBTableView1);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = criaItemMenu(PopupMenu1, this, "Pesquisar1", QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3));
    OK1 = criaItemMenu(PopupMenu1, nullptr, "OK1", QStringLiteral("OK"), atalhosEnter());
    Cancela1 = criaItemMenu(PopupMenu1, this, "Cancela1", QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    // Enter chooses where it means a row: in the grid.
    cxGrid1DBTableView1->addAction(OK1);
    definePopupMenu(this, PopupMenu1);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = criaItemMenu(PopupMenu2, nullptr, "Localizar1", QStringLiteral("Localizar"), atalhosEnter());
    // OK1 and Localizar1 share the Enter keys, so each is attached to one widget: this one to the
    // word field, OK1 to the grid.
    Word_Search->addAction(Localizar1);
    // The custom policy replaces the line edit's own editing menu. The position arrives in the
    // field's coordinates, so it is mapped to the screen before the popup.
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, PopupMenu2,
            [this](const QPoint& pos) { PopupMenu2->popup(Word_Search->mapToGlobal(pos)); });
    Word_Search->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar2);
    layout->addWidget(Panel1);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(pnlMultiplasSelecao);

    ConnectHandler(B_OK, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_OKClick);
    ConnectHandler(B_Cancela, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_CancelaClick);
    ConnectHandler(B_Localiza, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    ConnectHandler(Pesquisar1, &QAction::triggered, this, &TF_PesquisaGlobal5Report::Pesquisar1Click);
    ConnectHandler(OK1, &QAction::triggered, this, &TF_PesquisaGlobal5Report::OK1Click);
    ConnectHandler(Cancela1, &QAction::triggered, this, &TF_PesquisaGlobal5Report::Cancela1Click);
    ConnectHandler(Localizar1, &QAction::triggered, this, &TF_PesquisaGlobal5Report::Localizar1Click);
    ConnectHandler(Word_Search, &QLineEdit::textChanged, this, &TF_PesquisaGlobal5Report::Word_SearchChange);
    ConnectHandler(chkAtivos, &QCheckBox::clicked, this, &TF_PesquisaGlobal5Report::chkAtivosClick);
    ConnectHandler(chkInativos, &QCheckBox::clicked, this, &TF_PesquisaGlobal5Report::chkInativosClick);
    ConnectHandler(b_SelecionarTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::b_SelecionarTodosClick);
    ConnectHandler(b_DesmarcarTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick);
    ConnectHandler(b_InverterSelecao, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::b_InverterSelecaoClick);
    LimpaParametros();
}

// Puts every setting back to its default, so nothing of one search reaches the next; the caller
// has to fill the parameters again before each Open.
void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

// No value means the user cancelled. An empty list means OK was given with nothing to return, for
// instance in multi-select mode with several rows and none ticked.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> escolha;
    try {
        // Clears the result of an earlier run; otherwise an old mrOk would look like a row chosen
        // by the first search, and the dialog would not be shown.
        setResult(mrNone);
        prepara();
        // The first search may have chosen its single row already.
        bool ok = result() == mrOk;
        if (!ok) {
            // Raised only around the modal loop, so that FormShow does not repeat the search
            // prepara has just run.
            m_preparado = true;
            ok = ShowModal(*this) == mrOk;
            m_preparado = false;
        }
        if (ok)
            escolha = resultado();
    } catch (...) {
        // A failure leaves the dialog as a normal end does, with flag down, parameters cleared and
        // query closed, and then goes on to the caller.
        m_preparado = false;
        LimpaParametros();
        Query.Close();
        throw;
    }
    LimpaParametros();
    Query.Close();
    return escolha;
}

void TF_PesquisaGlobal5Report::prepara()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multipla);
    grdColunSelecionado->Visible = multipla;
    // The statement runs here without any condition, because the field names are needed to fill
    // the column list and bind the grid.
    MontaSQLPesquisa();
    // Only a column of that very name is the active column: a name that
    // merely holds the word (INATIVO, DT_ATIVOU) is not.
    m_campoAtivo = p.nomeCampoAtivo.trimmed().toUpper();
    if (m_campoAtivo.isEmpty() && Query.FindField(QStringLiteral("ATIVO")))
        m_campoAtivo = QStringLiteral("ATIVO");
    // The panel's hidden state doubles as the switch for the active filter: B_LocalizaClick and
    // the cell colouring both test it.
    pnlAtivo->setVisible(!m_campoAtivo.isEmpty());
    grdAtivo->DataBinding.FieldName = m_campoAtivo;
    // Hiding the boxes leaves the panel, and so the filter, in force: with "Ativos" ticked below,
    // the search keeps to that setting and the user cannot change it.
    chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
    chkInativos->setVisible(!p.EscondeCheckAtivoInativo);

    B_Localiza->setVisible(true);
    Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);
    ComboBox1->clear();
    for (int i = 0; i < Query.FieldCount(); ++i)
        ComboBox1->addItem(Query.Fields(i).FieldName());
    if (!m_campoAtivo.isEmpty())
        if (const int i = ComboBox1->findText(m_campoAtivo, Qt::MatchFixedString); i >= 0)
            ComboBox1->removeItem(i);
    // Runs after the active column has left the list but before SEL does, because bindColumns
    // decides the width mode from the number of entries.
    bindColumns();
    if (const int i = ComboBox1->findText(QString::fromLatin1(kSel), Qt::MatchFixedString); i >= 0)
        ComboBox1->removeItem(i);
    // DefaultField counts the entries left after the active column and SEL are gone. With SEL,
    // CODIGO_FORNECEDOR, RAZAO_SOCIAL, 2 gives index 1, RAZAO_SOCIAL. A value of 0 gives -1, no
    // column selected.
    ComboBox1->setCurrentIndex(p.DefaultField - 1);
    ComboBox2->setCurrentIndex(p.DefaultOperator - 1);
    Tag = 1;
    // The handlers listen to clicked, which setChecked does not emit, so this reset does not run
    // them.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // The word field is not cleared, so text already in it takes part in this first search.
    B_LocalizaClick();
}

// Fields go to the columns by position: in multi-select mode SEL lands in
// the tick column, otherwise the first field in the first data column.
// Columns left without a field, and the one of the active column, hide.
void TF_PesquisaGlobal5Report::bindColumns()
{
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    // In single mode the shift of 1 gives column 0 the field -1, hence no name, and field 0 goes
    // to the first data column. In multi-select mode the shift is 0, so the statement must select
    // SEL first.
    const int first = multipla ? 0 : 1;
    for (int c = 0; c < 10; ++c) {
        TcxGridDBColumn& column = c == 0 ? *grdColunSelecionado : *DataColumns[c - 1];
        const int field = c - first;
        const QString name = field >= 0 && field < Query.FieldCount() ? Query.Fields(field).FieldName() : QString();
        column.DataBinding.FieldName = name;
        column.Caption = c == kColunaMarca ? QStringLiteral(" ") : name;
        // The tick column's visibility was already set by prepara and is left alone.
        if (c != kColunaMarca)
            column.Visible = !name.isEmpty() && name.compare(m_campoAtivo, Qt::CaseInsensitive) != 0;
    }
    // Few columns share the width; more are fitted to what they hold.
    m_larguraAutomatica = ComboBox1->count() <= 3;
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(m_larguraAutomatica);
}

// Each shown data column as wide as its widest text, after every search.
void TF_PesquisaGlobal5Report::ajustaLarguras()
{
    if (m_larguraAutomatica || !Query.Active())
        return;
    const QFontMetrics metrics = cxGrid1DBTableView1->fontMetrics();
    const int rows = Query.RecordCount();
    for (TcxGridDBColumn* column : DataColumns) {
        const int field = fieldIndexOf(Query, column->DataBinding.FieldName);
        if (!column->Visible || field < 0)
            continue;
        int width = 0;
        // Every row is measured, so the cost grows with rows times columns. Captions are not
        // measured.
        for (int row = 0; row < rows; ++row)
            width = std::max(width, metrics.horizontalAdvance(Query.RowDisplayText(row, field)));
        // Adds 12 pixels of margin and stops at 400: a text of 100 gives 112, one of 500 gives
        // 400.
        column->Width = std::min(width + 12, 400);
    }
}

void TF_PesquisaGlobal5Report::MontaSQLPesquisa()
{
    Query.Close();
    // The same call starts the statement in B_LocalizaClick, so the fields bound to the columns
    // stay valid for the later searches.
    Query.SQL = SqlPesquisaReport(parametrosPesquisa.Sql);
    Query.Open();
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // they must not run the search again and lose the user's place.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

// Open has run the first search before the show; shown another way the
// dialog runs it here.
void TF_PesquisaGlobal5Report::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        cxGrid1DBTableView1->setFocus();
    }
    if (m_preparado)
        return;
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    B_LocalizaClick();
}

// Before the show (the first search found one row) there is no modal loop
// to end: the result alone tells Open the row was chosen.
void TF_PesquisaGlobal5Report::B_OKClick()
{
    if (isVisible())
        done(mrOk);
    else
        setResult(mrOk);
}

void TF_PesquisaGlobal5Report::B_CancelaClick() { done(mrCancel); }

void TF_PesquisaGlobal5Report::Pesquisar1Click()
{
    if (Pesquisar1->isEnabled())
        B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::Localizar1Click()
{
    B_LocalizaClick();
    // With the focus in the grid, the next Enter chooses a row instead of searching again.
    cxGrid1DBTableView1->setFocus();
}

void TF_PesquisaGlobal5Report::Word_SearchKeyDown(int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // isHidden tells whether the panel itself was hidden. isVisible would be false for the whole
    // first search, which runs before the dialog is shown, and the filter would be skipped.
    const bool filtraAtivo = !pnlAtivo->isHidden();
    if (filtraAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), mtInformation, {mbOK});
        // Leaves before the query is touched, so the previous rows stay in the grid.
        return;
    }
    const Ampulheta ampulheta;
    // Starts again from the caller's statement rather than from Query.SQL, so conditions of
    // earlier searches do not pile up.
    TStrings sql = SqlPesquisaReport(parametrosPesquisa.Sql);
    // RadioIdentico is not passed: it is the case where neither of the other two is checked. The
    // condition comes back as a line for the text and a value that is handed over separately at
    // the reopen.
    const TCondicaoPesquisa condicao = CondicaoPesquisa(ComboBox1->currentText(), ComboBox2->currentText(),
                                                        Word_Search->text(),
                                                        CaixaEscolhida(*RadioMaiuscula, *RadioMinuscula));
    AplicaCondicao(sql, condicao.Linha);
    // The filter is appended as the last line, so the statement SqlPesquisaReport returns must
    // accept a further condition at its end.
    if (filtraAtivo)
        sql.Add(LinhaFiltroAtivo(m_campoAtivo, chkAtivos->isChecked(), chkInativos->isChecked()));
    ReabrePesquisa(Query, sql, condicao.Valor);
    ajustaLarguras();
    if (Query.IsEmpty())
        return;
    // Holds in multi-select mode too, where resultado returns a lone row without asking for its
    // tick.
    if (Query.RecordCount() == 1)
        B_OKClick();
    else
        Query.First();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick()
{
    if (!Query.Active() || Query.IsEmpty())
        return;
    // The double-clicked row is ticked in addition to those already ticked, so OK returns all of
    // them.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query.Edit();
        Query.FieldByName(QString::fromLatin1(kSel)).SetAsInteger(1);
        Query.Post();
    }
    B_OKClick();
}

void TF_PesquisaGlobal5Report::AlternaMarca(int row)
{
    if (!Query.Active() || row < 0 || row >= Query.RecordCount())
        return;
    // Grid rows count from 0 and records from 1: row 2 is record 3. The row also becomes the
    // current record, which Edit needs.
    Query.SetRecNo(row + 1);
    TField& sel = Query.FieldByName(QString::fromLatin1(kSel));
    // Anything other than "1", an empty value included, turns into 1.
    const int marca = sel.AsString() == QLatin1String("1") ? 0 : 1;
    Query.Edit();
    sel.SetAsInteger(marca);
    Query.Post();
}

// novoValor receives the present tick as 0 or 1 and returns the new one, so the three buttons
// share this walk; inverting, for example, maps 1 to 0 and 0 to 1.
void TF_PesquisaGlobal5Report::marcaTodas(const std::function<int(int)>& novoValor)
{
    if (!Query.Active() || Query.IsEmpty())
        return;
    // The loop moves the query's own cursor, so the position is kept here and restored at the end
    // for the user to stay on the same row.
    const int atual = Query.RecNo();
    TField& sel = Query.FieldByName(QString::fromLatin1(kSel));
    for (Query.First(); !Query.Eof(); Query.Next()) {
        const int marca = novoValor(sel.AsString() == QLatin1String("1") ? 1 : 0);
        Query.Edit();
        sel.SetAsInteger(marca);
        Query.Post();
    }
    Query.SetRecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { marcaTodas([](int) { return 1; }); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { marcaTodas([](int) { return 0; }); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() { marcaTodas([](int marca) { return 1 - marca; }); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(int row, bool selected, QColor& font,
                                                                  QColor& brush) const
{
    // Selection wins over the active state: a selected inactive row is drawn white on blue, not
    // red.
    if (selected) {
        font = Qt::white;
        brush = kAzulSelecao;
        return;
    }
    font = Qt::black;
    brush = Qt::white;
    if (pnlAtivo->isHidden() || !Query.Active())
        return;
    const int ativo = fieldIndexOf(const_cast<TQuery&>(Query), m_campoAtivo);
    // Any value but "1", even an empty one, counts as inactive. A negative index means the field
    // was not found, and the text stays black.
    if (ativo >= 0 && Query.RowText(row, ativo) != QLatin1String("1"))
        font = Qt::red;
}

QStringList TF_PesquisaGlobal5Report::textosDaLinha(int row) const
{
    QStringList texts;
    // Follows the query's fields, not the grid's columns, so fields hidden or beyond the ninth are
    // included.
    for (int i = 0; i < Query.FieldCount(); ++i)
        texts << Query.RowText(row, i);
    return texts;
}

QStringList TF_PesquisaGlobal5Report::resultado()
{
    if (!Query.Active() || Query.IsEmpty())
        return {};
    if (!parametrosPesquisa.utilizaMultiplasSelecao)
        return textosDaLinha(Query.RecNo() - 1);
    const int count = Query.RecordCount();
    // One row comes back whole even in multi-select mode, so the list changes meaning: a lone
    // supplier of the demo statement below gives its 7 fields, while three ticked among many give
    // 3 values of one column.
    if (count == 1)
        return textosDaLinha(0);
    const int sel = fieldIndexOf(Query, QString::fromLatin1(kSel));
    QStringList texts;
    for (int row = 0; row < count; ++row)
        if (Query.RowText(row, sel) == QLatin1String("1"))
            texts << Query.RowText(row, parametrosPesquisa.ResultField);
    return texts;
}

bool TF_PesquisaGlobal5Report::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        // The handler gets the key by reference and may set it to 0 to swallow the event.
        // Word_SearchKeyDown leaves it as it is, so Enter still reaches the line edit after the
        // search.
        int key = static_cast<QKeyEvent*>(event)->key();
        RunGuarded([&] { Word_SearchKeyDown(key, static_cast<QKeyEvent*>(event)->modifiers()); });
        if (key == 0)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zelva

// The demo's suppliers to tick, in multi-select mode, two of them ticked.
ZELVA_SCREEN(TF_PesquisaGlobal5Report,
             {.caption = "Pesquisa ", .openedBy = "as telas que pesquisam vários registros (F_PesquisaGlobal5Report)"},
             [] {
    auto form = std::make_unique<zelva::TF_PesquisaGlobal5Report>();
    form->parametrosPesquisa.Sql = QStringLiteral(
        "SELECT 0 SEL, CODIGO_FORNECEDOR, RAZAO_SOCIAL, CNPJ_CPF, CIDADE, UF, ATIVO FROM ZELVA_MAT.FORNECEDOR"
        " ORDER BY CODIGO_FORNECEDOR");
    form->parametrosPesquisa.utilizaMultiplasSelecao = true;
    form->parametrosPesquisa.DefaultField = 2;
    // Called without Open, which would clear the parameters and close the query at its end. The
    // ticks come after it because its search reloads the rows.
    form->prepara();
    // Rows count from 0, so these are the first and third; a row beyond the result is ignored.
    form->AlternaMarca(0);
    form->AlternaMarca(2);
    return form;
})
