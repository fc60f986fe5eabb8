/*
 * Builds a where condition and an order from a query's fields and returns the select that wraps
 * the screen's SQL with them. Prepara loads the fields and parameters, the operator buttons append
 * text to MemoWhere, and the two order lists pass entries between them. B_OKClick turns both into
 * ResultCommand, opens a test form of it in Query1 and only then closes the dialog with mrOk. Each
 * list entry keeps the field name under its label, and the SQL is built from the name. Filtro ties
 * the steps together and can run the OK step without showing the dialog.
 */
#include "frame/filters/C_FiltroGlobal.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/filters/FiltroSql.h"
#include "frame/search/PesquisaSql.h"
#include "platform/database/SqlText.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"

namespace zelva {
namespace {

// The leading space is part of the mark: it is appended to a name as it stands and cut off again
// by its length of 5, so "NOME desc" goes back to "NOME".
const QString kDesc = QStringLiteral(" desc");

// The buttons take no focus, so a click on an operator leaves the keyboard focus in the list or
// memo where the user was working.
QToolButton* botao(QWidget* parent, const char* name, const QString& caption, const QString& hint = QString())
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(36);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// With sorted false the rows stay in the order they were added. ListFieldOrderSelect depends on
// this, because its row order is the order of the resulting sort.
QListWidget* lista(QWidget* parent, const char* name, bool sorted)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSortingEnabled(sorted);
    return list;
}

// The layout moves the control under the new box, so the parent the control was created with is
// only its first one. The stretch of 1 gives it the height the label leaves over.
QWidget* rotulado(QWidget* parent, const QString& caption, QWidget* control)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, box));
    layout->addWidget(control, 1);
    return box;
}

// An entry of the lists: the label shown, the name (with " desc" for a
// descending order) kept beneath it. An entry the caller put in by its
// name alone is that name.
QString entrada(const QListWidgetItem* item)
{
    // The role is set by poe and Prepara. A caller that restores a saved order adds plain text
    // items with no such data, and for those the text itself is the name.
    const QVariant nome = item->data(Qt::UserRole);
    return nome.isValid() ? nome.toString() : item->text();
}

// Gives names in row order, with the descending mark where there is one, not the labels the user
// sees.
QStringList entradas(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << entrada(list->item(i));
    return out;
}

// Abort leaves by an exception, so nothing after a call to this runs. The noreturn mark is what
// lets FormataValor end in its catch block without a return value.
[[noreturn]] void erro(const QString& texto)
{
    MessageDlg(texto, mtError, {mbOK});
    Abort();
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TForm(parent), Query1(QStringLiteral("Data_Base"))
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowTitle(QStringLiteral("Filtro"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setDesignSize(QSize(560, 380));
    const TToolBarFrame frame = criaBarraFerramentas(*this, QSize(70, 26));
    Panel_ToolBar = frame.Panel_ToolBar;
    ToolBar1 = frame.ToolBar1;
    B_OK = criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QString(), QSize(70, 26));
    B_Cancela = criaBotao(ToolBar1, "B_Cancela", QStringLiteral("&Cancela"), QString(), QSize(70, 26));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The form's layout is used without a check, so the tool bar has to be set up before the pages
    // are added.
    layout()->addWidget(PageControl1);

    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Critério de Seleção"));
    ListFieldWhere = lista(TabSheet1, "ListFieldWhere", true);
    MemoWhere = new QPlainTextEdit(TabSheet1);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    SpeedButton1 = botao(TabSheet1, "SpeedButton1", QStringLiteral("&Limpar"));
    SpeedButton2 = botao(TabSheet1, "SpeedButton2", QStringLiteral("&Restaurar"));
    GroupBox1 = new QGroupBox(QStringLiteral("Operadores"), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    SpeedButton3 = botao(GroupBox1, "SpeedButton3", QStringLiteral("="), QStringLiteral("Igual"));
    SpeedButton6 = botao(GroupBox1, "SpeedButton6", QStringLiteral("<>"), QStringLiteral("Diferente"));
    SpeedButton14 = botao(GroupBox1, "SpeedButton14", QStringLiteral("<"), QStringLiteral("Menor"));
    SpeedButton16 = botao(GroupBox1, "SpeedButton16", QStringLiteral(">"), QStringLiteral("Maior"));
    SpeedButton13 = botao(GroupBox1, "SpeedButton13", QStringLiteral("<="), QStringLiteral("Menor ou Igual"));
    SpeedButton15 = botao(GroupBox1, "SpeedButton15", QStringLiteral(">="), QStringLiteral("Maior ou Igual"));
    SpeedButton4 = botao(GroupBox1, "SpeedButton4", QStringLiteral("("), QStringLiteral("Abre Parênteses"));
    SpeedButton5 = botao(GroupBox1, "SpeedButton5", QStringLiteral(")"), QStringLiteral("Fecha Parênteses"));
    SpeedButton9 = botao(GroupBox1, "SpeedButton9", QStringLiteral("E"));
    SpeedButton8 = botao(GroupBox1, "SpeedButton8", QStringLiteral("OU"));
    SpeedButton7 = botao(GroupBox1, "SpeedButton7", QStringLiteral("Iniciado por"));
    SpeedButton11 = botao(GroupBox1, "SpeedButton11", QStringLiteral("Contendo"));
    SpeedButton10 = botao(GroupBox1, "SpeedButton10", QStringLiteral("Finalizado por"));
    SpeedButton12 = botao(GroupBox1, "SpeedButton12", QStringLiteral("Período"));
    auto* operadores = new QGridLayout(GroupBox1);
    // The table gives each button its row and column in the group. The null cell at the end of the
    // third row is skipped by the loop below, and the three wider text buttons follow on rows 3
    // and 4, two columns each.
    const QToolButton* const grade[][4] = {
        {SpeedButton3, SpeedButton6, SpeedButton4, SpeedButton5},
        {SpeedButton14, SpeedButton16, SpeedButton9, SpeedButton8},
        {SpeedButton13, SpeedButton15, SpeedButton12, nullptr},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (grade[r][c])
                operadores->addWidget(const_cast<QToolButton*>(grade[r][c]), r, c);
    operadores->addWidget(SpeedButton7, 3, 0, 1, 2);
    operadores->addWidget(SpeedButton11, 3, 2, 1, 2);
    operadores->addWidget(SpeedButton10, 4, 0, 1, 2);

    auto* memoBotoes = new QHBoxLayout;
    memoBotoes->addStretch(1);
    memoBotoes->addWidget(SpeedButton1);
    memoBotoes->addWidget(SpeedButton2);
    auto* direita = new QVBoxLayout;
    direita->addWidget(rotulado(TabSheet1, QStringLiteral("Critério"), MemoWhere), 1);
    direita->addLayout(memoBotoes);
    direita->addWidget(GroupBox1);
    auto* pagina1 = new QHBoxLayout(TabSheet1);
    pagina1->addWidget(rotulado(TabSheet1, QStringLiteral("Campos disponíveis"), ListFieldWhere), 2);
    pagina1->addLayout(direita, 3);

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Classificação"));
    ListFieldOrder = lista(TabSheet2, "ListFieldOrder", true);
    // Left unsorted, unlike the two lists of available fields, since the sequence the user picks
    // is the meaning of this list.
    ListFieldOrderSelect = lista(TabSheet2, "ListFieldOrderSelect", false);
    B_adiciona = botao(TabSheet2, "B_adiciona", QStringLiteral("&Adiciona >>"));
    B_Remove = botao(TabSheet2, "B_Remove", QStringLiteral("<< &Remove"));
    ckDesc = new QCheckBox(QStringLiteral("Decrescente"), TabSheet2);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    meio->addWidget(B_adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    meio->addStretch(1);
    auto* pagina2 = new QHBoxLayout(TabSheet2);
    pagina2->addWidget(rotulado(TabSheet2, QStringLiteral("Campos disponíveis"), ListFieldOrder), 1);
    pagina2->addLayout(meio);
    pagina2->addWidget(rotulado(TabSheet2, QStringLiteral("Classificar por"), ListFieldOrderSelect), 1);

    // Each button is paired with its handler here, and one loop connects them all. A new button
    // that is missing from this table does nothing when clicked.
    const std::pair<QToolButton*, void (TF_FiltroGlobal::*)()> handlers[] = {
        {SpeedButton1, &TF_FiltroGlobal::SpeedButton1Click},   {SpeedButton2, &TF_FiltroGlobal::SpeedButton2Click},
        {SpeedButton3, &TF_FiltroGlobal::SpeedButton3Click},   {SpeedButton6, &TF_FiltroGlobal::SpeedButton6Click},
        {SpeedButton14, &TF_FiltroGlobal::SpeedButton14Click}, {SpeedButton16, &TF_FiltroGlobal::SpeedButton16Click},
        {SpeedButton13, &TF_FiltroGlobal::SpeedButton13Click}, {SpeedButton15, &TF_FiltroGlobal::SpeedButton15Click},
        {SpeedButton4, &TF_FiltroGlobal::SpeedButton4Click},   {SpeedButton5, &TF_FiltroGlobal::SpeedButton5Click},
        {SpeedButton9, &TF_FiltroGlobal::SpeedButton9Click},   {SpeedButton8, &TF_FiltroGlobal::SpeedButton8Click},
        {SpeedButton7, &TF_FiltroGlobal::SpeedButton7Click},   {SpeedButton11, &TF_FiltroGlobal::SpeedButton11Click},
        {SpeedButton10, &TF_FiltroGlobal::SpeedButton10Click}, {SpeedButton12, &TF_FiltroGlobal::SpeedButton12Click},
        {B_adiciona, &TF_FiltroGlobal::B_adicionaClick},       {B_Remove, &TF_FiltroGlobal::B_RemoveClick},
        {B_OK, &TF_FiltroGlobal::B_OKClick},                   {B_Cancela, &TF_FiltroGlobal::B_CancelaClick},
    };
    for (const auto& [button, handler] : handlers)
        ConnectHandler(button, &QToolButton::clicked, this, handler);
    // Esc cancels the filter, as it cancels the other dialogs.
    auto* cancela = new QAction(this);
    cancela->setObjectName(QStringLiteral("Cancela1"));
    cancela->setShortcut(QKeySequence(Qt::Key_Escape));
    cancela->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget, so the action is added to the
    // form itself. With the window context it then answers whichever control has the focus.
    addAction(cancela);
    ConnectHandler(cancela, &QAction::triggered, this, [this] { B_CancelaClick(); });
    // A double click does the same as the button beside the lists, so both ways of moving a field
    // share one set of checks.
    ConnectHandler(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adicionaClick(); });
    ConnectHandler(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { B_RemoveClick(); });
}

// When shown, the result depends on the modal result: mrOk gives ResultCommand, anything else the
// unchanged SQL of MainTable. When hidden, a failed test leaves by exception from B_OKClick, so
// the return below it is reached only after a successful test.
QString TF_FiltroGlobal::Filtro(TQuery& MainTable, bool Oculto)
{
    Prepara(MainTable);
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    return ShowModal(*this) == mrOk ? ResultCommand : MainTable.SQL.Text();
}

void TF_FiltroGlobal::Prepara(TQuery& MainTable)
{
    // Only the address is kept, and FormataValor uses it later to look up field types. MainTable
    // must therefore outlive any use of the dialog's value buttons.
    MTable = &MainTable;
    // Names and bound values are taken afresh on each call, so a second run does not carry over
    // the parameters of the first. B_OKClick matches them to the test query by name.
    ParametersValues.clear();
    ParametersCount = MainTable.ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        const TParam& p = MainTable.Params(i);
        ParametersValues.push_back({p.Name(), p.Bound()});
    }
    // The fields have to be loaded before any entry is written, because rotuloEntrada takes its
    // labels from m_campos.
    m_campos = CamposFiltro(MainTable);
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    // ListFieldOrderSelect is not cleared like the other two lists: it holds the order set by the
    // caller or left from the last run. Its names are read first so that those fields can be kept
    // out of the available list.
    const QStringList escolhidos = entradas(ListFieldOrderSelect);
    for (const TCampoFiltro& campo : m_campos) {
        poe(ListFieldWhere, campo.Nome);
        // Both spellings are checked, so a field chosen as "NOME" or as "NOME desc" is not offered
        // a second time. The comparison is exact, including upper and lower case.
        if (!escolhidos.contains(campo.Nome) && !escolhidos.contains(campo.Nome + kDesc))
            poe(ListFieldOrder, campo.Nome);
    }
    // The order the caller kept reads as the fields do.
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        QListWidgetItem* item = ListFieldOrderSelect->item(i);
        // The name is read before the item's text is replaced. For an item without stored data the
        // text is the only place the name exists, so setting the label first would lose it.
        const QString escolhido = entrada(item);
        item->setData(Qt::UserRole, escolhido);
        item->setText(rotuloEntrada(escolhido));
    }
    // This is the text that Restaurar brings back: the condition as it stood when the dialog was
    // prepared, not the last one accepted.
    StrWhere = MemoWhere->toPlainText();
}

QString TF_FiltroGlobal::rotuloEntrada(const QString& escolhido) const
{
    // The label is looked up by the bare name, so the mark is cut first. "NOME desc" is looked up
    // as "NOME" and shown as its label followed by " (decrescente)".
    if (escolhido.endsWith(kDesc))
        return RotuloFiltro(m_campos, escolhido.chopped(kDesc.size())) + QStringLiteral(" (decrescente)");
    return RotuloFiltro(m_campos, escolhido);
}

// The name goes into the user role and the label into the text, which is the form entrada reads
// back. Entries must be added through here, or later steps would take the label for a field name.
void TF_FiltroGlobal::poe(QListWidget* lista, const QString& escolhido) const
{
    auto* item = new QListWidgetItem(rotuloEntrada(escolhido));
    item->setData(Qt::UserRole, escolhido);
    lista->addItem(item);
}

QStringList TF_FiltroGlobal::Classificacao() const { return entradas(ListFieldOrderSelect); }

QString TF_FiltroGlobal::campoSelecionado() const
{
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    // An item can be current without being selected, so both are asked for. An empty result means
    // no field is chosen, and the callers stop on it.
    return item && item->isSelected() ? entrada(item) : QString();
}

QString TF_FiltroGlobal::FormataValor(const QString& valor) const
{
    const TField* campo = MTable ? MTable->FindField(campoSelecionado()) : nullptr;
    // A field that cannot be found has its value written as a number.
    const TTipoValorFiltro tipo = campo ? TipoValorFiltro(campo->DataType()) : TTipoValorFiltro::Numero;
    try {
        return LiteralFiltro(valor, tipo);
    } catch (const EValorFiltro& e) {
        // The reason in the exception picks the message. Either way erro aborts, so the caller's
        // text is never appended to the memo.
        if (e.Razao() == EValorFiltro::DataInvalida)
            erro(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
        erro(QStringLiteral("Número Inválido!"));
    }
}

// The namespace is spelled out because this method hides the free function of the same name, and
// without it the call would look for a member taking a list.
QString TF_FiltroGlobal::FormataOrderBy() const { return zelva::FormataOrderBy(Classificacao()); }

// The text goes to the end of the memo wherever the cursor stands. Replacing the whole text also
// clears the memo's undo history.
void TF_FiltroGlobal::acrescenta(const QString& texto) { MemoWhere->setPlainText(MemoWhere->toPlainText() + texto); }

void TF_FiltroGlobal::comparacao(const QString& operador, const QString& titulo)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), mtError, {mbOK});
        return;
    }
    const QString valor = InputBox(titulo, titulo, QString());
    // An empty answer counts as giving up, so the memo stays as it was. A comparison with an empty
    // text has to be typed by hand.
    if (valor.isEmpty())
        return;
    // The literal is formed before acrescenta is entered, so a value that fails to convert leaves
    // the memo untouched. The piece starts with a space so that it can follow whatever is already
    // there.
    acrescenta(QLatin1Char(' ') + ColunaEntreAspas(campo) + QLatin1Char(' ') + operador + QLatin1Char(' ')
               + FormataValor(valor));
}

void TF_FiltroGlobal::padrao(const QString& titulo, bool antes, bool depois)
{
    const QString campo = campoSelecionado();
    // Here a missing field raises an exception, while comparacao and SpeedButton12Click show a
    // message and return.
    if (campo.isEmpty())
        throw Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString valor = InputBox(titulo, titulo, QString());
    if (valor.isEmpty())
        return;
    // The two flags place the wildcard: for "ana", Iniciado por gives "ana%", Contendo "%ana%" and
    // Finalizado por "%ana". The pattern is always written as a text literal, whatever the type of
    // the field, and does not pass through FormataValor.
    const QString padrao = (antes ? QStringLiteral("%") : QString()) + valor + (depois ? QStringLiteral("%") : QString());
    acrescenta(QLatin1Char(' ') + ColunaEntreAspas(campo) + QStringLiteral(" like ") + QuotedLiteral(padrao));
}

void TF_FiltroGlobal::SpeedButton1Click() { MemoWhere->clear(); }
void TF_FiltroGlobal::SpeedButton2Click() { MemoWhere->setPlainText(StrWhere); }
void TF_FiltroGlobal::SpeedButton3Click() { comparacao(QStringLiteral("="), QStringLiteral("Valor igual a")); }
void TF_FiltroGlobal::SpeedButton6Click() { comparacao(QStringLiteral("<>"), QStringLiteral("Diferente de")); }
void TF_FiltroGlobal::SpeedButton14Click() { comparacao(QStringLiteral("<"), QStringLiteral("Menor que")); }
void TF_FiltroGlobal::SpeedButton16Click() { comparacao(QStringLiteral(">"), QStringLiteral("Maior que")); }
void TF_FiltroGlobal::SpeedButton13Click() { comparacao(QStringLiteral("<="), QStringLiteral("Menor ou igual a")); }
void TF_FiltroGlobal::SpeedButton15Click() { comparacao(QStringLiteral(">="), QStringLiteral("Maior ou igual a")); }
void TF_FiltroGlobal::SpeedButton4Click() { acrescenta(QStringLiteral(" ( ")); }
void TF_FiltroGlobal::SpeedButton5Click() { acrescenta(QStringLiteral(" ) ")); }
void TF_FiltroGlobal::SpeedButton9Click() { acrescenta(QStringLiteral(" AND ")); }
void TF_FiltroGlobal::SpeedButton8Click() { acrescenta(QStringLiteral(" OR ")); }
// The caption of the button doubles as the title and prompt of the input box, so changing the
// caption changes both.
void TF_FiltroGlobal::SpeedButton7Click() { padrao(SpeedButton7->text(), false, true); }
void TF_FiltroGlobal::SpeedButton11Click() { padrao(SpeedButton11->text(), true, true); }
void TF_FiltroGlobal::SpeedButton10Click() { padrao(SpeedButton10->text(), true, false); }

void TF_FiltroGlobal::SpeedButton12Click()
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), mtError, {mbOK});
        return;
    }
    const QString inicial = InputBox(QStringLiteral("Valor Inicial"), QStringLiteral("Valor Inicial"), QString());
    if (inicial.isEmpty())
        return;
    const QString final = InputBox(QStringLiteral("Valor Final"), QStringLiteral("Valor Final"), QString());
    if (final.isEmpty())
        return;
    // Both ends are converted before anything is appended. If the second is not valid, the abort
    // leaves no half-written BETWEEN in the memo.
    const QString de = FormataValor(inicial);
    const QString ate = FormataValor(final);
    acrescenta(QLatin1Char(' ') + ColunaEntreAspas(campo) + QStringLiteral(" BETWEEN ") + de + QStringLiteral(" AND ") + ate);
}

void TF_FiltroGlobal::B_adicionaClick()
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    // The name is copied out before the item is deleted, since it lives inside the item.
    const QString nome = entrada(item);
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    // The new entry goes to the end of the order, so it sorts after those chosen earlier. The
    // check box counts only at this moment: ticking it later does not alter entries already moved.
    poe(ListFieldOrderSelect, ckDesc->isChecked() ? nome + kDesc : nome);
}

void TF_FiltroGlobal::B_RemoveClick()
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = entrada(item);
    // The available list holds bare names only, so the descending mark is dropped on the way back
    // and the box decides again when the field is next added.
    if (nome.endsWith(kDesc))
        nome.chop(kDesc.size());
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    poe(ListFieldOrder, nome);
}

void TF_FiltroGlobal::B_OKClick()
{
    try {
        const QString condicao = CondicaoFiltro(MemoWhere->toPlainText(), CONDICAO_EXTRA);
        // The free condition is checked before either select is built, so a refused text is never
        // sent to the database.
        VerificaCondicaoLivre(condicao);
        const QString ordem = FormataOrderBy();
        // Two selects are made from the same parts and differ only in the last argument: this one
        // is the result, and the one with true is what Query1 tests. ResultCommand is already set
        // if the test then fails, but Filtro does not return it, because it gives ResultCommand
        // only after mrOk or a hidden run that did not throw.
        ResultCommand = SqlFiltro(SQL_MAINTABLE, condicao, ordem, false);
        Query1.Close();
        Query1.SQL.SetText(SqlFiltro(SQL_MAINTABLE, condicao, ordem, true));
        for (const TParametroFiltro& p : ParametersValues)
            if (TParam* param = Query1.FindParam(p.Nome))
                param->SetBound(p.Valor);
        // Opening the query is the whole test: its rows are not read, and it is closed again at
        // once.
        Query1.Open();
        Query1.Close();
    } catch (const EAbort&) {
        // An abort has already been reported or is meant to be silent, so it passes through.
        // Caught by the general handler below, it would bring up a second message.
        throw;
    } catch (const std::exception& e) {
        Query1.Close();
        // Since erro aborts, the modal result is not set and a shown dialog stays open with the
        // user's text for correction.
        erro(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")
             + QString::fromUtf8(e.what()));
    }
    SetModalResult(mrOk);
}

// Any result other than mrOk makes Filtro hand back the SQL of MainTable, so nothing built in the
// dialog reaches the caller.
void TF_FiltroGlobal::B_CancelaClick() { SetModalResult(mrCancel); }

}  // namespace zelva

